// A game in play over the town's centre, as start-up leaves it after the opening show was
// skipped: shared by the frame-loop tests, the frame benchmark and the pacing test on the
// real window.
#pragma once

#include <cstdint>
#include <vector>

#include "assets/formularios.h"
#include "assets/trazado.h"
#include "base/estado.h"
#include "game/mapa_celdas.h"
#include "platform/nulo.h"

// The state alone, on a state just reset, whatever the backend.
inline void PonJuegoEnMarcha() {
    Jugando = -1;
    NaveCaida = 0;
    NaveActual = 0;
    NaveX = NaveY = 480;
    Fase = 1;
    FaseSemaforo = 1;
    ScrollX = ScrollY = 3200;
    Retardo = 0;
    // The Spectrum town, as start-up loads it (white stands in for it here).
    if (FormSpritesSpectrum().PicMapa.Ancho == 0) FormSpritesSpectrum().PicMapa.Crea(6400, 6400);
}

inline void PreparaJuegoEnMarcha() {
    NuloReinicia();
    ReiniciaEstado();
    PonJuegoEnMarcha();
}

// The town's generated layout as start-up reads it: the cells, then the game's own search for
// the 40 lane entries, the classes and the crossings.
inline void PreparaEntradasReales() {
    const std::vector<uint8_t> codigos = GeneraTrazado();
    MapaMaxX = MapaMaxY = CeldasLado - 1;
    for (int y = 0; y < CeldasLado; y++)
        for (int x = 0; x < CeldasLado; x++) MapaCeldas[x][y] = codigos[size_t(y) * CeldasLado + x];
    BuscaEntradas();
    ClasificaMapa();
    BuscaCruces();
}

// The view of a flight around the town's centre at step `paso`, moving enough from step to step
// that the map copy does not stay in cache (the frame benchmarks).
inline void SituaVistaDeVuelo(int32_t paso) {
    ScrollX = 3200 + (paso * 37) % 2000;
    ScrollY = 3200 - (paso * 53) % 2000;
}
