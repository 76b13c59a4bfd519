// Boats on the lake: each turns one way at random short intervals and turns back at the shore.
#include "town/barcas.h"

#include "assets/formularios.h"
#include "assets/trazado.h"
#include "base/estado.h"
#include "base/rutinas.h"
#include "platform/plataforma.h"

namespace {

constexpr int32_t LadoBarca = 56;
// The lake, as bounds of a boat's top-left.
constexpr int32_t LagoMinX = LagoX0 * LadoCelda, LagoMaxX = (LagoX1 + 1) * LadoCelda - LadoBarca;
constexpr int32_t LagoMinY = LagoY0 * LadoCelda, LagoMaxY = (LagoY1 + 1) * LadoCelda - LadoBarca;

// Step of a heading in units: 0 none, 1 half step, 2 twice the half step, 3 the full step.
// Headings 8..15 are the opposites of 0..7.
constexpr int8_t UnidadX[8] = {0, 1, 3, 2, 3, 2, 3, 1};
constexpr int8_t UnidadY[8] = {-3, -2, -3, -1, 0, 1, 3, 2};

int32_t Medida(const TipoBarca& b, int8_t unidad) {
    const int32_t n = unidad < 0 ? -unidad : unidad;
    const int32_t v = n == 3 ? b.Paso : n * b.MedioPaso;
    return unidad < 0 ? -v : v;
}

// One axis: moves by d while the position lies strictly inside the bounds on the side it
// moves to; otherwise steps back by d and reverses the heading the boat had at the frame's
// start.
void MueveEje(int16_t& pos, int32_t d, int32_t minimo, int32_t maximo, int16_t rumboInicial,
              int16_t& rumbo) {
    if (d == 0) return;
    const bool libre = d > 0 ? pos < maximo : pos > minimo;
    if (libre) {
        pos = int16_t(pos + d);
    } else {
        pos = int16_t(pos - d);
        rumbo = int16_t((rumboInicial + 8) % 16);
    }
}

}  // namespace

void IniciaBarcas() {
    for (int i = 1; i <= NumBarcas; i++) {
        TipoBarca& b = Barcas[i];
        b.X = 3800;
        b.Y = 2900;
        b.Rumbo = 0;
        b.Contador = 20;
        do b.Giro = Aleatorio(-1, 1);
        while (b.Giro == 0);
        b.Paso = 5;
        b.MedioPaso = 3;
    }
}

void MueveBarcas() {
    const Superficie& tira = FormSprites().TiraBarca;
    for (int i = 1; i <= NumBarcas; i++) {
        TipoBarca& b = Barcas[i];
        // A heading outside 0..15 never comes from play; it is read as its value modulo 16.
        const int16_t inicial = int16_t(b.Rumbo & 15);
        const int32_t signo = inicial >= 8 ? -1 : 1;
        const int32_t dx = signo * Medida(b, UnidadX[inicial & 7]);
        const int32_t dy = signo * Medida(b, UnidadY[inicial & 7]);
        MueveEje(b.X, dx, LagoMinX, LagoMaxX, inicial, b.Rumbo);
        MueveEje(b.Y, dy, LagoMinY, LagoMaxY, inicial, b.Rumbo);

        if (b.Contador < 30) {
            b.Contador++;
        } else {
            b.Contador = uint8_t(Aleatorio(15, 29));
            b.Rumbo = int16_t(b.Rumbo + b.Giro);
        }
        if (b.Rumbo > 15) b.Rumbo = 0;
        if (b.Rumbo < 0) b.Rumbo = 15;

        if (!EnVista(b.X, b.Y, LadoBarca, LadoBarca)) continue;
        const int32_t hx = 57 * b.Rumbo, vx = b.X - ScrollX, vy = b.Y - ScrollY;
        BitBlt(PicScroll, vx - 6, vy + 8, LadoBarca, LadoBarca, tira, hx, 114, Rop::SRCAND);
        BitBlt(PicScroll, vx, vy, LadoBarca, LadoBarca, tira, hx, 57, Rop::MERGEPAINT);
        BitBlt(PicScroll, vx, vy, LadoBarca, LadoBarca, tira, hx, 0, Rop::SRCAND);
    }
}
