// 24-bit BMP files: loading into a surface (bottom-up or top-down rows) and writing one.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <algorithm>
#include <bit>
#include <functional>
#include <stdexcept>
#include <unistd.h>
#include <vector>

#include "platform/interno.h"
#include "platform/paralelo.h"

namespace {

uint32_t Lee32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Lee16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
void Pon32(uint8_t* p, uint32_t v) { for (int i = 0; i < 4; i++) p[i] = uint8_t(v >> (8 * i)); }
void Pon16(uint8_t* p, uint16_t v) { p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); }

struct Archivo {
    FILE* F;
    ~Archivo() { if (F) std::fclose(F); }
};

struct Descriptor {
    int Fd;
    ~Descriptor() { if (Fd >= 0) close(Fd); }
};

constexpr int32_t LadoMaximo = 32768;

}  // namespace

namespace {

// What the header says, once it is found sound and the file long enough for it.
struct CabeceraBMP {
    int32_t Ancho = 0, Alto = 0;
    bool DeArriba = false;  // rows stored from the top (negative height)
    uint32_t Offset = 0;    // where the pixels start
    size_t Fila = 0;        // bytes a row, padding included
};

// `cab`: the file's first bytes (54 are enough), `largo`: its whole length.
bool LeeCabecera(std::span<const uint8_t> cab, uint64_t largo, int32_t anchoPedido,
                 int32_t altoPedido, CabeceraBMP& c, std::string& fallo) {
    if (cab.size() < 2 || cab[0] != 'B' || cab[1] != 'M') return fallo = "not a BMP file", false;
    if (cab.size() < 26) return fallo = "truncated header", false;
    c.Offset = Lee32(&cab[10]);
    uint32_t tamCab = Lee32(&cab[14]);
    if (tamCab < 40)
        return fallo = "unsupported BMP header (only Windows BMP with a 40-byte or larger header)", false;
    // No BMP header is longer than 124 bytes: a larger size is this field's fault, not the offset's.
    if (tamCab > 124)
        return fallo = "bad header size " + std::to_string(tamCab) + " (a BMP header is 40 to 124 bytes)", false;
    if (cab.size() < 54) return fallo = "truncated header", false;
    int32_t ancho = int32_t(Lee32(&cab[18])), alto = int32_t(Lee32(&cab[22]));
    uint16_t bits = Lee16(&cab[28]);
    uint32_t compresion = Lee32(&cab[30]);
    if (bits != 24) return fallo = "not a 24-bit BMP (" + std::to_string(bits) + " bits per pixel)", false;
    if (compresion != 0) return fallo = "compressed BMP, only uncompressed 24-bit is read", false;
    c.DeArriba = alto < 0;
    int64_t altoAbs = alto < 0 ? -int64_t(alto) : alto;
    if (ancho <= 0 || altoAbs == 0 || ancho > LadoMaximo || altoAbs > LadoMaximo)
        return fallo = "bad image size " + std::to_string(ancho) + " x " + std::to_string(alto), false;
    // The size the caller needs is checked before anything is mapped or allocated: a header
    // may claim gigabytes.
    if ((anchoPedido > 0 && ancho != anchoPedido) || (altoPedido > 0 && altoAbs != altoPedido))
        return fallo = "the image is " + std::to_string(ancho) + " x " + std::to_string(altoAbs) +
                       ", it must be " + std::to_string(anchoPedido) + " x " + std::to_string(altoPedido),
               false;
    if (c.Offset < 14 + uint64_t(tamCab))
        return fallo = "bad pixel data offset " + std::to_string(c.Offset) + " (the header ends at " +
                       std::to_string(14 + tamCab) + ")",
               false;
    c.Ancho = ancho;
    c.Alto = int32_t(altoAbs);
    c.Fila = (size_t(ancho) * 3 + 3) & ~size_t(3);
    const uint64_t datos = uint64_t(c.Fila) * uint64_t(altoAbs);
    // The last row may lack its padding in some writers; its pixels must all be there.
    if (largo < c.Offset + datos - (c.Fila - size_t(ancho) * 3))
        return fallo = "truncated: " + std::to_string(largo) + " bytes, the image needs " +
                       std::to_string(c.Offset + datos),
               false;
    return true;
}

// Where the stored rows come from (row 0 is the first in the file): gives rows [a, b),
// read into `tampon` when they are not in memory already. Throws ErrorLectura.
using FuenteFilas = std::function<const uint8_t*(int32_t a, int32_t b, std::vector<uint8_t>& tampon)>;

// One row of blue, green, red bytes into pixels. Four pixels from three little-endian words at
// a time: the town's two pictures are 82 million pixels, and byte by byte is twice as slow.
void ConvierteFila(const uint8_t* f, Color* d, int32_t ancho) {
    int32_t x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; x + 4 <= ancho; x += 4, f += 12) {
            uint32_t p, q, r;
            std::memcpy(&p, f, 4);
            std::memcpy(&q, f + 4, 4);
            std::memcpy(&r, f + 8, 4);
            d[x] = p & 0xFFFFFF;
            d[x + 1] = p >> 24 | (q & 0xFFFF) << 8;
            d[x + 2] = q >> 16 | (r & 0xFF) << 16;
            d[x + 3] = r >> 8;
        }
    }
    for (; x < ancho; x++, f += 3) d[x] = Color(f[0]) | Color(f[1]) << 8 | Color(f[2]) << 16;
}

struct ErrorLectura : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The pixels into the surface, a band of rows at a time.
void Convierte(const CabeceraBMP& c, const FuenteFilas& fuente, Superficie& s) {
    Superficie nueva;
    ReservaSinRellenar(nueva, c.Ancho, c.Alto);
    // About a megabyte of file a read.
    const int32_t porTanda = int32_t(std::max<size_t>(1, (1u << 20) / c.Fila));
    auto convierte = [&](int32_t y0, int32_t y1) {
        std::vector<uint8_t> tampon;
        for (int32_t y = y0; y < y1; y += porTanda) {
            const int32_t m = std::min(porTanda, y1 - y);
            const int32_t a = c.DeArriba ? y : c.Alto - y - m;
            const uint8_t* filas = fuente(a, a + m, tampon);
            for (int32_t k = 0; k < m; k++) {
                const int32_t yy = y + k;
                const uint8_t* f = filas + c.Fila * size_t((c.DeArriba ? yy : c.Alto - 1 - yy) - a);
                Color* d = nueva.Fila(yy);
                ConvierteFila(f, d, c.Ancho);
                for (int32_t x = c.Ancho; x < nueva.Paso; x++) d[x] = 0;
            }
        }
    };
    // The town picture is 123 MB: its rows are converted in a few threads.
    const int64_t datos = int64_t(c.Fila) * c.Alto;
    const int32_t hilos = int32_t(std::min<int64_t>(8, std::max<int64_t>(1, datos / (8 << 20))));
    EnParalelo(hilos, [&](int k) { convierte(nueva.Alto * k / hilos, nueva.Alto * (k + 1) / hilos); }, hilos);
    // Keep the control's place, flags and handlers; take the new pixels.
    std::swap(s.Px, nueva.Px);
    std::swap(s.Ancho, nueva.Ancho);
    std::swap(s.Alto, nueva.Alto);
    std::swap(s.Paso, nueva.Paso);
    MarcaCambio(s, 0, 0, s.Ancho, s.Alto);
}

}  // namespace

void (*TrasCabeceraBMP)(const std::string& ruta) = nullptr;

bool CargaBMPDeMemoria(Superficie& s, std::span<const uint8_t> bytes, const std::string& nombre,
                       std::string& error, int32_t ancho, int32_t alto) {
    CabeceraBMP c;
    std::string fallo;
    if (!LeeCabecera(bytes.first(std::min<size_t>(bytes.size(), 54)), bytes.size(), ancho, alto, c, fallo)) {
        error = nombre + ": " + fallo;
        return false;
    }
    const uint8_t* px = bytes.data() + c.Offset;
    Convierte(c, [&](int32_t a, int32_t, std::vector<uint8_t>&) { return px + c.Fila * size_t(a); }, s);
    error.clear();
    return true;
}

bool CargaBMP(Superficie& s, const std::string& ruta0, std::string& error, int32_t ancho, int32_t alto) {
    std::string ruta = RutaLocal(ruta0);
    int64_t largo = 0;
    Descriptor d{AbreArchivoRegular(ruta, largo, error)};
    if (d.Fd < 0) return false;
    uint8_t cab[54];
    ssize_t leidos;
    do leidos = pread(d.Fd, cab, sizeof cab, 0);
    while (leidos < 0 && errno == EINTR);
    if (leidos < 0) {
        error = ruta + ": cannot read (" + std::strerror(errno) + ")";
        return false;
    }
    CabeceraBMP c;
    std::string fallo;
    if (!LeeCabecera({cab, size_t(leidos)}, uint64_t(largo), ancho, alto, c, fallo)) {
        error = ruta + ": " + fallo;
        return false;
    }
    if (TrasCabeceraBMP) TrasCabeceraBMP(ruta);
    // Read, not mapped: a file cut short under a mapping kills the process with SIGBUS, while a
    // short read is only an error.
    const size_t sinRelleno = c.Fila - size_t(c.Ancho) * 3;
    auto lee = [&](int32_t a, int32_t b, std::vector<uint8_t>& tampon) -> const uint8_t* {
        size_t falta = c.Fila * size_t(b - a) - (b == c.Alto ? sinRelleno : 0);
        if (tampon.size() < c.Fila * size_t(b - a)) tampon.resize(c.Fila * size_t(b - a));
        uint8_t* p = tampon.data();
        off_t desde = off_t(c.Offset + uint64_t(c.Fila) * uint64_t(a));
        while (falta > 0) {
            ssize_t n = pread(d.Fd, p, falta, desde);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throw ErrorLectura(std::string("cannot read (") + std::strerror(errno) + ")");
            if (n == 0) throw ErrorLectura("cut short while it was read");
            p += n, desde += n, falta -= size_t(n);
        }
        return tampon.data();
    };
    try {
        Convierte(c, lee, s);
    } catch (const ErrorLectura& e) {
        error = ruta + ": " + e.what();
        return false;
    }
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
