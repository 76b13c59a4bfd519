// Reading a sound file for the mixer: never blocking, never unbounded, never noisy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// No sound of the game comes near this; anything larger is not one of its sounds.
constexpr int64_t MaxArchivoSonido = 16 << 20;
// Nor lasts this long once decoded (an MP3 of 16 MB at a low rate would be hours of samples).
constexpr int32_t MaxSegundosSonido = 300;

// The bytes of the sound file at `ruta` in a form the mixer reads: an MP3 decoded here into a
// 16-bit PCM WAV in memory, anything else as it is. Only a regular file of at most
// MaxArchivoSonido bytes is read, opened without blocking (a FIFO would otherwise wait for a
// writer for ever). False, saying nothing, when the file is missing, refused, or an MP3 that
// yields no samples; a damaged MP3 gives what decodes of it.
bool CargaArchivoSonido(const std::string& ruta, std::vector<uint8_t>& bytes);
