// Shared by the UFO, laser and fall tests: a game in play with the given UFOs placed by hand,
// people set up by the test, and the random draws replayed or steered through the clock.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/estado.h"
#include "base/rutinas.h"
#include "invaders/ovnis.h"
#include "platform/nulo.h"
#include "tests/apoyo/paisaje.h"
#include "tests/apoyo/vuelo_comun.h"

// A clean level-1 game, the view at (1000, 1000), n UFOs placed far from it and from each
// other, frozen (no course for a long while), no people.
inline void PreparaOvnis(int n = 1) {
    PreparaNave();
    NuloFijaReloj(1000.0f);
    NumOvnis = OvnisRestantes = uint8_t(n);
    NumGente = 0;
    Libres = 0;
    for (int i = 1; i <= n; i++) {
        SituaOvni(int16_t(4000 + 70 * i), 4000, uint8_t(i));
        Ovnis[i].Contador = 250;
        Ovnis[i].Direccion1 = Ovnis[i].Direccion2 = u'N';
    }
    // A plain map under the view, so every mark shows.
    Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
    Caja(PicMapitaBuf, 0, 0, 399, 399, Blanco);
    Caja(PicVisible, 0, 0, 1023, 1023, Blanco);
}

// A free person standing at (x, y), counted free.
inline void PonPersona(int16_t j, int16_t x, int16_t y, uint8_t figura = 0) {
    Gente[j] = TipoPersona{};
    Gente[j].X = x;
    Gente[j].Y = y;
    Gente[j].Figura = figura;
    if (NumGente < j) NumGente = j;
    Libres++;
}

// Runs `sorteos` (the draws the code will make, in its order) and puts the generator back, so
// the code then makes exactly those draws.
inline void Repite(const std::function<void()>& sorteos) {
    const uint64_t e = EstadoAleatorio();
    sorteos();
    FijaEstadoAleatorio(e);
}

// Moves the clock until `sorteos` returns true, leaving the generator to make those draws.
inline void Busca(const std::function<bool()>& sorteos) {
    const uint64_t e = EstadoAleatorio();
    for (int k = 0; k < 20000; k++) {
        NuloFijaReloj(float(k) * 0.37f);
        FijaEstadoAleatorio(e);
        if (sorteos()) {
            FijaEstadoAleatorio(e);
            return;
        }
    }
    FAIL() << "no clock reading gives the draws wanted";
}

// The "Play" commands sent for a sound file.
inline int CuentaSonidos(const std::string& archivo) {
    int n = 0;
    for (const std::string& o : NuloOrdenesSonido())
        n += o.starts_with("Play ") && o.ends_with("\\" + archivo);
    return n;
}
