// Traffic lights: the heads and walker lights of every crossing in view, and the release of
// the waiting walkers and vehicles at a phase flip.
#include "town/semaforos.h"

#include "assets/formularios.h"
#include "base/estado.h"
#include "base/rutinas.h"

namespace {

// One copy from the lights sheet: place in the crossing, size, source cell and operation. The
// source x is Base + PorFase * FaseSemaforo.
struct TipoPieza {
    int16_t DX, DY, Ancho, Alto;
    int16_t Base, PorFase, SY;
    Rop Operacion;
};

// Walker lights first, then each head as mask and image. The heads use different rows of the
// sheet for their two sides: the top N/S head row 11 and the bottom one row 0, the left E/O
// head row 22 and the right one row 57.
constexpr TipoPieza Piezas[16] = {
    {34, 0, 7, 8, 0, 8, 108, Rop::SRCCOPY},
    {34, 152, 7, 8, 0, 8, 108, Rop::SRCCOPY},
    {119, 0, 7, 8, 0, 8, 117, Rop::SRCCOPY},
    {119, 152, 7, 8, 0, 8, 117, Rop::SRCCOPY},
    {0, 34, 8, 7, 9, -9, 100, Rop::SRCCOPY},
    {152, 34, 8, 7, 9, -9, 100, Rop::SRCCOPY},
    {0, 119, 8, 7, 9, -9, 92, Rop::SRCCOPY},
    {152, 119, 8, 7, 9, -9, 92, Rop::SRCCOPY},
    {32, 30, 34, 10, 70, 0, 11, Rop::MERGEPAINT},
    {32, 30, 34, 10, 35, -35, 11, Rop::SRCAND},
    {94, 120, 34, 10, 70, 0, 0, Rop::MERGEPAINT},
    {94, 120, 34, 10, 35, -35, 0, Rop::SRCAND},
    {30, 94, 10, 34, 22, 0, 22, Rop::MERGEPAINT},
    {30, 94, 10, 34, 0, 11, 22, Rop::SRCAND},
    {120, 32, 10, 34, 22, 0, 57, Rop::MERGEPAINT},
    {120, 32, 10, 34, 0, 11, 57, Rop::SRCAND},
};

// The letters the phase gives green: E and O at 1, N and S at 0.
bool Libera(char16_t d, uint8_t fase) {
    return fase == 1 ? (d == u'E' || d == u'O') : (d == u'N' || d == u'S');
}

}  // namespace

void PintaSemaforos() {
    const Superficie& hoja = FormSprites().Semaforos;
    const int32_t f = FaseSemaforo == 1 ? 1 : 0;
    for (int32_t i = 1; i <= NumCoordCruces && i + 1 <= 254; i += 2) {
        const int32_t x = Cruces[i], y = Cruces[i + 1];
        if (!EnVista(x, y, 192, 192)) continue;
        const int32_t vx = x - ScrollX, vy = y - ScrollY;
        for (const TipoPieza& p : Piezas)
            BitBlt(PicScroll, vx + p.DX, vy + p.DY, p.Ancho, p.Alto, hoja, p.Base + p.PorFase * f,
                   p.SY, p.Operacion);
    }
}

void CambiaSemaforos() {
    // Only releases: nobody is made to wait here. Every record up to NumGente, whatever its
    // state, and never beyond it.
    const int32_t n = NumGente < 0 ? 0 : (NumGente > 100 ? 100 : NumGente);
    for (int32_t i = 1; i <= n; i++)
        if (Libera(Gente[i].Direccion, FaseSemaforo)) Gente[i].Esperando = 0;
    for (int32_t i = 1; i <= 80; i++)
        if (Libera(Vehiculos[i].Direccion, FaseSemaforo)) Vehiculos[i].Esperando = 0;
}
