// The town picture: painting it whole in each look, into a surface already there, and into a
// fresh one as the build does.
#include <benchmark/benchmark.h>

#include "assets/mapa.h"

namespace {

void PintaLaCiudad(benchmark::State& estado, bool spectrum) {
    Superficie s(6400, 6400);
    for (auto _ : estado) {
        PintaCiudad(s, spectrum);
        benchmark::DoNotOptimize(s.Px);
    }
}
BENCHMARK_CAPTURE(PintaLaCiudad, normal, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PintaLaCiudad, spectrum, true)->Unit(benchmark::kMillisecond)->UseRealTime();

void PintaLaCiudadNueva(benchmark::State& estado) {
    for (auto _ : estado) {
        Superficie s;
        PintaCiudad(s, false);
        benchmark::DoNotOptimize(s.Px);
    }
}
BENCHMARK(PintaLaCiudadNueva)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
