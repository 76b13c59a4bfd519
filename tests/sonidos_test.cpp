// The sound bank the build writes into Sonidos/: every file the game plays is there under its
// exact name, decodes to its whole length, neither clips nor stays silent, and comes out the same
// on every run.
#include <gtest/gtest.h>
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
#include "tests/apoyo/audio.h"

extern char** environ;

namespace {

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
