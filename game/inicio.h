// Setting up the game state at start-up, and each following level.
#pragma once

#include <stdexcept>

// A file the game needs is missing or malformed: start-up stops with this one line.
struct ErrorArranque : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every start value, the maps read and analysed, the actors placed, the panel's fixed pieces
// painted. Throws ErrorArranque when "MapaSpectrum.bmp" or "MapaDim.map" cannot be used.
void IniciaJuego();
// The next level, when the level screen closes.
void AvanzaFase();
