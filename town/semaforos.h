// Traffic lights and their release at a phase flip.
#pragma once

#include <cstdint>

void PintaSemaforos();
void CambiaSemaforos();
