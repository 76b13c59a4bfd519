// The final ascent: its frames, boxes, waits and music, drawn from plain test sheets.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "assets/formularios.h"
#include "craft/teclado.h"
#include "game/ascenso.h"
#include "tests/apoyo/paisaje.h"
#include "tests/apoyo/vuelo_comun.h"

namespace {

constexpr Color Azul = RGB(0, 0, 255);         // sheet separators
constexpr Color Ciudad = RGB(200, 230, 200);   // the normal town under the view
constexpr Color CiudadRetro = RGB(0, 0, 0);    // the retro town under the view
Color Rumbo(int k) { return RGB(10, 20 + k, 30); }  // the blue craft at heading k
Color Frente(int k) { return RGB(40, 100 + k, 50); }
Color Grande(int x) { return RGB(100, x & 255, 1 + (x >> 8)); }  // close-up, column by column

// Every pixel that is not the town: the sprite's box on the view.
Recuadro CajaSobreCiudad(const Superficie& s) {
    int x0 = s.Ancho, y0 = s.Alto, x1 = -1, y1 = -1;
    for (int y = 0; y < s.Alto; y++) {
        const Color* f = s.Fila(y);
        for (int x = 0; x < s.Ancho; x++)
            if (f[x] != Ciudad) {
                x0 = std::min(x0, x); y0 = std::min(y0, y);
                x1 = std::max(x1, x); y1 = std::max(y1, y);
            }
    }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

uint64_t Huella(const Superficie& s) {
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < s.Alto; y++) {
        const Color* f = s.Fila(y);
        for (int x = 0; x < s.Ancho; x++) h = (h ^ f[x]) * 1099511628211ull;
    }
    return h;
}

// The retro town, as start-up loads it (white stands in for it here).
Superficie& MapaRetro() {
    Superficie& m = FormSpritesSpectrum().PicMapa;
    if (m.Ancho == 0) m.Crea(6400, 6400);
    return m;
}

struct Cuadro {
    Recuadro caja;
    Color centro = 0;      // the sprite's colour at the box's centre
    uint64_t bombeos = 0;  // pumps before the frame's wait
    int azules = 0;        // pure blue pixels on the view
    int huecos = 0;        // pixels of the box's top-left 40 x 40 not of the centre's colour
    int huecoX = -1, huecoY = -1;  // the last of them, from the box's corner
    Color hueco = 0;
};

class Ascenso : public ::testing::Test {
protected:
    void SetUp() override {
        PreparaNave(0);
        ScrollX = 1200;
        ScrollY = 2400;
        mapa_.Celda(1200, 2400, 1024, 1024, Ciudad);
        retro_.Celda(1200, 2400, 1024, 1024, CiudadRetro);
        for (int k = 0; k < 32; k++) {
            tira_.Celda(65 * k, 0, 64, 64, Rumbo(k));
            for (int fila = 1; fila < 4; fila++) tira_.Celda(65 * k, 65 * fila, 64, 64, RGB(250, 60 * fila, 0));
            tira_.Celda(65 * k, 260, 64, 64, Negro);
            // A hole in each mask, moved along with the cell, shows which mask went where.
            tira_.Celda(65 * k + 10 + k, 270, 1, 1, Blanco);
            tira_.Celda(65 * k, 325, 64, 64, RGB(150, 150, 150));
            tira_.Celda(65 * k + 64, 0, 1, 390, Azul);
        }
        for (int fila = 0; fila < 6; fila++) tira_.Celda(0, 65 * fila + 64, 2080, 1, Azul);
        for (int k = 0; k < 11; k++) {
            frente_.Celda(0, 66 * k, 84, 65, Frente(k));
            frente_.Celda(85, 66 * k, 84, 65, Negro);
            frente_.Celda(95 + k, 66 * k + 10, 1, 1, Blanco);
            frente_.Celda(0, 66 * k + 65, 170, 1, Azul);
        }
        frente_.Celda(84, 0, 1, 726, Azul);
        frente_.Celda(169, 0, 1, 726, Azul);
        for (int x = 0; x < 1024; x++) grande_.Celda(x, 0, 1, 214, Grande(x));
        grande_.Celda(0, 214, 1024, 1, Azul);
        grande_.Celda(0, 215, 1024, 214, Negro);
        grande_.Celda(0, 429, 1024, 1, Azul);
    }
    void TearDown() override {
        NuloAlCopiarVista(nullptr);
        NuloAlBombear(nullptr);
    }

    // Plays the whole ascent, noting every frame as it reaches the view.
    std::vector<Cuadro> Juega() {
        std::vector<Cuadro> cuadros;
        NuloAlCopiarVista([&](uint64_t) {
            Cuadro c;
            c.caja = CajaSobreCiudad(PicVisible);
            c.centro = PicVisible.Pixel(c.caja.x + c.caja.ancho / 2, c.caja.y + c.caja.alto / 2);
            c.bombeos = NuloBombeos();
            c.azules = CuentaColor(PicVisible, Azul);
            for (int y = 0; y < 40; y++)
                for (int x = 0; x < 40; x++) {
                    const Color p = PicVisible.Pixel(c.caja.x + x, c.caja.y + y);
                    if (p == c.centro) continue;
                    c.huecos++;
                    c.huecoX = x;
                    c.huecoY = y;
                    c.hueco = p;
                }
            cuadros.push_back(c);
        });
        AnimaAscenso();
        NuloAlCopiarVista(nullptr);
        return cuadros;
    }

    HojaDePrueba mapa_{FormMapa().PicMapa, 1200, 2400, 1024, 1024};
    HojaDePrueba retro_{MapaRetro(), 1200, 2400, 1024, 1024};
    HojaDePrueba tira_{FormNave().TiraNave};
    HojaDePrueba frente_{FormNave().NaveFrente};
    HojaDePrueba grande_{FormNave().NaveGrande};
};

// The whole scene, played once in the retro look with the yellow craft: it still shows the
// normal town and the blue craft; 286 frames with the boxes and waits of each phase, the first
// frame of a phase taking its place from its own formula; no separator ever drawn; the music
// in lower case around it; and nothing of the game changed.
TEST_F(Ascenso, EscenaEntera) {
    ModoSpectrum = 1;
    NaveActual = 2;
    RumboNave = 7;
    Caja(PicMapitaBuf, 0, 0, 399, 399, RGB(1, 2, 3));
    const uint64_t mapita = Huella(PicMapitaBuf), ventana = Huella(FormPrincipal.Lienzo);

    const std::vector<Cuadro> c = Juega();
    ASSERT_EQ(c.size(), 286u);
    EXPECT_EQ(NuloBombeos(), 11754000u);
    ASSERT_EQ(NuloOrdenesSonido().size(), 2u);
    EXPECT_EQ(NuloOrdenesSonido()[0], Sonido("play", "ascenso.mp3"));
    EXPECT_EQ(NuloOrdenesSonido()[1], Sonido("stop", "ascenso.mp3"));

    struct Caso {
        int k, x, y, ancho, alto;
        uint64_t bombeos;
        Color centro;
    };
    // Boxes as seen on the view: from the fifth phase on they are cut at its edges.
    const Caso casos[] = {
        {0, 480, 477, 64, 64, 40000, Rumbo(0)},      {94, 480, 7, 64, 64, 40000, Rumbo(0)},
        {95, 480, 10, 64, 64, 40000, Rumbo(0)},      {111, 480, 10, 64, 64, 40000, Rumbo(16)},
        {112, 479, 0, 84, 65, 60000, Frente(0)},     {122, 469, 100, 84, 65, 60000, Frente(10)},
        {123, 468, 120, 84, 20, 50000, 0},           {223, 268, 420, 484, 120, 20000, 0},
        {224, 266, 423, 488, 121, 30000, 0},         {247, 0, 423, 1024, 259, 28850, 0},
        {264, 0, 423, 1024, 361, 28000, 0},          {265, 0, 423, 1024, 367, 90000, 0},
        {285, 0, 143, 1024, 847, 90000, 0},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.k);
        const Cuadro& f = c[size_t(k.k)];
        EXPECT_EQ(f.caja.x, k.x);
        EXPECT_EQ(f.caja.y, k.y);
        EXPECT_EQ(f.caja.ancho, k.ancho);
        EXPECT_EQ(f.caja.alto, k.alto);
        const uint64_t siguiente = size_t(k.k) + 1 < c.size() ? c[size_t(k.k) + 1].bombeos : NuloBombeos();
        EXPECT_EQ(siguiente - f.bombeos, k.bombeos);
        if (k.centro) {
            EXPECT_EQ(f.centro, k.centro);
            // The mask of the cell drawn, in line with its image: the town shows through its
            // hole alone.
            const int celda = k.k < 95 ? 0 : k.k < 112 ? k.k - 95 : k.k - 112;
            EXPECT_EQ(f.huecos, 1);
            EXPECT_EQ(f.huecoX, 10 + celda);
            EXPECT_EQ(f.huecoY, 10);
            EXPECT_EQ(f.hueco, Ciudad & k.centro);
        }
    }
    for (size_t i = 0; i < c.size(); i++) EXPECT_EQ(c[i].azules, 0) << "frame " << i;

    // The last frame's left column is the full box's column 466: the whole 1952 x 847 box was
    // mapped onto the 544 px strip before the view cut it.
    Superficie entera(1952, 847);
    StretchBlt(entera, 0, 0, 1952, 847, FormNave().NaveGrande, 240, 0, 544, 214, Rop::SRCCOPY);
    for (int y = 0; y < 847; y += 7) ASSERT_EQ(PicVisible.Pixel(0, 143 + y), entera.Pixel(466, y)) << y;
    EXPECT_NE(PicVisible.Pixel(0, 500), Grande(240));

    EXPECT_EQ(ScrollX, 1200);
    EXPECT_EQ(ScrollY, 2400);
    EXPECT_EQ(ModoSpectrum, 1);
    EXPECT_EQ(NaveActual, 2);
    EXPECT_EQ(RumboNave, 7);
    EXPECT_EQ(Huella(PicMapitaBuf), mapita);
    EXPECT_EQ(Huella(FormPrincipal.Lienzo), ventana);
}

// Esc in the middle of the climb ends the program through the game's own key handler, and the
// music is never stopped.
TEST_F(Ascenso, EscTermina) {
    FormPrincipal.AlPulsarTecla = Form_KeyDown;
    MuestraVentanaPrincipal(FormPrincipal);
    Jugando = -1;
    NuloAlBombear([](uint64_t n) {
        if (n == 1000000) NuloEncolaTecla(CodEsc);
    });
    EXPECT_THROW(AnimaAscenso(), FinPrograma);
    EXPECT_EQ(NuloBombeos(), 1000000u);
    EXPECT_EQ(Jugando, 0);
    ASSERT_EQ(NuloOrdenesSonido().size(), 1u);
    EXPECT_EQ(NuloOrdenesSonido()[0], Sonido("play", "ascenso.mp3"));
}

}  // namespace
