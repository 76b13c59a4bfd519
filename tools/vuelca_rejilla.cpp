// Developer tool: draws the cell grid view of "MapaDim.map" (the classified map, as the window
// "Rejilla" shows it) and saves its picture as a BMP file.
//   vuelca_rejilla salida.bmp [MapaDim.map]
#include <cstdio>
#include <string>

#include "game/mapa_celdas.h"
#include "platform/plataforma.h"
#include "tools/comun_rejilla.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: vuelca_rejilla salida.bmp [MapaDim.map]\n");
        return 1;
    }
    const std::string salida = argv[1], mapa = argc > 2 ? argv[2] : "MapaDim.map";
    std::string error;
    if (!LeeMapaCeldas(mapa, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    BuscaEntradas();
    ClasificaMapa();
    BuscaCruces();
    if (!CompruebaMapa(error)) std::fprintf(stderr, "%s\n", error.c_str());  // still drawn
    TipoFormRejilla f;
    CargaRejilla(f);
    if (!GuardaBMP(f.picTablero, salida)) {
        std::fprintf(stderr, "%s: no se puede escribir el archivo\n", salida.c_str());
        return 1;
    }
    return 0;
}
