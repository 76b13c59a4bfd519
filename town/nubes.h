// Clouds and the storm.
#pragma once

#include <cstdint>

void MueveNubes();
