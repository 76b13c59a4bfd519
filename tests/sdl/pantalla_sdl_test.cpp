// Opening SDL's video: the hints the window relies on are all in place before video starts,
// since older SDL reads some of them only then.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/plataforma.h"

namespace {

struct Pista {
    const char* nombre;
    std::string valor;
    std::vector<std::string> tardias;  // values set once video was running
};

void AlFijar(void* dato, const char*, const char*, const char* nuevo) {
    auto& p = *static_cast<Pista*>(dato);
    if (!nuevo) return;
    if (SDL_WasInit(SDL_INIT_VIDEO)) p.tardias.push_back(nuevo);
    else p.valor = nuevo;
}

TEST(PantallaSDL, LasPistasSeFijanAntesDeArrancarElVideo) {
    // No display needed; the driver asked for is put back after.
    const char* antes = std::getenv("SDL_VIDEODRIVER");
    const std::string previo = antes ? antes : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Pista pistas[] = {{SDL_HINT_FRAMEBUFFER_ACCELERATION, "", {}},
                      {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "", {}},
                      {SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "", {}}};
    for (Pista& p : pistas) SDL_AddHintCallback(p.nombre, AlFijar, &p);
    BuscaPantalla();
    const bool abierto = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    for (Pista& p : pistas) SDL_DelHintCallback(p.nombre, AlFijar, &p);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (antes) setenv("SDL_VIDEODRIVER", previo.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
    ASSERT_TRUE(abierto);
    const char* esperado[] = {"0", "1", "0"};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(pistas[i].valor, esperado[i]) << pistas[i].nombre << " before video started";
        EXPECT_TRUE(pistas[i].tardias.empty()) << pistas[i].nombre << " set again once video ran";
    }
}

}  // namespace
