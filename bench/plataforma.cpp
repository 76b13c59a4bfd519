// Raster copies and the null pump. Each copy is timed right beside a memcpy of the same block,
// alternating, and the median of the pairs' ratios is reported (the machine is noisy).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/nulo.h"
#include "platform/plataforma.h"

namespace {

struct Bloques {
    Superficie A{1024, 1024, RGB(200, 100, 50)}, B{1024, 1024, RGB(90, 180, 30)};
    Superficie Fuente{1020, 1020, RGB(10, 20, 30)};
};

Bloques& Datos() {
    static Bloques b;
    return b;
}

double Segundos(const std::function<void()>& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Times `op` and a memcpy of the same block in alternation (by default the 4 MB destination
// block in one piece); reports both medians and the median ratio.
void FrenteAMemcpy(benchmark::State& st, const std::function<void()>& op,
                   std::function<void()> referencia = nullptr) {
    auto& d = Datos();
    size_t bytes = size_t(d.A.Paso) * 1024 * sizeof(Color);
    if (!referencia) referencia = [&] { std::memcpy(d.A.Px, d.B.Px, bytes); };
    std::vector<double> ratios, tOp, tMem;
    for (auto _ : st) {
        double m = Segundos(referencia);
        double o = Segundos(op);
        tMem.push_back(m);
        tOp.push_back(o);
        ratios.push_back(o / m);
    }
    auto mediana = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    st.counters["ratio"] = mediana(ratios);
    st.counters["op_us"] = mediana(tOp) * 1e6;
    st.counters["memcpy_us"] = mediana(tMem) * 1e6;
}

const char* Nombre(Rop r) { return r == Rop::SRCCOPY ? "SRCCOPY" : r == Rop::SRCAND ? "SRCAND" : "MERGEPAINT"; }

void BM_BitBlt1024(benchmark::State& st) {
    auto& d = Datos();
    Rop rop = Rop(st.range(0));
    FrenteAMemcpy(st, [&] { BitBlt(d.A, 0, 0, 1024, 1024, d.B, 0, 0, rop); });
    st.SetLabel(Nombre(rop));
}

// A 1024 x 1024 block out of a wider picture (rows not contiguous), as the view's map copy;
// beside a memcpy of the same rows.
void BM_BitBlt1024DeMapa(benchmark::State& st) {
    auto& d = Datos();
    Superficie mapa(3000, 1100, RGB(1, 2, 3));
    Rop rop = Rop(st.range(0));
    FrenteAMemcpy(
        st, [&] { BitBlt(d.A, 0, 0, 1024, 1024, mapa, 1234, 33, rop); },
        [&] {
            for (int32_t y = 0; y < 1024; y++) std::memcpy(d.A.Fila(y), mapa.Fila(33 + y) + 1234, 1024 * sizeof(Color));
        });
    st.SetLabel(Nombre(rop));
}

void BM_Estira1020a1024(benchmark::State& st) {
    auto& d = Datos();
    Rop rop = Rop(st.range(0));
    FrenteAMemcpy(st, [&] { StretchBlt(d.A, 0, 0, 1024, 1024, d.Fuente, 0, 0, 1020, 1020, rop); });
    st.SetLabel(Nombre(rop));
}

void BM_BombeoNulo(benchmark::State& st) {
    NuloReinicia();
    for (auto _ : st) BombeaMensajes();
}

}  // namespace

BENCHMARK(BM_BitBlt1024)->Arg(int(Rop::SRCCOPY))->Arg(int(Rop::SRCAND))->Arg(int(Rop::MERGEPAINT))->Iterations(400);
BENCHMARK(BM_BitBlt1024DeMapa)->Arg(int(Rop::SRCCOPY))->Arg(int(Rop::SRCAND))->Arg(int(Rop::MERGEPAINT))->Iterations(400);
BENCHMARK(BM_Estira1020a1024)->Arg(int(Rop::SRCCOPY))->Arg(int(Rop::SRCAND))->Arg(int(Rop::MERGEPAINT))->Iterations(400);
BENCHMARK(BM_BombeoNulo);
BENCHMARK_MAIN();
