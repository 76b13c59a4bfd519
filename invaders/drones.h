// Drones.
#pragma once

#include <cstdint>

void IniciaDrones();
void MueveDrones();
