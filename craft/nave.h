// The craft for one frame: its motion (flight, the map border, the rescue steps, the tower tip)
// and its drawing.
#pragma once

#include <cstdint>

void MueveNave();
// The craft's arrow and ring on the mini-map, under every actor's marks.
void PintaMarcaNave();
// Jet flame, shadow, craft and the one-frame green flash of a hull hit (normal look).
void PintaNave();
// The craft in the Spectrum look: its mask serves as the shadow.
void PintaNaveSpectrum();
