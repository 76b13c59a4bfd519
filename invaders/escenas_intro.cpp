// The opening show's scenes. Does nothing yet.
#include "invaders/escenas_intro.h"

void VuelaNodriza(uint8_t) {}
void ExpandeBarrera() {}
void RecorreMapa(int16_t, int16_t, uint8_t&, uint8_t) {}
