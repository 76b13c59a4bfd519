// Developer tool: saves the town picture, a region of it, the mini-map or one of the town
// pieces as a BMP file, so they can be looked at.
//   vuelca_ciudad salida.bmp [normal|spectrum] [x y ancho alto]
//   vuelca_ciudad salida.bmp mapita
//   vuelca_ciudad salida.bmp puente|escalera|pincho|angar|interior [normal|spectrum]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "assets/formularios.h"
#include "assets/mapa.h"
#include "assets/piezas_ciudad.h"
#include "platform/plataforma.h"

namespace {

// Returns 1 so that main can print the help and fail with the same statement.
int Uso() {
    std::fprintf(stderr,
                 "uso: vuelca_ciudad salida.bmp [normal|spectrum] [x y ancho alto]\n"
                 "     vuelca_ciudad salida.bmp mapita\n"
                 "     vuelca_ciudad salida.bmp puente|escalera|pincho|angar|interior [normal|spectrum]\n");
    return 1;
}

bool Guarda(const Superficie& s, const std::string& ruta) {
    if (GuardaBMP(s, ruta)) return true;
    std::fprintf(stderr, "%s: no se puede escribir el archivo\n", ruta.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Uso();
    const std::string salida = argv[1], que = argc > 2 ? argv[2] : "normal";
    // The look may come second, as in "salida.bmp spectrum", or third, after a piece name, as in
    // "salida.bmp puente spectrum". The mini-map and the interior are painted without it.
    const bool spectrum = que == "spectrum" || (argc > 3 && std::string(argv[3]) == "spectrum");
    Superficie s;
    if (que == "mapita") {
        PintaMapita(s);
    } else if (que == "puente") {
        s.Crea(220, 88);
        PintaTiraPuente(s, spectrum);
    } else if (que == "escalera") {
        s.Crea(80, 40);
        PintaSpriEscalera(s, spectrum);
    } else if (que == "pincho") {
        s.Crea(195, 65);
        PintaPincho(s, spectrum);
    } else if (que == "angar") {
        s.Crea(160, 160);
        PintaAngarExterior(s, spectrum);
    } else if (que == "interior") {
        s.Crea(160, 160);
        PintaAngarInterior(s);
    } else if (que == "normal" || que == "spectrum") {
        Superficie ciudad;
        // The whole town is painted even when a region is wanted, because the region is cut out of
        // it.
        PintaCiudad(ciudad, spectrum);
        // Seven counts the program name, the output, the look and four numbers: "salida.bmp normal
        // 100 200 320 240" saves 320 by 240 pixels from (100, 200).
        if (argc == 7) {
            int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
            int w = std::atoi(argv[5]), h = std::atoi(argv[6]);
            // atoi gives 0 for text that is not a number, so a mistyped size stops here, before
            // the surface is created.
            if (w <= 0 || h <= 0) return Uso();
            s.Crea(w, h);
            BitBlt(s, 0, 0, w, h, ciudad, x, y, Rop::SRCCOPY);
        } else if (argc == 3) {
            // Saved straight from ciudad, since s holds nothing on this path.
            return Guarda(ciudad, salida) ? 0 : 1;
        } else {
            return Uso();
        }
    } else {
        return Uso();
    }
    return Guarda(s, salida) ? 0 : 1;
}
