// Checks a screenshot of the main window against the panel's numbers painted from the digit
// sheet over the window's background and label block, for the end-to-end test. One line per
// number: "igual", "en blanco" (the background shows, no digit) or "distinto". A place given
// without a value is read instead: digit by digit until the background shows, "x,y: valor", or
// "x,y: ilegible" when a cell is neither a digit nor the background.
// Usage: cifras_panel captura.bmp x,y[,valor] ...   Exit status 0 when every number matches or
// reads.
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

// The background with the given digits painted at (x, y), as the panel paints a number.
Superficie ConCifras(const Superficie& fondo, int x, int y, const std::string& valor) {
    const TipoFormSprites& sprites = FormSprites();
    Superficie esperado(fondo.Ancho, fondo.Alto);
    BitBlt(esperado, 0, 0, fondo.Ancho, fondo.Alto, fondo, 0, 0, Rop::SRCCOPY);
    for (size_t i = 0; i < valor.size(); i++) {
        int d = valor[i] - '0';
        BitBlt(esperado, x + 20 * int(i), y, 17, 27, sprites.Numeros, 18, 28 * d, Rop::MERGEPAINT);
        BitBlt(esperado, x + 20 * int(i), y, 17, 27, sprites.Numeros, 0, 28 * d, Rop::SRCAND);
    }
    return esperado;
}

// The number shown at (x, y), read one digit cell at a time; empty when a cell is neither a
// digit nor the background. Each cell is checked on a copy of its own box only.
std::string LeeNumero(const Superficie& captura, const Superficie& fondo, int x, int y) {
    std::string leido;
    for (int cx = x; cx + 17 <= fondo.Ancho; cx += 20) {
        Superficie vista(17, 27), vacia(17, 27);
        BitBlt(vista, 0, 0, 17, 27, captura, cx, y, Rop::SRCCOPY);
        BitBlt(vacia, 0, 0, 17, 27, fondo, cx, y, Rop::SRCCOPY);
        if (Diferencias(vista, vacia, 0, 0, 17, 27) == 0) return leido;
        int cifra = -1;
        for (int d = 0; d <= 9 && cifra < 0; d++)
            if (Diferencias(vista, ConCifras(vacia, 0, 0, std::string(1, char('0' + d))), 0, 0, 17, 27) == 0)
                cifra = d;
        if (cifra < 0) return "";
        leido += char('0' + cifra);
    }
    return leido;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: cifras_panel captura.bmp x,y[,valor] ...\n");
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
        int campos = std::sscanf(argv[a], "%d,%d%n,%7[0-9]%n", &x, &y, &len, valor, &len);
        bool lee = campos == 2;
        if ((campos != 3 && !lee) || argv[a][len] != 0 || x < 0 || y < 0 ||
            x + 20 * int(std::string(valor).size()) > fondo.Ancho || y + 27 > fondo.Alto) {
            std::fprintf(stderr, "cifras_panel: bad number \"%s\" (want x,y[,valor] inside the window)\n",
                         argv[a]);
            return 1;
        }
        if (lee) {
            std::string leido = LeeNumero(captura, fondo, x, y);
            std::printf("%d,%d: %s\n", x, y, leido.empty() ? "ilegible" : leido.c_str());
            todos = todos && !leido.empty();
            continue;
        }
        Superficie esperado = ConCifras(fondo, x, y, valor);
        int ancho = 20 * int(std::string(valor).size()) - 3;
        int distintos = Diferencias(captura, esperado, x, y, ancho, 27);
        int huella = Diferencias(fondo, esperado, x, y, ancho, 27);  // pixels the digits change
        bool blanco = Diferencias(captura, fondo, x, y, ancho, 27) == 0;
        const char* veredicto = blanco ? "en blanco" : distintos == 0 ? "igual" : "distinto";
        std::printf("%s at (%d,%d): %s, %d pixels differ\n", valor, x, y, veredicto, distintos);
        todos = todos && distintos == 0 && huella > 0;
    }
    return todos ? 0 : 1;
}
