// Shared routines: a first version, enough for start-up and input; the town's routines replace it.
#include "game/rutinas.h"

#include <cmath>
#include <random>

#include "game/estado.h"
#include "game/redondeo.h"
#include "platform/plataforma.h"

namespace {
// Small helpers for random draws, view tests and scrolling, headings and percentages. The draws
// share Generador, which SiembraAleatorio seeds from the clock; EnVista and DesplazaVista share
// the view's corner, ScrollX and ScrollY.
std::mt19937 Generador;  // the game's random generator

// Reseeds on each draw, mixing the generator's own output with the clock.
float Sorteo() {
    Generador.seed(Generador() ^ std::mt19937::result_type(Reloj() * 1000.0f));
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(Generador);
}
}  // namespace

void SiembraAleatorio() { Generador.seed(std::mt19937::result_type(Reloj() * 1000.0f)); }

// Both ends can come up: for 1 to 6, n is 6 and a draw of 0.5 gives 4.
int16_t Aleatorio(int16_t Minimo, int16_t Maximo) {
    int16_t n = int16_t(Maximo - Minimo + 1);
    return int16_t(Suelo(double(n) * Sorteo() + Minimo));
}

char16_t LetraAleatoria(std::string_view Cadena) {
    if (Cadena.empty()) return u' ';
    int32_t p = Suelo(double(Sorteo()) * double(Cadena.size()) + 1);
    // Guards the last position should rounding bring the draw up to 1.
    if (p > int32_t(Cadena.size())) p = int32_t(Cadena.size());
    return char16_t(Cadena[size_t(p - 1)]);
}

int16_t EnVista(int32_t X, int32_t Y, int16_t Ancho, int16_t Alto) {
    // Strict comparisons: a rectangle that only touches the view's edge is outside.
    return (X < ScrollX + 1024 && X + Ancho > ScrollX && Y + Alto > ScrollY && Y < ScrollY + 1024)
               ? int16_t(-1) : int16_t(0);
}

double Grados(double Radianes) { return Radianes * 180.0 / 3.14159265358979; }

// Degrees from +Y towards +X: (1, 1) gives 45, (1, -1) gives -45 + 180 = 135, (-1, 1) gives 315.
// Zero DY is split off to avoid the division.
double Angulo(double DX, double DY) {
    double r;
    if (DY == 0) {
        r = DX > 0 ? 90 : DX < 0 ? 270 : 0;
    } else {
        double a = Grados(std::atan(DX / DY));
        if (DY < 0) r = a + 180;
        else if (DX < 0) r = a + 360;
        else r = a;
    }
    return std::floor(r * 1000 + 0.5) / 1000;
}

double RumboHacia(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    return Angulo(double(X2 - X1), double(Y2 - Y1));
}

// Total must not be 0, and Parte * 100 must fit in int32_t.
int32_t Porcentaje(int32_t Total, int32_t Parte) {
    return RedondeaArriba(double(Parte * 100) / double(Total));
}

int32_t AplicaPorcentaje(int32_t Total, int16_t Tanto) {
    return RedondeaArriba(double(Total * Tanto) / 100.0);
}

// One step per call, -1 once arrived. With Avance 8, 0 to 20 goes 8, 16, then 17 to 20 singly, so
// it never overshoots.
int16_t DesplazaVista(int16_t DestinoX, int16_t DestinoY, uint8_t Avance) {
    if (ScrollX == DestinoX && ScrollY == DestinoY) return -1;
    auto paso = [Avance](int32_t& s, int32_t d) {
        if (s > d + Avance) s -= Avance;
        else if (s > d) s -= 1;
        else if (s < d - Avance) s += Avance;
        else if (s < d) s += 1;
    };
    paso(ScrollX, DestinoX);
    paso(ScrollY, DestinoY);
    BombeaMensajes();
    return 0;
}
