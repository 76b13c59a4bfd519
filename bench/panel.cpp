// The panel's largest repaint, with every number at its widest.
#include <benchmark/benchmark.h>

#include "assets/formularios.h"
#include "base/estado.h"
#include "game/panel.h"
#include "platform/nulo.h"

namespace {

// The values are set after both resets, which could otherwise overwrite them, and outside the
// timed loops.
void PreparaPanel() {
    NuloReinicia();
    ReiniciaEstado();
    MuestraVentanaPrincipal(FormPrincipal);  // so every copy also marks what it changed
    // The result is dropped; calling it here keeps any first-use work out of the timings.
    FormSprites();
    PanelX = 72;
    PanelY = 226;
    IniciaBarras();
    Fase = 1;
    UmbralPorcentaje = 50;
    // 100 takes three digits where 99 would take two.
    NumGente = 100;
    Libres = 100;
    Escudo = Energia = 100;
    OvnisRestantes = 100;
    DronesRestantes = 100;
}

// Setup runs once, so each pass repaints the same values over the last.
void BM_PintaContadores(benchmark::State& estado) {
    PreparaPanel();
    for (auto _ : estado) PintaContadores();
}
BENCHMARK(BM_PintaContadores);

void BM_PintaEnemigos(benchmark::State& estado) {
    PreparaPanel();
    for (auto _ : estado) PintaEnemigos();
}
BENCHMARK(BM_PintaEnemigos);

// The time reported is the sum of both calls.
void BM_PintaBarrasYIndicadores(benchmark::State& estado) {
    PreparaPanel();
    for (auto _ : estado) {
        PintaBarraPersonas();
        PintaEscudoEnergia();
    }
}
BENCHMARK(BM_PintaBarrasYIndicadores);

}  // namespace
