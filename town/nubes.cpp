// Three clouds fixed to the screen, drifting left and down over the view, and the storm that
// comes and goes with the first cloud's passes.
#include "town/nubes.h"

#include <algorithm>
#include <vector>

#include "assets/formularios.h"
#include "base/estado.h"
#include "base/rutinas.h"
#include "platform/plataforma.h"

namespace {

// One axis of a cloud: moves while strictly short of its bound, else wraps. True on a wrap.
bool AvanzaEje(int16_t& pos, int32_t paso, int32_t limite, int32_t vuelta) {
    const bool sigue = paso < 0 ? pos > limite : pos < limite;
    pos = sigue ? int16_t(pos + paso) : int16_t(vuelta);
    return !sigue;
}

// A cloud at its view place; clouds are fixed to the screen, not the map. White leaves the view
// as it is under both ways a cloud is laid, so each row copies only the columns that hold its
// grey: the same pixels as the whole box, for about half the work.
void PintaNube(const Superficie& nube, const std::vector<TipoTramo>& tramos, int32_t x, int32_t y,
               Rop rop) {
    const int32_t primera = std::max(0, -y), ultima = std::min(nube.Alto, PicScroll.Alto - y);
    if (x >= PicScroll.Ancho || x + nube.Ancho <= 0) return;
    for (int32_t j = primera; j < ultima; j++) {
        const TipoTramo t = tramos[size_t(j)];
        if (t.Desde > t.Hasta) continue;
        BitBlt(PicScroll, x + t.Desde, y + j, t.Hasta - t.Desde + 1, 1, nube, t.Desde, j, rop);
    }
}

}  // namespace

void MueveNubes() {
    const TipoFormNubes& n = FormNubes();
    switch (PasadasNube1) {
        case 0: Tormenta = 0; break;
        case 3: Tormenta = 1; break;
        case 4:
            TiradaRayo = uint8_t(Aleatorio(1, 3));
            OrdenSonidoArchivo("Play", "tormenta.mp3");
            if (TiradaRayo == 3) Tormenta = uint8_t(1 - Tormenta);
            break;
        case 5: PasadasNube1 = 0; break;
        default: break;
    }

    if (AvanzaEje(Nube1X, -5, -629, 1024)) PasadasNube1++;
    AvanzaEje(Nube1Y, 5, 1024, -356);
    PintaNube(n.Nube1, n.Tramos1, Nube1X, Nube1Y, Tormenta == 1 ? Rop::SRCAND : Rop::MERGEPAINT);
    TiradaRayo = 0;

    AvanzaEje(Nube2X, -8, -495, 1024);
    AvanzaEje(Nube2Y, 4, 1024, -340);
    PintaNube(n.Nube2, n.Tramos2, Nube2X, Nube2Y, Rop::MERGEPAINT);

    AvanzaEje(Nube3X, -4, -708, 1024);
    AvanzaEje(Nube3Y, 8, 1024, -462);
    PintaNube(n.Nube3, n.Tramos3, Nube3X, Nube3Y, Rop::MERGEPAINT);
}
