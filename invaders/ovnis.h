// UFOs: set-up, course, altitude and drawing.
#pragma once

#include <cstdint>

void IniciaOvnis();
void SituaOvni(int16_t X, int16_t Y, uint8_t Indice);
void MueveOvnis();
// A free UFO's move: Velocidad along Direccion1, then along Direccion2, each move followed by
// its own wrap at the map's edges (the opening show moves its UFOs with it too).
void MueveLetrasOvni(uint8_t Indice);
