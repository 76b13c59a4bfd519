// The opening show: the mothership glides in, raises its barrier, drops a ring of UFOs, the
// camera carries it to the town's centre, a second ring drops, the camera goes on to the
// top-right corner and the mothership glides away. Esc skips it at any moment (its handler
// sets the state for play); once the show is over or skipped, Esc quits.
#include "invaders/intro.h"

#include "base/estado.h"
#include "base/rutinas.h"
#include "invaders/escenas_intro.h"
#include "invaders/nodrizas.h"
#include "invaders/ovnis.h"
#include "platform/plataforma.h"

namespace {

// After a skip, stops the sound of the step and tells the show to end.
bool Saltado(const char* archivo) {
    if (EnIntro != 0) return false;
    OrdenSonidoArchivo("Stop", archivo);
    return true;
}

// Twelve UFOs from index Primero on the ring around the view's centre, one pump after each.
// A skip ends the burst at once: the UFOs are already placed anew for play.
void SueltaAnillo(uint8_t Primero) {
    for (int16_t k = 0; k < 12; k++) {
        if (EnIntro == 0) return;
        int16_t dx, dy;
        PuntoAnillo(k, dx, dy);
        SituaOvni(int16_t(ScrollX + dx), int16_t(ScrollY + dy), uint8_t(Primero + k));
        BombeaMensajes();
    }
}

}  // namespace

void AnimaIntro() {
    if (EnIntro == 0) return;
    OrdenSonidoArchivo("Play", "nodriza.mp3");
    if (Saltado("nodriza.mp3")) return;
    VuelaNodriza(1);
    // Played even after a skip in the glide, and stopped at once.
    OrdenSonidoArchivo("Play", "pone_barrera.mp3");
    if (Saltado("pone_barrera.mp3")) return;
    ExpandeBarrera();
    if (Saltado("pone_barrera.mp3")) return;

    OrdenSonidoArchivo("Play", "ovni2.mp3");
    if (Saltado("ovni2.mp3")) return;
    SueltaAnillo(1);
    if (Saltado("ovni2.mp3")) return;
    uint8_t avanceCentro = 0;
    RecorreMapa(2688, 2688, avanceCentro, 12);
    if (Saltado("ovni2.mp3")) return;

    OrdenSonidoArchivo("Play", "ovni2.mp3");
    if (Saltado("ovni2.mp3")) return;
    SueltaAnillo(13);
    if (Saltado("ovni2.mp3")) return;
    uint8_t avanceEsquina = 0;
    RecorreMapa(5376, 0, avanceEsquina, 24);
    // A skip in the last trip lets its sound play on.
    if (EnIntro == 0) return;

    VuelaNodriza(2);
    EnIntro = 0;
    RumboNave = 0;
}
