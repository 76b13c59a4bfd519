// The cell grid view of the classified map, a development window the game never opens: the
// grid dump tool draws it, and a test checks it shows the cell classes.
#pragma once

#include "platform/plataforma.h"

struct TipoFormRejilla {
    Ventana Forma;
    Superficie picTablero;  // 962 x 962
};
// Its load: creates the window and draws the classified map (MapaCeldas) on picTablero.
void CargaRejilla(TipoFormRejilla& f);
