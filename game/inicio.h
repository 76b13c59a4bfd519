// Setting up the game state at start-up, and each following level.
#pragma once

#include "base/rutinas.h"  // ErrorArranque

// Every start value, the maps read and analysed, the actors placed, the panel's fixed pieces
// painted. Throws ErrorArranque when "MapaSpectrum.bmp" or "MapaDim.map" cannot be used.
void IniciaJuego();
// The next level, when the level screen closes.
void AvanzaFase();
