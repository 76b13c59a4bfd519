// Colours, light and noise shared by the town picture and the town pieces.
#include "assets/pintura_ciudad.h"

#include <algorithm>
#include <cmath>

#include "base/redondeo.h"

namespace {

int Limita(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// The factor is in 256ths, so 256 leaves a channel as it is; the blue offset goes on after
// scaling. White at 150 with 14 extra blue becomes (149, 149, 163).
Color EscalaLuz(Color c, int f256, int azul) {
    return RGB(Limita(Rojo(c) * f256 / 256), Limita(Verde(c) * f256 / 256),
               Limita(Azul(c) * f256 / 256 + azul));
}

// Ink and brightness of a Spectrum colour (components 0, 0xD7 or 0xFF).
void Desglosa(Color c, int& tinta, bool& brillo) {
    int r = Rojo(c), g = Verde(c), b = Azul(c);
    // The threshold 0xE0 falls between the two lit strengths, 0xD7 and 0xFF, so one full channel
    // is enough to mark the colour bright.
    brillo = r > 0xE0 || g > 0xE0 || b > 0xE0;
    // Blue, red and green set bits 1, 2 and 4: (0xD7, 0xD7, 0) gives ink 6, not bright.
    tinta = (b > 0x60 ? 1 : 0) | (r > 0x60 ? 2 : 0) | (g > 0x60 ? 4 : 0);
}

// A tile of value noise on cells of 16, wrapping at its edges, built when the program starts.
std::array<uint8_t, LadoTablaRuido * LadoTablaRuido> HazTabla() {
    const int n = LadoTablaRuido / CeldaTablaRuido, c = CeldaTablaRuido;
    std::array<uint8_t, LadoTablaRuido * LadoTablaRuido> t{};
    // In the last cell i + 1 equals n, and the modulo takes it back to node 0; this is what makes
    // opposite edges of the tile meet without a seam.
    auto Nudo = [&](int i, int j) { return float(Hash(uint32_t(i % n), uint32_t(j % n), 77) & 255); };
    for (int y = 0; y < LadoTablaRuido; y++)
        for (int x = 0; x < LadoTablaRuido; x++) {
            int i = x / c, j = y / c;
            float fx = float(x % c) / c, fy = float(y % c) / c;
            // Easing flattens the slope at the nodes, so cell borders leave no crease: 0.25
            // becomes 0.156, while 0, 0.5 and 1 stay put.
            fx = fx * fx * (3 - 2 * fx);
            fy = fy * fy * (3 - 2 * fy);
            float a = Nudo(i, j), b = Nudo(i + 1, j), d = Nudo(i, j + 1), e = Nudo(i + 1, j + 1);
            float ab = a + (b - a) * fx, de = d + (e - d) * fx;
            t[size_t(y) * LadoTablaRuido + size_t(x)] = uint8_t(Trunca(ab + (de - ab) * fy));
        }
    return t;
}

}  // namespace

const std::array<uint8_t, LadoTablaRuido * LadoTablaRuido> TablaRuido = HazTabla();

// Normal colours change only for levels -2, -1, 1 and 2; any other level returns them untouched.
// Spectrum colours can only switch between bright, normal and black, so there levels beyond 2 or
// -2 act like the ends.
Color Luz(Color c, int nivel, bool spectrum) {
    if (!spectrum) {
        switch (nivel) {
        case -2: return EscalaLuz(c, 150, 14);
        case -1: return EscalaLuz(c, 200, 4);
        case 1: return EscalaLuz(c, 284, 0);
        case 2: return EscalaLuz(c, 330, 0);
        default: return c;
        }
    }
    int tinta;
    bool brillo;
    Desglosa(c, tinta, brillo);
    if (tinta == 0) return c;
    if (nivel >= 1) return ColorSpectrum(Tinta(tinta), true);
    if (nivel == -1) return ColorSpectrum(Tinta(tinta), false);
    // Two steps down need the starting brightness: bright yellow drops to normal yellow, but
    // normal yellow has nothing below it except black.
    if (nivel <= -2) return brillo ? ColorSpectrum(Tinta(tinta), false) : RGB(0, 0, 0);
    return c;
}

Color Sombra(Color c, bool spectrum) { return Luz(c, -2, spectrum); }

Color ColorTono(const Tono& t, int nivel, bool spectrum) {
    return Luz(spectrum ? t.Spectrum : t.Normal, nivel, spectrum);
}

Color Matiza(Color c, int d) {
    return RGB(Limita(Rojo(c) + d), Limita(Verde(c) + d), Limita(Azul(c) + d));
}

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = a * 0x8DA6B343u ^ b * 0xD8163841u ^ c * 0xCB1AB31Fu;
    // Multiplication carries bits only upwards, so the shifts bring the high bits down again;
    // HazTabla keeps just the low eight.
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

Color Textura(const Tono& t, int nivel, int32_t x, int32_t y, int amp, uint32_t semilla,
              bool spectrum) {
    Color c = ColorTono(t, nivel, spectrum);
    // Noise would produce colours outside the Spectrum set, so that look stays flat.
    if (spectrum || amp == 0) return c;
    // Noise is centred on 128: a value of 192 with amp 16 adds 64 * 16 / 128 = 8 to each channel.
    return Matiza(c, (RuidoPixel(x, y, semilla) - 128) * amp / 128);
}

// Both corners are inclusive and clipped to the surface; a rectangle wholly outside leaves the
// loops empty.
void Rellena(Superficie& s, int32_t x0, int32_t y0, int32_t x1, int32_t y1, Color c) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, s.Ancho - 1);
    y1 = std::min(y1, s.Alto - 1);
    for (int32_t y = y0; y <= y1; y++) {
        Color* f = s.Fila(y);
        for (int32_t x = x0; x <= x1; x++) f[x] = c;
    }
}

Color ColorAsfalto(int32_t x, int32_t y, bool spectrum) {
    if (spectrum) return TAsfalto.Spectrum;
    // Broad patches plus fine grain: a smooth value of 0.75 adds 2 and a pixel value of 214 adds
    // 86 / 43 = 2, lightening the asphalt by 4.
    int d = Trunca((RuidoSuave(x, y, 56, 11) - 0.5f) * 8) + (RuidoPixel(x, y, 12) - 128) / 43;
    return Matiza(TAsfalto.Normal, d);
}

namespace {
// Slabs of a side known when compiling: the divisions become multiplications.
template <int Lado>
Color Losas(const Tono& t, int32_t x, int32_t y, bool spectrum) {
    // The joint is the first row and column of each slab, so a side of 20 leaves a 19 x 19 face.
    bool junta = x % Lado == 0 || y % Lado == 0;
    if (spectrum) return Luz(t.Spectrum, junta ? -1 : 0, true);
    if (junta) return Matiza(t.Normal, -26);
    // Dividing by the side gives one noise value per slab: with side 20, x from 21 to 39 all read
    // index 1.
    int tono = (RuidoPixel(x / Lado, y / Lado, 31) - 128) / 18;
    return Matiza(t.Normal, tono + (RuidoPixel(x, y, 32) - 128) / 30);
}
}  // namespace

Color ColorLosas(const Tono& t, int32_t x, int32_t y, int lado, bool spectrum) {
    return lado == 40 ? Losas<40>(t, x, y, spectrum) : Losas<20>(t, x, y, spectrum);
}

// Here x1 and y1 are exclusive, unlike in Rellena, and only whole 4 x 4 blocks change: from 0 to
// 10, columns 8 and 9 stay as they were. x0 and y0 are not clipped, so they must not be negative.
void Achunka(Superficie& s, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    const Color blanco = ColorSpectrum(TintaBlanca, true), amarillo = ColorSpectrum(TintaAmarilla, true);
    for (int32_t y = y0; y + 4 <= y1 && y + 4 <= s.Alto; y += 4) {
        for (int32_t x = x0; x + 4 <= x1 && x + 4 <= s.Ancho; x += 4) {
            Color col[16];
            int num[16], n = 0, blancos = 0, amarillos = 0;
            for (int j = 0; j < 4; j++)
                for (int i = 0; i < 4; i++) {
                    Color c = s.Pixel(x + i, y + j);
                    if (c == blanco) blancos++;
                    if (c == amarillo) amarillos++;
                    int k = 0;
                    while (k < n && col[k] != c) k++;
                    if (k == n) {
                        col[n] = c;
                        num[n++] = 0;
                    }
                    num[k]++;
                }
            Color gana;
            // A straight one-pixel line across a block covers just 4 of its 16 pixels, so white
            // and yellow win from 4 up, even against 12 of another colour; white takes a tie.
            if (blancos >= 4 || amarillos >= 4) {
                gana = blancos >= amarillos ? blanco : amarillo;
            } else {
                int m = 0;
                // The strict comparison leaves a tie to the colour met first, reading row by row.
                for (int k = 1; k < n; k++)
                    if (num[k] > num[m]) m = k;
                gana = col[m];
            }
            for (int j = 0; j < 4; j++) {
                Color* f = s.Fila(y + j) + x;
                f[0] = f[1] = f[2] = f[3] = gana;
            }
        }
    }
}
