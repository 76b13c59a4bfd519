// The force-field bands: which are in view, what each roll draws, and from where.
#include <gtest/gtest.h>

#include "assets/formularios.h"
#include "base/estado.h"
#include "base/rutinas.h"
#include "platform/nulo.h"
#include "town/barreras.h"

namespace {

int16_t Tirada = 0;
int Tiradas = 0;
int16_t TiradaDePrueba(int16_t Minimo, int16_t Maximo) {
    EXPECT_EQ(Minimo, 0);
    EXPECT_EQ(Maximo, 80);
    Tiradas++;
    return Tirada;
}

Color Patron(int x, int y) { return (uint32_t(x) * 2654435761u ^ uint32_t(y) * 40503u) & 0xFFFFFF; }

// The view the rule gives: for each band in view, in order, every pixel of its 80-wide strip
// combined with the sheet pixel r along the band: the mask's OR of the complement for r < 2,
// the image's AND for r > 20.
void Esperada(Superficie& v, int32_t sx, int32_t sy, int r) {
    const TipoFormSprites& s = FormSprites();
    if (r >= 2 && r <= 20) return;
    const bool mascara = r < 2;
    auto combina = [&](int x, int y, Color fuente) {
        if (x < 0 || y < 0 || x >= 1024 || y >= 1024) return;
        const Color d = v.Pixel(x, y);
        v.PonPixel(x, y, mascara ? (d | (~fuente & 0xFFFFFF)) : (d & fuente));
    };
    const int cruz = mascara ? 81 : 0;
    auto vertical = [&](int lugar) {
        for (int a = 0; a < 1024; a++)
            for (int b = 0; b < 80; b++) combina(lugar + b, a, s.BarreraV.Pixel(cruz + b, r + a));
    };
    auto horizontal = [&](int lugar) {
        for (int a = 0; a < 1024; a++)
            for (int b = 0; b < 80; b++) combina(a, lugar + b, s.BarreraH.Pixel(r + a, cruz + b));
    };
    if (sx < 510) vertical(430 - sx);
    if (sy < 510) horizontal(430 - sy);
    if (sx > 4862) vertical(5886 - sx);
    if (sy > 4862) horizontal(5886 - sy);
}

class Barreras : public ::testing::Test {
protected:
    void SetUp() override {
        NuloReinicia();
        ReiniciaEstado();
        TiradaFija = TiradaDePrueba;
    }
    void TearDown() override { TiradaFija = nullptr; }
};

// Every pixel, for the rolls at each threshold and the view at each band's edge: 509 shows the
// left band's last column, 510 nothing; 4862 nothing of the right band, 4863 its first column.
// At a corner both bands cross, doing the same in one frame.
TEST_F(Barreras, CadaTiradaYCadaBorde) {
    struct Vista {
        int32_t x, y;
    };
    const Vista vistas[] = {{509, 3000}, {510, 3000}, {4862, 3000}, {4863, 3000}, {3000, 509},
                            {3000, 510}, {3000, 4862}, {3000, 4863}, {0, 0},      {5376, 5376},
                            {3000, 3000}};
    Superficie esperada(1024, 1024);
    for (int r : {0, 1, 2, 20, 21, 80}) {
        for (const Vista& v : vistas) {
            SCOPED_TRACE(testing::Message() << "r " << r << " at " << v.x << ", " << v.y);
            for (int y = 0; y < 1024; y++)
                for (int x = 0; x < 1024; x++) PicScroll.PonPixel(x, y, Patron(x, y));
            BitBlt(esperada, 0, 0, 1024, 1024, PicScroll, 0, 0, Rop::SRCCOPY);
            Esperada(esperada, v.x, v.y, r);
            ScrollX = v.x;
            ScrollY = v.y;
            Tirada = int16_t(r);
            Tiradas = 0;
            PintaBarreras();
            EXPECT_EQ(Tiradas, 1);  // one roll a call, bands in view or not
            int distintos = 0, cambiados = 0;
            for (int y = 0; y < 1024; y++)
                for (int x = 0; x < 1024; x++) {
                    distintos += PicScroll.Pixel(x, y) != esperada.Pixel(x, y);
                    cambiados += PicScroll.Pixel(x, y) != Patron(x, y);
                }
            EXPECT_EQ(distintos, 0);
            // The edge views change one column or row at most; a roll of 2..20 nothing.
            if (r >= 2 && r <= 20) {
                EXPECT_EQ(cambiados, 0);
            }
            if ((v.x == 510 || v.x == 4862) && v.y == 3000) {
                EXPECT_EQ(cambiados, 0);
            }
            if ((v.x == 509 || v.x == 4863) && (r < 2 || r > 20)) {
                EXPECT_GT(cambiados, 0);
                EXPECT_LE(cambiados, 1024);
            }
        }
    }
}

}  // namespace
