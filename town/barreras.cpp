// The force-field bands at the map edges. Does nothing yet.
#include "town/barreras.h"

void PintaBarreras() {}
