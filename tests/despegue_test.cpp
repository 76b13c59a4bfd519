// The launch from the hangar: its steps and waits, and what a few of its steps draw.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "assets/formularios.h"
#include "craft/despegue.h"
#include "tests/apoyo/vuelo_comun.h"

namespace {

constexpr Color Amarillo = RGB(250, 220, 0);  // craft 2
constexpr Color Sombra = RGB(150, 150, 150);

// Plain sheets: craft 2 yellow (the other rows other colours), a black mask, a grey shadow;
// the hangar's interior and roof with one colour per row, so each row can be found.
Color Interior(int fila) { return RGB(0, fila, 200); }
Color Techo(int fila) { return RGB(200, fila, 0); }

class Despegue : public ::testing::Test {
protected:
    void SetUp() override {
        PreparaNave(2);
        ScrollX = 1650;
        ScrollY = 2892;
        tira_.Celda(0, 0, 64, 64, RGB(0, 0, 250));
        tira_.Celda(0, 65, 64, 64, RGB(250, 0, 0));
        tira_.Celda(0, 130, 64, 64, Amarillo);
        tira_.Celda(0, 195, 64, 64, RGB(0, 250, 0));
        tira_.Celda(0, 260, 64, 64, Negro);
        tira_.Celda(0, 325, 64, 64, Sombra);
        for (int f = 0; f < 160; f++) {
            interior_.Celda(0, f, 160, 1, Interior(f));
            techo_.Celda(0, f, 160, 1, Techo(f));
        }
        // What the frame loop left in the back buffer: the town at the hangar's origin.
        BitBlt(PicScroll, 0, 0, 1024, 1024, FormMapa().PicMapa, ScrollX, ScrollY, Rop::SRCCOPY);
    }

    // The town under the view is white, so the shadow shows pure grey where it lies on it.
    HojaDePrueba mapa_{FormMapa().PicMapa, 1650, 2892, 1024, 1024};
    HojaDePrueba tira_{FormNave().TiraNave};
    HojaDePrueba interior_{FormSprites().AngarInterior};
    HojaDePrueba techo_{FormSprites().AngarExterior};
};

// 936 steps: the pumps of the waited phases add up, the hatch sounds mark the phases, and the
// hatch's last closing step gives way to the first descent step where the waits say.
TEST_F(Despegue, PasosYEsperas) {
    uint64_t alAbrir = 0, alCerrar = 0;
    std::optional<Recuadro> ultimoCierre, primerDescenso;
    const uint64_t finCierre = 255 * 5000 + 159 * 1000 + 160 * 800;
    NuloAlBombear([&](uint64_t n) {
        const size_t sonidos = NuloOrdenesSonido().size();
        if (sonidos == 1 && !alAbrir) alAbrir = n;
        if (sonidos == 2 && !alCerrar) alCerrar = n;
        if (n == finCierre) ultimoCierre = CajaDeColor(PicScroll, Amarillo);
        if (n == finCierre + 1) primerDescenso = CajaDeColor(PicScroll, Amarillo);
    });
    DespegaNave();
    NuloAlBombear(nullptr);
    EXPECT_EQ(NuloBombeos(), 255u * 5000 + 159 * 1000 + 160 * 800 + 107 * 1000);
    EXPECT_EQ(alAbrir, 255u * 5000 + 1);
    EXPECT_EQ(alCerrar, 255u * 5000 + 159 * 1000 + 1);
    ASSERT_EQ(NuloOrdenesSonido().size(), 2u);
    EXPECT_EQ(NuloOrdenesSonido()[0], Sonido("Play", "abre_compuerta.mp3"));
    EXPECT_EQ(NuloOrdenesSonido()[1], Sonido("Play", "cierra_compuerta.mp3"));
    ASSERT_TRUE(ultimoCierre && primerDescenso);
    EXPECT_EQ(ultimoCierre->x, 474);
    EXPECT_EQ(ultimoCierre->ancho, 200);
    EXPECT_EQ(primerDescenso->x, 473);
    EXPECT_EQ(primerDescenso->ancho, 170);

    // It ends with the craft 64 x 64 at (473, 474), its shadow 60 left and 80 down, on view.
    const Recuadro nave = CajaDeColor(PicScroll, Amarillo);
    EXPECT_EQ(nave.x, 473);
    EXPECT_EQ(nave.y, 474);
    EXPECT_EQ(nave.ancho, 64);
    EXPECT_EQ(nave.alto, 64);
    const Recuadro sombra = CajaDeColor(PicScroll, Sombra);
    EXPECT_EQ(sombra.x, 413);
    EXPECT_EQ(sombra.y, 554);
    EXPECT_EQ(CajaDeColor(PicVisible, Amarillo).x, 473);
}

// Each pixel of the back buffer tells its own place: low bytes in red and green, high bits in
// blue, so a pixel of the shown view names the back-buffer pixel it was stretched from.
Color Lugar(int x, int y) { return RGB(x & 255, y & 255, (x >> 8) << 4 | y >> 8); }
struct Punto {
    int x, y;
    bool operator==(const Punto&) const = default;
};
Punto DeDonde(Color c) { return {Rojo(c) | (Azul(c) >> 4) << 8, Verde(c) | (Azul(c) & 15) << 8}; }
std::ostream& operator<<(std::ostream& o, const Punto& p) { return o << "(" << p.x << ", " << p.y << ")"; }

// The zoom narrows the view on the hangar's centre, (510, 510) of the back buffer, which stays
// under the view's centre at every step, down to the square of side 512 that the hatch phase
// shows: its last step and the hatch's first differ only where the hatch draws.
TEST_F(Despegue, ElAcercamientoSeCentraEnElAngar) {
    for (int y = 0; y < 1024; y++)
        for (int x = 0; x < 1024; x++) PicScroll.PonPixel(x, y, Lugar(x, y));
    Superficie ultimo(1024, 1024), primeraCompuerta(1024, 1024);
    int pasos = 0;
    NuloAlBombear([&](uint64_t n) {
        if (!NuloOrdenesSonido().empty()) {  // the hatch has begun: its first step is on view
            BitBlt(primeraCompuerta, 0, 0, 1024, 1024, PicVisible, 0, 0, Rop::SRCCOPY);
            NuloAlBombear(nullptr);
            return;
        }
        if ((n - 1) % 5000) return;  // the first pump of each step's wait
        const int i = pasos++;
        SCOPED_TRACE("zoom step " + std::to_string(i));
        // The square (i, i) of side 1020 - 2i, centred on the hangar.
        EXPECT_EQ(DeDonde(PicVisible.Pixel(0, 0)), (Punto{i, i}));
        EXPECT_EQ(DeDonde(PicVisible.Pixel(1023, 1023)), (Punto{1019 - i, 1019 - i}));
        EXPECT_EQ(DeDonde(PicVisible.Pixel(511, 511)), (Punto{509, 509}));
        EXPECT_EQ(DeDonde(PicVisible.Pixel(512, 512)), (Punto{510, 510}));
        BitBlt(ultimo, 0, 0, 1024, 1024, PicVisible, 0, 0, Rop::SRCCOPY);
    });
    DespegaNave();
    NuloAlBombear(nullptr);
    EXPECT_EQ(pasos, 255);
    // The hatch draws over the hangar only, (430, 428) to (589, 587), magnified twice.
    int distintos = 0;
    Punto primero{-1, -1};
    for (int y = 0; y < 1024; y++)
        for (int x = 0; x < 1024; x++) {
            const bool angar = x >= 2 * (430 - 254) && x < 2 * (590 - 254) && y >= 2 * (428 - 254) &&
                               y < 2 * (588 - 254);
            if (!angar && ultimo.Pixel(x, y) != primeraCompuerta.Pixel(x, y) && !distintos++)
                primero = {x, y};
        }
    EXPECT_EQ(distintos, 0) << "the last zoom step and the first hatch step differ first at view "
                            << primero;
}

// The first opening step uncovers only the interior's last row, at y 587, under the whole roof
// but its first row; the last leaves the roof's last row at y 428 above interior rows 1..159.
TEST_F(Despegue, FilasDeLaCompuerta) {
    AbreCompuerta(1);
    EXPECT_EQ(PicScroll.Pixel(440, 587), Interior(159));
    EXPECT_EQ(PicScroll.Pixel(440, 586), Techo(159));
    EXPECT_EQ(PicScroll.Pixel(440, 428), Techo(1));
    EXPECT_EQ(CajaDeColor(PicScroll, Amarillo).ancho, 0);  // the craft is still under the roof
    for (int16_t i = 2; i <= 159; i++) AbreCompuerta(i);
    EXPECT_EQ(PicScroll.Pixel(440, 428), Techo(159));
    EXPECT_EQ(PicScroll.Pixel(440, 429), Interior(1));
    EXPECT_EQ(PicScroll.Pixel(589, 587), Interior(159));
    EXPECT_EQ(PicScroll.Pixel(590, 500), Blanco);
    const Recuadro nave = CajaDeColor(PicScroll, Amarillo);
    EXPECT_EQ(nave.x, 478);
    EXPECT_EQ(nave.y, 477);
    EXPECT_EQ(nave.ancho, 64);
    EXPECT_EQ(nave.alto, 64);
    // Magnified twice: the view shows the square (254, 254) of side 512.
    EXPECT_EQ(PicVisible.Pixel(2 * (478 - 254) + 1, 2 * (477 - 254) + 1), Amarillo);
    EXPECT_NE(PicVisible.Pixel(2 * (478 - 254) - 1, 2 * (477 - 254) + 1), Amarillo);
}

// The rise: 65 x 62 at its first step, 192 x 189 at its last, halves rounded down, from a fixed
// top-left; the shadow the craft's size, drifting from under the craft to (393, 519). Its left
// edge and foot are checked where it lies on the white town.
TEST_F(Despegue, TamanosDeLaSubida) {
    struct Caso {
        int16_t i;
        int ancho, alto, sombraX, sombraY;
    };
    for (Caso k : {Caso{254, 65, 62, 478, 477}, Caso{253, 65, 62, 477, 477},
                   Caso{252, 66, 63, 477, 477}, Caso{127, 128, 125, 435, 498},
                   Caso{0, 192, 189, 393, 519}}) {
        SCOPED_TRACE(k.i);
        SubeNave(k.i);
        const Recuadro nave = CajaDeColor(PicScroll, Amarillo);
        EXPECT_EQ(nave.x, 478);
        EXPECT_EQ(nave.y, 477);
        EXPECT_EQ(nave.ancho, k.ancho);
        EXPECT_EQ(nave.alto, k.alto);
        if (k.i <= 127) {
            const Recuadro sombra = CajaDeColor(PicScroll, Sombra);
            EXPECT_EQ(sombra.x, k.sombraX);
            EXPECT_EQ(sombra.y + sombra.alto, k.sombraY + k.alto);
        }
        EXPECT_EQ(PicScroll.Pixel(430, 428), Interior(0));  // the hatch stands open
    }
    EXPECT_EQ(NuloBombeos(), 0u);
}

TEST_F(Despegue, CierreYDescenso) {
    CierraCompuerta(0);
    EXPECT_EQ(PicScroll.Pixel(440, 428), Techo(0));  // the roof whole again
    EXPECT_EQ(PicScroll.Pixel(440, 503), Techo(75));  // above the shadow
    const Recuadro nave = CajaDeColor(PicScroll, Amarillo);
    EXPECT_EQ(nave.x, 474);
    EXPECT_EQ(nave.y, 474);
    EXPECT_EQ(nave.ancho, 200);
    EXPECT_EQ(nave.alto, 200);
    BajaNave(170);
    EXPECT_EQ(CajaDeColor(PicScroll, Amarillo).ancho, 170);
    EXPECT_EQ(CajaDeColor(PicVisible, Amarillo).ancho, 170);  // unmagnified
}

// In the retro look the launch still shows the normal town and the normal craft, from the first
// close-up to the last descent step.
TEST_F(Despegue, EnElAspectoRetroUsaLosDibujosNormales) {
    Superficie& retro = FormSpritesSpectrum().PicMapa;
    if (retro.Ancho == 0) retro.Crea(6400, 6400);
    const Color rojo = RGB(230, 10, 10);
    HojaDePrueba mapaRetro(retro, 1650, 2892, 1024, 1024);
    mapaRetro.Celda(1650, 2892, 1024, 1024, rojo);
    ModoSpectrum = 1;
    bool vistoRetro = false;
    NuloAlBombear([&](uint64_t n) {
        if (n % 5000 == 1) vistoRetro |= CajaDeColor(PicVisible, rojo, {0, 0, 1024, 8}).ancho > 0;
    });
    DespegaNave();
    NuloAlBombear(nullptr);
    EXPECT_FALSE(vistoRetro);
    EXPECT_EQ(PicVisible.Pixel(5, 5), Blanco);
    EXPECT_EQ(CajaDeColor(PicVisible, Amarillo).ancho, 64);
    EXPECT_EQ(ModoSpectrum, 1);
}

}  // namespace
