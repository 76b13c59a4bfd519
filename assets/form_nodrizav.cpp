// FormNodrizaV: the mothership in play with its bays empty, and its mini-map mark.
#include <mutex>

#include "assets/dibujos.h"
#include "assets/efectos.h"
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
        PintaHojaNodriza(f->Nave, false);
        // The mark is the ship itself at an eighth of its size: 400 pixels into 50.
        Colocacion c;
        c.centro = {25, 25};
        c.escalaX = c.escalaY = 50.0f / 400;
        Cobertura cob = Rasteriza(DibujoNodriza(false), 50, 50, c, PaletaNodriza(0));
        PonImagen(f->NodricitaN, 0, 0, cob);
        PonMascara(f->NodricitaM, 0, 0, cob);
    });
    return *f;
}
