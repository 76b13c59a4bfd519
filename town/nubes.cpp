// Clouds and the storm. Does nothing yet.
#include "town/nubes.h"

void MueveNubes() {}
