// The flame and muzzle offsets of the craft by heading.
#include "assets/geometria_nave.h"

#include "base/redondeo.h"

namespace {

// Each flame coordinate is a + b * c / 2 for speed c, rounded halves to even.
struct Lineal {
    // b counts half pixels per unit of speed, so odd values leave a half pixel at odd speeds.
    int8_t a, b;
};
struct Chorro {
    Lineal x, y;
};

// Heading 0 points up and numbers run clockwise: at 8, facing right, x = -23 - c slides the flame
// further left as speed grows.
constexpr Chorro TablaChorro[32] = {
    {{15, 0}, {51, 2}},   {{11, 0}, {45, 2}},   {{12, -1}, {39, 2}},  {{8, -1}, {34, 2}},
    {{4, -2}, {25, 2}},   {{-2, -2}, {19, 2}},  {{-9, -2}, {17, 1}},  {{-14, -2}, {17, 1}},
    {{-23, -2}, {14, 0}}, {{-17, -2}, {11, 0}}, {{-10, -2}, {13, -1}}, {{-4, -2}, {7, -1}},
    {{4, -2}, {5, -2}},   {{11, -2}, {-2, -2}}, {{12, -1}, {-9, -2}}, {{13, -1}, {-14, -2}},
    {{14, 0}, {-22, -2}}, {{19, 0}, {-17, -2}}, {{17, 1}, {-10, -2}}, {{22, 1}, {-3, -2}},
    {{25, 2}, {5, -2}},   {{32, 2}, {11, -2}},  {{37, 2}, {12, -1}},  {{44, 2}, {14, -1}},
    {{51, 2}, {15, 0}},   {{46, 2}, {18, 0}},   {{38, 2}, {16, 1}},   {{33, 2}, {22, 1}},
    {{25, 2}, {25, 2}},   {{19, 2}, {32, 2}},   {{17, 1}, {38, 2}},   {{16, 1}, {43, 2}},
};

// Pairs are x, y in the same heading order; negative values lie just outside the sprite's top or
// left edge.
constexpr int8_t TablaCanon[32][2] = {
    {33, 0},  {41, -1}, {51, -1}, {58, 2},  {60, 3},  {63, 5},  {64, 13}, {65, 23},
    {64, 32}, {64, 41}, {64, 53}, {63, 59}, {61, 62}, {58, 64}, {50, 64}, {41, 66},
    {31, 64}, {23, 64}, {13, 64}, {5, 63},  {3, 61},  {2, 58},  {0, 50},  {-1, 41},
    {-1, 32}, {-2, 22}, {-1, 11}, {1, 5},   {3, 3},   {6, 1},   {14, -1}, {23, -2},
};

// The base must go in before rounding, since ties depend on parity: 12 - 3 / 2.0 gives 10 from
// base 0, but 12 from base 1.
int32_t Valor(Lineal l, int c, int32_t base) { return RedondeaPar(base + l.a + l.b * c / 2.0); }

}  // namespace

void DesplazamientoChorro(int rumbo, int velocidad, int32_t& x, int32_t& y, int32_t baseX,
                          int32_t baseY) {
    // The mask wraps headings, so 32 reads entry 0 and -1 reads entry 31.
    const Chorro& t = TablaChorro[rumbo & 31];
    x = Valor(t.x, velocidad, baseX);
    y = Valor(t.y, velocidad, baseY);
}

// Adds no base, so the result stays relative to the sprite's corner.
void PuntoCanon(int rumbo, int32_t& x, int32_t& y) {
    x = TablaCanon[rumbo & 31][0];
    y = TablaCanon[rumbo & 31][1];
}
