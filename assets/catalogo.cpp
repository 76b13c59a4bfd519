// Paints every picture holder at start-up, in parallel, so no frame pays for a first use.
#include <iterator>

#include "assets/formularios.h"
#include "platform/paralelo.h"

void PintaCatalogo() {
    void (*const holders[])() = {
        [] { FormMapa(); },    [] { FormSprites(); }, [] { FormSpritesSpectrum(); }, [] { FormNave(); },
        [] { FormOvnis(); },   [] { FormNubes(); },   [] { FormNodriza(); },         [] { FormNodrizaV(); },
    };
    constexpr int n = int(std::size(holders));
    EnParalelo(n, [&](int i) { holders[i](); }, n);
}
