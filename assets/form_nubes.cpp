// Placeholder pictures of FormNubes: right sizes, plain white, until its painter lands.
#include <mutex>

#include "assets/formularios.h"

namespace {
TipoFormNubes* f = nullptr;
std::once_flag pintado;
}  // namespace

TipoFormNubes& FormNubes() {
    std::call_once(pintado, [] {
        f = new TipoFormNubes;
        f->Nube3.Crea(708, 462);
        f->Nube2.Crea(495, 340);
        f->Nube1.Crea(629, 356);
    });
    return *f;
}
