// The pad marker on the tower platform. Does nothing yet.
#include "town/pincho.h"

void AnimaPincho() {}
