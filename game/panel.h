// The panel: counters, bars, gauges and the end-of-game tests.
#pragma once

#include <cstdint>

#include "platform/plataforma.h"

// Sets the geometry of the people bar and the two gauges (once, at start-up).
void IniciaBarras();
// Each repaints its piece of the panel on the main window. PintaContadores also ends the game
// when too many people are dead; PintaEnemigos ends the level, or wins the game, when no UFO is
// left. Every burst of panel painting includes one of these two: they bring the window's drawn
// image to the screen.
void PintaBarraPersonas();
void PintaEscudoEnergia();
void PintaContadores();
void PintaEnemigos();
// Paints a number with the digit sheet on the main window, 20 px a digit, over what lies there.
void PintaNumeros(int16_t X, int16_t Y, int32_t Valor);
// The same on any surface with each 17 x 27 digit drawn Ancho x Alto. A negative value shows
// as 0: the sheet has no minus sign.
void PintaCifras(Superficie& Destino, int16_t X, int16_t Y, int32_t Valor, int16_t Ancho,
                 int16_t Alto);
