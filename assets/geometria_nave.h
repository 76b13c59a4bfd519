// Where the craft's flame cell and muzzle lie for each heading, in pixels from the craft
// sprite's top-left. The craft, flame and missile art is drawn to agree with these.
#pragma once

#include <cstdint>

// Top-left of the 35 x 35 flame cell at heading 0..31 and speed 1..10, from the craft sprite
// placed at (baseX, baseY). The half pixel of an odd speed is rounded together with that place.
void DesplazamientoChorro(int rumbo, int velocidad, int32_t& x, int32_t& y, int32_t baseX = 0,
                          int32_t baseY = 0);
// The muzzle point at heading 0..31 (start of the laser, centre of the border spark).
void PuntoCanon(int rumbo, int32_t& x, int32_t& y);
