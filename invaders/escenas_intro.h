// The opening show's scenes.
#pragma once

#include <cstdint>

void VuelaNodriza(uint8_t Tramo);
void ExpandeBarrera();
void RecorreMapa(int16_t DestinoX, int16_t DestinoY, uint8_t& Avance, uint8_t CuantosOvnis);

// One barrier frame at half-size i (1..549, odd) with the frame's draw r (0..80), unpaced.
void CuadroBarrera(int16_t i, int16_t r);
