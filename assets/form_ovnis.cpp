// Placeholder pictures of FormOvnis: right sizes, plain white, until its painter lands.
#include <mutex>

#include "assets/formularios.h"

namespace {
TipoFormOvnis* f = nullptr;
std::once_flag pintado;
}  // namespace

TipoFormOvnis& FormOvnis() {
    std::call_once(pintado, [] {
        f = new TipoFormOvnis;
        f->ImpactoAmarillo.Crea(141, 282);
        f->TiraOvnitos.Crea(68, 34);
        f->TiraOvni.Crea(325, 650);
    });
    return *f;
}
