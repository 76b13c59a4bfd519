// UFOs: set-up, course, altitude and drawing. Does nothing yet.
#include "invaders/ovnis.h"

void IniciaOvnis() {}
void SituaOvni(int16_t, int16_t, uint8_t) {}
void MueveOvnis() {}
