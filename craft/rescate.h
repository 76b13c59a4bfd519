// The craft's rescue steps, run inside its motion: delivery on the tower platform, drone catch
// and the pick-up of falling people.
#pragma once

#include <cstdint>

void EntregaPasajeros();
void CapturaDrones();
void RecogeCaidos();
