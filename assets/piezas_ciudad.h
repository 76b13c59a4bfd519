// Town pieces that appear both baked into the town picture and as sprites of their own, so
// that the two always match: one painter serves both.
#pragma once

#include <cstdint>

#include "platform/plataforma.h"

// Each paints into a surface already created at the picture's size (listed in formularios.h).
void PintaTiraPuente(Superficie& s, bool spectrum);   // 220 x 88
void PintaSpriEscalera(Superficie& s, bool spectrum); // 80 x 40
void PintaPincho(Superficie& s, bool spectrum);       // 195 x 65
void PintaAngarExterior(Superficie& s, bool spectrum = false);  // 160 x 160, the closed hangar roof
void PintaAngarInterior(Superficie& s);               // 160 x 160, the open hangar's inside
// A bridge of any length, 220 wide: its row r shows the map row yMapa + r, so the bridge
// sprite (rows 6196 on) is a part of the longer bridge baked into the town.
void PintaTramoPuente(Superficie& s, int32_t yMapa, bool spectrum);
