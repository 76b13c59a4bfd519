// UFO abduction, carrying and escape: the capture test, the flight to the rally point and out
// of the map at the level's corner, and the captive's loss.
#include "invaders/abducciones.h"

#include <cassert>

#include "base/estado.h"
#include "game/panel.h"
#include "base/rutinas.h"

namespace {

constexpr int32_t PasoSalida = 6;  // px per axis and step on the way out

// One axis of the approach to the rally point: the UFO's speed while far, then single pixels.
int16_t Acerca(int16_t c, int16_t meta, uint8_t v) {
    if (c > meta + v) return int16_t(c - v);
    if (c > meta) return int16_t(c - 1);
    if (c < meta - v) return int16_t(c + v);
    if (c < meta) return int16_t(c + 1);
    return c;
}

// One axis of the way out: towards the low edge (-64) or past the high one (6400). The high
// side counts as left only beyond 6400, so that axis may wait at 6404.
int16_t Sale(int16_t c, bool haciaArriba) {
    if (haciaArriba) return c < 6400 ? int16_t(c + PasoSalida) : c;
    return c > -64 ? int16_t(c - PasoSalida) : c;
}
bool Fuera(int16_t c, bool haciaArriba) { return haciaArriba ? c > 6400 : c <= -64; }

}  // namespace

void CapturaPersonas(uint8_t Indice) {
    assert(Indice >= 1 && Indice <= NumOvnis);
    for (int32_t j = 1; j <= NumGente && Ovnis[Indice].Cargando == 0; j++) {
        assert(j <= 100);
        TipoPersona& p = Gente[j];
        if (p.Muerta != 0 || p.Abducida != 0 || p.Cayendo != 0 || p.Salvada != 0 ||
            p.Liberada != 0)
            continue;
        const int32_t cx = p.X + 12, cy = p.Y + 12;
        TipoOvni& o = Ovnis[Indice];
        if (!(o.X < cx && cx < o.X + 64 && o.Y < cy && cy < o.Y + 64)) continue;
        p.Abducida = -1;
        p.X = -1;
        p.Y = -1;
        Libres--;
        Abducidas++;
        o.Cargando = 5;
        o.Contador = 100;
        o.Cautivo = int16_t(j);
        o.HaciaReunion = -1;
        Llama("PintaBarraPersonas", PintaBarraPersonas);
        Llama("PintaContadores", PintaContadores);
    }
}

// One branch per step, chosen on entry: the step that arrives only ends the approach.
void VuelaCautivo(uint8_t Indice) {
    assert(Indice >= 1 && Indice <= NumOvnis);
    TipoOvni& o = Ovnis[Indice];
    if (o.HaciaReunion == -1) {
        o.X = Acerca(o.X, PuntoReunion, o.Velocidad);
        o.Y = Acerca(o.Y, PuntoReunion, o.Velocidad);
        if (o.X == PuntoReunion && o.Y == PuntoReunion) o.HaciaReunion = 0;
        return;
    }
    if (o.Contador > 0) return;
    // Each level has its corner: 1 top left, 2 top right, 3 bottom left, 4 bottom right.
    if (Fase < 1 || Fase > 4) return;
    const bool derecha = Fase == 2 || Fase == 4, abajo = Fase >= 3;
    o.X = Sale(o.X, derecha);
    o.Y = Sale(o.Y, abajo);
    if (Fuera(o.X, derecha) && Fuera(o.Y, abajo)) EscapaOvni(Indice);
}

void EscapaOvni(uint8_t Indice) {
    assert(Indice >= 1 && Indice <= NumOvnis);
    const int16_t c = Ovnis[Indice].Cautivo;
    assert(c >= 1 && c <= NumGente);
    Gente[c].Muerta = -1;
    Gente[c].X = -100;
    Gente[c].Y = -100;
    Gente[c].Abducida = 0;
    Abducidas--;
    Muertas++;

    TipoOvni& o = Ovnis[Indice];
    o.Cargando = 0;
    o.Contador = uint8_t(Aleatorio(2, 120));
    o.Velocidad = uint8_t(Aleatorio(0, 16));
    const char* letras = "SE";
    switch (Aleatorio(1, 4)) {
        case 1: o.X = 0; o.Y = 0; letras = "SE"; break;
        case 2: o.X = 6432; o.Y = 0; letras = "SO"; break;
        case 3: o.X = 0; o.Y = 6432; letras = "NE"; break;
        default: o.X = 6432; o.Y = 6432; letras = "NO"; break;
    }
    o.Direccion1 = LetraAleatoria(letras);
    o.Direccion2 = LetraAleatoria(letras);
    Llama("PintaBarraPersonas", PintaBarraPersonas);
    Llama("PintaContadores", PintaContadores);
}
