// Test-only runner of the final ascent in the real window, for the end-to-end tests and for
// looking at it frame by frame: a won game is the only way to reach it in play. The first key
// starts it over the town's centre; the last frame stays until Esc ends the program.
#include <cstdio>
#include <cstdlib>

#include "assets/formularios.h"
#include "game/ascenso.h"
#include "base/estado.h"
#include "game/principal.h"
#include "platform/plataforma.h"

int main() {
    CreaFormPrincipal();
    CargaCatalogo();
    PintaMapita(PicMapita);
    BitBlt(PicMapitaBuf, 0, 0, 400, 400, PicMapita, 0, 0, Rop::SRCCOPY);
    MuestraVentanaPrincipal(FormPrincipal);
    Jugando = -1;
    EnIntro = 0;
    Retardo = 100;
    ScrollX = ScrollY = 2688;

    TeclaPulsada = 0;
    while (TeclaPulsada == 0) BombeaMensajes();
    MuestraSuperficie(PicMapitaBuf, true);
    MuestraSuperficie(PicVisible, true);
    AnimaAscenso();
    for (;;) BombeaMensajes();
}
