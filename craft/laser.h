// The craft's laser shot.
#pragma once

#include <cstdint>

void DisparaLaser();
// The hit carrier lets its captive go and turns away fast on a diagonal; the hit costs it
// nothing.
void LiberaCautivo(uint8_t Indice);
