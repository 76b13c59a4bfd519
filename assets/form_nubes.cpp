// FormNubes: three clouds in neutral greys on pure white. Drawn with MERGEPAINT they lighten the
// view (darker grey lightens more); the first also serves the storm, drawn with AND.
// Only white and the three greys of luces.h are used: their complements are runs of low bits,
// which the town's colours are chosen to take evenly, lightening under OR and darkening under
// AND without turning another hue. An ordered dither feathers the rim between them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/catalogo.h"
#include "assets/luces.h"
#include "assets/pincel.h"
#include "base/redondeo.h"

namespace {

struct Bola {
    float x, y, rx, ry;
};

// Fractal noise 0..1 from four octaves.
float Fractal(float x, float y, uint32_t semilla) {
    float suma = 0, peso = 0.5f, celda = 48;
    for (int o = 0; o < 4; o++) {
        suma += peso * Ruido(x, y, celda, semilla + uint32_t(o));
        peso *= 0.5f;
        celda *= 0.5f;
    }
    return suma / 0.9375f;
}

constexpr float Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
constexpr int Grises[4] = {255, GrisesNube[0], GrisesNube[1], GrisesNube[2]};

// A cloud: puffs along a band across the picture, roughened by noise, its density stepped
// through the four greys. The picture's border stays white.
void PintaNube(Superficie& s, uint32_t semilla, int bolas) {
    const int w = s.Ancho, h = s.Alto;
    Azar azar(semilla);
    std::vector<Bola> b;
    for (int i = 0; i < bolas; i++) {
        // Big puffs along the middle, smaller ones heaped above and below them.
        float t = (i + 0.5f) / bolas;
        float rx = w * azar.Entre(0.12f, 0.19f), ry = h * azar.Entre(0.2f, 0.28f);
        float cx = w * (0.17f + 0.66f * t) + azar.Entre(-0.04f, 0.04f) * w;
        float cy = h * (0.52f + azar.Entre(-0.08f, 0.08f));
        b.push_back({cx, cy, rx, ry});
        b.push_back({cx + w * azar.Entre(-0.06f, 0.06f), cy - h * azar.Entre(0.14f, 0.22f), rx * 0.6f, ry * 0.6f});
        if (i % 2) b.push_back({cx + w * azar.Entre(-0.05f, 0.05f), cy + h * azar.Entre(0.14f, 0.2f), rx * 0.55f, ry * 0.5f});
    }
    // The noise is smooth: work it out every 4 pixels and blend between.
    const int gw = w / 4 + 2, gh = h / 4 + 2;
    std::vector<float> rejilla(size_t(gw) * gh);
    EnParalelo(gh, [&](int j) {
        for (int i = 0; i < gw; i++) rejilla[size_t(j) * gw + i] = Fractal(4.0f * i, 4.0f * j, semilla);
    });
    auto ruido = [&](int x, int y) {
        int i = x / 4, j = y / 4;
        float fx = (x % 4) / 4.0f, fy = (y % 4) / 4.0f;
        const float* a = &rejilla[size_t(j) * gw + i];
        float arriba = a[0] + (a[1] - a[0]) * fx, abajo = a[gw] + (a[gw + 1] - a[gw]) * fx;
        return arriba + (abajo - arriba) * fy;
    };
    EnParalelo(h / 32 + 1, [&](int banda) {
        for (int y = banda * 32; y < std::min(h, banda * 32 + 32); y++) {
            Color* fila = s.Fila(y);
            for (int x = 0; x < w; x++) {
                float d = 0;
                for (const Bola& q : b) {
                    float u = (x - q.x) / q.rx, v = (y - q.y) / q.ry;
                    d = std::max(d, 1 - (u * u + v * v));
                }
                float borde = std::min({float(x), float(y), float(w - 1 - x), float(h - 1 - y)});
                float den = d + 0.65f * (ruido(x, y) - 0.5f) - std::max(0.0f, 1 - borde / 24);
                float t = std::clamp((den - 0.05f) / 0.5f, 0.0f, 1.0f);
                float nivel = t * 2.6f + (Bayer[y & 3][x & 3] + 0.5f) / 16 - 0.5f;
                int g = Grises[std::clamp(Suelo(nivel + 0.5f), 0, 3)];
                fila[x] = RGB(g, g, g);
            }
        }
    });
}

std::vector<TipoTramo> Tramos(const Superficie& s) {
    std::vector<TipoTramo> t(size_t(s.Alto), TipoTramo{int16_t(s.Ancho), -1});
    for (int y = 0; y < s.Alto; y++) {
        const Color* fila = s.Fila(y);
        for (int x = 0; x < s.Ancho; x++)
            if (fila[x] != RGB(255, 255, 255)) {
                t[size_t(y)].Desde = int16_t(std::min<int>(t[size_t(y)].Desde, x));
                t[size_t(y)].Hasta = int16_t(x);
            }
    }
    return t;
}

}  // namespace

Receta RecetaDe(TipoFormNubes& formulario) {
    TipoFormNubes* f = &formulario;
    Receta r;
    r.Piezas = {
        {"FormNubes.Nube3", &f->Nube3, 708, 462},
        {"FormNubes.Nube2", &f->Nube2, 495, 340},
        {"FormNubes.Nube1", &f->Nube1, 629, 356},
    };
    r.Pinta = [f] {
        PintaNube(f->Nube1, 31, 6);
        PintaNube(f->Nube2, 32, 5);
        PintaNube(f->Nube3, 33, 7);
    };
    r.Completa = [f] {
        f->Tramos1 = Tramos(f->Nube1);
        f->Tramos2 = Tramos(f->Nube2);
        f->Tramos3 = Tramos(f->Nube3);
    };
    return r;
}
