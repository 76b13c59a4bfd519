// What the SDL backend's files share: audio start and end, child processes, and a switch
// for the benchmarks to measure the pump without its pacing.
#pragma once

// Opens the audio (falling back to the dummy driver), once; safe to call again.
void AbreAudioSDL();
// Stops every sound and closes the audio.
void CierraAudioSDL();
// Collects finished children (the document opener), so none is left a zombie.
void RecogeHijosSDL();
// Pacing on or off (on by default). Only the benchmarks turn it off.
void FijaRitmoSDL(bool activo);
