// The SDL mixer behind the sound commands, on SDL's audio driver that needs no device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "assets/sonidos.h"
#include "platform/plataforma.h"
#include "platform/sdl_interno.h"

// The mixer starts with 8 channels; the game can have more of its sounds going at once (a
// mothership, a storm, an explosion, cries...), and each must sound, not only the first eight.
TEST(MezcladorSDL, MasSonidosQueLosCanalesDeSalidaSuenanTodosALaVez) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The long ones: none can end between its Play and the look.
    std::vector<std::string> rutas;
    for (int16_t i = 0; i < NumSonidos; i++)
        if (Sonidos[i].Milisegundos >= 1600) rutas.push_back(CarpetaPrograma() + "/Sonidos/" + Sonidos[i].Nombre);
    ASSERT_GT(rutas.size(), 8u);

    // A first round decodes them all; the second starts them within a moment.
    for (const std::string& r : rutas) OrdenSonido("Play " + r);
    OrdenSonido("Close All");
    for (const std::string& r : rutas) EXPECT_FALSE(SuenaSDL(r)) << r << " plays after Close All";
    for (const std::string& r : rutas) OrdenSonido("Play " + r);
    for (const std::string& r : rutas) EXPECT_TRUE(SuenaSDL(r)) << r << " is silent among " << rutas.size() << " sounds";
    CierraAudioSDL();
}
