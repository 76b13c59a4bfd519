// PNG writing with stored deflate blocks: no compression library needed, files stay simple.
#include "tools/comun_png.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Entry i is the CRC register after the eight bits of i, lowest bit first; 128 shifts down to 1 in
// seven steps, and the eighth gives 0xEDB88320.
constexpr std::array<uint32_t, 256> TablaCrc = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; i++) {
        uint32_t v = i;
        for (int k = 0; k < 8; k++) v = (v & 1) ? 0xEDB88320u ^ (v >> 1) : v >> 1;
        t[i] = v;
    }
    return t;
}();

// Returns the register without the final inversion, so a second call can carry on from the first;
// Trozo inverts once at the end.
uint32_t Crc(const uint8_t* p, size_t n, uint32_t c = 0xFFFFFFFFu) {
    const auto& tabla = TablaCrc;
    for (size_t i = 0; i < n; i++) c = tabla[(c ^ p[i]) & 255] ^ (c >> 8);
    return c;
}

void Pon32(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(uint8_t(x >> 24)); v.push_back(uint8_t(x >> 16));
    v.push_back(uint8_t(x >> 8)); v.push_back(uint8_t(x));
}

// The length counts only the data, while the CRC covers type and data, hence the skip of four
// bytes. tipo must have four characters.
bool Trozo(FILE* f, const char* tipo, const std::vector<uint8_t>& datos) {
    std::vector<uint8_t> cab;
    Pon32(cab, uint32_t(datos.size()));
    cab.insert(cab.end(), tipo, tipo + 4);
    uint32_t c = Crc(cab.data() + 4, 4);
    c = Crc(datos.data(), datos.size(), c) ^ 0xFFFFFFFFu;
    std::vector<uint8_t> pie;
    Pon32(pie, c);
    return fwrite(cab.data(), 1, cab.size(), f) == cab.size() &&
           fwrite(datos.data(), 1, datos.size(), f) == datos.size() &&
           fwrite(pie.data(), 1, pie.size(), f) == pie.size();
}

}  // namespace

bool GuardaPNG(const Superficie& s, const std::string& ruta) {
    // Raw scanlines: filter byte 0, then RGB.
    std::vector<uint8_t> crudo;
    crudo.reserve(size_t(s.Alto) * (size_t(s.Ancho) * 3 + 1));
    for (int y = 0; y < s.Alto; y++) {
        crudo.push_back(0);
        const Color* f = s.Fila(y);
        for (int x = 0; x < s.Ancho; x++) {
            crudo.push_back(uint8_t(Rojo(f[x]))); crudo.push_back(uint8_t(Verde(f[x])));
            crudo.push_back(uint8_t(Azul(f[x])));
        }
    }
    // zlib stream of stored blocks.
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t pos = 0;
    // A stored block's length has 16 bits, so 70000 bytes become blocks of 65535 and 4465, the
    // last one flagged 1. Testing at the end gives even empty input its final block.
    do {
        size_t n = std::min<size_t>(65535, crudo.size() - pos);
        bool ultimo = pos + n == crudo.size();
        z.push_back(ultimo ? 1 : 0);
        z.push_back(uint8_t(n)); z.push_back(uint8_t(n >> 8));
        // The length's ones' complement must follow it, low byte first.
        z.push_back(uint8_t(~n)); z.push_back(uint8_t(~n >> 8));
        z.insert(z.end(), crudo.begin() + std::ptrdiff_t(pos), crudo.begin() + std::ptrdiff_t(pos + n));
        pos += n;
    } while (pos < crudo.size());
    // Adler-32 of the uncompressed bytes, stored high byte first, unlike the block lengths.
    uint32_t a = 1, b = 0;
    for (uint8_t c : crudo) { a = (a + c) % 65521; b = (b + a) % 65521; }
    Pon32(z, (b << 16) | a);

    std::vector<uint8_t> ihdr;
    Pon32(ihdr, uint32_t(s.Ancho)); Pon32(ihdr, uint32_t(s.Alto));
    // Eight bits per channel, colour type 2 (RGB), then default compression and filtering, no
    // interlace.
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) return false;
    static const uint8_t firma[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    bool ok = fwrite(firma, 1, 8, f) == 8 && Trozo(f, "IHDR", ihdr) && Trozo(f, "IDAT", z) &&
              Trozo(f, "IEND", {});
    // Closing comes first so it happens even after a failed write, and it can itself fail while
    // flushing.
    return std::fclose(f) == 0 && ok;
}
