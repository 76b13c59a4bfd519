// Drones. Does nothing yet.
#include "invaders/drones.h"

void IniciaDrones() {}
void MueveDrones() {}
