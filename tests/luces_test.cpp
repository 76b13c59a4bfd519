// Shadows, clouds and the storm on the town: the judgement of a colour under each rule, the
// dither onto the colours they treat well, and the shares of the painted town that read right.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "assets/formularios.h"
#include "assets/luces.h"
#include "assets/mapa.h"
#include "platform/nulo.h"

namespace {

TEST(Luces, JuicioDeCadaRegla) {
    const Color cesped = RGB(98, 142, 66), asfalto = RGB(70, 72, 76), amarillo = RGB(232, 188, 40);
    // A lawn whose red and blue fall to nothing turns lime; a middling grey falls to black; a
    // grey from 128 to 150 keeps its light.
    EXPECT_FALSE(SombraBuena(cesped));
    EXPECT_FALSE(SombraBuena(asfalto));
    EXPECT_FALSE(SombraBuena(RGB(140, 140, 140)));
    EXPECT_TRUE(SombraBuena(RGB(200, 200, 200)));
    EXPECT_TRUE(SombraBuena(RGB(54, 54, 54)));
    // The yellow craft under a cloud of grey 127 (OR 128) turns pink; under the clouds' greys
    // it stays yellow.
    EXPECT_FALSE(NubeBuena(amarillo, 127));
    for (int g : GrisesNube) EXPECT_TRUE(NubeBuena(amarillo, g)) << g;
    // Nothing left to add is no lightening; nothing to take off is no darkening.
    EXPECT_FALSE(NubeBuena(RGB(255, 255, 255), 224));
    EXPECT_FALSE(TormentaBuena(RGB(192, 192, 192), 192));
    EXPECT_TRUE(TormentaBuena(RGB(200, 200, 200), 192));
    // A storm that leaves red and blue alike turns a violet magenta.
    EXPECT_FALSE(TormentaBuena(RGB(140, 100, 250), 128));
}

TEST(Luces, ElTramadoDaColoresIdoneosYRespetaLosSuyos) {
    Trama trama;
    const Color muestras[] = {RGB(98, 142, 66), RGB(70, 72, 76),  RGB(176, 172, 164), RGB(46, 94, 148),
                              RGB(172, 80, 56), RGB(64, 98, 120), RGB(0, 0, 0),       RGB(255, 255, 255)};
    for (Color c : muestras) {
        int suma[3] = {0, 0, 0};
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++) {
                const Color t = trama(c, x, y);
                EXPECT_TRUE(ColorIdoneo(t)) << std::hex << c << " -> " << t;
                EXPECT_EQ(trama(t, x + 3, y + 5), t) << std::hex << t;
                suma[0] += Rojo(t);
                suma[1] += Verde(t);
                suma[2] += Azul(t);
            }
        // Over a block of the dither the colour comes back roughly as it was.
        EXPECT_NEAR(suma[0] / 64, Rojo(c), 40) << std::hex << c;
        EXPECT_NEAR(suma[1] / 64, Verde(c), 30) << std::hex << c;
        EXPECT_NEAR(suma[2] / 64, Azul(c), 40) << std::hex << c;
    }
}

// Every distinct colour of the town picture, weighted by its pixels, under the shadow and under
// every grey the clouds are drawn with.
TEST(Luces, ElPuebloSeVeBienBajoSombrasYNubes) {
    NuloReinicia();
    const Superficie& m = FormMapa().PicMapa;
    const std::vector<ColorContado> colores = CuentaColores(m);
    const double total = double(m.Ancho) * m.Alto;
    auto Cuota = [&](auto&& bien) {
        double si = 0;
        for (const ColorContado& k : colores)
            if (bien(k.c)) si += k.n;
        return si / total;
    };
    EXPECT_GE(Cuota(SombraBuena), 0.75);

    const TipoFormNubes& nubes = FormNubes();
    for (const Superficie* s : {&nubes.Nube1, &nubes.Nube2, &nubes.Nube3}) {
        const std::vector<int> grises = GrisesDeNube(*s);
        EXPECT_FALSE(grises.empty());
        for (int g : grises) {
            EXPECT_GE(Cuota([g](Color c) { return NubeBuena(c, g); }), 0.95) << "grey " << g;
            // The first cloud is the storm too.
            if (s == &nubes.Nube1) {
                EXPECT_GE(Cuota([g](Color c) { return TormentaBuena(c, g); }), 0.95) << "storm grey " << g;
            }
        }
    }
}

}  // namespace
