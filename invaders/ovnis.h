// UFOs: set-up, course, altitude and drawing.
#pragma once

#include <cstdint>

void IniciaOvnis();
void SituaOvni(int16_t X, int16_t Y, uint8_t Indice);
void MueveOvnis();
