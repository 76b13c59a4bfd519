// What every level and every game start with, field by field. A game is played and driven into
// every state its actors know (people carried, falling, lying, aboard, set down, gone and dead;
// UFOs carrying, hit, escaped and destroyed; a drone caught; missiles in flight; motherships hit
// and parked; traffic stopped; birds, clouds, storm and sonar mid-way; keys held), then the level
// screen closes, or the game is lost and a new one starts, and every variable and every record's
// field is compared with one table: what a new level gives it, or that it carries over, and what
// a new game gives it. Each field must have been away from what it is checked against before
// the change, so that no row passes because play never touched it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/estado.h"
#include "craft/laser.h"
#include "craft/misiles.h"
#include "craft/perdida.h"
#include "craft/rescate.h"
#include "craft/teclado.h"
#include "game/panel.h"
#include "game/principal.h"
#include "invaders/abducciones.h"
#include "platform/nulo.h"
#include "tests/apoyo/carpeta.h"
#include "town/caidas.h"

namespace {

// ---------------------------------------------------------------- the table

// What a field must hold after the change.
struct Esperado {
    enum Clase { Valor, Rango, Letras, Igual, Libre } clase = Libre;
    int64_t a = 0, b = 0;
    const char* letras = "";
    bool nuevo = false;  // drawn anew: most records must also change
};
Esperado Vale(int64_t v) { return {Esperado::Valor, v, v}; }
Esperado Entre(int64_t a, int64_t b) { return {Esperado::Rango, a, b}; }
Esperado Nuevo(int64_t a, int64_t b) { return {Esperado::Rango, a, b, "", true}; }
Esperado UnaDe(const char* l) { return {Esperado::Letras, 0, 0, l}; }
Esperado NuevaLetra(const char* l) { return {Esperado::Letras, 0, 0, l, true}; }
Esperado Sigue() { return {Esperado::Igual}; }
Esperado Libre() { return {}; }

bool Cumple(const Esperado& e, int64_t antes, int64_t v) {
    switch (e.clase) {
    case Esperado::Valor: return v == e.a;
    case Esperado::Rango: return e.a <= v && v <= e.b;
    case Esperado::Letras: return v != 0 && std::strchr(e.letras, int(v)) != nullptr;
    case Esperado::Igual: return v == antes;
    case Esperado::Libre: return true;
    }
    return false;
}

std::string Dice(const Esperado& e, int64_t antes) {
    std::ostringstream s;
    switch (e.clase) {
    case Esperado::Valor: s << "should be " << e.a; break;
    case Esperado::Rango: s << "should lie in " << e.a << ".." << e.b; break;
    case Esperado::Letras: s << "should be one of \"" << e.letras << "\""; break;
    case Esperado::Igual: s << "should carry over " << antes; break;
    case Esperado::Libre: break;
    }
    return s.str();
}

// A column: what each record gets (the same for all, or by record).
struct Columna {
    std::function<Esperado(int)> f;
    Columna(Esperado e) : f([e](int) { return e; }) {}
    template <class F, class = decltype(std::declval<F>()(0))>
    Columna(F g) : f(std::move(g)) {}
};

// Which changes can find the field away from its start: some are the same all game long, or
// come back to it before every level's end, or before a game is lost.
enum Suciedad { Ambas, SoloNivel, SoloPartida, Ninguna };

struct Fila {
    std::string nombre;
    int tamano;                       // 0: one variable; n: records 1..n of a table
    std::function<int64_t(int)> lee;
    std::function<int()> registros;   // records that take part after the change
    Columna nivel;                    // what the new level gives, or that it carries over
    Columna partida;                  // what a new game gives
    Suciedad suciedad = Ambas;
};

#define VAR(v) #v, 0, [](int) -> int64_t { return v; }, nullptr
#define CAMPO(t, c, n, hasta) #t "." #c, n, [](int i) -> int64_t { return t[i].c; }, hasta

int EnJuegoGente() { return NumGente; }
int EnJuegoOvnis() { return NumOvnis; }
int EnJuegoDrones() { return NumDrones; }
int EnJuegoAves() { return NumAves; }
int Cuatro() { return 4; }
int Seis() { return 6; }
int Diez() { return 10; }
int Ochenta() { return 80; }
int Cien() { return 100; }

// The lane entry cell a vehicle starts from: the first half on cell 40 of its lane, the second
// on the entry itself.
int64_t CeldaDeSalida(int i, bool columna) {
    const TipoEntrada& e = Entradas[i <= 40 ? i : i - 40];
    const bool vertical = e.Direccion == u'N' || e.Direccion == u'S';
    if (i <= 40 && vertical != columna) return 40;
    return columna ? e.CeldaX : e.CeldaY;
}

// The new level `fase` (2..5); a new game reads only the last column.
std::vector<Fila> Tabla(int fase) {
    const bool quinto = fase == 5;
    const int64_t gente = quinto ? 0 : 100;
    // The mothership a level brings in, at its entry point.
    auto entra = [fase](int64_t x2, int64_t x3, int64_t x4) {
        return Columna([=](int i) {
            if (i != fase) return Sigue();
            return Vale(fase == 2 ? x2 : fase == 3 ? x3 : x4);
        });
    };
    return {
        // Keys, view and modes.
        {VAR(TeclaArriba), Sigue(), Vale(0)},
        {VAR(TeclaAbajo), Sigue(), Vale(0)},
        {VAR(TeclaIzquierda), Sigue(), Vale(0)},
        {VAR(TeclaDerecha), Sigue(), Vale(0)},
        {VAR(TeclaEspacio), Sigue(), Vale(0)},
        {VAR(TeclaControl), Sigue(), Vale(0)},
        {VAR(TeclaPulsada), Sigue(), Vale(0)},
        {VAR(Jugando), Sigue(), Vale(-1), Ninguna},
        // Zero in every game past the opening show.
        {VAR(EnIntro), Vale(0), Vale(-1), SoloPartida},
        // A lost game is lost in a frame that runs, never while paused.
        {VAR(Pausa), Sigue(), Vale(0), SoloNivel},
        {VAR(ModoSpectrum), Sigue(), Vale(0)},
        {VAR(Retardo), Sigue(), Vale(100)},
        {VAR(ContadorRetardo), Sigue(), Vale(0)},
        {VAR(ScrollX), Sigue(), Vale(0)},
        {VAR(ScrollY), Sigue(), Vale(0)},
        {VAR(Fase), Vale(fase), Vale(1)},
        {VAR(UmbralPorcentaje), Vale(quinto ? 0 : 40 + 10 * fase), Vale(50)},
        {VAR(PosSonar), Sigue(), Vale(0)},
        {VAR(FaseSemaforo), Sigue(), Vale(1)},
        {VAR(ContadorSemaforo), Sigue(), Vale(0)},
        {VAR(PanelX), Vale(72), Vale(72), Ninguna},
        {VAR(PanelY), Vale(226), Vale(226), Ninguna},
        {VAR(BarraY), Vale(28), Vale(28), Ninguna},
        {VAR(BarraPersonasX), Vale(404), Vale(404), Ninguna},
        {VAR(BarraPersonasAlto), Vale(600), Vale(600), Ninguna},
        {VAR(BarraEscudoX), Vale(1508), Vale(1508), Ninguna},
        {VAR(BarraEscudoAlto), Vale(1000), Vale(1000), Ninguna},
        {VAR(BarraEnergiaX), Vale(1540), Vale(1540), Ninguna},
        {VAR(BarraEnergiaAlto), Vale(1000), Vale(1000), Ninguna},
        // The people bar as last painted: all free, or (level 5) left as it was.
        {VAR(AltoLibres), quinto ? Sigue() : Vale(600), Vale(600)},
        {VAR(AltoAbducidas), quinto ? Sigue() : Vale(0), Vale(0)},
        {VAR(AltoSalvadas), quinto ? Sigue() : Vale(0), Vale(0)},
        {VAR(AltoLiberadas), quinto ? Sigue() : Vale(0), Vale(0)},
        {VAR(AltoMuertas), quinto ? Sigue() : Vale(0), Vale(0)},

        // The craft.
        {VAR(NaveX), Vale(480), Vale(480), Ninguna},
        {VAR(NaveY), Vale(480), Vale(480), Ninguna},
        {VAR(RumboNave), Sigue(), Vale(0)},
        {VAR(VelocidadNave), Sigue(), Vale(1)},
        {VAR(Alternancia), Sigue(), Vale(0)},
        {VAR(CanonX), Sigue(), Vale(0)},
        {VAR(CanonY), Sigue(), Vale(0)},
        {VAR(ChorroX), Sigue(), Vale(0)},
        {VAR(ChorroY), Sigue(), Vale(0)},
        {VAR(PasoLaserX), Sigue(), Vale(0)},
        {VAR(PasoLaserY), Sigue(), Vale(0)},
        {VAR(CuadroChorro), Sigue(), Vale(0)},
        {VAR(NaveActual), Vale(-1), Vale(0)},
        // A lost game ends with no craft in play too.
        {VAR(NaveCaida), Vale(-1), Vale(-1), SoloNivel},
        {VAR(ImpactoNave), Sigue(), Vale(0)},
        {VAR(Energia), Vale(100), Vale(100)},
        {VAR(Escudo), Vale(100), Vale(100)},
        {VAR(NumPasajeros), Vale(0), Vale(0)},
        {VAR(Descargando), Vale(0), Vale(0)},
        {VAR(ContadorDescarga), Vale(0), Vale(0)},
        {VAR(RumboSalida), Sigue(), Vale(0)},
        {VAR(DisparosLaser), Sigue(), Vale(0)},
        {VAR(LaserApuntado), Sigue(), Vale(0)},
        {VAR(LaserDestinoX), Sigue(), Vale(0)},
        {VAR(LaserDestinoY), Sigue(), Vale(0)},
        {VAR(LadoMisil), Sigue(), Vale(0)},
        {VAR(VelocidadMisil), Vale(6), Vale(6), Ninguna},
        {VAR(RecargaMisil), Sigue(), Vale(0)},
        // Entries past NumPasajeros are never read within a game.
        {"Pasajeros", 100, [](int i) -> int64_t { return Pasajeros[i]; }, Cien, Libre(), Vale(0), SoloPartida},
        {CAMPO(Misiles, X, 10, Diez), Sigue(), Vale(0)},
        {CAMPO(Misiles, Y, 10, Diez), Sigue(), Vale(0)},
        {CAMPO(Misiles, Rumbo, 10, Diez), Sigue(), Vale(0)},
        {CAMPO(Misiles, PasoX, 10, Diez), Sigue(), Vale(0)},
        {CAMPO(Misiles, PasoY, 10, Diez), Sigue(), Vale(0)},
        {CAMPO(Misiles, EnVuelo, 10, Diez), Sigue(), Vale(0)},

        // People: a new table at levels 2 to 4 and at start-up, every person free on a crossing
        // corner; level 5 has none.
        {VAR(NumGente), Vale(gente), Vale(100)},
        {VAR(Libres), Vale(gente), Vale(100)},
        {VAR(Abducidas), Vale(0), Vale(0)},
        {VAR(Salvadas), Vale(0), Vale(0)},
        {VAR(Liberadas), Vale(0), Vale(0)},
        {VAR(Muertas), Vale(0), Vale(0)},
        {CAMPO(Gente, X, 100, EnJuegoGente), Nuevo(0, 6399), Nuevo(0, 6399)},
        {CAMPO(Gente, Y, 100, EnJuegoGente), Nuevo(0, 6399), Nuevo(0, 6399)},
        {"Gente on its cell's corner", 100,
         [](int i) -> int64_t { return Gente[i].X == Gente[i].CeldaX * 40 && Gente[i].Y == Gente[i].CeldaY * 40; },
         EnJuegoGente, Vale(1), Vale(1)},
        {"Gente on a crossing corner", 100,
         [](int i) -> int64_t {
             const TipoPersona& p = Gente[i];
             return p.CeldaX >= 0 && p.CeldaX < 160 && p.CeldaY >= 0 && p.CeldaY < 160 &&
                    MapaCeldas[p.CeldaX][p.CeldaY] == ClaseEsquina;
         },
         EnJuegoGente, Vale(1), Vale(1)},
        {CAMPO(Gente, Direccion, 100, EnJuegoGente), NuevaLetra("NSEO"), NuevaLetra("NSEO")},
        {CAMPO(Gente, Paso, 100, EnJuegoGente), Nuevo(2, 6), Nuevo(2, 6)},
        {CAMPO(Gente, Figura, 100, EnJuegoGente), Nuevo(0, 3), Nuevo(0, 3)},
        {CAMPO(Gente, Muerta, 100, EnJuegoGente), Vale(0), Vale(0)},
        {CAMPO(Gente, Cuadro, 100, EnJuegoGente), Vale(0), Vale(0)},
        {CAMPO(Gente, CuentaPaso, 100, EnJuegoGente), Vale(1), Vale(1)},
        {CAMPO(Gente, Esperando, 100, EnJuegoGente), Vale(0), Vale(0)},
        {CAMPO(Gente, Abducida, 100, EnJuegoGente), Vale(0), Vale(0)},
        {CAMPO(Gente, Cayendo, 100, EnJuegoGente), Vale(0), Vale(0)},
        {CAMPO(Gente, CuentaCaida, 100, EnJuegoGente), Vale(0), Vale(0)},
        {CAMPO(Gente, AlturaCaida, 100, EnJuegoGente), Vale(0), Vale(0)},
        {CAMPO(Gente, CuadroGolpe, 100, EnJuegoGente), Vale(0), Vale(0)},
        {CAMPO(Gente, Salvada, 100, EnJuegoGente), Vale(0), Vale(0)},
        {CAMPO(Gente, Liberada, 100, EnJuegoGente), Vale(0), Vale(0)},
        {CAMPO(Gente, Entregada, 100, EnJuegoGente), Vale(0), Vale(0)},

        // Enemies: every UFO and drone of the level placed anew, hovering and free.
        {VAR(NumOvnis), Vale(quinto ? 1 : 20 + 10 * fase), Vale(30)},
        {VAR(OvnisRestantes), Vale(quinto ? 1 : 20 + 10 * fase), Vale(30)},
        {VAR(CuadroOvni), Sigue(), Vale(0)},
        {VAR(PuntoReunion), Vale(3200), Vale(3200), Ninguna},
        {CAMPO(Ovnis, X, 100, EnJuegoOvnis), Nuevo(-64, 6400), Nuevo(-64, 6400)},
        {CAMPO(Ovnis, Y, 100, EnJuegoOvnis), Nuevo(-64, 6400), Nuevo(-64, 6400)},
        {CAMPO(Ovnis, SombraX, 100, EnJuegoOvnis), Vale(70), Vale(70)},
        {CAMPO(Ovnis, SombraY, 100, EnJuegoOvnis), Vale(70), Vale(70)},
        {CAMPO(Ovnis, AlturaMin, 100, EnJuegoOvnis), Vale(0), Vale(0)},
        {CAMPO(Ovnis, AlturaMax, 100, EnJuegoOvnis), Vale(0), Vale(0)},
        {CAMPO(Ovnis, ModoAltura, 100, EnJuegoOvnis), Vale(0), Vale(0)},
        {CAMPO(Ovnis, Direccion1, 100, EnJuegoOvnis), NuevaLetra("NSEO"), NuevaLetra("NSEO")},
        {CAMPO(Ovnis, Direccion2, 100, EnJuegoOvnis), NuevaLetra("NSEO"), NuevaLetra("NSEO")},
        {CAMPO(Ovnis, Velocidad, 100, EnJuegoOvnis), Vale(0), Vale(0)},
        {CAMPO(Ovnis, Contador, 100, EnJuegoOvnis), Vale(20), Vale(20)},
        {CAMPO(Ovnis, EnPantalla, 100, EnJuegoOvnis), Vale(0), Vale(0)},
        {CAMPO(Ovnis, Impactos, 100, EnJuegoOvnis), Vale(0), Vale(0)},
        {CAMPO(Ovnis, Cargando, 100, EnJuegoOvnis), Vale(0), Vale(0)},
        {CAMPO(Ovnis, Cautivo, 100, EnJuegoOvnis), Vale(0), Vale(0)},
        {CAMPO(Ovnis, CuadroExplosion, 100, EnJuegoOvnis), Vale(0), Vale(0)},
        // No explosion is under way when the last UFO's has just ended.
        {CAMPO(Ovnis, Explotando, 100, EnJuegoOvnis), Vale(0), Vale(0), Ninguna},
        {CAMPO(Ovnis, Destruido, 100, EnJuegoOvnis), Vale(0), Vale(0)},
        {CAMPO(Ovnis, HaciaReunion, 100, EnJuegoOvnis), Vale(0), Vale(0)},
        {VAR(NumDrones), Vale(quinto ? 100 : 10 + 10 * fase), Vale(20)},
        {VAR(DronesRestantes), Vale(quinto ? 100 : 10 + 10 * fase), Vale(20)},
        {CAMPO(Drones, X, 100, EnJuegoDrones), Nuevo(-64, 6400), Nuevo(-64, 6400)},
        {CAMPO(Drones, Y, 100, EnJuegoDrones), Nuevo(-64, 6400), Nuevo(-64, 6400)},
        {CAMPO(Drones, Direccion1, 100, EnJuegoDrones), NuevaLetra("NSEO"), NuevaLetra("NSEO")},
        {CAMPO(Drones, Direccion2, 100, EnJuegoDrones), NuevaLetra("NSEO"), NuevaLetra("NSEO")},
        {CAMPO(Drones, Contador, 100, EnJuegoDrones), Vale(50), Vale(50)},
        {CAMPO(Drones, Cuadro, 100, EnJuegoDrones), Vale(0), Vale(0)},
        {CAMPO(Drones, Velocidad, 100, EnJuegoDrones), Nuevo(3, 15), Nuevo(3, 15)},
        {CAMPO(Drones, Capturado, 100, EnJuegoDrones), Vale(0), Vale(0)},
        {CAMPO(Drones, Altura, 100, EnJuegoDrones), Vale(64), Vale(64)},
        // The drones keep in step all level long: a lost game leaves them all hovering (below)
        // or all shrinking, never both.
        {CAMPO(Drones, Bajando, 100, EnJuegoDrones), Vale(0), Vale(0), SoloNivel},
        {CAMPO(Drones, Espera, 100, EnJuegoDrones), Vale(0), Vale(0)},

        // Motherships: a level brings its own in at its entry point and, at level 5, all four
        // back; everything else, hits above all, carries over. A game starts with four fresh
        // records and only the first in play.
        {VAR(NumNodrizas), Vale(4), Vale(4), Ninguna},
        // No mothership can be destroyed before level 5.
        {VAR(NodrizasDestruidas), quinto ? Vale(0) : Sigue(), Vale(0), Ninguna},
        {CAMPO(Nodrizas, X, 4, Cuatro), entra(0, 6400, 0), Vale(6100)},
        {CAMPO(Nodrizas, Y, 4, Cuatro), entra(6400, 0, 0), Vale(6100)},
        {CAMPO(Nodrizas, Inactiva, 4, Cuatro),
         Columna([fase](int i) { return i == fase ? Vale(0) : Sigue(); }),
         Columna([](int i) { return Vale(i == 1 ? 0 : -1); })},
        // Only a destruction, at level 5, takes a mothership's life.
        {CAMPO(Nodrizas, Viva, 4, Cuatro),
         Columna([fase](int i) { return i == fase || fase == 5 ? Vale(-1) : Sigue(); }), Vale(-1), Ninguna},
        {CAMPO(Nodrizas, Marchada, 4, Cuatro),
         Columna([fase](int i) { return i == fase || fase == 5 ? Vale(0) : Sigue(); }), Vale(0)},
        {CAMPO(Nodrizas, Direccion, 4, Cuatro), Sigue(), UnaDe("ON")},
        {CAMPO(Nodrizas, Velocidad, 4, Cuatro), Sigue(), Entre(12, 40)},
        {CAMPO(Nodrizas, Cuadro, 4, Cuatro), Sigue(), Vale(-1)},
        {CAMPO(Nodrizas, Tocada, 4, Cuatro), Sigue(), Vale(0)},
        {CAMPO(Nodrizas, Contador, 4, Cuatro), Sigue(), Vale(50)},
        {CAMPO(Nodrizas, ImpactoX, 4, Cuatro), Sigue(), Vale(0)},
        {CAMPO(Nodrizas, ImpactoY, 4, Cuatro), Sigue(), Vale(0)},
        {CAMPO(Nodrizas, Impactos, 4, Cuatro), Sigue(), Vale(0)},
        {CAMPO(Nodrizas, CuadroExplosion, 4, Cuatro), Sigue(), Vale(0)},
        {CAMPO(Nodrizas, Edad, 4, Cuatro), Sigue(), Vale(0)},
        {CAMPO(Nodrizas, CentroVisible, 4, Cuatro), Sigue(), Vale(0)},
        {CAMPO(Nodrizas, RayoX1, 4, Cuatro), Sigue(), Vale(0)},
        {CAMPO(Nodrizas, RayoY1, 4, Cuatro), Sigue(), Vale(0)},
        {CAMPO(Nodrizas, RayoX2, 4, Cuatro), Sigue(), Vale(0)},
        {CAMPO(Nodrizas, RayoY2, 4, Cuatro), Sigue(), Vale(0)},
        // The ring turns only in level 5.
        {CAMPO(Nodrizas, Anillo, 4, Cuatro), Sigue(), Vale(0), Ninguna},

        // The town: set up once a game, never by a level.
        {CAMPO(Vehiculos, X, 80, Ochenta), Sigue(), Columna([](int i) { return Vale(40 * CeldaDeSalida(i, true)); })},
        {CAMPO(Vehiculos, Y, 80, Ochenta), Sigue(), Columna([](int i) { return Vale(40 * CeldaDeSalida(i, false)); })},
        {CAMPO(Vehiculos, CeldaX, 80, Ochenta), Sigue(), Columna([](int i) { return Vale(CeldaDeSalida(i, true)); })},
        {CAMPO(Vehiculos, CeldaY, 80, Ochenta), Sigue(), Columna([](int i) { return Vale(CeldaDeSalida(i, false)); })},
        // A vehicle keeps its lane's letter for life.
        {CAMPO(Vehiculos, Direccion, 80, Ochenta), Sigue(),
         Columna([](int i) { return Vale(Entradas[i <= 40 ? i : i - 40].Direccion); }), Ninguna},
        {CAMPO(Vehiculos, Velocidad, 80, Ochenta), Sigue(), Nuevo(6, 12)},
        {CAMPO(Vehiculos, Modelo, 80, Ochenta), Sigue(), Nuevo(0, 8)},
        {CAMPO(Vehiculos, ClaseAnterior, 80, Ochenta), Sigue(), Vale(0)},
        {CAMPO(Vehiculos, Paridad, 80, Ochenta), Sigue(), Vale(0)},
        {CAMPO(Vehiculos, Esperando, 80, Ochenta), Sigue(), Vale(0)},
        {VAR(NumAves), Sigue(), Vale(0)},
        // A new game has no bird yet, so no record is read.
        {CAMPO(Aves, X, 100, EnJuegoAves), Sigue(), Vale(0), SoloNivel},
        {CAMPO(Aves, Y, 100, EnJuegoAves), Sigue(), Vale(0), SoloNivel},
        {CAMPO(Aves, Direccion, 100, EnJuegoAves), Sigue(), Vale(0), SoloNivel},
        {CAMPO(Aves, Contador, 100, EnJuegoAves), Sigue(), Vale(0), SoloNivel},
        {CAMPO(Aves, Cuadro, 100, EnJuegoAves), Sigue(), Vale(0), SoloNivel},
        {CAMPO(Aves, Velocidad, 100, EnJuegoAves), Sigue(), Vale(0), SoloNivel},
        {VAR(NumBarcas), Vale(6), Vale(6), Ninguna},
        {CAMPO(Barcas, X, 6, Seis), Sigue(), Vale(3800)},
        {CAMPO(Barcas, Y, 6, Seis), Sigue(), Vale(2900)},
        {CAMPO(Barcas, Rumbo, 6, Seis), Sigue(), Vale(0)},
        {CAMPO(Barcas, Contador, 6, Seis), Sigue(), Vale(20)},
        // The way a boat turns, and its steps, are its own for life.
        {"Barcas turning one way", 6, [](int i) -> int64_t { return Barcas[i].Giro == 1 || Barcas[i].Giro == -1; },
         Seis, Vale(1), Vale(1), Ninguna},
        {CAMPO(Barcas, Paso, 6, Seis), Vale(5), Vale(5), Ninguna},
        {CAMPO(Barcas, MedioPaso, 6, Seis), Vale(3), Vale(3), Ninguna},
        {VAR(TrenOesteX), Sigue(), Vale(6400)},
        {VAR(TrenEsteX), Sigue(), Vale(0)},
        {VAR(CuadroEscalera), Sigue(), Vale(0)},
        {VAR(CuadroPincho), Sigue(), Vale(0)},
        {VAR(Nube1X), Sigue(), Vale(1024)},
        {VAR(Nube1Y), Sigue(), Vale(0)},
        {VAR(Nube2X), Sigue(), Vale(340)},
        {VAR(Nube2Y), Sigue(), Vale(0)},
        {VAR(Nube3X), Sigue(), Vale(680)},
        {VAR(Nube3Y), Sigue(), Vale(0)},
        {VAR(PasadasNube1), Sigue(), Vale(0)},
        // Back to 0 at the end of every cloud step.
        {VAR(TiradaRayo), Sigue(), Vale(0), Ninguna},
        {VAR(Tormenta), Sigue(), Vale(0)},
    };
}

#undef VAR
#undef CAMPO

// Every row's values, records 0..tamano (a variable at 0).
using Foto = std::vector<std::vector<int64_t>>;

Foto Toma(const std::vector<Fila>& tabla) {
    Foto f;
    for (const Fila& r : tabla) {
        std::vector<int64_t> v(size_t(r.tamano) + 1);
        for (int i = r.tamano ? 1 : 0; i <= r.tamano; i++) v[size_t(i)] = r.lee(i);
        f.push_back(std::move(v));
    }
    return f;
}

// Compares the state now with the table's column, each field against its value before the
// change, and adds to `sucias` the rows whose check would fail had the change done nothing
// (or, for a field that carries over, had it put the start value back). A new game starts from
// the reset state as well as from what the lost game left (`cero`): failing on either counts.
void Compara(const std::vector<Fila>& tabla, const Foto& antes, bool nivel, const std::string& cuando,
             std::set<std::string>& sucias, const Foto* cero = nullptr) {
    for (size_t k = 0; k < tabla.size(); k++) {
        const Fila& r = tabla[k];
        const Columna& col = nivel ? r.nivel : r.partida;
        const int desde = r.tamano ? 1 : 0, hasta = r.tamano ? std::min(r.registros(), r.tamano) : 0;
        int nuevos = 0, iguales = 0;
        for (int i = desde; i <= hasta; i++) {
            const Esperado e = col.f(i);
            const int64_t a = antes[k][size_t(i)], v = r.lee(i);
            const std::string campo = r.nombre + (r.tamano ? "[" + std::to_string(i) + "]" : "");
            EXPECT_TRUE(Cumple(e, a, v)) << cuando << ": " << campo << " is " << v << ", " << Dice(e, a)
                                         << " (it was " << a << ")";
            if (e.nuevo) {
                nuevos++;
                iguales += v == a;
            }
            // Away from the start: what a field that carries over must not be put back to. A
            // field drawn anew at the start changes in most records when it is drawn again.
            const Esperado inicio = r.partida.f(i);
            auto lejos = [&](int64_t x) {
                if (e.clase == Esperado::Igual) return inicio.nuevo || !Cumple(inicio, x, x);
                return e.nuevo || !Cumple(e, x, x);
            };
            const bool sucio = lejos(a) || (cero && lejos((*cero)[k][size_t(i)]));
            if (sucio && e.clase != Esperado::Libre) sucias.insert(r.nombre);
        }
        // With a handful of records a fresh draw may repeat every old value by chance.
        if (nuevos >= 8) {
            EXPECT_LT(2 * iguales, nuevos) << cuando << ": " << r.nombre << " kept its value in " << iguales
                                           << " of " << nuevos << " records: not drawn anew";
        }
    }
}

// Every row that play can move must have been found away from what it was checked against.
void CompruebaSucias(const std::vector<Fila>& tabla, const std::set<std::string>& sucias, bool nivel) {
    for (const Fila& r : tabla) {
        const Suciedad s = r.suciedad;
        if (s == Ninguna || (nivel && s == SoloPartida) || (!nivel && s == SoloNivel)) continue;
        EXPECT_TRUE(sucias.count(r.nombre))
            << r.nombre << " was never away from what " << (nivel ? "a new level" : "a new game")
            << " gives it before the change: its check proves nothing";
    }
}

// ---------------------------------------------------------------- playing into every state

struct Alto {};  // thrown from a hook to stop the start-up where the test wants it

// The game as the program starts it, the opening show skipped by the first key, stopped before
// its first frame; ten F12s wait in the queue to take the frame delay to 0.
bool ArrancaYSaltaElEspectaculo() {
    NuloFijaCarpeta(CarpetaConArchivos().string());
    EnCarpeta en(CarpetaConArchivos());
    NuloEncolaTecla(CodEsc);
    for (int i = 0; i < 10; i++) NuloEncolaTecla(CodF12);
    TrazaLlamada = [](const char* n) {
        if (std::strcmp(n, "LeeTeclado") == 0) throw Alto{};
    };
    bool parado = false;
    try {
        ArrancaJuego();
    } catch (const Alto&) {
        parado = true;
    }
    TrazaLlamada = nullptr;
    return parado;
}

// Frames of play; the craft is kept whole, since nothing here is about losing it.
void Juega(int fotogramas) {
    for (int f = 0; f < fotogramas; f++) {
        Energia = Escudo = 100;
        JuegaFotograma();
    }
}

bool OvniLibre(int i) {
    const TipoOvni& o = Ovnis[i];
    return o.Cargando == 0 && o.Explotando == 0 && o.Destruido == 0;
}

bool AndaPorLaCalle(int i) {
    const TipoPersona& p = Gente[i];
    return p.Muerta == 0 && p.Abducida == 0 && p.Cayendo == 0 && p.Salvada == 0 && p.Liberada == 0 &&
           p.Entregada == 0 && p.X >= 0 && p.Y >= 0;
}

// A free UFO flies over someone walking and takes them; returns the UFO.
uint8_t Rapta() {
    int u = 1, p = 1;
    while (u <= NumOvnis && !OvniLibre(u)) u++;
    while (p <= NumGente && !AndaPorLaCalle(p)) p++;
    if (u > NumOvnis || p > NumGente) throw std::runtime_error("nobody left to abduct, or no free UFO");
    Ovnis[u].X = int16_t(Gente[p].X - 20);
    Ovnis[u].Y = int16_t(Gente[p].Y - 20);
    CapturaPersonas(uint8_t(u));
    EXPECT_EQ(Ovnis[u].Cargando, 5);
    return uint8_t(u);
}

// The laser's hit on a carrier lets its captive fall; returns the person.
int16_t Suelta(uint8_t u) {
    const int16_t c = Ovnis[u].Cautivo;
    LiberaCautivo(u);
    return c;
}

// The craft flies to (x, y) on the map: the view follows it.
void VuelaA(int32_t x, int32_t y) {
    ScrollX = x - NaveX;
    ScrollY = y - NaveY;
}

// The craft catches someone falling from a hit UFO.
void Recoge() {
    const int16_t c = Suelta(Rapta());
    VuelaA(Gente[c].X + 24 - 32, Gente[c].Y + 24 - 32);
    RecogeCaidos();
    EXPECT_EQ(Gente[c].Salvada, -1);
}

// Over the tower platform, clear of the tower's tip.
void AlaPlataforma() { VuelaA(3050, 2100); }

// Plays a level's worth of frames and leaves every actor somewhere a new level must not find it
// (or must find it still): `fase` is the level being played. The drones, all set up together,
// hover from the 128th frame of a level to the 177th and shrink from the 178th.
constexpr int HastaQueFlotan = 146, HastaQueMenguan = 197;
void JuegaYEnsucia(int fase, int fotogramas) {
    // Up, Left and Ctrl held: the craft speeds up, circles and fires a missile every 10 frames.
    for (int16_t t : {CodArriba, CodIzquierda, CodControl}) Form_KeyDown(t, 0);
    Juega(fotogramas - 15);
    // A missile downs a UFO, whose explosion ends a few frames later; a missile hits this
    // level's mothership, flown into view, whose explosion is still playing at the level's end.
    int u = 1;
    while (!OvniLibre(u)) u++;
    Ovnis[u].Explotando = -1;
    TipoNodriza& n = Nodrizas[fase];
    n.X = int16_t(ScrollX + 300);
    n.Y = int16_t(ScrollY + 300);
    n.Tocada = -1;
    n.ImpactoX = int16_t(n.X + 150);
    n.ImpactoY = int16_t(n.Y + 120);
    Juega(12);
    EXPECT_EQ(Ovnis[u].Destruido, -1);
    n.Tocada = -1;
    Juega(3);
    EXPECT_EQ(n.Tocada, -1) << "the mothership's explosion is over before the level ends";

    // The first mothership, from the second level on, has left and waits at its corner.
    if (fase >= 2) {
        Nodrizas[1].X = Nodrizas[1].Y = -100;
        Nodrizas[1].Edad = 0;
        Nodrizas[1].Marchada = -1;
    }
    // The storm: the thunder pass.
    PasadasNube1 = 4;
    Tormenta = 1;

    // The other keys held too, before the craft lands to unload (which ignores keys).
    for (int16_t t : {CodAbajo, CodDerecha, CodEspacio}) Form_KeyDown(t, 0);

    // People in every state: carried off by a UFO; lost with a UFO that left the map; falling;
    // lying where they fell; delivered, and then gone into the tower; set down by a stop still
    // under way; and aboard.
    Rapta();
    EscapaOvni(Rapta());
    {
        const int16_t c = Suelta(Rapta());
        for (int k = 0; k < 20; k++) CaePersona(c);
    }
    {
        const int16_t c = Suelta(Rapta());
        while (Gente[c].CuadroGolpe == 0) CaePersona(c);
    }
    Recoge();
    const int16_t entregada = Pasajeros[1];
    AlaPlataforma();
    for (int k = 0; k <= 51 && NumPasajeros > 0; k++) EntregaPasajeros();
    EXPECT_EQ(Liberadas, 1);
    EntregaPasajeros();  // the next frame's call finds nobody aboard
    Gente[entregada].Entregada = -1;
    Gente[entregada].X = Gente[entregada].Y = -100;
    Recoge();
    AlaPlataforma();
    for (int k = 0; k < 4; k++) EntregaPasajeros();
    EXPECT_EQ(Descargando, -1);
    Recoge();
    AlaPlataforma();

    // A drone caught at full size.
    int d = 1;
    while (d < NumDrones && Drones[d].Capturado != 0) d++;
    Drones[d].Altura = 64;
    VuelaA(Drones[d].X, Drones[d].Y);
    CapturaDrones();
    EXPECT_EQ(Drones[d].Capturado, 4);
    // A UFO hit three times by the laser.
    u = 1;
    while (!OvniLibre(u)) u++;
    Ovnis[u].Impactos = 3;

    // The last moments: a missile away with the craft turned, a laser shot aimed and pending, a
    // hull hit with the shield empty, the Spectrum look and the pause.
    RumboNave = 9;
    RecargaMisil = 0;
    Llama("DisparaMisil", DisparaMisil);
    PicVisible_MouseDown(1, 0, 700, 300);
    Escudo = 0;
    DanaNave(10, 5);
    Form_KeyDown(CodF8, 0);
    Form_KeyDown(CodF2, 0);
}

// The level's last UFO gone: the level screen shows, a key closes it, and the next level is set up
// before the painter returns.
void CierraNivel() {
    OvnisRestantes = 0;
    NuloEncolaPulsacion(CodEspacio);
    PintaEnemigos();
}

// Back to play in the new level, with its first craft up over the hangar (the return and the
// launch themselves are long and not what is checked here).
void SigueJugando() {
    Form_KeyDown(CodF2, 0);
    Form_KeyDown(CodF8, 0);
    for (int16_t t : {CodAbajo, CodDerecha, CodEspacio}) Form_KeyUp(t, 0);
    NaveCaida = 0;
    NaveActual = 0;
    ScrollX = 1650;
    ScrollY = 2892;
}

// ---------------------------------------------------------------- the tests

// Levels 2, 3, 4 and 5 in turn, each after a level played into every state.
TEST(InicioDeFase, CadaNivelEmpiezaComoDiceLaTabla) {
    ASSERT_TRUE(ArrancaYSaltaElEspectaculo());
    std::set<std::string> sucias;
    for (int fase = 2; fase <= 5; fase++) {
        JuegaYEnsucia(fase - 1, fase % 2 ? HastaQueMenguan : HastaQueFlotan);
        const std::vector<Fila> tabla = Tabla(fase);
        const Foto antes = Toma(tabla);
        CierraNivel();
        Compara(tabla, antes, true, "level " + std::to_string(fase), sucias);
        SigueJugando();
    }
    CompruebaSucias(Tabla(5), sucias, true);
}

// A game lost at level 2, then a new one: the start-up gives every field its start value, whatever
// the game before left.
TEST(InicioDeFase, PartidaNuevaTrasGameOver) {
    ASSERT_TRUE(ArrancaYSaltaElEspectaculo());
    JuegaYEnsucia(1, HastaQueMenguan);
    CierraNivel();
    ASSERT_EQ(Fase, 2);
    SigueJugando();
    JuegaYEnsucia(2, HastaQueFlotan);
    // One more missile if need be, so that the game ends with the next one due from the second
    // pylon; then the fourth craft lost: back at the hangar the game-over screen shows, and Esc
    // ends it.
    if (LadoMisil == 0) Llama("DisparaMisil", DisparaMisil);
    ASSERT_EQ(LadoMisil, 1);
    Form_KeyDown(CodF2, 0);
    NaveCaida = -1;
    NaveActual = 3;
    ScrollX = 1650;
    ScrollY = 2892;
    NuloEncolaTecla(CodEsc);
    EXPECT_THROW(JuegaFotograma(), FinPrograma);
    ASSERT_EQ(NaveActual, 4);

    const std::vector<Fila> tabla = Tabla(1);
    const Foto antes = Toma(tabla);
    ReiniciaEstado();
    const Foto cero = Toma(tabla);
    // A new start, stopped at its wait for the first key: set-up done, panel painted.
    NuloReinicia();
    NuloFijaCarpeta(CarpetaConArchivos().string());
    static bool pintado;
    pintado = false;
    TrazaLlamada = [](const char* n) {
        if (std::strcmp(n, "PintaBarraPersonas") == 0) pintado = true;
    };
    NuloAlBombear([](uint64_t) {
        if (pintado) throw Alto{};
    });
    bool parado = false;
    {
        EnCarpeta en(CarpetaConArchivos());
        try {
            ArrancaJuego();
        } catch (const Alto&) {
            parado = true;
        }
    }
    NuloAlBombear(nullptr);
    TrazaLlamada = nullptr;
    ASSERT_TRUE(parado);
    std::set<std::string> sucias;
    Compara(tabla, antes, false, "new game", sucias, &cero);
    CompruebaSucias(tabla, sucias, false);
}

}  // namespace
