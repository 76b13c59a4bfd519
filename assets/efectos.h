// Pieces shared by several sheets: a 140 x 140 burst with its mask below it, and the UFO's
// mini-map mark.
#pragma once

#include <cstdint>

#include "assets/pincel.h"

enum class EstiloDestello : uint8_t {
    Chispa,    // forked electric rays
    Estallido, // a star of spikes round a hot core
};

// Paints a 141 x 282 burst picture: image cell at (0, 0), mask cell at (0, 141), lines at x 140
// and y 140 and 281. `paleta` runs from the hot core to the outer tips.
void PintaDestello(Superficie& s, Punto centro, float radio, const Color (&paleta)[4], uint32_t semilla,
                   EstiloDestello estilo);

// The UFO's 16 x 16 mini-map marks on a 17 pitch: `cuadros` frames from x 0, the mask in the
// next column; row 0 free (green), row 17 carrying (red), the mask in both rows.
void PintaOvnitos(Superficie& s, int cuadros, bool spectrum);

// A 1203 x 1203 mothership sheet: frames 0..2 in the columns, image, mask and grey-150 shadow
// in the rows, 400-pixel cells on a 401 pitch with blue lines.
void PintaHojaNodriza(Superficie& s, bool bahiasLlenas);
