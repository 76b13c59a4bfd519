// The game's conversions from fractions to integers, in one place. Nobody rounds by hand.
#pragma once

#include <cmath>
#include <cstdint>

// Nearest integer, halves to the even one (the default conversion).
inline int32_t RedondeaPar(double x) { return int32_t(std::nearbyint(x)); }
// Nearest integer, halves upward (towards +infinity).
inline int32_t RedondeaArriba(double x) { return int32_t(std::floor(x + 0.5)); }
// Drops the fraction (towards zero).
inline int32_t Trunca(double x) { return int32_t(std::trunc(x)); }
// Rounds down.
inline int32_t Suelo(double x) { return int32_t(std::floor(x)); }
// Integer quotient truncated towards zero, and floor division, for integer operands.
inline int32_t CocienteTrunc(int32_t a, int32_t b) { return a / b; }
inline int32_t CocienteSuelo(int32_t a, int32_t b) {
    int32_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
