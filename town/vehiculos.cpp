// Road traffic. Does nothing yet.
#include "town/vehiculos.h"

void IniciaVehiculos() {}
void SituaVehiculo(uint8_t&, uint8_t&) {}
void MueveVehiculos() {}
