// The sonar sweep on the mini-map.
#include "base/rutinas.h"
#include "game/sonar.h"

#include "base/estado.h"
#include "platform/plataforma.h"

// Four one-pixel yellow lines closing in from the border and opening out again. One-pixel boxes
// give the same pixels as lines would, without the general line walk.
void PintaSonar() {
    const Color amarillo = RGB(255, 255, 0);
    const int32_t p = PosSonar, q = 400 - PosSonar;
    Caja(PicMapitaBuf, p, 0, p, 400, amarillo);
    Caja(PicMapitaBuf, 0, p, 400, p, amarillo);
    Caja(PicMapitaBuf, q, 0, q, 400, amarillo);
    Caja(PicMapitaBuf, 0, q, 400, q, amarillo);
    PosSonar = int16_t(PosSonar + 1);
    if (PosSonar >= 400) {
        PosSonar = 0;
        OrdenSonidoArchivo("Play", "Sonar.wav");
    }
}
