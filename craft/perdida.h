// Loss of a craft and the return to the hangar.
#pragma once

#include <cstdint>

// A hit on the craft: the shield first; the hit that finds it empty, or empties it, costs hull
// too, and the hull that runs out loses the craft. A shot (Disparo) also shows: the shield's
// flash, or the hull's green flash with the gauges repainted at once. A touch of the border
// shows neither: its caller draws its own spark and repaints afterwards.
void DanaNave(int16_t GolpeEscudo, int16_t GolpeEnergia, bool Disparo = true);
void DestruyeNave();
void VuelveAngar();
