// The opening show's scenes: the mothership's glides, the barrier it raises, and the camera's
// trips across the town while the released UFOs wander.
#include "invaders/escenas_intro.h"

#include "assets/formularios.h"
#include "base/estado.h"
#include "base/rutinas.h"
#include "invaders/nodrizas.h"
#include "invaders/ovnis.h"
#include "platform/plataforma.h"

namespace {


// One frame of a scene: the normal town at the view origin, the mothership's next frame at its
// view place (the show keeps record 1 in view coordinates), the scene's own drawing, then the
// whole view at once. The drawing returns false to leave the frame unshown.
template <class Dibujo>
bool PintaEscena(const Superficie& hoja, Dibujo&& dibujo) {
    BitBlt(PicScroll, 0, 0, 1024, 1024, FormMapa().PicMapa, ScrollX, ScrollY, Rop::SRCCOPY);
    TipoNodriza& n = Nodrizas[1];
    n.Cuadro = int16_t(n.Cuadro + 1);
    if (n.Cuadro >= 3) n.Cuadro = 0;
    PintaNodriza(hoja, n.X, n.Y, n.Cuadro, false);
    if (!dibujo()) return false;
    BitBlt(PicVisible, 0, 0, 1024, 1024, PicScroll, 0, 0, Rop::SRCCOPY);
    return true;
}

int16_t Hacia(int16_t v, int16_t t) { return v < t ? int16_t(v + 1) : v > t ? int16_t(v - 1) : v; }

// UFO i of a trip: drawn where it stands, then moved; the first three of each ring fly without
// shadows.
void VuelaOvniIntro(uint8_t i) {
    const Superficie& tira = FormOvnis().TiraOvni;
    TipoOvni& o = Ovnis[i];
    const int32_t x = o.X - ScrollX, y = o.Y - ScrollY;
    if ((i >= 4 && i <= 12) || (i >= 16 && i <= 24))
        BitBlt(PicScroll, x - 60, y + 80, 64, 64, tira, 260, 0, Rop::SRCAND);
    BitBlt(PicScroll, x, y, 64, 64, tira, 195, 0, Rop::MERGEPAINT);
    BitBlt(PicScroll, x, y, 64, 64, tira, 65 * CuadroOvni, 0, Rop::SRCAND);

    MueveLetrasOvni(i);  // as in play
    o.Contador--;
    if (o.Contador == 0) {
        o.Contador = uint8_t(Aleatorio(3, 12));
        o.Direccion1 = LetraAleatoria("NSEO");
        o.Direccion2 = LetraAleatoria("NSEO");
        o.Velocidad = uint8_t(Aleatorio(2, 6));
    }
}

}  // namespace

// The loop stops as soon as either coordinate reaches the target, so the last place is never
// drawn here; each frame is paced only by the whole copy onto the view and one pump.
void VuelaNodriza(uint8_t Tramo) {
    const int16_t t = Tramo == 1 ? 312 : 1424;
    const Superficie& hoja = Tramo == 1 ? FormNodriza().Nave : FormNodrizaV().Nave;
    TipoNodriza& n = Nodrizas[1];
    while (n.X != t && n.Y != t && EnIntro == -1) {
        PintaEscena(hoja, [&] {
            n.X = Hacia(n.X, t);
            n.Y = Hacia(n.Y, t);
            return true;
        });
        BombeaMensajes();
    }
}

void CuadroBarrera(int16_t i, int16_t r) {
    const TipoFormSprites& s = FormSprites();
    PintaEscena(FormNodriza().Nave, [&] {
        if (r == 15) return true;
        // Mask alone flashes white, image alone shows the coloured bands. Near the end the
        // source starts before the band's picture exactly where the view ends: the copy drops
        // those pixels, so the source is not clamped.
        const int32_t hy = r < 15 ? 81 : 0, vx = hy;
        const Rop rop = r < 15 ? Rop::MERGEPAINT : Rop::SRCAND;
        BitBlt(PicScroll, 512 - i, 472 - i, 2 * i, 80, s.BarreraH, 512 - i, hy, rop);
        BitBlt(PicScroll, 472 - i, 512 - i, 80, 2 * i, s.BarreraV, vx, 512 - i, rop);
        BitBlt(PicScroll, 512 - i, 472 + i, 2 * i, 80, s.BarreraH, 512 - i, hy, rop);
        BitBlt(PicScroll, 472 + i, 512 - i, 80, 2 * i, s.BarreraV, vx, 512 - i, rop);
        return true;
    });
}

void ExpandeBarrera() {
    for (int16_t i = 1; i <= 549; i += 2) {
        if (EnIntro != -1) return;
        CuadroBarrera(i, Aleatorio(0, 80));
        Espera(10000);
    }
}

// Avance is the caller's and grows in place; Fotograma is 8-bit, as the trips need no more.
void RecorreMapa(int16_t DestinoX, int16_t DestinoY, uint8_t& Avance, uint8_t CuantosOvnis) {
    uint8_t Fotograma = 0;
    int16_t CuentaAceleracion = 0;
    const Superficie& hoja = CuantosOvnis == 24 ? FormNodrizaV().Nave : FormNodriza().Nave;
    for (;;) {
        // A skip in the last frame's long wait must not move the view off where Esc put it.
        if (EnIntro != -1) return;
        if (DesplazaVista(DestinoX, DestinoY, Avance) == -1 || EnIntro != -1) return;
        Fotograma++;
        if (Fotograma <= 49) {
            BombeaMensajes();
        } else if (++CuentaAceleracion == 5) {
            Avance = uint8_t(Avance + 6);
            CuentaAceleracion = 0;
        }
        const bool mostrado = PintaEscena(hoja, [&] {
            for (uint8_t i = 1; i <= CuantosOvnis; i++) {
                if (EnIntro == 0) return false;
                VuelaOvniIntro(i);
                BombeaMensajes();
            }
            if (CuantosOvnis > 0) {
                CuadroOvni = uint8_t(CuadroOvni + 1);
                if (CuadroOvni >= 3) CuadroOvni = 0;
            }
            return true;
        });
        if (!mostrado) return;
        Espera(100000);
    }
}
