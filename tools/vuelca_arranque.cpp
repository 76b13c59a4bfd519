// Developer tool: runs the start-up on the null backend up to the first-key wait and writes, as
// BMP files into a folder, what the screen then shows, the window's background alone, the town
// around the centre in both looks and far from it, and the clean mini-map. The end-to-end test
// compares the real window against them. Run it from the game's folder.
// Usage: vuelca_arranque <folder for the pictures>
#include <cstdlib>
#include <iostream>
#include <string>

#include "assets/formularios.h"
#include "base/estado.h"
#include "game/principal.h"
#include "platform/nulo.h"

namespace {

std::string Carpeta;

void Guarda(const Superficie& s, const char* nombre) {
    if (!GuardaBMP(s, Carpeta + "/" + nombre)) {
        std::cerr << Carpeta << "/" << nombre << ": no se pudo escribir\n";
        std::exit(1);
    }
}

void GuardaTrozo(const Superficie& mapa, int32_t x, int32_t y, const char* nombre) {
    Superficie trozo(1024, 1024);
    BitBlt(trozo, 0, 0, 1024, 1024, mapa, x, y, Rop::SRCCOPY);
    Guarda(trozo, nombre);
}

void VuelcaEnLaEspera() {
    Guarda(NuloPantalla(), "pantalla_espera.bmp");
    Superficie fondo(1920, 1080);
    PintaFondoPrincipal(fondo);
    Guarda(fondo, "fondo.bmp");
    GuardaTrozo(FormMapa().PicMapa, 3200, 3200, "vista_normal.bmp");
    GuardaTrozo(FormMapa().PicMapa, 800, 4800, "vista_lejos.bmp");
    GuardaTrozo(FormSpritesSpectrum().PicMapa, 3200, 3200, "vista_spectrum.bmp");
    Guarda(PicMapita, "mapita.bmp");
    std::exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "uso: vuelca_arranque <carpeta>\n";
        return 1;
    }
    Carpeta = argv[1];
    NuloAlBombear([](uint64_t) {
        if (TeclaPulsada == 0 && Jugando == -1 && !PicVisible.Visible) VuelcaEnLaEspera();
    });
    ArrancaJuego();  // returns only when the start-up failed, after saying why
    return 1;
}
