// Drawing helpers shared by the town picture and the town pieces: the colours of both looks,
// texture noise and the light (the sun stands to the upper right, shadows fall to the lower left).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "assets/pincel.h"
#include "platform/plataforma.h"

// A colour in both looks: the natural one and its Spectrum counterpart (one of the 8 inks,
// dark or bright).
struct Tono {
    Color Normal;
    Color Spectrum;
};
enum Tinta : uint8_t {
    TintaNegra, TintaAzul, TintaRoja, TintaMagenta, TintaVerde, TintaCian, TintaAmarilla, TintaBlanca
};
constexpr Color ColorSpectrum(Tinta t, bool brillo = false) {
    int v = brillo ? 0xFF : 0xD7;
    return RGB((t & 2) ? v : 0, (t & 4) ? v : 0, (t & 1) ? v : 0);
}

// The materials the town and its pieces share. Dark asphalt: the greys from 63 to 160 lose
// nearly all their light to a shadow, those from 48 to 62 a third of it.
inline constexpr Tono TAsfalto = {RGB(55, 57, 60), ColorSpectrum(TintaNegra)};
inline constexpr Tono TMarca = {RGB(228, 228, 218), ColorSpectrum(TintaBlanca, true)};
inline constexpr Tono TLosa = {RGB(176, 172, 164), ColorSpectrum(TintaBlanca)};
inline constexpr Tono TBordillo = {RGB(206, 204, 196), ColorSpectrum(TintaBlanca, true)};
inline constexpr Tono TPatio = {RGB(120, 120, 118), ColorSpectrum(TintaNegra)};
inline constexpr Tono TPiedra = {RGB(184, 180, 170), ColorSpectrum(TintaBlanca)};
inline constexpr Tono TMetal = {RGB(188, 190, 194), ColorSpectrum(TintaBlanca)};
inline constexpr Tono TAcero = {RGB(92, 102, 114), ColorSpectrum(TintaAzul)};
inline constexpr Tono TAmarillo = {RGB(232, 188, 40), ColorSpectrum(TintaAmarilla, true)};

// Light levels: -2 cast shadow, -1 a face turned from the sun, 0 flat, 1 a face to the sun,
// 2 a highlight. In the Spectrum look a level moves between black, dark and bright inks.
Color Luz(Color c, int nivel, bool spectrum);
Color Sombra(Color c, bool spectrum);  // Luz(c, -2)
Color ColorTono(const Tono& t, int nivel, bool spectrum);

// A natural colour made brighter or darker by `delta` on every channel.
Color Matiza(Color c, int delta);

// Deterministic white noise: a hash, and 0..255 per pixel.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c);
inline int RuidoPixel(int32_t x, int32_t y, uint32_t semilla) {
    return int(Hash(uint32_t(x), uint32_t(y), semilla) & 255);
}
// Smooth value noise 0..1 over cells of about `escala` pixels, read from a tiled table: the
// town's textures call it millions of times. (Ruido of pincel.h computes it exactly.)
constexpr int LadoTablaRuido = 256, CeldaTablaRuido = 16;
extern const std::array<uint8_t, LadoTablaRuido * LadoTablaRuido> TablaRuido;
inline float RuidoSuave(int32_t x, int32_t y, int escala, uint32_t semilla) {
    const uint32_t h = semilla * 2654435761u;
    const int32_t m = LadoTablaRuido - 1;
    int32_t tx = (x * CeldaTablaRuido / escala + int32_t(h >> 24)) & m;
    int32_t ty = (y * CeldaTablaRuido / escala + int32_t((h >> 16) & 255)) & m;
    return TablaRuido[size_t(ty) * LadoTablaRuido + size_t(tx)] * (1.0f / 255);
}

// A natural colour roughened by noise of amplitude `amp` (nothing in the Spectrum look).
Color Textura(const Tono& t, int nivel, int32_t x, int32_t y, int amp, uint32_t semilla,
              bool spectrum);
// Slightly cloudy asphalt, and square slabs of side `lado` (20 or 40) with their joints.
Color ColorAsfalto(int32_t x, int32_t y, bool spectrum);
Color ColorLosas(const Tono& t, int32_t x, int32_t y, int lado, bool spectrum);

// Puts a pixel when (x, y) lies inside the surface.
inline void PonSeguro(Superficie& s, int32_t x, int32_t y, Color c) {
    if (x >= 0 && y >= 0 && x < s.Ancho && y < s.Alto) s.PonPixel(x, y, c);
}
// Fills the rectangle [x0, x1] x [y0, y1] clipped to the surface.
void Rellena(Superficie& s, int32_t x0, int32_t y0, int32_t x1, int32_t y1, Color c);

// The chunky Spectrum pass over the rectangle [x0, x1) x [y0, y1): every 4 x 4 block takes the
// colour most of it has, except that bright white or yellow lines covering a quarter of it win,
// so thin markings survive.
void Achunka(Superficie& s, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
