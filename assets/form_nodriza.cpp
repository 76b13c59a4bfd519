// FormNodriza: the mothership with a UFO docked in each bay, for the opening show's arrival.
#include "assets/catalogo.h"
#include "assets/efectos.h"

Receta RecetaDe(TipoFormNodriza& formulario) {
    TipoFormNodriza* f = &formulario;
    Receta r;
    r.Piezas = {
        {"FormNodriza.Nave", &f->Nave, 1203, 1203},
    };
    r.Pinta = [f] {
        PintaHojaNodriza(f->Nave, true);
    };
    return r;
}
