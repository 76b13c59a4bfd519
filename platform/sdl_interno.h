// What the SDL backend's files share: audio start and end, child processes, a switch for the
// benchmarks to measure the pump without its pacing, and a clock for the tests to drive it by.
#pragma once

#include <cstdint>
#include <string>

union SDL_Event;

// Opens SDL's video on a real screen, or ends with one line and status 1 when there is none (SDL's
// offscreen and dummy drivers only when the user asks for them). From then on a lost connection
// to the display also ends the game with one line and status 1.
void AbrePantallaSDL();  // once; later calls return at once
// Opens the audio (falling back to the dummy driver), once; safe to call again.
void AbreAudioSDL();
// Stops every sound and closes the audio.
void CierraAudioSDL();
// Whether the sound of this file path (as a Play command names it) is playing now.
bool SuenaSDL(const std::string& ruta);
// Collects finished children (the document opener), so none is left a zombie.
void RecogeHijosSDL();
// Pacing on or off (on by default). Only the benchmarks turn it off.
void FijaRitmoSDL(bool activo);
// The clock the pump paces itself by: the monotonic time (ns), the processor's counter, and a
// sleep until a monotonic time. Only tests give one, so the pacing runs on a clock they drive;
// the game keeps the system's.
struct TipoRelojSDL {
    int64_t (*Ahora)();
    uint64_t (*Tics)();
    void (*DuermeHasta)(int64_t ns);
};
// Puts the pump on that clock (null: the system's again), its pacing started afresh.
void FijaRelojSDL(const TipoRelojSDL* reloj);
// Called once the pump has handled each event of SDL's queue; null in the game. Tests follow
// what the pointer's moves and the keys did through it.
extern void (*TrasEventoSDL)(const SDL_Event& e);
