// Road traffic.
#pragma once

#include <cstdint>

void IniciaVehiculos();
void SituaVehiculo(uint8_t& Indice, uint8_t& Mitad);
void MueveVehiculos();
