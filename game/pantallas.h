// The level, congratulations and game-over screens.
#pragma once

#include <cstdint>

// Each freezes the view on the last frame and shows its screen modally at the screens' place.
// The level screen returns once a key that makes a character closed it and the next level is
// set up; the congratulations screen returns once such a key closed it.
void MuestraFase();
void MuestraEnhorabuena();
// Only Esc acts on it, and it ends the program: this never returns.
[[noreturn]] void MuestraGameOver();

// Paints a number on the level screen, each digit stretched to 37 x 67, 20 px apart.
void PintaNumeros2(int16_t X, int16_t Y, int32_t Valor);
