// The craft's laser shot: the trace from the muzzle in steps, the beam, the burst on a hit, and
// what the hit does to the UFO and to a person it carries.
#include "craft/laser.h"

#include <cassert>

#include "assets/formularios.h"
#include "base/estado.h"
#include "base/rutinas.h"
#include "platform/plataforma.h"

namespace {

constexpr Color Amarillo = RGB(255, 255, 0);
constexpr int32_t MaxPasos = 1024;  // more than any trace across the window needs

// The first UFO drawn this frame, not exploding, whose box holds the map point strictly.
uint8_t OvniEn(int32_t x, int32_t y) {
    for (int32_t i = 1; i <= NumOvnis; i++) {
        const TipoOvni& o = Ovnis[i];
        if (o.EnPantalla != -1 || o.Explotando != 0) continue;
        if (o.X < x && x < o.X + 64 && o.Y < y && y < o.Y + 64) return uint8_t(i);
    }
    return 0;
}

}  // namespace

void LiberaCautivo(uint8_t Indice) {
    const int16_t c = Ovnis[Indice].Cautivo;
    assert(c >= 1 && c <= NumGente);
    TipoOvni& o = Ovnis[Indice];
    o.Direccion1 = LetraAleatoria("NS");
    o.Direccion2 = LetraAleatoria("EO");
    o.Velocidad = 60;
    o.Contador = 200;
    o.Cargando = 0;
    TipoPersona& p = Gente[c];
    p.Abducida = 0;
    p.Cayendo = -1;
    p.CuentaCaida = 2;
    p.AlturaCaida = 48;
    p.X = int16_t(o.X + 20);
    p.Y = int16_t(o.Y + 20);
    o.Cautivo = 0;
}

// Each step tests, then draws, then moves the tip and pumps once. The beam of every step is a
// line from the muzzle that the next step's line covers (the same walk, only longer), so it is
// drawn once where the trace ends: the same pixels without redrawing it at every step.
void DisparaLaser() {
    OrdenSonidoArchivo("Play", "Laser.wav");
    // A step of (0, 0) would never leave the window.
    assert(PasoLaserX != 0 || PasoLaserY != 0);
    const int16_t canonX = CanonX, canonY = CanonY;
    const int16_t pasoX = PasoLaserX, pasoY = PasoLaserY;
    int16_t x = canonX, y = canonY;
    int16_t finX = x, finY = y;  // the last tip the beam was drawn to
    bool dibujada = false;
    uint8_t tocado = 0;
    for (int32_t n = 0; n < MaxPasos && 48 < x && x < 976 && 48 < y && y < 976; n++) {
        tocado = OvniEn(x + ScrollX, y + ScrollY);
        if (tocado != 0) break;
        dibujada = true;
        finX = x;
        finY = y;
        x = int16_t(x + pasoX);
        y = int16_t(y + pasoY);
        BombeaMensajes();
    }
    if (dibujada) {
        PicScroll.AnchoPluma = 2;
        if (LaserApuntado == -1) Linea(PicScroll, canonX, canonY, LaserDestinoX, LaserDestinoY, Amarillo);
        else Linea(PicScroll, canonX, canonY, finX, finY, Amarillo);
        PicScroll.AnchoPluma = 1;
    }
    if (tocado != 0) {
        // The burst follows the look at the moment of the hit.
        if (ModoSpectrum == 0) {
            const Superficie& s = FormOvnis().ImpactoAmarillo;
            const int32_t bx = Ovnis[tocado].X - ScrollX - 38, by = Ovnis[tocado].Y - ScrollY - 38;
            BitBlt(PicScroll, bx, by, 140, 140, s, 0, 141, Rop::MERGEPAINT);
            BitBlt(PicScroll, bx, by, 140, 140, s, 0, 0, Rop::SRCAND);
        }
        if (Ovnis[tocado].Cargando > 0) LiberaCautivo(tocado);
        else Ovnis[tocado].Impactos++;
        if (Ovnis[tocado].Impactos > 4) Ovnis[tocado].Explotando = -1;
    }
    if (DisparosLaser > 0) DisparosLaser--;
}
