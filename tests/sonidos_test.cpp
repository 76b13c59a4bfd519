// The sound bank the build writes into Sonidos/: every file the game plays is there under its
// exact name, decodes to its whole length, neither clips nor stays silent, and comes out the same
// on every run.
#include <gtest/gtest.h>
#include <lame/lame.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/sonidos.h"

extern char** environ;

namespace {

using Bytes = std::vector<unsigned char>;

// The twenty names the game plays, with the length each event suits, in seconds. The UFOs' hum
// ends within a camera trip of the opening show (4.6 s), so the next ring's Play starts it anew.
struct TipoEsperado {
    const char* Nombre;
    double Minimo, Maximo;
};
const TipoEsperado Esperados[] = {
    {"nodriza.mp3", 8, 10},          {"pone_barrera.mp3", 3, 5},    {"ovni2.mp3", 4, 4.5},
    {"abre_compuerta.mp3", 1.5, 2.5}, {"cierra_compuerta.mp3", 1, 2}, {"Ir_end.wav", 0.2, 0.4},
    {"cojeescudo.mp3", 0.6, 1},      {"gritotio.mp3", 1.5, 2},      {"gritotia.mp3", 1.5, 2},
    {"Yea_Tio.mp3", 0.5, 0.8},       {"Yea_Tia.mp3", 0.5, 0.8},     {"bomba.wav", 0.8, 1.2},
    {"Laserovni.wav", 0.2, 0.3},     {"Explosion_Gorda.mp3", 3, 5}, {"3laser.mp3", 0.6, 1},
    {"tormenta.mp3", 4, 6},          {"Sonar.wav", 1, 1.5},         {"Laser.wav", 0.15, 0.25},
    {"Misil.mp3", 0.8, 1.2},         {"ascenso.mp3", 15, 25},
};

Bytes Lee(const std::filesystem::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

uint32_t LE(const Bytes& b, size_t p, int bytes) {
    uint32_t v = 0;
    for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | b[p + k];
    return v;
}

// A canonical mono 16-bit PCM WAV at our rate; empty when the header is anything else.
std::vector<int16_t> LeeWav(const Bytes& b) {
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
std::vector<int16_t> DecodificaMp3(Bytes b) {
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

int16_t BuscaSonido(const char* nombre) {
    for (int16_t i = 0; i < NumSonidos; ++i)
        if (std::strcmp(Sonidos[i].Nombre, nombre) == 0) return i;
    return -1;
}

TEST(Sonidos, CadaArchivoSuenaEnteroSinSaturarNiCallar) {
    for (const TipoEsperado& e : Esperados) {
        SCOPED_TRACE(e.Nombre);
        int16_t i = BuscaSonido(e.Nombre);
        ASSERT_GE(i, 0) << "not in the sound bank";
        double segundos = Sonidos[i].Milisegundos / 1000.0;
        EXPECT_GE(segundos, e.Minimo);
        EXPECT_LE(segundos, e.Maximo);

        std::vector<int16_t> sintesis = SintetizaSonido(i);
        ASSERT_EQ(int32_t(sintesis.size()), MuestrasSonido(i));
        // Both ends at rest, or a play and a stop would click.
        EXPECT_LE(std::abs(sintesis.front()), 100);
        EXPECT_LE(std::abs(sintesis.back()), 100);

        std::filesystem::path ruta = std::filesystem::path("Sonidos") / e.Nombre;
        ASSERT_TRUE(std::filesystem::is_regular_file(ruta)) << ruta;
        Bytes archivo = Lee(ruta);
        bool wav = std::string(e.Nombre).ends_with(".wav");
        std::vector<int16_t> m = wav ? LeeWav(archivo) : DecodificaMp3(archivo);
        ASSERT_FALSE(m.empty()) << "does not read as " << (wav ? "PCM WAV" : "tagged MP3");
        ASSERT_EQ(m.size(), sintesis.size());
        if (wav) {
            EXPECT_EQ(m, sintesis);
        }

        int32_t pico = 0;
        double energia = 0.0, error = 0.0;
        for (size_t k = 0; k < m.size(); ++k) {
            pico = std::max<int32_t>(pico, std::abs(int32_t(m[k])));
            energia += double(sintesis[k]) * sintesis[k];
            error += (double(m[k]) - sintesis[k]) * (double(m[k]) - sintesis[k]);
        }
        EXPECT_LT(pico, 32000) << "clips";
        EXPECT_GT(pico, 8000) << "too quiet";
        EXPECT_GT(std::sqrt(energia / double(m.size())), 1000.0) << "mostly silent";
        // Decoded in step with what was synthesised: a wrong trim shows as a large error.
        EXPECT_LT(error, 0.1 * energia);
    }
}

TEST(Sonidos, LaSintesisEsSiempreLaMisma) {
    for (int16_t i = 0; i < NumSonidos; ++i) EXPECT_EQ(SintetizaSonido(i), SintetizaSonido(i)) << Sonidos[i].Nombre;
}

// A second run of the generator writes the same bytes: encoding included, threads and all.
TEST(Sonidos, ElGeneradorRepiteLosMismosBytes) {
    std::filesystem::path otra = std::filesystem::temp_directory_path() / ("sonidos_" + std::to_string(getpid()));
    std::string programa = "./genera_sonidos", carpeta = otra.string();
    char* argumentos[] = {programa.data(), carpeta.data(), nullptr};
    pid_t hijo;
    ASSERT_EQ(posix_spawn(&hijo, programa.c_str(), nullptr, nullptr, argumentos, environ), 0);
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    for (const TipoSonido& s : Sonidos) EXPECT_TRUE(Lee(otra / s.Nombre) == Lee(std::filesystem::path("Sonidos") / s.Nombre)) << s.Nombre;
    std::filesystem::remove_all(otra);
}

}  // namespace
