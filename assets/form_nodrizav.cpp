// FormNodrizaV: the mothership in play with its bays empty, and its mini-map mark.
#include "assets/catalogo.h"
#include "assets/dibujos.h"
#include "assets/efectos.h"

Receta RecetaDe(TipoFormNodrizaV& formulario) {
    TipoFormNodrizaV* f = &formulario;
    Receta r;
    r.Piezas = {
        {"FormNodrizaV.NodricitaM", &f->NodricitaM, 50, 50},
        {"FormNodrizaV.NodricitaN", &f->NodricitaN, 50, 50},
        {"FormNodrizaV.Nave", &f->Nave, 1203, 1203},
    };
    r.Pinta = [f] {
        PintaHojaNodriza(f->Nave, false);
        // The mark is the ship itself at an eighth of its size: 400 pixels into 50.
        Colocacion c;
        c.centro = {25, 25};
        c.escalaX = c.escalaY = 50.0f / 400;
        Cobertura cob = Rasteriza(DibujoNodriza(false), 50, 50, c, PaletaNodriza(0));
        PonImagen(f->NodricitaN, 0, 0, cob);
        PonMascara(f->NodricitaM, 0, 0, cob);
    };
    return r;
}
