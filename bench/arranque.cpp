// Start-up time to the first-key wait, one frame of the loop, and resident memory in play.
// Start-up and memory are measured in fresh processes: this program runs itself with
// ARRANQUE_HIJO set, and the child benchmark runs the start-up and leaves at once.
// Run from the build folder, where the game's files are.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "assets/formularios.h"
#include "bench/medida.h"
#include "base/estado.h"
#include "game/inicio.h"
#include "craft/misiles.h"
#include "game/principal.h"
#include "base/rutinas.h"
#include "invaders/drones.h"
#include "invaders/nodrizas.h"
#include "platform/nulo.h"
#include "tests/apoyo/en_juego.h"
#include "town/gente.h"
#include "town/semaforos.h"
#include "town/vehiculos.h"

extern char** environ;

namespace {

// Resident memory of this process, now and at its peak, in MB.
void MemoriaResidente(double& ahora, double& pico) {
    std::ifstream f("/proc/self/status");
    std::string linea;
    while (std::getline(f, linea)) {
        if (linea.rfind("VmRSS:", 0) == 0) ahora = std::atof(linea.c_str() + 6) / 1024.0;
        if (linea.rfind("VmHWM:", 0) == 0) pico = std::atof(linea.c_str() + 6) / 1024.0;
    }
}

// Runs this program again with the child benchmark and a mode; returns its wall time.
double LanzaHijo(const char* modo, const std::string& salida) {
    std::vector<std::string> args = {"/proc/self/exe", "--benchmark_filter=^ArranqueHijo/"};
    std::vector<std::string> entorno;
    for (char** e = environ; *e; e++) entorno.emplace_back(*e);
    entorno.push_back(std::string("ARRANQUE_HIJO=") + modo);
    entorno.push_back("ARRANQUE_SALIDA=" + salida);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : entorno) envp.push_back(e.data());
    envp.push_back(nullptr);
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    int estado = 0;
    waitpid(pid, &estado, 0);
    auto t1 = std::chrono::steady_clock::now();
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return -1;
    return std::chrono::duration<double>(t1 - t0).count();
}

// The child: runs the real start-up on the null backend. "espera" leaves at the first-key
// wait; "juego" skips the show with Esc, plays 200 frames and writes its memory figures.
void ArranqueHijo(benchmark::State& state) {
    const char* modo = std::getenv("ARRANQUE_HIJO");
    for (auto _ : state) {
    }
    if (!modo) return;
    const std::string salida = std::getenv("ARRANQUE_SALIDA") ? std::getenv("ARRANQUE_SALIDA") : "";
    const bool espera = std::strcmp(modo, "espera") == 0;
    int32_t fotogramas = 0;
    NuloAlBombear([&](uint64_t) {
        const bool enEspera = TeclaPulsada == 0 && Jugando == -1 && !PicVisible.Visible;
        if (enEspera && espera) std::_Exit(0);
        if (enEspera) {
            NuloEncolaTecla(CodEsc);
            Retardo = 0;
        }
        if (PicVisible.Visible && NaveCaida == 0 && ContadorRetardo == 0 && ++fotogramas == 200) {
            double ahora = 0, pico = 0;
            MemoriaResidente(ahora, pico);
            std::ofstream(salida) << ahora << " " << pico << "\n";
            std::_Exit(0);
        }
    });
    std::_Exit(ArrancaJuego() == 0 ? 3 : 2);
}
BENCHMARK(ArranqueHijo)->Iterations(1);

// From process start to the first-key wait: every picture and both maps loaded.
void ArranqueHastaLaPrimeraTecla(benchmark::State& state) {
    for (auto _ : state) {
        double s = LanzaHijo("espera", "");
        if (s < 0) {
            state.SkipWithError("the start-up failed: run from the build folder");
            return;
        }
        state.SetIterationTime(s);
    }
}
BENCHMARK(ArranqueHastaLaPrimeraTecla)->UseManualTime()->Iterations(1)->Repetitions(7)
    ->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// Resident memory after 200 frames of play (the counters hold MB).
void MemoriaEnJuego(benchmark::State& state) {
    const std::string salida = "/tmp/arranque_memoria_" + std::to_string(getpid());
    double ahora = 0, pico = 0;
    for (auto _ : state) {
        if (LanzaHijo("juego", salida) < 0) {
            state.SkipWithError("the game did not reach play: run from the build folder");
            return;
        }
        std::ifstream(salida) >> ahora >> pico;
    }
    std::remove(salida.c_str());
    state.counters["RSS_MB"] = ahora;
    state.counters["pico_MB"] = pico;
}
BENCHMARK(MemoriaEnJuego)->Iterations(1)->Unit(benchmark::kMillisecond);

// A game in play over the town's centre, every holder loaded.
void PreparaPartida() {
    PreparaJuegoEnMarcha();
    CargaCatalogo();
    PintaMapita(PicMapita);
}

// One frame in the normal look with the actors built so far; no counted delay (Retardo 0
// leaves two pumps, which the null backend makes free) and no presentation.
// Frames flown around the town, so the map copy does not stay in cache.
void VuelaFotogramas(benchmark::State& state) {
    int32_t paso = 0;
    for (auto _ : state) {
        SituaVistaDeVuelo(paso++);
        JuegaFotograma();
    }
}

void FotogramaNormal(benchmark::State& state) {
    PreparaPartida();
    VuelaFotogramas(state);
}
BENCHMARK(FotogramaNormal)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Every roll the highest of its range: no mothership fires, so no frame holds a shot.
int16_t TiradaAlta(int16_t, int16_t Maximo) { return Maximo; }

// A level-5 frame in the normal look: four motherships in play, `state.range(0)` of them wholly
// in view; ten missiles in flight in view; 100 drones, ten in view. The actors are put back
// relative to the moving view before each frame, clear of the craft and of each other's hit
// boxes, so no shot, blast, catch or loss happens in a measured frame. Reports the frame's
// median as a multiple of the median view copy measured in the same run.
void FotogramaFase5(benchmark::State& state) {
    PreparaPartida();
    TiradaFija = TiradaAlta;
    Fase = 5;
    UmbralPorcentaje = 0;
    NumGente = Libres = 0;
    NumOvnis = OvnisRestantes = 1;
    NumDrones = DronesRestantes = 100;
    Energia = Escudo = 100;
    IniciaDrones();
    IniciaMisiles();
    NumNodrizas = 4;
    IniciaNodrizas();
    Ovnis[1].X = Ovnis[1].Y = 100;
    const int32_t enVista = int32_t(state.range(0));
    // View places of the motherships in view: the corners, clear of the craft at (480, 480).
    const int32_t esquinas[4][2] = {{600, 600}, {24, 600}, {600, 24}, {24, 24}};
    const double copia = MedianaCopiaVista();
    std::vector<double> tiempos;
    int32_t paso = 0;
    for (auto _ : state) {
        SituaVistaDeVuelo(paso++);
        for (int i = 1; i <= 4; i++) {
            TipoNodriza& n = Nodrizas[i];
            n.Inactiva = 0;
            n.Tocada = 0;
            n.Velocidad = 0;
            const bool visible = i <= enVista;
            n.X = int16_t(visible ? ScrollX + esquinas[i - 1][0] : 100 + 1500 * (i - 1));
            n.Y = int16_t(visible ? ScrollY + esquinas[i - 1][1] : 6000);
        }
        // Missiles along the top, flying right: their centres never enter an inner square.
        for (int s = 1; s <= 10; s++) {
            TipoMisil& m = Misiles[s];
            m.EnVuelo = -1;
            m.Rumbo = 8;
            m.PasoX = 4;
            m.PasoY = 0;
            m.X = int16_t(ScrollX + 40 + 90 * (s - 1));
            m.Y = int16_t(ScrollY + 440);
        }
        // Ten drones across the lower half (away from the craft), the others out of view.
        for (int d = 1; d <= 100; d++) {
            TipoDron& r = Drones[d];
            r.X = int16_t(d <= 10 ? ScrollX + 20 + 95 * (d - 1) : (d * 613) % 6000);
            r.Y = int16_t(d <= 10 ? ScrollY + 560 : (ScrollY + 2000 + d * 37) % 6300);
            r.Velocidad = 0;
        }
        const auto t0 = std::chrono::steady_clock::now();
        JuegaFotograma();
        tiempos.push_back(
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count());
    }
    TiradaFija = nullptr;
    state.counters["veces_copia"] = Mediana(tiempos) / copia;
}
BENCHMARK(FotogramaFase5)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A game in play on the real map with the town alive: 80 vehicles, 100 people, the lights of
// 100 crossings; a few hundred frames first, so the traffic has spread over its lanes.
void PreparaPuebloVivo() {
    PreparaPartida();
    PreparaEntradasReales();
    Fase = 4;
    NumGente = 100;
    IniciaVehiculos();
    IniciaGente();
    for (int32_t f = 0; f < 400; f++) JuegaFotograma();
}

// The normal frame with the town alive, flown as FotogramaNormal flies.
void FotogramaConElPueblo(benchmark::State& state) {
    PreparaPuebloVivo();
    VuelaFotogramas(state);
}
BENCHMARK(FotogramaConElPueblo)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The three town actors alone, over the view that holds the most crossings, with the light flip
// every 70 frames.
void ActoresDelPueblo(benchmark::State& state) {
    PreparaPuebloVivo();
    int32_t mejor = -1, mejorX = 0, mejorY = 0;
    for (ScrollY = 0; ScrollY <= 5376; ScrollY += 40)
        for (ScrollX = 0; ScrollX <= 5376; ScrollX += 40) {
            int32_t n = 0;
            for (int32_t i = 1; i < NumCoordCruces; i += 2) n -= EnVista(Cruces[i], Cruces[i + 1], 192, 192);
            if (n > mejor) mejor = n, mejorX = ScrollX, mejorY = ScrollY;
        }
    ScrollX = mejorX;
    ScrollY = mejorY;
    int32_t f = 0;
    for (auto _ : state) {
        if (++f % 70 == 0) {
            FaseSemaforo = uint8_t(1 - FaseSemaforo);
            CambiaSemaforos();
        }
        MueveVehiculos();
        PintaSemaforos();
        MueveGente();
    }
    state.counters["cruces"] = mejor;
}
BENCHMARK(ActoresDelPueblo)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The first level as the real start-up builds it (every actor of the town and the sky, the
// level's UFOs, drones and mothership), flown as FotogramaNormal flies after a few hundred
// frames, so the birds are all born and the traffic has spread. The shield is topped up and no
// death can end the game, so every measured frame is one of play. Reports the frame's median
// as a multiple of the median view copy measured in the same run.
void FotogramaConTodo(benchmark::State& state) {
    NuloReinicia();
    CreaFormPrincipal();
    IniciaJuego();
    CargaCatalogo();
    PintaMapita(PicMapita);
    Jugando = -1;
    EnIntro = 0;
    NaveCaida = 0;
    NaveActual = 0;
    NaveX = NaveY = 480;
    Retardo = 0;
    UmbralPorcentaje = 0;
    int32_t paso = 0;
    auto vuela = [&] {
        ScrollX = 3200 + (paso * 37) % 2000;
        ScrollY = 3200 - (paso * 53) % 2000;
        paso++;
        Escudo = Energia = 100;
    };
    for (int32_t f = 0; f < 300; f++) {
        vuela();
        JuegaFotograma();
    }
    const double copia = MedianaCopiaVista();
    std::vector<double> tiempos;
    for (auto _ : state) {
        vuela();
        const auto t0 = std::chrono::steady_clock::now();
        JuegaFotograma();
        tiempos.push_back(
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["veces_copia"] = Mediana(tiempos) / copia;
}
BENCHMARK(FotogramaConTodo)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The yardstick: one 1024 x 1024 copy of 32-bit pixels.
void CopiaDeUnaVista(benchmark::State& state) {
    std::vector<uint32_t> a(1024 * 1024, 1), b(1024 * 1024, 2);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CopiaDeUnaVista)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
