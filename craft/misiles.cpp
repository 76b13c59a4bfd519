// Missiles: launch tables, launch and flight. Does nothing yet.
#include "craft/misiles.h"

void IniciaMisiles() {}
void DisparaMisil() {}
void MueveMisiles() {}
