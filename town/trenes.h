// Trains, bridges and the escalator.
#pragma once

#include <cstdint>

void AnimaEscalera();
void MueveTrenes();
