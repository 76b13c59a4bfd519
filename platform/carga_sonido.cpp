// Reading a sound file for the mixer. MP3s are decoded here rather than by the mixer, whose
// decoder prints its complaints about a damaged file on stderr.
#include "platform/carga_sonido.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mpg123.h>
#include <sys/types.h>
#include <unistd.h>

#include "platform/plataforma.h"

namespace {

struct Descriptor {
    int Fd;
    ~Descriptor() { if (Fd >= 0) close(Fd); }
};

bool LeeTodo(const std::string& ruta, std::vector<uint8_t>& bytes) {
    int64_t largo = 0;
    std::string error;
    Descriptor d{AbreArchivoRegular(ruta, largo, error)};
    if (d.Fd < 0 || largo <= 0 || largo > MaxArchivoSonido) return false;
    bytes.resize(size_t(largo));
    // At most what fstat said: a file that grows meanwhile is cut there.
    size_t hay = 0;
    while (hay < bytes.size()) {
        ssize_t n = read(d.Fd, bytes.data() + hay, bytes.size() - hay);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        hay += size_t(n);
    }
    bytes.resize(hay);
    return hay > 0;
}

bool EsMP3(const std::vector<uint8_t>& b) {
    return b.size() >= 3 && ((b[0] == 'I' && b[1] == 'D' && b[2] == '3') || (b[0] == 0xFF && (b[1] & 0xE0) == 0xE0));
}

// The decoder reads from memory, with seeking, so it sees the whole length as from a file.
struct Memoria {
    const std::vector<uint8_t>* Bytes;
    size_t Pos = 0;
};

ssize_t LeeMemoria(void* h, void* destino, size_t n) {
    auto& m = *static_cast<Memoria*>(h);
    n = m.Pos < m.Bytes->size() ? std::min(n, m.Bytes->size() - m.Pos) : 0;
    std::memcpy(destino, m.Bytes->data() + m.Pos, n);
    m.Pos += n;
    return ssize_t(n);
}

off_t BuscaMemoria(void* h, off_t desp, int desde) {
    auto& m = *static_cast<Memoria*>(h);
    off_t base = desde == SEEK_SET ? 0 : desde == SEEK_CUR ? off_t(m.Pos) : off_t(m.Bytes->size());
    off_t p = base + desp;
    if (p < 0) return -1;  // past the end is allowed, as in a file: reads there find nothing
    m.Pos = size_t(p);
    return p;
}

void Pon32(uint8_t* p, uint32_t v) { for (int i = 0; i < 4; i++) p[i] = uint8_t(v >> (8 * i)); }
void Pon16(uint8_t* p, uint16_t v) { p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); }

struct Decodificador {
    mpg123_handle* H;
    ~Decodificador() { if (H) mpg123_delete(H); }
};

// The MP3 in `mp3` as a 16-bit PCM WAV in `wav`.
bool DecodificaMP3(const std::vector<uint8_t>& mp3, std::vector<uint8_t>& wav) {
    int err = MPG123_OK;
    Decodificador d{mpg123_new(nullptr, &err)};
    if (!d.H) return false;
    mpg123_param(d.H, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(d.H);
    const long* tasas = nullptr;
    size_t numTasas = 0;
    mpg123_rates(&tasas, &numTasas);
    for (size_t i = 0; i < numTasas; i++) mpg123_format(d.H, tasas[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    Memoria m{&mp3};
    if (mpg123_replace_reader_handle(d.H, LeeMemoria, BuscaMemoria, nullptr) != MPG123_OK ||
        mpg123_open_handle(d.H, &m) != MPG123_OK)
        return false;

    constexpr size_t Cabecera = 44;
    wav.assign(Cabecera, 0);
    long tasa = 0;
    int canales = 0, codificacion = 0;
    size_t limite = 0;
    uint8_t trozo[16384];
    for (;;) {
        size_t hecho = 0;
        int r = mpg123_read(d.H, trozo, sizeof trozo, &hecho);
        if (r == MPG123_NEW_FORMAT) {
            if (wav.size() > Cabecera) break;  // a change of format midway: keep the part before
            mpg123_getformat(d.H, &tasa, &canales, &codificacion);
            limite = size_t(tasa) * size_t(canales) * 2 * MaxSegundosSonido;
            continue;
        }
        if (tasa > 0) wav.insert(wav.end(), trozo, trozo + hecho);
        if (wav.size() - Cabecera > limite) return false;
        // The end, or a damaged stretch: what decoded so far is the sound.
        if (r != MPG123_OK) break;
    }
    const uint32_t datos = uint32_t(wav.size() - Cabecera) & ~uint32_t(2 * canales - 1);
    if (tasa <= 0 || datos == 0) return false;
    wav.resize(Cabecera + datos);
    uint8_t* c = wav.data();
    std::memcpy(c, "RIFF", 4);
    Pon32(c + 4, 36 + datos);
    std::memcpy(c + 8, "WAVEfmt ", 8);
    Pon32(c + 16, 16);
    Pon16(c + 20, 1);  // PCM
    Pon16(c + 22, uint16_t(canales));
    Pon32(c + 24, uint32_t(tasa));
    Pon32(c + 28, uint32_t(tasa) * uint32_t(canales) * 2);
    Pon16(c + 32, uint16_t(canales * 2));
    Pon16(c + 34, 16);
    std::memcpy(c + 36, "data", 4);
    Pon32(c + 40, datos);
    return true;
}

}  // namespace

bool CargaArchivoSonido(const std::string& ruta, std::vector<uint8_t>& bytes) {
    bytes.clear();
    std::vector<uint8_t> archivo;
    if (!LeeTodo(ruta, archivo)) return false;
    if (!EsMP3(archivo)) {
        bytes = std::move(archivo);
        return true;
    }
    return DecodificaMP3(archivo, bytes);
}
