// Placeholder pictures of FormSpritesSpectrum: right sizes, plain white, until its painter lands.
#include <mutex>

#include "assets/formularios.h"

namespace {
TipoFormSpritesSpectrum* f = nullptr;
std::once_flag pintado;
}  // namespace

TipoFormSpritesSpectrum& FormSpritesSpectrum() {
    std::call_once(pintado, [] {
        f = new TipoFormSpritesSpectrum;
        f->Pincho.Crea(195, 65);
        f->GenteCayendo.Crea(882, 147);
        f->TiraGenteP.Crea(400, 100);
        f->TiragenteM.Crea(400, 100);
        f->TiraOvnitos.Crea(85, 34);
        f->TiraNave.Crea(2080, 325);
        f->Nave.Crea(1203, 1203);
        f->TiraOvni.Crea(520, 650);
        for (int i = 0; i < 9; i++) {
            int a = i == 0 ? 32 : 24, l = i == 0 ? 96 : (i <= 4 ? 56 : 48);
            f->VehiculoN[i].Crea(a, l); f->VehiculoS[i].Crea(a, l);
            f->VehiculoE[i].Crea(l, a); f->VehiculoO[i].Crea(l, a);
        }
    });
    return *f;
}
