// The force-field bands near the map's edges, flickering together.
#include "town/barreras.h"

#include "assets/formularios.h"
#include "base/estado.h"
#include "base/rutinas.h"
#include "platform/plataforma.h"

namespace {

// One band, vertical or horizontal, 80 across at view place `lugar`, 1024 along, cut from the
// sheet r pixels into its length.
void PintaBanda(bool vertical, int32_t lugar, int32_t r) {
    const TipoFormSprites& s = FormSprites();
    // The flash is rarer than the border flash's and has its own thresholds.
    const bool destello = r < 2, imagen = r > 20;
    if (!destello && !imagen) return;
    const int32_t cruz = destello ? 81 : 0;  // mask or image, across the band
    const Rop rop = destello ? Rop::MERGEPAINT : Rop::SRCAND;
    if (vertical) BitBlt(PicScroll, lugar, 0, 80, 1024, s.BarreraV, cruz, r, rop);
    else BitBlt(PicScroll, 0, lugar, 1024, 80, s.BarreraH, r, cruz, rop);
}

}  // namespace

void PintaBarreras() {
    const int32_t r = Aleatorio(0, 80);
    if (ScrollX < 510) PintaBanda(true, 430 - ScrollX, r);
    if (ScrollY < 510) PintaBanda(false, 430 - ScrollY, r);
    if (ScrollX > 4862) PintaBanda(true, 5886 - ScrollX, r);
    if (ScrollY > 4862) PintaBanda(false, 5886 - ScrollY, r);
}
