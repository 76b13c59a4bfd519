// Reading the sound bank's files back as samples: the PCM WAVs by their header, the MP3s decoded
// and trimmed as their LAME tag says, so both come out the length they were synthesised.
#pragma once

#include <lame/lame.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/sonidos.h"

using Bytes = std::vector<unsigned char>;

inline Bytes Lee(const std::filesystem::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

inline uint32_t LE(const Bytes& b, size_t p, int bytes) {
    uint32_t v = 0;
    for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | b[p + k];
    return v;
}

// A canonical mono 16-bit PCM WAV at our rate; empty when the header is anything else.
inline std::vector<int16_t> LeeWav(const Bytes& b) {
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVEfmt ", 8) != 0 ||
        LE(b, 4, 4) != b.size() - 8 || LE(b, 16, 4) != 16 || LE(b, 20, 2) != 1 || LE(b, 22, 2) != 1 ||
        LE(b, 24, 4) != uint32_t(MuestrasPorSegundo) || LE(b, 28, 4) != uint32_t(2 * MuestrasPorSegundo) ||
        LE(b, 32, 2) != 2 || LE(b, 34, 2) != 16 || std::memcmp(b.data() + 36, "data", 4) != 0 ||
        LE(b, 40, 4) != b.size() - 44)
        return {};
    std::vector<int16_t> m((b.size() - 44) / 2);
    for (size_t i = 0; i < m.size(); ++i) m[i] = int16_t(LE(b, 44 + 2 * i, 2));
    return m;
}

// Decodes an MP3 and cuts the encoder's delay and padding as its LAME tag gives them. Empty when
// the stream does not decode, is not mono at our rate, or carries no tag.
inline std::vector<int16_t> DecodificaMp3(Bytes b) {
    hip_t hip = hip_decode_init();
    std::vector<int16_t> todo;
    short izq[4608], der[4608];
    mp3data_struct datos{};
    int retardo = -1, relleno = -1;
    bool bien = true;
    // Fed in small pieces: the tag frame yields no samples, and that must not read as the end.
    // The last call, with nothing new, flushes the frame still held.
    for (size_t p = 0, largo = 1; largo > 0 && bien; p += largo) {
        largo = std::min<size_t>(512, b.size() - p);
        int n = hip_decode1_headersB(hip, b.data() + p, largo, izq, der, &datos, &retardo, &relleno);
        while (n > 0) {
            todo.insert(todo.end(), izq, izq + n);
            n = hip_decode1_headersB(hip, b.data(), 0, izq, der, &datos, &retardo, &relleno);
        }
        bien = n == 0;
    }
    hip_decode_exit(hip);
    if (!bien || datos.stereo != 1 || datos.samplerate != MuestrasPorSegundo || retardo < 0 || relleno < 0)
        return {};
    // The decoder itself adds 529 samples ahead of the encoder's delay.
    size_t desde = size_t(retardo) + 529, hasta = todo.size() + 529 - size_t(relleno);
    if (hasta < desde || hasta > todo.size()) return {};
    return std::vector<int16_t>(todo.begin() + desde, todo.begin() + hasta);
}

// The samples of a file of the bank, by its extension; empty when it does not read.
inline std::vector<int16_t> LeeSonido(const std::filesystem::path& ruta) {
    Bytes b = Lee(ruta);
    return ruta.extension() == ".wav" ? LeeWav(b) : DecodificaMp3(std::move(b));
}
