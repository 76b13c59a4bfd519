// The pace of play through the real window's pump and the frame loop, on a clock the test drives:
// every frame lasts what its delay counts, and a stall (the process stopped, a slow disk, a
// dragged window) is followed by at most a short catch-up, never a burst of frames.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/formularios.h"
#include "base/estado.h"
#include "craft/despegue.h"
#include "game/principal.h"
#include "platform/interno.h"
#include "platform/plataforma.h"
#include "platform/sdl_interno.h"
#include "tests/apoyo/en_juego.h"

namespace {

constexpr int64_t Ms = 1'000'000;  // ns
constexpr int64_t Segundo = 1000 * Ms;
constexpr int64_t FotogramaNormal = 30 * Ms;   // the default delay, 100,001 pumps
constexpr int64_t FotogramaCopia = 8'333'333;  // 1/120 s: the fastest whole copies come
constexpr int64_t Holgura = 1'100'000;         // how far a frame may end from its time
constexpr int32_t BombeosNormales = 100'001;

// Time moves only when the test says (drawing, a stall) or the pump sleeps.
struct TipoRelojFalso {
    int64_t Ns = 0;
    int64_t NumSiestas = 0;  // sleeps that took some time
};
TipoRelojFalso Falso;

int64_t AhoraFalso() { return Falso.Ns; }
// A processor counter at 2.5 GHz that started long before the clock's zero.
uint64_t TicsFalsos() { return 7'000'000'000u + uint64_t(Falso.Ns) * 5 / 2; }
void DuermeFalso(int64_t hasta) {
    if (hasta <= Falso.Ns) return;
    Falso.Ns = hasta;
    Falso.NumSiestas++;
}
const TipoRelojSDL RelojFalso{AhoraFalso, TicsFalsos, DuermeFalso};

int16_t PeldanoSubida = 254;  // the launch's rise, step by step

// The window lives as long as the process: opened once, on SDL's drivers that need no device,
// the size of that display, so whole frames go out unscaled as on a full-size screen.
SDL_Rect AbreVentanaUnaVez() {
    static const SDL_Rect lugar = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        AbrePantallaSDL();
        SDL_Rect pantalla{0, 0, 1920, 1080};
        SDL_GetDisplayBounds(0, &pantalla);
        ReiniciaEstado();
        FormPrincipal.Lienzo.Crea(std::min(pantalla.w, 1920), std::min(pantalla.h, 1080));
        CargaCatalogo();
        MuestraVentanaPrincipal(FormPrincipal);
        const Superficie& lienzo = FormPrincipal.Lienzo;
        return SDL_Rect{FormPrincipal.X, FormPrincipal.Y, lienzo.Ancho, lienzo.Alto};
    }();
    return lugar;
}

class RitmoSDL : public ::testing::Test {
protected:
    void SetUp() override {
        const SDL_Rect ventana = AbreVentanaUnaVez();
        // A game in play over the town's centre, the view shown.
        ReiniciaEstado();
        FormPrincipal.Lienzo.Crea(ventana.w, ventana.h);
        RegistraVentanaPrincipal(FormPrincipal, ventana.x, ventana.y);
        MuestraSuperficie(PicMapitaBuf, true);
        MuestraSuperficie(PicVisible, true);
        PonJuegoEnMarcha();
        Retardo = 100;
        PeldanoSubida = 254;
        Falso = TipoRelojFalso{};
        Falso.Ns = 5'000 * Segundo;
        FijaRelojSDL(&RelojFalso);
    }
    void TearDown() override { FijaRelojSDL(nullptr); }
};

// What a case plays, a step at a time: frames of the frame loop, or the launch's rise, whose
// steps each show a whole stretched frame with no counted wait.
enum Escena { Fotogramas, Subida };

void DaPaso(Escena e) {
    if (e == Fotogramas) {
        JuegaFotograma();
        return;
    }
    SubeNave(PeldanoSubida);
    PeldanoSubida = PeldanoSubida > 0 ? int16_t(PeldanoSubida - 1) : int16_t(254);
}

// How long each of `n` steps lasts, each drawing for `dibujo` ns before it shows and waits.
std::vector<int64_t> Juega(Escena e, int32_t n, int64_t dibujo) {
    std::vector<int64_t> duraciones;
    for (int32_t i = 0; i < n; i++) {
        const int64_t inicio = Falso.Ns;
        Falso.Ns += dibujo;
        DaPaso(e);
        duraciones.push_back(Falso.Ns - inicio);
    }
    return duraciones;
}

// Every step from `desde` on lasts `nominal`, and so do they all together.
void MiraDuraciones(const std::vector<int64_t>& duraciones, size_t desde, int64_t nominal) {
    int64_t total = 0;
    std::string fuera;  // "step: ms" of those that do not
    for (size_t i = desde; i < duraciones.size(); i++) {
        const int64_t d = duraciones[i];
        total += d;
        if (std::abs(d - nominal) > Holgura && fuera.size() < 200)
            fuera += " " + std::to_string(i) + ": " + std::to_string(double(d) / Ms);
    }
    EXPECT_TRUE(fuera.empty()) << "steps that do not last " << std::to_string(double(nominal) / Ms)
                               << " ms:" << fuera;
    const int64_t n = int64_t(duraciones.size() - desde);
    EXPECT_NEAR(double(total), double(n * nominal), double(Holgura)) << n << " steps together";
}

// A modal screen the player leaves after `paron` ns: the clock jumps while it waits for the key.
void EsperaEnPantallaModal(int64_t paron) {
    Ventana modal;
    modal.Lienzo.Crea(400, 300);
    modal.AlPulsarTecla = [&](int16_t, int16_t) {
        Falso.Ns += paron;
        CierraVentana(modal);
    };
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_SPACE;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    MuestraModal(modal, 6000, 4500);
    ASSERT_TRUE(modal.Cerrada);
}

}  // namespace

// In play the pace is the counted delay's, whatever the drawing costs up to the delay; whole
// frames, with or without a delay, come at most 120 a second; a machine slower than both runs
// at its own pace.
TEST_F(RitmoSDL, CadaFotogramaDuraLoQueCuentaSuRetardo) {
    struct Caso {
        const char* nombre;
        Escena escena;
        int32_t retardo;
        uint8_t pausa;
        int64_t dibujo;
        int64_t nominal;
    };
    const Caso casos[] = {
        {"retardo de partida", Fotogramas, 100, 0, 0, FotogramaNormal},
        {"retardo de partida, 5 ms de dibujo", Fotogramas, 100, 0, 5 * Ms, FotogramaNormal},
        {"el mas lento (F11)", Fotogramas, 500, 0, 3 * Ms, 5 * FotogramaNormal},
        {"retardo 10: mandan las copias", Fotogramas, 10, 0, 0, FotogramaCopia},
        {"el mas rapido (F12), 5 ms de dibujo", Fotogramas, 0, 0, 5 * Ms, FotogramaCopia},
        {"en pausa", Fotogramas, 100, 1, 0, FotogramaCopia},
        {"dibujo mas lento que el retardo", Fotogramas, 10, 0, 12 * Ms, 12 * Ms},
        {"subida del despegue", Subida, 100, 0, 1 * Ms, FotogramaCopia},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Retardo = c.retardo;
        Pausa = c.pausa;
        Juega(c.escena, 3, c.dibujo);  // into step
        MiraDuraciones(Juega(c.escena, 30, c.dibujo), 0, c.nominal);
    }
}

// A stall is followed by at most one hurried step, and what it makes up is less than a frame;
// after a modal screen the game picks up with nothing made up at all. The steps after it keep
// their own length.
TEST_F(RitmoSDL, TrasUnParonNoHayRafagaDeFotogramas) {
    struct Caso {
        const char* nombre;
        Escena escena;
        int32_t retardo;
        uint8_t pausa;
        bool modal;  // the stall comes while a modal screen waits for a key
        int64_t paron;
        int64_t nominal;
    };
    const Caso casos[] = {
        {"en juego, 1 s", Fotogramas, 100, 0, false, Segundo, FotogramaNormal},
        {"en juego, 10 s", Fotogramas, 100, 0, false, 10 * Segundo, FotogramaNormal},
        {"el mas lento, 10 s", Fotogramas, 500, 0, false, 10 * Segundo, 5 * FotogramaNormal},
        {"el mas rapido, 10 s", Fotogramas, 0, 0, false, 10 * Segundo, FotogramaCopia},
        {"en pausa, 10 s", Fotogramas, 100, 1, false, 10 * Segundo, FotogramaCopia},
        {"subida del despegue, 10 s", Subida, 100, 0, false, 10 * Segundo, FotogramaCopia},
        {"pantalla modal, 1 s", Fotogramas, 100, 0, true, Segundo, FotogramaNormal},
        {"pantalla modal, 10 s", Fotogramas, 100, 0, true, 10 * Segundo, FotogramaNormal},
    };
    constexpr int64_t Dibujo = 3 * Ms;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Retardo = c.retardo;
        Pausa = c.pausa;
        Juega(c.escena, 5, Dibujo);
        if (c.modal) EsperaEnPantallaModal(c.paron);
        else Falso.Ns += c.paron;
        const std::vector<int64_t> tras = Juega(c.escena, 20, Dibujo);
        int32_t apresurados = 0;
        int64_t recuperado = 0;
        for (int64_t d : tras) {
            if (d < c.nominal - Holgura) apresurados++;
            recuperado += c.nominal - d;
        }
        EXPECT_LE(apresurados, c.modal ? 0 : 1);
        EXPECT_LE(recuperado, c.modal ? Holgura : FotogramaNormal);
        EXPECT_GE(recuperado, -Holgura);
        MiraDuraciones(tras, 1, c.nominal);
    }
}

// The same counted one pump at a time, as a counted wait runs: after a stall in play fewer
// pumps than one default delay pass before the pump sleeps again; after a modal screen, hardly
// any.
TEST_F(RitmoSDL, TrasUnParonPocosBombeosSinEsperar) {
    struct Caso {
        const char* nombre;
        bool modal;
        int64_t paron;
        int32_t maxSinEsperar;
    };
    const Caso casos[] = {
        {"en juego, 1 s", false, Segundo, BombeosNormales},
        {"en juego, 10 s", false, 10 * Segundo, BombeosNormales},
        {"pantalla modal, 10 s", true, 10 * Segundo, BombeosNormales / 10},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (int i = 0; i < 3 * BombeosNormales; i++) BombeaMensajes();
        if (c.modal) EsperaEnPantallaModal(c.paron);
        else Falso.Ns += c.paron;
        const int64_t siestas = Falso.NumSiestas;
        int32_t sinEsperar = 0;
        while (Falso.NumSiestas == siestas && sinEsperar < 20 * BombeosNormales) {
            BombeaMensajes();
            if (Falso.NumSiestas == siestas) sinEsperar++;
        }
        EXPECT_LT(sinEsperar, c.maxSinEsperar);
    }
}
