// Checks a screenshot of the main window against the panel's numbers painted from the digit
// sheet over the window's background and label block, for the end-to-end test. One line per
// number: "igual", "en blanco" (the background shows, no digit) or "distinto".
// Usage: cifras_panel captura.bmp x,y,valor ...   Exit status 0 when every number matches.
#include <cstdio>
#include <string>

#include "assets/formularios.h"
#include "platform/plataforma.h"

namespace {

// Pixels that differ between the same box of two surfaces.
int Diferencias(const Superficie& a, const Superficie& b, int x, int y, int ancho, int alto) {
    int n = 0;
    for (int j = y; j < y + alto; j++)
        for (int i = x; i < x + ancho; i++) n += a.Pixel(i, j) != b.Pixel(i, j);
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: cifras_panel captura.bmp x,y,valor ...\n");
        return 1;
    }
    Superficie captura;
    std::string error;
    if (!CargaBMP(captura, argv[1], error)) {
        std::fprintf(stderr, "cifras_panel: %s\n", error.c_str());
        return 1;
    }
    Superficie fondo;
    PintaFondoPrincipal(fondo);
    if (captura.Ancho < fondo.Ancho || captura.Alto < fondo.Alto) {
        std::fprintf(stderr, "cifras_panel: %s is %dx%d, smaller than the %dx%d window\n", argv[1],
                     captura.Ancho, captura.Alto, fondo.Ancho, fondo.Alto);
        return 1;
    }
    const TipoFormSprites& sprites = FormSprites();
    BitBlt(fondo, 72, 226, 196, 402, sprites.Letras, 0, 403, Rop::MERGEPAINT);
    BitBlt(fondo, 72, 226, 196, 402, sprites.Letras, 0, 0, Rop::SRCAND);

    bool todos = true;
    for (int a = 2; a < argc; a++) {
        int x = 0, y = 0;
        char valor[8] = {};
        int len = 0;
        if (std::sscanf(argv[a], "%d,%d,%7[0-9]%n", &x, &y, valor, &len) != 3 || argv[a][len] != 0 ||
            x < 0 || y < 0 || x + 20 * int(std::string(valor).size()) > fondo.Ancho || y + 27 > fondo.Alto) {
            std::fprintf(stderr, "cifras_panel: bad number \"%s\" (want x,y,valor inside the window)\n",
                         argv[a]);
            return 1;
        }
        Superficie esperado(fondo.Ancho, fondo.Alto);
        BitBlt(esperado, 0, 0, fondo.Ancho, fondo.Alto, fondo, 0, 0, Rop::SRCCOPY);
        int ancho = 20 * int(std::string(valor).size()) - 3;
        for (int i = 0; valor[i]; i++) {
            int d = valor[i] - '0';
            BitBlt(esperado, x + 20 * i, y, 17, 27, sprites.Numeros, 18, 28 * d, Rop::MERGEPAINT);
            BitBlt(esperado, x + 20 * i, y, 17, 27, sprites.Numeros, 0, 28 * d, Rop::SRCAND);
        }
        int distintos = Diferencias(captura, esperado, x, y, ancho, 27);
        int huella = Diferencias(fondo, esperado, x, y, ancho, 27);  // pixels the digits change
        bool blanco = Diferencias(captura, fondo, x, y, ancho, 27) == 0;
        const char* veredicto = blanco ? "en blanco" : distintos == 0 ? "igual" : "distinto";
        std::printf("%s at (%d,%d): %s, %d pixels differ\n", valor, x, y, veredicto, distintos);
        todos = todos && distintos == 0 && huella > 0;
    }
    return todos ? 0 : 1;
}
