// The craft's laser shot.
#pragma once

#include <cstdint>

void DisparaLaser();
