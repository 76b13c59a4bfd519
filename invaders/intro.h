// The opening show.
#pragma once

#include <cstdint>

void AnimaIntro();
