// Shared by the mothership and missile tests: a game in play with the motherships set up, rolls
// that a test fixes, and counts of sound commands.
#pragma once

#include <algorithm>
#include <string>

#include "invaders/nodrizas.h"
#include "tests/apoyo/vuelo_comun.h"

// Every Aleatorio gives this value, brought into its range (0 fires a mothership's laser).
inline int16_t& TiradaDePrueba() {
    static int16_t t = 1;
    return t;
}
inline int16_t TiradaAcotada(int16_t Minimo, int16_t Maximo) {
    return std::clamp(TiradaDePrueba(), Minimo, Maximo);
}

class ConNodrizas : public ::testing::Test {
protected:
    void SetUp() override {
        PreparaNave();
        TiradaDePrueba() = 1;
        TiradaFija = TiradaAcotada;
        NumNodrizas = 4;
        IniciaNodrizas();
        ScrollX = ScrollY = 3000;
    }
    void TearDown() override {
        TiradaFija = nullptr;
        NuloAlBombear(nullptr);
    }
    // Record i in play at map (x, y), still (speed 0) and with a fresh course counter.
    static TipoNodriza& EnJuego(int i, int16_t x, int16_t y) {
        TipoNodriza& n = Nodrizas[i];
        n.Inactiva = 0;
        n.X = x;
        n.Y = y;
        n.Velocidad = 0;
        n.Contador = 50;
        return n;
    }
};

inline int CuentaOrden(const std::string& orden) {
    int n = 0;
    for (const std::string& o : NuloOrdenesSonido()) n += o == orden;
    return n;
}
