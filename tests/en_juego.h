// A game in play over the town's centre, as start-up leaves it after the opening show was
// skipped: shared by the frame-loop tests and the frame benchmark.
#pragma once

#include "assets/formularios.h"
#include "game/estado.h"
#include "platform/nulo.h"

inline void PreparaJuegoEnMarcha() {
    NuloReinicia();
    ReiniciaEstado();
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
