// Loss of a craft and the return to the hangar.
#pragma once

#include <cstdint>

void DestruyeNave();
void VuelveAngar();
