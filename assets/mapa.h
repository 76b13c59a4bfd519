// The town picture: one painter for both looks (the normal town of FormMapa and the Spectrum
// town the map writer saves as "MapaSpectrum.bmp").
#pragma once

#include "platform/plataforma.h"

// Paints the whole town into a 6400 x 6400 surface (created here), on several threads.
void PintaCiudad(Superficie& s, bool spectrum);
