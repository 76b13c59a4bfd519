// Placeholder pictures of FormNodriza: right sizes, plain white, until its painter lands.
#include <mutex>

#include "assets/formularios.h"

namespace {
TipoFormNodriza* f = nullptr;
std::once_flag pintado;
}  // namespace

TipoFormNodriza& FormNodriza() {
    std::call_once(pintado, [] {
        f = new TipoFormNodriza;
        f->Nave.Crea(1203, 1203);
    });
    return *f;
}
