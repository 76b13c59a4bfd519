// Sound commands over SDL2_mixer: one channel per file path, files decoded once and kept.
// The sounds beside the program are decoded in the background as soon as the audio opens, so
// a first Play costs nothing in a frame. No audio device: the dummy driver, silently.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdio>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/carga_sonido.h"
#include "platform/interno.h"
#include "platform/sdl_interno.h"
#include "platform/sonido.h"

namespace {

struct MezcladorSDL : Mezclador {
    std::mutex Cerrojo;                       // guards Trozos (the loader thread fills it)
    std::map<std::string, Mix_Chunk*> Trozos; // null: the file could not be decoded
    std::map<std::string, int> Canales;

    Mix_Chunk* Trozo(const std::string& ruta) {
        {
            std::lock_guard<std::mutex> g(Cerrojo);
            auto it = Trozos.find(ruta);
            if (it != Trozos.end()) return it->second;
        }
        // Refused files (not regular, too large) and undecodable ones stay silent.
        std::vector<uint8_t> bytes;
        Mix_Chunk* c = nullptr;
        if (CargaArchivoSonido(ruta, bytes)) c = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
        std::lock_guard<std::mutex> g(Cerrojo);
        auto [it, nuevo] = Trozos.emplace(ruta, c);
        if (!nuevo && c) Mix_FreeChunk(c);
        return it->second;
    }
    int Canal(const std::string& ruta) {
        auto it = Canales.find(ruta);
        if (it != Canales.end()) return it->second;
        int n = int(Canales.size());
        if (Mix_AllocateChannels(-1) < n + 1) Mix_AllocateChannels(n + 8);
        Canales.emplace(ruta, n);
        return n;
    }
    bool Sonando(const std::string& ruta) override {
        auto it = Canales.find(ruta);
        return it != Canales.end() && Mix_Playing(it->second);
    }
    void Reproduce(const std::string& ruta) override {
        Mix_Chunk* c = Trozo(ruta);
        if (!c) return;  // missing or undecodable: nothing plays
        Mix_PlayChannel(Canal(ruta), c, 0);
    }
    void Detiene(const std::string& ruta) override {
        auto it = Canales.find(ruta);
        if (it != Canales.end()) Mix_HaltChannel(it->second);
    }
    void DetieneTodo() override { Mix_HaltChannel(-1); }
};

struct TipoAudio {
    bool Intentado = false;
    bool Abierto = false;
    MezcladorSDL Mezclador;
    std::thread Cargador;
    std::atomic<bool> Parar{false};
};

TipoAudio& Audio() {
    static TipoAudio& a = *new TipoAudio;
    return a;
}

// With no sound card the ALSA library prints a page of its own complaints while SDL looks for
// a device; SDL then falls back to the dummy driver, so they say nothing the player needs.
void CallaALSA(const char*, int, const char*, int, const char*, ...) {}

void SilenciaALSA() {
    // The library SDL loads when it looks for a device; kept loaded so the handler stays.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    using Manejador = void (*)(const char*, int, const char*, int, const char*, ...);
    auto fija = reinterpret_cast<int (*)(Manejador)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (fija) fija(CallaALSA);
}

// Other sound libraries SDL tries on the way print on stderr too (the sound server's client,
// short of memory, says "mmap() failed" before the game gives its own one line). Only the main
// thread ever writes there, and it is here meanwhile, so nothing of ours is lost.
struct StderrCallado {
    int Copia = -1;
    StderrCallado() {
        std::fflush(stderr);
        int nulo = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nulo < 0) return;
        Copia = fcntl(2, F_DUPFD_CLOEXEC, 3);
        if (Copia >= 0 && dup2(nulo, 2) < 0) {
            close(Copia);
            Copia = -1;
        }
        close(nulo);
    }
    ~StderrCallado() {
        if (Copia < 0) return;
        std::fflush(stderr);
        dup2(Copia, 2);
        close(Copia);
    }
};

bool IntentaAbrir() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Runs in a thread of its own, so nothing may escape it: short of memory it stops, and each
// sound it did not reach is decoded at its first Play.
void PrecargaSonidos() noexcept {
    try {
        std::string carpeta = CarpetaPrograma() + "/Sonidos";
        std::unique_ptr<DIR, int (*)(DIR*)> d(opendir(carpeta.c_str()), closedir);
        if (!d) return;
        std::vector<std::string> rutas;
        while (dirent* e = readdir(d.get())) {
            std::string n = e->d_name;
            if (n.size() > 4 && (n.ends_with(".wav") || n.ends_with(".mp3"))) rutas.push_back(carpeta + "/" + n);
        }
        d.reset();
        for (const std::string& r : rutas) {
            if (Audio().Parar) return;
            Audio().Mezclador.Trozo(r);
        }
    } catch (...) {
    }
}

}  // namespace

void AbreAudioSDL() {
    auto& a = Audio();
    if (a.Intentado) return;
    a.Intentado = true;
    SilenciaALSA();
    {
        StderrCallado callado;
        Mix_Init(MIX_INIT_MP3);
        a.Abierto = IntentaAbrir();
        if (!a.Abierto) {
            // No device (a server, a test display): go on silently through the dummy driver.
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
            SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
            a.Abierto = IntentaAbrir();
        }
    }
    if (a.Abierto) {
        try {
            a.Cargador = std::thread(PrecargaSonidos);
        } catch (const std::system_error&) {
            // No thread to be had: each sound is decoded at its first Play instead.
        }
    }
}

void CierraAudioSDL() {
    auto& a = Audio();
    a.Parar = true;
    if (a.Cargador.joinable()) a.Cargador.join();
    if (a.Abierto) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        a.Abierto = false;
    }
}

bool SuenaSDL(const std::string& ruta) { return Audio().Abierto && Audio().Mezclador.Sonando(ruta); }

void OrdenSonido(std::string_view orden) {
    AbreAudioSDL();
    if (!Audio().Abierto) return;
    EjecutaOrdenSonido(Audio().Mezclador, orden);
}
