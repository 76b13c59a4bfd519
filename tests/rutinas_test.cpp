// Shared routines: random draws, the view test, angles, percentages and the camera step.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "base/estado.h"
#include "base/rutinas.h"
#include "platform/nulo.h"

namespace {

struct Rutinas : ::testing::Test {
    void SetUp() override {
        NuloReinicia();
        ReiniciaEstado();
    }
    void TearDown() override { NuloReinicia(); }
};

TEST_F(Rutinas, AleatorioCubreSuIntervaloYNoSeRepiteConElRelojQuieto) {
    NuloFijaReloj(43200.25f);  // one clock reading for every draw
    for (int i = 0; i < 200; i++) ASSERT_EQ(Aleatorio(5, 5), 5);
    int minimo = 99999, maximo = -99999;
    std::set<int> vistos;
    for (int i = 0; i < 200000; i++) {
        int v = Aleatorio(-64, 6400);
        ASSERT_GE(v, -64);
        ASSERT_LE(v, 6400);
        minimo = std::min(minimo, v);
        maximo = std::max(maximo, v);
        if (i < 1000) vistos.insert(v);
    }
    EXPECT_EQ(minimo, -64);
    EXPECT_EQ(maximo, 6400);
    // The reseed before each draw does not restart the generator.
    EXPECT_GT(vistos.size(), 900u);
}

TEST_F(Rutinas, LetraAleatoriaRepartida) {
    int o = 0, n = 0;
    for (int i = 0; i < 20000; i++) {
        char16_t c = LetraAleatoria("ON");
        ASSERT_TRUE(c == u'O' || c == u'N');
        (c == u'O' ? o : n)++;
    }
    EXPECT_NEAR(o, 10000, 600);
    std::set<char16_t> cuatro;
    for (int i = 0; i < 400; i++) cuatro.insert(LetraAleatoria("NSEO"));
    EXPECT_EQ(cuatro, (std::set<char16_t>{u'N', u'S', u'E', u'O'}));
}

TEST_F(Rutinas, EnVistaSoloSiSolapa) {
    struct Caso {
        int32_t sx, sy, x, y;
        int16_t w, h, esperado;
    } casos[] = {
        {0, 0, -64, 0, 64, 64, 0},       {0, 0, -63, 0, 64, 64, -1},
        {0, 0, 1023, 1023, 64, 64, -1},  {0, 0, 1024, 0, 64, 64, 0},
        {0, 0, 0, -64, 64, 64, 0},       {0, 0, 0, 1024, 64, 64, 0},
        {3200, 3200, 4223, 3200, 1, 1, -1}, {3200, 3200, 4224, 3200, 1, 1, 0},
        {3200, 3200, 3100, 3100, 100, 100, 0}, {3200, 3200, 3100, 3100, 101, 101, -1},
    };
    for (const Caso& c : casos) {
        ScrollX = c.sx;
        ScrollY = c.sy;
        EXPECT_EQ(EnVista(c.x, c.y, c.w, c.h), c.esperado) << c.x << ", " << c.y;
    }
}

TEST_F(Rutinas, AngulosDesdeAbajoHaciaLaDerecha) {
    struct Caso {
        double dx, dy, grados;
    } casos[] = {
        {0, 1, 0},      {1, 1, 45},      {1, 0, 90},       {1, -1, 135},     {0, -1, 180},
        {-1, -1, 225},  {-1, 0, 270},    {-1, 1, 315},     {1, 2, 26.565},   {2, 1, 63.435},
        {300, -400, 143.13}, {0, 0, 0},  {-1, 100, 359.427}, {1, -100, 179.427},
        {-1, 1000000, 360},  // a hair short of a full turn comes out as 360
    };
    for (const Caso& c : casos) EXPECT_DOUBLE_EQ(Angulo(c.dx, c.dy), c.grados) << c.dx << ", " << c.dy;
    EXPECT_DOUBLE_EQ(RumboHacia(512, 512, 512, 0), 180);
    EXPECT_DOUBLE_EQ(RumboHacia(512, 0, 512, 512), 0);
    // Brought to thousandths: atan(1/3) is 18.43494882... degrees.
    EXPECT_DOUBLE_EQ(Angulo(1, 3), 18.435);
    EXPECT_DOUBLE_EQ(Angulo(3, 1), 71.565);
}

TEST_F(Rutinas, GradosConLaConstanteDeQuinceCifras) {
    EXPECT_DOUBLE_EQ(Grados(3.14159265358979), 180);
    // A longer pi gives a little more than 180 with this constant.
    EXPECT_GT(Grados(M_PI), 180.0);
}

TEST_F(Rutinas, PorcentajesRedondeanHaciaArriba) {
    EXPECT_EQ(Porcentaje(200, 1), 1);
    EXPECT_EQ(Porcentaje(3, 1), 33);
    EXPECT_EQ(Porcentaje(3, 2), 67);
    EXPECT_EQ(Porcentaje(100, 50), 50);
    EXPECT_EQ(Porcentaje(100000000, 50000000), 50);  // Parte x 100 would overflow 32 bits
    EXPECT_EQ(Porcentaje(0, 5), 0);                   // never divides by nothing
    EXPECT_EQ(AplicaPorcentaje(600, 6), 36);
    EXPECT_EQ(AplicaPorcentaje(50, 1), 1);
    EXPECT_EQ(AplicaPorcentaje(3, 50), 2);
    EXPECT_EQ(AplicaPorcentaje(100, 0), 0);
    EXPECT_EQ(AplicaPorcentaje(100000000, 50), 50000000);
}

TEST_F(Rutinas, DesplazaVistaPasoAPaso) {
    ScrollX = 1650;
    ScrollY = 2892;
    uint64_t antes = NuloBombeos();
    EXPECT_EQ(DesplazaVista(1650, 2892, 4), -1);
    EXPECT_EQ(NuloBombeos(), antes);  // nothing moves, nothing is pumped

    ScrollX = 1660;
    std::vector<int32_t> xs;
    while (DesplazaVista(1650, 2892, 4) == 0) xs.push_back(ScrollX);
    EXPECT_EQ(xs, (std::vector<int32_t>{1656, 1652, 1651, 1650}));
    EXPECT_EQ(NuloBombeos(), antes + 4);

    // Both axes at once, each on its own: 9 takes 4, 4, 1; exactly 4 takes four single steps.
    ScrollX = 100;
    ScrollY = 96;
    std::vector<std::pair<int32_t, int32_t>> pasos;
    while (DesplazaVista(109, 100, 4) == 0) pasos.push_back({ScrollX, ScrollY});
    std::vector<std::pair<int32_t, int32_t>> esperados = {{104, 97}, {108, 98}, {109, 99}, {109, 100}};
    EXPECT_EQ(pasos, esperados);
}

}  // namespace
