// The town picture in both looks: its grid matches the cell map, the pieces that are sprites
// too are baked in pixel for pixel, cast shadows keep their share of the light, a bridge's centre
// line runs on from the road's, the Spectrum look keeps to its palette and its blocks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "assets/formularios.h"
#include "assets/mapa.h"
#include "assets/piezas_ciudad.h"
#include "assets/trazado.h"
#include "platform/nulo.h"

namespace {

const int Puentes[] = {250, 1410, 1890, 2210, 2690, 3170, 4210, 4690, 5290, 5930};

// The region of `a` at (x, y) equals the picture `b` (or its part at (bx, by)).
::testing::AssertionResult Igual(const Superficie& a, int x, int y, const Superficie& b, int bx,
                                 int by, int w, int h) {
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            if (a.Pixel(x + i, y + j) != b.Pixel(bx + i, by + j))
                return ::testing::AssertionFailure() << "differs at (" << x + i << ", " << y + j << ")";
    return ::testing::AssertionSuccess();
}

int Luma(Color c) { return (Rojo(c) * 3 + Verde(c) * 6 + Azul(c)) / 10; }

bool EsSpectrum(Color c) {
    int r = Rojo(c), g = Verde(c), b = Azul(c);
    auto Canal = [](int v) { return v == 0 || v == 0xD7 || v == 0xFF; };
    if (!Canal(r) || !Canal(g) || !Canal(b)) return false;
    // Bright and dark never mix in one colour.
    bool brillo = r == 0xFF || g == 0xFF || b == 0xFF, oscuro = r == 0xD7 || g == 0xD7 || b == 0xD7;
    return !(brillo && oscuro);
}

struct Ciudad : ::testing::Test {
    static void SetUpTestSuite() { NuloReinicia(); }
};

TEST_F(Ciudad, LasPiezasVanCocidasPixelAPixel) {
    const Superficie& m = FormMapa().PicMapa;
    ASSERT_EQ(m.Ancho, 6400);
    ASSERT_EQ(m.Alto, 6400);
    Superficie puente(220, 88), escalera(80, 40), pincho(195, 65), angar(160, 160);
    PintaTiraPuente(puente, false);
    PintaSpriEscalera(escalera, false);
    PintaPincho(pincho, false);
    PintaAngarExterior(angar);
    for (int b : Puentes) EXPECT_TRUE(Igual(m, b, 6196, puente, 0, 0, 220, 88)) << "bridge " << b;
    EXPECT_TRUE(Igual(m, 2592, 5880, escalera, 0, 0, 80, 40));
    EXPECT_TRUE(Igual(m, 3007, 2087, pincho, 0, 0, 64, 64));
    EXPECT_TRUE(Igual(m, 2080, 3320, angar, 0, 0, 160, 160));
    // The sheets the game draws from hold the same pictures.
    EXPECT_TRUE(Igual(m, 2080, 3320, FormSprites().AngarExterior, 0, 0, 160, 160));
    EXPECT_TRUE(Igual(m, 250, 6196, FormSprites().TiraPuente, 0, 0, 220, 88));
}

TEST_F(Ciudad, LaRejillaDelDibujoEsLaDelMapa) {
    const Superficie& m = FormMapa().PicMapa;
    std::vector<uint8_t> cod = GeneraTrazado();
    // The mean of a few pixels: the natural look is dithered.
    auto Media = [&](int x, int y, int w, int h) {
        int r = 0, g = 0, b = 0;
        for (int j = 0; j < h; j++)
            for (int i = 0; i < w; i++) {
                r += Rojo(m.Pixel(x + i, y + j));
                g += Verde(m.Pixel(x + i, y + j));
                b += Azul(m.Pixel(x + i, y + j));
            }
        return RGB(r / (w * h), g / (w * h), b / (w * h));
    };
    for (int cy = 0; cy < 160; cy++)
        for (int cx = 0; cx < 160; cx++) {
            uint8_t c = cod[size_t(cy) * 160 + cx];
            Color p = Media(cx * 40 + 8, cy * 40 + 8, 4, 4);  // off the slab joints and markings
            bool calzada = c == CodCarril || c == CodCruce || (c >= 1 && c <= 4);
            bool acera = c == CodAceraNS || c == CodAceraEO || c == CodEsquinaNO ||
                         c == CodEsquinaNE || c == CodEsquinaSO || c == CodEsquinaSE;
            // Shadows darken all of them alike, so pavement stays lighter than any asphalt.
            if (calzada) {
                EXPECT_LT(Luma(p), 72) << "lane " << cx << ", " << cy;
            }
            if (acera) {
                EXPECT_GT(Luma(p), 72) << "pavement " << cx << ", " << cy;
            }
            if (c == CodCebraNS || c == CodCebraEO) {
                // A bar, and the asphalt between it and the next bar, along their length.
                const bool ns = c == CodCebraNS;
                Color barra = ns ? Media(cx * 40 + 10, cy * 40 + 8, 1, 4) : Media(cx * 40 + 8, cy * 40 + 10, 4, 1);
                Color hueco = ns ? Media(cx * 40 + 15, cy * 40 + 8, 1, 4) : Media(cx * 40 + 8, cy * 40 + 15, 4, 1);
                EXPECT_GT(Luma(barra) * 2, Luma(hueco) * 3) << "zebra " << cx << ", " << cy;
            }
            if (c == CodAgua) {
                EXPECT_GT(Azul(p), Rojo(p) + 40) << "water " << cx << ", " << cy;
            }
        }
    // Both tracks run the whole width: the rails are bright at every x where no bridge stands.
    for (int x = 0; x < 6400; x += 7) {
        bool bajoPuente = false;
        for (int b : Puentes) bajoPuente = bajoPuente || (x >= b - 10 && x < b + 220);  // or its shadow
        if (bajoPuente) continue;
        for (int y : {6196 + 10, 6196 + 29, 6244 + 10, 6244 + 29})
            EXPECT_GT(Luma(m.Pixel(x, y)), 150) << x << ", " << y;
    }
}

// A cast shadow leaves the ground it falls on a set share of its light (150 / 256 on red and
// green; blue keeps a little more). Measured where the shadow is plain to find: each bridge's
// deck, 12 px up, shades 7 px of the railway west of it; the same track two sleepers further
// west is the sunlit ground, averaged over the shadow's rows.
TEST_F(Ciudad, LasSombrasOscurecenElSueloEnLaCuotaDelPintor) {
    const Superficie& m = FormMapa().PicMapa;
    const double cuota = 150.0 / 256;
    const int y0 = ViaY0 * LadoCelda + 10, y1 = (ViaY1 + 1) * LadoCelda - 10;  // the full-width rows
    double sombra[2] = {0, 0}, sol[2] = {0, 0};
    for (int b : Puentes) {
        double s[2] = {0, 0}, l[2] = {0, 0};
        for (int y = y0; y < y1; y++)
            for (int x = b - 7; x < b; x++) {
                const Color c = m.Pixel(x, y), k = m.Pixel(x - 24, y);
                s[0] += Rojo(c);
                s[1] += Verde(c);
                l[0] += Rojo(k);
                l[1] += Verde(k);
            }
        // Every bridge casts its shadow.
        EXPECT_LT(s[0] + s[1], 0.7 * (l[0] + l[1])) << "bridge " << b << ": no shadow west of it";
        for (int i = 0; i < 2; i++) {
            sombra[i] += s[i];
            sol[i] += l[i];
        }
    }
    EXPECT_NEAR(sombra[0] / sol[0], cuota, 0.04) << "red left under the shadows";
    EXPECT_NEAR(sombra[1] / sol[1], cuota, 0.04) << "green left under the shadows";
}

// A bridge's centre line continues the road's: over the lanes the marking takes the same
// columns as on the road just north and just south of the railway, and its dashes keep the
// rhythm of the road's along the map's rows, so the line runs on over the bridge without a jump.
TEST_F(Ciudad, LaRayaDelPuenteSigueLaDeLaCalle) {
    const Superficie& m = FormMapa().PicMapa;
    const Superficie& puente = FormSprites().TiraPuente;
    auto Raya = [](Color c) { return Luma(c) > 150; };
    // The marked columns of the lanes (bridge x 70..149) over `alto` rows of s from (x0, y0).
    auto Columnas = [&](const Superficie& s, int x0, int y0, int alto) {
        std::vector<int> v;
        for (int x = 70; x < 150; x++)
            for (int y = y0; y < y0 + alto; y++)
                if (Raya(s.Pixel(x0 + x, y))) {
                    v.push_back(x);
                    break;
                }
        return v;
    };
    // The map rows, modulo a cell, where column x of s (map row yMapa at its row y0) is marked.
    auto Ritmo = [&](const Superficie& s, int x, int y0, int alto, int yMapa) {
        std::set<int> v;
        for (int y = y0; y < y0 + alto; y++)
            if (Raya(s.Pixel(x, y))) v.insert((yMapa + y - y0) % LadoCelda);
        return v;
    };
    const int norte = ViaY0 * LadoCelda - LadoCelda, sur = (ViaY1 + 1) * LadoCelda;
    const std::vector<int> enPuente = Columnas(puente, 0, 0, PuenteAlto);
    ASSERT_FALSE(enPuente.empty()) << "no centre line on the bridge";
    for (int b : Puentes) {
        // (North: the rows next to the railway, past the stop bar of the lane coming up.)
        EXPECT_EQ(enPuente, Columnas(m, b, norte + 16, LadoCelda - 16)) << "bridge " << b << " against the road north";
        EXPECT_EQ(enPuente, Columnas(m, b, sur, LadoCelda)) << "bridge " << b << " against the road south";
        // North of the railway the line is solid towards a crossing; south of it the road's
        // dashes set the rhythm.
        const std::set<int> calle = Ritmo(m, b + enPuente[0], sur, LadoCelda, sur);
        EXPECT_TRUE(!calle.empty() && calle.size() < size_t(LadoCelda)) << "bridge " << b << ": no dashes south";
        EXPECT_EQ(Ritmo(puente, enPuente[0], 0, PuenteAlto, PuenteY), calle) << "bridge " << b << ": dashes out of step";
    }
}

TEST_F(Ciudad, ElMapitaEsElPuebloADieciseisavos) {
    Superficie s;
    PintaMapita(s);
    ASSERT_EQ(s.Ancho, 400);
    ASSERT_EQ(s.Alto, 400);
    const Superficie& m = FormMapa().PicMapa;
    for (auto [x, y] : {std::pair{0, 0}, {215, 180}, {399, 399}, {240, 170}}) {
        int r = 0, g = 0, b = 0;
        for (int j = 0; j < 16; j++)
            for (int i = 0; i < 16; i++) {
                Color c = m.Pixel(x * 16 + i, y * 16 + j);
                r += Rojo(c);
                g += Verde(c);
                b += Azul(c);
            }
        Color p = s.Pixel(x, y);
        // The average, a little darker.
        EXPECT_NEAR(Rojo(p), r / 256 * 7 / 8, 1) << x << ", " << y;
        EXPECT_NEAR(Verde(p), g / 256 * 7 / 8, 1) << x << ", " << y;
        EXPECT_NEAR(Azul(p), b / 256 * 7 / 8, 1) << x << ", " << y;
    }
}

TEST_F(Ciudad, ElSpectrumTieneSusColoresYSusBloques) {
    Superficie s;
    PintaCiudad(s, true);
    ASSERT_EQ(s.Ancho, 6400);
    int fuera = 0, rotos = 0;
    for (int y = 0; y < 6400; y++) {
        const Color* f = s.Fila(y);
        for (int x = 0; x < 6400; x++) {
            if (!EsSpectrum(f[x])) fuera++;
            // The beacon's square is pasted over the blocks.
            int bx = x & ~3, by = y & ~3;
            bool pincho = bx + 3 >= 3007 && bx <= 3070 && by + 3 >= 2087 && by <= 2150;
            if (!pincho && f[x] != s.Pixel(bx, by)) rotos++;
        }
    }
    EXPECT_EQ(fuera, 0);
    EXPECT_EQ(rotos, 0);
    Superficie pincho(195, 65), angar(160, 160);
    PintaPincho(pincho, true);
    PintaAngarExterior(angar, true);
    EXPECT_TRUE(Igual(s, 3007, 2087, pincho, 0, 0, 64, 64));
    // The picture the generator wrote is this one.
    Superficie bmp;
    std::string error;
    ASSERT_TRUE(CargaBMP(bmp, "MapaSpectrum.bmp", error)) << error;
    EXPECT_TRUE(Igual(bmp, 0, 0, s, 0, 0, 6400, 6400));
}

TEST_F(Ciudad, PinchoEnTresColores) {
    for (bool spectrum : {false, true}) {
        Superficie s(195, 65);
        PintaPincho(s, spectrum);
        for (int x = 0; x < 195; x++) EXPECT_EQ(s.Pixel(x, 64), RGB(0, 0, 255)) << x;
        for (int x : {64, 129, 194})
            for (int y = 0; y < 65; y++) EXPECT_EQ(s.Pixel(x, y), RGB(0, 0, 255)) << x << ", " << y;
        // The beacon's middle: red, yellow, blue.
        Color rojo = s.Pixel(31, 33), amarillo = s.Pixel(65 + 31, 33), azul = s.Pixel(130 + 31, 33);
        EXPECT_TRUE(Rojo(rojo) > 180 && Verde(rojo) < 90 && Azul(rojo) < 90) << spectrum;
        EXPECT_TRUE(Rojo(amarillo) > 180 && Verde(amarillo) > 160 && Azul(amarillo) < 90) << spectrum;
        EXPECT_TRUE(Azul(azul) > 180 && Rojo(azul) < 90) << spectrum;
        for (int y = 0; y < 65 && spectrum; y++)
            for (int x = 0; x < 195; x++) EXPECT_TRUE(EsSpectrum(s.Pixel(x, y))) << x << ", " << y;
    }
}

TEST_F(Ciudad, CambiarLasMitadesDeLaEscaleraMueveLosPeldanos) {
    for (bool spectrum : {false, true}) {
        Superficie s(80, 40);
        PintaSpriEscalera(s, spectrum);
        // Phase 0 shows the right half first, then the left half.
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 80; x++) {
                Color cambiada = s.Pixel(x < 40 ? x + 40 : x - 40, y);
                ASSERT_EQ(cambiada, s.Pixel((x + 8) % 16, y)) << x << ", " << y;
                ASSERT_EQ(s.Pixel(x, y), s.Pixel(x % 16, y)) << x << ", " << y;
            }
        // ...and the steps do move.
        EXPECT_NE(s.Pixel(0, 20), s.Pixel(8, 20));
    }
}

}  // namespace
