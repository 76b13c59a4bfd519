// A 64-bit FNV-1a digest: short, stable across compilers and machines, for what tests record or
// compare between builds.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint64_t DigestoVacio = 0xcbf29ce484222325ull;

inline void MezclaBytes(uint64_t& h, const void* datos, size_t n) {
    const auto* b = static_cast<const unsigned char*>(datos);
    for (size_t i = 0; i < n; i++) h = (h ^ b[i]) * 0x100000001b3ull;
}
