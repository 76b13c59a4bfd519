// Keys and mouse: held keys, function keys, Esc, clicks and steering by the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "craft/teclado.h"
#include "base/estado.h"
#include "platform/nulo.h"
#include "tests/apoyo/traza.h"

namespace {

class Teclado : public ::testing::Test {
protected:
    void SetUp() override {
        NuloReinicia();
        ReiniciaEstado();
        NuloFijaCarpeta("/juego");
        Jugando = -1;
        Retardo = 100;
        VelocidadNave = 1;
    }
    static void Pulsa(int16_t tecla) { Form_KeyDown(tecla, 0); }
    static void Suelta(int16_t tecla) { Form_KeyUp(tecla, 0); }
};

TEST_F(Teclado, TeclasSostenidasYSusCodigos) {
    struct Caso {
        int16_t tecla;
        uint8_t* flag;
    };
    const std::vector<Caso> casos = {
        {CodArriba, &TeclaArriba}, {CodA, &TeclaArriba},         {CodAbajo, &TeclaAbajo},
        {CodZ, &TeclaAbajo},       {CodIzquierda, &TeclaIzquierda}, {CodDerecha, &TeclaDerecha},
        {CodEspacio, &TeclaEspacio}, {CodControl, &TeclaControl}};
    for (const Caso& c : casos) {
        Pulsa(c.tecla);
        EXPECT_EQ(*c.flag, 1) << c.tecla;
        Suelta(c.tecla);
        EXPECT_EQ(*c.flag, 0) << c.tecla;
    }
    EXPECT_EQ(TeclaPulsada, -1);
}

// Standing on the platform: a press sets no flag but still counts as a key; a release clears
// the flag even though its press was not recorded; the pointer does not steer.
TEST_F(Teclado, ParadaEnLaPlataforma) {
    TeclaDerecha = 1;
    Descargando = -1;
    Pulsa(CodArriba);
    EXPECT_EQ(TeclaArriba, 0);
    EXPECT_EQ(TeclaPulsada, -1);
    Suelta(CodDerecha);
    EXPECT_EQ(TeclaDerecha, 0);
    RumboNave = 5;
    PicVisible_MouseMove(0, 0, 512, 900);
    EXPECT_EQ(RumboNave, 5);
}

struct CasoLee {
    const char* nombre;
    uint8_t arriba, abajo, izq, der;
    uint8_t velocidad;
    int16_t rumbo;
    uint8_t velocidadTras;
    int16_t rumboTras;
};

TEST_F(Teclado, LeeTecladoAplicaLoSostenido) {
    const std::vector<CasoLee> casos = {
        {"arriba y abajo desde 1", 1, 1, 0, 0, 1, 0, 1, 0},
        {"arriba y abajo desde 7", 1, 1, 0, 0, 7, 0, 1, 0},
        {"arriba desde 9", 1, 0, 0, 0, 9, 0, 10, 0},
        {"arriba a tope", 1, 0, 0, 0, 10, 0, 10, 0},
        {"abajo desde 1", 0, 1, 0, 0, 1, 0, 1, 0},
        {"izquierda y derecha", 0, 0, 1, 1, 1, 0, 1, 0},
        {"izquierda desde 0", 0, 0, 1, 0, 1, 0, 1, 31},
        {"derecha desde 31", 0, 0, 0, 1, 1, 31, 1, 0},
        {"derecha desde 12", 0, 0, 0, 1, 1, 12, 1, 13},
    };
    for (const CasoLee& c : casos) {
        TeclaArriba = c.arriba;
        TeclaAbajo = c.abajo;
        TeclaIzquierda = c.izq;
        TeclaDerecha = c.der;
        VelocidadNave = c.velocidad;
        RumboNave = c.rumbo;
        LeeTeclado();
        EXPECT_EQ(VelocidadNave, c.velocidadTras) << c.nombre;
        EXPECT_EQ(RumboNave, c.rumboTras) << c.nombre;
    }
}

TEST_F(Teclado, EspacioYControlSostenidos) {
    Traza t;
    TeclaEspacio = 1;
    TeclaControl = 1;
    LeeTeclado();
    EXPECT_EQ(DisparosLaser, 1);
    EXPECT_EQ(LaserApuntado, 0);
    EXPECT_EQ(t.Cuenta("DisparaMisil"), 1);
    // A shot pending and the missile cooling down: nothing more.
    LaserApuntado = -1;
    RecargaMisil = 4;
    LeeTeclado();
    EXPECT_EQ(LaserApuntado, -1);
    EXPECT_EQ(t.Cuenta("DisparaMisil"), 1);
}

TEST_F(Teclado, RitmoConF12YF11) {
    std::vector<int32_t> visto;
    for (int i = 0; i < 11; i++) {
        Pulsa(CodF12);
        visto.push_back(Retardo);
    }
    EXPECT_EQ(visto, (std::vector<int32_t>{90, 80, 70, 60, 50, 40, 30, 20, 10, 0, 0}));
    Retardo = 490;
    Pulsa(CodF11);
    EXPECT_EQ(Retardo, 500);
    Pulsa(CodF11);
    EXPECT_EQ(Retardo, 500);
}

TEST_F(Teclado, F8CambiaElAspectoYF2LaPausa) {
    Pulsa(CodF8);
    EXPECT_EQ(ModoSpectrum, 1);
    Pulsa(CodF8);
    EXPECT_EQ(ModoSpectrum, 0);
    Pulsa(CodF2);
    EXPECT_EQ(Pausa, 1);
    Pulsa(CodF2);
    EXPECT_EQ(Pausa, 0);
}

// F1 pauses and hands the manual to the opener, also when already paused; with no opener the
// game stays paused and nothing else changes.
TEST_F(Teclado, F1PausaYAbreElManual) {
    Pulsa(CodF1);
    EXPECT_EQ(Pausa, 1);
    Pulsa(CodF1);
    EXPECT_EQ(Pausa, 1);
    EXPECT_EQ(NuloDocumentosAbiertos(),
              (std::vector<std::string>{"/juego/Manual.rtf", "/juego/Manual.rtf"}));
    Pulsa(CodF2);
    NuloFijaAbridorDisponible(false);
    Pulsa(CodF1);
    EXPECT_EQ(Pausa, 1);
    EXPECT_EQ(Jugando, -1);
    EXPECT_EQ(NuloDocumentosAbiertos().size(), 2u);
}

TEST_F(Teclado, EscSaltaElEspectaculo) {
    EnIntro = -1;
    NaveCaida = -1;
    NaveActual = -1;
    Nodrizas[1].X = Nodrizas[1].Y = -400;
    Traza t;
    Pulsa(CodEsc);
    EXPECT_EQ(EnIntro, 0);
    EXPECT_EQ(NaveCaida, 0);
    EXPECT_EQ(NaveActual, 0);
    EXPECT_EQ(Nodrizas[1].X, 6100);
    EXPECT_EQ(Nodrizas[1].Y, 6100);
    EXPECT_EQ(ScrollX, 3200);
    EXPECT_EQ(ScrollY, 3200);
    EXPECT_EQ(Jugando, -1);
    EXPECT_EQ(NuloOrdenesSonido(),
              (std::vector<std::string>{"Stop /juego\\Sonidos\\nodriza.mp3",
                                        "Stop /juego\\Sonidos\\pone_barrera.mp3",
                                        "Stop /juego\\Sonidos\\abre_compuerta.mp3",
                                        "Stop /juego\\Sonidos\\cierra_compuerta.mp3"}));
    EXPECT_EQ(t.Llamadas, (std::vector<std::string>{"IniciaOvnis"}));
}

TEST_F(Teclado, EscEnJuegoTermina) {
    EnIntro = 0;
    EXPECT_THROW(Pulsa(CodEsc), FinPrograma);
    EXPECT_EQ(Jugando, 0);
}

TEST_F(Teclado, ClicIzquierdoApuntaElLaser) {
    PicVisible_MouseDown(1, 0, 100.5f, 101.5f);  // halves to the even neighbour
    EXPECT_EQ(DisparosLaser, 1);
    EXPECT_EQ(LaserApuntado, -1);
    EXPECT_EQ(LaserDestinoX, 100);
    EXPECT_EQ(LaserDestinoY, 102);
    // A shot already pending: the click is ignored.
    PicVisible_MouseDown(1, 0, 300, 300);
    EXPECT_EQ(LaserDestinoX, 100);
    // In the pause the shot is armed all the same, for the first frame after it.
    DisparosLaser = 0;
    Pausa = 1;
    PicVisible_MouseDown(1, 0, 7, 8);
    EXPECT_EQ(DisparosLaser, 1);
    EXPECT_EQ(LaserDestinoX, 7);
}

TEST_F(Teclado, ClicDerechoLanzaMisilSiEstaRecargado) {
    Traza t;
    RecargaMisil = 3;
    PicVisible_MouseDown(2, 0, 10, 10);
    EXPECT_EQ(t.Cuenta("DisparaMisil"), 0);
    RecargaMisil = 0;
    Pausa = 1;
    PicVisible_MouseDown(2, 0, 10, 10);
    EXPECT_EQ(t.Cuenta("DisparaMisil"), 1);
    EXPECT_EQ(DisparosLaser, 0);
}

// The pointer's heading: the angle from the pointer to the view centre, 32 sectors, a
// direction exactly halfway going clockwise. The points give the named angles exactly.
TEST_F(Teclado, RumboDelPuntero) {
    struct Caso {
        const char* angulo;
        float x, y;
        int16_t rumbo;
    };
    const std::vector<Caso> casos = {
        {"centro", 512, 512, 0},        {"arriba", 512, 0, 0},
        {"5.625", 499, 380, 0},         {"5.626", 479, 177, 31},
        {"354.375", 551, 116, 1},       {"354.376", 557, 55, 0},
        {"174.376", 467, 969, 16},      {"185.625", 551, 908, 16},
        {"abajo", 512, 1000, 16},       {"derecha", 1000, 512, 8},
        {"izquierda", 0, 512, 24},      {"5.626, redondeado", 479.4f, 176.6f, 31},
    };
    for (const Caso& c : casos) {
        RumboNave = 99;
        PicVisible_MouseMove(0, 0, c.x, c.y);
        EXPECT_EQ(RumboNave, c.rumbo) << c.angulo;
    }
    // The pointer steers also while paused, in the show and without a craft.
    Pausa = 1;
    EnIntro = -1;
    NaveCaida = -1;
    PicVisible_MouseMove(0, 0, 1000, 512);
    EXPECT_EQ(RumboNave, 8);
}

}  // namespace
