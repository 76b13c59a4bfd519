// The craft's motion: the flight table, the map border and the tower's tip.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "assets/formularios.h"
#include "craft/nave.h"
#include "game/panel.h"
#include "tests/apoyo/guion.h"
#include "tests/apoyo/vuelo_comun.h"

namespace {

struct Paso {
    int32_t dx, dy;
};

// One call of MueveNave from the middle of the town, with its motion.
Paso Vuela(int16_t rumbo, uint8_t velocidad) {
    RumboNave = rumbo;
    VelocidadNave = velocidad;
    const int32_t x = ScrollX, y = ScrollY;
    MueveNave();
    return {ScrollX - x, ScrollY - y};
}

// Angle of a screen vector, clockwise from up, and the gap between two angles.
double AnguloPantalla(double dx, double dy) {
    return std::fmod(std::atan2(dx, -dy) * 180.0 / M_PI + 360.0, 360.0);
}
double Separacion(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

class Nave : public ::testing::Test {
protected:
    void SetUp() override { PreparaNave(); }
};

// The table checked against how it is built, for every heading, speed and step parity: the
// main axis moves 2c on both steps, the pair of steps points along the heading, mirrored
// headings mirror the motion, the muzzle lies on the rim toward the heading, the flame behind
// the craft and further out at higher speed, the laser step along the heading.
TEST_F(Nave, TablaDeVueloEnLos32Rumbos) {
    Paso pares[32] = {};
    for (int16_t h = 0; h < 32; h++) {
        const double rumbo = h * 11.25;
        double lejania = 0;
        for (uint8_t c = 1; c <= 10; c++) {
            SCOPED_TRACE("rumbo " + std::to_string(h) + " velocidad " + std::to_string(c));
            ScrollX = ScrollY = 1000;
            Alternancia = 0;
            const Paso a = Vuela(h, c);
            EXPECT_EQ(Alternancia, 1);
            const int16_t canonX = CanonX, canonY = CanonY, chorroX = ChorroX, chorroY = ChorroY;
            const Paso b = Vuela(h, c);
            EXPECT_EQ(Alternancia, 0);
            for (const Paso& p : {a, b}) {
                EXPECT_EQ(std::max(std::abs(p.dx), std::abs(p.dy)), 2 * c);
                EXPECT_EQ(p.dx % c, 0);
                EXPECT_EQ(p.dy % c, 0);
            }
            // Muzzle, flame and laser step depend on heading and speed only.
            EXPECT_EQ(CanonX, canonX);
            EXPECT_EQ(ChorroX, chorroX);
            EXPECT_EQ(CanonY, canonY);
            EXPECT_EQ(ChorroY, chorroY);
            if (c == 1) pares[h] = {a.dx + b.dx, a.dy + b.dy};
            EXPECT_EQ(a.dx + b.dx, pares[h].dx * c);
            EXPECT_EQ(a.dy + b.dy, pares[h].dy * c);
            EXPECT_LT(Separacion(AnguloPantalla(a.dx + b.dx, a.dy + b.dy), rumbo), 5.0);

            const int canonDX = CanonX - 512, canonDY = CanonY - 512;
            EXPECT_GE(std::max(std::abs(canonDX), std::abs(canonDY)), 29);
            EXPECT_LE(std::max(std::abs(canonDX), std::abs(canonDY)), 34);
            EXPECT_LE(Separacion(AnguloPantalla(canonDX, canonDY), rumbo), 11.25);

            const double chorroDX = ChorroX + 17.5 - 512, chorroDY = ChorroY + 17.5 - 512;
            EXPECT_LE(Separacion(AnguloPantalla(chorroDX, chorroDY), rumbo + 180), 22.5);
            const double d = std::hypot(chorroDX, chorroDY);
            EXPECT_GE(d, lejania);
            lejania = d;

            EXPECT_LT(Separacion(AnguloPantalla(PasoLaserX, PasoLaserY), rumbo), 5.0);
            EXPECT_LE(std::max(std::abs(PasoLaserX), std::abs(PasoLaserY)), 4);
        }
    }
    for (int h = 0; h < 32; h++) {
        SCOPED_TRACE("rumbo " + std::to_string(h));
        EXPECT_EQ(pares[h].dx, -pares[(32 - h) % 32].dx);
        EXPECT_EQ(pares[h].dy, pares[(32 - h) % 32].dy);
        EXPECT_EQ(pares[h].dx, -pares[(h + 16) % 32].dx);
        EXPECT_EQ(pares[h].dy, -pares[(h + 16) % 32].dy);
    }
}

// Heading 2: the flame's x carries half the speed, rounded with the craft's place to even.
TEST_F(Nave, Rumbo2RedondeaLaLlamaAlPar) {
    struct Caso {
        uint8_t c;
        int16_t chorroX;
    };
    for (Caso k : {Caso{1, 492}, Caso{3, 490}, Caso{5, 490}, Caso{7, 488}}) {
        SCOPED_TRACE(int(k.c));
        Alternancia = 0;
        const Paso a = Vuela(2, k.c);
        EXPECT_EQ(a.dx, k.c);
        EXPECT_EQ(a.dy, -2 * k.c);
        EXPECT_EQ(CanonX, 531);
        EXPECT_EQ(CanonY, 479);
        EXPECT_EQ(ChorroX, k.chorroX);
        EXPECT_EQ(ChorroY, 480 + 39 + k.c);
        EXPECT_EQ(PasoLaserX, 1);
        EXPECT_EQ(PasoLaserY, -2);
    }
}

// A and B steps alternate from the start-up parity; heading 1 moves x by c, then 0.
TEST_F(Nave, PasosAYBAlternan) {
    EXPECT_EQ(Vuela(1, 3).dx, 3);
    EXPECT_EQ(Vuela(1, 3).dx, 0);
    EXPECT_EQ(Vuela(1, 3).dx, 3);
    Alternancia = 1;  // a new craft may start on a B step
    EXPECT_EQ(Vuela(3, 2).dx, 4);
}

TEST_F(Nave, Rumbo24AVelocidad10) {
    for (int n = 0; n < 2; n++) {
        const Paso p = Vuela(24, 10);
        EXPECT_EQ(p.dx, -20);
        EXPECT_EQ(p.dy, 0);
        EXPECT_EQ(ChorroX, 480 + 61);
        EXPECT_EQ(ChorroY, 480 + 15);
    }
}

// Standing on the platform: no motion, no parity change, the muzzle and flame kept.
TEST_F(Nave, DescargandoNoSeMueve) {
    Vuela(5, 4);
    const int16_t canonX = CanonX, chorroY = ChorroY;
    const uint8_t paridad = Alternancia;
    Descargando = -1;
    const Paso p = Vuela(20, 9);
    EXPECT_EQ(p.dx, 0);
    EXPECT_EQ(p.dy, 0);
    EXPECT_EQ(Alternancia, paridad);
    EXPECT_EQ(CanonX, canonX);
    EXPECT_EQ(ChorroY, chorroY);
}

// Heading 0 moves only y and heading 8 only x, at speed 1, so the tested axis starts where the
// flight step leaves it.
TEST_F(Nave, ContactosConElBorde) {
    struct Caso {
        const char* nombre;
        int16_t rumbo;
        int32_t x, y;
        int32_t xFinal, yFinal;
        bool choca;
    };
    const Caso casos[] = {
        {"izquierda 0", 0, 0, 3000, 0, 2998, false},
        {"izquierda -1", 0, -1, 3000, 25, 2998, true},
        {"derecha 5376", 0, 5376, 3000, 5376, 2998, false},
        {"derecha 5377", 0, 5377, 3000, 5351, 2998, true},
        {"arriba 0", 8, 3000, 0, 3002, 0, false},
        {"arriba -1", 8, 3000, -1, 3002, 25, true},
        {"abajo 5376", 8, 3000, 5376, 3002, 5376, false},
        {"abajo 5377", 8, 3000, 5377, 3002, 5351, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        PreparaNave();
        IniciaBarras();
        PintaEscudoEnergia();
        // The shield gauge's top rows: green at 100, red once a point is lost and repainted.
        const Color gauge = FormPrincipal.Lienzo.Pixel(BarraEscudoX + 5, BarraY + 5);
        ScrollX = k.x;
        ScrollY = k.y;
        Vuela(k.rumbo, 1);
        EXPECT_EQ(FormPrincipal.Lienzo.Pixel(BarraEscudoX + 5, BarraY + 5) != gauge, k.choca);
        EXPECT_EQ(ScrollX, k.xFinal);
        EXPECT_EQ(ScrollY, k.yFinal);
        EXPECT_EQ(VelocidadNave, k.choca ? 5 : 1);
        EXPECT_EQ(Escudo, k.choca ? 99 : 100);
        EXPECT_EQ(Energia, 100);
        ASSERT_EQ(NuloOrdenesSonido().size(), k.choca ? 1u : 0u);
        if (k.choca) {
            EXPECT_EQ(NuloOrdenesSonido()[0], Sonido("Play", "Ir_end.wav"));
        }
    }
}

TEST_F(Nave, ElBordeDejaLaVelocidadEn5) {
    for (uint8_t v : {uint8_t(1), uint8_t(4), uint8_t(10)}) {
        PreparaNave();
        ScrollX = 1;
        Vuela(24, v);  // 2v to the left: always past the edge
        EXPECT_EQ(ScrollX, 25);
        EXPECT_EQ(VelocidadNave, 5);
    }
}

// The spark is centred on the muzzle of this call's heading, over the flash.
TEST_F(Nave, ChispazoEnElCanon) {
    const Color violeta = RGB(90, 40, 220);
    HojaDePrueba chispa(FormNave().Chispazo);
    chispa.Celda(0, 0, 140, 140, violeta);
    chispa.Celda(0, 141, 140, 140, Negro);
    Caja(PicScroll, 0, 0, 1023, 1023, RGB(10, 120, 10));
    ScrollY = 2;
    Vuela(0, 3);  // six up: a top contact, muzzle at (513, 480)
    EXPECT_EQ(CajaDeColor(PicScroll, violeta).x, 513 - 70);
    EXPECT_EQ(CajaDeColor(PicScroll, violeta).y, 480 - 70);
    EXPECT_EQ(CajaDeColor(PicScroll, violeta).ancho, 140);
    EXPECT_EQ(CajaDeColor(PicScroll, violeta).alto, 140);
}

// The flash of each border: the mask band whitens a strip 80 wide through the craft's place,
// taken from column 81 (or row 81) of the band, shifted along its length by the roll r. Each
// band pixel is marked with its place, so the view tells which source pixel landed where (on a
// black view MERGEPAINT leaves the inverse of the source). A roll of 70 draws no flash.
TEST_F(Nave, DestelloDeCadaBorde) {
    auto marca = [](int largo, int ancho) { return RGB(largo & 255, largo >> 8, ancho); };
    HojaDePrueba chispa(FormNave().Chispazo);  // all white: the spark changes nothing
    Superficie& bv = FormSprites().BarreraV;
    Superficie& bh = FormSprites().BarreraH;
    HojaDePrueba v(bv, 81, 0, 80, bv.Alto), h(bh, 0, 81, bh.Ancho, 80);
    for (int j = 0; j < 1105; j++)
        for (int k = 0; k < 80; k++) {
            bv.PonPixel(81 + k, j, marca(j, k) ^ Blanco);
            bh.PonPixel(j, 81 + k, marca(j, k) ^ Blanco);
        }
    struct Caso {
        const char* nombre;
        int16_t rumbo;
        int32_t x, y;
        bool vertical;
        int franja;
    };
    const Caso casos[] = {
        {"izquierda", 24, 1, 3000, true, 430},
        {"arriba", 0, 3000, 1, false, 430},
        {"derecha", 8, 5375, 3000, true, 514},
        {"abajo", 16, 3000, 5375, false, 514},
    };
    int destellos = 0;
    // The roll at its two ends and the last that flashes, then drawn.
    for (int tirada : {0, 69, 70, -1})
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.nombre) + " " + std::to_string(tirada));
        std::optional<Guion> g;
        if (tirada >= 0) g.emplace().Numeros = {int16_t(tirada)};
        PreparaNave();
        Caja(PicScroll, 0, 0, 1023, 1023, Negro);
        ScrollX = k.x;
        ScrollY = k.y;
        Vuela(k.rumbo, 1);
        ASSERT_EQ(NuloOrdenesSonido().size(), 1u);  // one contact
        // (a, b): a along the band's length, b across it.
        auto px = [&](int a, int b) {
            return k.vertical ? PicScroll.Pixel(k.franja + b, a) : PicScroll.Pixel(a, k.franja + b);
        };
        EXPECT_EQ(px(0, -1), Negro);
        EXPECT_EQ(px(1023, 80), Negro);
        if (tirada >= 0) {
            EXPECT_EQ(px(300, 40), tirada == 70 ? Negro : marca(tirada + 300, 40));
            EXPECT_EQ(g->Pedidos, std::vector<std::string>{"0..70"});
            continue;
        }
        const Color primero = px(0, 0);
        if (primero == Negro) {  // the roll was 70
            EXPECT_EQ(px(1023, 79), Negro);
            continue;
        }
        destellos++;
        const int r = Rojo(primero) + 256 * Verde(primero);
        EXPECT_EQ(Azul(primero), 0);
        EXPECT_LE(r, 69);
        EXPECT_EQ(px(1023, 79), marca(r + 1023, 79));
        EXPECT_EQ(px(300, 40), marca(r + 300, 40));
    }
    EXPECT_GT(destellos, 0);
}

// Into the top-left corner: two contacts in one call, each a full one, and both sparks on the
// muzzle of this call's heading: the push-back moves the view, not the muzzle.
TEST_F(Nave, EsquinaDosContactos) {
    const Color violeta = RGB(90, 40, 220);
    HojaDePrueba chispa(FormNave().Chispazo);
    chispa.Celda(0, 0, 140, 140, violeta);
    chispa.Celda(0, 141, 140, 140, Negro);
    Caja(PicScroll, 0, 0, 1023, 1023, RGB(10, 120, 10));
    ScrollX = ScrollY = 1;
    Vuela(28, 1);
    const Recuadro chispas = CajaDeColor(PicScroll, violeta);
    EXPECT_EQ(chispas.x, CanonX - 70);
    EXPECT_EQ(chispas.y, CanonY - 70);
    EXPECT_EQ(chispas.ancho, 140);
    EXPECT_EQ(chispas.alto, 140);
    EXPECT_EQ(ScrollX, 25);
    EXPECT_EQ(ScrollY, 25);
    EXPECT_EQ(Escudo, 98);
    EXPECT_EQ(Energia, 100);
    EXPECT_EQ(NuloOrdenesSonido().size(), 2u);
    EXPECT_EQ(NaveCaida, 0);
}

// With the shield empty and two points of hull, the second contact of the corner destroys the
// craft: when the explosion runs, both axes are already pushed back.
TEST_F(Nave, EsquinaDestruyeEnElSegundoContacto) {
    Escudo = 0;
    Energia = 2;
    ScrollX = ScrollY = 1;
    int32_t yAlExplotar = 0;
    NuloAlBombear([&](uint64_t n) {
        if (n == 1) yAlExplotar = ScrollY;
    });
    Vuela(28, 1);
    NuloAlBombear(nullptr);
    EXPECT_EQ(Energia, 0);
    EXPECT_EQ(NaveCaida, -1);
    EXPECT_EQ(yAlExplotar, 25);
}

// The hull's last point goes at the first contact of a corner; the second contact does not
// lose the craft again.
TEST_F(Nave, EsquinaConUnPuntoSeDestruyeUnaVez) {
    Escudo = 0;
    Energia = 1;
    ScrollX = ScrollY = 1;
    Vuela(28, 1);
    EXPECT_EQ(NaveCaida, -1);
    EXPECT_EQ(NuloBombeos(), 9u * 200000u);
    int bombas = 0;
    for (const std::string& o : NuloOrdenesSonido()) bombas += o == Sonido("Play", "bomba.wav");
    EXPECT_EQ(bombas, 1);
}

TEST_F(Nave, DanoConEscudo1Y5) {
    struct Caso {
        int16_t escudo, energia, escudoFinal, energiaFinal;
    };
    for (Caso k : {Caso{5, 100, 4, 100}, Caso{1, 100, 0, 99}, Caso{0, 50, 0, 49}}) {
        SCOPED_TRACE(k.escudo);
        PreparaNave();
        Escudo = k.escudo;
        Energia = k.energia;
        ScrollX = 0;
        Vuela(24, 1);
        EXPECT_EQ(Escudo, k.escudoFinal);
        EXPECT_EQ(Energia, k.energiaFinal);
        EXPECT_EQ(NaveCaida, 0);
    }
}

// The tip (3039, 2119) must lie strictly inside the craft's box. Heading 0 at speed 1 moves the
// view 2 up, so the view starts 2 lower than the box tested.
TEST_F(Nave, PuntaDeLaTorre) {
    struct Caso {
        int32_t x, y;
        uint8_t fase;
        bool choca;
    };
    const Caso casos[] = {
        {2975, 2100, 1, false}, {2976, 2100, 1, true}, {3038, 2100, 1, true},
        {3039, 2100, 1, false}, {3000, 2055, 1, false}, {3000, 2056, 1, true},
        {3000, 2118, 4, true},  {3000, 2119, 4, false}, {3000, 2100, 5, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.x) + ", " + std::to_string(k.y) + " fase " +
                     std::to_string(k.fase));
        PreparaNave();
        Fase = k.fase;
        ScrollX = k.x - 480;
        ScrollY = k.y - 480 + 2;
        Vuela(0, 1);
        EXPECT_EQ(NaveCaida, k.choca ? -1 : 0);
        EXPECT_EQ(Escudo, 100);  // no damage rule at the tip
        EXPECT_EQ(Energia, 100);
    }
}

}  // namespace
