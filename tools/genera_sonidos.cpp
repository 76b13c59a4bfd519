// Writes the sound bank into the folder named on the command line: PCM WAV for the .wav names,
// MP3 through libmp3lame for the others, with the LAME tag frame so players trim the padding.
#include <lame/lame.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "assets/sonidos.h"
#include "platform/paralelo.h"

namespace {

using Bytes = std::vector<unsigned char>;

void PonLE(Bytes& b, uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) b.push_back(uint8_t(v >> (8 * k)));
}

Bytes CodificaWav(const std::vector<int16_t>& m) {
    uint32_t datos = uint32_t(m.size()) * 2;
    Bytes b;
    b.reserve(44 + datos);
    for (char c : std::string("RIFF")) b.push_back(uint8_t(c));
    PonLE(b, 36 + datos, 4);
    for (char c : std::string("WAVEfmt ")) b.push_back(uint8_t(c));
    PonLE(b, 16, 4);                      // size of the format chunk
    PonLE(b, 1, 2);                       // PCM
    PonLE(b, 1, 2);                       // mono
    PonLE(b, MuestrasPorSegundo, 4);
    PonLE(b, MuestrasPorSegundo * 2, 4);  // bytes a second
    PonLE(b, 2, 2);                       // bytes a frame
    PonLE(b, 16, 2);                      // bits a sample
    for (char c : std::string("data")) b.push_back(uint8_t(c));
    PonLE(b, datos, 4);
    for (int16_t s : m) PonLE(b, uint16_t(s), 2);
    return b;
}

// The encoder sets up shared tables on first use; setting encoders up one at a time keeps
// the threads from racing on them.
std::mutex CerrojoLame;

// Returns false with a message in error when the encoder fails.
bool CodificaMp3(const std::vector<int16_t>& m, Bytes& b, std::string& error) {
    lame_global_flags* lame = nullptr;
    {
        std::lock_guard<std::mutex> cierre(CerrojoLame);
        lame = lame_init();
        if (lame) {
            lame_set_in_samplerate(lame, MuestrasPorSegundo);
            lame_set_out_samplerate(lame, MuestrasPorSegundo);
            lame_set_num_channels(lame, 1);
            lame_set_mode(lame, MONO);
            lame_set_brate(lame, 128);
            lame_set_quality(lame, 2);
            lame_set_bWriteVbrTag(lame, 1);
            lame_set_write_id3tag_automatic(lame, 0);
            if (lame_init_params(lame) < 0) {
                lame_close(lame);
                lame = nullptr;
            }
        }
    }
    if (!lame) {
        error = "the MP3 encoder would not start";
        return false;
    }
    b.assign(m.size() * 5 / 4 + 7200 + 8192, 0);
    int escrito = lame_encode_buffer(lame, m.data(), m.data(), int(m.size()), b.data(), int(b.size()));
    int cola = escrito < 0 ? -1 : lame_encode_flush(lame, b.data() + escrito, int(b.size()) - escrito);
    bool bien = escrito >= 0 && cola >= 0;
    if (bien) {
        b.resize(size_t(escrito + cola));
        // The encoder left a blank first frame for the tag: write the finished tag over it.
        unsigned char etiqueta[2880];
        size_t largo = lame_get_lametag_frame(lame, etiqueta, sizeof etiqueta);
        bien = largo > 0 && largo <= sizeof etiqueta && largo <= b.size();
        if (bien) std::memcpy(b.data(), etiqueta, largo);
    }
    lame_close(lame);
    if (!bien) error = "the MP3 encoder failed";
    return bien;
}

bool TerminaEn(const std::string& s, const char* fin) {
    size_t n = std::strlen(fin);
    return s.size() >= n && s.compare(s.size() - n, n, fin) == 0;
}

// Written beside the final name and renamed, so a failed run never leaves a half file.
bool Escribe(const std::filesystem::path& ruta, const Bytes& b, std::string& error) {
    std::filesystem::path temporal = ruta;
    temporal += ".tmp";
    {
        std::ofstream f(temporal, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
        if (!f) {
            error = "cannot write " + temporal.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporal, ruta, ec);
    if (ec) {
        error = "cannot write " + ruta.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: genera_sonidos FOLDER\n");
        return 1;
    }
    auto inicio = std::chrono::steady_clock::now();
    std::filesystem::path carpeta = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(carpeta, ec);
    if (ec) {
        std::fprintf(stderr, "genera_sonidos: cannot create %s: %s\n", carpeta.c_str(), ec.message().c_str());
        return 1;
    }

    std::vector<Bytes> archivos(NumSonidos);
    std::vector<std::string> errores(NumSonidos);
    EnParalelo(NumSonidos, [&](int i) {
        std::vector<int16_t> m = SintetizaSonido(int16_t(i));
        if (TerminaEn(Sonidos[i].Nombre, ".wav"))
            archivos[i] = CodificaWav(m);
        else
            CodificaMp3(m, archivos[i], errores[i]);
    }, int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)));

    // bomba.wav is the file the build watches: it goes last, once every other file is in place.
    std::vector<int> orden;
    for (int i = 0; i < NumSonidos; ++i)
        if (std::strcmp(Sonidos[i].Nombre, "bomba.wav") != 0) orden.push_back(i);
    for (int i = 0; i < NumSonidos; ++i)
        if (std::strcmp(Sonidos[i].Nombre, "bomba.wav") == 0) orden.push_back(i);
    for (int i : orden) {
        std::string error = errores[i];
        if (error.empty()) Escribe(carpeta / Sonidos[i].Nombre, archivos[i], error);
        if (!error.empty()) {
            std::fprintf(stderr, "genera_sonidos: %s: %s\n", Sonidos[i].Nombre, error.c_str());
            return 1;
        }
    }
    double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("genera_sonidos: %d sounds in %s in %.2f s\n", int(NumSonidos), carpeta.c_str(), segundos);
    return 0;
}
