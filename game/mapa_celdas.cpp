// The cell map: a first reader, enough for start-up; the town's reader and analysis replace it.
#include "game/mapa_celdas.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "game/estado.h"

bool LeeMapaCeldas(const std::string& ruta, std::string& error) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) {
        error = ruta + ": no se puede abrir el archivo";
        return false;
    }
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (d.size() < 4) {
        error = ruta + ": demasiado corto para sus medidas";
        return false;
    }
    int16_t mx = int16_t(d[0] | (d[1] << 8)), my = int16_t(d[2] | (d[3] << 8));
    if (mx != 159 || my != 159) {
        error = ruta + ": el mapa debe tener 160 por 160 celdas";
        return false;
    }
    if (d.size() < 4 + 160 * 160) {
        error = ruta + ": más corto que sus 160 por 160 celdas";
        return false;
    }
    MapaMaxX = mx;
    MapaMaxY = my;
    for (int y = 0; y < 160; y++)
        for (int x = 0; x < 160; x++) MapaCeldas[x][y] = d[4 + y * 160 + x];
    return true;
}

void BuscaEntradas() {}
void ClasificaMapa() {}
void BuscaCruces() {}
bool CompruebaMapa(std::string&) { return true; }
