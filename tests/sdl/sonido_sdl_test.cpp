// The SDL mixer behind the sound commands, on SDL's audio driver that needs no device.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "assets/sonidos.h"
#include "base/rutinas.h"
#include "platform/plataforma.h"
#include "platform/sdl_interno.h"

namespace {

// The audio opens once in a process and cannot open again once closed: it closes after the
// last test.
class CierraAudioAlFinal : public ::testing::Environment {
    void TearDown() override { CierraAudioSDL(); }
};
const auto* const entorno = ::testing::AddGlobalTestEnvironment(new CierraAudioAlFinal);

// Every end of a voice the mixer reports: one cut short by Stop, Close All or a restart, or one
// that reached its end (reported from the audio thread).
std::atomic<int> Finales{0};
void AlAcabarVoz(int) { Finales++; }

class MezcladorSDL : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        OrdenSonido("Close All");  // opens the audio
        Mix_ChannelFinished(AlAcabarVoz);
        Finales = 0;
    }
    void TearDown() override {
        Mix_ChannelFinished(nullptr);
        OrdenSonido("Close All");
    }
};

std::string Ruta(const std::string& archivo) { return CarpetaPrograma() + "/Sonidos/" + archivo; }

int32_t Largo(const std::string& archivo) {
    for (int16_t i = 0; i < NumSonidos; i++)
        if (archivo == Sonidos[i].Nombre) return Sonidos[i].Milisegundos;
    ADD_FAILURE() << "no sound " << archivo;
    return 0;
}

// The mixer starts with 8 channels; the game can have more of its sounds going at once (a
// mothership, a storm, an explosion, cries...), and each must sound, not only the first eight.
TEST_F(MezcladorSDL, MasSonidosQueLosCanalesDeSalidaSuenanTodosALaVez) {
    // The long ones: none can end between its Play and the look.
    std::vector<std::string> rutas;
    for (int16_t i = 0; i < NumSonidos; i++)
        if (Sonidos[i].Milisegundos >= 1600) rutas.push_back(Ruta(Sonidos[i].Nombre));
    ASSERT_GT(rutas.size(), 8u);

    // A first round decodes them all; the second starts them within a moment.
    for (const std::string& r : rutas) OrdenSonido("Play " + r);
    OrdenSonido("Close All");
    for (const std::string& r : rutas) EXPECT_FALSE(SuenaSDL(r)) << r << " plays after Close All";
    for (const std::string& r : rutas) OrdenSonido("Play " + r);
    for (const std::string& r : rutas) EXPECT_TRUE(SuenaSDL(r)) << r << " is silent among " << rutas.size() << " sounds";
}

// Each command does to the voices what it says, and only to the voice of its own file. The
// sounds are the three longest (5 s and more), so none ends by itself while a case runs; a
// voice cut short shows as an end the mixer reports.
TEST_F(MezcladorSDL, CadaOrdenSuenaOCallaSoloLaVozDeSuArchivo) {
    struct Caso {
        const char* que;
        std::vector<std::pair<const char*, const char*>> ordenes;  // command, file ("" for Close All)
        std::set<std::string> suenan;
        int cortadas;
    };
    const char* A = "ascenso.mp3";
    const char* B = "nodriza.mp3";
    const char* C = "tormenta.mp3";
    const Caso casos[] = {
        {"one Play", {{"Play", A}}, {A}, 0},
        {"Play of a playing file, every frame, any case", {{"Play", C}, {"Play", C}, {"play", C}, {"PLAY", C}}, {C}, 0},
        {"Stop", {{"Play", A}, {"Stop", A}}, {}, 1},
        {"restart: Stop then Play", {{"Play", A}, {"Stop", A}, {"Play", A}}, {A}, 1},
        {"two files, two voices", {{"Play", A}, {"Play", B}}, {A, B}, 0},
        {"Stop of one file leaves the others", {{"Play", A}, {"Play", B}, {"Play", C}, {"stop", B}}, {A, C}, 1},
        {"Stop of a silent file", {{"Play", A}, {"Stop", B}}, {A}, 0},
        {"Close All", {{"Play", A}, {"Play", B}, {"Play", C}, {"Close All", ""}}, {}, 3},
        {"Play after Close All", {{"Play", A}, {"Close All", ""}, {"Play", B}, {"Play", A}}, {A, B}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        OrdenSonido("Close All");
        Finales = 0;
        for (const auto& [orden, archivo] : c.ordenes) {
            if (*archivo) OrdenSonidoArchivo(orden, archivo);
            else OrdenSonido(orden);
        }
        const int cortadas = Finales;
        for (const char* f : {A, B, C})
            EXPECT_EQ(SuenaSDL(Ruta(f)), c.suenan.count(f) == 1) << f << (c.suenan.count(f) ? " is silent" : " plays");
        EXPECT_EQ(cortadas, c.cortadas) << "voices cut short or started again";
    }
}

// A sound played once plays its whole length and then is silent: nothing repeats it, and a
// Play repeated while it plays (as the storm's, every frame) neither restarts nor prolongs it.
// The mixer runs on its own clock, so only a generous deadline for the end is a wait on time;
// a loaded machine makes it later, never earlier.
TEST_F(MezcladorSDL, UnSonidoTocadoUnaVezSuenaSuLargoYCalla) {
    using Reloj = std::chrono::steady_clock;
    struct Voz {
        const char* archivo;
        bool repetida;  // Play sent again while it plays
        Reloj::time_point inicio{}, fin{};
        bool callada = false;
    };
    Voz voces[] = {{"Laser.wav", false}, {"bomba.wav", false}, {"tormenta.mp3", true}};
    // Decoded beforehand, so that each starts at its command.
    for (Voz& v : voces) OrdenSonidoArchivo("Play", v.archivo);
    OrdenSonido("Close All");
    Finales = 0;
    for (Voz& v : voces) {
        v.inicio = Reloj::now();
        OrdenSonidoArchivo("Play", v.archivo);
        EXPECT_TRUE(SuenaSDL(Ruta(v.archivo))) << v.archivo << " silent right after its Play";
    }
    const auto plazo = Reloj::now() + std::chrono::seconds(40);
    for (int calladas = 0; calladas < int(std::size(voces)) && Reloj::now() < plazo;) {
        for (Voz& v : voces) {
            if (v.callada) continue;
            const auto ahora = Reloj::now();
            if (!SuenaSDL(Ruta(v.archivo))) {
                v.callada = true;
                v.fin = ahora;
                calladas++;
            } else if (v.repetida && ahora - v.inicio < std::chrono::milliseconds(Largo(v.archivo) / 4)) {
                OrdenSonidoArchivo("Play", v.archivo);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (const Voz& v : voces) {
        SCOPED_TRACE(v.archivo);
        ASSERT_TRUE(v.callada) << "still plays 40 s after its Play";
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(v.fin - v.inicio).count();
        EXPECT_GE(ms, Largo(v.archivo) * 8 / 10) << "fell silent before its length";
    }
    EXPECT_EQ(Finales, int(std::size(voces))) << "each voice should end once, at its own end";
}

}  // namespace
