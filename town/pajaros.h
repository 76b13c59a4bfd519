// Birds.
#pragma once

#include <cstdint>

// Does nothing once NumAves has reached 100.
void NacePajaro();
void SituaPajaro(uint8_t Indice);
// Walks slots 1 to 100, whatever NumAves holds.
void MuevePajaros();
