// Boats on the lake: set-up, the steps of each heading, the shore, the turns and the drawing.
#include <gtest/gtest.h>

#include "assets/formularios.h"
#include "base/estado.h"
#include "platform/nulo.h"
#include "tests/apoyo/guion.h"
#include "tests/apoyo/paisaje.h"
#include "tests/apoyo/vuelo_comun.h"
#include "town/barcas.h"

namespace {

class Barcas_ : public ::testing::Test {
protected:
    void SetUp() override {
        NuloReinicia();
        ReiniciaEstado();
        NumBarcas = 6;
        ScrollX = ScrollY = 0;  // the lake out of view
    }
};

// Under a frozen clock the turn way is drawn again until it is not 0, and the set-up ends.
TEST_F(Barcas_, IniciaConElRelojQuieto) {
    NuloFijaReloj(1234.5f);
    IniciaBarcas();
    for (int i = 1; i <= 6; i++) {
        const TipoBarca& b = Barcas[i];
        EXPECT_EQ(b.X, 3800);
        EXPECT_EQ(b.Y, 2900);
        EXPECT_EQ(b.Rumbo, 0);
        EXPECT_EQ(b.Contador, 20);
        EXPECT_TRUE(b.Giro == 1 || b.Giro == -1) << b.Giro;
        EXPECT_EQ(b.Paso, 5);
        EXPECT_EQ(b.MedioPaso, 3);
    }
    // Either end of the turn way's draw is kept.
    for (bool alto : {false, true}) {
        Guion g(alto);
        IniciaBarcas();
        EXPECT_EQ(Barcas[6].Giro, alto ? 1 : -1);
    }
}

// All start as one boat: ten frames north together, the first turn in the eleventh.
TEST_F(Barcas_, OnceFotogramasJuntas) {
    IniciaBarcas();
    for (int k = 1; k <= 11; k++) {
        MueveBarcas();
        for (int i = 1; i <= 6; i++) {
            ASSERT_EQ(Barcas[i].Y, 2900 - 5 * k) << k;
            ASSERT_EQ(Barcas[i].X, 3800);
            if (k < 11) {
                ASSERT_EQ(Barcas[i].Rumbo, 0) << k;
            }
        }
    }
    for (int i = 1; i <= 6; i++) {
        EXPECT_EQ(Barcas[i].Rumbo, Barcas[i].Giro == 1 ? 1 : 15);
        EXPECT_GE(Barcas[i].Contador, 15);
        EXPECT_LE(Barcas[i].Contador, 29);
    }
}

// One frame of one boat. Each axis is tested on its position before it moves; a reversal comes
// from the heading at the frame's start, and the y step too.
TEST_F(Barcas_, UnPasoDeCadaCaso) {
    struct Caso {
        const char* nombre;
        int16_t x, y, rumbo, giro;
        uint8_t contador;
        int16_t xTras, yTras, rumboTras;
    };
    const Caso casos[] = {
        {"norte dentro", 3800, 2601, 0, 1, 0, 3800, 2596, 0},
        {"norte fuera vuelve", 3800, 2596, 0, 1, 0, 3800, 2601, 8},
        {"norte en el borde", 3800, 2600, 0, 1, 0, 3800, 2605, 8},
        {"diagonal en la esquina", 4184, 2600, 2, 1, 0, 4179, 2605, 10},
        {"dy del comienzo", 4185, 2700, 1, 1, 0, 4182, 2694, 9},
        {"oeste en el borde", 3360, 2800, 12, 1, 0, 3365, 2800, 4},
        {"sur en el borde", 3800, 3104, 8, 1, 0, 3800, 3099, 0},
        {"sur dentro", 3800, 3103, 8, 1, 0, 3800, 3108, 8},
        {"este medio paso", 3800, 2800, 3, 1, 0, 3806, 2797, 3},
        {"vuelta y giro", 3800, 2600, 0, 1, 30, 3800, 2605, 9},
        {"15 a 0", 3800, 2800, 15, 1, 30, 3797, 2794, 0},
        {"0 a 15", 3800, 2800, 0, -1, 30, 3800, 2795, 15},
        {"temporizador 29", 3800, 2800, 4, 1, 29, 3805, 2800, 4},
        // A heading out of range (never from play) steps as its value modulo 16, then wraps.
        {"rumbo 20", 3800, 2800, 20, 1, 0, 3805, 2800, 0},
        {"rumbo -3", 3800, 2800, -3, 1, 0, 3794, 2797, 15},
        // From inside, a step past the shore; on it, back.
        {"este dentro", 4183, 2800, 4, 1, 0, 4188, 2800, 4},
        {"este en el borde", 4184, 2800, 4, 1, 0, 4179, 2800, 12},
        {"oeste dentro", 3361, 2800, 12, 1, 0, 3356, 2800, 12},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        NumBarcas = 1;
        Barcas[1] = TipoBarca{c.x, c.y, c.rumbo, c.giro, c.contador, 5, 3};
        MueveBarcas();
        EXPECT_EQ(Barcas[1].X, c.xTras);
        EXPECT_EQ(Barcas[1].Y, c.yTras);
        EXPECT_EQ(Barcas[1].Rumbo, c.rumboTras);
        if (c.contador < 30) {
            EXPECT_EQ(Barcas[1].Contador, c.contador + 1);
        }
    }
}

// The step of every heading in the middle of the lake (P 5, M 3), and the turn timer drawn
// anew at both ends of its range.
TEST_F(Barcas_, PasoDeCadaRumboYTemporizadorEnAmbosExtremos) {
    const int dx[16] = {0, 3, 5, 6, 5, 6, 5, 3, 0, -3, -5, -6, -5, -6, -5, -3};
    const int dy[16] = {-5, -6, -5, -3, 0, 3, 5, 6, 5, 6, 5, 3, 0, -3, -5, -6};
    for (int16_t h = 0; h < 16; h++) {
        SCOPED_TRACE(h);
        NumBarcas = 1;
        Barcas[1] = TipoBarca{3800, 2800, h, 1, 30, 5, 3};
        Guion g(h % 2 == 1);
        MueveBarcas();
        EXPECT_EQ(Barcas[1].X, 3800 + dx[h]);
        EXPECT_EQ(Barcas[1].Y, 2800 + dy[h]);
        EXPECT_EQ(Barcas[1].Contador, h % 2 ? 29 : 15);
        EXPECT_EQ(Barcas[1].Rumbo, (h + 1) % 16);
    }
}

// Shadow, mask and image of the boat's heading: the shadow 6 left and 8 down, under the boat.
TEST_F(Barcas_, SombraMascaraEImagen) {
    const Color sombra = RGB(150, 150, 150), imagen = RGB(20, 40, 200);
    HojaDePrueba tira(FormSprites().TiraBarca);
    const int h = 4;
    tira.Celda(57 * h, 114, 56, 56, sombra);
    tira.Celda(57 * h, 57, 56, 56, Negro);
    tira.Celda(57 * h, 0, 56, 56, imagen);
    NumBarcas = 1;
    Barcas[1] = TipoBarca{3795, 2900, h, 1, 0, 5, 3};  // moves 5 east
    ScrollX = 3700;
    ScrollY = 2800;
    Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
    MueveBarcas();
    const Recuadro b = CajaDeColor(PicScroll, imagen), s = CajaDeColor(PicScroll, sombra);
    EXPECT_EQ(Medidas(b), Medidas(100, 100, 56, 56));
    EXPECT_EQ(Medidas(s), Medidas(94, 108, 56, 56));
    EXPECT_EQ(CuentaColor(PicScroll, imagen), 56 * 56);
    EXPECT_EQ(CuentaColor(PicScroll, sombra), 56 * 56 - 50 * 48);
}

}  // namespace
