// The craft's flight, the map border and the tower tip. Does nothing yet.
#include "craft/nave.h"

void MueveNave() {}
