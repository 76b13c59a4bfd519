// The craft's flight, the map border and the tower tip.
#pragma once

#include <cstdint>

void MueveNave();
