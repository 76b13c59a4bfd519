// Boats on the lake.
#pragma once

#include <cstdint>

void IniciaBarcas();
void MueveBarcas();
