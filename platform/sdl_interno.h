// What the SDL backend's files share: audio start and end, child processes, and a switch
// for the benchmarks to measure the pump without its pacing.
#pragma once

#include <string>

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
