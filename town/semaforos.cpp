// Traffic lights and their release at a phase flip. Does nothing yet.
#include "town/semaforos.h"

void PintaSemaforos() {}
void CambiaSemaforos() {}
