// The player's hands: key and mouse handlers, and the held keys applied once a frame.
#pragma once

#include <cstdint>

void Form_KeyDown(int16_t KeyCode, int16_t Shift);
void Form_KeyUp(int16_t KeyCode, int16_t Shift);
void PicVisible_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
void PicVisible_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
void LeeTeclado();
