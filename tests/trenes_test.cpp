// Trains, their mini-map marks, the bridges over them and the escalator.
#include <gtest/gtest.h>

#include <string>

#include "assets/formularios.h"
#include "assets/trazado.h"
#include "base/estado.h"
#include "tests/apoyo/paisaje.h"
#include "tests/apoyo/vuelo_comun.h"
#include "town/trenes.h"

namespace {

constexpr Color Oeste = RGB(200, 0, 0), Este = RGB(0, 200, 0), Separador = RGB(1, 1, 1);
constexpr Color Puente = RGB(0, 0, 200), MarcaO = RGB(9, 9, 90), MarcaE = RGB(9, 90, 9);
constexpr Color MitadIzq = RGB(100, 50, 0), MitadDer = RGB(0, 50, 100);

// Every sheet one plain colour per part, so the view tells which part landed where.
class Trenes : public ::testing::Test {
protected:
    TipoFormSprites& s = FormSprites();
    HojaDePrueba tren{s.TiraTren}, puente{s.TiraPuente}, o{s.TrenitoO}, e{s.TrenitoE},
        escalera{s.SpriEscalera};
    void SetUp() override {
        tren.Celda(0, 0, 476, 40, Oeste);
        tren.Celda(0, 40, 476, 1, Separador);
        tren.Celda(0, 41, 476, 40, Este);
        puente.Celda(0, 0, 220, 88, Puente);
        o.Celda(0, 0, 26, 3, MarcaO);
        e.Celda(0, 0, 26, 3, MarcaE);
        escalera.Celda(0, 0, 40, 40, MitadIzq);
        escalera.Celda(40, 0, 40, 40, MitadDer);
        ReiniciaEstado();
        Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
        Caja(PicMapitaBuf, 0, 0, 399, 399, Blanco);
    }
};

// The test comes before the move: each train leaves the map whole before it comes back.
TEST_F(Trenes, RecorridoYVueltas) {
    struct Caso {
        int16_t oeste, este, oesteTras, esteTras;
    };
    const Caso casos[] = {
        {6400, 0, 6390, 10},        // the start values
        {-470, 6870, -480, 6880},
        {-480, 6880, 6400, -476},
        {-476, 6875, 6400, 6885},   // the bounds themselves
        {-475, 6876, -485, -476},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oeste);
        TrenOesteX = c.oeste;
        TrenEsteX = c.este;
        MueveTrenes();
        EXPECT_EQ(TrenOesteX, c.oesteTras);
        EXPECT_EQ(TrenEsteX, c.esteTras);
    }
    // Whole cycles from the start: 689 westbound, the first eastbound run 688.
    TrenOesteX = 6400;
    TrenEsteX = 0;
    int vueltaO = 0, vueltaE = 0;
    for (int i = 1; i <= 689 && (!vueltaO || !vueltaE); i++) {
        MueveTrenes();
        if (!vueltaO && TrenOesteX == 6400) vueltaO = i;
        if (!vueltaE && TrenEsteX == -476) vueltaE = i;
    }
    EXPECT_EQ(vueltaO, 689);
    EXPECT_EQ(vueltaE, 689);  // 688 moves take it past 6875, the next call sends it back
}

// The marks go at a floor of x / 16: -20 gives -2, so 24 columns show; beyond either end none.
TEST_F(Trenes, MarcasDelMinimapa) {
    struct Caso {
        int16_t antes, despues;  // TrenEsteX around the call
        int primera, columnas;
    };
    const Caso casos[] = {
        {-30, -20, 0, 24}, {-26, -16, 0, 25}, {6880, -476, 0, 0}, {6874, 6884, 0, 0},
        {-10, 0, 0, 26},   {6380, 6390, 399, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.antes);
        for (bool oeste : {false, true}) {
            Caja(PicMapitaBuf, 0, 0, 399, 399, Blanco);
            // The other train stands mid-map, its mark far from the one looked at.
            TrenEsteX = oeste ? 3000 : c.antes;
            TrenOesteX = oeste ? int16_t(c.despues + 10) : 3000;
            if (oeste && c.despues == -476) TrenOesteX = -466;
            MueveTrenes();
            const Color marca = oeste ? MarcaO : MarcaE;
            const int fila = oeste ? 387 : 390;
            EXPECT_EQ(CuentaColor(PicMapitaBuf, marca), 3 * c.columnas) << oeste;
            if (c.columnas == 0) continue;
            const Recuadro r = CajaDeColor(PicMapitaBuf, marca);
            EXPECT_EQ(r.x, c.primera) << oeste;
            EXPECT_EQ(r.y, fila) << oeste;
        }
    }
}

// Bridges after the trains, each only when its box overlaps the view: bridge 250 at ScrollX
// 470 only touches the view's left edge; at 469 its last column shows.
TEST_F(Trenes, PuentesSobreLosTrenes) {
    struct Caso {
        int32_t scrollX;
        int columnas;
    };
    for (const Caso& c : {Caso{470, 0}, Caso{469, 1}}) {
        SCOPED_TRACE(c.scrollX);
        Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
        ScrollX = c.scrollX;
        ScrollY = 5376;
        TrenOesteX = 6500;  // out of view
        TrenEsteX = 6500;
        MueveTrenes();
        EXPECT_EQ(CuentaColor(PicScroll, Puente, 0, 0, 100, 1024), 88 * c.columnas);
    }
    // Both trains under bridge 1410 (view x 10 at ScrollX 1400): the bridge wins where they
    // overlap, the trains show beside it, the separator row never.
    Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
    ScrollX = 1400;
    ScrollY = 5376;
    TrenOesteX = 1300 + 10;
    TrenEsteX = 1300 - 10;
    MueveTrenes();
    const int y0 = 6196 - 5376, y1 = 6244 - 5376;
    for (int x : {10, 229}) {
        EXPECT_EQ(PicScroll.Pixel(x, y0), Puente);
        EXPECT_EQ(PicScroll.Pixel(x, y1 + 39), Puente);
    }
    EXPECT_EQ(PicScroll.Pixel(9, y0), Oeste);
    EXPECT_EQ(PicScroll.Pixel(230, y1), Este);
    EXPECT_EQ(PicScroll.Pixel(20, y0 + 5), Puente);
    EXPECT_EQ(PicScroll.Pixel(20, y1 + 5), Puente);
    EXPECT_EQ(PicScroll.Pixel(5, y0), Oeste);
    EXPECT_EQ(PicScroll.Pixel(5, y0 + 39), Oeste);
    EXPECT_EQ(PicScroll.Pixel(5, y1), Este);
    EXPECT_EQ(PicScroll.Pixel(235, y1 + 39), Este);
    EXPECT_EQ(PicScroll.Pixel(5, y0 + 40), Blanco);
    EXPECT_EQ(CuentaColor(PicScroll, Separador), 0);
    EXPECT_EQ(CajaDeColor(PicScroll, Oeste).ancho, 376);

    // Every street's bridge, brought into view in turn at view x 100.
    TrenOesteX = TrenEsteX = 6500;
    for (int i = 0; i < NumCalles; i++) {
        SCOPED_TRACE("bridge " + std::to_string(i));
        Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
        ScrollX = PuenteX(i) - 100;
        MueveTrenes();
        EXPECT_EQ(PicScroll.Pixel(100, y0), Puente);
        EXPECT_EQ(PicScroll.Pixel(319, y0 + 87), Puente);
    }
}

// Phase 1 shows the picture whole, phase 0 the halves swapped; the first call shows phase 1.
// No view test: far away, or from the far corner, nothing lands in the view.
TEST_F(Trenes, EscaleraAlterna) {
    ScrollX = 2500;
    ScrollY = 5500;
    const int x = 2592 - 2500, y = 5880 - 5500;
    AnimaEscalera();
    EXPECT_EQ(CuadroEscalera, 1);
    EXPECT_EQ(PicScroll.Pixel(x, y), MitadIzq);
    EXPECT_EQ(PicScroll.Pixel(x + 79, y + 39), MitadDer);
    AnimaEscalera();
    EXPECT_EQ(CuadroEscalera, 0);
    EXPECT_EQ(PicScroll.Pixel(x, y), MitadDer);
    EXPECT_EQ(PicScroll.Pixel(x + 39, y + 39), MitadDer);
    EXPECT_EQ(PicScroll.Pixel(x + 40, y), MitadIzq);
    EXPECT_EQ(PicScroll.Pixel(x + 79, y + 39), MitadIzq);
    EXPECT_EQ(CuentaColor(PicScroll, MitadIzq) + CuentaColor(PicScroll, MitadDer), 80 * 40);
    for (auto [sx, sy] : {std::pair{0, 0}, std::pair{5376, 0}, std::pair{0, 5376}}) {
        Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
        ScrollX = sx;
        ScrollY = sy;
        const uint8_t antes = CuadroEscalera;
        AnimaEscalera();
        EXPECT_NE(CuadroEscalera, antes);
        EXPECT_EQ(CuentaColor(PicScroll, Blanco), 1024 * 1024);
    }
}

}  // namespace
