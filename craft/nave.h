// The craft's motion for one frame: flight, the map border, the rescue steps, the tower tip.
#pragma once

#include <cstdint>

void MueveNave();
