// The craft's laser shot. Does nothing yet.
#include "craft/laser.h"

void DisparaLaser() {}
