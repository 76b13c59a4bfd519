// The town pieces that are also sprites: the road bridge over the railway, the escalator, the
// beacon on the tower, and the hangar's roof and inside. The town painter bakes the same ones.
#include "assets/piezas_ciudad.h"

#include <algorithm>
#include <cmath>

#include "assets/luces.h"
#include "assets/pincel.h"
#include "assets/pintura_ciudad.h"
#include "assets/trazado.h"
#include "base/redondeo.h"

namespace {

// ---------------------------------------------------------------- bridge

// A column of the bridge by its role: x 0..29 parapet, 30..69 footway, 70..149 the two lanes,
// 150..189 footway, 190..219 parapet (lined up with the road below it).
Color ColorPuente(int x, int y, bool sp) {
    const int py = ((y % LadoCelda) + LadoCelda) % LadoCelda;
    const bool farola = y % 80 >= 18 && y % 80 < 22;
    if (x < 30 || x >= 190) {
        int l = x < 30 ? x : 219 - x;  // from the outer edge
        if (l < 12) {
            // The girder's top chord, painted steel with its ribs.
            const Tono viga = {RGB(78, 108, 116), ColorSpectrum(TintaCian)};
            int nivel = l == 0 ? (x < 30 ? -1 : 1) : ((y % 12 == 0) ? -1 : ((y % 12 == 1) ? 1 : 0));
            if (l == 11) nivel = -2;
            return Textura(viga, nivel, x, y, 6, 201, sp);
        }
        // Lamp post on the parapet.
        if (farola && l >= 16 && l < 22) return Textura(TAcero, 1, x, y, 0, 0, sp);
        const Tono muro = {RGB(204, 198, 184), ColorSpectrum(TintaBlanca, true)};
        int nivel = (l == 12 || l == 29) ? ((x < 30) == (l == 29) ? 1 : -1) : 0;
        return Textura(muro, nivel, x, y, 8, 202, sp);
    }
    if (x < 70 || x >= 150) {
        // Footway with its kerb towards the lanes; the lamp's arm reaches over it.
        int haciaCalzada = x < 70 ? 69 - x : x - 150;
        if (farola && (x < 70 ? x < 44 : x >= 176)) {
            bool cabeza = x < 70 ? x >= 38 : x < 182;
            return cabeza ? Textura(TAmarillo, 1, x, y, 0, 0, sp) : Textura(TAcero, 0, x, y, 0, 0, sp);
        }
        Color c;
        if (haciaCalzada < 3) {
            int nivel = haciaCalzada == 0 ? (x < 70 ? 1 : -1) : 0;
            c = Textura(TBordillo, nivel, x, y, 8, 203, sp);
        } else {
            c = ColorLosas(TLosa, x - 30 + 200, y, 20, sp);
        }
        // The east parapet shades the footway beside it.
        if (x >= 184) c = Sombra(c, sp);
        return c;
    }
    // The lanes: dashed centre line between them, the kerb's shadow along the east side.
    Color c = ColorAsfalto(x, y, sp);
    if ((x == 109 || x == 110) && py >= 8 && py < 32) c = Textura(TMarca, 0, x, y, 14, 204, sp);
    if (x >= 148) c = Sombra(c, sp);
    return c;
}

// ---------------------------------------------------------------- escalator

// Steps every 16 pixels along x: a yellow nose, the riser's shadow, then the grooved tread.
// The halves start 8 pixels apart in the step pattern, so swapping them moves the steps.
Color ColorEscalera(int x, int y, bool sp) {
    x %= 16;  // the whole picture repeats every step
    if (y < 4 || y >= 36) {
        int nivel = y == 0 ? 1 : (y == 39 ? -1 : 0);
        return Textura(TMetal, nivel, x, y, 6, 211, sp);
    }
    if (y < 7 || y >= 33) return Luz(sp ? ColorSpectrum(TintaNegra) : RGB(30, 30, 34), 0, sp);
    int k = x % 16;
    if (k < 2) return Textura(TAmarillo, 0, x, y, 10, 212, sp);
    if (k < 4) return sp ? ColorSpectrum(TintaNegra) : RGB(44, 46, 50);
    bool ranura = y % 2 == 0;
    return Textura(TMetal, ranura ? -1 : 0, x, y, 5, 213, sp);
}

// ---------------------------------------------------------------- beacon

const Tono Balizas[3] = {
    {RGB(236, 44, 40), ColorSpectrum(TintaRoja, true)},
    {RGB(252, 222, 44), ColorSpectrum(TintaAmarilla, true)},
    {RGB(52, 112, 252), ColorSpectrum(TintaAzul, true)},
};

Color ColorPincho(int x, int y, int cuadro, bool sp) {
    const float cx = 32, cy = 32;
    float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
    float r = std::sqrt(dx * dx + dy * dy);
    const Tono& baliza = Balizas[cuadro];
    // Dome of the beacon, lit from the upper right.
    if (r < 10) {
        float nx = dx / 10, ny = dy / 10, nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
        float luz = nx * LuzX + ny * LuzY + nz * LuzZ;
        if (luz > 0.93f) return sp ? ColorSpectrum(TintaBlanca, true) : RGB(255, 255, 240);
        if (sp) return Luz(baliza.Spectrum, luz > 0.45f ? 0 : -1, true);
        return Escala(baliza.Normal, 0.55f + 0.6f * luz);
    }
    int m = std::min({x, y, 63 - x, 63 - y});
    // The plate's bevel.
    const Tono bisel = {TAcero.Normal, ColorSpectrum(TintaCian)};
    const Tono placa = {TAcero.Normal, ColorSpectrum(TintaNegra)};
    if (m < 3) {
        int nivel = (y == 0 || x == 63 || (m < 3 && (y < 3 || x > 60))) ? 1 : -1;
        return Textura(bisel, nivel, x, y, 4, 221, sp);
    }
    // The mast's shadow falls to the lower left.
    float t = -0.6f * dx + 0.8f * dy;
    float lado = std::abs(0.8f * dx + 0.6f * dy);
    bool sombra = t > 0 && t < 24 && lado < 1.6f;
    Color c;
    if (r >= 24 && r < 28) {
        // Hazard ring.
        float ang = std::atan2(dy, dx);
        bool franja = Suelo((ang + 3.1416f) / 6.2832f * 16) % 2 == 0;
        c = franja ? (sp ? ColorSpectrum(TintaBlanca, true) : Textura(TAmarillo, 0, x, y, 8, 222, false))
                   : (sp ? ColorSpectrum(TintaNegra) : RGB(30, 30, 30));
    } else if (r < 22) {
        // The beacon's glow on the plate.
        float g = std::max(0.0f, 1 - (r - 10) / 12);
        c = sp ? (g > 0.5f ? Luz(baliza.Spectrum, -1, true) : ColorSpectrum(TintaNegra))
               : Mezcla(RGB(60, 64, 72), baliza.Normal, g * 0.7f);
    } else {
        c = Textura(placa, -1, x, y, 6, 223, sp);
        if (!sp && ((x - 3) % 20 == 0 || (y - 3) % 20 == 0)) c = Matiza(c, -16);
    }
    return sombra ? Sombra(c, sp) : c;
}

// ---------------------------------------------------------------- hangar

// The frame round both hangar pictures: a steel rim with rivets, lit on its north and east.
bool ColorMarco(int x, int y, bool sp, Color& c) {
    int m = std::min({x, y, 159 - x, 159 - y});
    if (m >= 8) return false;
    int nivel = 0;
    if (m == 0) nivel = (y == 0 || x == 159) ? 1 : -1;
    else if (m == 7) nivel = (y == 7 || x == 152) ? -1 : 1;
    bool remache = m == 4 && ((x + y) % 16 == 0);
    c = Textura(TAcero, remache ? 2 : nivel, x, y, 5, 231, sp);
    return true;
}

Color ColorTecho(int x, int y, bool sp) {
    Color c;
    if (ColorMarco(x, y, sp, c)) return c;
    int m = std::min({x, y, 159 - x, 159 - y});
    if (m < 18) {
        bool franja = ((x + y) / 8) % 2 == 0;
        return franja ? Textura(TAmarillo, 0, x, y, 8, 232, sp)
                      : (sp ? ColorSpectrum(TintaNegra) : RGB(34, 34, 36));
    }
    const Tono placa = {RGB(104, 114, 100), ColorSpectrum(TintaVerde)};
    float dx = x + 0.5f - 80, dy = y + 0.5f - 80;
    float r = std::sqrt(dx * dx + dy * dy);
    if (std::abs(r - 46) < 3 || ((std::abs(dx) < 2.5f || std::abs(dy) < 2.5f) && r < 22 && r > 8))
        return Textura(TMarca, 0, x, y, 10, 233, sp);
    // Panels with seams: a dark groove and a lit edge after it.
    int px = (x - 18) % 31, py = (y - 18) % 31;
    if (px == 0 || py == 0) return Textura(placa, -2, x, y, 0, 0, sp);
    if (px == 1 || py == 1) return Textura(placa, 1, x, y, 0, 0, sp);
    if ((px == 4 || px == 27) && (py == 4 || py == 27)) return Textura(TMetal, 1, x, y, 0, 0, sp);
    return Textura(placa, 0, x, y, 7, 234, sp);
}

Color ColorInterior(int x, int y) {
    Color c;
    if (ColorMarco(x, y, false, c)) return c;
    // The pit's walls: the west and south ones face the sun.
    int dO = x - 8, dE = 151 - x, dN = y - 8, dS = 151 - y;
    int m = std::min({dO, dE, dN, dS});
    if (m < 14) {
        int nivel = m == dO ? 1 : (m == dS ? 0 : (m == dN ? -1 : -2));
        int a = (m == dO || m == dE) ? y : x;
        bool costilla = a % 12 == 0;
        return Textura(TAcero, costilla ? nivel - 1 : nivel, x, y, 5, 241, false);
    }
    // The floor, with the landing ring, hazard bands and lights along the edges.
    int f = std::min({x - 22, y - 22, 137 - x, 137 - y});
    Color suelo;
    float dx = x + 0.5f - 80, dy = y + 0.5f - 80;
    float r = std::sqrt(dx * dx + dy * dy);
    if (f < 6) {
        bool franja = ((x + y) / 6) % 2 == 0;
        suelo = franja ? TAmarillo.Normal : RGB(30, 30, 32);
    } else if (f < 9 && ((std::min(y - 22, 137 - y) == f ? x : y) % 20) / 3 == 3) {
        suelo = RGB(250, 250, 210);  // lamps set in the floor along its edges
    } else if (std::abs(r - 42) < 2.5f || ((std::abs(dx) < 1.5f || std::abs(dy) < 1.5f) && r < 30)) {
        suelo = TAmarillo.Normal;
    } else {
        suelo = Textura(TPatio, -1, x, y, 8, 242, false);
    }
    // The rim's shadow on the floor along the north and east walls.
    if (y - 22 < 10 || 137 - x < 8) suelo = Sombra(suelo, false);
    return suelo;
}

// The natural look comes dithered onto the colours shadows and clouds treat well, as the town
// itself; `yMapa` keeps a bridge's dither in step with the longer bridge baked into the town.
void PorPixel(Superficie& s, int x0, int y0, int w, int h, bool sp, auto&& f, int32_t yMapa = 0) {
    Trama trama;
    for (int y = 0; y < h && y0 + y < s.Alto; y++)
        for (int x = 0; x < w && x0 + x < s.Ancho; x++) {
            Color c = f(x, y);
            s.PonPixel(x0 + x, y0 + y, sp ? c : trama(c, x, yMapa + y));
        }
}

}  // namespace

void PintaTramoPuente(Superficie& s, int32_t yMapa, bool spectrum) {
    PorPixel(s, 0, 0, PuenteAncho, s.Alto, spectrum, [&](int x, int y) { return ColorPuente(x, yMapa + y, spectrum); }, yMapa);
}

void PintaTiraPuente(Superficie& s, bool spectrum) { PintaTramoPuente(s, PuenteY, spectrum); }

void PintaSpriEscalera(Superficie& s, bool spectrum) {
    PorPixel(s, 0, 0, EscaleraAncho, EscaleraAlto, spectrum, [&](int x, int y) { return ColorEscalera(x, y, spectrum); });
}

void PintaPincho(Superficie& s, bool spectrum) {
    for (int f = 0; f < 3; f++) {
        PorPixel(s, f * 65, 0, 64, 64, spectrum, [&](int x, int y) { return ColorPincho(x, y, f, spectrum); });
        if (spectrum) Achunka(s, f * 65, 0, f * 65 + 64, 64);
    }
    Rejilla(s, 65, 65);
}

void PintaAngarExterior(Superficie& s, bool spectrum) {
    PorPixel(s, 0, 0, AngarLado, AngarLado, spectrum, [&](int x, int y) { return ColorTecho(x, y, spectrum); });
}

void PintaAngarInterior(Superficie& s) {
    PorPixel(s, 0, 0, AngarLado, AngarLado, false, [&](int x, int y) { return ColorInterior(x, y); });
}
