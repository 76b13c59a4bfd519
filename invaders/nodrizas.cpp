// Motherships: flight, drawing and laser. Does nothing yet.
#include "invaders/nodrizas.h"

void IniciaNodrizas() {}
void MueveNodrizas() {}
