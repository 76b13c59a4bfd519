// The beacon on the tower top: its frame, its place and its sheet in each look.
#include <gtest/gtest.h>

#include "assets/formularios.h"
#include "base/estado.h"
#include "tests/apoyo/paisaje.h"
#include "tests/apoyo/vuelo_comun.h"
#include "town/pincho.h"

namespace {

constexpr Color Colores[3] = {RGB(200, 0, 0), RGB(200, 200, 0), RGB(0, 0, 200)};

// Each frame of the sheet one plain colour.
void PintaFotogramas(HojaDePrueba& h, Color tinte) {
    for (int f = 0; f < 3; f++) h.Celda(65 * f, 0, 64, 64, Colores[f] | tinte);
}

TEST(Pincho, FotogramaYLugarEnCadaAspecto) {
    HojaDePrueba normal(FormSprites().Pincho), retro(FormSpritesSpectrum().Pincho);
    PintaFotogramas(normal, 0);
    PintaFotogramas(retro, RGB(0, 0, 1));
    struct Caso {
        uint8_t spectrum, antes, despues;
    };
    for (const Caso& c : {Caso{0, 0, 1}, Caso{0, 1, 2}, Caso{0, 2, 0}, Caso{1, 0, 1}, Caso{1, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << int(c.spectrum) << " " << int(c.antes));
        ReiniciaEstado();
        ModoSpectrum = c.spectrum;
        CuadroPincho = c.antes;
        ScrollX = 2900;
        ScrollY = 2000;
        Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
        AnimaPincho();
        EXPECT_EQ(CuadroPincho, c.despues);
        const Color visto = Colores[c.despues] | (c.spectrum ? RGB(0, 0, 1) : 0);
        EXPECT_EQ(Medidas(CajaDeColor(PicScroll, visto)), Medidas(107, 87, 64, 64));
    }
}

// Seen from far away (or from a corner where the copy lands far off the buffer) it still
// advances and leaves the view alone.
TEST(Pincho, LejosAvanzaSinPintar) {
    ReiniciaEstado();
    for (auto [x, y] : {std::pair{0, 0}, std::pair{5376, 5376}, std::pair{5376, 0}}) {
        ScrollX = x;
        ScrollY = y;
        Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
        const uint8_t antes = CuadroPincho;
        AnimaPincho();
        EXPECT_EQ(CuadroPincho, antes == 2 ? 0 : antes + 1);
        EXPECT_EQ(CuentaColor(PicScroll, Blanco), 1024 * 1024);
    }
}

}  // namespace
