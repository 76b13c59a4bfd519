// The town's traffic and walkers on the real generated map, over a long run of the game's own
// passes with a light flip every 70 frames.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "assets/trazado.h"
#include "base/estado.h"
#include "game/mapa_celdas.h"
#include "platform/nulo.h"
#include "tests/apoyo/en_juego.h"
#include "town/gente.h"
#include "town/semaforos.h"
#include "town/vehiculos.h"

namespace {

// One engine serves the whole run, and its fixed seed makes every run with the same standard
// library draw the same sequence.
std::mt19937& Azar() {
    static std::mt19937 a(20241);
    return a;
}
int& Recolocaciones() {
    static int n = 0;
    return n;
}

// The zebra run a vehicle looks at leads into the middle of a crossing.
bool EsCebraCercana(const std::vector<uint8_t>& bruto, const TipoVehiculo& v) {
    int32_t c, f;
    if (!CeldaDelante(v, c, f) || ClaseCelda(c, f) != ClaseCebra) return false;
    // For the four letters exactly one step is nonzero, which the walk below needs to get off the
    // zebra.
    const int dc = v.Direccion == u'E' ? 1 : (v.Direccion == u'O' ? -1 : 0);
    const int df = v.Direccion == u'S' ? 1 : (v.Direccion == u'N' ? -1 : 0);
    while (ClaseCelda(c, f) == ClaseCebra) c += dc, f += df;
    // The walk can run off the map, so the bounds come before the index. Cells are stored row by
    // row: column 3, row 2 is 2 * 160 + 3 = 323.
    return c >= 0 && f >= 0 && c < 160 && f < 160 && bruto[size_t(f) * 160 + c] == CodCruce;
}

TEST(Pueblo, VeinteMilFotogramasEnElMapaReal) {
    NuloReinicia();
    ReiniciaEstado();
    PreparaEntradasReales();
    const std::vector<uint8_t> bruto = GeneraTrazado();
    // Both hooks are set before the vehicles and people are, so that the set-up draws from the
    // seeded engine too.
    TiradaFija = [](int16_t a, int16_t b) -> int16_t {
        // After the set-up only a re-placement draws a crossing.
        if (a == 1 && b == NumCoordCruces / 2) Recolocaciones()++;
        return int16_t(std::uniform_int_distribution<int>(a, b)(Azar()));
    };
    LetraFija = [](std::string_view c) -> char16_t {
        return char16_t(c[std::uniform_int_distribution<size_t>(0, c.size() - 1)(Azar())]);
    };
    NumGente = 100;
    FaseSemaforo = 1;
    IniciaVehiculos();
    IniciaGente();
    // The set-up draws crossings as well, so the count starts from zero only here.
    Recolocaciones() = 0;
    // Four walkers set down on the tower platform, one in each quarter, as the craft does it.
    struct Plataforma {
        int16_t x, y;
        char16_t d;
    } bajadas[] = {{2964, 2044, u'S'}, {3100, 2044, u'O'}, {2964, 2150, u'E'}, {3100, 2150, u'N'}};
    for (int k = 0; k < 4; k++) {
        TipoPersona& p = Gente[k + 1];
        p = TipoPersona{};
        p.X = bajadas[k].x;
        p.Y = bajadas[k].y;
        p.Direccion = bajadas[k].d;
        p.Paso = int16_t(k + 1);
        p.CuentaPaso = 1;
        // Cells are 40 units wide: the first walker, at 2964, 2044, is in cell 74, 51.
        p.CeldaX = int16_t(p.X / 40);
        p.CeldaY = int16_t(p.Y / 40);
        p.Salvada = p.Liberada = -1;
    }
    Libres = 96;
    Liberadas = 4;

    int esperas = 0, entregadas = 0;
    int16_t antesX[101] = {}, antesY[101] = {};
    for (int f = 1; f <= 20000; f++) {
        if (f % 70 == 0) {
            FaseSemaforo = uint8_t(1 - FaseSemaforo);
            CambiaSemaforos();
        }
        // State is copied before the passes, so a change from 0 to -1 marks the frame in which a
        // vehicle began to wait.
        int16_t esperaba[81];
        for (int i = 1; i <= 80; i++) esperaba[i] = Vehiculos[i].Esperando;
        for (int i = 1; i <= 100; i++) antesX[i] = Gente[i].X, antesY[i] = Gente[i].Y;
        MueveVehiculos();
        MueveGente();
        for (int i = 1; i <= 80; i++) {
            const TipoVehiculo& v = Vehiculos[i];
            if (esperaba[i] == 0 && v.Esperando == -1) {
                esperas++;
                ASSERT_TRUE(EsCebraCercana(bruto, v)) << "vehicle " << i << " at " << v.X << ", " << v.Y;
            }
        }
        for (int i = 1; i <= 100; i++) {
            const TipoPersona& p = Gente[i];
            if (p.Entregada == -1) {
                // A delivered walker keeps its flag, so one already at -100 before the pass was
                // counted in an earlier frame.
                if (antesX[i] != -100) {
                    entregadas++;
                    // The position before the pass is the one tested; the bounds are strict, so x
                    // from 3008 to 3046 passes.
                    EXPECT_TRUE(antesX[i] > 3007 && antesX[i] < 3047 && antesY[i] > 2087 && antesY[i] < 2127)
                        << "person " << i << " left from " << antesX[i] << ", " << antesY[i];
                }
                continue;
            }
            ASSERT_GT(ClaseCelda(p.CeldaX, p.CeldaY), ClaseVacia) << "person " << i << " frame " << f;
        }
        ASSERT_EQ(Recolocaciones(), 0) << "frame " << f;
    }
    // The hooks outlast the test body and would otherwise serve later tests too.
    TiradaFija = nullptr;
    LetraFija = nullptr;
    EXPECT_EQ(entregadas, 4);
    for (int k = 1; k <= 4; k++) EXPECT_EQ(Gente[k].Entregada, -1) << k;
    // Enough waits must occur for the zebra check above to mean something.
    EXPECT_GT(esperas, 100);
    EXPECT_EQ(Libres, 96);
    EXPECT_EQ(Liberadas, 4);
}

}  // namespace
