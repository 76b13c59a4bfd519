// The one shared game state: every variable and table every module reads and writes, grouped
// by what it is about. Widths are exact. Tables counted from 1 keep index 0 unused.
// Everything is 0 (strings empty, tables zeroed) until IniciaJuego sets the start values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/tipos.h"
#include "platform/plataforma.h"

// Puts every variable and table back to 0 and the main window and its surfaces back to their
// fresh state (sizes and places, white, hidden, no handlers), so a test starts from a clean game.
void ReiniciaEstado();

// ---------------------------------------------------------------- main window and surfaces

extern Ventana FormPrincipal;   // 1920 x 1080, its drawn image holds the title art and the panel
extern Superficie PicVisible;   // (456, 28) 1024 x 1024, the shown view, not persistent
extern Superficie PicScroll;    // (456, 28) 1024 x 1024, hidden back buffer of the view
extern Superficie PicMapitaBuf; // (28, 652) 400 x 400, the shown mini-map, rebuilt every frame
extern Superficie PicMapita;    // (28, 652) 400 x 400, hidden clean mini-map

// Test hook: when set, told the name of every actor the frame loop and the set-up call, in
// order ("MueveVehiculos", "IniciaOvnis"...). Null in play; ReiniciaEstado leaves it alone.
extern void (*TrazaLlamada)(const char* nombre);
// Test hook: when set, Aleatorio returns what it gives for the range instead of drawing, so a
// test can script the rolls. Null in play; ReiniciaEstado leaves it alone.
extern int16_t (*TiradaFija)(int16_t Minimo, int16_t Maximo);
// The same for LetraAleatoria, handed the candidates.
extern char16_t (*LetraFija)(std::string_view Cadena);
// Calls an actor, telling the hook its name first.
inline void Llama(const char* nombre, void (*actor)()) {
    if (TrazaLlamada) TrazaLlamada(nombre);
    actor();
}

// ---------------------------------------------------------------- keys, view and modes

extern uint8_t TeclaArriba;       // 1 while Up or A is held
extern uint8_t TeclaAbajo;        // 1 while Down or Z is held
extern uint8_t TeclaIzquierda;    // 1 while Left is held
extern uint8_t TeclaDerecha;      // 1 while Right is held
extern uint8_t TeclaEspacio;      // 1 while Space is held
extern uint8_t TeclaControl;      // 1 while Ctrl is held
extern int16_t TeclaPulsada;      // flag: a key was pressed since the first-key wait began
extern int16_t Jugando;           // flag: the frame loop runs while -1
extern int16_t EnIntro;           // flag: the opening show is due or running
extern uint8_t Pausa;             // 1 paused
extern uint8_t ModoSpectrum;      // 1 Spectrum look
extern int32_t Retardo;           // frame delay factor 0..500: Retardo x 1000 + 1 pumps
extern int32_t ContadorRetardo;   // counter of the frame delay
extern int32_t ScrollX;           // map pixel of the view's top-left, 0..5376 in play
extern int32_t ScrollY;
extern uint8_t Fase;              // level 1..5
extern int32_t UmbralPorcentaje;  // loss threshold, % of NumGente: 50, 60, 70, 80, then 0
extern int16_t PosSonar;          // sonar sweep position 0..399
extern uint8_t FaseSemaforo;      // 1 east-west goes, 0 north-south goes
extern int16_t ContadorSemaforo;  // frames since the last light flip, 0..69
extern int16_t PanelX;            // top-left of the panel's label block on the main window
extern int16_t PanelY;
extern std::string CadenaNumero;  // digits of the number being painted

// Panel geometry (set by IniciaBarras) and the people bar's sections.
extern uint8_t BarraY;
extern int16_t BarraPersonasX, BarraPersonasAlto;
extern int16_t BarraEnergiaX, BarraEnergiaAlto;
extern int16_t BarraEscudoX, BarraEscudoAlto;
extern int16_t AltoLibres, AltoAbducidas, AltoSalvadas, AltoLiberadas, AltoMuertas;
extern int16_t YLibres, YAbducidas, YSalvadas, YLiberadas, YMuertas;

// ---------------------------------------------------------------- the craft

extern int16_t NaveX;             // view place of the craft sprite's top-left: 480
extern int16_t NaveY;             // 480
extern int16_t RumboNave;         // heading 0..31, 0 up, clockwise
extern uint8_t VelocidadNave;     // speed 1..10
extern uint8_t Alternancia;       // motion step parity 0/1
extern int16_t CanonX, CanonY;    // muzzle point in view pixels
extern int16_t ChorroX, ChorroY;  // jet-flame cell's top-left in view pixels
extern int16_t PasoLaserX, PasoLaserY;  // laser trace step, -4..4
extern uint8_t CuadroChorro;      // jet-flame frame 0..2
extern int16_t NaveActual;        // craft of the level 0..3; -1 before the first launch; 4 all lost
extern int16_t NaveCaida;         // flag: no craft in play
extern int16_t ImpactoNave;       // flag: the hull was hit, flash in the next normal frame
extern int16_t Energia;           // hull 0..100
extern int16_t Escudo;            // shield 0..100
extern int16_t Pasajeros[101];    // 1..100: Gente indexes of the people aboard
extern uint8_t NumPasajeros;      // entries of Pasajeros in use
extern int16_t Descargando;       // flag: parked on the tower platform unloading
extern uint8_t ContadorDescarga;  // frames of the unloading 0..50
extern uint8_t RumboSalida;       // heading taken when the unloading ends
extern uint8_t DisparosLaser;     // laser shots pending, 0 or 1
extern int16_t LaserApuntado;     // flag: the pending shot goes to the click point
extern int16_t LaserDestinoX;     // view point of the click
extern int16_t LaserDestinoY;
extern TipoMisil Misiles[11];     // 1..10
extern uint8_t LadoMisil;         // pylon of the next launch 0/1
extern uint8_t VelocidadMisil;    // missile speed factor (6)
extern uint8_t RecargaMisil;      // missile cooldown in frames
extern int16_t LanzaX1[32], LanzaY1[32];  // launch offsets per heading, left pylon
extern int16_t LanzaX2[32], LanzaY2[32];  // right pylon

// ---------------------------------------------------------------- people

extern TipoPersona Gente[101];  // 1..NumGente
extern int32_t NumGente;        // people this level: 100, 0 at level 5
extern int32_t Libres;          // free in town
extern int32_t Abducidas;       // held by a UFO or falling
extern int32_t Salvadas;        // aboard the craft
extern int32_t Liberadas;       // delivered to the tower platform
extern int32_t Muertas;         // dead or lost

// ---------------------------------------------------------------- enemies and drones

extern TipoOvni Ovnis[101];          // 1..100; records 1..NumOvnis take part
extern uint8_t NumOvnis;             // UFO records in play this level
extern uint8_t OvnisRestantes;       // UFOs still to destroy; 0 ends the level
extern uint8_t CuadroOvni;           // UFO animation frame
extern int16_t PuntoReunion;         // x and y of the UFOs' rally point
extern TipoDron Drones[101];         // 1..100; records 1..NumDrones take part
extern uint8_t NumDrones;            // drones in play this level
extern uint8_t DronesRestantes;      // drones not yet caught
extern TipoNodriza Nodrizas[5];      // 1..NumNodrizas (always 4)
extern uint8_t NumNodrizas;          // motherships: 4
extern uint8_t NodrizasDestruidas;   // 0..4

// ---------------------------------------------------------------- town

// Cell classes held in MapaCeldas once the map is classified.
constexpr uint8_t ClaseVacia = 0;    // not walkable
constexpr uint8_t ClaseAcera = 1;    // pavement
constexpr uint8_t ClaseEsquina = 2;  // crossing corner
constexpr uint8_t ClaseCebra = 3;    // zebra crossing

extern int16_t MapaMaxX;                 // last cell column index: 159
extern int16_t MapaMaxY;                 // last cell row index: 159
extern uint8_t MapaCeldas[160][160];     // [column][row]: raw codes, then classes
extern TipoEntrada Entradas[41];         // 1..40 road lane entries
extern int16_t NumEntradas;              // entries found
extern int16_t Cruces[255];              // 1..NumCoordCruces: x, y pairs of crossings (<= 127)
extern int16_t NumCoordCruces;           // twice the number of crossings
extern TipoVehiculo Vehiculos[81];       // 1..80
extern TipoAve Aves[101];                // 1..100
extern uint8_t NumAves;                  // birds created so far, 0..100
extern TipoBarca Barcas[7];              // 1..NumBarcas (always 6)
extern uint8_t NumBarcas;                // boats: 6
extern int16_t TrenOesteX;               // map x of the westbound train
extern int16_t TrenEsteX;                // map x of the eastbound train
extern uint8_t CuadroEscalera;           // escalator phase 0/1
extern uint8_t CuadroPincho;             // pad-marker frame 0..2
extern int16_t Nube1X, Nube1Y;           // view places of the three clouds
extern int16_t Nube2X, Nube2Y;
extern int16_t Nube3X, Nube3Y;
extern uint8_t PasadasNube1;             // storm cycle 0..5
extern uint8_t TiradaRayo;               // lightning roll of this frame
extern uint8_t Tormenta;                 // 1 cloud 1 is dark
