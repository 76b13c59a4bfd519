// The fall of people let go by a UFO, and their landing.
#pragma once

#include <cstdint>

// One frame of the fall of person Indice (its Cayendo is -1).
void CaePersona(int16_t Indice);
