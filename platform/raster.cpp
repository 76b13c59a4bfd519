// Raster copies (plain and stretching), lines, boxes and console colours. The row kernels work
// on GCC vector types so the combining operations run 8 pixels at a time.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/interno.h"

namespace {

typedef uint32_t V8 __attribute__((vector_size(32)));

constexpr Color MascaraRGB = 0x00FFFFFF;

// Unaligned loads and stores of 8 pixels (macros: a 32-byte vector may not cross a call).
#define CARGA(v, p) std::memcpy(&(v), (p), sizeof(V8))
#define GUARDA(p, v) std::memcpy((p), &(v), sizeof(V8))

// An AVX2 copy of the row kernels beside the plain one, picked at load time. Clang cannot
// version templates; its builds (fuzzing and checks) keep the plain kernels.
// SIN_MEMCPY keeps GCC from turning a block's per-row tail loop into a memcpy call a row, which
// costs more than the loop for the few pixels of a small copy; clang has no such switch.
#if defined(__clang__)
#define VERSIONES_AVX2
#define SIN_MEMCPY
#else
#define VERSIONES_AVX2 __attribute__((target_clones("avx2", "default")))
#define SIN_MEMCPY __attribute__((optimize("no-tree-loop-distribute-patterns")))
#endif

// One row of a copy. The source never overlaps the destination here (callers copy
// an overlapping source aside first), so the vector loop may read ahead freely.
template <Rop R>
VERSIONES_AVX2
void FilaCombina(Color* __restrict d, const Color* __restrict s, int32_t n) {
    int32_t i = 0;
    const V8 m = {MascaraRGB, MascaraRGB, MascaraRGB, MascaraRGB,
                  MascaraRGB, MascaraRGB, MascaraRGB, MascaraRGB};
    for (; i + 16 <= n; i += 16) {
        V8 a, b, c, e;
        CARGA(a, d + i); CARGA(b, s + i); CARGA(c, d + i + 8); CARGA(e, s + i + 8);
        if constexpr (R == Rop::SRCCOPY) {
            a = b;
            c = e;
        } else if constexpr (R == Rop::SRCAND) {
            a &= b;
            c &= e;
        } else {
            a |= ~b & m;
            c |= ~e & m;
        }
        GUARDA(d + i, a);
        GUARDA(d + i + 8, c);
    }
    for (; i < n; i++) {
        if constexpr (R == Rop::SRCCOPY) d[i] = s[i];
        else if constexpr (R == Rop::SRCAND) d[i] &= s[i];
        else d[i] |= ~s[i] & MascaraRGB;
    }
}

// A block of rows that do not overlap, with the dispatch of the vector kernels paid once per
// copy rather than once per row: the small marks, lights and figures of a frame are hundreds
// of copies a few pixels wide.
template <Rop R>
VERSIONES_AVX2 SIN_MEMCPY
void BloqueCombina(Color* __restrict d, int64_t pd, const Color* __restrict s, int64_t ps, int32_t n,
                   int32_t filas) {
    const V8 m = {MascaraRGB, MascaraRGB, MascaraRGB, MascaraRGB,
                  MascaraRGB, MascaraRGB, MascaraRGB, MascaraRGB};
    for (int32_t j = 0; j < filas; j++, d += pd, s += ps) {
        int32_t i = 0;
        for (; i + 8 <= n; i += 8) {
            V8 a, b;
            CARGA(a, d + i); CARGA(b, s + i);
            if constexpr (R == Rop::SRCCOPY) a = b;
            else if constexpr (R == Rop::SRCAND) a &= b;
            else a |= ~b & m;
            GUARDA(d + i, a);
        }
        for (; i < n; i++) {
            if constexpr (R == Rop::SRCCOPY) d[i] = s[i];
            else if constexpr (R == Rop::SRCAND) d[i] &= s[i];
            else d[i] |= ~s[i] & MascaraRGB;
        }
    }
}

void Bloque(Rop rop, Color* d, int64_t pd, const Color* s, int64_t ps, int32_t n, int32_t filas) {
    switch (rop) {
        case Rop::SRCCOPY: BloqueCombina<Rop::SRCCOPY>(d, pd, s, ps, n, filas); break;
        case Rop::SRCAND: BloqueCombina<Rop::SRCAND>(d, pd, s, ps, n, filas); break;
        case Rop::MERGEPAINT: BloqueCombina<Rop::MERGEPAINT>(d, pd, s, ps, n, filas); break;
    }
}

// `solapa`: source and destination rows may overlap (a copy within one surface).
inline void Fila(Rop rop, Color* d, const Color* s, int32_t n, bool solapa = false) {
    switch (rop) {
        case Rop::SRCCOPY:
            // Our own loop beats the library's for rows of a few KB (it switches to a string
            // move there, slow in virtual machines).
            if (solapa) std::memmove(d, s, size_t(n) * sizeof(Color));
            else FilaCombina<Rop::SRCCOPY>(d, s, n);
            break;
        case Rop::SRCAND: FilaCombina<Rop::SRCAND>(d, s, n); break;
        case Rop::MERGEPAINT: FilaCombina<Rop::MERGEPAINT>(d, s, n); break;
    }
}

// A row gathered through a column table (stretching with short runs).
template <Rop R>
void FilaTabla(Color* d, const Color* s, const int32_t* col, int32_t n) {
    for (int32_t i = 0; i < n; i++) {
        Color v = s[col[i]];
        if constexpr (R == Rop::SRCCOPY) d[i] = v;
        else if constexpr (R == Rop::SRCAND) d[i] &= v;
        else d[i] |= ~v & MascaraRGB;
    }
}

// A private copy of a source rectangle, for copies within one surface that overlap.
struct CopiaAparte {
    std::vector<Color> Px;
    Vista V;
    CopiaAparte(const Vista& src, const Rect& r) : Px(size_t(r.Ancho) * size_t(r.Alto)) {
        for (int32_t j = 0; j < r.Alto; j++)
            std::memcpy(Px.data() + size_t(j) * r.Ancho, src.Px + int64_t(r.Y + j) * src.Paso + r.X,
                        size_t(r.Ancho) * sizeof(Color));
        V = Vista{Px.data(), r.Ancho, r.Alto, r.Ancho};
    }
};

bool MismoBuffer(const Vista& a, const Vista& b) {
    if (!a.Px || !b.Px) return false;
    const Color* a0 = a.Px;
    const Color* a1 = a.Px + int64_t(a.Alto) * a.Paso;
    const Color* b0 = b.Px;
    const Color* b1 = b.Px + int64_t(b.Alto) * b.Paso;
    return a0 < b1 && b0 < a1;
}

}  // namespace

Vista VistaDe(Superficie& s) {
    s.Version++;
    return Vista{s.Px, s.Ancho, s.Alto, s.Paso};
}
Vista VistaDe(const Superficie& s) { return Vista{s.Px, s.Ancho, s.Alto, s.Paso}; }

Rect Interseca(const Rect& a, const Rect& b) {
    int32_t x0 = std::max(a.X, b.X), y0 = std::max(a.Y, b.Y);
    int32_t x1 = std::min(int64_t(a.X) + a.Ancho, int64_t(b.X) + b.Ancho);
    int32_t y1 = std::min(int64_t(a.Y) + a.Alto, int64_t(b.Y) + b.Alto);
    if (x1 <= x0 || y1 <= y0) return Rect{};
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

bool Contiene(const Rect& e, const Rect& i) {
    return i.X >= e.X && i.Y >= e.Y && int64_t(i.X) + i.Ancho <= int64_t(e.X) + e.Ancho &&
           int64_t(i.Y) + i.Alto <= int64_t(e.Y) + e.Alto;
}

Rect CopiaVista(const Vista& dst, int32_t x, int32_t y, int32_t ancho, int32_t alto,
                const Vista& src, int32_t sx, int32_t sy, Rop rop) {
    if (!dst.Px || !src.Px || ancho <= 0 || alto <= 0) return Rect{};
    // Clip against the destination and the source at once, in destination coordinates: most
    // copies of a frame are small sprites, so this is most of their cost.
    const int64_t ox = int64_t(sx) - x, oy = int64_t(sy) - y;  // source = destination + offset
    const int64_t fx0 = std::max<int64_t>(std::max<int64_t>(x, 0), -ox);
    const int64_t fy0 = std::max<int64_t>(std::max<int64_t>(y, 0), -oy);
    const int64_t fx1 = std::min<int64_t>(std::min<int64_t>(int64_t(x) + ancho, dst.Ancho), src.Ancho - ox);
    const int64_t fy1 = std::min<int64_t>(std::min<int64_t>(int64_t(y) + alto, dst.Alto), src.Alto - oy);
    if (fx1 <= fx0 || fy1 <= fy0) return Rect{};
    const Rect r{int32_t(fx0), int32_t(fy0), int32_t(fx1 - fx0), int32_t(fy1 - fy0)};
    const Rect rs{int32_t(r.X + ox), int32_t(r.Y + oy), r.Ancho, r.Alto};

    Vista s = src;
    int32_t bx = rs.X, by = rs.Y;
    CopiaAparte* aparte = nullptr;
    const bool mismo = MismoBuffer(dst, src);
    if (mismo && rop != Rop::SRCCOPY) {
        aparte = new CopiaAparte(src, rs);
        s = aparte->V;
        bx = by = 0;
    }
    if (rop == Rop::SRCCOPY && !mismo && r.X == 0 && bx == 0 && r.Ancho == dst.Paso &&
        dst.Paso == s.Paso) {
        // Whole rows of equal pitch: one block.
        std::memcpy(dst.Px + int64_t(r.Y) * dst.Paso, s.Px + int64_t(by) * s.Paso,
                    size_t(r.Ancho) * size_t(r.Alto) * sizeof(Color));
    } else if (rop == Rop::SRCCOPY && mismo) {
        // Overlapping: rows in the order that reads each before it is written over.
        bool abajo = by < r.Y;
        for (int32_t k = 0; k < r.Alto; k++) {
            int32_t j = abajo ? r.Alto - 1 - k : k;
            Fila(rop, dst.Px + int64_t(r.Y + j) * dst.Paso + r.X, s.Px + int64_t(by + j) * s.Paso + bx, r.Ancho,
                 true);
        }
    } else if (r.Ancho < 64) {
        Bloque(rop, dst.Px + int64_t(r.Y) * dst.Paso + r.X, dst.Paso, s.Px + int64_t(by) * s.Paso + bx, s.Paso,
               r.Ancho, r.Alto);
    } else {
        for (int32_t j = 0; j < r.Alto; j++)
            Fila(rop, dst.Px + int64_t(r.Y + j) * dst.Paso + r.X, s.Px + int64_t(by + j) * s.Paso + bx,
                 r.Ancho);
    }
    delete aparte;
    return r;
}

namespace {

// Nearest-neighbour map of one axis: destination index i (0..n-1, left to right) to the source
// offset (0..sn-1), sampling at pixel centres; mirrored when asked.
inline int32_t Muestra(int64_t i, int64_t n, int64_t sn, bool espejo) {
    int32_t k = int32_t(((2 * i + 1) * sn) / (2 * n));
    return espejo ? int32_t(sn - 1 - k) : k;
}

struct Tramo {
    int32_t Dx, Sx, N;
};

}  // namespace

Rect EstiraVista(const Vista& dst, int32_t x, int32_t y, int32_t ancho, int32_t alto,
                 const Vista& src0, int32_t sx, int32_t sy, int32_t sancho, int32_t salto, Rop rop) {
    if (!dst.Px || !src0.Px || ancho == 0 || alto == 0 || sancho == 0 || salto == 0) return Rect{};
    // A negative size spans the other way from its corner; opposite signs mirror.
    bool espejoX = (ancho < 0) != (sancho < 0), espejoY = (alto < 0) != (salto < 0);
    int64_t dx0 = ancho < 0 ? int64_t(x) + ancho : x, dy0 = alto < 0 ? int64_t(y) + alto : y;
    int64_t aw = std::abs(int64_t(ancho)), ah = std::abs(int64_t(alto));
    int64_t sx0 = sancho < 0 ? int64_t(sx) + sancho : sx, sy0 = salto < 0 ? int64_t(sy) + salto : sy;
    int64_t asw = std::abs(int64_t(sancho)), ash = std::abs(int64_t(salto));

    int64_t i0 = std::max<int64_t>(0, -dx0), i1 = std::min<int64_t>(aw, dst.Ancho - dx0);
    int64_t j0 = std::max<int64_t>(0, -dy0), j1 = std::min<int64_t>(ah, dst.Alto - dy0);
    if (i1 <= i0 || j1 <= j0) return Rect{};

    Vista src = src0;
    CopiaAparte* aparte = nullptr;
    if (MismoBuffer(dst, src0)) {
        Rect rs = Interseca(Rect{int32_t(sx0), int32_t(sy0), int32_t(asw), int32_t(ash)},
                            Rect{0, 0, src0.Ancho, src0.Alto});
        if (rs.Vacio()) return Rect{};
        aparte = new CopiaAparte(src0, rs);
        src = aparte->V;
        sx0 -= rs.X;
        sy0 -= rs.Y;
    }

    // Columns: which destination columns have a source column inside the source picture. The
    // tables live on the stack up to a screen's width, so the sprites of a frame allocate nothing.
    constexpr int64_t ColumnasEnPila = 2048;
    int32_t colPila[ColumnasEnPila];
    Tramo tramosPila[ColumnasEnPila];
    std::vector<int32_t> colMonton;
    std::vector<Tramo> tramosMonton;
    int32_t* col = colPila;
    Tramo* tramos = tramosPila;
    if (i1 - i0 > ColumnasEnPila) {
        colMonton.resize(size_t(i1 - i0));
        tramosMonton.resize(size_t(i1 - i0));
        col = colMonton.data();
        tramos = tramosMonton.data();
    }
    size_t numTramos = 0;
    int32_t minX = INT32_MAX, maxX = INT32_MIN;
    bool huecos = false;
    for (int64_t i = i0; i < i1; i++) {
        int64_t c = sx0 + Muestra(i, aw, asw, espejoX);
        int32_t d = int32_t(dx0 + i);
        if (c < 0 || c >= src.Ancho) {
            col[i - i0] = -1;
            huecos = true;
            continue;
        }
        col[i - i0] = int32_t(c);
        minX = std::min(minX, d);
        maxX = std::max(maxX, d);
        Tramo* ultimo = numTramos > 0 ? &tramos[numTramos - 1] : nullptr;
        if (ultimo && ultimo->Dx + ultimo->N == d && ultimo->Sx + ultimo->N == c)
            ultimo->N++;
        else
            tramos[numTramos++] = Tramo{d, int32_t(c), 1};
    }
    if (numTramos == 0) {
        delete aparte;
        return Rect{};
    }
    // Long runs of consecutive source pixels go through the vector kernels; otherwise gather.
    bool porTramos = huecos || int64_t(numTramos) * 8 <= (i1 - i0);
    int32_t primera = int32_t(dx0 + i0);
    int32_t n = int32_t(i1 - i0);
    // Stretched taller, a source row serves several destination rows in a row: it is gathered
    // once and then combined with the vector kernels.
    Color filaPila[ColumnasEnPila];
    std::vector<Color> filaMonton;
    Color* reunida = nullptr;
    int64_t filaReunida = -1;
    if (!porTramos && ah > ash) {
        reunida = filaPila;
        if (n > ColumnasEnPila) {
            filaMonton.resize(size_t(n));
            reunida = filaMonton.data();
        }
    }

    int32_t minY = INT32_MAX, maxY = INT32_MIN;
    for (int64_t j = j0; j < j1; j++) {
        int64_t f = sy0 + Muestra(j, ah, ash, espejoY);
        if (f < 0 || f >= src.Alto) continue;
        int32_t dyy = int32_t(dy0 + j);
        minY = std::min(minY, dyy);
        maxY = std::max(maxY, dyy);
        Color* d = dst.Px + int64_t(dyy) * dst.Paso;
        const Color* s = src.Px + f * src.Paso;
        if (porTramos) {
            for (size_t t = 0; t < numTramos; t++) Fila(rop, d + tramos[t].Dx, s + tramos[t].Sx, tramos[t].N);
        } else if (reunida) {
            if (f != filaReunida) {
                FilaTabla<Rop::SRCCOPY>(reunida, s, col, n);
                filaReunida = f;
            }
            Fila(rop, d + primera, reunida, n);
        } else {
            switch (rop) {
                case Rop::SRCCOPY: FilaTabla<Rop::SRCCOPY>(d + primera, s, col, n); break;
                case Rop::SRCAND: FilaTabla<Rop::SRCAND>(d + primera, s, col, n); break;
                case Rop::MERGEPAINT: FilaTabla<Rop::MERGEPAINT>(d + primera, s, col, n); break;
            }
        }
    }
    delete aparte;
    if (minY > maxY) return Rect{};
    return Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

namespace {

// One row into two places; streaming stores where a place is 16-byte aligned.
void FilaDoble(Color* a, Color* b, const Color* s, int32_t n) {
    int32_t i = 0;
#if defined(__SSE2__)
    for (; i < n && (reinterpret_cast<uintptr_t>(a + i) & 15) != 0; i++) a[i] = b[i] = s[i];
    if ((reinterpret_cast<uintptr_t>(b + i) & 15) == 0) {
        for (; i + 4 <= n; i += 4) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            _mm_stream_si128(reinterpret_cast<__m128i*>(a + i), v);
            _mm_stream_si128(reinterpret_cast<__m128i*>(b + i), v);
        }
    } else {
        for (; i + 4 <= n; i += 4) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            _mm_stream_si128(reinterpret_cast<__m128i*>(a + i), v);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(b + i), v);
        }
    }
#endif
    for (; i < n; i++) a[i] = b[i] = s[i];
}

}  // namespace

void CopiaDoble(const Vista& a, int32_t ax, int32_t ay, const Vista& b, int32_t bx, int32_t by, int32_t ancho,
                int32_t alto, const Vista& src, int32_t sx, int32_t sy) {
    for (int32_t j = 0; j < alto; j++)
        FilaDoble(a.Px + int64_t(ay + j) * a.Paso + ax, b.Px + int64_t(by + j) * b.Paso + bx,
                  src.Px + int64_t(sy + j) * src.Paso + sx, ancho);
#if defined(__SSE2__)
    _mm_sfence();  // the streamed pixels are in memory before anyone is told
#endif
}

void RellenaVista(const Vista& v, const Rect& r0, Color c) {
    Rect r = Interseca(r0, Rect{0, 0, v.Ancho, v.Alto});
    for (int32_t j = 0; j < r.Alto; j++) {
        Color* f = v.Px + int64_t(r.Y + j) * v.Paso + r.X;
        std::fill(f, f + r.Ancho, c);
    }
}

void BitBlt(Superficie& dst, int32_t x, int32_t y, int32_t ancho, int32_t alto, const Superficie& src,
            int32_t sx, int32_t sy, Rop rop) {
    // A whole frame onto the shown view: the backend may copy and show it in one pass.
    if (rop == Rop::SRCCOPY && CopiaYPresentaVista && !dst.Persistente && &dst != &src && dst.Px && src.Px &&
        x == 0 && y == 0 && ancho == dst.Ancho && alto == dst.Alto && sx >= 0 && sy >= 0 &&
        sx + ancho <= src.Ancho && sy + alto <= src.Alto && CopiaYPresentaVista(dst, src, sx, sy))
        return;
    Rect r = CopiaVista(VistaDe(dst), x, y, ancho, alto, VistaDe(src), sx, sy, rop);
    if (!r.Vacio()) MarcaCambio(dst, r.X, r.Y, r.Ancho, r.Alto);
}

void StretchBlt(Superficie& dst, int32_t x, int32_t y, int32_t ancho, int32_t alto, const Superficie& src,
                int32_t sx, int32_t sy, int32_t sancho, int32_t salto, Rop rop) {
    Rect r = EstiraVista(VistaDe(dst), x, y, ancho, alto, VistaDe(src), sx, sy, sancho, salto, rop);
    if (!r.Vacio()) MarcaCambio(dst, r.X, r.Y, r.Ancho, r.Alto);
}

void Caja(Superficie& s, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color c) {
    Rect r{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1};
    r = Interseca(r, Rect{0, 0, s.Ancho, s.Alto});
    if (r.Vacio() || !s.Px) return;
    RellenaVista(VistaDe(s), r, c);
    MarcaCambio(s, r.X, r.Y, r.Ancho, r.Alto);
}

namespace {

// Clips the segment to a box (Liang-Barsky); false when nothing is left.
bool RecortaSegmento(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin,
                     double xmax, double ymax) {
    double t0 = 0, t1 = 1, dx = x2 - x1, dy = y2 - y1;
    double p[4] = {-dx, dx, -dy, dy};
    double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
    for (int k = 0; k < 4; k++) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
        } else {
            double t = q[k] / p[k];
            if (p[k] < 0) t0 = std::max(t0, t);
            else t1 = std::min(t1, t);
        }
    }
    if (t0 > t1) return false;
    double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = ax;
    y1 = ay;
    return true;
}

}  // namespace

void Linea(Superficie& s, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color c) {
    if (!s.Px) return;
    int32_t w = std::max(1, s.AnchoPluma);
    int32_t bajo = (w - 1) / 2, alto = w / 2;  // pen offsets around the centre pixel
    int64_t X1 = x1, Y1 = y1, X2 = x2, Y2 = y2;
    // Very long lines are first cut to the surface (plus the pen) so the walk stays short.
    if (std::max(std::llabs(X2 - X1), std::llabs(Y2 - Y1)) > 20000) {
        double a = double(X1), b = double(Y1), e = double(X2), f = double(Y2);
        if (!RecortaSegmento(a, b, e, f, -w - 1.0, -w - 1.0, s.Ancho + w + 1.0, s.Alto + w + 1.0)) return;
        X1 = int64_t(a); Y1 = int64_t(b); X2 = int64_t(e); Y2 = int64_t(f);
    }
    // The pen: a disc of diameter w (a square for 1 and 2 pixels). The game's pens fit the
    // fixed buffer, so a line allocates nothing; only a pen wider than 16 takes the heap.
    std::pair<int32_t, int32_t> fija[256];
    std::vector<std::pair<int32_t, int32_t>> grande;
    if (w > 16) grande.resize(size_t(w) * size_t(w));
    std::pair<int32_t, int32_t>* celdas = w > 16 ? grande.data() : fija;
    size_t n = 0;
    double cx = (alto - bajo) / 2.0, r2 = (w / 2.0) * (w / 2.0);
    for (int32_t dy = -bajo; dy <= alto; dy++)
        for (int32_t dx = -bajo; dx <= alto; dx++) {
            double ex = dx - cx, ey = dy - cx;
            if (w <= 2 || ex * ex + ey * ey <= r2 + 0.25) celdas[n++] = {dx, dy};
        }
    const std::pair<int32_t, int32_t>* const pluma = celdas;
    int64_t dx = std::llabs(X2 - X1), dy = -std::llabs(Y2 - Y1);
    int64_t px = X1 < X2 ? 1 : -1, py = Y1 < Y2 ? 1 : -1;
    int64_t err = dx + dy, x = X1, y = Y1;
    int32_t minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
    for (;;) {
        for (size_t k = 0; k < n; k++) {
            const auto [ox, oy] = pluma[k];
            int64_t qx = x + ox, qy = y + oy;
            if (qx >= 0 && qy >= 0 && qx < s.Ancho && qy < s.Alto) {
                s.PonPixel(int32_t(qx), int32_t(qy), c);
                minX = std::min(minX, int32_t(qx)); maxX = std::max(maxX, int32_t(qx));
                minY = std::min(minY, int32_t(qy)); maxY = std::max(maxY, int32_t(qy));
            }
        }
        if (x == X2 && y == Y2) break;
        int64_t e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += px; }
        if (e2 <= dx) { err += dx; y += py; }
    }
    if (minX <= maxX) MarcaCambio(s, minX, minY, maxX - minX + 1, maxY - minY + 1);
}

Color ColorConsola(int n) {
    static constexpr Color Tabla[16] = {
        RGB(0, 0, 0),       RGB(0, 0, 128),     RGB(0, 128, 0),     RGB(0, 128, 128),
        RGB(128, 0, 0),     RGB(128, 0, 128),   RGB(128, 128, 0),   RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(0, 0, 255),     RGB(0, 255, 0),     RGB(0, 255, 255),
        RGB(255, 0, 0),     RGB(255, 0, 255),   RGB(255, 255, 0),   RGB(255, 255, 255)};
    return Tabla[n & 15];
}
