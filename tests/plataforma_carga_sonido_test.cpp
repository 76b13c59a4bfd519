// Reading sound files: only regular files of a sane size, never a wait, and a damaged MP3
// decodes to what it holds without a word on stderr.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "assets/sonidos.h"
#include "platform/carga_sonido.h"
#include "tests/apoyo/fifo.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Lee(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

void Escribe(const fs::path& ruta, const std::vector<uint8_t>& b, size_t largo) {
    std::ofstream(ruta, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(largo));
}

uint32_t LE32(const std::vector<uint8_t>& b, size_t p) {
    return uint32_t(b[p]) | uint32_t(b[p + 1]) << 8 | uint32_t(b[p + 2]) << 16 | uint32_t(b[p + 3]) << 24;
}

struct Carpeta {
    fs::path dir;
    Carpeta() {
        std::string plantilla = ::testing::TempDir() + "carga_sonido_XXXXXX";
        dir = mkdtemp(plantilla.data());
    }
    ~Carpeta() { fs::remove_all(dir); }
};

TEST(CargaSonido, SoloArchivosRegularesDeTamanoSensatoYNadaSeQuedaEsperando) {
    Carpeta c;
    const fs::path fifo = c.dir / "fifo.wav", cero = c.dir / "cero.wav", grande = c.dir / "grande.wav",
                   vacio = c.dir / "vacio.wav", bueno = c.dir / "Laser.wav";
    FifoConRescate f(fifo);
    ASSERT_TRUE(f.Creada);
    fs::create_symlink("/dev/zero", cero);
    std::ofstream(vacio).flush();
    std::ofstream(grande).flush();
    fs::resize_file(grande, MaxArchivoSonido + 1);
    fs::copy_file("Sonidos/Laser.wav", bueno);

    const auto inicio = std::chrono::steady_clock::now();
    for (const fs::path& r : {fifo, cero, grande, vacio, c.dir, c.dir / "no_existe.wav"}) {
        std::vector<uint8_t> b{1, 2, 3};
        EXPECT_FALSE(CargaArchivoSonido(r, b)) << r;
        EXPECT_TRUE(b.empty()) << r;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(2));

    // A WAV goes to the mixer as it is.
    std::vector<uint8_t> b;
    ASSERT_TRUE(CargaArchivoSonido(bueno, b));
    EXPECT_EQ(b, Lee(bueno));
}

TEST(CargaSonido, UnMP3SeDecodificaEnteroYCortadoNoDiceNada) {
    int16_t misil = -1;
    for (int16_t i = 0; i < NumSonidos; i++)
        if (std::strcmp(Sonidos[i].Nombre, "Misil.mp3") == 0) misil = i;
    ASSERT_GE(misil, 0);

    // Whole: a mono 16-bit WAV with every synthesised sample, the encoder's delay and padding cut.
    std::vector<uint8_t> wav;
    ASSERT_TRUE(CargaArchivoSonido("Sonidos/Misil.mp3", wav));
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(wav[22], 1);                      // channels
    EXPECT_EQ(LE32(wav, 24), uint32_t(MuestrasPorSegundo));
    EXPECT_EQ(LE32(wav, 40), uint32_t(2 * MuestrasSonido(misil)));
    EXPECT_EQ(LE32(wav, 40), wav.size() - 44);

    // Cut anywhere: silence or the part that decodes, and the decoder keeps its complaints
    // ("Cannot read next header", "Xing stream size off") to itself.
    Carpeta c;
    const std::vector<uint8_t> mp3 = Lee("Sonidos/Misil.mp3");
    const fs::path cortado = c.dir / "cortado.mp3";
    ::testing::internal::CaptureStderr();
    int conSonido = 0;
    for (size_t largo = 10; largo < mp3.size(); largo += 211) {
        Escribe(cortado, mp3, largo);
        std::vector<uint8_t> w;
        if (!CargaArchivoSonido(cortado, w)) continue;
        conSonido++;
        EXPECT_LT(LE32(w, 40), LE32(wav, 40)) << largo;
        EXPECT_EQ(LE32(w, 40), w.size() - 44) << largo;
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_GT(conSonido, 0);
}

// Every sound the game ships, WAV or MP3, comes out of the loader as 16-bit mono PCM at the
// synthesis rate with every sample the generator made: none cut at a length limit, none padded.
TEST(CargaSonido, CadaSonidoDelJuegoSaleEnteroDelCargador) {
    for (int16_t i = 0; i < NumSonidos; i++) {
        const std::string nombre = Sonidos[i].Nombre;
        std::vector<uint8_t> w;
        ASSERT_TRUE(CargaArchivoSonido("Sonidos/" + nombre, w)) << nombre << ": the loader gives nothing";
        ASSERT_GE(w.size(), 12u) << nombre;
        ASSERT_EQ(std::memcmp(w.data(), "RIFF", 4), 0) << nombre;
        ASSERT_EQ(std::memcmp(w.data() + 8, "WAVE", 4), 0) << nombre;
        // The chunks in order: the format, then the samples.
        int32_t canales = 0, tasa = 0, bits = 0;
        int64_t datos = -1;
        for (size_t p = 12; p + 8 <= w.size();) {
            const uint32_t largo = LE32(w, p + 4);
            if (std::memcmp(w.data() + p, "fmt ", 4) == 0 && p + 24 <= w.size()) {
                canales = w[p + 10] | w[p + 11] << 8;
                tasa = int32_t(LE32(w, p + 12));
                bits = w[p + 22] | w[p + 23] << 8;
            } else if (std::memcmp(w.data() + p, "data", 4) == 0) {
                datos = largo;
                EXPECT_LE(p + 8 + largo, w.size()) << nombre << ": the samples run past the file";
                break;
            }
            p += 8 + largo + (largo & 1);
        }
        EXPECT_EQ(canales, 1) << nombre;
        EXPECT_EQ(tasa, MuestrasPorSegundo) << nombre;
        EXPECT_EQ(bits, 16) << nombre;
        EXPECT_EQ(datos, 2 * int64_t(MuestrasSonido(i)))
            << nombre << ": " << datos / 2 << " samples, the generator made " << MuestrasSonido(i) << " ("
            << Sonidos[i].Milisegundos << " ms)";
    }
}

}  // namespace
