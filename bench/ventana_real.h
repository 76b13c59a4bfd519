// Shared by the benchmarks on the real backend: the main window open once per run, its
// catalogue loaded and the view shown.
#pragma once

#include "assets/formularios.h"
#include "base/estado.h"
#include "platform/plataforma.h"

inline void AbreVentanaJuego() {
    if (FormPrincipal.Visible) return;
    ReiniciaEstado();
    PintaFondoPrincipal(FormPrincipal.Lienzo);
    CargaCatalogo();
    MuestraVentanaPrincipal(FormPrincipal);
    MuestraSuperficie(PicVisible, true);
    for (int i = 0; i < 100; i++) BombeaMensajes();
}
