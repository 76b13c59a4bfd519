// The game's sound bank: the twenty sounds, synthesised from code with fixed seeds, so every
// build writes the same files. The generator in tools/ turns them into Sonidos/.
#pragma once

#include <cstdint>
#include <vector>

constexpr int32_t MuestrasPorSegundo = 44100;  // mono, 16-bit
constexpr int16_t NumSonidos = 20;

struct TipoSonido {
    const char* Nombre;     // file name in Sonidos/, capitals kept; .wav or .mp3
    int32_t Milisegundos;   // length, a multiple of 10 ms so the samples come out whole
};

extern const TipoSonido Sonidos[NumSonidos];

// Length of sound Indice (0 .. NumSonidos-1) in samples.
int32_t MuestrasSonido(int16_t Indice);
// The samples of sound Indice: always the same, peak below full scale, silent at both ends.
std::vector<int16_t> SintetizaSonido(int16_t Indice);
