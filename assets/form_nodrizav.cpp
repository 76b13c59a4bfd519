// Placeholder pictures of FormNodrizaV: right sizes, plain white, until its painter lands.
#include <mutex>

#include "assets/formularios.h"

namespace {
TipoFormNodrizaV* f = nullptr;
std::once_flag pintado;
}  // namespace

TipoFormNodrizaV& FormNodrizaV() {
    std::call_once(pintado, [] {
        f = new TipoFormNodrizaV;
        f->NodricitaM.Crea(50, 50);
        f->NodricitaN.Crea(50, 50);
        f->Nave.Crea(1203, 1203);
    });
    return *f;
}
