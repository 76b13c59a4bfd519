// Keys and mouse: held-key flags, function keys, Esc, steering by the pointer, laser and
// missile clicks, and the per-frame application of the held keys.
#include "craft/teclado.h"

#include <string>

#include "craft/misiles.h"
#include "base/estado.h"
#include "base/redondeo.h"
#include "base/rutinas.h"
#include "invaders/ovnis.h"
#include "platform/plataforma.h"

namespace {

// The flag a held key drives, or null for any other key.
uint8_t* FlagDeTecla(int16_t tecla) {
    switch (tecla) {
    case CodArriba: case CodA: return &TeclaArriba;
    case CodAbajo: case CodZ: return &TeclaAbajo;
    case CodIzquierda: return &TeclaIzquierda;
    case CodDerecha: return &TeclaDerecha;
    case CodEspacio: return &TeclaEspacio;
    case CodControl: return &TeclaControl;
    default: return nullptr;
    }
}

void ParaSonido(const char* archivo) {
    OrdenSonidoArchivo("Stop", archivo);
}

// Esc while the opening show is due or running: a craft is in play at once over the centre.
void SaltaIntro() {
    EnIntro = 0;
    NaveCaida = 0;
    Nodrizas[1].X = 6100;
    Nodrizas[1].Y = 6100;
    ScrollX = 3200;
    ScrollY = 3200;
    NaveActual = 0;
    ParaSonido("nodriza.mp3");
    ParaSonido("pone_barrera.mp3");
    ParaSonido("abre_compuerta.mp3");
    ParaSonido("cierra_compuerta.mp3");
    Llama("IniciaOvnis", IniciaOvnis);
}

// The heading of an angle in thousandths of a degree: 32 sectors of 11.25 degrees centred on
// the headings, a direction exactly halfway going to the one further clockwise.
int16_t RumboDeMilesimas(int32_t t) {
    if (t <= 5625 || t >= 354376) return 0;
    for (int32_t k = 1; k <= 31; k++)
        if (11250 * k - 5624 <= t && t <= 11250 * k + 5625) return int16_t(32 - k);
    return 0;
}

}  // namespace

void Form_KeyDown(int16_t KeyCode, int16_t) {
    if (Descargando == 0) {
        if (uint8_t* flag = FlagDeTecla(KeyCode)) *flag = 1;
    }
    TeclaPulsada = -1;
    switch (KeyCode) {
    case CodF12:
        if (Retardo > 0) Retardo -= 10;
        break;
    case CodF11:
        if (Retardo < 500) Retardo += 10;
        break;
    case CodF8:
        ModoSpectrum = uint8_t(1 - ModoSpectrum);
        break;
    case CodF1:
        Pausa = 1;
        // Whether the manual opens or not, the game stays paused and nothing else changes.
        AbreDocumento(CarpetaPrograma() + "/Manual.rtf");
        break;
    case CodF2:
        Pausa = uint8_t(1 - Pausa);
        break;
    case CodEsc:
        if (EnIntro == -1) {
            SaltaIntro();
        } else {
            Jugando = 0;
            TerminaPrograma();
        }
        break;
    default: break;
    }
}

void Form_KeyUp(int16_t KeyCode, int16_t) {
    if (uint8_t* flag = FlagDeTecla(KeyCode)) *flag = 0;
}

void PicVisible_MouseDown(int16_t Button, int16_t, float X, float Y) {
    if (Button == 1 && DisparosLaser == 0) {
        DisparosLaser = 1;
        LaserApuntado = -1;
        LaserDestinoX = int16_t(RedondeaPar(X));
        LaserDestinoY = int16_t(RedondeaPar(Y));
    }
    if (Button == 2 && RecargaMisil == 0) Llama("DisparaMisil", DisparaMisil);
}

void PicVisible_MouseMove(int16_t, int16_t, float X, float Y) {
    if (Descargando == -1) return;
    double theta = RumboHacia(RedondeaPar(X), RedondeaPar(Y), 512, 512);
    RumboNave = RumboDeMilesimas(RedondeaPar(theta * 1000.0));
}

void LeeTeclado() {
    if (VelocidadNave < 10 && TeclaArriba == 1) VelocidadNave++;
    if (VelocidadNave > 1 && TeclaAbajo == 1) VelocidadNave = 1;
    if (TeclaIzquierda == 1) {
        RumboNave--;
        if (RumboNave < 0) RumboNave = 31;
    }
    if (TeclaDerecha == 1) {
        RumboNave++;
        if (RumboNave > 31) RumboNave = 0;
    }
    if (DisparosLaser == 0 && TeclaEspacio == 1) {
        DisparosLaser = 1;
        LaserApuntado = 0;
    }
    if (RecargaMisil == 0 && TeclaControl == 1) Llama("DisparaMisil", DisparaMisil);
}
