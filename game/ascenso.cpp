// The final ascent after the congratulations screen: the craft climbs, turns to face down, tilts
// its nose towards the player and flies at the player until its close-up fills the view.
#include "game/ascenso.h"

#include "assets/formularios.h"
#include "base/estado.h"
#include "base/rutinas.h"
#include "platform/plataforma.h"

namespace {

// One frame: the still town, the sprite's mask then its image, the whole view, the wait. The
// town and the sheets are always the normal look's, whatever the look in play.
void Fotograma(bool estira, int32_t x, int32_t y, int32_t ancho, int32_t alto, const Superficie& hoja,
               int32_t ix, int32_t iy, int32_t mx, int32_t my, int32_t sancho, int32_t salto,
               int32_t bombeos) {
    BitBlt(PicScroll, 0, 0, 1024, 1024, FormMapa().PicMapa, ScrollX, ScrollY, Rop::SRCCOPY);
    if (estira) {
        // The whole box goes to the stretching copy, even where it reaches past the view: the
        // sampling must be the full box's, and the copy drops what falls outside.
        StretchBlt(PicScroll, x, y, ancho, alto, hoja, mx, my, sancho, salto, Rop::MERGEPAINT);
        StretchBlt(PicScroll, x, y, ancho, alto, hoja, ix, iy, sancho, salto, Rop::SRCAND);
    } else {
        BitBlt(PicScroll, x, y, ancho, alto, hoja, mx, my, Rop::MERGEPAINT);
        BitBlt(PicScroll, x, y, ancho, alto, hoja, ix, iy, Rop::SRCAND);
    }
    BitBlt(PicVisible, 0, 0, 1024, 1024, PicScroll, 0, 0, Rop::SRCCOPY);
    Espera(bombeos);
}

}  // namespace

// Every box comes from its phase's own formula for k: the phases do not carry a place over.
void AnimaAscenso() {
    const TipoFormNave& nave = FormNave();
    const Superficie& tira = nave.TiraNave;
    const Superficie& frente = nave.NaveFrente;
    const Superficie& grande = nave.NaveGrande;
    // The music's commands are the only ones written in lower case.
    OrdenSonidoArchivo("play", "ascenso.mp3");

    // Climb: heading 0 from 3 px above the craft's place to the top of the view.
    for (int32_t k = 0; k < 95; k++)
        Fotograma(false, 480, 477 - 5 * k, 64, 64, tira, 0, 0, 0, 260, 64, 64, 40000);
    // Turn round to face down, one heading a frame.
    for (int32_t k = 0; k <= 16; k++)
        Fotograma(false, 480, 10, 64, 64, tira, 65 * k, 0, 65 * k, 260, 64, 64, 40000);
    // Tilt the nose towards the player.
    for (int32_t k = 0; k <= 10; k++)
        Fotograma(true, 479 - k, 10 * k, 84, 65, frente, 0, 66 * k, 85, 66 * k, 84, 65, 60000);
    // Approach, faster every frame; the box's centre stays on x 510 from here on.
    for (int32_t k = 0; k <= 100; k++)
        Fotograma(true, 468 - 2 * k, 120 + 3 * k, 84 + 4 * k, 20 + k, grande, 0, 0, 0, 215, 1024,
                  214, 50000 - 300 * k);
    for (int32_t k = 0; k <= 40; k++)
        Fotograma(true, 266 - 12 * k, 423, 488 + 24 * k, 121 + 6 * k, grande, 0, 0, 0, 215, 1024,
                  214, 30000 - 50 * k);
    // Fill the view: a narrowing strip of the close-up, stretched ever larger.
    for (int32_t k = 0; k <= 20; k++)
        Fotograma(true, -226 - 12 * k, 423 - 14 * k, 1472 + 24 * k, 367 + 24 * k, grande, 12 * k, 0,
                  12 * k, 215, 1024 - 24 * k, 214, 90000);

    OrdenSonidoArchivo("stop", "ascenso.mp3");
}
