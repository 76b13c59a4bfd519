// Placeholder until the start-up lands.
#include "game/principal.h"

int ArrancaJuego() { return 0; }
