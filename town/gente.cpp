// Pedestrians: placement, walking and crossings. Does nothing yet.
#include "town/gente.h"

void IniciaGente() {}
void SituaPersona(int16_t) {}
char16_t EligeDireccion(char16_t Direccion, int16_t, int16_t, int16_t) { return Direccion; }
void MueveGente() {}
