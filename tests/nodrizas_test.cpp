// Motherships: set-up, course, leaving for the level's corner, view tests, drawing and laser.
#include <gtest/gtest.h>

#include <string_view>

#include "assets/formularios.h"
#include "tests/apoyo/guion.h"
#include "tests/apoyo/nodriza_comun.h"
#include "tests/apoyo/traza.h"

namespace {

using Nodrizas_ = ConNodrizas;

bool EnConjunto(char16_t letra, std::string_view conjunto) {
    for (char c : conjunto)
        if (char16_t(c) == letra) return true;
    return false;
}

TEST_F(Nodrizas_, Preparacion) {
    NodrizasDestruidas = 3;
    Nodrizas[2].Impactos = 7;
    Nodrizas[2].Anillo = 5;
    TiradaFija = nullptr;
    IniciaNodrizas();
    EXPECT_EQ(NodrizasDestruidas, 0);
    for (int i = 1; i <= 4; i++) {
        const TipoNodriza& n = Nodrizas[i];
        EXPECT_EQ(n.X, 6100);
        EXPECT_EQ(n.Y, 6100);
        EXPECT_TRUE(n.Direccion == u'O' || n.Direccion == u'N');
        EXPECT_GE(n.Velocidad, 12);
        EXPECT_LE(n.Velocidad, 40);
        EXPECT_EQ(n.Cuadro, -1);
        EXPECT_EQ(n.Contador, 50);
        EXPECT_EQ(n.Viva, -1);
        EXPECT_EQ(n.Inactiva, -1);
        EXPECT_EQ(n.Impactos, 0);
        EXPECT_EQ(n.Anillo, 0);
        EXPECT_EQ(n.Edad, 0);
    }
    // The first course's letter and speed at both ends of their draws.
    for (bool alto : {false, true}) {
        Guion g(alto);
        IniciaNodrizas();
        EXPECT_EQ(Nodrizas[4].Direccion, alto ? u'N' : u'O');
        EXPECT_EQ(Nodrizas[4].Velocidad, alto ? 40 : 12);
    }
}

// The course stops at -100 and 5800 and draws the letter anew there; an entrant at 6400 jumps to
// the edge at its first clamp. Out of view, so only the course shows.
TEST_F(Nodrizas_, RumboSeDetieneEnLosBordes) {
    struct Caso {
        char16_t letra;
        int16_t x, y;
        uint8_t velocidad;
        int16_t x2, y2;
        const char* nuevas;  // null: the letter stays
    } casos[] = {
        {u'N', 1000, -90, 20, 1000, -100, "NEO"},
        {u'S', 1000, 5790, 20, 1000, 5800, "SEO"},
        {u'E', 6400, 0, 12, 5800, 0, "NSE"},
        {u'O', -95, 1000, 10, -100, 1000, "NSO"},
        {u'N', 1000, 6400, 20, 1000, 6380, nullptr},
        {u'E', 1000, 1000, 40, 1040, 1000, nullptr},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(1, char(k.letra)));
        SetUp();
        TipoNodriza& n = EnJuego(1, k.x, k.y);
        n.Direccion = k.letra;
        n.Velocidad = k.velocidad;
        MueveNodrizas();
        EXPECT_EQ(n.X, k.x2);
        EXPECT_EQ(n.Y, k.y2);
        if (k.nuevas) EXPECT_TRUE(EnConjunto(n.Direccion, k.nuevas));
        else EXPECT_EQ(n.Direccion, k.letra);
        EXPECT_EQ(n.Contador, 49);
        EXPECT_EQ(n.Edad, 1);
    }
}

// At 0 the counter draws, in this order, a new counter, a letter and a speed, which moves the
// mothership from the next frame on; each draw seen at both ends.
TEST_F(Nodrizas_, NuevoRumbo) {
    struct Caso {
        bool alto;
        uint8_t contador;
        char16_t letra;
        uint8_t velocidad;
    } casos[] = {{false, 30, u'N', 3}, {true, 60, u'O', 12}};
    for (const Caso& c : casos) {
        SetUp();
        TipoNodriza& n = EnJuego(1, 1000, 1000);
        n.Direccion = u'E';
        n.Velocidad = 5;
        n.Contador = 1;
        Guion g(c.alto);
        MueveNodrizas();
        EXPECT_EQ(n.X, 1005);
        EXPECT_EQ(n.Contador, c.contador);
        EXPECT_EQ(n.Direccion, c.letra);
        EXPECT_EQ(n.Velocidad, c.velocidad);
        EXPECT_EQ(g.Pedidos, (std::vector<std::string>{"30..60", "NSEO", "3..12"}));
    }
}

// Leaving starts the frame after the age reaches 200, takes the exit step instead of the course,
// goes to the corner of the level (not of the record) and arrives inclusively.
TEST_F(Nodrizas_, SalidaHaciaLaEsquinaDelNivel) {
    struct Caso {
        uint8_t fase;
        int registro;
        int16_t x, y;
        int fotogramas;
        int16_t x1, y1;  // after the first exit step
        int16_t x2, y2;
    } casos[] = {
        {1, 1, 1000, 500, 44, 975, 500, -100, -100},
        {1, 2, 800, 800, 36, 775, 775, -100, -100},  // level: both move
        {2, 3, 6050, -50, 2, 6075, -75, 6100, -100},
        {3, 1, 0, 6100, 4, -25, 6100, -100, 6100},
        {4, 2, 6000, 6100, 4, 6025, 6100, 6100, 6100},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(int(k.fase));
        SetUp();
        Fase = k.fase;
        TipoNodriza& n = EnJuego(k.registro, k.x, k.y);
        n.Direccion = u'S';
        n.Velocidad = 7;
        n.Edad = 199;
        MueveNodrizas();  // the last frame of the stay: the course still runs
        EXPECT_EQ(n.Y, k.y + 7 > 5800 ? 5800 : k.y + 7);
        EXPECT_EQ(n.Edad, 200);
        n.X = k.x;
        n.Y = k.y;
        const uint8_t contador = n.Contador;
        for (int f = 1; f <= k.fotogramas; f++) {
            EXPECT_EQ(n.Marchada, 0) << f;
            MueveNodrizas();
            if (f == 1) {
                EXPECT_EQ(n.X, k.x1);
                EXPECT_EQ(n.Y, k.y1);
            }
            const bool lejos = k.fase == 1 && k.x == 1000;
            if (lejos && f == 19) {
                EXPECT_EQ(n.X, 525);
            }
            if (lejos && f <= 19) {
                EXPECT_EQ(n.Y, 500);
            }
            if (lejos && f == 20) {
                EXPECT_EQ(n.X, 500);
                EXPECT_EQ(n.Y, 475);
            }
        }
        EXPECT_EQ(n.X, k.x2);
        EXPECT_EQ(n.Y, k.y2);
        EXPECT_EQ(n.Marchada, -1);
        EXPECT_EQ(n.Edad, 1);
        EXPECT_EQ(n.Contador, contador);  // no course while leaving
        for (int f = 0; f < 5; f++) MueveNodrizas();  // parked
        EXPECT_EQ(n.X, k.x2);
        EXPECT_EQ(n.Y, k.y2);
        EXPECT_EQ(n.Edad, 6);
    }
}

// Level 5: a parked mothership wanders again and never leaves.
TEST_F(Nodrizas_, Fase5NoSeMarcha) {
    Fase = 5;
    TipoNodriza& n = EnJuego(1, 1000, 1000);
    n.Edad = 200;
    n.Direccion = u'E';
    n.Velocidad = 4;
    MueveNodrizas();
    EXPECT_EQ(n.X, 1004);
    EXPECT_EQ(n.Y, 1000);
    EXPECT_EQ(n.Edad, 200);
}

TEST_F(Nodrizas_, FueraDeJuegoNadaCorre) {
    TipoNodriza& n = EnJuego(2, 3100, 3100);
    n.Inactiva = -1;
    n.Edad = 20;
    n.Direccion = u'E';
    n.Velocidad = 10;
    n.Tocada = -1;
    TiradaDePrueba() = 0;
    Caja(PicMapitaBuf, 0, 0, 399, 399, Blanco);
    MueveNodrizas();
    EXPECT_EQ(n.Edad, 20);
    EXPECT_EQ(n.X, 3100);
    EXPECT_EQ(n.Cuadro, -1);
    EXPECT_EQ(NuloBombeos(), 0u);
    EXPECT_EQ(CajaDeColor(PicMapitaBuf, Blanco).ancho, 400);
}

// The mini-map icon: both looks, in or out of view, at the floor of the sixteenth.
TEST_F(Nodrizas_, IconoDelMinimapa) {
    HojaDePrueba m(FormNodrizaV().NodricitaM), im(FormNodrizaV().NodricitaN);
    m.Celda(0, 0, 50, 50, Negro);
    const Color rojo = RGB(200, 0, 0);
    im.Celda(0, 0, 50, 50, rojo);
    struct Caso {
        int16_t x, y;
        uint8_t spectrum;
        Recuadro icono;
    } casos[] = {
        {-124, -124, 0, {0, 0, 42, 42}},  // column -8: 42 pixels show
        {1600, 33, 1, {100, 2, 50, 50}},
        {6100, 6100, 0, {381, 381, 19, 19}},
    };
    for (const Caso& k : casos) {
        SetUp();
        ModoSpectrum = k.spectrum;
        Caja(PicMapitaBuf, 0, 0, 399, 399, Blanco);
        EnJuego(1, k.x, k.y);
        MueveNodrizas();
        const Recuadro r = CajaDeColor(PicMapitaBuf, rojo);
        EXPECT_EQ(r.x, k.icono.x);
        EXPECT_EQ(r.y, k.icono.y);
        EXPECT_EQ(r.ancho, k.icono.ancho);
        EXPECT_EQ(r.alto, k.icono.alto);
    }
}

// The body: three passes from the animation column, the shadow at (-60, +80); the Spectrum
// sheet's mask serves as the shadow. Drawn only when the box overlaps the view.
TEST_F(Nodrizas_, CuerpoYSombra) {
    const Color gris = RGB(150, 150, 150), azul = RGB(0, 0, 200), rojo = RGB(200, 0, 0);
    struct Caso {
        uint8_t spectrum;
        Superficie* hoja;
        Color sombra;
    } casos[] = {
        {0, &FormNodrizaV().Nave, gris},
        {1, &FormSpritesSpectrum().Nave, Negro},
    };
    for (const Caso& k : casos) {
        SetUp();
        ModoSpectrum = k.spectrum;
        HojaDePrueba h(*k.hoja);
        // Column 1 (the first frame after column 0): a 10 x 10 square of each row.
        h.Celda(401 + 100, 0 + 100, 10, 10, azul);
        h.Celda(401 + 100, 401 + 100, 10, 10, Negro);
        h.Celda(401 + 100, 802 + 100, 10, 10, gris);
        h.Celda(0 + 100, 0 + 100, 10, 10, rojo);  // column 0: must not show
        TipoNodriza& n = EnJuego(1, 3100, 3200);
        n.Cuadro = 0;
        Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
        MueveNodrizas();
        EXPECT_EQ(n.Cuadro, 1);
        const Recuadro cuerpo = CajaDeColor(PicScroll, azul);
        EXPECT_EQ(cuerpo.x, 200);
        EXPECT_EQ(cuerpo.y, 300);
        EXPECT_EQ(cuerpo.ancho, 10);
        const Recuadro sombra = CajaDeColor(PicScroll, k.sombra);
        EXPECT_EQ(sombra.x, 140);
        EXPECT_EQ(sombra.y, 380);
        EXPECT_EQ(sombra.ancho, 10);
        EXPECT_EQ(CajaDeColor(PicScroll, rojo).ancho, 0);

        // Its box just off the view: not drawn (a fresh record starts at column 0).
        Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
        n.X = 3000 - 400;
        n.Cuadro = 2;
        MueveNodrizas();
        EXPECT_EQ(CajaDeColor(PicScroll, rojo).ancho, 0);
        EXPECT_EQ(CajaDeColor(PicScroll, azul).ancho, 0);
        // After column 2 comes column 0 again.
        n.X = 3100;
        n.Cuadro = 2;
        MueveNodrizas();
        EXPECT_EQ(n.Cuadro, 0);
        EXPECT_EQ(CajaDeColor(PicScroll, rojo).x, 200);

        // From the set-up's -1 every column shows in turn, column 2 included.
        const Color verde = RGB(0, 200, 0);
        h.Celda(802 + 100, 0 + 100, 10, 10, verde);
        n.Cuadro = -1;
        const Color vistos[] = {rojo, azul, verde, rojo};
        for (int f = 0; f < 4; f++) {
            Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
            MueveNodrizas();
            EXPECT_EQ(n.Cuadro, f % 3) << "frame " << f;
            EXPECT_EQ(CajaDeColor(PicScroll, vistos[f]).x, 200) << "frame " << f;
        }
    }
}

// The laser fires only while the centre box is in view, and a roll other than 0 ends the laser
// step alone: course and age go on.
TEST_F(Nodrizas_, TiradaYCentroVisible) {
    struct Caso {
        int16_t x, y;  // map place, the view at (3000, 3000)
        int16_t tirada;
        bool dispara;
        uint8_t fase = 1;
    } casos[] = {
        {3100, 3100, 0, true},
        {3100, 3100, 1, false},
        {3000 - 204, 3100, 0, false},  // box in view, centre box just out
        {3000 - 203, 3100, 0, true},
        {3100, 3000 + 1024 - 196, 0, false},
        {3100, 3000 + 1024 - 197, 0, true},
        {3100, 3100, 15, false},        // the top of the roll
        {3100, 3100, 5, false, 5},      // level 5 rolls 0..5
        {3100, 3100, 6, true, 5},       // past its top: brought to 0
    };
    for (const Caso& k : casos) {
        SetUp();
        Fase = k.fase;
        TiradaDePrueba() = k.tirada;
        // A roll past the range's top comes back as its low end, so a narrowed range shows.
        TiradaFija = [](int16_t a, int16_t b) -> int16_t {
            return TiradaDePrueba() > b ? a : std::max(TiradaDePrueba(), a);
        };
        TipoNodriza& n = EnJuego(1, k.x, k.y);
        n.Direccion = u'S';
        n.Velocidad = 3;
        MueveNodrizas();
        EXPECT_EQ(NuloOrdenesSonido().size(), k.dispara ? 1u : 0u) << k.x << "," << k.y;
        EXPECT_EQ(n.CentroVisible, k.dispara || k.tirada != 0 ? -1 : 0);
        EXPECT_EQ(n.Y, k.y + 3);
        EXPECT_EQ(n.Edad, 1);
        if (n.CentroVisible == -1) {
            EXPECT_EQ(n.RayoX1, k.x - 3000 + 199);
            EXPECT_EQ(n.RayoY1, k.y - 3000 + 199);
            EXPECT_EQ(n.RayoX2, 512);
            EXPECT_EQ(n.RayoY2, 512);
        }
    }
}

// The shot: "Play" alone, a green beam at the craft's centre with yellow side rays fanned by the
// quadrant (none when level on an axis), pen 5 then back to 1, 5000 pumps.
TEST_F(Nodrizas_, Rayos) {
    HojaDePrueba cuerpo(FormNodrizaV().Nave);
    HojaDePrueba bola(FormNave().escudobola);
    const Color verde = RGB(0, 255, 0), amarillo = RGB(255, 255, 0);
    struct Caso {
        int16_t vx, vy;  // the mothership's top-left in view
        int a1, b1, a2, b2;
        bool rayos;
    } casos[] = {
        {100, 100, 10, -20, -20, 10, true},
        {600, 600, -10, 20, 20, -10, true},
        {100, 600, -20, -10, 10, 20, true},
        {600, 100, -10, -20, 20, 10, true},
        {480, 100, 0, 0, 0, 0, false},
        {100, 480, 0, 0, 0, 0, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.vx) + "," + std::to_string(k.vy));
        SetUp();
        TiradaDePrueba() = 0;
        EnJuego(1, int16_t(3000 + k.vx), int16_t(3000 + k.vy));
        Caja(PicScroll, 0, 0, 1023, 1023, Negro);
        int32_t pluma = 0;
        NuloAlBombear([&](uint64_t b) {
            if (b == 1) pluma = PicScroll.AnchoPluma;
        });
        MueveNodrizas();
        EXPECT_EQ(pluma, 1);
        EXPECT_EQ(PicScroll.AnchoPluma, 1);
        EXPECT_EQ(NuloBombeos(), 5000u);
        EXPECT_EQ(NuloOrdenesSonido(), std::vector<std::string>{Sonido("Play", "3laser.mp3")});
        const int x1 = k.vx + 199, y1 = k.vy + 199;
        EXPECT_EQ(PicScroll.Pixel((x1 + 512) / 2, (y1 + 512) / 2), verde);
        // Five pixels wide across the beam, not six.
        const Recuadro haz = CajaDeColor(PicScroll, verde, {0, (y1 + 512) / 2, 1024, 1});
        EXPECT_GE(haz.ancho, 5);
        EXPECT_LE(haz.ancho, 9);
        if (k.rayos) {
            EXPECT_EQ(PicScroll.Pixel(512 + k.a1, 512 + k.b1), amarillo);
            EXPECT_EQ(PicScroll.Pixel(512 + k.a2, 512 + k.b2), amarillo);
            // The fan opens on its own side of the beam's end: the pair of the opposite
            // corner, mirrored through that end, stays dark.
            EXPECT_NE(PicScroll.Pixel(512 - k.a1, 512 - k.b1), amarillo);
            EXPECT_NE(PicScroll.Pixel(512 - k.a2, 512 - k.b2), amarillo);
        } else {
            EXPECT_EQ(CajaDeColor(PicScroll, amarillo).ancho, 0);
        }
    }
}

// Damage: shield first, the shot that empties it costs hull too, the hull that reaches 0 loses
// the craft; the gauges repaint, then the counters. Two killing shots in one frame lose it once.
TEST_F(Nodrizas_, Dano) {
    const std::string E = "PintaEscudoEnergia", C = "PintaContadores";
    struct Caso {
        int16_t escudo, energia, escudo2, energia2, impacto;
        int nodrizas;
        bool perdida;
        std::vector<std::string> pintas;
    } casos[] = {
        {100, 100, 90, 100, 0, 1, false, {E, C}},
        {5, 100, 0, 95, -1, 1, false, {E, E, C}},
        {0, 100, 0, 95, -1, 1, false, {E, E, C}},
        {10, 100, 0, 95, -1, 1, false, {E, E, C}},
        {20, 100, 0, 95, -1, 2, false, {E, C, E, E, C}},
        // the loss repaints the counters itself, between the gauges' two repaints
        {0, 5, 0, -5, -1, 2, true, {E, C, E, C, E, E, C}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.escudo) + "/" + std::to_string(k.energia));
        SetUp();
        TiradaDePrueba() = 0;
        Escudo = k.escudo;
        Energia = k.energia;
        for (int i = 1; i <= k.nodrizas; i++) EnJuego(i, 3100, 3100);
        Traza t;
        MueveNodrizas();
        EXPECT_EQ(Escudo, k.escudo2);
        EXPECT_EQ(Energia, k.energia2);
        EXPECT_EQ(ImpactoNave, k.impacto);
        EXPECT_EQ(NaveCaida, k.perdida ? -1 : 0);
        EXPECT_EQ(CuentaOrden(Sonido("Play", "bomba.wav")), k.perdida ? 1 : 0);
        EXPECT_EQ(NuloBombeos(), uint64_t(k.nodrizas) * 5000 + (k.perdida ? 9 * 200000 : 0));
        EXPECT_EQ(t.Llamadas, k.pintas);
    }
}

// The shield's flash on the craft when the shot meets the shield.
TEST_F(Nodrizas_, DestelloDelEscudo) {
    HojaDePrueba cuerpo(FormNodrizaV().Nave);
    HojaDePrueba bola(FormNave().escudobola);
    bola.Celda(121, 0, 120, 120, Negro);  // MERGEPAINT of black: white
    for (int16_t escudo : {int16_t(30), int16_t(0)}) {
        SetUp();
        TiradaDePrueba() = 0;
        Escudo = escudo;
        EnJuego(1, 3100, 3100);
        Caja(PicScroll, 0, 0, 1023, 1023, RGB(0, 0, 90));
        MueveNodrizas();
        const Recuadro r = CajaDeColor(PicScroll, Blanco);
        EXPECT_EQ(r.ancho, escudo > 0 ? 120 : 0);
        if (escudo > 0) {
            EXPECT_EQ(r.x, 452);
            EXPECT_EQ(r.y, 452);
        }
    }
}

// A craft standing on the platform is hit like any other.
TEST_F(Nodrizas_, AlcanzaALaNaveDescargando) {
    TiradaDePrueba() = 0;
    Descargando = -1;
    EnJuego(1, 3100, 3100);
    MueveNodrizas();
    EXPECT_EQ(Escudo, 90);
}

}  // namespace
