// Launch from the hangar.
#pragma once

#include <cstdint>

void DespegaNave();
