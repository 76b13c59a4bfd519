// Shared by the craft tests: a clean game with a craft in play, and sheets temporarily replaced
// by plain test patterns, so pixel checks do not depend on how the pictures are painted.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "base/estado.h"
#include "platform/nulo.h"
#include "platform/plataforma.h"

constexpr Color Blanco = RGB(255, 255, 255);
constexpr Color Negro = RGB(0, 0, 0);

// Replaces a picture's pixels for the life of the object and puts them back afterwards: the
// pictures are shared by every test of the run.
// A part of the picture (x, y, ancho, alto) may be replaced alone, starting white.
class HojaDePrueba {
public:
    explicit HojaDePrueba(Superficie& hoja) : HojaDePrueba(hoja, 0, 0, hoja.Ancho, hoja.Alto) {}
    HojaDePrueba(Superficie& hoja, int x, int y, int ancho, int alto)
        : hoja_(hoja), x_(x), y_(y), copia_(ancho, alto) {
        BitBlt(copia_, 0, 0, ancho, alto, hoja, x, y, Rop::SRCCOPY);
        Caja(hoja, x, y, x + ancho - 1, y + alto - 1, Blanco);
    }
    ~HojaDePrueba() {
        BitBlt(hoja_, x_, y_, copia_.Ancho, copia_.Alto, copia_, 0, 0, Rop::SRCCOPY);
    }
    // Fills the cell (x, y, ancho, alto) with one colour.
    void Celda(int x, int y, int ancho, int alto, Color c) {
        Caja(hoja_, x, y, x + ancho - 1, y + alto - 1, c);
    }

private:
    Superficie& hoja_;
    int x_, y_;
    Superficie copia_;
};

// The box holding every pixel of colour c in the surface; empty (ancho 0) when there is none.
struct Recuadro {
    int x = 0, y = 0, ancho = 0, alto = 0;
};
// Only the part (x, y, ancho, alto) is searched when given.
inline Recuadro CajaDeColor(const Superficie& s, Color c, Recuadro zona = {}) {
    if (zona.ancho == 0) zona = {0, 0, s.Ancho, s.Alto};
    int x0 = s.Ancho, y0 = s.Alto, x1 = -1, y1 = -1;
    for (int y = zona.y; y < zona.y + zona.alto; y++)
        for (int x = zona.x; x < zona.x + zona.ancho; x++)
            if (s.Pixel(x, y) == c) {
                x0 = std::min(x0, x); y0 = std::min(y0, y);
                x1 = std::max(x1, x); y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

inline std::string Sonido(const std::string& orden, const std::string& archivo) {
    return orden + " " + CarpetaPrograma() + "\\Sonidos\\" + archivo;
}

// A clean game with craft n in play at level 1, full shield and hull, away from the border and
// from the tower, with UFOs left (so no panel repaint ends the level).
inline void PreparaNave(int16_t n = 0) {
    ReiniciaEstado();
    NuloReinicia();
    NuloFijaCarpeta("/juego");
    NaveX = 480;
    NaveY = 480;
    Fase = 1;
    UmbralPorcentaje = 50;
    NumGente = 100;
    Libres = 100;
    NumOvnis = OvnisRestantes = 30;
    NumDrones = DronesRestantes = 20;
    Escudo = 100;
    Energia = 100;
    NaveActual = n;
    NaveCaida = 0;
    VelocidadNave = 1;
    ScrollX = 1000;
    ScrollY = 1000;
}
