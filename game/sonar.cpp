// The sonar sweep on the mini-map. Does nothing yet.
#include "game/sonar.h"

void PintaSonar() {}
