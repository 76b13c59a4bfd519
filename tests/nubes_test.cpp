// Clouds and the storm: the drift and wraps of each cloud, the storm's timeline with its
// thunder, and the pixels each cloud leaves on the view.
#include <gtest/gtest.h>

#include <vector>

#include "assets/formularios.h"
#include "base/estado.h"
#include "base/rutinas.h"
#include "platform/nulo.h"
#include "tests/apoyo/guion.h"
#include "town/nubes.h"

namespace {

int16_t Rayo = 0;
int16_t RayoFijo(int16_t, int16_t) { return Rayo; }

class Nubes : public ::testing::Test {
protected:
    void SetUp() override {
        NuloReinicia();
        NuloFijaCarpeta("/juego");
        ReiniciaEstado();
        Nube1X = 1024;
        Nube2X = 340;
        Nube3X = 680;
    }
    void TearDown() override { TiradaFija = nullptr; }
};

struct Posiciones {
    int16_t x1, y1, x2, y2, x3, y3;
    bool operator==(const Posiciones&) const = default;
};
Posiciones Ahora() { return {Nube1X, Nube1Y, Nube2X, Nube2Y, Nube3X, Nube3Y}; }
void Pon(const Posiciones& p) {
    Nube1X = p.x1; Nube1Y = p.y1; Nube2X = p.x2; Nube2Y = p.y2; Nube3X = p.x3; Nube3Y = p.y3;
}

// Each axis moves while strictly short of its bound and wraps otherwise; only cloud 1's x wrap
// counts a pass.
TEST_F(Nubes, DerivaYVueltas) {
    MueveNubes();
    EXPECT_EQ(Ahora(), (Posiciones{1019, 5, 332, 4, 676, 8}));
    struct Caso {
        Posiciones antes, despues;
        int pasadas;
    };
    const Caso casos[] = {
        {{-626, 1023, -494, 1023, -707, 1023}, {-631, 1028, -502, 1027, -711, 1031}, 0},
        {{-631, 1028, -495, 1024, -708, 1024}, {1024, -356, 1024, -340, 1024, -462}, 1},
        {{-629, 1024, -487, 1020, -704, 1016}, {1024, -356, -495, 1024, -708, 1024}, 1},
        {{-628, -356, 1024, -340, 1024, -462}, {-633, -351, 1016, -336, 1020, -454}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.antes.x1);
        PasadasNube1 = 1;
        Pon(c.antes);
        MueveNubes();
        EXPECT_EQ(Ahora(), c.despues);
        EXPECT_EQ(PasadasNube1, 1 + c.pasadas);
    }
}

// From the start: light for three passes, dark from call 997, thunder in every call of the
// fifth pass (1329-1660), the count back to 0 in 1661 with the last flicker kept, light in 1662.
TEST_F(Nubes, LineaDeLaTormenta) {
    TiradaFija = RayoFijo;
    Rayo = 3;  // every roll flips the cloud
    const std::string trueno = "Play /juego\\Sonidos\\tormenta.mp3";
    for (int llamada = 1; llamada <= 1662; llamada++) {
        const size_t sonidos = NuloOrdenesSonido().size();
        MueveNubes();
        const bool truena = NuloOrdenesSonido().size() == sonidos + 1;
        SCOPED_TRACE(llamada);
        ASSERT_EQ(truena, llamada >= 1329 && llamada <= 1660);
        if (truena) {
            ASSERT_EQ(NuloOrdenesSonido().back(), trueno);
        }
        ASSERT_EQ(TiradaRayo, 0);
        if (llamada <= 996) {
            ASSERT_EQ(Tormenta, 0);
        }
        else if (llamada <= 1328) ASSERT_EQ(Tormenta, 1);
        else if (llamada <= 1660) ASSERT_EQ(Tormenta, (llamada - 1329) % 2 == 0 ? 0 : 1);
        else if (llamada == 1661) ASSERT_EQ(Tormenta, 1);
        else ASSERT_EQ(Tormenta, 0);
        const int pasadas = llamada < 1661 ? llamada / 332 : 0;
        ASSERT_EQ(PasadasNube1, pasadas);
    }
    EXPECT_EQ(NuloOrdenesSonido().size(), 332u);
    // A roll of 1 or 2 leaves the cloud as it is.
    PasadasNube1 = 4;
    Tormenta = 1;
    for (int16_t r : {1, 2}) {
        Rayo = r;
        MueveNubes();
        EXPECT_EQ(Tormenta, 1);
    }
    // The roll drawn at either end of its range: 1 leaves the cloud, 3 flips it.
    for (bool alto : {false, true}) {
        Guion g(alto);
        PasadasNube1 = 4;
        Tormenta = 1;
        MueveNubes();
        EXPECT_EQ(Tormenta, alto ? 0 : 1);
    }
}

// Every pixel of the view after the three clouds, against the rule itself: white changes
// nothing; light clouds OR the complement of their grey, the dark one ANDs it. Places include
// clouds wholly out at each side and cut by each edge.
TEST_F(Nubes, PixelesComoLaRegla) {
    const TipoFormNubes& n = FormNubes();
    Superficie vista(1024, 1024), esperada(1024, 1024);
    for (int y = 0; y < 1024; y++)
        for (int x = 0; x < 1024; x++)
            vista.PonPixel(x, y, (uint32_t(x) * 2654435761u ^ uint32_t(y) * 40503u) & 0xFFFFFF);
    auto aplica = [&](const Superficie& nube, int cx, int cy, bool oscura) {
        for (int y = std::max(0, cy); y < std::min(1024, cy + nube.Alto); y++)
            for (int x = std::max(0, cx); x < std::min(1024, cx + nube.Ancho); x++) {
                const Color g = nube.Pixel(x - cx, y - cy), d = esperada.Pixel(x, y);
                esperada.PonPixel(x, y, oscura ? (d & g) : (d | (~g & 0xFFFFFF)));
            }
    };
    const Posiciones lugares[] = {
        {0, 0, 0, 0, 0, 0},
        {100, 100, 300, 400, 200, 300},
        {1024, 500, -495, 500, 1023, 1023},
        {-631, -356, 500, -339, -707, -461},
        {-628, 700, 1000, 1000, -300, 900},
        {400, -200, -490, 684, 316, 562},
    };
    for (bool oscura : {false, true}) {
        for (const Posiciones& p : lugares) {
            SCOPED_TRACE(testing::Message() << oscura << " " << p.x1 << ", " << p.y1);
            BitBlt(PicScroll, 0, 0, 1024, 1024, vista, 0, 0, Rop::SRCCOPY);
            BitBlt(esperada, 0, 0, 1024, 1024, vista, 0, 0, Rop::SRCCOPY);
            // Placed one step back, so the move brings each cloud to p.
            Pon({int16_t(p.x1 + 5), int16_t(p.y1 - 5), int16_t(p.x2 + 8), int16_t(p.y2 - 4),
                 int16_t(p.x3 + 4), int16_t(p.y3 - 8)});
            PasadasNube1 = oscura ? 3 : 0;
            MueveNubes();
            ASSERT_EQ(Ahora(), p);
            aplica(n.Nube1, p.x1, p.y1, oscura);
            aplica(n.Nube2, p.x2, p.y2, false);
            aplica(n.Nube3, p.x3, p.y3, false);
            int distintos = 0;
            for (int y = 0; y < 1024; y++)
                for (int x = 0; x < 1024; x++) distintos += PicScroll.Pixel(x, y) != esperada.Pixel(x, y);
            EXPECT_EQ(distintos, 0);
        }
    }
}

}  // namespace
