// The craft for one frame: its motion (the flight step over the 32 headings, the map border
// with its push-back and damage, the rescue steps and the crash on the tower's tip) and its
// drawing in either look, with its mark on the mini-map.
#include "craft/nave.h"

#include <string>

#include "assets/formularios.h"
#include "assets/geometria_nave.h"
#include "craft/perdida.h"
#include "craft/rescate.h"
#include "base/estado.h"
#include "game/panel.h"
#include "base/redondeo.h"
#include "base/rutinas.h"

namespace {

// One row of the flight table; the muzzle and the flame place come from the craft's geometry,
// which its pictures are drawn to.
struct TipoRumbo {
    int8_t XA, XB, YA, YB;  // x and y step on A and B steps, times the speed
    int8_t LaserX, LaserY;  // laser trace step
};

// Row = heading 0..31, clockwise from up.
constexpr TipoRumbo TablaVuelo[32] = {
    {0, 0, -2, -2, 0, -2},
    {1, 0, -2, -2, 1, -4},
    {1, 1, -2, -2, 1, -2},
    {1, 2, -2, -2, 3, -4},
    {2, 2, -2, -2, 1, -1},
    {2, 2, -1, -2, 4, -3},
    {2, 2, -1, -1, 2, -1},
    {2, 2, 0, -1, 4, -1},
    {2, 2, 0, 0, 1, 0},
    {2, 2, 0, 1, 4, 1},
    {2, 2, 1, 1, 2, 1},
    {2, 2, 1, 2, 4, 3},
    {2, 2, 2, 2, 2, 2},
    {1, 2, 2, 2, 3, 4},
    {1, 1, 2, 2, 1, 2},
    {0, 1, 2, 2, 1, 4},
    {0, 0, 2, 2, 0, 1},
    {0, -1, 2, 2, -1, 4},
    {-1, -1, 2, 2, -1, 2},
    {-1, -2, 2, 2, -3, 4},
    {-2, -2, 2, 2, -2, 2},
    {-2, -2, 1, 2, -4, 3},
    {-2, -2, 1, 1, -2, 1},
    {-2, -2, 0, 1, -4, 1},
    {-2, -2, 0, 0, -2, 0},
    {-2, -2, 0, -1, -4, -1},
    {-2, -2, -1, -1, -2, -1},
    {-2, -2, -1, -2, -4, -3},
    {-2, -2, -2, -2, -2, -2},
    {-1, -2, -2, -2, -3, -4},
    {-1, -1, -2, -2, -1, -2},
    {0, -1, -2, -2, -1, -4},
};

// The town picture is 6400 square in both looks; the view origin stays in 0..6400 - 1024.
constexpr int32_t LimiteVista = 6400 - 1024;
constexpr int32_t Rebote = 25;  // a border contact pushes the view this far back inside

// The tower's tip: the centre of the pad marker on the platform.
constexpr int32_t PuntaX = 3039, PuntaY = 2119;

void PasoVuelo() {
    if (Descargando == -1) return;
    Alternancia = uint8_t(1 - Alternancia);
    const TipoRumbo& t = TablaVuelo[RumboNave & 31];
    const int32_t c = VelocidadNave;
    const bool pasoA = Alternancia == 1;
    ScrollX += (pasoA ? t.XA : t.XB) * c;
    ScrollY += (pasoA ? t.YA : t.YB) * c;
    int32_t x, y;
    PuntoCanon(RumboNave & 31, x, y);
    CanonX = int16_t(NaveX + x);
    CanonY = int16_t(NaveY + y);
    DesplazamientoChorro(RumboNave & 31, c, x, y, NaveX, NaveY);
    ChorroX = int16_t(x);
    ChorroY = int16_t(y);
    PasoLaserX = t.LaserX;
    PasoLaserY = t.LaserY;
}

// A border contact: a flash across the view through the craft (unless the roll was 70), a
// spark on the muzzle, the sound, the push-back to `vuelta`, speed 5, damage and the repaint.
void ChocaBorde(bool vertical, int32_t franja, int16_t r, int32_t& eje, int32_t vuelta) {
    if (r < 70) {
        const TipoFormSprites& fs = FormSprites();
        if (vertical)
            BitBlt(PicScroll, franja, 0, 80, 1024, fs.BarreraV, 81, r, Rop::MERGEPAINT);
        else
            BitBlt(PicScroll, 0, franja, 1024, 80, fs.BarreraH, r, 81, Rop::MERGEPAINT);
    }
    const Superficie& chispa = FormNave().Chispazo;
    BitBlt(PicScroll, CanonX - 70, CanonY - 70, 140, 140, chispa, 0, 141, Rop::MERGEPAINT);
    BitBlt(PicScroll, CanonX - 70, CanonY - 70, 140, 140, chispa, 0, 0, Rop::SRCAND);
    OrdenSonidoArchivo("Play", "Ir_end.wav");
    eje = vuelta;
    VelocidadNave = 5;
    DanaNave(1, 1, false);  // one point, shield first
    PintaContadores();
    PintaEscudoEnergia();
}

// A frame may go on after its level ended inside it: the next level's craft is not launched
// yet (NaveActual -1) and has no row on the sheet, so nothing of it is drawn. Its hit flash
// goes too, or the next level's first craft would flash.
bool SinNaveQueDibujar() {
    if (NaveActual >= 0 && NaveActual <= 3) return false;
    ImpactoNave = 0;
    return true;
}

}  // namespace

// The order matters: each step sees what the previous ones left, and a step that destroys the
// craft does not end the call.
void MueveNave() {
    PasoVuelo();
    const int16_t r = Aleatorio(0, 70);
    if (ScrollX < 0) ChocaBorde(true, 430, r, ScrollX, Rebote);
    if (ScrollY < 0) ChocaBorde(false, 430, r, ScrollY, Rebote);
    if (ScrollX > LimiteVista) ChocaBorde(true, 514, r, ScrollX, LimiteVista - Rebote);
    if (ScrollY > LimiteVista) ChocaBorde(false, 514, r, ScrollY, LimiteVista - Rebote);
    EntregaPasajeros();
    const int32_t x = ScrollX + NaveX, y = ScrollY + NaveY;
    if (Fase < 5 && x < PuntaX && PuntaX < x + 64 && y < PuntaY && PuntaY < y + 64) DestruyeNave();
    CapturaDrones();
    RecogeCaidos();
}

void PintaMarcaNave() {
    const TipoFormNave& nave = FormNave();
    const int32_t mx = CocienteTrunc(ScrollX + 320, 16);
    const int32_t my = CocienteTrunc(ScrollY + 320, 16);
    BitBlt(PicMapitaBuf, mx, my, 16, 16, nave.TiraNavita, 16 * RumboNave, 16, Rop::MERGEPAINT);
    BitBlt(PicMapitaBuf, mx, my, 16, 16, nave.TiraNavita, 16 * RumboNave, 0, Rop::SRCAND);
    BitBlt(PicMapitaBuf, mx - 10, my - 10, 37, 37, nave.Aro, 39, 1, Rop::MERGEPAINT);
    BitBlt(PicMapitaBuf, mx - 10, my - 10, 37, 37, nave.Aro, 1, 1, Rop::SRCAND);
}

void PintaNave() {
    if (SinNaveQueDibujar()) return;
    const TipoFormNave& nave = FormNave();
    const int32_t r = RumboNave, f = CuadroChorro;
    BitBlt(PicScroll, ChorroX, ChorroY, 35, 35, nave.tirachorro, 36 * r, 108 + 36 * f,
           Rop::MERGEPAINT);
    BitBlt(PicScroll, ChorroX, ChorroY, 35, 35, nave.tirachorro, 36 * r, 36 * f, Rop::SRCAND);
    BitBlt(PicScroll, ChorroX - 60, ChorroY + 80, 35, 35, nave.tirachorro, 36 * r, 216 + 36 * f,
           Rop::SRCAND);
    CuadroChorro = CuadroChorro >= 2 ? 0 : uint8_t(CuadroChorro + 1);

    BitBlt(PicScroll, NaveX - 60, NaveY + 80, 64, 64, nave.TiraNave, 65 * r, 325, Rop::SRCAND);
    BitBlt(PicScroll, NaveX, NaveY, 64, 64, nave.TiraNave, 65 * r, 260, Rop::MERGEPAINT);
    BitBlt(PicScroll, NaveX, NaveY, 64, 64, nave.TiraNave, 65 * r, 65 * NaveActual, Rop::SRCAND);

    if (ImpactoNave == -1) {
        BitBlt(PicScroll, NaveX - 32, NaveY - 32, 140, 140, nave.ImpactoVerde, 0, 141,
               Rop::MERGEPAINT);
        BitBlt(PicScroll, NaveX - 32, NaveY - 32, 140, 140, nave.ImpactoVerde, 0, 0, Rop::SRCAND);
        ImpactoNave = 0;
    }
}

void PintaNaveSpectrum() {
    if (SinNaveQueDibujar()) return;
    const Superficie& tira = FormSpritesSpectrum().TiraNave;
    const int32_t r = RumboNave;
    BitBlt(PicScroll, NaveX - 60, NaveY + 80, 64, 64, tira, 65 * r, 260, Rop::SRCAND);
    BitBlt(PicScroll, NaveX, NaveY, 64, 64, tira, 65 * r, 260, Rop::MERGEPAINT);
    BitBlt(PicScroll, NaveX, NaveY, 64, 64, tira, 65 * r, 65 * NaveActual, Rop::SRCAND);
}
