// The one shared game state: every variable and table every module reads and writes, grouped
// by what it is about in base/estado_lista.h. Widths are exact. Tables counted from 1 keep
// index 0 unused. Everything is 0 (strings empty, tables zeroed) until IniciaJuego sets the
// start values.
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

// Every other variable and table, from the one list that also defines and resets them.
#define VARIABLE(tipo, nombre, ...) extern tipo nombre __VA_ARGS__;
#include "base/estado_lista.h"
#undef VARIABLE

// Cell classes held in MapaCeldas once the map is classified.
constexpr uint8_t ClaseVacia = 0;    // not walkable
constexpr uint8_t ClaseAcera = 1;    // pavement
constexpr uint8_t ClaseEsquina = 2;  // crossing corner
constexpr uint8_t ClaseCebra = 3;    // zebra crossing
