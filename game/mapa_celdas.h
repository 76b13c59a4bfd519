// The town's map files: the cell map "MapaDim.map" with its analysis (lane entries, cell
// classes, crossings); the Spectrum town picture.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Reads the cell map file into MapaMaxX, MapaMaxY and MapaCeldas. False, with one line naming
// the file and the fault in `error`, when the file is missing, not a regular file, or malformed
// (other sizes than 159 and 159, too short, a cell code the town does not use); the state is
// then left as it was.
bool LeeMapaCeldas(const std::string& ruta, std::string& error);
// The same from the file's bytes in memory; `nombre` heads the error line.
bool LeeMapaCeldasDeMemoria(std::span<const uint8_t> bytes, const std::string& nombre,
                            std::string& error);
void BuscaEntradas();
void ClasificaMapa();
void BuscaCruces();
// The class of a classified town cell; 0 (not walkable) outside columns and rows 0..159, so
// no neighbour read leaves the map.
uint8_t ClaseCelda(int32_t columna, int32_t fila);
// False, with one line in `error`, when the analysed map cannot be played (lane entries or
// crossings missing or too many).
bool CompruebaMapa(std::string& error);

// Loads the Spectrum look's town picture into FormSpritesSpectrum().PicMapa. False, with one line
// naming the file and the fault, when it is missing, not a 24-bit BMP or not 6400 x 6400 (a
// header claiming any other size is refused before anything is allocated); the picture is then
// left as it was.
bool CargaMapaSpectrum(const std::string& ruta, std::string& error);
