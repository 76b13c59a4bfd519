// Drones: a free one grows in place, hovers at full size, shrinks as it flies on, lands and
// grows again; a caught one roams at full size on courses of its own until the level ends.
#include "invaders/drones.h"

#include <cassert>

#include "assets/formularios.h"
#include "base/estado.h"
#include "base/redondeo.h"
#include "base/rutinas.h"

namespace {

// A drone never keeps the letter that took it off the map: back in at the other edge, it turns
// along that edge or heads straight out again.
constexpr TipoBordesCurso BordesDron = {-64, 6400, true, {"SEO", "NEO", "NSO", "NSE"}};

constexpr uint8_t Lleno = 64;  // full size, the only one that can be caught

// Mark on the mini-map always; in the view the whole 64 box decides, whatever the size, and the
// drone grows from its top-left with its shadow at the same offset at every size.
void PintaDron(const TipoDron& d, const TipoFormSprites& fs) {
    const int32_t col = d.Cuadro + d.Capturado;
    const int32_t mx = CocienteSuelo(d.X, 16), my = CocienteSuelo(d.Y, 16);
    BitBlt(PicMapitaBuf, mx, my, 16, 16, fs.Dronito, 17 * col, 17, Rop::MERGEPAINT);
    BitBlt(PicMapitaBuf, mx, my, 16, 16, fs.Dronito, 17 * col, 0, Rop::SRCAND);
    if (!EnVista(d.X, d.Y, 64, 64)) return;
    const int32_t vx = d.X - ScrollX, vy = d.Y - ScrollY, a = d.Altura;
    StretchBlt(PicScroll, vx - 60, vy + 80, a, a, fs.Dron, 65 * col, 130, 64, 64, Rop::SRCAND);
    StretchBlt(PicScroll, vx, vy, a, a, fs.Dron, 65 * col, 65, 64, 64, Rop::MERGEPAINT);
    StretchBlt(PicScroll, vx, vy, a, a, fs.Dron, 65 * col, 0, 64, 64, Rop::SRCAND);
}

// The free drone's size cycle, rule by rule: 1 landed step, 63 growing, 50 hovering, 63
// shrinking. The move of this step has already run, so a speed drawn here is used from the next.
void CicloLibre(TipoDron& d) {
    if (d.Altura < Lleno && d.Bajando == 0)
        d.Altura = uint8_t(d.Altura + 1);
    else
        d.Bajando = -1;
    if (d.Altura <= 1 || d.Espera != 0 || d.Bajando != -1)
        d.Bajando = 0;
    else
        d.Altura = uint8_t(d.Altura - 1);
    if (d.Altura == 1) {
        d.Contador = 0;
        d.Velocidad = 0;
    }
    if (d.Espera != 0) {
        d.Espera = uint8_t(d.Espera - 1);
    } else if (d.Altura > Lleno - 1) {
        d.Espera = 50;
        d.Contador = uint8_t(Aleatorio(50, 200));
        d.Velocidad = uint8_t(Aleatorio(5, 10));
        d.Direccion1 = LetraAleatoria("NSEO");
        d.Direccion2 = LetraAleatoria("NSEO");
    }
}

}  // namespace

void IniciaDrones() {
    assert(NumDrones <= 100);
    for (int i = 1; i <= NumDrones; i++) {
        TipoDron& d = Drones[i];
        d.X = Aleatorio(-64, 6400);
        d.Y = Aleatorio(-64, 6400);
        d.Direccion1 = LetraAleatoria("NSEO");
        d.Direccion2 = LetraAleatoria("NSEO");
        d.Contador = 50;
        d.Cuadro = 0;
        d.Velocidad = uint8_t(Aleatorio(3, 15));
        d.Capturado = 0;
        d.Altura = Lleno;
        d.Bajando = 0;
        d.Espera = 0;
    }
}

void MueveDrones() {
    assert(NumDrones <= 100);
    const TipoFormSprites& fs = FormSprites();
    for (int i = 1; i <= NumDrones; i++) {
        TipoDron& d = Drones[i];
        PintaDron(d, fs);
        MuevePorLetra(d.X, d.Y, d.Direccion1, d.Velocidad, BordesDron);
        MuevePorLetra(d.X, d.Y, d.Direccion2, d.Velocidad, BordesDron);
        d.Cuadro = d.Cuadro >= 3 ? 0 : uint8_t(d.Cuadro + 1);
        if (d.Capturado == 4) {
            d.Contador = uint8_t(d.Contador - 1);
            if (d.Contador == 0) {
                d.Direccion1 = LetraAleatoria("NSEO");
                d.Direccion2 = LetraAleatoria("NSEO");
                d.Contador = uint8_t(Aleatorio(50, 200));
                d.Velocidad = uint8_t(Aleatorio(3, 15));
            }
        } else {
            CicloLibre(d);
        }
    }
}
