// The level, congratulations and game-over screens.
#pragma once

#include <cstdint>

void PintaNumeros2(int16_t X, int16_t Y, int32_t Valor);
