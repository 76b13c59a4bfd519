// The flock: placement at a lane entry, the diagonal courses, wrapping, drawing, the mini-map
// dashes and the course changes.
#include <gtest/gtest.h>

#include "assets/formularios.h"
#include "base/estado.h"
#include "platform/nulo.h"
#include "tests/apoyo/guion.h"
#include "tests/apoyo/paisaje.h"
#include "tests/apoyo/vuelo_comun.h"
#include "town/pajaros.h"

namespace {

constexpr Color Sombra = RGB(150, 150, 150);
// The image of each group and wing frame in its own colour.
constexpr Color ColorCelda(int grupo, int cuadro) { return RGB(10 + grupo / 3, 20 * cuadro, 200); }

class Pajaros : public ::testing::Test {
protected:
    HojaDePrueba hoja{FormSprites().Pajaros};
    void SetUp() override {
        NuloReinicia();
        ReiniciaEstado();
        for (int g = 0; g < 300; g += 75)
            for (int c = 0; c < 3; c++) {
                hoja.Celda(g + 25 * c, 0, 24, 24, ColorCelda(g, c));
                hoja.Celda(g + 25 * c, 25, 24, 24, Negro);
                hoja.Celda(g + 25 * c, 50, 24, 24, Sombra);
            }
        Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
        Caja(PicMapitaBuf, 0, 0, 399, 399, Negro);
        ScrollX = ScrollY = 3200;
    }
    // Bird 1 alone has a course; the other 99 carry no letter and stay at (0, 0).
    static void Ave(int16_t x, int16_t y, char16_t letra, uint8_t v, uint8_t cuadro = 0,
                    uint8_t contador = 100) {
        Aves[1] = TipoAve{x, y, letra, contador, cuadro, v};
    }
};

// The lane's cell top-left and letter; course held 150 frames; speed 1..5.
TEST_F(Pajaros, SeColocaEnUnaEntrada) {
    for (int e = 1; e <= 40; e++) Entradas[e] = TipoEntrada{0, 37, u'E'};
    for (int i = 0; i < 99; i++) NacePajaro();
    EXPECT_EQ(NumAves, 99);
    for (int i = 1; i <= 99; i++) {
        ASSERT_EQ(Aves[i].X, 0);
        ASSERT_EQ(Aves[i].Y, 1480);
        ASSERT_EQ(Aves[i].Direccion, u'E');
        ASSERT_EQ(Aves[i].Contador, 150);
        ASSERT_EQ(Aves[i].Cuadro, 0);
        ASSERT_GE(Aves[i].Velocidad, 1);
        ASSERT_LE(Aves[i].Velocidad, 5);
    }
    NacePajaro();
    NacePajaro();
    EXPECT_EQ(NumAves, 100);
    EXPECT_EQ(Aves[100].Y, 1480);
}

// The letters as diagonals at speed 5, each drawn from its own sheet group (S 0, O 75, N 150,
// E 225) and wing frame, its shadow 30 left and 20 down.
TEST_F(Pajaros, CadaLetraSuDiagonalYSuGrupo) {
    struct Caso {
        char16_t letra;
        int16_t dx, dy;
        int grupo;
    };
    for (const Caso& c : {Caso{u'N', 10, -5, 150}, Caso{u'S', -10, 5, 0}, Caso{u'E', 10, 5, 225},
                          Caso{u'O', -10, -5, 75}}) {
        SCOPED_TRACE(char(c.letra));
        Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
        Ave(3500, 3500, c.letra, 5, 1);
        MuevePajaros();
        EXPECT_EQ(Aves[1].X, 3500 + c.dx);
        EXPECT_EQ(Aves[1].Y, 3500 + c.dy);
        EXPECT_EQ(Aves[1].Cuadro, 2);
        const int vx = 300 + c.dx, vy = 300 + c.dy;
        EXPECT_EQ(Medidas(CajaDeColor(PicScroll, ColorCelda(c.grupo, 1))), Medidas(vx, vy, 24, 24));
        EXPECT_EQ(CuentaColor(PicScroll, ColorCelda(c.grupo, 1)), 24 * 24);
        EXPECT_EQ(Medidas(CajaDeColor(PicScroll, Sombra)), Medidas(vx - 30, vy + 20, 24, 24));
        EXPECT_EQ(CuentaColor(PicScroll, Sombra), 24 * 24);
    }
}

// Wrap in order: x past 6424 to 0, below -24 to 6400, then y the same; the bounds themselves stay.
TEST_F(Pajaros, DaLaVueltaAlMapa) {
    struct Caso {
        int16_t x, y;
        char16_t letra;
        int16_t xTras, yTras;
    };
    const Caso casos[] = {
        {6420, 3000, u'N', 0, 2995},  {-20, 3000, u'S', 6400, 3005}, {3000, 6420, u'E', 3010, 0},
        {3000, -20, u'O', 2990, 6400}, {6420, 6420, u'E', 0, 0},     {6414, 6419, u'E', 6424, 6424},
        {-14, -19, u'O', -24, -24},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        Ave(c.x, c.y, c.letra, 5);
        MuevePajaros();
        EXPECT_EQ(Aves[1].X, c.xTras);
        EXPECT_EQ(Aves[1].Y, c.yTras);
    }
}

// Every bird dashes 3 x 1 at a floor of its place / 16, clipped: x -20 leaves column 0 only,
// x 6424 (column 401) nothing.
TEST_F(Pajaros, RayitaEnElMinimapa) {
    struct Caso {
        int16_t x;  // before the move, course 'S' at speed 5 (x - 10, y + 5)
        int columnas, primera;
    };
    for (const Caso& c : {Caso{-10, 1, 0}, Caso{6434, 0, 0}, Caso{6409, 1, 399}, Caso{3210, 3, 200}}) {
        SCOPED_TRACE(c.x);
        Caja(PicMapitaBuf, 0, 0, 399, 399, Negro);
        for (int i = 2; i <= 100; i++) Aves[i] = TipoAve{-24, -24, u'?', 100, 0, 1};  // dash off the map
        Ave(c.x, 3000, u'S', 5);
        MuevePajaros();
        EXPECT_EQ(CuentaColor(PicMapitaBuf, Blanco), c.columnas);
        if (c.columnas) {
            EXPECT_EQ(CajaDeColor(PicMapitaBuf, Blanco).x, c.primera);
            EXPECT_EQ(CajaDeColor(PicMapitaBuf, Blanco).y, 3005 / 16);
        }
    }
}

// The first course lasts exactly 150 moves; the next is drawn then: letter, length, speed. Each
// draw is seen at both ends: the lane entry and speed of the placement, the new course's
// letter, length and speed (the other end of the speed, so a speed not drawn again shows).
TEST_F(Pajaros, PrimerRumboCientoCincuentaMovimientos) {
    for (bool alto : {false, true}) {
        SCOPED_TRACE(alto ? "alto" : "bajo");
        SetUp();
        for (int e = 1; e <= 40; e++) Entradas[e] = TipoEntrada{80, 0, u'S'};
        Entradas[40].CeldaX = 81;
        Guion g(alto);
        for (int i = 0; i < 100; i++) NacePajaro();
        EXPECT_EQ(Aves[100].X, alto ? 3240 : 3200);
        for (int k = 1; k < 150; k++) MuevePajaros();
        for (int i = 1; i <= 100; i++) {
            ASSERT_EQ(Aves[i].Contador, 1);
            ASSERT_EQ(Aves[i].Direccion, u'S');
            ASSERT_EQ(Aves[i].Velocidad, alto ? 5 : 1);
        }
        g.Alto = !alto;
        MuevePajaros();
        for (int i = 1; i <= 100; i++) {
            const TipoAve& a = Aves[i];
            ASSERT_EQ(a.Contador, alto ? 50 : 200);
            ASSERT_EQ(a.Direccion, alto ? u'N' : u'O');
            ASSERT_EQ(a.Velocidad, alto ? 1 : 5);
        }
    }
}

// A bird without a course letter (a zeroed record, or a letter that is none) stands still and
// draws nothing in the view, but it still dashes, flaps and counts down.
TEST_F(Pajaros, LetraDesconocidaNoSeMueveNiSePinta) {
    for (char16_t letra : {char16_t(0), u'X', u'n'}) {
        SCOPED_TRACE(int(letra));
        Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
        Caja(PicMapitaBuf, 0, 0, 399, 399, Negro);
        ReiniciaEstado();
        ScrollX = ScrollY = 3200;
        Ave(3500, 3500, letra, 5, 2, 7);
        MuevePajaros();
        EXPECT_EQ(Aves[1].X, 3500);
        EXPECT_EQ(Aves[1].Y, 3500);
        EXPECT_EQ(Aves[1].Cuadro, 0);
        EXPECT_EQ(Aves[1].Contador, 6);
        EXPECT_EQ(CuentaColor(PicScroll, Blanco), 1024 * 1024);
        EXPECT_EQ(PicMapitaBuf.Pixel(3500 / 16, 3500 / 16), Blanco);
    }
    // Its count runs out like any other: it then gets a course.
    Ave(3500, 3500, 0, 5, 0, 1);
    MuevePajaros();
    EXPECT_NE(std::u16string_view(u"NSEO").find(Aves[1].Direccion), std::u16string_view::npos);
}

}  // namespace
