// Road traffic.
#pragma once

#include <cstdint>

#include "base/tipos.h"

void IniciaVehiculos();
void SituaVehiculo(uint8_t& Indice, uint8_t& Mitad);
void MueveVehiculos();
// The cell a vehicle looks at ahead of it; false for a vehicle with no lane letter.
bool CeldaDelante(const TipoVehiculo& v, int32_t& Columna, int32_t& Fila);
