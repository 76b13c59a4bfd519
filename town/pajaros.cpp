// Birds. Does nothing yet.
#include "town/pajaros.h"

void NacePajaro() {}
void SituaPajaro(uint8_t) {}
void MuevePajaros() {}
