// Shared by the benchmarks: the yardstick every frame figure is given against (one 1024 x 1024
// copy of 32-bit pixels, timed in the same run) and the median of a set of timings.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

// The median of timings (the vector is reordered).
inline double Mediana(std::vector<double>& t) {
    std::nth_element(t.begin(), t.begin() + long(t.size() / 2), t.end());
    return t[t.size() / 2];
}

// The median time of one 1024 x 1024 copy of 32-bit pixels, in nanoseconds.
inline double MedianaCopiaVista() {
    std::vector<uint32_t> a(1024 * 1024, 1), b(1024 * 1024, 2);
    std::vector<double> t;
    for (int i = 0; i < 41; i++) {
        auto t0 = std::chrono::steady_clock::now();
        std::memcpy(b.data(), a.data(), a.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
        t.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count());
    }
    return Mediana(t);
}
