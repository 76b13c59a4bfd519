// The final ascent after the congratulations screen.
#pragma once

#include <cstdint>

void AnimaAscenso();
