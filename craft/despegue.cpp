// Launch from the hangar. Does nothing yet.
#include "craft/despegue.h"

void DespegaNave() {}
