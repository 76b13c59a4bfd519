// The launch's rise under a real X server (run it under Xvfb): 255 steps with no counted wait,
// each ending in a whole copy onto the shown view. Paced, as in play, and unpaced (the drawing
// and presenting alone). Reports the median frames per second of a whole rise.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "assets/formularios.h"
#include "craft/despegue.h"
#include "base/estado.h"
#include "bench/ventana_real.h"
#include "platform/sdl_interno.h"

namespace {

void BM_SubidaDespegue(benchmark::State& st) {
    AbreVentanaJuego();
    ScrollX = 1650;
    ScrollY = 2892;
    FijaRitmoSDL(st.range(0) != 0);
    std::vector<double> fps;
    for (auto _ : st) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int16_t i = 254; i >= 0; i--) SubeNave(i);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        st.SetIterationTime(s);
        fps.push_back(255 / s);
        BombeaMensajes();
    }
    std::nth_element(fps.begin(), fps.begin() + fps.size() / 2, fps.end());
    st.counters["fps"] = fps[fps.size() / 2];
    FijaRitmoSDL(true);
}
BENCHMARK(BM_SubidaDespegue)->Arg(1)->Arg(0)->ArgName("ritmo")->UseManualTime()->Iterations(7)
    ->Unit(benchmark::kMillisecond);

}  // namespace
