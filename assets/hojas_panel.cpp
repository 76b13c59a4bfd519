// The panel's sheets: sixteen colour columns for the bars and gauges, the cream digits and the
// label block with its dotted leaders.
#include "assets/hojas_panel.h"

#include <algorithm>
#include <string>

#include "assets/fuente.h"
#include "assets/pincel.h"

namespace {


void Rellena(Superficie& s, int32_t x0, int32_t y0, int32_t x1, int32_t y1, Color c) {
    for (int32_t y = y0; y <= y1; y++)
        for (int32_t x = x0; x <= x1; x++) s.PonPixel(x, y, c);
}

// Digit colour: pale cream, a touch warmer towards the foot so it reads as lit from above.
Color Crema(int32_t fila, int32_t alto) {
    int t = alto > 1 ? fila * 32 / (alto - 1) : 0;
    return RGB(255, 250 - t / 2, 228 - t);
}

}  // namespace

void PintaHojaBarras(Superficie& s) {
    s.Crea(384, 1000);
    const Color planos[8] = {Blanco, RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
                             RGB(255, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255), Negro};
    // Channels lit in the shaded columns 8..14: grey, red, green, blue, yellow, cyan, magenta.
    const int canales[7][3] = {{1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
    Color fila[384];
    for (int k = 0; k < 16; k++)
        for (int c = 0; c < 24; c++) {
            Color col;
            if (k < 8) {
                col = planos[k];
            } else if (k < 15) {
                int i = c <= 9 ? 25 * (c + 1) : c <= 14 ? 250 : 25 * (24 - c);
                const int* h = canales[k - 8];
                col = RGB(i * h[0], i * h[1], i * h[2]);
            } else {
                int g = 10 * std::min(9, 10 * c / 24);
                col = RGB(g, g, g);
            }
            fila[24 * k + c] = col;
        }
    for (int32_t y = 0; y < 1000; y++)
        for (int32_t x = 0; x < 384; x++) s.PonPixel(x, y, fila[x]);
}

void PintaHojaNumeros(Superficie& s) {
    s.Crea(36, 280);
    // The font's digits at 3 px a unit, every stroke widened by one pixel to the right: a bold
    // 16 x 27 face that still reads when the level screen stretches it 2.2 x 2.5.
    TipoLetra letra;
    for (int d = 0; d < 10; d++) {
        int32_t y = 28 * d;
        PintaTexto(s, 18, y, std::string(1, char('0' + d)), letra, Negro);
        for (int32_t f = 0; f < 27; f++) {
            for (int32_t x = 16; x >= 1; x--)
                if (s.Pixel(18 + x - 1, y + f) == Negro) s.PonPixel(18 + x, y + f, Negro);
            for (int32_t x = 0; x < 17; x++)
                if (s.Pixel(18 + x, y + f) == Negro) s.PonPixel(x, y + f, Crema(f, 27));
        }
    }
    for (int32_t y = 0; y < 280; y++) {
        s.PonPixel(17, y, AzulSeparador);
        s.PonPixel(35, y, AzulSeparador);
    }
    for (int d = 0; d < 10; d++) Rellena(s, 0, 28 * d + 27, 35, 28 * d + 27, AzulSeparador);
}

void PintaHojaLetras(Superficie& s) {
    s.Crea(197, 806);
    const Color titulo = RGB(255, 214, 72);
    const Color etiqueta = RGB(246, 236, 204);
    const Color puntos = RGB(176, 166, 136);
    // Image and mask share one layout; the mask sits 403 rows lower.
    auto pinta = [&](int32_t dy, bool mascara) {
        auto tinta = [&](Color c) { return mascara ? Negro : c; };
        TipoLetra grande{4, 34, 1, false};
        std::string cabecera = "PERSONAS";
        PintaTexto(s, (196 - AnchoTexto(cabecera, grande)) / 2, dy, cabecera, grande, tinta(titulo));
        TipoLetra letra;
        const char* rotulos[8] = {"LIBRES", "ABDUCIDAS", "SALVADAS", "LIBERADAS",
                                  "MUERTAS", "%", "ESCUDO", "ENERGIA"};
        const int32_t filas[8] = {51, 90, 129, 168, 207, 246, 335, 373};
        for (int i = 0; i < 8; i++) {
            int32_t y = dy + filas[i];
            PintaTexto(s, 0, y, rotulos[i], letra, tinta(etiqueta));
            // The leader starts one dot-pitch after the label (after the threshold gap in
            // the "%" row) and runs to the sheet's right edge on the label's baseline.
            int32_t desde = i == 5 ? 72 : AnchoTexto(rotulos[i], letra) + 6;
            for (int32_t x = 195 - 2; x >= desde; x -= 6) Rellena(s, x, y + 24, x + 2, y + 26, tinta(puntos));
        }
        // A thin rule between the people rows and the craft rows.
        for (int32_t x = 0; x <= 195; x += 3) Rellena(s, x, dy + 303, x + 1, dy + 304, tinta(puntos));
    };
    pinta(0, false);
    pinta(403, true);
    for (int32_t x = 0; x < 197; x++) {
        s.PonPixel(x, 402, AzulSeparador);
        s.PonPixel(x, 805, AzulSeparador);
    }
    for (int32_t y = 0; y < 806; y++) s.PonPixel(196, y, AzulSeparador);
}
