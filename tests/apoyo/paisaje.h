// Shared by the scenery tests: counting pixels of a colour in a surface or a part of it, and
// boxes compared whole.
#pragma once

#include <vector>

#include "platform/plataforma.h"
#include "tests/apoyo/vuelo_comun.h"

// Pixels of colour c in (x, y, ancho, alto), the whole surface when ancho is 0.
inline int CuentaColor(const Superficie& s, Color c, int x = 0, int y = 0, int ancho = 0, int alto = 0) {
    if (ancho == 0) {
        ancho = s.Ancho;
        alto = s.Alto;
    }
    int n = 0;
    for (int j = y; j < y + alto; j++)
        for (int i = x; i < x + ancho; i++) n += s.Pixel(i, j) == c;
    return n;
}

// A box as (x, y, width, height), to compare in one check.
inline std::vector<int> Medidas(const Recuadro& r) { return {r.x, r.y, r.ancho, r.alto}; }
inline std::vector<int> Medidas(int x, int y, int ancho, int alto) { return {x, y, ancho, alto}; }
