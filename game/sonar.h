// The sonar sweep on the mini-map.
#pragma once

#include <cstdint>

void PintaSonar();
