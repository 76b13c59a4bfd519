// The panel: counters, bars, gauges and the end-of-game tests. Does nothing yet.
#include "game/panel.h"

void IniciaBarras() {}
void PintaBarraPersonas() {}
void PintaEscudoEnergia() {}
void PintaContadores() {}
void PintaEnemigos() {}
void PintaNumeros(int16_t, int16_t, int32_t) {}
