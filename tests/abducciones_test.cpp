// UFOs carrying people off: the capture test, the flight to the rally point and out at the
// level's corner, the captive's loss and the UFO's return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/pantallas.h"
#include "invaders/abducciones.h"
#include "tests/apoyo/guion.h"
#include "tests/apoyo/ovnis_comun.h"
#include "tests/apoyo/traza.h"

namespace {

class Abduccion : public ::testing::Test {
protected:
    void SetUp() override { PreparaOvnis(2); }
};

// UFO 1 hovering at (x, y): its letters cancel and no course is due.
void Quieto(int i, int16_t x, int16_t y) {
    TipoOvni& o = Ovnis[i];
    o.X = x;
    o.Y = y;
    o.Direccion1 = u'E';
    o.Direccion2 = u'O';
    o.Velocidad = 1;
    o.Contador = 250;
}

// A carrier at (x, y), in the given phase of its flight, with person 1 aboard.
void Portador(int16_t x, int16_t y, int16_t haciaReunion, uint8_t contador, uint8_t velocidad) {
    PonPersona(1, -1, -1);
    Gente[1].Abducida = -1;
    Libres = 0;
    Abducidas = 1;
    TipoOvni& o = Ovnis[1];
    o.X = x;
    o.Y = y;
    o.Cargando = 5;
    o.Cautivo = 1;
    o.HaciaReunion = haciaReunion;
    o.Contador = contador;
    o.Velocidad = velocidad;
}

TEST_F(Abduccion, ElCentroDebeCaerDentroDeLaCaja) {
    // The person's centre at the UFO's X + d (and Y + d): on the edge is no capture.
    const int ds[] = {0, 1, 63, 64};
    const bool cogida[] = {false, true, true, false};
    for (int eje = 0; eje < 2; eje++)
        for (int k = 0; k < 4; k++) {
            SCOPED_TRACE("eje " + std::to_string(eje) + " d " + std::to_string(ds[k]));
            PreparaOvnis(2);
            Quieto(1, 3000, 3000);
            const int16_t enEje = int16_t(3000 + ds[k] - 12), centrado = 3000 + 32 - 12;
            PonPersona(1, eje == 0 ? enEje : centrado, eje == 0 ? centrado : enEje);
            MueveOvnis();
            EXPECT_EQ(Ovnis[1].Cargando, cogida[k] ? 5 : 0);
            EXPECT_EQ(Gente[1].Abducida, cogida[k] ? -1 : 0);
        }
}

TEST_F(Abduccion, SoloLosLibresYElEsperandoSeQuedaComoEstaba) {
    struct Caso {
        const char* nombre;
        int16_t TipoPersona::*bandera;
        bool cogida;
    };
    const Caso casos[] = {
        {"muerta", &TipoPersona::Muerta, false},     {"abducida", &TipoPersona::Abducida, false},
        {"cayendo", &TipoPersona::Cayendo, false},   {"salvada", &TipoPersona::Salvada, false},
        {"liberada", &TipoPersona::Liberada, false}, {"esperando", &TipoPersona::Esperando, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PreparaOvnis(2);
        Quieto(1, 3000, 3000);
        PonPersona(1, 3020, 3020);
        Gente[1].*c.bandera = -1;
        MueveOvnis();
        EXPECT_EQ(Ovnis[1].Cargando, c.cogida ? 5 : 0);
        if (!c.cogida) continue;
        EXPECT_EQ(Gente[1].Esperando, -1);
        EXPECT_EQ(Gente[1].X, -1);
        EXPECT_EQ(Gente[1].Y, -1);
        EXPECT_EQ(Libres, 0);
        EXPECT_EQ(Abducidas, 1);
        EXPECT_EQ(Ovnis[1].Contador, 100);
        EXPECT_EQ(Ovnis[1].Cautivo, 1);
        EXPECT_EQ(Ovnis[1].HaciaReunion, -1);
    }
}

// The lower index wins both ways; the one left is free for the next UFO of the same step.
TEST_F(Abduccion, IndiceMenorEnAmbosSentidos) {
    Quieto(1, 3000, 3000);
    Quieto(2, 3000, 3000);
    PonPersona(1, 5000, 5000);  // elsewhere
    PonPersona(2, 3020, 3020);
    PonPersona(3, 3030, 3030);
    PonPersona(4, 3010, 3010);
    Traza t;
    MueveOvnis();
    EXPECT_EQ(Ovnis[1].Cautivo, 2);
    EXPECT_EQ(Ovnis[2].Cautivo, 3);
    EXPECT_EQ(Gente[4].Abducida, 0);
    EXPECT_EQ(Libres, 2);
    EXPECT_EQ(Abducidas, 2);
    EXPECT_EQ(t.Llamadas, (std::vector<std::string>{"PintaBarraPersonas", "PintaContadores",
                                                    "PintaBarraPersonas", "PintaContadores"}));
}

// Only people 1..NumGente: level 5 keeps the last level's records with NumGente 0, and there
// the test does not run at all.
TEST_F(Abduccion, SoloHastaNumGenteYNadaEnElNivel5) {
    Quieto(1, 3000, 3000);
    PonPersona(1, 3020, 3020);
    PonPersona(2, 3020, 3020);
    NumGente = 1;
    Gente[1].Muerta = -1;
    MueveOvnis();
    EXPECT_EQ(Ovnis[1].Cargando, 0);
    NumGente = 2;
    Fase = 5;
    MueveOvnis();
    EXPECT_EQ(Ovnis[1].Cargando, 0);
}

TEST_F(Abduccion, AproximacionAlPuntoDeReunion) {
    PuntoReunion = 3200;
    for (int eje = 0; eje < 2; eje++)
        for (int lado : {-1, 1}) {
            SCOPED_TRACE("eje " + std::to_string(eje) + " lado " + std::to_string(lado));
            PreparaOvnis(1);
            PuntoReunion = 3200;
            const int16_t inicio = int16_t(3200 + 15 * lado);
            Portador(eje == 0 ? inicio : 3200, eje == 0 ? 3200 : inicio, -1, 100, 10);
            std::vector<int> v;
            for (int i = 0; i < 7; i++) {
                MueveOvnis();
                v.push_back(std::abs((eje == 0 ? Ovnis[1].X : Ovnis[1].Y) - 3200));
            }
            EXPECT_EQ(v, (std::vector<int>{5, 4, 3, 2, 1, 0, 0}));
            EXPECT_EQ(Ovnis[1].HaciaReunion, 0);
        }
}

// A capture in step 0, arrival after `llegada` steps at speed 1: the first move out comes in
// step 100, or in the step after a late arrival.
TEST_F(Abduccion, EsperaEnElPuntoDeReunion) {
    struct Caso {
        int llegada, salida;
    };
    for (const Caso& c : {Caso{40, 100}, Caso{150, 151}}) {
        SCOPED_TRACE(c.llegada);
        PreparaOvnis(1);
        PuntoReunion = 3200;
        Quieto(1, int16_t(3200 - c.llegada), 3200);
        PonPersona(1, int16_t(3200 - c.llegada + 20), 3220);
        MueveOvnis();
        ASSERT_EQ(Ovnis[1].Cargando, 5);
        int llego = 0, salio = 0;
        for (int paso = 1; paso <= 200 && salio == 0; paso++) {
            const bool yaLlegado = Ovnis[1].HaciaReunion == 0;
            const int16_t x = Ovnis[1].X, y = Ovnis[1].Y;
            MueveOvnis();
            if (!yaLlegado && Ovnis[1].HaciaReunion == 0) llego = paso;
            if (yaLlegado && (Ovnis[1].X != x || Ovnis[1].Y != y)) salio = paso;
        }
        EXPECT_EQ(llego, c.llegada);
        EXPECT_EQ(salio, c.salida);
    }
}

TEST_F(Abduccion, QuienCapturaAVelocidadCeroNoSeMueve) {
    Portador(3000, 3000, -1, 100, 0);
    for (int i = 0; i < 300; i++) MueveOvnis();
    EXPECT_EQ(Ovnis[1].X, 3000);
    EXPECT_EQ(Ovnis[1].Y, 3000);
    EXPECT_EQ(Ovnis[1].Cargando, 5);
}

// From the rally point, 6 px per axis while that axis is short of its edge; the high edges
// count as passed only beyond 6400, so an axis may wait at 6404.
TEST_F(Abduccion, SalidaPorLaEsquinaDeCadaNivel) {
    struct Caso {
        uint8_t fase;
        int pasos;
        int16_t x, y;  // its place before the last step
    };
    const Caso casos[] = {{1, 544, -58, -58}, {2, 544, 6404, -58}, {3, 544, -58, 6404},
                          {4, 534, 6398, 6398}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.fase));
        PreparaOvnis(1);
        Fase = c.fase;
        UmbralPorcentaje = 50;
        NumGente = 100;  // one death is far from the threshold
        Portador(3200, 3200, 0, 0, 5);
        for (int j = 2; j <= 100; j++) Gente[j].Salvada = -1;  // nobody to take at the corner
        int pasos = 0;
        int16_t x = 0, y = 0;
        while (Ovnis[1].Cargando == 5 && pasos < 1000) {
            x = Ovnis[1].X;
            y = Ovnis[1].Y;
            Ovnis[1].Contador = 0;  // the wait is over
            MueveOvnis();
            pasos++;
        }
        EXPECT_EQ(pasos, c.pasos);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(Gente[1].Muerta, -1);
        EXPECT_EQ(Gente[1].X, -100);
        EXPECT_EQ(Gente[1].Abducida, 0);
        EXPECT_EQ(Abducidas, 0);
        EXPECT_EQ(Muertas, 1);
        EXPECT_EQ(Ovnis[1].X % 6432, 0) << "at a corner";
        EXPECT_EQ(Ovnis[1].Y % 6432, 0);
        EXPECT_EQ(Ovnis[1].Cargando, 0);
    }
}

// The draws in order, the four corners with their letters, the repaints, and the capture test
// of the same step applying to the UFO at its corner.
TEST_F(Abduccion, EscapaOvniVuelveLibrePorUnaEsquina) {
    struct Caso {
        int16_t esquina, x, y;
        const char* letras;
    };
    const Caso casos[] = {{1, 0, 0, "SE"}, {2, 6432, 0, "SO"}, {3, 0, 6432, "NE"},
                          {4, 6432, 6432, "NO"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esquina);
        PreparaOvnis(1);
        NumGente = 100;
        Portador(500, 500, 0, 0, 5);
        Libres = 98;
        Ovnis[1].Impactos = 3;
        Ovnis[1].SombraX = Ovnis[1].SombraY = 44;
        Guion g;
        g.Numeros = {2, 16, c.esquina};
        Traza t;
        EscapaOvni(1);
        EXPECT_EQ(g.Pedidos, (std::vector<std::string>{"2..120", "0..16", "1..4", c.letras,
                                                        c.letras}));
        EXPECT_EQ(Ovnis[1].X, c.x);
        EXPECT_EQ(Ovnis[1].Y, c.y);
        EXPECT_EQ(Ovnis[1].Direccion1, char16_t(c.letras[0]));
        EXPECT_EQ(Ovnis[1].Cargando, 0);
        EXPECT_EQ(Ovnis[1].Impactos, 3);
        EXPECT_EQ(Ovnis[1].SombraX, 44);
        EXPECT_EQ(t.Llamadas, (std::vector<std::string>{"PintaBarraPersonas", "PintaContadores"}));
    }
    // At level 1 the way out ends at the top-left corner; back at (0, 0) the UFO takes the
    // person standing there in the same step.
    PreparaOvnis(1);
    NumGente = 100;
    Portador(-58, -58, 0, 0, 5);
    PonPersona(2, 10, 10);
    Libres = 98;
    Guion g;
    g.Numeros = {50, 3, 1};
    MueveOvnis();
    EXPECT_EQ(Ovnis[1].Cargando, 5);
    EXPECT_EQ(Ovnis[1].Cautivo, 2);
    EXPECT_EQ(Libres, 97);
    EXPECT_EQ(Abducidas, 1);
    EXPECT_EQ(Muertas, 1);
}

// The 50th death at level 1 opens the game-over screen inside the UFO loop: the UFOs after the
// escaping one have not had their step, and Esc ends the game from there.
TEST_F(Abduccion, LaMuerte50EnUnaEscapadaTerminaDentroDelBucle) {
    NumGente = 100;
    Portador(-58, -58, 0, 0, 5);
    Libres = 50;
    Muertas = 49;
    Ovnis[2].Contador = 40;
    NuloEncolaTecla(CodEsc);
    EXPECT_THROW(MueveOvnis(), FinPrograma);
    EXPECT_EQ(Muertas, 50);
    EXPECT_EQ(Ovnis[2].Contador, 40);
}

}  // namespace
