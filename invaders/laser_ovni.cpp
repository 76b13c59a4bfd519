// The UFOs' laser at the craft, the shield's glow and hit flash, and a UFO's explosion.
#include "invaders/laser_ovni.h"

#include <cassert>

#include "assets/formularios.h"
#include "craft/perdida.h"
#include "base/estado.h"
#include "game/panel.h"
#include "base/rutinas.h"
#include "platform/plataforma.h"

namespace {

constexpr int32_t EsperaDisparo = 1000;     // pumps after a shot
constexpr int32_t EsperaExplosion = 10000;  // pumps after each explosion frame


// The beam's far end on one axis: a tenth of the way (floored) from the craft's centre towards
// the UFO's, times the roll.
int32_t Extremo(int32_t nave, int32_t ovni, int16_t r) {
    if (nave < ovni) nave += (ovni - nave) / 10 * r;
    if (nave > ovni) nave -= (nave - ovni) / 10 * r;
    return nave;
}

}  // namespace

void PintaResplandor() {
    if (Escudo <= 0) return;
    BitBlt(PicScroll, NaveX - 28, NaveY - 28, 120, 120, FormNave().escudobola, 0, 0,
           Rop::MERGEPAINT);
}

bool DisparaOvni(uint8_t Indice) {
    assert(Indice >= 1 && Indice <= NumOvnis);
    const int16_t r = Aleatorio(1, 2);
    const int16_t e = int16_t(Ovnis[Indice].X - ScrollX + 32);
    const int16_t i = int16_t(Ovnis[Indice].Y - ScrollY + 32);
    const int32_t o = Extremo(NaveX + 32, e, r);
    const int32_t t = Extremo(NaveY + 32, i, r);
    if (Aleatorio(0, 5) != 0) return false;

    PicScroll.AnchoPluma = 4;
    Linea(PicScroll, e, i, o, t, RGB(0, 255, 0));
    PicScroll.AnchoPluma = 1;
    OrdenSonidoArchivo("Play", "Laserovni.wav");
    Espera(EsperaDisparo);
    if (r != 1 || Descargando != 0) return true;

    // The shield is tested after it is lowered: the hit that empties it costs hull too. Both
    // may dip below 0 on the way; the shield is put back to 0.
    DanaNave(5, 1);
    Llama("PintaContadores", PintaContadores);
    Llama("PintaEscudoEnergia", PintaEscudoEnergia);
    return true;
}

// Straight onto the shown view, with no view test: one out of view is clipped away, but its
// sound and wait still run. Every end value is written before the enemy painter, which may set
// the next level up: the record is the new level's once it returns.
void ExplotaOvni(uint8_t Indice) {
    assert(Indice >= 1 && Indice <= NumOvnis);
    const uint8_t f = Ovnis[Indice].CuadroExplosion;
    if (f == 0) OrdenSonidoArchivo("Play", "bomba.wav");
    PintaExplosion(Ovnis[Indice].X - 32 - ScrollX, Ovnis[Indice].Y - 32 - ScrollY, f);
    Espera(EsperaExplosion);

    TipoOvni& o = Ovnis[Indice];
    if (o.CuadroExplosion < 8) o.CuadroExplosion++;
    if (o.CuadroExplosion <= 7) return;
    o.Destruido = -1;
    o.X = 0;
    o.Y = 0;
    o.EnPantalla = 0;
    o.Impactos = 0;
    o.Explotando = 0;
    if (OvnisRestantes > 0) OvnisRestantes--;
    Llama("PintaEnemigos", PintaEnemigos);
}
