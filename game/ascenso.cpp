// The final ascent after the congratulations screen. Does nothing yet.
#include "game/ascenso.h"

void AnimaAscenso() {}
