// Missiles: launch tables, launch and flight.
#pragma once

#include <cstdint>

void IniciaMisiles();
void DisparaMisil();
void MueveMisiles();
