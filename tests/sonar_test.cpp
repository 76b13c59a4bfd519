// The sonar sweep: four yellow lines on the mini-map, its place and its ping.
#include <gtest/gtest.h>

#include "base/estado.h"
#include "game/sonar.h"
#include "platform/nulo.h"

namespace {

constexpr Color Amarillo = RGB(255, 255, 0);

class Sonar : public ::testing::Test {
protected:
    void SetUp() override {
        NuloReinicia();
        NuloFijaCarpeta("/juego");
        ReiniciaEstado();
    }
};

// Every pixel of the mini-map: yellow exactly on the lines of P, the rest untouched.
TEST_F(Sonar, LineasDeCadaPosicion) {
    struct Caso {
        int16_t p, siguiente;
        bool ping;
    };
    for (const Caso& c : {Caso{0, 1, false}, Caso{150, 151, false}, Caso{200, 201, false},
                          Caso{399, 0, true}}) {
        SCOPED_TRACE(c.p);
        NuloReinicia();
        NuloFijaCarpeta("/juego");
        Caja(PicMapitaBuf, 0, 0, 399, 399, RGB(10, 20, 30));
        PosSonar = c.p;
        PintaSonar();
        const int q = 400 - c.p;
        int amarillos = 0, mal = 0;
        for (int y = 0; y < 400; y++)
            for (int x = 0; x < 400; x++) {
                const bool linea = x == c.p || y == c.p || x == q || y == q;
                const Color px = PicMapitaBuf.Pixel(x, y);
                amarillos += px == Amarillo;
                mal += px != (linea ? Amarillo : RGB(10, 20, 30));
            }
        EXPECT_EQ(mal, 0);
        // Two lines at 0 (400 lies outside), one cross at 200, four lines otherwise.
        const int esperados = c.p == 0 ? 799 : c.p == 200 ? 799 : 4 * 400 - 4;
        EXPECT_EQ(amarillos, esperados);
        EXPECT_EQ(PosSonar, c.siguiente);
        if (c.ping) {
            ASSERT_EQ(NuloOrdenesSonido().size(), 1u);
            EXPECT_EQ(NuloOrdenesSonido()[0], "Play /juego\\Sonidos\\Sonar.wav");
        } else {
            EXPECT_TRUE(NuloOrdenesSonido().empty());
        }
    }
}

TEST_F(Sonar, UnPingCadaCuatrocientasLlamadas) {
    int llamadaDelPing = 0;
    for (int i = 1; i <= 400; i++) {
        PintaSonar();
        if (!NuloOrdenesSonido().empty() && llamadaDelPing == 0) llamadaDelPing = i;
    }
    EXPECT_EQ(llamadaDelPing, 400);
    EXPECT_EQ(NuloOrdenesSonido().size(), 1u);
    EXPECT_EQ(PosSonar, 0);
}

}  // namespace
