// Placeholder pictures of FormNave: right sizes, plain white, until its painter lands.
#include <mutex>

#include "assets/formularios.h"

namespace {
TipoFormNave* f = nullptr;
std::once_flag pintado;
}  // namespace

TipoFormNave& FormNave() {
    std::call_once(pintado, [] {
        f = new TipoFormNave;
        f->Aro.Crea(77, 39);
        f->Misil.Crea(1760, 165);
        f->Chispazo.Crea(141, 282);
        f->escudobola.Crea(242, 121);
        f->ImpactoVerde.Crea(141, 282);
        f->TiraNavita.Crea(512, 32);
        f->tirachorro.Crea(1152, 324);
        f->TiraNave.Crea(2080, 390);
        f->NaveGrande.Crea(1024, 430);
        f->TiraExplosion.Crea(576, 128);
        f->NaveFrente.Crea(170, 726);
    });
    return *f;
}
