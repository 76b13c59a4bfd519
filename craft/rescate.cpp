// The craft's rescue steps: the stop on the tower platform that sets the people aboard down,
// the drone catch that refills the shield, and the pick-up of falling people. All tests use the
// craft's 64 x 64 box at (ScrollX + NaveX, ScrollY + NaveY) and are strict.
#include "craft/rescate.h"

#include <cassert>

#include "base/estado.h"
#include "game/panel.h"
#include "base/redondeo.h"
#include "base/rutinas.h"

namespace {

constexpr uint8_t FinDescarga = 50;  // calls standing on the platform after the first

// The platform's middle: the side of it the craft stands on decides where its people step off.
constexpr int32_t MedioX = 3008, MedioY = 2088;

bool EnPlataforma(int32_t x, int32_t y) {
    return 2926 < x && x < 3090 && 2006 < y && y < 2170;
}

// Everyone still listed steps off at the craft's corner nearest the platform's middle, walking
// roughly towards it; the craft will leave diagonally away from the tower. The dividing lines
// belong to the right and lower sides, so every place of the zone has a row.
void BajaPasajeros(int32_t x, int32_t y) {
    const bool derecha = x >= MedioX, abajo = y >= MedioY;
    const int32_t px = derecha ? x : x + 34, py = abajo ? y : y + 34;
    const char16_t letra = derecha ? (abajo ? u'N' : u'O') : (abajo ? u'E' : u'S');
    const uint8_t salida = derecha ? (abajo ? 12 : 5) : (abajo ? 20 : 28);
    for (int i = 1; i <= NumPasajeros; i++) {
        if (Pasajeros[i] == 0) continue;  // set down earlier in this stop
        assert(Pasajeros[i] >= 1 && Pasajeros[i] <= NumGente);
        TipoPersona& p = Gente[Pasajeros[i]];
        p.X = int16_t(px);
        p.Y = int16_t(py);
        p.Direccion = letra;
        RumboSalida = salida;
        p.CeldaX = int16_t(CocienteTrunc(p.X, 40));
        p.CeldaY = int16_t(CocienteTrunc(p.Y, 40));
        p.Paso = Aleatorio(1, 4);
        p.Liberada = -1;
        Pasajeros[i] = 0;
    }
}

}  // namespace

// One moving call into the zone, then 50 standing (the flight step holds the craft while
// Descargando is -1); the counter stays at its end until a call finds nobody aboard or the
// craft outside.
void EntregaPasajeros() {
    const int32_t x = ScrollX + NaveX, y = ScrollY + NaveY;
    if (NumPasajeros == 0 || !EnPlataforma(x, y)) {
        ContadorDescarga = 0;
        return;
    }
    if (ContadorDescarga == 0) {
        Descargando = -1;
        BajaPasajeros(x, y);
        ContadorDescarga = 1;
    } else if (ContadorDescarga < FinDescarga) {
        ContadorDescarga = uint8_t(ContadorDescarga + 1);
    } else {
        // Whoever was caught while the craft stood here steps off too before all are counted:
        // nobody is counted as delivered while still aboard.
        BajaPasajeros(x, y);
        Descargando = 0;
        Liberadas += NumPasajeros;
        Salvadas -= NumPasajeros;
        NumPasajeros = 0;
        RumboNave = RumboSalida;
        Llama("PintaContadores", PintaContadores);
        Llama("PintaBarraPersonas", PintaBarraPersonas);
        Llama("PintaEscudoEnergia", PintaEscudoEnergia);
    }
}

// Any drone at full size whose centre lies in the box, wherever it is in the town and whatever
// the look (a drone frozen in the Spectrum look is caught too).
void CapturaDrones() {
    assert(NumDrones <= 100);
    const int32_t x = ScrollX + NaveX, y = ScrollY + NaveY;
    for (int i = 1; i <= NumDrones; i++) {
        TipoDron& d = Drones[i];
        const int32_t cx = d.X + 32, cy = d.Y + 32;
        if (d.Altura != 64 || d.Capturado >= 4) continue;
        if (!(x < cx && cx < x + 64 && y < cy && cy < y + 64)) continue;
        Escudo = 100;
        d.Capturado = 4;
        OrdenSonidoArchivo("Play", "cojeescudo.mp3");
        Llama("PintaContadores", PintaContadores);
        DronesRestantes = uint8_t(DronesRestantes - 1);
        Llama("PintaEnemigos", PintaEnemigos);
        Llama("PintaEscudoEnergia", PintaEscudoEnergia);
    }
}

// Falling people only, at any height of the fall, several in one call in index order.
void RecogeCaidos() {
    assert(NumGente <= 100);
    const int32_t x = ScrollX + NaveX, y = ScrollY + NaveY;
    for (int32_t i = 1; i <= NumGente; i++) {
        TipoPersona& p = Gente[i];
        const int32_t cx = p.X + 24, cy = p.Y + 24;
        if (p.Cayendo != -1) continue;
        if (!(x < cx && cx < x + 64 && y < cy && cy < y + 64)) continue;
        // The scream that started with the fall, whichever it was.
        OrdenSonidoArchivo("Stop", "gritotio.mp3");
        OrdenSonidoArchivo("Stop", "gritotia.mp3");
        OrdenSonidoArchivo("Play", p.Figura < 3 ? "Yea_Tio.mp3" : "Yea_Tia.mp3");
        p.Cayendo = 0;
        p.X = -64;
        p.Y = -64;
        p.Salvada = -1;
        Salvadas++;
        Abducidas--;
        assert(NumPasajeros < 100);
        NumPasajeros = uint8_t(NumPasajeros + 1);
        Pasajeros[NumPasajeros] = int16_t(i);
        Llama("PintaContadores", PintaContadores);
        Llama("PintaBarraPersonas", PintaBarraPersonas);
    }
}
