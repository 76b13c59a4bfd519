// The level, congratulations and game-over screens. Does nothing yet.
#include "game/pantallas.h"

void PintaNumeros2(int16_t, int16_t, int32_t) {}
