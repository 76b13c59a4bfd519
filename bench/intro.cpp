// The opening show's and the final ascent's frames on the null backend, unpaced: the drawing
// alone, each given against a 1024 x 1024 copy timed in the same run. A glide frame, the
// barrier's last and widest frame, a camera-trip frame with all 24 UFOs in view, and the
// ascent's last frame, its largest stretch.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "assets/formularios.h"
#include "bench/medida.h"
#include "game/ascenso.h"
#include "base/estado.h"
#include "invaders/escenas_intro.h"
#include "invaders/ovnis.h"
#include "platform/nulo.h"

namespace {

using RelojIntro = std::chrono::steady_clock;

double Nanos(RelojIntro::time_point a, RelojIntro::time_point b) {
    return std::chrono::duration<double, std::nano>(b - a).count();
}

void Prepara() {
    NuloReinicia();
    ReiniciaEstado();
    CargaCatalogo();
    EnIntro = -1;
    Nodrizas[1].Cuadro = -1;
}

void Informa(benchmark::State& state, std::vector<double>& tiempos, double copia) {
    const double mediana = Mediana(tiempos);
    state.counters["us"] = mediana / 1000;
    state.counters["veces_copia"] = mediana / copia;
}

// One frame of the glide in, its last: from (311, 311) to the target, and its one pump.
void BM_FotogramaVuelo(benchmark::State& state) {
    Prepara();
    const double copia = MedianaCopiaVista();
    std::vector<double> t;
    for (auto _ : state) {
        Nodrizas[1].X = Nodrizas[1].Y = 311;
        const auto t0 = RelojIntro::now();
        VuelaNodriza(1);
        t.push_back(Nanos(t0, RelojIntro::now()));
    }
    Informa(state, t, copia);
}
BENCHMARK(BM_FotogramaVuelo)->Iterations(201);

// The barrier at i = 549 with the coloured bands (the image pass), without its counted wait.
void BM_FotogramaBarrera(benchmark::State& state) {
    Prepara();
    Nodrizas[1].X = Nodrizas[1].Y = 312;
    const double copia = MedianaCopiaVista();
    std::vector<double> t;
    for (auto _ : state) {
        const auto t0 = RelojIntro::now();
        CuadroBarrera(549, 40);
        t.push_back(Nanos(t0, RelojIntro::now()));
    }
    Informa(state, t, copia);
}
BENCHMARK(BM_FotogramaBarrera)->Iterations(201);

// A trip frame with 24 UFOs in view, timed from the camera step to the whole copy onto the
// view (the counted wait after it is left out).
void BM_FotogramaViaje(benchmark::State& state) {
    Prepara();
    ScrollX = ScrollY = 2688;
    Nodrizas[1].X = Nodrizas[1].Y = 312;
    const double copia = MedianaCopiaVista();
    std::vector<double> t;
    RelojIntro::time_point fin;
    NuloAlCopiarVista([&](uint64_t) {
        fin = RelojIntro::now();
        EnIntro = 0;  // the trip ends after this frame's wait
    });
    for (auto _ : state) {
        EnIntro = -1;
        for (int i = 1; i <= 24; i++)
            SituaOvni(int16_t(2688 + 40 + 160 * ((i - 1) % 6)), int16_t(2688 + 40 + 240 * ((i - 1) / 6)),
                      uint8_t(i));
        uint8_t avance = 0;
        const auto t0 = RelojIntro::now();
        RecorreMapa(5376, 0, avance, 24);
        t.push_back(Nanos(t0, fin));
    }
    NuloAlCopiarVista(nullptr);
    Informa(state, t, copia);
}
BENCHMARK(BM_FotogramaViaje)->Iterations(51);

// The ascent's last frame: the close-up stretched to 1952 x 847, timed from the end of the
// frame before's wait to the whole copy onto the view.
void BM_FotogramaFinalAscenso(benchmark::State& state) {
    Prepara();
    ScrollX = ScrollY = 2688;
    const double copia = MedianaCopiaVista();
    std::vector<double> t;
    RelojIntro::time_point inicio, fin;
    NuloAlCopiarVista([&](uint64_t n) {
        if (n % 286 == 0) fin = RelojIntro::now();
    });
    uint64_t base = 0;
    NuloAlBombear([&](uint64_t n) {
        if (n - base == 11754000 - 90000) inicio = RelojIntro::now();
    });
    for (auto _ : state) {
        base = NuloBombeos();
        AnimaAscenso();
        t.push_back(Nanos(inicio, fin));
    }
    NuloAlBombear(nullptr);
    NuloAlCopiarVista(nullptr);
    Informa(state, t, copia);
}
BENCHMARK(BM_FotogramaFinalAscenso)->Iterations(7);

}  // namespace
