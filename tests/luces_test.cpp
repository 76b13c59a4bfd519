// Shadows, clouds and the storm on the town: the judgement of a colour under each rule, the
// dither onto the colours they treat well, and the shares of the painted town that read right.
#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "assets/formularios.h"
#include "assets/luces.h"
#include "assets/mapa.h"
#include "assets/pincel.h"
#include "platform/nulo.h"

namespace {

TEST(Luces, JuicioDeCadaRegla) {
    const Color cesped = RGB(98, 142, 66), asfalto = RGB(70, 72, 76);
    // A lawn whose red and blue fall to nothing turns lime; a middling grey falls to black; a
    // grey from 128 to 150 keeps its light.
    EXPECT_FALSE(SombraBuena(cesped));
    EXPECT_FALSE(SombraBuena(asfalto));
    EXPECT_FALSE(SombraBuena(RGB(140, 140, 140)));
    EXPECT_TRUE(SombraBuena(RGB(200, 200, 200)));
    EXPECT_TRUE(SombraBuena(RGB(54, 54, 54)));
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

// The colours of a picture that read wrong under a rule, with their pixels, the commonest first
// and at most a few: empty when every pixel reads right.
template <class Regla>
std::string Malos(const std::vector<ColorContado>& colores, Regla&& bien) {
    std::vector<ColorContado> malos;
    for (const ColorContado& k : colores)
        if (!bien(k.c)) malos.push_back(k);
    std::sort(malos.begin(), malos.end(), [](const ColorContado& a, const ColorContado& b) { return a.n > b.n; });
    std::ostringstream o;
    for (size_t i = 0; i < malos.size() && i < 5; i++)
        o << std::hex << std::setw(6) << std::setfill('0') << malos[i].c << std::dec << " x " << malos[i].n << "; ";
    if (malos.size() > 5) o << malos.size() << " colours in all";
    return o.str();
}

// The greys the clouds are painted with besides white, read off the painted clouds.
std::vector<std::pair<int, bool>> GrisesPintados() {
    const TipoFormNubes& nubes = FormNubes();
    std::vector<std::pair<int, bool>> grises;  // the grey, and whether it is the storm's too
    for (const Superficie* s : {&nubes.Nube1, &nubes.Nube2, &nubes.Nube3}) {
        const std::vector<int> suyos = GrisesDeNube(*s);
        EXPECT_FALSE(suyos.empty());
        // The first cloud is the storm too.
        for (int g : suyos) grises.push_back({g, s == &nubes.Nube1});
    }
    return grises;
}

// Every pixel of the town picture reads right under the shadow and under every grey the clouds
// are painted with: one colour that does not is a patch of the town that turns another hue.
TEST(Luces, ElPuebloSeVeBienBajoSombrasYNubes) {
    NuloReinicia();
    const std::vector<ColorContado> colores = CuentaColores(FormMapa().PicMapa);
    EXPECT_EQ(Malos(colores, SombraBuena), "") << "under the shadow";
    for (const auto& [gris, tormenta] : GrisesPintados()) {
        const int g = gris;
        EXPECT_EQ(Malos(colores, [g](Color c) { return NubeBuena(c, g); }), "") << "under cloud grey " << g;
        if (tormenta) {
            EXPECT_EQ(Malos(colores, [g](Color c) { return TormentaBuena(c, g); }), "") << "storm grey " << g;
        }
    }
}

// The craft flies under the clouds: the hull and its dark, the two colours each craft's cells
// are mostly painted in, keep their look under every grey the clouds are painted with. A heart
// one grey darker (127, OR 128) would not do: it turns some hull another hue.
TEST(Luces, LaNaveSeVeBienBajoLasNubes) {
    NuloReinicia();
    const Superficie& tira = FormNave().TiraNave;
    const char* nombres[] = {"blue", "red", "yellow", "green"};
    const std::vector<std::pair<int, bool>> grises = GrisesPintados();
    bool algunaFallaCon127 = false;
    for (int color = 0; color < 4; color++) {
        SCOPED_TRACE(nombres[color]);
        // The row of this colour, without the cells' white ground and the grid between them.
        Superficie fila(tira.Ancho, 64);
        BitBlt(fila, 0, 0, tira.Ancho, 64, tira, 0, 65 * color, Rop::SRCCOPY);
        std::vector<ColorContado> colores = CuentaColores(fila);
        std::erase_if(colores, [&](const ColorContado& k) { return k.c == RGB(255, 255, 255) || k.c == AzulSeparador; });
        std::sort(colores.begin(), colores.end(), [](const ColorContado& a, const ColorContado& b) { return a.n > b.n; });
        ASSERT_GE(colores.size(), 2u);
        const std::vector<ColorContado> casco(colores.begin(), colores.begin() + 2);
        for (const auto& k : grises) {
            const int g = k.first;
            EXPECT_EQ(Malos(casco, [g](Color c) { return NubeBuena(c, g); }), "") << "under cloud grey " << g;
        }
        algunaFallaCon127 = algunaFallaCon127 || !Malos(casco, [](Color c) { return NubeBuena(c, 127); }).empty();
    }
    EXPECT_TRUE(algunaFallaCon127);
}

}  // namespace
