// Boats on the lake. Does nothing yet.
#include "town/barcas.h"

void IniciaBarcas() {}
void MueveBarcas() {}
