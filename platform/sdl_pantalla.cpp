// The display: SDL's video opened on a real screen, or one line saying there is none, and a
// lost connection turned into one line and status 1.
#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

#include "platform/plataforma.h"
#include "platform/sdl_interno.h"

namespace {

// "lost the display NAME ...", ready before the loss: the handler below only writes it.
char AvisoPerdida[320];
size_t LargoAviso = 0;

[[noreturn]] void SinPantalla(const std::string& por) {
    std::fprintf(stderr, "no display: %s\n", por.c_str());
    std::fflush(stderr);
    _exit(1);
}

// Xlib calls this when the connection to the server breaks. Its own handler would call exit(),
// which tears down the screen's buffers while the present helper may still be writing into
// them; leaving at once with _exit is safe from any state.
int PantallaPerdida(void*) {
    if (write(STDERR_FILENO, AvisoPerdida, LargoAviso) < 0) {
    }
    _exit(1);
}

// Installs the handler in the X library SDL already loaded; nothing if SDL runs elsewhere.
void VigilaConexionX(const char* nombre) {
    std::snprintf(AvisoPerdida, sizeof AvisoPerdida, "lost the display %s: its X server closed the connection\n",
                  nombre);
    LargoAviso = std::strlen(AvisoPerdida);
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!x11) return;
    using Manejador = int (*)(void*);
    auto fija = reinterpret_cast<Manejador (*)(Manejador)>(dlsym(x11, "XSetIOErrorHandler"));
    if (fija) fija(PantallaPerdida);
}

bool EsVariable(const char* v) { return v && *v; }

bool Abierta = false;  // once only: start-up looks first, the window opens later

void NadaAlRomperseTuberia(int) {}

}  // namespace

void BuscaPantalla() { AbrePantallaSDL(); }

void AbrePantallaSDL() {
    if (Abierta) return;
    Abierta = true;
    // A write to a dead server fails and is reported as a lost connection, instead of killing
    // the game silently. Caught rather than ignored, so that children start with the default.
    struct sigaction sa {};
    sa.sa_handler = NadaAlRomperseTuberia;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &sa, nullptr);
    // Before video starts: older SDL reads these only then. The accelerated path costs about
    // 15 ms a frame under X; the software frame buffer lets us send only the rectangles that
    // changed, and never waits for the display's sync.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // The user's own choice of driver is taken as it is, offscreen included.
    if (EsVariable(std::getenv("SDL_VIDEODRIVER"))) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) SinPantalla(std::string("cannot start video: ") + SDL_GetError());
    } else {
        // Only real screens, named: SDL alone would fall back to its offscreen driver and run
        // unseen, waiting for keys that cannot come.
        if (!EsVariable(x) && !EsVariable(w)) SinPantalla("neither DISPLAY nor WAYLAND_DISPLAY is set");
        std::string por;
        bool abierta = false;
        for (const auto& [driver, nombre] : {std::pair{"x11", x}, std::pair{"wayland", w}}) {
            if (!EsVariable(nombre)) continue;
            SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
                abierta = true;
                break;
            }
            if (!por.empty()) por += "; ";
            por += std::string("cannot open ") + nombre + " (" + SDL_GetError() + ")";
        }
        if (!abierta) SinPantalla(por);
    }
    const char* d = SDL_GetCurrentVideoDriver();
    if (d && std::strcmp(d, "x11") == 0) VigilaConexionX(EsVariable(x) ? x : "(unnamed)");
}
