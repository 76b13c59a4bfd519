// Road traffic: the cell a vehicle looks at, the stop lines of a crossing under a scripted
// phase, the exit and re-entry of a lane's two vehicles, the set-up, the dashes and pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "assets/formularios.h"
#include "base/estado.h"
#include "platform/nulo.h"
#include "tests/apoyo/guion.h"
#include "town/semaforos.h"
#include "town/vehiculos.h"

namespace {

struct Vehiculos_ : ::testing::Test {
    void SetUp() override {
        NuloReinicia();
        ReiniciaEstado();
        FaseSemaforo = 1;
        // Everyone else stands still off the map and off the mini-map.
        for (int i = 1; i <= 80; i++) Vehiculo(i, u'E', -1000, -1000, 6).Esperando = -1;
    }
    static TipoVehiculo& Vehiculo(int i, char16_t d, int16_t x, int16_t y, uint8_t velocidad,
                                  uint8_t modelo = 1) {
        TipoVehiculo& v = Vehiculos[i];
        v = TipoVehiculo{};
        v.Direccion = d;
        v.X = x;
        v.Y = y;
        v.Velocidad = velocidad;
        v.Modelo = modelo;
        return v;
    }
};

TEST_F(Vehiculos_, LaCeldaDeDelante) {
    struct Caso {
        char16_t d;
        uint8_t modelo;
        int16_t x, y;
        int32_t columna, fila;
    } casos[] = {
        {u'N', 1, 1200, -1, 30, 1},    {u'N', 1, 1200, -40, 30, 1},  {u'N', 1, 1200, -41, 30, 2},
        {u'N', 1, 1200, -211, 30, 6},  {u'N', 0, 1200, 6360, 30, 159},
        {u'O', 1, 0, 800, 1, 20},      {u'O', 1, 7, 800, 1, 20},     {u'O', 1, 8, 800, 0, 20},
        {u'O', 1, -211, 800, 6, 20},   {u'O', 1, 48, 800, 1, 20},    {u'O', 1, 48, -41, 1, 2},
        {u'S', 1, 1200, 0, 30, 1},     {u'S', 1, 1200, 16, 30, 2},   {u'S', 1, 1200, 6611, 30, 159},
        {u'S', 0, 1200, 0, 30, 2},     {u'S', 1, 1200, -211, 30, 6},
        {u'E', 1, 0, 800, 1, 20},      {u'E', 1, 16, 800, 2, 20},    {u'E', 1, 6611, 800, 159, 20},
        {u'E', 0, 0, 800, 2, 20},      {u'E', 1, 0, -41, 1, 2},
        // The bus's 60 px reach a new cell at 20 and not at 19: one pixel more or less of
        // look-ahead picks another cell here.
        {u'S', 0, 1200, 20, 30, 3},    {u'S', 0, 1200, 19, 30, 2},
        {u'E', 0, 20, 800, 3, 20},     {u'E', 0, 19, 800, 2, 20},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(1, char(c.d)) + " modelo " + std::to_string(c.modelo) + " en " +
                     std::to_string(c.x) + ", " + std::to_string(c.y));
        TipoVehiculo v = Vehiculo(1, c.d, c.x, c.y, 6, c.modelo);
        int32_t columna = -99, fila = -99;
        ASSERT_TRUE(CeldaDelante(v, columna, fila));
        EXPECT_EQ(columna, c.columna);
        EXPECT_EQ(fila, c.fila);
    }
    TipoVehiculo sinCarril{};
    int32_t columna, fila;
    EXPECT_FALSE(CeldaDelante(sinCarril, columna, fila));
}

// A southbound lane down column 30 through a crossing: its near zebra on row 50, the middle on
// rows 51 and 52, the far zebra on row 53. An eastbound lane along row 20 meets its zebras on
// columns 50 and 53, a westbound one along row 25 on columns 44 and 41.
struct Cruce : Vehiculos_ {
    void SetUp() override {
        Vehiculos_::SetUp();
        MapaCeldas[30][50] = ClaseCebra;
        MapaCeldas[30][53] = ClaseCebra;
        MapaCeldas[50][20] = ClaseCebra;
        MapaCeldas[53][20] = ClaseCebra;
        MapaCeldas[44][25] = ClaseCebra;
        MapaCeldas[41][25] = ClaseCebra;
        // The same cells transposed, so a swapped read stops somewhere else.
        MapaCeldas[48][30] = ClaseCebra;
        MapaCeldas[45][30] = ClaseCebra;
    }
};

struct Fotograma {
    int16_t avance;  // the coordinate along the lane
    int16_t esperando;
};

// Runs the vehicle for n frames, flipping the phase at the frames given (with the release, as
// the frame loop does it, before the vehicles move).
std::vector<Fotograma> Circula(int n, std::vector<int> cambios) {
    std::vector<Fotograma> v;
    for (int f = 1; f <= n; f++) {
        for (int c : cambios)
            if (c == f) {
                FaseSemaforo = uint8_t(1 - FaseSemaforo);
                CambiaSemaforos();
            }
        MueveVehiculos();
        const TipoVehiculo& w = Vehiculos[1];
        v.push_back({w.Direccion == u'N' || w.Direccion == u'S' ? w.Y : w.X, w.Esperando});
    }
    return v;
}

TEST_F(Cruce, ParadasYEsperasEnLasCebras) {
    struct Caso {
        const char* que;
        char16_t d;
        int16_t desde;  // along the lane
        uint8_t fase;
        std::vector<int> cambios;
        std::vector<int> parado;  // frames that end where they started
        int primeraEspera;        // frame whose entry starts a wait, 0 none
        uint8_t modelo = 1;
    } casos[] = {
        // From 1900 at 10 a frame the near zebra is met in frame 5, the far one in frame 18.
        {"cebra cercana en verde, y la lejana", u'S', 1900, 0, {}, {5, 18}, 0},
        {"rojo en la cebra cercana", u'S', 1900, 1, {}, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, 5},
        {"el cambio a su verde lo mueve en ese fotograma", u'S', 1900, 1, {9}, {5, 6, 7, 8, 21}, 5},
        {"rojo tras la entrada no lo para", u'S', 1900, 0, {6}, {5, 18}, 0},
        {"rojo en la lejana no lo para", u'S', 1900, 0, {12}, {5, 18}, 0},
        {"saliendo entre las cebras para en la lejana", u'S', 1990, 1, {}, {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, 8},
        // The other axis: red while the phase is 0.
        {"este, verde", u'E', 1900, 1, {}, {5, 18}, 0},
        {"este, rojo hasta su verde", u'E', 1900, 0, {9}, {5, 6, 7, 8, 21}, 5},
        {"oeste, verde", u'O', 1840, 1, {}, {5, 18}, 0},
        {"oeste, rojo", u'O', 1840, 0, {}, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, 5},
        // The bus looks 60 px ahead: from 1850 it reaches 1900, the first place whose look-ahead
        // falls on the zebra's cell, and stops there; from 1849 it passes 1899, a pixel short,
        // stops at 1909 and meets the far zebra at 2029.
        {"autobus al sur, rojo", u'S', 1850, 1, {}, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, 6, 0},
        {"autobus al sur, verde", u'S', 1849, 0, {}, {7, 20}, 0, 0},
        {"autobus al este, rojo", u'E', 1850, 0, {}, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, 6, 0},
        {"autobus al este, verde", u'E', 1849, 1, {}, {7, 20}, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        FaseSemaforo = c.fase;
        const bool vertical = c.d == u'S';
        const int16_t fila = c.d == u'E' ? 800 : 1000;
        Vehiculo(1, c.d, vertical ? 1200 : c.desde, vertical ? c.desde : fila, 10, c.modelo);
        // The partner stays far away.
        Vehiculo(41, c.d, vertical ? 1200 : 100, vertical ? 100 : fila, 6);
        std::vector<Fotograma> r = Circula(21, c.cambios);
        std::vector<int> parado;
        int16_t antes = c.desde;
        int primera = 0;
        for (int f = 1; f <= 21; f++) {
            if (r[f - 1].avance == antes) parado.push_back(f);
            if (r[f - 1].esperando == -1 && primera == 0) primera = f;
            antes = r[f - 1].avance;
        }
        EXPECT_EQ(parado, c.parado);
        EXPECT_EQ(primera, c.primeraEspera);
    }
}

int Amarillos(const Superficie& s) {
    int n = 0;
    for (int y = 0; y < s.Alto; y++)
        for (int x = 0; x < s.Ancho; x++) n += s.Pixel(x, y) == RGB(255, 255, 0);
    return n;
}

TEST_F(Cruce, QuienEsperaSigueViendoseEnLaVistaYEnElMapita) {
    ScrollX = 1000;
    ScrollY = 1500;
    FaseSemaforo = 1;
    TipoVehiculo& v = Vehiculo(1, u'S', 1200, 1940, 10, 5);
    Vehiculo(41, u'S', 1200, 100, 6);
    for (int f = 0; f < 5; f++) {
        Caja(PicMapitaBuf, 0, 0, 399, 399, RGB(255, 255, 255));
        Caja(PicScroll, 0, 0, 1023, 1023, RGB(255, 255, 255));
        MueveVehiculos();
        EXPECT_EQ(v.Esperando, -1);
        EXPECT_EQ(v.Y, 1940);
        EXPECT_EQ(PicMapitaBuf.Pixel(1200 / 16, 1940 / 16), RGB(255, 255, 0));
        const Superficie& pic = FormSprites().VehiculoS[5];
        EXPECT_EQ(PicScroll.Pixel(205 + 12, 440 + 20), pic.Pixel(12, 20));
    }
}

// A lane's vehicle that has left the map comes back only once its partner has passed the
// middle; the first half sees its partner before the partner moves, the second half after.
TEST_F(Vehiculos_, SalidaAparcamientoYVueltaALaEntrada) {
    Entradas[3] = {31, 159, u'N'};
    // The parked vehicle reads row 6 of its lane: a class the fresh placement must not take.
    MapaCeldas[31][6] = ClaseAcera;
    struct Caso {
        const char* que;
        int sale, pareja;
        int16_t parejaY;
        bool vuelve;
    } casos[] = {
        {"primera mitad, la pareja cruza el centro en este fotograma", 3, 43, 3205, false},
        {"segunda mitad, la pareja cruzo antes que ella", 43, 3, 3205, true},
        {"la pareja ya paso", 3, 43, 3199, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        TipoVehiculo& v = Vehiculo(c.sale, u'N', 1240, -95, 12, 4);
        v.Paridad = 1;
        v.ClaseAnterior = ClaseCebra;
        TipoVehiculo& p = Vehiculo(c.pareja, u'N', 1240, 3300, 10);
        // Past its exit line with the partner short of the middle: drives on and parks.
        const int16_t ys[] = {-107, -119, -131, -143, -155, -167, -179, -191, -203, -203, -203};
        for (int16_t y : ys) {
            MueveVehiculos();
            ASSERT_EQ(v.Y, y);
            p.Y = 3300;
        }
        p.Y = c.parejaY;
        Guion g;
        g.Numeros = {9, 0};
        MueveVehiculos();
        if (!c.vuelve) {
            EXPECT_EQ(v.Y, -203);
            continue;
        }
        EXPECT_EQ(g.Pedidos, (std::vector<std::string>{"6..12", "0..8"}));
        EXPECT_EQ(v.X, 1240);
        EXPECT_EQ(v.Y, 6360);
        EXPECT_EQ(v.CeldaX, 31);
        EXPECT_EQ(v.CeldaY, 159);
        EXPECT_EQ(v.Velocidad, 9);
        EXPECT_EQ(v.Modelo, 0);
        EXPECT_EQ(v.Paridad, 0);
        EXPECT_EQ(v.ClaseAnterior, 0);
        EXPECT_EQ(v.Esperando, 0);
    }
}

// Every lane letter: with its partner past the middle a vehicle comes back at its entry cell,
// freshly drawn, in the frame it crosses its exit line, not in the frame it lands on it. With
// the partner exactly on the middle it drives on to its parking bound and stands there, and
// comes back in the frame it finds the partner a pixel past it.
TEST_F(Vehiculos_, CadaCarrilSaleAparcaYVuelveASuEntrada) {
    struct Caso {
        TipoEntrada entrada;
        int16_t x, y;          // 12 px short of the exit line
        int16_t aparcaX, aparcaY;
        int16_t pasada;        // the partner's coordinate along the lane once past the middle
    } casos[] = {
        {{31, 159, u'N'}, 1240, -88, 1240, -208, 3199},
        {{30, 0, u'S'}, 1200, 6488, 1200, 6608, 3201},
        {{0, 70, u'E'}, 6488, 2800, 6608, 2800, 3201},
        {{159, 71, u'O'}, -88, 2840, -208, 2840, 3199},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(1, char(c.entrada.Direccion)));
        Entradas[3] = c.entrada;
        const bool vertical = c.entrada.Direccion == u'N' || c.entrada.Direccion == u'S';
        TipoVehiculo& p = Vehiculo(43, c.entrada.Direccion, vertical ? c.x : 3200, vertical ? 3200 : c.y, 6);
        p.Esperando = -1;
        int16_t& pareja = vertical ? p.Y : p.X;
        for (int16_t enMedio : {c.pasada, int16_t(3200)}) {
            TipoVehiculo& v = Vehiculo(3, c.entrada.Direccion, c.x, c.y, 12, 4);
            pareja = enMedio;
            MueveVehiculos();  // onto the line
            EXPECT_EQ(v.X + v.Y, c.x + c.y + (c.entrada.Direccion == u'N' || c.entrada.Direccion == u'O' ? -12 : 12));
            if (enMedio == 3200) {
                for (int f = 0; f < 11; f++) MueveVehiculos();
                EXPECT_EQ(v.X, c.aparcaX);
                EXPECT_EQ(v.Y, c.aparcaY);
                pareja = c.pasada;
            }
            Guion g;
            g.Numeros = {9, 0};
            MueveVehiculos();
            EXPECT_EQ(v.X, 40 * c.entrada.CeldaX);
            EXPECT_EQ(v.Y, 40 * c.entrada.CeldaY);
            EXPECT_EQ(v.Velocidad, 9);
            EXPECT_EQ(v.Modelo, 0);
        }
    }
}

TEST_F(Vehiculos_, LaPuestaEnMarchaColocaCadaMitadEnSuSitio) {
    Entradas[1] = {30, 0, u'S'};
    Entradas[2] = {31, 159, u'N'};
    Entradas[3] = {0, 70, u'E'};
    Entradas[4] = {159, 71, u'O'};
    Guion g;
    IniciaVehiculos();
    struct Caso {
        int i;
        char16_t d;
        int16_t celdaX, celdaY;
    } casos[] = {
        {1, u'S', 30, 40},  {2, u'N', 31, 40},   {3, u'E', 40, 70},  {4, u'O', 40, 71},
        {5, 0, 0, 0},       {41, u'S', 30, 0},   {42, u'N', 31, 159}, {43, u'E', 0, 70},
        {44, u'O', 159, 71}, {45, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.i);
        const TipoVehiculo& v = Vehiculos[c.i];
        EXPECT_EQ(v.Direccion, c.d);
        EXPECT_EQ(v.CeldaX, c.celdaX);
        EXPECT_EQ(v.CeldaY, c.celdaY);
        EXPECT_EQ(v.X, 40 * c.celdaX);
        EXPECT_EQ(v.Y, 40 * c.celdaY);
    }
    // Speed, then model, for every vehicle in index order.
    ASSERT_EQ(g.Pedidos.size(), 160u);
    for (size_t k = 0; k < g.Pedidos.size(); k++) EXPECT_EQ(g.Pedidos[k], k % 2 ? "0..8" : "6..12");
}

// The dash at the floor sixteenth, clipped and never wrapped.
TEST_F(Vehiculos_, LasRayasDelMapitaSeRecortan) {
    struct Caso {
        char16_t d;
        int16_t x, y;
        int amarillos;
    } casos[] = {{u'N', 1000, -1, 10}, {u'O', -100, 1000, 0}, {u'E', -17, 1000, 8},
                 {u'S', 1000, 6380, 4}, {u'E', 6390, 1000, 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        Caja(PicMapitaBuf, 0, 0, 399, 399, RGB(255, 255, 255));
        TipoVehiculo& v = Vehiculo(1, c.d, c.x, c.y, 6);
        v.Esperando = -1;
        MueveVehiculos();
        EXPECT_EQ(Amarillos(PicMapitaBuf), c.amarillos);
    }
}

// Each letter's picture whole at its place in the box, from the look's own sheet.
TEST_F(Vehiculos_, CadaDibujoEnSuSitioYDeSuHoja) {
    ScrollX = 2000;
    ScrollY = 3000;
    struct Caso {
        char16_t d;
        uint8_t modelo;
        int dx, dy;
        uint8_t spectrum;
        int16_t x, y;
    } casos[] = {
        {u'N', 0, 6, 0, 0, 2400, 3400}, {u'S', 3, 5, 0, 0, 2400, 3400}, {u'E', 5, 0, 5, 0, 2400, 3400},
        {u'O', 8, 0, 5, 0, 2400, 3400}, {u'N', 2, 6, 0, 1, 2400, 3400}, {u'O', 0, 0, 5, 1, 2400, 3400},
        // The box overlaps the view by one pixel on the left: drawn, and clipped.
        {u'E', 0, 0, 5, 0, 1905, 3400},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(1, char(c.d)) + std::to_string(c.modelo) + (c.spectrum ? " spectrum" : ""));
        ModoSpectrum = c.spectrum;
        Caja(PicScroll, 0, 0, 1023, 1023, RGB(1, 2, 3));
        TipoVehiculo& v = Vehiculo(1, c.d, c.x, c.y, 6, c.modelo);
        v.Esperando = -1;
        MueveVehiculos();
        const TipoFormSprites& n = FormSprites();
        const TipoFormSpritesSpectrum& s = FormSpritesSpectrum();
        const Superficie& pic =
            c.d == u'N' ? (c.spectrum ? s.VehiculoN : n.VehiculoN)[c.modelo]
            : c.d == u'S' ? (c.spectrum ? s.VehiculoS : n.VehiculoS)[c.modelo]
            : c.d == u'E' ? (c.spectrum ? s.VehiculoE : n.VehiculoE)[c.modelo]
                          : (c.spectrum ? s.VehiculoO : n.VehiculoO)[c.modelo];
        const int x0 = c.x + c.dx - ScrollX, y0 = c.y + c.dy - ScrollY;
        int distintos = 0;
        for (int y = 0; y < pic.Alto; y++)
            for (int x = 0; x < pic.Ancho; x++)
                if (x0 + x >= 0 && PicScroll.Pixel(x0 + x, y0 + y) != pic.Pixel(x, y)) distintos++;
        EXPECT_EQ(distintos, 0);
        // Nothing beside it.
        if (x0 > 0) {
            EXPECT_EQ(PicScroll.Pixel(x0 - 1, y0), RGB(1, 2, 3));
        }
        EXPECT_EQ(PicScroll.Pixel(std::max(x0, 0), y0 - 1), RGB(1, 2, 3));
        EXPECT_EQ(PicScroll.Pixel(x0 + pic.Ancho, y0 + pic.Alto), RGB(1, 2, 3));
        if (x0 < 0) {
            EXPECT_EQ(PicScroll.Pixel(0, y0 + 10), pic.Pixel(-x0, 10));
        }
    }
}

}  // namespace
