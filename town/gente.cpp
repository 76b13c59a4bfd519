// Pedestrians: placement on a crossing corner, the walk over pavements, corners and zebras, the
// wait for the light, the figure in the view and the dot on the mini-map.
#include "town/gente.h"

#include <cstdlib>

#include "assets/formularios.h"
#include "base/estado.h"
#include "game/mapa_celdas.h"
#include "base/redondeo.h"
#include "base/rutinas.h"
#include "town/caidas.h"

namespace {

// The pad marker's square on the tower top: a walker wholly inside it leaves play.
constexpr int16_t PadX0 = 3007, PadX1 = 3047, PadY0 = 2087, PadY1 = 2127;

int32_t Personas() { return NumGente < 0 ? 0 : (NumGente > 100 ? 100 : NumGente); }

// Column of the letter in the walker sheets; -1 for no walking letter.
int32_t ColumnaLetra(char16_t d) {
    switch (d) {
    case u'N': return 0;
    case u'S': return 1;
    case u'E': return 2;
    case u'O': return 3;
    }
    return -1;
}

char16_t Contraria(char16_t d) {
    switch (d) {
    case u'N': return u'S';
    case u'S': return u'N';
    case u'E': return u'O';
    case u'O': return u'E';
    }
    return d;
}

void Vecina(char16_t d, int32_t a, int32_t b, int32_t& x, int32_t& y) {
    x = a + (d == u'E' ? 1 : (d == u'O' ? -1 : 0));
    y = b + (d == u'S' ? 1 : (d == u'N' ? -1 : 0));
}

int16_t ClaseHacia(char16_t d, int32_t a, int32_t b) {
    int32_t x, y;
    Vecina(d, a, b, x, y);
    return ClaseCelda(x, y);
}

// Leaves play as at the pad: counted where it already is, never seen again.
void SaleDeJuego(TipoPersona& p) {
    p.X = -100;
    p.Y = -100;
    p.Entregada = -1;
}

// The three letters that do not turn back, in the order a pavement cell gathers them.
const char* Delante(char16_t d) {
    switch (d) {
    case u'N': return "OEN";
    case u'S': return "OES";
    case u'E': return "NSE";
    case u'O': return "SNO";
    }
    return "";
}

// The three letters a corner draws from.
const char* DeLaEsquina(char16_t d) {
    switch (d) {
    case u'N': return "NEO";
    case u'S': return "SEO";
    case u'E': return "NES";
    case u'O': return "SNO";
    }
    return "";
}

// Where a walker's decision point lies: on the figure's trailing side, so that a new cell is
// decided only once the figure is wholly in it.
void PuntoDeDecision(const TipoPersona& p, int16_t& x, int16_t& y) {
    x = p.X;
    y = p.Y;
    switch (p.Direccion) {
    case u'N': y = int16_t(p.Y + 27); break;
    case u'E': x = int16_t(p.X - 8); break;
    case u'O': x = int16_t(p.X + 26); break;
    }
}

}  // namespace

void IniciaGente() {
    // The table is fixed: records are cleared in place, never reallocated, since other actors'
    // passes may hold indexes into it.
    for (TipoPersona& p : Gente) p = TipoPersona{};
    for (int16_t i = 1; i <= Personas(); i++) SituaPersona(i);
}

void SituaPersona(int16_t Indice) {
    if (Indice < 1 || Indice > 100) return;
    TipoPersona& p = Gente[Indice];
    const int16_t n = int16_t(NumCoordCruces / 2);
    p = TipoPersona{};
    if (n < 1) return;
    const int16_t k = Aleatorio(1, n);
    int32_t x = Cruces[2 * k - 1], y = Cruces[2 * k];
    switch (Aleatorio(1, 4)) {
    case 2: x += 120; break;
    case 3: y += 120; break;
    case 4: x += 120; y += 120; break;
    }
    p.CeldaX = int16_t(CocienteSuelo(x, 40));
    p.CeldaY = int16_t(CocienteSuelo(y, 40));
    p.X = int16_t(p.CeldaX * 40);
    p.Y = int16_t(p.CeldaY * 40);
    p.Direccion = LetraAleatoria("NSEO");
    p.Figura = uint8_t(Aleatorio(0, 3));
    p.Paso = Aleatorio(2, 6);
    p.CuentaPaso = 1;
}

char16_t EligeDireccion(char16_t Direccion, int16_t X, int16_t Y, int16_t Indice) {
    if (Indice < 1 || Indice > 100) return Direccion;
    TipoPersona& p = Gente[Indice];
    // Absolute value first, then the truncated quotient: the cell of a point just left of or
    // above the map is column or row 0.
    const int32_t a = CocienteTrunc(std::abs(int32_t(X)), 40);
    const int32_t b = CocienteTrunc(std::abs(int32_t(Y)), 40);
    if (a == p.CeldaX && b == p.CeldaY) return Direccion;

    if ((Direccion == u'N' && b == 0) || (Direccion == u'S' && b == 159) ||
        (Direccion == u'E' && a == 159) || (Direccion == u'O' && a == 0))
        return Contraria(Direccion);

    char16_t letra = Direccion;
    switch (ClaseCelda(a, b)) {
    case ClaseAcera: {
        char libres[4] = {};
        int32_t n = 0;
        for (const char* c = Delante(Direccion); *c; c++)
            if (ClaseHacia(char16_t(*c), a, b) > ClaseVacia) libres[n++] = *c;
        letra = n == 0 ? Contraria(Direccion) : LetraAleatoria(std::string_view(libres, size_t(n)));
        break;
    }
    case ClaseEsquina:
        // A waiting walker keeps its letter. Otherwise no test of where the drawn letter
        // leads: every corner leads on in three ways.
        if (p.Esperando == -1) break;
        letra = LetraAleatoria(DeLaEsquina(Direccion));
        if (ClaseHacia(letra, a, b) == ClaseCebra) p.Esperando = -1;
        break;
    case ClaseCebra:
        break;
    default:
        // A walker on the tower platform is already counted as delivered: placing it back in
        // the town would make it capturable again, so it leaves play instead.
        if (p.Liberada == -1) {
            SaleDeJuego(p);
            return Direccion;
        }
        SituaPersona(Indice);
        return p.Direccion;
    }
    p.CeldaX = int16_t(a);
    p.CeldaY = int16_t(b);
    return letra;
}

void MueveGente() {
    const TipoFormSprites& hojas = FormSprites();
    const bool spectrum = ModoSpectrum == 1;
    const Superficie& mascaras = spectrum ? FormSpritesSpectrum().TiragenteM : hojas.TiragenteM;
    const Superficie& imagenes = spectrum ? FormSpritesSpectrum().TiraGenteP : hojas.TiraGenteP;
    const int32_t n = Personas();
    for (int16_t i = 1; i <= n; i++) {
        TipoPersona& p = Gente[i];
        if (p.Cayendo == -1) CaePersona(i);

        // Carried (-1), aboard (-64), dead and gone (-100) people are neither walked nor dotted.
        if (p.Muerta != 0 || p.Abducida != 0 || p.Cayendo != 0 || p.Entregada != 0 ||
            (p.Salvada == -1 && p.Liberada == 0))
            continue;

        if (p.Liberada == -1 && p.X > PadX0 && p.X < PadX1 && p.Y > PadY0 && p.Y < PadY1) {
            SaleDeJuego(p);
            continue;
        }

        BitBlt(PicMapitaBuf, CocienteSuelo(p.X, 16), CocienteSuelo(p.Y, 16), 3, 3, hojas.Gentita, 0,
               0, Rop::SRCCOPY);

        const int32_t d = ColumnaLetra(p.Direccion);
        if (d >= 0 && EnVista(p.X, p.Y, 24, 24)) {
            const int32_t sx = p.Figura * 100 + d * 25, sy = p.Cuadro * 25;
            const int32_t vx = p.X - ScrollX, vy = p.Y - ScrollY;
            BitBlt(PicScroll, vx, vy, 24, 24, mascaras, sx, sy, Rop::MERGEPAINT);
            BitBlt(PicScroll, vx, vy, 24, 24, imagenes, sx, sy, Rop::SRCAND);
        }

        p.CuentaPaso = uint8_t(p.CuentaPaso + 1);
        if (p.CuentaPaso >= 3) {
            if (p.Esperando == 0) {
                switch (p.Direccion) {
                case u'N': p.Y = int16_t(p.Y - p.Paso); break;
                case u'S': p.Y = int16_t(p.Y + p.Paso); break;
                case u'E': p.X = int16_t(p.X + p.Paso); break;
                case u'O': p.X = int16_t(p.X - p.Paso); break;
                }
            }
            p.CuentaPaso = 1;
            p.Cuadro = p.Esperando == -1 ? 0 : uint8_t((p.Cuadro + 1) % 4);
        }

        int16_t x, y;
        PuntoDeDecision(p, x, y);
        p.Direccion = EligeDireccion(p.Direccion, x, y, i);
    }
}
