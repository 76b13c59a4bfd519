// The present helper: one thread, started once for the life of the process, that composes the
// bands of a large change alongside the main thread while the main thread sends them.
#pragma once

#include "platform/interno.h"

constexpr int32_t MaxBandas = 8;

// A large change cut into bands: band k goes to the frame buffer `Marco` at `Banda[k]`. With
// `ConCopia`, band k first copies the view's rows [Fila[k], Fila[k + 1]) of a whole frame from
// `Origen` onto `Destino`; where the view alone shows (`Sola[k]`), into the frame buffer in the
// same pass.
struct TipoBandas {
    Vista Marco;
    Rect Banda[MaxBandas];
    int32_t NumBandas = 0;
    bool ConCopia = false;
    Vista Destino, Origen;
    int32_t OrigenX = 0, OrigenY = 0;
    int32_t ArribaVista = 0;  // screen row of the view's top row
    int32_t Fila[MaxBandas + 1] = {};
    bool Sola[MaxBandas] = {};
    // The screen shows the view as it stands (nothing pending over it): rows of the frame that
    // the view already holds are neither copied nor sent.
    bool SoloCambios = false;
};

// Starts the helper; later calls do nothing.
void ArrancaObrero();
// Composes the bands of `b`, each by whichever thread reaches it first, and calls `envia` for
// each band in order as soon as it is composed, with what of it changed on the screen. Returns
// when every band is composed and sent; the helper then touches none of them.
void ComponeBandas(const TipoBandas& b, void (*envia)(const Rect& banda, void* dato), void* dato);
