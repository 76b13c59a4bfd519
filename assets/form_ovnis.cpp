// FormOvnis: the UFO in three frames and five damage levels, free and carrying, its mini-map
// mark and the laser's yellow burst.
#include "assets/catalogo.h"
#include "assets/dibujos.h"
#include "assets/efectos.h"
#include "assets/pincel.h"

namespace {

// Rows 0..4 free with damage 0..4, rows 5..9 the same carrying (the dome flashes blue, yellow
// and red). The mask and shadow come from the free row, so every carrying frame is cut to it.
void PintaTiraOvni(Superficie& s) {
    const DomoOvni domos[3] = {DomoOvni::Azul, DomoOvni::Amarillo, DomoOvni::Rojo};
    const Colocacion col = ColocaRumbo(64, 64, 0, 0);
    EnParalelo(10, [&](int fila) {
        const int dano = fila % 5;
        const Dibujo libre = DibujoOvni(dano, false), d = DibujoOvni(dano, fila >= 5);
        const Cobertura silueta = Rasteriza(libre, 64, 64, col, PaletaOvni(0, DomoOvni::Libre));
        const Muestreo m = Muestrea(d, 64, 64, col);
        for (int cuadro = 0; cuadro < 3; cuadro++) {
            Cobertura c = Colorea(m, d, PaletaOvni(cuadro, fila < 5 ? DomoOvni::Libre : domos[cuadro]));
            c.Recorta(silueta);
            PonImagen(s, 65 * cuadro, 65 * fila, c);
        }
        // The game reads rows 0..4 only; the carrying rows repeat them.
        PonMascara(s, 195, 65 * fila, silueta);
        PonSombra(s, 260, 65 * fila, silueta);
    });
    Rejilla(s, 65, 65);
}

}  // namespace

Receta RecetaDe(TipoFormOvnis& formulario) {
    TipoFormOvnis* f = &formulario;
    Receta r;
    r.Piezas = {
        {"FormOvnis.ImpactoAmarillo", &f->ImpactoAmarillo, 141, 282},
        {"FormOvnis.TiraOvnitos", &f->TiraOvnitos, 68, 34},
        {"FormOvnis.TiraOvni", &f->TiraOvni, 325, 650},
    };
    r.Pinta = [f] {
        PintaTiraOvni(f->TiraOvni);
        PintaOvnitos(f->TiraOvnitos, 3, false);
        const Color amarillo[4] = {RGB(255, 255, 230), RGB(255, 245, 120), RGB(255, 215, 30), RGB(235, 150, 10)};
        PintaDestello(f->ImpactoAmarillo, {70, 70}, 62, amarillo, 13, EstiloDestello::Estallido);
    };
    return r;
}
