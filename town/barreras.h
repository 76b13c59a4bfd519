// The force-field bands at the map edges.
#pragma once

#include <cstdint>

void PintaBarreras();
