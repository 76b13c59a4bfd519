// The opening show and the final ascent under a real X server (run it under Xvfb), paced as in
// play: the length of each scene and of the whole show, the frames per second of the glides and
// the barrier, and the ascent's length. Medians over the iterations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "assets/formularios.h"
#include "bench/medida.h"
#include "bench/ventana_real.h"
#include "game/ascenso.h"
#include "base/estado.h"
#include "invaders/escenas_intro.h"
#include "invaders/intro.h"
#include "invaders/nodrizas.h"
#include "invaders/ovnis.h"
#include "platform/sdl_interno.h"

namespace {

// A ring of twelve UFOs around the view's centre, as the show drops it.
void Anillo(uint8_t primero) {
    for (int16_t k = 0; k < 12; k++) {
        int16_t dx, dy;
        PuntoAnillo(k, dx, dy);
        SituaOvni(int16_t(ScrollX + dx), int16_t(ScrollY + dy), uint8_t(primero + k));
    }
}

// Times `escena` after `antes` (not timed) in each iteration; reports the median length in
// seconds and, given the scene's frames, its frames per second.
void Mide(benchmark::State& st, int32_t cuadros, const std::function<void()>& antes,
          const std::function<void()>& escena) {
    AbreVentanaJuego();
    NumOvnis = 30;
    FijaRitmoSDL(st.range(0) != 0);
    std::vector<double> s;
    for (auto _ : st) {
        EnIntro = -1;
        antes();
        const auto t0 = std::chrono::steady_clock::now();
        escena();
        const double d = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        st.SetIterationTime(d);
        s.push_back(d);
        BombeaMensajes();
    }
    const double m = Mediana(s);
    st.counters["s"] = m;
    if (cuadros > 0) st.counters["fps"] = cuadros / m;
    FijaRitmoSDL(true);
}

void BM_VueloEntrada(benchmark::State& st) {
    Mide(st, 712, [] { ScrollX = ScrollY = 0; Nodrizas[1].X = Nodrizas[1].Y = -400; },
         [] { VuelaNodriza(1); });
}
void BM_Barrera(benchmark::State& st) {
    Mide(st, 275, [] { ScrollX = ScrollY = 0; Nodrizas[1].X = Nodrizas[1].Y = 312; },
         [] { ExpandeBarrera(); });
}
void BM_Viaje1(benchmark::State& st) {
    Mide(st, 154, [] { ScrollX = ScrollY = 0; Nodrizas[1].X = Nodrizas[1].Y = 312; Anillo(1); },
         [] { uint8_t a = 0; RecorreMapa(2688, 2688, a, 12); });
}
void BM_Viaje2(benchmark::State& st) {
    Mide(st, 154, [] { ScrollX = ScrollY = 2688; Nodrizas[1].X = Nodrizas[1].Y = 312; Anillo(1); Anillo(13); },
         [] { uint8_t a = 0; RecorreMapa(5376, 0, a, 24); });
}
void BM_VueloSalida(benchmark::State& st) {
    Mide(st, 1112, [] { ScrollX = 5376; ScrollY = 0; Nodrizas[1].X = Nodrizas[1].Y = 312; },
         [] { VuelaNodriza(2); });
}
void BM_Espectaculo(benchmark::State& st) {
    Mide(st, 2407, [] { ScrollX = ScrollY = 0; Nodrizas[1].X = Nodrizas[1].Y = -400; },
         [] { AnimaIntro(); });
}
void BM_Ascenso(benchmark::State& st) {
    Mide(st, 286, [] { ScrollX = ScrollY = 2688; }, [] { AnimaAscenso(); });
}

#define ESCENA(b, n) BENCHMARK(b)->Arg(1)->ArgName("ritmo")->UseManualTime()->Iterations(n)->Unit(benchmark::kSecond)
ESCENA(BM_VueloEntrada, 5);
ESCENA(BM_Barrera, 5);
ESCENA(BM_Viaje1, 5);
ESCENA(BM_Viaje2, 5);
ESCENA(BM_VueloSalida, 5);
ESCENA(BM_Espectaculo, 3);
ESCENA(BM_Ascenso, 5);
#undef ESCENA

}  // namespace
