// The beacon on the tower top: a 64 x 64 square painted over the map every frame.
#include "town/pincho.h"

#include "assets/formularios.h"
#include "assets/trazado.h"
#include "base/estado.h"
#include "platform/plataforma.h"

// The frame moves on before the copy, so the first call shows frame 1. No view test: the copy
// clips.
void AnimaPincho() {
    CuadroPincho = CuadroPincho >= 2 ? uint8_t(0) : uint8_t(CuadroPincho + 1);
    const Superficie& hoja = ModoSpectrum == 1 ? FormSpritesSpectrum().Pincho : FormSprites().Pincho;
    BitBlt(PicScroll, PinchoX - ScrollX, PinchoY - ScrollY, PinchoLado, PinchoLado, hoja,
           65 * CuadroPincho, 0, Rop::SRCCOPY);
}
