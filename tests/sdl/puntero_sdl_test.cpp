// The mouse pointer the player sees: the cross-hair over the shown view, the arrow everywhere
// else. The game runs its own start-up in a child process on a virtual X display of its own;
// the pointer is moved by the X server, as a hand would move it, and what the server shows is
// read back from it, at start-up, in play, after the look switch, on the level screen and once
// it closes.
#include <gtest/gtest.h>  // before X's headers, whose macros (None, Bool...) it cannot take

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "base/estado.h"
#include "game/panel.h"
#include "game/principal.h"
#include "platform/plataforma.h"
#include "platform/sdl_interno.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

extern char** environ;

namespace {

enum class Estado { Arranque, Juego, TrasF8, Pantalla, TrasPantalla };
const char* NombreEstado(Estado e) {
    switch (e) {
        case Estado::Arranque: return "start-up, before the first key";
        case Estado::Juego: return "play";
        case Estado::TrasF8: return "play after F8";
        case Estado::Pantalla: return "level screen up";
        case Estado::TrasPantalla: return "play after the level screen";
    }
    return "?";
}

// A place of the pointer in one state. A place without coordinates is where the pointer already
// is: what shows there once the windows changed under a pointer that did not move.
struct Sitio {
    Estado estado;
    const char* lugar;
    int x, y;  // screen pixels; the game's window covers the whole 1920 x 1080 display
    const char* esperado;
};
constexpr int Quieto = -1;

// The view lies at (456, 28), 1024 x 1024; the mini-map at (28, 652), 400 x 400; the level screen
// at (467, 207), 1001 x 675. Consecutive places differ, so every move is a real one.
const Sitio Sitios[] = {
    {Estado::Arranque, "middle of the still hidden view", 900, 600, "arrow"},
    {Estado::Arranque, "panel", 200, 300, "arrow"},
    {Estado::Arranque, "still hidden mini-map", 228, 852, "arrow"},
    {Estado::Arranque, "first pixel of the still hidden view", 456, 28, "arrow"},
    {Estado::Juego, "view shown under the still pointer", Quieto, Quieto, "cross"},
    {Estado::Juego, "middle of the view", 968, 540, "cross"},
    {Estado::Juego, "panel", 200, 300, "arrow"},
    {Estado::Juego, "mini-map", 228, 852, "arrow"},
    {Estado::Juego, "first pixel of the view", 456, 28, "cross"},
    {Estado::Juego, "one pixel left of the view", 455, 500, "arrow"},
    {Estado::Juego, "last pixel of the view", 1479, 1051, "cross"},
    {Estado::Juego, "one pixel below the view", 1000, 1052, "arrow"},
    {Estado::Juego, "one pixel right of the view", 1480, 500, "arrow"},
    {Estado::Juego, "one pixel above the view", 900, 27, "arrow"},
    {Estado::TrasF8, "view", 900, 500, "cross"},
    {Estado::TrasF8, "panel right of the view", 1700, 500, "arrow"},
    {Estado::TrasF8, "mini-map", 100, 700, "arrow"},
    {Estado::TrasF8, "view where the level screen will show", 960, 540, "cross"},
    {Estado::Pantalla, "level screen opened under the still pointer", Quieto, Quieto, "arrow"},
    {Estado::Pantalla, "level screen over the view", 1000, 600, "arrow"},
    {Estado::Pantalla, "level screen's first pixel", 467, 207, "arrow"},
    {Estado::Pantalla, "view beside the level screen", 460, 100, "arrow"},
    {Estado::Pantalla, "panel", 200, 300, "arrow"},
    {Estado::Pantalla, "level screen over the view again", 960, 541, "arrow"},
    {Estado::TrasPantalla, "level screen closed over the still pointer", Quieto, Quieto, "cross"},
    {Estado::TrasPantalla, "view", 1100, 300, "cross"},
    {Estado::TrasPantalla, "panel", 200, 300, "arrow"},
};
constexpr int NumSitios = int(std::size(Sitios));

// ---------------------------------------------------------------- the game's side (child)

// What the X server shows, told apart by its shape: a cross-hair has its hot spot in its
// middle and is drawn along the hot spot's row and column only; an arrow has its tip, the hot
// spot, in the top-left corner. Anything else (the bare X server's own X-shaped pointer, which a
// window shows when it asks for none) is named by its size and hot spot.
std::string CursorMostrado(Display* x) {
    XFixesCursorImage* c = XFixesGetCursorImage(x);
    if (!c) return "none";
    const int w = c->width, h = c->height, hx = c->xhot, hy = c->yhot;
    auto opaco = [&](int px, int py) {
        return px >= 0 && py >= 0 && px < w && py < h && (c->pixels[py * w + px] >> 24) != 0;
    };
    bool ejes = true, diagonales = false;
    for (int k = 3; k <= std::min(w, h) / 4; k++) {
        ejes = ejes && opaco(hx + k, hy) && opaco(hx - k, hy) && opaco(hx, hy + k) && opaco(hx, hy - k);
        diagonales = diagonales || opaco(hx + k, hy + k) || opaco(hx - k, hy - k) || opaco(hx + k, hy - k) ||
                     opaco(hx - k, hy + k);
    }
    XFree(c);
    if (ejes && !diagonales) return "cross";
    if (4 * hx < w && 4 * hy < h) return "arrow";
    return "another pointer (" + std::to_string(w) + "x" + std::to_string(h) + ", hot spot " + std::to_string(hx) +
           "," + std::to_string(hy) + ")";
}

struct TipoEscena {
    Display* X = nullptr;  // our own connection: moves the pointer, reads what shows
    int Informe = -1;      // where each look goes, one line per place
    int Siguiente = 0;     // the next place to look at
    bool Esperando = false;               // for the game to answer a move
    Estado Dentro = Estado::Arranque;     // the state the game is in
    Estado Hacia = Estado::Arranque;      // the state it was asked to go to
    int Fotogramas = 0;                   // frames run since it was asked
} Escena;

void PulsaTecla(SDL_Keycode k) {
    for (Uint32 tipo : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
        SDL_Event e{};
        e.type = tipo;
        e.key.keysym.sym = k;
        SDL_PushEvent(&e);
    }
}

// What shows once the game's own requests to the server are done.
void Mira() {
    SDL_Window* w = SDL_GetMouseFocus();
    if (!w) w = SDL_GetWindowFromID(1);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (w && SDL_GetWindowWMInfo(w, &info) && info.subsystem == SDL_SYSWM_X11) XSync(info.info.x11.display, False);
    const std::string linea = std::to_string(Escena.Siguiente) + " " + CursorMostrado(Escena.X) + "\n";
    if (write(Escena.Informe, linea.data(), linea.size()) < 0) std::_Exit(3);
    Escena.Siguiente++;
}

void Mueve(const Sitio& s) {
    Escena.Esperando = true;
    XWarpPointer(Escena.X, None, DefaultRootWindow(Escena.X), 0, 0, 0, 0, s.x, s.y);
    XFlush(Escena.X);
}

// Asks the game to go to a state; it says later that it is there.
void Entra(Estado e) {
    Escena.Hacia = e;
    Escena.Fotogramas = 0;
    switch (e) {
        case Estado::Juego: PulsaTecla(SDLK_ESCAPE); break;  // the first key: Esc skips the show
        case Estado::TrasF8: PulsaTecla(SDLK_F8); break;
        case Estado::TrasPantalla: PulsaTecla(SDLK_SPACE); break;  // closes the level screen
        default: break;  // the level screen shows from the next frame
    }
}

// The next place: into its state first, then a move, or a look where the pointer stands.
void Avanza() {
    if (Escena.Siguiente >= NumSitios) {
        close(Escena.Informe);
        PulsaTecla(SDLK_ESCAPE);  // Esc in play ends the game
        return;
    }
    const Sitio& s = Sitios[Escena.Siguiente];
    if (s.estado != Escena.Dentro) return Entra(s.estado);
    if (s.x != Quieto) return Mueve(s);
    Mira();
    Avanza();
}

void Llega() {
    Escena.Dentro = Escena.Hacia;
    Avanza();
}

// After each event the game handled: a move it has answered, or a key that changed the state.
void TrasEvento(const SDL_Event& e) {
    if (Escena.Siguiente >= NumSitios) return;
    const Sitio& s = Sitios[Escena.Siguiente];
    if (e.type == SDL_MOUSEMOTION && Escena.Esperando && e.motion.x == s.x && e.motion.y == s.y) {
        Escena.Esperando = false;
        Mira();
        Avanza();
    } else if (Escena.Hacia != Escena.Dentro) {
        if ((e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F8 && Escena.Hacia == Estado::TrasF8) ||
            (e.type == SDL_USEREVENT && Escena.Hacia == Estado::Pantalla))
            Llega();
    }
}

// Before each actor the game calls.
void TrasLlamada(const char* nombre) {
    if (std::strcmp(nombre, "PintaBarraPersonas") == 0 && Escena.Siguiente == 0) {
        Avanza();  // the window is up; the game is about to wait for its first key
        return;
    }
    if (std::strcmp(nombre, "LeeTeclado") != 0 || Escena.Hacia == Escena.Dentro) return;
    switch (Escena.Hacia) {
        case Estado::Juego:
        case Estado::TrasPantalla:
            // In play: once a whole frame has read the queue, the game is there.
            if (++Escena.Fotogramas >= 2) Llega();
            break;
        case Estado::Pantalla: {
            // The last saucer is down: the level screen shows; a queued event says it is up.
            SDL_Event e{};
            e.type = SDL_USEREVENT;
            SDL_PushEvent(&e);
            OvnisRestantes = 0;
            PintaEnemigos();
            break;
        }
        default: break;
    }
}

[[noreturn]] void CorreEscena(int informe) {
    Escena.Informe = informe;
    XInitThreads();  // as SDL does when it opens its own connection: before any other Xlib call
    Escena.X = XOpenDisplay(nullptr);
    int ev = 0, err = 0, mayor = 5, menor = 0;
    if (!Escena.X || !XFixesQueryExtension(Escena.X, &ev, &err) || !XFixesQueryVersion(Escena.X, &mayor, &menor)) {
        std::fprintf(stderr, "no X display with the XFIXES extension\n");
        std::_Exit(2);
    }
    TrazaLlamada = TrasLlamada;
    TrasEventoSDL = TrasEvento;
    std::_Exit(ArrancaJuego());
}

// ---------------------------------------------------------------- the test's side

// A child process ended with the test: asked first, so that an X server removes its lock and
// socket; killed if it does not go within seconds.
struct Proceso {
    pid_t pid = -1;
    ~Proceso() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        for (int i = 0; i < 100; i++) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) return;
            usleep(50'000);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
};

pid_t Lanza(const std::vector<std::string>& args, const std::vector<std::string>& entorno,
            posix_spawn_file_actions_t* acciones) {
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : entorno) envp.push_back(const_cast<char*>(e.c_str()));
    for (char** e = environ; *e; e++)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "SDL_VIDEODRIVER=", 16) != 0 &&
            std::strncmp(*e, "WAYLAND_DISPLAY=", 16) != 0)
            envp.push_back(*e);
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], acciones, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

// Reads a pipe until it closes or the deadline passes; false on the deadline.
bool LeeHastaElFin(int fd, std::string& leido, std::chrono::seconds plazo) {
    const auto fin = std::chrono::steady_clock::now() + plazo;
    char buf[512];
    for (;;) {
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
        if (resta.count() <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        int r = poll(&p, 1, int(resta.count()));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return true;
        leido.append(buf, size_t(n));
    }
}

TEST(PunteroSDL, CruzSobreLaVistaYFlechaEnLoDemasEnCadaEstadoDelJuego) {
    if (const char* fd = std::getenv("PRUEBA_PUNTERO_INFORME")) CorreEscena(std::atoi(fd));

    // The children get their end of each pipe as a fixed descriptor, far above any they open.
    constexpr int Descriptor = 100;
    // A virtual display of the game's size, on a free number it tells us.
    int tuboX[2];
    ASSERT_EQ(pipe2(tuboX, O_CLOEXEC), 0);
    posix_spawn_file_actions_t accionesX;
    posix_spawn_file_actions_init(&accionesX);
    posix_spawn_file_actions_adddup2(&accionesX, tuboX[1], Descriptor);
    posix_spawn_file_actions_addopen(&accionesX, 2, "/dev/null", O_WRONLY, 0);
    Proceso xvfb;
    xvfb.pid = Lanza({"Xvfb", "-displayfd", std::to_string(Descriptor), "-screen", "0", "1920x1080x24", "-nolisten",
                      "tcp"},
                     {}, &accionesX);
    posix_spawn_file_actions_destroy(&accionesX);
    close(tuboX[1]);
    ASSERT_GT(xvfb.pid, 0) << "cannot start Xvfb";
    std::string numero;
    for (char c; numero.find('\n') == std::string::npos;) {
        pollfd p{tuboX[0], POLLIN, 0};
        if (poll(&p, 1, 60'000) <= 0 || read(tuboX[0], &c, 1) != 1) break;
        numero += c;
    }
    close(tuboX[0]);
    ASSERT_NE(numero.find('\n'), std::string::npos) << "Xvfb gave no display number";
    numero.pop_back();

    // The game, in this same program, reporting one line per place.
    int tubo[2];
    ASSERT_EQ(pipe2(tubo, O_CLOEXEC), 0);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, tubo[1], Descriptor);
    posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
    Proceso juego;
    juego.pid = Lanza({"/proc/self/exe", "--gtest_filter=PunteroSDL.*"},
                      {"DISPLAY=:" + numero, "PRUEBA_PUNTERO_INFORME=" + std::to_string(Descriptor),
                       "SDL_AUDIODRIVER=dummy"},
                      &acciones);
    posix_spawn_file_actions_destroy(&acciones);
    close(tubo[1]);
    ASSERT_GT(juego.pid, 0);
    std::string informe;
    // Generous: a loaded machine only makes the game slower to start.
    const bool acabado = LeeHastaElFin(tubo[0], informe, std::chrono::seconds(120));
    close(tubo[0]);

    std::map<int, std::string> visto;
    for (size_t a = 0, b; (b = informe.find('\n', a)) != std::string::npos; a = b + 1) {
        const std::string l = informe.substr(a, b - a);
        visto[std::atoi(l.c_str())] = l.substr(l.find(' ') + 1);
    }
    for (int i = 0; i < NumSitios; i++) {
        const Sitio& s = Sitios[i];
        auto it = visto.find(i);
        if (it == visto.end()) {
            ADD_FAILURE() << NombreEstado(s.estado) << ", " << s.lugar << ": never looked at (the game "
                          << (acabado ? "ended" : "stopped answering") << " before)";
            break;
        }
        EXPECT_EQ(it->second, s.esperado) << NombreEstado(s.estado) << ", " << s.lugar;
    }
    if (acabado) {
        int estado = 0;
        waitpid(juego.pid, &estado, 0);
        juego.pid = -1;
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the game did not end with Esc and status 0";
    }
}

}  // namespace
