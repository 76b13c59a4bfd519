// Drones over the town: set-up for a level and the step of one frame (normal look only).
#pragma once

#include <cstdint>

void IniciaDrones();
void MueveDrones();
