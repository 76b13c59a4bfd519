// Loss of a craft and the return to the hangar.
#pragma once

#include <cstdint>

// A shot that reaches the craft: the shield first, with its flash; the shot that empties it
// costs hull too, and the hull that runs out loses the craft.
void DanaNave(int16_t GolpeEscudo, int16_t GolpeEnergia);
void DestruyeNave();
void VuelveAngar();
