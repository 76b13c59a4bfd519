// The craft's rescue steps. Do nothing yet.
#include "craft/rescate.h"

void EntregaPasajeros() {}
void CapturaDrones() {}
void RecogeCaidos() {}
