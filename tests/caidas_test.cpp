// A person let go by a UFO: the fall frame by frame, its shadow, the screams, the splat and the
// death; a release in one frame falling from the next; and the people counters through a mix of
// captures, releases, landings, escapes and a level advance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/formularios.h"
#include "craft/laser.h"
#include "game/inicio.h"
#include "game/principal.h"
#include "tests/apoyo/en_juego.h"
#include "tests/apoyo/guion.h"
#include "tests/apoyo/ovnis_comun.h"
#include "tests/apoyo/traza.h"
#include "town/caidas.h"

namespace {

// Cell c of the figure row: figure c / 4, frame c % 4.
Color Figura(int celda) { return RGB(200, 10 * celda, 0); }
constexpr Color SombraCaida = RGB(150, 150, 150);
Color Golpe(int cuadro) { return RGB(0, 100 + 50 * cuadro, 0); }
constexpr Color FiguraSpectrum = RGB(0, 0, 200);

// Sheets whose cells tell what was drawn: each figure's four frames, their shadow, the two splats.
struct HojasCaida {
    HojaDePrueba normal{FormSprites().GenteCayendo}, spectrum{FormSpritesSpectrum().GenteCayendo};
    HojasCaida() {
        for (int c = 0; c < 16; c++) {
            normal.Celda(49 * c, 0, 48, 48, Figura(c));
            normal.Celda(49 * c, 49, 48, 48, Negro);
            normal.Celda(49 * c, 98, 48, 48, SombraCaida);
            spectrum.Celda(49 * c, 0, 48, 48, FiguraSpectrum);
            spectrum.Celda(49 * c, 49, 48, 48, Negro);
            spectrum.Celda(49 * c, 98, 48, 48, SombraCaida);
        }
        for (int g = 0; g < 2; g++) {
            normal.Celda(784, 49 * g, 48, 48, Golpe(g));
            normal.Celda(833, 49 * g, 48, 48, Negro);
            spectrum.Celda(784, 49 * g, 48, 48, RGB(1, 2, 3));
            spectrum.Celda(833, 49 * g, 48, 48, Negro);
        }
    }
};

class Caida : public ::testing::Test {
protected:
    void SetUp() override {
        PreparaOvnis(1);
        NumGente = 100;
        Libres = 99;
        Abducidas = 1;
        Suelta(1, 1300, 1200, 0);
    }
    // Person j let go by a UFO at (x - 20, y - 20).
    static void Suelta(int16_t j, int16_t x, int16_t y, uint8_t figura) {
        Gente[j] = TipoPersona{};
        Gente[j].X = x;
        Gente[j].Y = y;
        Gente[j].Figura = figura;
        Gente[j].Cuadro = 1;
        Gente[j].Cayendo = -1;
        Gente[j].CuentaCaida = 2;
        Gente[j].AlturaCaida = 48;
    }
};

struct Fotograma {
    int tamano = 0;       // size of the figure drawn, 0 for none
    int x = 0, y = 0;     // its view place
    int golpe = -1;       // splat frame drawn, -1 for none
    int golpeX = 0, golpeY = 0;
    Recuadro sombra;
    int16_t cayendo = 0;  // Cayendo after the frame
};

std::vector<Fotograma> Cae(int16_t j, int fotogramas) {
    std::vector<Fotograma> v(fotogramas + 1);
    const int primero = Gente[j].Cuadro;
    for (int f = 1; f <= fotogramas; f++) {
        Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
        // The frame runs on from where the fall began, whatever the record says.
        const int celda = 4 * Gente[j].Figura + (primero + f - 1) % 4;
        CaePersona(j);
        const Recuadro r = CajaDeColor(PicScroll, ModoSpectrum ? FiguraSpectrum : Figura(celda));
        v[f].tamano = r.ancho == r.alto ? r.ancho : -1;
        v[f].x = r.x;
        v[f].y = r.y;
        v[f].sombra = CajaDeColor(PicScroll, SombraCaida);
        for (int g = 0; g < 2; g++) {
            const Recuadro golpe = CajaDeColor(PicScroll, Golpe(g));
            if (golpe.ancho != 40) continue;
            v[f].golpe = g;
            v[f].golpeX = golpe.x;
            v[f].golpeY = golpe.y;
        }
        v[f].cayendo = Gente[j].Cayendo;
    }
    return v;
}

TEST_F(Caida, SinRecogerHastaElGolpeYLaMuerte) {
    HojasCaida hojas;
    Gente[1].Figura = 2;
    Traza t;
    const std::vector<Fotograma> v = Cae(1, 61);
    for (int f = 1; f <= 61; f++) {
        SCOPED_TRACE(f);
        const int tamano = f <= 57 ? 48 - (f >= 3 ? (f - 2) / 2 : 0) : 0;
        EXPECT_EQ(v[f].tamano, tamano);
        if (tamano > 0) {
            const int deriva = 48 - tamano;
            EXPECT_EQ(v[f].x, 300 + deriva);
            EXPECT_EQ(v[f].y, 200 + deriva);
            // The shadow closes in as the figure shrinks: (-66, +30) at 48, (-39, +3) at 21.
            EXPECT_EQ(v[f].sombra.x, v[f].x - tamano - 18);
            EXPECT_EQ(v[f].sombra.y, v[f].y + tamano - 18);
        }
        EXPECT_EQ(v[f].golpe, f == 59 ? 0 : f == 61 ? 1 : -1);
        if (v[f].golpe >= 0) {
            // 9 px up and left of where the figure came down, 28 px down and right of its start.
            EXPECT_EQ(v[f].golpeX, 300 + 28 - 9);
            EXPECT_EQ(v[f].golpeY, 200 + 28 - 9);
        }
        EXPECT_EQ(v[f].cayendo, f < 61 ? -1 : 0) << "a splat can still be caught";
    }
    EXPECT_EQ(v[1].sombra.x, v[1].x - 66);
    EXPECT_EQ(v[1].sombra.y, v[1].y + 30);
    EXPECT_EQ(v[57].sombra.x, v[57].x - 39);
    EXPECT_EQ(v[57].sombra.y, v[57].y + 3);
    EXPECT_EQ(v[57].x - v[1].x, 27);
    EXPECT_EQ(CuentaSonidos("gritotio.mp3"), 3);
    EXPECT_EQ(CuentaSonidos("gritotia.mp3"), 0);
    const TipoPersona& p = Gente[1];
    EXPECT_EQ(p.Muerta, -1);
    EXPECT_EQ(p.Cayendo, 0);
    EXPECT_EQ(p.Abducida, 0);
    EXPECT_EQ(p.X, -100);
    EXPECT_EQ(p.Y, -100);
    EXPECT_EQ(Muertas, 1);
    EXPECT_EQ(Abducidas, 0);
    EXPECT_EQ(Libres + Abducidas + Salvadas + Liberadas + Muertas, NumGente);
    EXPECT_EQ(t.Llamadas, (std::vector<std::string>{"PintaContadores", "PintaBarraPersonas"}));
}

// The Spectrum look: its own figure, no shadow, the normal look's splat; a woman's scream.
TEST_F(Caida, AspectoSpectrumSinSombraYGolpeNormal) {
    HojasCaida hojas;
    ModoSpectrum = 1;
    Suelta(1, 1300, 1200, 3);
    Gente[1].Cuadro = 0;
    Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
    const std::vector<Fotograma> v = Cae(1, 61);
    EXPECT_EQ(v[1].tamano, 48);
    EXPECT_EQ(v[1].sombra.ancho, 0);
    EXPECT_EQ(v[59].golpe, 0);
    EXPECT_EQ(CuentaSonidos("gritotia.mp3"), 3);
    EXPECT_EQ(Gente[1].Muerta, -1);
}

// Far off the view the fall is clipped away and ends as usual.
TEST_F(Caida, LejosDeLaVistaRecortadaYMuereIgual) {
    HojasCaida hojas;
    Suelta(1, 5000, 100, 0);
    const std::vector<Fotograma> v = Cae(1, 61);
    for (int f = 1; f <= 61; f++) EXPECT_EQ(v[f].tamano, 0);
    EXPECT_EQ(CuentaColor(PicScroll, Blanco), 1024 * 1024);
    EXPECT_EQ(Gente[1].Muerta, -1);
    EXPECT_EQ(Muertas, 1);
}

// The 50th death at level 1: the counters' game-over test runs inside the fall, before the
// people bar.
TEST_F(Caida, LaMuerte50TerminaAntesDeLaBarra) {
    Muertas = 49;
    Libres = 50;
    for (int f = 1; f < 61; f++) CaePersona(1);
    MuestraVentanaPrincipal(FormPrincipal);
    NuloEncolaTecla(CodEsc);
    Traza t;
    EXPECT_THROW(CaePersona(1), FinPrograma);
    EXPECT_EQ(t.Llamadas, (std::vector<std::string>{"PintaContadores"}));
    EXPECT_EQ(Muertas, 50);
}

// A carrier hit at the end of frame N lets its captive go; the fall starts in frame N + 1.
TEST(CaidaEnJuego, LiberadaAlFinalDelFotogramaCaeDesdeElSiguiente) {
    PreparaJuegoEnMarcha();
    Fase = 1;
    UmbralPorcentaje = 50;
    NumGente = 1;
    Abducidas = 1;
    Gente[1] = TipoPersona{};
    Gente[1].Abducida = -1;
    Gente[1].X = Gente[1].Y = -1;
    NumOvnis = OvnisRestantes = 1;
    SituaOvni(int16_t(ScrollX + 480), int16_t(ScrollY + 150), 1);
    Ovnis[1].Cargando = 5;
    Ovnis[1].Cautivo = 1;
    Ovnis[1].HaciaReunion = -1;
    Escudo = Energia = 100;
    RumboNave = 0;
    DisparosLaser = 1;
    LaserApuntado = 0;
    Guion g;  // every draw at its low end: the carrier at speed 0 stays put
    JuegaFotograma();
    EXPECT_EQ(Gente[1].Cayendo, -1);
    EXPECT_EQ(Gente[1].CuentaCaida, 2) << "not fallen yet";
    EXPECT_EQ(CuentaSonidos("gritotio.mp3"), 0);
    JuegaFotograma();
    EXPECT_EQ(Gente[1].CuentaCaida, 1);
    EXPECT_EQ(CuentaSonidos("gritotio.mp3"), 1);
}

// Whatever happens to people, the five counters add up and match the flags: people taken,
// carriers hit, falls ending on the ground, carriers leaving the map, then a level advance.
TEST(Contadores, CuadranTrasUnaMezclaDeTodo) {
    PreparaJuegoEnMarcha();
    FormPrincipal.AlPulsarTecla = nullptr;
    MuestraVentanaPrincipal(FormPrincipal);
    NuloFijaReloj(777.0f);
    Fase = 1;
    UmbralPorcentaje = 0;  // no game over, however many die
    NumOvnis = OvnisRestantes = 30;
    IniciaOvnis();
    NumGente = Libres = 0;
    for (int16_t j = 1; j <= 100; j++) PonPersona(j, int16_t(61 * j), int16_t(6000 - 59 * j));
    auto comprueba = [](int paso) {
        int libres = 0, abducidas = 0, muertas = 0;
        for (int j = 1; j <= NumGente; j++) {
            const TipoPersona& p = Gente[j];
            muertas += p.Muerta != 0;
            abducidas += p.Abducida != 0 || p.Cayendo != 0;
            libres += p.Muerta == 0 && p.Abducida == 0 && p.Cayendo == 0 && p.Salvada == 0 &&
                      p.Liberada == 0;
        }
        ASSERT_EQ(Libres + Abducidas + Salvadas + Liberadas + Muertas, NumGente) << paso;
        ASSERT_EQ(Abducidas, abducidas) << paso;
        ASSERT_EQ(Muertas, muertas) << paso;
        ASSERT_EQ(Libres, libres) << paso;
    };
    int liberados = 0, escapados = 0, capturas = 0;
    for (int paso = 0; paso < 700; paso++) {
        // Carriers straight to the rally point and out, people gathered under the UFOs now and
        // then, and a shot at one carrier in view every few steps.
        for (int i = 1; i <= NumOvnis; i++) {
            TipoOvni& o = Ovnis[i];
            if (o.Cargando == 5 && o.HaciaReunion == -1) o.X = o.Y = PuntoReunion;
            if (o.Cargando == 5 && o.HaciaReunion == 0 && o.Contador > 1) o.Contador = 1;
        }
        if (paso % 25 == 0)
            for (int j = 1; j <= NumGente; j++) {
                TipoPersona& p = Gente[j];
                const TipoOvni& o = Ovnis[1 + j % NumOvnis];
                if (p.Muerta == 0 && p.Abducida == 0 && p.Cayendo == 0 && o.Destruido == 0 &&
                    j % 3 == 0) {
                    p.X = int16_t(o.X + 20);
                    p.Y = int16_t(o.Y + 20);
                }
            }
        const int32_t abducidas = Abducidas;
        for (int16_t j = 1; j <= NumGente; j++)
            if (Gente[j].Cayendo == -1) CaePersona(j);
        const int32_t muertas = Muertas;  // after the landings: what MueveOvnis adds is escapes
        MueveOvnis();
        capturas += Abducidas > abducidas;
        escapados += Muertas > muertas;
        for (int i = 1; i <= NumOvnis && paso % 7 == 0; i++) {
            if (Ovnis[i].Cargando != 5) continue;
            ScrollX = Ovnis[i].X - 480;
            ScrollY = Ovnis[i].Y - 300;
            Ovnis[i].EnPantalla = -1;
            CanonX = 512;
            CanonY = 480;
            PasoLaserX = 0;
            PasoLaserY = -2;
            DisparosLaser = 1;
            LaserApuntado = 0;
            DisparaLaser();
            liberados++;
            break;
        }
        comprueba(paso);
        if (HasFailure()) return;
    }
    EXPECT_GT(capturas, 10);
    EXPECT_GT(liberados, 5);
    EXPECT_GT(escapados, 3);
    EXPECT_GT(Muertas, 5);
    AvanzaFase();
    comprueba(-1);
}

}  // namespace
