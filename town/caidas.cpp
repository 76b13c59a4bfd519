// The fall of people let go by a UFO, and their landing. Does nothing yet.
#include "town/caidas.h"

void CaePersona(int16_t) {}
