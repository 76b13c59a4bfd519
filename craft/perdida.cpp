// Loss of a craft and the return to the hangar. Does nothing yet.
#include "craft/perdida.h"

void DestruyeNave() {}
void VuelveAngar() {}
