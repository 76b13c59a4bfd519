// The launch from the hangar: zoom in, the hatch opens, the craft rises, the hatch closes, the
// craft sinks to its flying height.
#pragma once

#include <cstdint>

// The whole launch, 936 steps, blocking.
void DespegaNave();

// One step of each phase as the launch draws it, its wait included, for the phase's own i.
void AcercaVista(int16_t i);      // zoom in on the hangar, i = 0 to 254
void AbreCompuerta(int16_t i);    // i = 1 to 159
void SubeNave(int16_t i);         // i = 254 down to 0, no wait
void CierraCompuerta(int16_t i);  // i = 159 down to 0
void BajaNave(int16_t i);         // i = 170 down to 64
