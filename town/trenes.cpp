// Trains, bridges and the escalator. Does nothing yet.
#include "town/trenes.h"

void AnimaEscalera() {}
void MueveTrenes() {}
