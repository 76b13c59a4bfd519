// The UFOs' cost: a level-4 frame with all 60 UFOs carrying, three people falling and a heading
// shot every frame, against the same frame without them; the UFO step alone; the capture test's
// worst case; and one laser shot, drawn once against redrawn at every step. Each is given as a
// multiple of one view copy timed in the same run. Run from the build folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "assets/formularios.h"
#include "bench/medida.h"
#include "craft/laser.h"
#include "craft/misiles.h"
#include "base/estado.h"
#include "game/principal.h"
#include "invaders/drones.h"
#include "invaders/nodrizas.h"
#include "invaders/ovnis.h"
#include "platform/nulo.h"
#include "tests/apoyo/en_juego.h"
#include "town/gente.h"
#include "town/vehiculos.h"

namespace {

using Reloj = std::chrono::steady_clock;

double Nanos(Reloj::time_point t0) {
    return std::chrono::duration<double, std::nano>(Reloj::now() - t0).count();
}

// Every roll the highest of its range: no UFO fires and nothing changes course by chance.
int16_t TiradaAlta(int16_t, int16_t Maximo) { return Maximo; }

// Level 4 in play over the real town: its walkers, vehicles, drones and mothership.
void PreparaNivel4() {
    PreparaJuegoEnMarcha();
    CargaCatalogo();
    PintaMapita(PicMapita);
    PreparaEntradasReales();
    Fase = 4;
    UmbralPorcentaje = 80;
    NumGente = Libres = 100;
    NumOvnis = OvnisRestantes = 60;
    NumDrones = DronesRestantes = 50;
    NumNodrizas = 4;
    IniciaGente();
    IniciaVehiculos();
    IniciaDrones();
    IniciaMisiles();
    IniciaNodrizas();
    Nodrizas[4].Inactiva = 0;
    IniciaOvnis();
}

// Puts the UFOs back relative to the view before a frame: ten carriers hovering in view, in
// the lower half and clear of the craft and of the beam's path straight up from the muzzle,
// the other fifty carrying elsewhere; or all sixty free, over nobody, when `libres`.
void ColocaOvnis(bool libres) {
    for (int i = 1; i <= 60; i++) {
        TipoOvni& o = Ovnis[i];
        const bool enVista = i <= 10;
        o.X = int16_t(enVista ? ScrollX + 20 + 100 * (i - 1) : (i * 613) % 6000);
        o.Y = int16_t(enVista ? ScrollY + 620 + 30 * (i % 3) : (ScrollY + 1500 + i * 71) % 6000);
        o.Explotando = o.Destruido = 0;
        o.Impactos = 0;
        o.Cargando = libres ? 0 : 5;
        o.Cautivo = int16_t(i);
        o.HaciaReunion = 0;
        o.Contador = 200;
        o.Velocidad = libres ? 3 : 0;
    }
}

// Three people falling in view, started again before each frame.
void ColocaCaidas() {
    for (int j = 1; j <= 3; j++) {
        TipoPersona& p = Gente[97 + j];
        p = TipoPersona{};
        p.X = int16_t(ScrollX + 200 * j);
        p.Y = int16_t(ScrollY + 300);
        p.Cayendo = -1;
        p.CuentaCaida = 1;
        p.AlturaCaida = 40;
        p.Figura = uint8_t(j);
    }
}

// Times `accion` in every iteration, after `antes` (not timed) with the view moved on and the
// craft's shield and hull topped up; gives the median in microseconds and as a multiple of the
// view copy.
template <class Antes, class Accion>
void Mide(benchmark::State& state, Antes antes, Accion accion) {
    const double copia = MedianaCopiaVista();
    std::vector<double> tiempos;
    int32_t paso = 0;
    for (auto _ : state) {
        ScrollX = 2200 + (paso * 37) % 2000;
        ScrollY = 3200 - (paso * 53) % 2000;
        paso++;
        Escudo = Energia = 100;
        antes();
        const auto t0 = Reloj::now();
        accion();
        tiempos.push_back(Nanos(t0));
    }
    const double mediana = Mediana(tiempos);
    state.counters["us"] = mediana / 1000;
    state.counters["veces_copia"] = mediana / copia;
}

// One level-4 frame: with this module's actors (range 1) or without them (range 0).
void FotogramaNivel4(benchmark::State& state) {
    PreparaNivel4();
    TiradaFija = TiradaAlta;
    const bool actores = state.range(0) == 1;
    if (!actores) NumOvnis = 0;
    RumboNave = 0;
    Mide(
        state,
        [&] {
            if (!actores) return;
            ColocaOvnis(false);
            ColocaCaidas();
            DisparosLaser = 1;
            LaserApuntado = 0;
        },
        [] { JuegaFotograma(); });
    TiradaFija = nullptr;
}
BENCHMARK(FotogramaNivel4)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The UFO step alone: 60 carriers as in the frame above (range 0), or 60 free UFOs each testing
// all 100 walkers, none under it (range 1).
void PasoOvnis(benchmark::State& state) {
    PreparaNivel4();
    TiradaFija = TiradaAlta;
    const bool libres = state.range(0) == 1;
    for (int j = 1; j <= 100; j++) {
        Gente[j].X = int16_t(30 + 60 * j);  // a row across the top, where no UFO goes
        Gente[j].Y = 10;
    }
    Mide(state, [&] { ColocaOvnis(libres); }, [] { MueveOvnis(); });
    TiradaFija = nullptr;
}
BENCHMARK(PasoOvnis)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One shot traced from the muzzle to the window's edge: as the game draws it (range 0), and
// with the beam redrawn at every step as the trace goes (range 1); heading (range(1) 0) or
// aimed (1).
void DisparoLaser(benchmark::State& state) {
    PreparaJuegoEnMarcha();
    CargaCatalogo();
    NumOvnis = 0;
    const bool cadaPaso = state.range(0) == 1, apuntado = state.range(1) == 1;
    auto arma = [&] {
        CanonX = 513;
        CanonY = 480;
        PasoLaserX = 1;
        PasoLaserY = -2;
        DisparosLaser = 1;
        LaserApuntado = apuntado ? -1 : 0;
        LaserDestinoX = 700;
        LaserDestinoY = 60;
    };
    auto pasoAPaso = [] {
        PicScroll.AnchoPluma = 2;
        for (int32_t x = CanonX, y = CanonY; 48 < x && x < 976 && 48 < y && y < 976;
             x += PasoLaserX, y += PasoLaserY) {
            Linea(PicScroll, CanonX, CanonY, LaserApuntado ? LaserDestinoX : x,
                  LaserApuntado ? LaserDestinoY : y, RGB(255, 255, 0));
            BombeaMensajes();
        }
        PicScroll.AnchoPluma = 1;
    };
    if (cadaPaso) Mide(state, arma, pasoAPaso);
    else Mide(state, arma, [] { DisparaLaser(); });
}
BENCHMARK(DisparoLaser)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
