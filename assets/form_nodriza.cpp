// FormNodriza: the mothership with a UFO docked in each bay, for the opening show's arrival.
#include <mutex>

#include "assets/efectos.h"
#include "assets/formularios.h"

namespace {
TipoFormNodriza* f = nullptr;
std::once_flag pintado;
}  // namespace

TipoFormNodriza& FormNodriza() {
    std::call_once(pintado, [] {
        f = new TipoFormNodriza;
        f->Nave.Crea(1203, 1203);
        PintaHojaNodriza(f->Nave, true);
    });
    return *f;
}
