// 24-bit BMP files: loading into a surface (bottom-up or top-down rows) and writing one.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <algorithm>
#include <sys/mman.h>
#include <thread>
#include <vector>

#include "platform/interno.h"

namespace {

uint32_t Lee32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Lee16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
void Pon32(uint8_t* p, uint32_t v) { for (int i = 0; i < 4; i++) p[i] = uint8_t(v >> (8 * i)); }
void Pon16(uint8_t* p, uint16_t v) { p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); }

struct Archivo {
    FILE* F;
    ~Archivo() { if (F) std::fclose(F); }
};

constexpr int32_t LadoMaximo = 32768;

}  // namespace

bool CargaBMP(Superficie& s, const std::string& ruta0, std::string& error) {
    std::string ruta = RutaLocal(ruta0);
    auto falla = [&](const std::string& que) {
        error = ruta + ": " + que;
        return false;
    };
    Archivo a{std::fopen(ruta.c_str(), "rb")};
    if (!a.F) return falla(std::string("cannot open (") + std::strerror(errno) + ")");
    uint8_t cab[54];
    size_t leidos = std::fread(cab, 1, sizeof cab, a.F);
    if (leidos < 2 || cab[0] != 'B' || cab[1] != 'M') return falla("not a BMP file");
    if (leidos < 26) return falla("truncated header");
    uint32_t offset = Lee32(cab + 10), tamCab = Lee32(cab + 14);
    if (tamCab < 40) return falla("unsupported BMP header (only Windows BMP with a 40-byte or larger header)");
    if (leidos < 54) return falla("truncated header");
    int32_t ancho = int32_t(Lee32(cab + 18)), alto = int32_t(Lee32(cab + 22));
    uint16_t bits = Lee16(cab + 28);
    uint32_t compresion = Lee32(cab + 30);
    if (bits != 24) return falla("not a 24-bit BMP (" + std::to_string(bits) + " bits per pixel)");
    if (compresion != 0) return falla("compressed BMP, only uncompressed 24-bit is read");
    bool deArriba = alto < 0;
    int64_t altoAbs = alto < 0 ? -int64_t(alto) : alto;
    if (ancho <= 0 || altoAbs == 0 || ancho > LadoMaximo || altoAbs > LadoMaximo)
        return falla("bad image size " + std::to_string(ancho) + " x " + std::to_string(alto));
    if (offset < 14 + tamCab) return falla("bad pixel data offset");
    size_t fila = (size_t(ancho) * 3 + 3) & ~size_t(3);
    size_t datos = fila * size_t(altoAbs);
    if (std::fseek(a.F, 0, SEEK_END) != 0) return falla("cannot read");
    long largo = std::ftell(a.F);
    // The last row may lack its padding in some writers; its pixels must all be there.
    if (largo < 0 || uint64_t(largo) < uint64_t(offset) + datos - (fila - size_t(ancho) * 3))
        return falla("truncated: " + std::to_string(largo) + " bytes, the image needs " +
                     std::to_string(uint64_t(offset) + datos));
    // The town picture is 123 MB: map the file and convert its rows in a few threads.
    void* mapa = mmap(nullptr, size_t(largo), PROT_READ, MAP_PRIVATE, fileno(a.F), 0);
    if (mapa == MAP_FAILED) return falla(std::string("cannot read (") + std::strerror(errno) + ")");
    const uint8_t* datos0 = static_cast<const uint8_t*>(mapa) + offset;
    Superficie nueva;
    ReservaSinRellenar(nueva, ancho, int32_t(altoAbs));
    auto convierte = [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; y++) {
            const uint8_t* f = datos0 + fila * size_t(deArriba ? y : nueva.Alto - 1 - y);
            Color* d = nueva.Fila(y);
            for (int32_t x = 0; x < ancho; x++, f += 3) d[x] = Color(f[0]) | Color(f[1]) << 8 | Color(f[2]) << 16;
            for (int32_t x = ancho; x < nueva.Paso; x++) d[x] = 0;
        }
    };
    int32_t hilos = int32_t(std::min<int64_t>(8, std::max<int64_t>(1, int64_t(datos) / (8 << 20))));
    std::vector<std::thread> trabajo;
    for (int32_t k = 1; k < hilos; k++)
        trabajo.emplace_back(convierte, nueva.Alto * k / hilos, nueva.Alto * (k + 1) / hilos);
    convierte(0, nueva.Alto / hilos);
    for (auto& t : trabajo) t.join();
    munmap(mapa, size_t(largo));
    // Keep the control's place, flags and handlers; take the new pixels.
    std::swap(s.Px, nueva.Px);
    std::swap(s.Ancho, nueva.Ancho);
    std::swap(s.Alto, nueva.Alto);
    std::swap(s.Paso, nueva.Paso);
    MarcaCambio(s, 0, 0, s.Ancho, s.Alto);
    error.clear();
    return true;
}

bool GuardaBMP(const Superficie& s, const std::string& ruta0) {
    std::string ruta = RutaLocal(ruta0);
    if (!s.Px || s.Ancho <= 0 || s.Alto <= 0) return false;
    size_t fila = (size_t(s.Ancho) * 3 + 3) & ~size_t(3);
    size_t datos = fila * size_t(s.Alto);
    if (54 + datos > 0xFFFFFFFFu) return false;
    uint8_t cab[54] = {};
    cab[0] = 'B';
    cab[1] = 'M';
    Pon32(cab + 2, uint32_t(54 + datos));
    Pon32(cab + 10, 54);
    Pon32(cab + 14, 40);
    Pon32(cab + 18, uint32_t(s.Ancho));
    Pon32(cab + 22, uint32_t(s.Alto));
    Pon16(cab + 26, 1);
    Pon16(cab + 28, 24);
    Pon32(cab + 34, uint32_t(datos));
    Pon32(cab + 38, 2835);  // 72 dpi
    Pon32(cab + 42, 2835);
    Archivo a{std::fopen(ruta.c_str(), "wb")};
    if (!a.F) return false;
    if (std::fwrite(cab, 1, sizeof cab, a.F) != sizeof cab) return false;
    std::vector<uint8_t> f(fila, 0);
    for (int32_t y = s.Alto - 1; y >= 0; y--) {
        const Color* p = s.Fila(y);
        for (int32_t x = 0; x < s.Ancho; x++) {
            f[size_t(x) * 3] = uint8_t(p[x]);
            f[size_t(x) * 3 + 1] = uint8_t(p[x] >> 8);
            f[size_t(x) * 3 + 2] = uint8_t(p[x] >> 16);
        }
        if (std::fwrite(f.data(), 1, fila, a.F) != fila) return false;
    }
    bool ok = std::fflush(a.F) == 0;
    ok = std::fclose(a.F) == 0 && ok;
    a.F = nullptr;
    return ok;
}
