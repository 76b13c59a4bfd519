// The rules' effect on a colour, and the palette of colours they treat well with its dither.
#include "assets/luces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <vector>

#include "assets/pincel.h"

namespace {

// ---------------------------------------------------------------- judging a change

struct Aspecto {
    float luma, tono, saturacion;
    int croma;
};

Aspecto Mira(Color c) {
    const int r = Rojo(c), g = Verde(c), b = Azul(c);
    const int mx = std::max({r, g, b}), mn = std::min({r, g, b}), croma = mx - mn;
    float tono = 0;
    if (croma > 0) {
        const float k = float(croma);
        if (mx == r) tono = 60 * std::fmod((g - b) / k + 6, 6.0f);
        else if (mx == g) tono = 60 * ((b - r) / k + 2);
        else tono = 60 * ((r - g) / k + 4);
    }
    return {0.2126f * r + 0.7152f * g + 0.0722f * b, tono, mx ? float(croma) / float(mx) : 0, croma};
}

constexpr int CromaNeutro = 8;

// Hue kept within `grados` and, when `viveza`, no more vivid; greys are exempt as above.
bool TonoFiel(const Aspecto& a, const Aspecto& d, float grados, bool viveza) {
    if (d.croma < CromaNeutro) return true;
    if (a.croma >= CromaNeutro) {
        float giro = std::fabs(a.tono - d.tono);
        if (std::min(giro, 360 - giro) > grados) return false;
    }
    return !viveza || d.saturacion <= a.saturacion + 1e-6f;
}

bool Sombra(const Aspecto& a, Color antes) {
    const Aspecto d = Mira(BajoSombra(antes));
    return d.luma >= 0.25f * a.luma && d.luma <= 0.8f * a.luma && a.luma > 0 && TonoFiel(a, d, 30, true);
}

bool Nube(const Aspecto& a, Color antes, int gris) {
    const Aspecto d = Mira(BajoNube(antes, gris));
    return d.luma > a.luma && TonoFiel(a, d, 20, true);
}

bool Tormenta(const Aspecto& a, Color antes, int gris) {
    const Aspecto d = Mira(BajoTormenta(antes, gris));
    return d.luma < a.luma && TonoFiel(a, d, 30, false);
}

}  // namespace

bool SombraBuena(Color antes) { return Sombra(Mira(antes), antes); }
bool NubeBuena(Color antes, int gris) { return Nube(Mira(antes), antes, gris); }
bool TormentaBuena(Color antes, int gris) { return Tormenta(Mira(antes), antes, gris); }

bool ColorIdoneo(Color c) {
    const Aspecto a = Mira(c);
    if (!Sombra(a, c)) return false;
    for (int g : GrisesNube)
        if (!Nube(a, c, g) || !Tormenta(a, c, g)) return false;
    return true;
}

std::vector<ColorContado> CuentaColores(const Superficie& s) {
    std::vector<uint32_t> n(size_t(1) << 24, 0);
    for (int y = 0; y < s.Alto; y++) {
        const Color* f = s.Fila(y);
        for (int x = 0; x < s.Ancho; x++) n[f[x] & 0xFFFFFF]++;
    }
    std::vector<ColorContado> v;
    for (uint32_t c = 0; c < n.size(); c++)
        if (n[c]) v.push_back({c, n[c]});
    return v;
}

std::vector<int> GrisesDeNube(const Superficie& nube) {
    std::vector<int> v;
    for (const ColorContado& k : CuentaColores(nube))
        if (k.c != RGB(255, 255, 255)) v.push_back(Rojo(k.c));
    return v;
}

// ---------------------------------------------------------------- the palette

namespace {

// The palette holds the idoneous colours whose channels are even (a quarter of a million):
// dense enough that most colours have one close by. Cells of 8 x 8 x 8 each keep the palette
// colours nearest their centre, where a lookup starts.
constexpr int LadoCelda = 8, CeldasEje = 256 / LadoCelda, Cercanos = 12;

struct Paleta {
    std::vector<uint64_t> miembro;  // one bit per colour
    std::vector<Color> cercanos;    // Cercanos per cell
};

Paleta* paleta = nullptr;
std::once_flag hecha;

int Celda(int r, int g, int b) {
    return ((r / LadoCelda) * CeldasEje + g / LadoCelda) * CeldasEje + b / LadoCelda;
}

// Squared distance weighted for the eye (green counts most, then blue, then red).
inline int Distancia(int r, int g, int b, Color p) {
    const int dr = r - Rojo(p), dg = g - Verde(p), db = b - Azul(p);
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

void Construye() {
    paleta = new Paleta;
    Paleta& p = *paleta;
    p.miembro.assign(size_t(1) << 18, 0);
    constexpr int NumCeldas = CeldasEje * CeldasEje * CeldasEje;
    // The members of each cell, found a red plane of cells at a time.
    std::vector<std::vector<Color>> enCelda(NumCeldas);
    EnParalelo(CeldasEje, [&](int cr) {
        for (int r = cr * LadoCelda; r < (cr + 1) * LadoCelda; r += 2)
            for (int g = 0; g < 256; g += 2)
                for (int b = 0; b < 256; b += 2) {
                    const Color c = RGB(r, g, b);
                    if (ColorIdoneo(c)) enCelda[size_t(Celda(r, g, b))].push_back(c);
                }
    });
    for (const auto& v : enCelda)
        for (Color c : v) p.miembro[c >> 6] |= uint64_t(1) << (c & 63);
    // The nearest members of every cell's centre: rings of cells outwards until enough are
    // found, then one ring more, since a nearer one may lie just outside the cube searched.
    p.cercanos.assign(size_t(NumCeldas) * Cercanos, 0);
    EnParalelo(CeldasEje, [&](int cr) {
        std::vector<std::pair<int, Color>> v;
        for (int cg = 0; cg < CeldasEje; cg++)
            for (int cb = 0; cb < CeldasEje; cb++) {
                const int r = cr * LadoCelda + LadoCelda / 2, g = cg * LadoCelda + LadoCelda / 2,
                          b = cb * LadoCelda + LadoCelda / 2;
                int radio = 0, extra = -1;
                for (;; radio++) {
                    v.clear();
                    for (int i = std::max(0, cr - radio); i <= std::min(CeldasEje - 1, cr + radio); i++)
                        for (int j = std::max(0, cg - radio); j <= std::min(CeldasEje - 1, cg + radio); j++)
                            for (int k = std::max(0, cb - radio); k <= std::min(CeldasEje - 1, cb + radio); k++)
                                for (Color c : enCelda[size_t((i * CeldasEje + j) * CeldasEje + k)])
                                    v.push_back({Distancia(r, g, b, c), c});
                    if (extra < 0 && int(v.size()) >= Cercanos) extra = radio + 1;
                    if (radio == extra || radio >= CeldasEje) break;
                }
                std::partial_sort(v.begin(), v.begin() + std::min<std::ptrdiff_t>(Cercanos, std::ssize(v)), v.end());
                Color* d = &p.cercanos[size_t((cr * CeldasEje + cg) * CeldasEje + cb) * Cercanos];
                for (int i = 0; i < Cercanos; i++) d[i] = v[size_t(std::min<int>(i, int(v.size()) - 1))].second;
            }
    });
}

const Paleta& LaPaleta() {
    std::call_once(hecha, Construye);
    return *paleta;
}

constexpr uint8_t Bayer8[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
    {12, 44, 4, 36, 14, 46, 6, 38},  {60, 28, 52, 20, 62, 30, 54, 22},
    {3, 35, 11, 43, 1, 33, 9, 41},   {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37},  {63, 31, 55, 23, 61, 29, 53, 21},
};

// Two palette colours and the share of the second that together make up a colour.
struct Plan {
    Color a = 0, b = 0;
    int cuota = 0;  // 0..64 pixels of 64 take b
};

Plan Planea(const Paleta& p, Color c) {
    const int r = Rojo(c), g = Verde(c), b = Azul(c);
    if ((p.miembro[c >> 6] >> (c & 63)) & 1) return {c, c, 0};
    const Color* l = &p.cercanos[size_t(Celda(r, g, b)) * Cercanos];
    Color a = l[0];
    int mejor = Distancia(r, g, b, a);
    for (int i = 1; i < Cercanos; i++) {
        int d = Distancia(r, g, b, l[i]);
        if (d < mejor) { mejor = d; a = l[i]; }
    }
    // The partner is looked for beyond c, as far from it as a lies on the other side.
    const int tr = std::clamp(2 * r - Rojo(a), 0, 255), tg = std::clamp(2 * g - Verde(a), 0, 255),
              tb = std::clamp(2 * b - Azul(a), 0, 255);
    const Color* l2 = &p.cercanos[size_t(Celda(tr, tg, tb)) * Cercanos];
    Plan plan{a, a, 0};
    float menor = float(mejor);
    const float er = float(r - Rojo(a)), eg = float(g - Verde(a)), eb = float(b - Azul(a));
    for (int i = 0; i < 2 * Cercanos; i++) {
        const Color o = i < Cercanos ? l[i] : l2[i - Cercanos];
        const float vr = float(Rojo(o) - Rojo(a)), vg = float(Verde(o) - Verde(a)), vb = float(Azul(o) - Azul(a));
        const float largo = 2 * vr * vr + 4 * vg * vg + 3 * vb * vb;
        if (largo <= 0) continue;
        const float t = std::clamp((2 * er * vr + 4 * eg * vg + 3 * eb * vb) / largo, 0.0f, 1.0f);
        const float qr = er - t * vr, qg = eg - t * vg, qb = eb - t * vb;
        // What the mix misses, and a little for the grain two far colours make.
        const float coste = 2 * qr * qr + 4 * qg * qg + 3 * qb * qb + 0.15f * t * (1 - t) * largo;
        if (coste < menor) {
            menor = coste;
            plan = {a, o, int(std::lround(t * 64))};
        }
    }
    return plan;
}

}  // namespace

Trama::Trama() : memoria_(4096) {}

const Trama::Recuerdo& Trama::Plan(Color c) {
    Recuerdo& r = memoria_[(c * 2654435761u) >> 20];
    if (r.c != c) {
        const ::Plan p = Planea(LaPaleta(), c);
        r = {c, p.a, p.b, p.cuota};
    }
    return r;
}

Color Trama::operator()(Color c, int32_t x, int32_t y) {
    const Recuerdo& r = Plan(c & 0xFFFFFF);
    return Bayer8[y & 7][x & 7] < r.cuota ? r.b : r.a;
}

void Trama::Fila(Color* fila, int32_t x0, int32_t ancho, int32_t y) {
    const uint8_t* umbral = Bayer8[y & 7];
    for (int32_t i = 0; i < ancho; i++) {
        const Recuerdo& r = Plan(fila[i] & 0xFFFFFF);
        fila[i] = umbral[(x0 + i) & 7] < r.cuota ? r.b : r.a;
    }
}
