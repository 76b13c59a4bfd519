// What shadows, clouds and the storm do to the colours beneath them, and the colours of the
// natural look that they treat well. The view's raster rules are bitwise: a shadow is the grey
// (150, 150, 150) ANDed, a light cloud ORs the complement of its grey, the storm ANDs its grey.
// So a colour darkens or lightens evenly only if its bits suit the rules; the town is painted
// in colours chosen for them, dithered so that its shades and grain survive.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/plataforma.h"

// The clouds' greys besides white: the rim, the body and the heart of a cloud. A light cloud
// lifts a channel by at most 31, 63 and 127 there (the heart whitens what it covers), the
// storm takes off as much at most.
inline constexpr int GrisesNube[] = {224, 192, 128};

constexpr Color GrisPuro(int g) { return RGB(g, g, g); }
inline Color BajoSombra(Color c) { return c & RGB(150, 150, 150); }
inline Color BajoNube(Color c, int gris) { return c | GrisPuro(255 - gris); }
inline Color BajoTormenta(Color c, int gris) { return c & GrisPuro(gris); }

// Whether a change reads as what it stands for:
// - a shadow darkens to 25..80 % of the luma, keeps the hue within 30 degrees and grows no
//   more vivid (saturation);
// - a light cloud lightens, keeps the hue within 20 degrees and grows no more vivid;
// - the storm darkens and keeps the hue within 30 degrees.
// A colour nearly grey (channels within 8 of each other) has no hue to lose, and a result
// nearly grey neither turns another hue nor grows vivid.
bool SombraBuena(Color antes);
bool NubeBuena(Color antes, int gris);
bool TormentaBuena(Color antes, int gris);
// All of them, for every cloud grey.
bool ColorIdoneo(Color c);

// The distinct colours of a picture with their pixels, and the greys of a cloud besides white:
// what the measures of the rules go through.
struct ColorContado {
    Color c;
    uint32_t n;
};
std::vector<ColorContado> CuentaColores(const Superficie& s);
std::vector<int> GrisesDeNube(const Superficie& nube);

// Dithers the natural look onto the palette of idoneous colours: a colour becomes the nearest
// one, or an ordered dither of two that averages to it. An idoneous colour (with even channels)
// comes back unchanged, so what is dithered once passes a second time as it is. Remembers the
// plans of the colours it has met: one per thread.
class Trama {
public:
    Trama();
    Color operator()(Color c, int32_t x, int32_t y);
    void Fila(Color* fila, int32_t x0, int32_t ancho, int32_t y);

private:
    struct Recuerdo {
        Color c = 0xFFFFFFFFu, a = 0, b = 0;
        int cuota = 0;  // of 64 pixels, those that take b
    };
    std::vector<Recuerdo> memoria_;
    const Recuerdo& Plan(Color c);
};
