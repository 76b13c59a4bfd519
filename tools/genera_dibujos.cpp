// Paints every picture holder once and writes its pictures beside the built program, one 24-bit
// BMP each in "Dibujos/", which the game loads at start-up instead of painting; then the main
// window's background, which is painted from them.
//   genera_dibujos <folder for the pictures>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "assets/catalogo.h"

int main(int argc, char** argv) {
    const std::string carpeta = argc > 1 ? argv[1] : CarpetaDibujos;
    std::error_code e;
    std::filesystem::create_directories(carpeta, e);
    if (e) {
        std::fprintf(stderr, "%s: cannot create the folder (%s)\n", carpeta.c_str(), e.message().c_str());
        return 1;
    }
    int fallos = 0;
    auto guarda = [&](const Superficie& s, const std::string& ruta) {
        if (GuardaBMP(s, ruta)) return;
        std::fprintf(stderr, "%s: cannot write the file\n", ruta.c_str());
        fallos++;
    };
    PorCadaFormulario([&]<class T>(const char*) {
        auto f = std::make_unique<T>();
        const Receta r = RecetaDe(*f);
        PintaReceta(r);
        for (const PiezaGuardada& p : r.Piezas) {
            const std::string ruta = carpeta + "/" + p.Nombre + ".bmp";
            // The game refuses a file of another size: a painter that changed its size is caught here.
            if (p.Dibujo->Ancho != p.Ancho || p.Dibujo->Alto != p.Alto) {
                std::fprintf(stderr, "%s: painted %d x %d, the game expects %d x %d\n", ruta.c_str(),
                             p.Dibujo->Ancho, p.Dibujo->Alto, p.Ancho, p.Alto);
                fallos++;
            } else {
                guarda(*p.Dibujo, ruta);
            }
        }
        InstalaFormulario(std::move(f));  // the background below draws from it
    });
    Superficie fondo(1920, 1080);
    PintaFondoPrincipal(fondo);
    guarda(fondo, carpeta + "/" + NombreFondoPrincipal + ".bmp");
    return fallos ? 1 : 0;
}
