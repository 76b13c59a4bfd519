// The panel: counters, bars, gauges and the end-of-game tests.
#pragma once

#include <cstdint>

void IniciaBarras();
void PintaBarraPersonas();
void PintaEscudoEnergia();
void PintaContadores();
void PintaEnemigos();
void PintaNumeros(int16_t X, int16_t Y, int32_t Valor);
