// The pad marker on the tower platform.
#pragma once

#include <cstdint>

void AnimaPincho();
