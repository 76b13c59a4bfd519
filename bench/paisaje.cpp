// The frame with all the scenery alive, its worst view, and the sonar alone. Compare with the
// view copy (CopiaDeUnaVista) of the same run: --benchmark_filter='Paisaje|Sonar|CopiaDeUnaVista'.
#include <benchmark/benchmark.h>

#include "assets/formularios.h"
#include "base/estado.h"
#include "game/principal.h"
#include "game/sonar.h"
#include "tests/apoyo/en_juego.h"
#include "town/barcas.h"
#include "town/barreras.h"
#include "town/nubes.h"
#include "town/pajaros.h"
#include "town/pincho.h"
#include "town/trenes.h"

namespace {

// A game in play with the scenery as start-up leaves it: start values, boats, the real lane
// entries and all 100 birds.
void PreparaPaisaje() {
    PreparaJuegoEnMarcha();
    CargaCatalogo();
    PintaMapita(PicMapita);
    PreparaEntradasReales();
    Nube1X = 1024;
    Nube2X = 340;
    Nube3X = 680;
    TrenOesteX = 6400;
    NumBarcas = 6;
    IniciaBarcas();
    while (NumAves < 100) NacePajaro();
}

// The three clouds wholly in view once they take their next step.
void PonNubesEnVista() {
    Nube1X = 100 + 5;
    Nube1Y = 100 - 5;
    Nube2X = 300 + 8;
    Nube2Y = 400 - 4;
    Nube3X = 200 + 4;
    Nube3Y = 300 - 8;
}

// Flying as the plain frame benchmark does, over whole storm cycles (1,660 frames each), so
// every cloud place and both cloud looks count.
void FotogramaConPaisaje(benchmark::State& state) {
    PreparaPaisaje();
    int32_t paso = 0;
    for (auto _ : state) {
        SituaVistaDeVuelo(paso++);
        JuegaFotograma();
    }
}
BENCHMARK(FotogramaConPaisaje)->Iterations(3320)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The worst view: bottom-left, so the left and bottom bands, both trains and two bridges show,
// with all three clouds wholly in view.
void FotogramaPeorVista(benchmark::State& state) {
    PreparaPaisaje();
    for (auto _ : state) {
        ScrollX = 400;
        ScrollY = 5376;
        TrenOesteX = 500;
        TrenEsteX = 700;
        PonNubesEnVista();
        JuegaFotograma();
    }
}
BENCHMARK(FotogramaPeorVista)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

void SonarSolo(benchmark::State& state) {
    PreparaJuegoEnMarcha();
    for (auto _ : state) {
        PintaSonar();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SonarSolo)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The scenery's own actors alone, one frame's worth, over the same flight (no map copy).
void SoloPaisaje(benchmark::State& state) {
    PreparaPaisaje();
    int32_t paso = 0;
    for (auto _ : state) {
        SituaVistaDeVuelo(paso++);
        AnimaEscalera();
        MueveTrenes();
        AnimaPincho();
        MueveBarcas();
        PintaBarreras();
        MuevePajaros();
        MueveNubes();
        PintaSonar();
    }
}
BENCHMARK(SoloPaisaje)->Iterations(3320)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The three clouds wholly in view.
void NubesEnVista(benchmark::State& state) {
    PreparaPaisaje();
    for (auto _ : state) {
        PonNubesEnVista();
        MueveNubes();
    }
}
BENCHMARK(NubesEnVista)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
