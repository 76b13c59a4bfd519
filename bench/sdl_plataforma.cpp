// The SDL backend under a real X server (run it under Xvfb): the pump's cheap path, the pace
// of counted waits, and presenting a changed view.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/plataforma.h"
#include "platform/sdl_interno.h"

namespace {

struct TipoBanco {
    Ventana Principal;
    Superficie Vista{1024, 1024}, Buffer{1024, 1024};
    bool Abierta = false;
};

TipoBanco& Banco() {
    static TipoBanco b;
    return b;
}

void Abre() {
    auto& b = Banco();
    if (b.Abierta) return;
    b.Abierta = true;
    b.Principal.Titulo = "VANTRELLE";
    b.Principal.Lienzo.Crea(1920, 1080, RGB(20, 24, 40));
    b.Vista.Izquierda = 456;
    b.Vista.Arriba = 28;
    b.Vista.Persistente = false;
    b.Principal.Controles = {&b.Vista};
    MuestraVentanaPrincipal(b.Principal);
    MuestraSuperficie(b.Vista, true);
    for (int i = 0; i < 100; i++) BombeaMensajes();
}

double Mediana(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// No queue read due, nothing to present, pacing off: what every counted pump costs.
void BM_BombeoBarato(benchmark::State& st) {
    Abre();
    FijaRitmoSDL(false);
    for (auto _ : st) BombeaMensajes();
    FijaRitmoSDL(true);
}

// 100 runs of the default frame delay, 100,001 pumps; nominal 100,001 x 300 ns.
void BM_Ritmo100001(benchmark::State& st) {
    Abre();
    FijaRitmoSDL(true);
    for (int i = 0; i < 100'001; i++) BombeaMensajes();  // settle
    std::vector<double> t;
    for (auto _ : st) {
        for (int run = 0; run < 100; run++) {
            auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i <= 100'000; i++) BombeaMensajes();
            t.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    double nominal = 100'001 * 300e-9;
    st.counters["median_ms"] = Mediana(t) * 1e3;
    st.counters["nominal_ms"] = nominal * 1e3;
    st.counters["ratio"] = Mediana(t) / nominal;
    st.counters["min_ms"] = *std::min_element(t.begin(), t.end()) * 1e3;
    st.counters["max_ms"] = *std::max_element(t.begin(), t.end()) * 1e3;
}

// A full copy onto the shown view, then the pump that presents it (pacing off, so the 1/120 s
// spacing of full copies does not count). The copy and the present are timed apart; the
// argument is the pause between frames in ms.
void BM_PresentaVista(benchmark::State& st) {
    Abre();
    auto& b = Banco();
    FijaRitmoSDL(false);
    std::vector<double> t, tc;
    int32_t k = 0;
    for (auto _ : st) {
        Caja(b.Buffer, 0, 0, 1023, 1023, RGB(k & 255, 100, 200));
        k += 7;
        auto t0 = std::chrono::steady_clock::now();
        BitBlt(b.Vista, 0, 0, 1024, 1024, b.Buffer, 0, 0, Rop::SRCCOPY);
        auto t1 = std::chrono::steady_clock::now();
        BombeaMensajes();
        auto t2 = std::chrono::steady_clock::now();
        tc.push_back(std::chrono::duration<double>(t1 - t0).count());
        t.push_back(std::chrono::duration<double>(t2 - t1).count());
        // The game shows a frame every 30 ms or so; the screen is idle in between.
        std::this_thread::sleep_for(std::chrono::milliseconds(st.range(0)));
    }
    FijaRitmoSDL(true);
    st.counters["present_ms"] = Mediana(t) * 1e3;
    st.counters["copy_ms"] = Mediana(tc) * 1e3;
}

}  // namespace

BENCHMARK(BM_BombeoBarato);
BENCHMARK(BM_PresentaVista)->Arg(0)->Arg(25)->Iterations(300);
BENCHMARK(BM_Ritmo100001)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TerminaPrograma();
}
