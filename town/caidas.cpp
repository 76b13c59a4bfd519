// A person falling from a hit UFO: the shrinking figure with its shadow, the screams, the drift,
// the splat and the death.
#include "town/caidas.h"

#include <cassert>

#include "assets/formularios.h"
#include "base/estado.h"
#include "game/panel.h"
#include "base/rutinas.h"
#include "platform/plataforma.h"

namespace {

// The figure stretched from its 48-pixel cell to size a.
void PintaFigura(const Superficie& hoja, int32_t x, int32_t y, int32_t a, int32_t cx, int32_t cy,
                 Rop rop) {
    StretchBlt(PicScroll, x, y, a, a, hoja, cx, cy, 48, 48, rop);
}

}  // namespace

// No view test: a fall far off the view is drawn off the back buffer and clipped away.
// Cayendo stays -1 through the splat, so the craft can still catch the person lying there.
void CaePersona(int16_t Indice) {
    assert(Indice >= 1 && Indice <= NumGente);
    TipoPersona& p = Gente[Indice];
    const int32_t a = p.AlturaCaida;
    if (a == 48)
        OrdenSonidoArchivo("Play", p.Figura < 3 ? "gritotio.mp3" : "gritotia.mp3");
    const int32_t x = p.X - ScrollX, y = p.Y - ScrollY;
    if (a > 20) {
        const int32_t cx = p.Cuadro * 49 + p.Figura * 196;
        if (ModoSpectrum == 1) {
            const Superficie& hoja = FormSpritesSpectrum().GenteCayendo;
            PintaFigura(hoja, x, y, a, cx, 49, Rop::MERGEPAINT);
            PintaFigura(hoja, x, y, a, cx, 0, Rop::SRCAND);
        } else {
            const Superficie& hoja = FormSprites().GenteCayendo;
            PintaFigura(hoja, x - a - 18, y + a - 18, a, cx, 98, Rop::SRCAND);
            PintaFigura(hoja, x, y, a, cx, 49, Rop::MERGEPAINT);
            PintaFigura(hoja, x, y, a, cx, 0, Rop::SRCAND);
        }
    }
    p.Cuadro = p.Cuadro >= 3 ? 0 : uint8_t(p.Cuadro + 1);
    if (p.CuentaCaida > 0) {
        p.CuentaCaida--;
        return;
    }
    p.CuentaCaida = 1;
    if (a > 20) {
        p.X++;
        p.Y++;
        p.AlturaCaida--;
        return;
    }
    // On the ground: the splat comes from the normal look's sheet in both looks.
    const Superficie& hoja = FormSprites().GenteCayendo;
    StretchBlt(PicScroll, x - 9, y - 9, 40, 40, hoja, 833, p.CuadroGolpe * 49, 48, 48,
               Rop::MERGEPAINT);
    StretchBlt(PicScroll, x - 9, y - 9, 40, 40, hoja, 784, p.CuadroGolpe * 49, 48, 48,
               Rop::SRCAND);
    p.CuadroGolpe++;
    if (p.CuadroGolpe < 2) return;
    p.Muerta = -1;
    p.X = -100;
    p.Y = -100;
    p.Abducida = 0;
    p.Cayendo = 0;
    Muertas++;
    Abducidas--;
    // The counters first: their game-over test may end the game from here.
    Llama("PintaContadores", PintaContadores);
    Llama("PintaBarraPersonas", PintaBarraPersonas);
}
