// The cell grid view: one box a cell in its class's colour, white lines between the cells.
#include "tools/comun_rejilla.h"

#include <algorithm>
#include <iterator>

#include "base/estado.h"
#include "base/redondeo.h"

void CargaRejilla(TipoFormRejilla& f) {
    f.Forma.Titulo = "Rejilla";
    f.Forma.Lienzo.Crea(962, 962);
    f.picTablero.Crea(962, 962);
    f.picTablero.Persistente = true;
    f.picTablero.Visible = true;
    f.Forma.Controles = {&f.picTablero};

    Superficie& s = f.picTablero;
    // The last indexes, kept inside MapaCeldas even when no map was read.
    constexpr int Ultimo = int(std::size(MapaCeldas)) - 1;
    const int mx = std::clamp<int>(MapaMaxX, 0, Ultimo), my = std::clamp<int>(MapaMaxY, 0, Ultimo);
    const int w = RedondeaPar(double(s.Ancho) / (mx > 0 ? mx : 1));
    const int h = RedondeaPar(double(s.Alto) / (my > 0 ? my : 1));
    for (int c = 0; c <= mx; c++)
        for (int r = 0; r <= my; r++) {
            Color col;
            switch (MapaCeldas[c][r]) {
            case ClaseAcera: col = ColorConsola(8); break;
            case ClaseEsquina: col = ColorConsola(11); break;
            case ClaseCebra: col = ColorConsola(0); break;
            default: col = RGB(255, 255, 255); break;
            }
            Caja(s, c * w, r * h, c * w + w, r * h + h, col);
        }
    const Color blanco = ColorConsola(15);
    for (int c = 1; c <= mx + 1; c++) Linea(s, c * w, 0, c * w, s.Alto - 1, blanco);
    for (int r = 1; r <= my + 1; r++) Linea(s, 0, r * h, s.Ancho - 1, r * h, blanco);
}
