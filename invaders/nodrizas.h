// Motherships: flight, drawing and laser.
#pragma once

#include <cstdint>

void IniciaNodrizas();
void MueveNodrizas();
