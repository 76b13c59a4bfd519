// Placeholder pictures of FormMapa: right sizes, plain white, until its painter lands.
#include <mutex>

#include "assets/formularios.h"

namespace {
TipoFormMapa* f = nullptr;
std::once_flag pintado;
}  // namespace

TipoFormMapa& FormMapa() {
    std::call_once(pintado, [] {
        f = new TipoFormMapa;
        f->PicMapa.Crea(6400, 6400);
    });
    return *f;
}

void PintaMapita(Superficie& s) { s.Crea(400, 400, RGB(40, 60, 40)); }
