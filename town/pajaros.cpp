// The flock of gulls: straight diagonal courses, wrapping round the map, with shadows and a
// dash each on the mini-map.
#include "town/pajaros.h"

#include "assets/formularios.h"
#include "base/estado.h"
#include "base/redondeo.h"
#include "base/rutinas.h"
#include "platform/plataforma.h"

namespace {

constexpr int32_t LadoAve = 24;

// A course letter read as a diagonal, with its sheet group.
struct TipoRumboAve {
    int8_t PasoX, PasoY;  // in speeds: x moves twice the speed
    int16_t Grupo;        // x of its three wing cells on the sheet
};

// False for a letter that is no course: such a bird stands still and shows nothing.
bool RumboDe(char16_t letra, TipoRumboAve& r) {
    switch (letra) {
        case u'N': r = {2, -1, 150}; return true;
        case u'S': r = {-2, 1, 0}; return true;
        case u'E': r = {2, 1, 225}; return true;
        case u'O': r = {-2, -1, 75}; return true;
        default: return false;
    }
}

}  // namespace

void NacePajaro() {
    if (NumAves >= 100) return;
    NumAves++;
    SituaPajaro(NumAves);
}

// At the top-left of a lane's entry cell, flying that lane's letter as a diagonal.
void SituaPajaro(uint8_t Indice) {
    TipoAve& a = Aves[Indice];
    const TipoEntrada& e = Entradas[Aleatorio(1, 40)];
    a.X = int16_t(e.CeldaX * 40);
    a.Y = int16_t(e.CeldaY * 40);
    a.Direccion = e.Direccion;
    a.Contador = 150;
    a.Cuadro = 0;
    a.Velocidad = uint8_t(Aleatorio(1, 5));
}

void MuevePajaros() {
    const TipoFormSprites& s = FormSprites();
    for (int i = 1; i <= 100; i++) {
        TipoAve& a = Aves[i];
        TipoRumboAve r{};
        const bool vuela = RumboDe(a.Direccion, r);
        if (vuela) {
            a.X = int16_t(a.X + r.PasoX * a.Velocidad);
            a.Y = int16_t(a.Y + r.PasoY * a.Velocidad);
        }
        if (a.X > 6424) a.X = 0;
        else if (a.X < -24) a.X = 6400;
        if (a.Y > 6424) a.Y = 0;
        else if (a.Y < -24) a.Y = 6400;

        BitBlt(PicMapitaBuf, CocienteSuelo(a.X, 16), CocienteSuelo(a.Y, 16), 3, 1, s.Gaviotita, 0,
               0, Rop::SRCCOPY);
        if (vuela && EnVista(a.X, a.Y, LadoAve, LadoAve)) {
            const int32_t cx = r.Grupo + 25 * a.Cuadro, vx = a.X - ScrollX, vy = a.Y - ScrollY;
            BitBlt(PicScroll, vx - 30, vy + 20, LadoAve, LadoAve, s.Pajaros, cx, 50, Rop::SRCAND);
            BitBlt(PicScroll, vx, vy, LadoAve, LadoAve, s.Pajaros, cx, 25, Rop::MERGEPAINT);
            BitBlt(PicScroll, vx, vy, LadoAve, LadoAve, s.Pajaros, cx, 0, Rop::SRCAND);
        }

        a.Cuadro = a.Cuadro >= 2 ? uint8_t(0) : uint8_t(a.Cuadro + 1);
        a.Contador--;
        if (a.Contador == 0) {
            a.Direccion = LetraAleatoria("NSEO");
            a.Contador = uint8_t(Aleatorio(50, 200));
            a.Velocidad = uint8_t(Aleatorio(1, 5));
        }
    }
}
