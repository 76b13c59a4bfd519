// One step along a direction letter for the things that fly courses of letters (UFOs, drones,
// motherships): each kind has its own band, wraps or stops at its ends, and its own letter sets.
#pragma once

#include <cstdint>

// What a kind does past its band, strictly below Minimo or above Maximo: wrap to the other end
// (Envuelve) or stop at the end it crossed; either way the letter that took it there is redrawn
// from the set given for it.
struct TipoBanda {
    int16_t Minimo, Maximo;
    bool Envuelve;
    const char* SalidaN;  // the new letter after "N" crossed, drawn from this set
    const char* SalidaS;
    const char* SalidaE;
    const char* SalidaO;
};

// Moves (X, Y) Paso pixels by Letra ("N" up, "S" down, "E" right, "O" left), then the band's
// test for that move alone. Any other letter does not move.
void MuevePorLetra(char16_t& Letra, int16_t& X, int16_t& Y, int16_t Paso, const TipoBanda& Banda);
