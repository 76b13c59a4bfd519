// One step along a direction letter, with the band's wrap or stop.
#include "invaders/trayecto.h"

#include "game/rutinas.h"

namespace {

// The coordinate past one end of the band: to the other end, or held at this one.
void Limita(int16_t& v, int16_t fin, int16_t otroFin, bool envuelve, char16_t& letra,
            const char* salida) {
    v = envuelve ? otroFin : fin;
    letra = LetraAleatoria(salida);
}

}  // namespace

void MuevePorLetra(char16_t& Letra, int16_t& X, int16_t& Y, int16_t Paso, const TipoBanda& B) {
    switch (Letra) {
    case u'N':
        Y = int16_t(Y - Paso);
        if (Y < B.Minimo) Limita(Y, B.Minimo, B.Maximo, B.Envuelve, Letra, B.SalidaN);
        break;
    case u'S':
        Y = int16_t(Y + Paso);
        if (Y > B.Maximo) Limita(Y, B.Maximo, B.Minimo, B.Envuelve, Letra, B.SalidaS);
        break;
    case u'E':
        X = int16_t(X + Paso);
        if (X > B.Maximo) Limita(X, B.Maximo, B.Minimo, B.Envuelve, Letra, B.SalidaE);
        break;
    case u'O':
        X = int16_t(X - Paso);
        if (X < B.Minimo) Limita(X, B.Minimo, B.Maximo, B.Envuelve, Letra, B.SalidaO);
        break;
    default:
        break;
    }
}
