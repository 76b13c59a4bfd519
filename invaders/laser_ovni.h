// The UFOs' laser at the craft, the shield's glow, and a UFO's explosion.
#pragma once

#include <cstdint>

// The glow around the craft while its shield holds: drawn before each UFO in view.
void PintaResplandor();
// The hit roll of a UFO in view, and one chance in six of a green beam at the craft. True when
// it fired (the beam, and maybe the hit flash, are drawn around the craft).
bool DisparaOvni(uint8_t Indice);
// One frame of the explosion; the last one removes the UFO and repaints the enemy count,
// which may end the level and set the next one up before it returns.
void ExplotaOvni(uint8_t Indice);
