// The town's cell map: reading "MapaDim.map" and its analysis (lane entries, cell classes,
// crossings).
#pragma once

#include <string>

// Reads the cell map file into MapaMaxX, MapaMaxY and MapaCeldas. False, with one line naming
// the file and the fault in `error`, when the file is missing or malformed.
bool LeeMapaCeldas(const std::string& ruta, std::string& error);
void BuscaEntradas();
void ClasificaMapa();
void BuscaCruces();
// False, with one line in `error`, when the analysed map cannot be played (lane entries or
// crossings missing or too many).
bool CompruebaMapa(std::string& error);
