// UFO abduction, carrying and escape.
#pragma once

#include <cstdint>

// A free UFO takes the first free person whose figure's centre lies inside its box.
void CapturaPersonas(uint8_t Indice);
// One step of a carrier: to the rally point, a wait there, then out at the level's corner.
void VuelaCautivo(uint8_t Indice);
// The carrier has left the map: its captive is lost, and it comes back free at a corner.
void EscapaOvni(uint8_t Indice);
