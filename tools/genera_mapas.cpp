// Writes what the game reads about its town beside the built program: the cell map
// "MapaDim.map" and the Spectrum look's town picture "MapaSpectrum.bmp".
#include <cstdio>
#include <string>
#include <vector>

#include "assets/mapa.h"
#include "assets/trazado.h"
#include "platform/plataforma.h"

namespace {

// Builds the town layout and the Spectrum picture in memory and saves both in the folder given, or
// in the current one. EscribeMapa puts a four-byte header before the cell codes. main writes the
// map first and stops with exit code 1 at the first failure.
bool EscribeMapa(const std::string& ruta) {
    std::vector<uint8_t> cod = GeneraTrazado();
    std::vector<unsigned char> d;
    d.reserve(4 + cod.size());
    const int16_t ultima = CeldasLado - 1;
    // The last index, not the side, goes in twice, low byte first: 299 would give 2B 01.
    for (int i = 0; i < 2; i++) {
        d.push_back(uint8_t(ultima & 255));
        d.push_back(uint8_t((ultima >> 8) & 255));
    }
    d.insert(d.end(), cod.begin(), cod.end());
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(d.data(), 1, d.size(), f) == d.size();
    // fclose comes first so that a short write still closes the file.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string carpeta = argc > 1 ? argv[1] : ".";
    const std::string mapa = carpeta + "/MapaDim.map", spectrum = carpeta + "/MapaSpectrum.bmp";
    if (!EscribeMapa(mapa)) {
        std::fprintf(stderr, "%s: no se puede escribir el archivo\n", mapa.c_str());
        return 1;
    }
    Superficie s;
    PintaCiudad(s, true);
    if (!GuardaBMP(s, spectrum)) {
        std::fprintf(stderr, "%s: no se puede escribir el archivo\n", spectrum.c_str());
        return 1;
    }
    return 0;
}
