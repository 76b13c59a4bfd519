// UFO abduction, carrying and escape. Does nothing yet.
#include "invaders/abducciones.h"

void EscapaOvni(uint8_t) {}
