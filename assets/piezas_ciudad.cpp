// Placeholder town pieces, until their painter lands.
#include "assets/piezas_ciudad.h"

void PintaTiraPuente(Superficie&, bool) {}
void PintaSpriEscalera(Superficie&, bool) {}
void PintaPincho(Superficie&, bool) {}
void PintaAngarExterior(Superficie&) {}
void PintaAngarInterior(Superficie&) {}
