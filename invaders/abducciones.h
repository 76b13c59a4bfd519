// UFO abduction, carrying and escape.
#pragma once

#include <cstdint>

void EscapaOvni(uint8_t Indice);
