// Checks of one cell of a sprite sheet, shared by the catalogue tests: image inside the mask,
// pure masks and shadows, separator lines, and the heading a silhouette (or a part of it) points along.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "platform/plataforma.h"

struct Rect {
    int x = 0, y = 0, ancho = 0, alto = 0;
};

inline std::string TextoColor(Color c) {
    std::ostringstream o;
    o << "(" << Rojo(c) << ", " << Verde(c) << ", " << Azul(c) << ")";
    return o.str();
}

inline bool DentroDe(const Superficie& s, Rect r) {
    return r.x >= 0 && r.y >= 0 && r.ancho > 0 && r.alto > 0 && r.x + r.ancho <= s.Ancho &&
           r.y + r.alto <= s.Alto;
}

// Every non-white pixel of the image cell lies on black in the mask cell at (mx, my).
inline ::testing::AssertionResult ImagenDentroDeMascara(const Superficie& img, Rect ci,
                                                        const Superficie& mas, int mx, int my) {
    if (!DentroDe(img, ci) || !DentroDe(mas, {mx, my, ci.ancho, ci.alto}))
        return ::testing::AssertionFailure() << "cell outside the picture";
    int fuera = 0, px = -1, py = -1;
    for (int y = 0; y < ci.alto; y++)
        for (int x = 0; x < ci.ancho; x++)
            if (img.Pixel(ci.x + x, ci.y + y) != RGB(255, 255, 255) && mas.Pixel(mx + x, my + y) != 0) {
                if (!fuera++) { px = x; py = y; }
            }
    if (fuera)
        return ::testing::AssertionFailure()
               << fuera << " image pixels outside the mask, first at cell (" << px << ", " << py
               << ") of the image cell at (" << ci.x << ", " << ci.y << ")";
    return ::testing::AssertionSuccess();
}

// Every pixel of the block is one of two colours.
inline ::testing::AssertionResult SoloDosColores(const Superficie& s, Rect r, Color a, Color b) {
    if (!DentroDe(s, r)) return ::testing::AssertionFailure() << "block outside the picture";
    for (int y = 0; y < r.alto; y++)
        for (int x = 0; x < r.ancho; x++) {
            Color c = s.Pixel(r.x + x, r.y + y);
            if (c != a && c != b)
                return ::testing::AssertionFailure()
                       << "pixel (" << r.x + x << ", " << r.y + y << ") is " << TextoColor(c)
                       << ", expected " << TextoColor(a) << " or " << TextoColor(b);
        }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult MascaraPura(const Superficie& s, Rect r) {
    return SoloDosColores(s, r, RGB(0, 0, 0), RGB(255, 255, 255));
}

inline ::testing::AssertionResult SombraPura(const Superficie& s, Rect r) {
    return SoloDosColores(s, r, RGB(150, 150, 150), RGB(255, 255, 255));
}

// Every pixel of the block is colour c (a separator line is a block one pixel thick).
inline ::testing::AssertionResult TodoDeColor(const Superficie& s, Rect r, Color c) {
    if (!DentroDe(s, r)) return ::testing::AssertionFailure() << "block outside the picture";
    for (int y = 0; y < r.alto; y++)
        for (int x = 0; x < r.ancho; x++)
            if (s.Pixel(r.x + x, r.y + y) != c)
                return ::testing::AssertionFailure()
                       << "pixel (" << r.x + x << ", " << r.y + y << ") is "
                       << TextoColor(s.Pixel(r.x + x, r.y + y)) << ", expected " << TextoColor(c);
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SeparadorVertical(const Superficie& s, int x, Color c = RGB(0, 0, 255)) {
    return TodoDeColor(s, {x, 0, 1, s.Alto}, c);
}
inline ::testing::AssertionResult SeparadorHorizontal(const Superficie& s, int y, Color c = RGB(0, 0, 255)) {
    return TodoDeColor(s, {0, y, s.Ancho, 1}, c);
}

// Two cells hold the same silhouette (non-white pixels at the same places): a shadow and its
// mask, or the mask of one picture and of another.
inline ::testing::AssertionResult MismaSilueta(const Superficie& a, Rect ra, const Superficie& b, int bx, int by) {
    if (!DentroDe(a, ra) || !DentroDe(b, {bx, by, ra.ancho, ra.alto}))
        return ::testing::AssertionFailure() << "cell outside the picture";
    for (int y = 0; y < ra.alto; y++)
        for (int x = 0; x < ra.ancho; x++)
            if ((a.Pixel(ra.x + x, ra.y + y) != RGB(255, 255, 255)) !=
                (b.Pixel(bx + x, by + y) != RGB(255, 255, 255)))
                return ::testing::AssertionFailure() << "silhouettes differ at cell (" << x << ", " << y << ")";
    return ::testing::AssertionSuccess();
}

// The silhouette (non-white pixels) of a cell: its size and centroid in continuous cell
// coordinates (pixel (i, j) has its centre at (i + 0.5, j + 0.5)).
struct Silueta {
    int pixeles = 0;
    double cx = 0, cy = 0;
};

// The same for the pixels whose colour passes `toma` (one part of a sprite, told by its colour).
template <class F>
Silueta MideSilueta(const Superficie& s, Rect r, F toma) {
    Silueta m;
    for (int y = 0; y < r.alto; y++)
        for (int x = 0; x < r.ancho; x++)
            if (toma(s.Pixel(r.x + x, r.y + y))) {
                m.pixeles++;
                m.cx += x + 0.5;
                m.cy += y + 0.5;
            }
    if (m.pixeles) { m.cx /= m.pixeles; m.cy /= m.pixeles; }
    return m;
}

inline Silueta MideSilueta(const Superficie& s, Rect r) {
    return MideSilueta(s, r, [](Color c) { return c != RGB(255, 255, 255); });
}

// Degrees clockwise from up of the step (dx, dy), y downwards, in [0, 360).
inline double RumboDe(double dx, double dy) {
    double a = std::atan2(dx, -dy) * 180.0 / 3.14159265358979;
    return a < 0 ? a + 360 : a;
}

// Degrees clockwise from up of the line from the cell's centre to the silhouette's centroid,
// and that line's length in pixels.
inline double RumboSilueta(const Superficie& s, Rect r, double* largo = nullptr) {
    Silueta m = MideSilueta(s, r);
    double dx = m.cx - r.ancho / 2.0, dy = m.cy - r.alto / 2.0;
    if (largo) *largo = std::hypot(dx, dy);
    return RumboDe(dx, dy);
}

// The direction of the silhouette's long axis, degrees clockwise from up, folded into [0, 180):
// for elongated shapes whose two ends cannot be told apart by the centroid.
inline double EjeSilueta(const Superficie& s, Rect r) {
    Silueta m = MideSilueta(s, r);
    double a = 0, b = 0, c = 0;
    for (int y = 0; y < r.alto; y++)
        for (int x = 0; x < r.ancho; x++)
            if (s.Pixel(r.x + x, r.y + y) != RGB(255, 255, 255)) {
                double dx = x + 0.5 - m.cx, dy = y + 0.5 - m.cy;
                a += dx * dx; b += dy * dy; c += dx * dy;
            }
    double t = 0.5 * std::atan2(2 * c, a - b);  // from the x axis, y downwards
    double g = std::atan2(std::cos(t), -std::sin(t)) * 180.0 / 3.14159265358979;
    g = std::fmod(g, 180.0);
    return g < 0 ? g + 180 : g;
}

// For shapes too small or too even for a centroid: the number of steps (of 360 / pasos degrees,
// clockwise) by which the reference cell's silhouette, turned about its centre, best matches
// the cell's.
inline int RumboPorGiro(const Superficie& s, Rect ref, Rect celda, int pasos = 32) {
    int mejor = 0;
    long long mejorCuenta = -1;
    for (int j = 0; j < pasos; j++) {
        double a = j * 2 * 3.14159265358979 / pasos, c = std::cos(a), sn = std::sin(a);
        long long cuenta = 0;
        for (int y = 0; y < celda.alto; y++)
            for (int x = 0; x < celda.ancho; x++) {
                // The pixel of the reference that lands here when turned by a.
                double px = x + 0.5 - celda.ancho / 2.0, py = y + 0.5 - celda.alto / 2.0;
                double rx = px * c + py * sn + ref.ancho / 2.0, ry = -px * sn + py * c + ref.alto / 2.0;
                int ix = int(std::floor(rx)), iy = int(std::floor(ry));
                bool enRef = ix >= 0 && iy >= 0 && ix < ref.ancho && iy < ref.alto &&
                             s.Pixel(ref.x + ix, ref.y + iy) != RGB(255, 255, 255);
                bool enCelda = s.Pixel(celda.x + x, celda.y + y) != RGB(255, 255, 255);
                cuenta += enRef == enCelda;
            }
        if (cuenta > mejorCuenta) { mejorCuenta = cuenta; mejor = j; }
    }
    return mejor;
}

// a - b folded into (-180, 180].
inline double DiferenciaAngulo(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d <= -180) d += 360;
    if (d > 180) d -= 360;
    return d;
}
