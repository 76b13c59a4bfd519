// The opening show's scenes.
#pragma once

#include <cstdint>

void VuelaNodriza(uint8_t Tramo);
void ExpandeBarrera();
void RecorreMapa(int16_t DestinoX, int16_t DestinoY, uint8_t& Avance, uint8_t CuantosOvnis);
