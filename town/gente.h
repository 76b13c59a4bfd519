// Pedestrians: placement, walking and crossings.
#pragma once

#include <cstdint>

void IniciaGente();
void SituaPersona(int16_t Indice);
char16_t EligeDireccion(char16_t Direccion, int16_t X, int16_t Y, int16_t Indice);
void MueveGente();
