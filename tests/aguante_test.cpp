// A long run of the whole game on the null backend: start-up, the show, play, the level screens,
// lost craft and games and both looks, driven by seeded random keys, moves and clicks.
// After every frame the people's books must balance and every record index must be in range.
// The 20,000 frames are played in four parts from seeds of their own, which the test runner
// may run side by side; each part starts new games as they end, as a long sitting does: a
// careless pilot loses all four craft, a player who has had enough presses Esc.
// The seed is fixed, so that what the parts must see (a level end, a lost craft, a lost game
// and the next one, both looks) comes the same at every run; AGUANTE_SEMILLA=n plays other
// games (and runs them outside the sanitizer build), and a failure names its seed and part.
// A seed plays the same frames whichever compiler built the test: every draw is made in its own
// statement, never two in one call's arguments, whose order C++ leaves to the compiler. Each
// part prints a digest of the state after every frame; AGUANTE_TRAZA=folder also writes it frame
// by frame, to compare two builds line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "base/estado.h"
#include "base/rutinas.h"
#include "game/principal.h"
#include "platform/nulo.h"
#include "tests/apoyo/carpeta.h"
#include "tests/apoyo/digesto.h"

namespace {

constexpr int Partes = 4;
constexpr int64_t FotogramasMinimos = 20000 / Partes;
// A game that runs this long without ending is ended by Esc, so the run sees many starts.
constexpr int64_t FotogramasPorPartidaMaximos = 3000;

// Thrown from a hook when a rule breaks or the run has played enough: it leaves the game at
// once, as the end of the program does.
struct Basta {};

// What the run went through, so it cannot quietly stop exercising any of it.
struct Recorrido {
    int64_t fotogramas = 0;  // frames of play, each starting with the keys read
    int partidas = 0, avances = 0, perdidas = 0, perdidasPartida = 0, fotogramasSpectrum = 0,
        fotogramasNormales = 0;
    int partidasTrasPerder = 0;  // games started after a game over
    int partidasEnBlanco = 0;    // games that ended before their first frame of play
    uint64_t huella = DigestoVacio;  // digest of the state after every frame
};

template <class T>
void Mezcla(uint64_t& h, const T& v) { MezclaBytes(h, &v, sizeof v); }

// What a frame left that another build must reproduce: the game's generator (every draw it
// made), the view, the craft, the level, the people's books and every UFO's place.
uint64_t Huella(uint64_t h) {
    Mezcla(h, EstadoAleatorio());
    for (int32_t v : {ScrollX, ScrollY, int32_t(NaveX), int32_t(NaveY), int32_t(NaveActual), int32_t(RumboNave),
                      int32_t(Fase), int32_t(ModoSpectrum), int32_t(Pausa), int32_t(Libres), int32_t(Abducidas),
                      int32_t(Salvadas), int32_t(Liberadas), int32_t(Muertas), int32_t(NumOvnis)})
        Mezcla(h, v);
    for (int i = 1; i <= NumOvnis && i <= 100; i++) {
        Mezcla(h, Ovnis[i].X);
        Mezcla(h, Ovnis[i].Y);
    }
    return h;
}

// The first broken rule of the state as it stands, or empty.
std::string Incumplida() {
    std::ostringstream e;
    auto fuera = [&](const char* que, int i, int64_t v, int64_t minimo, int64_t maximo) {
        if (e.tellp() == 0 && (v < minimo || v > maximo))
            e << que << (i >= 0 ? "[" + std::to_string(i) + "]" : "") << " = " << v
              << " outside " << minimo << ".." << maximo;
    };
    fuera("NumGente", -1, NumGente, 0, 100);
    const std::pair<const char*, int32_t> cuentas[] = {{"Libres", Libres}, {"Abducidas", Abducidas},
        {"Salvadas", Salvadas}, {"Liberadas", Liberadas}, {"Muertas", Muertas}};
    for (const auto& [nombre, valor] : cuentas) fuera(nombre, -1, valor, 0, NumGente);
    const int64_t suma = int64_t(Libres) + Abducidas + Salvadas + Liberadas + Muertas;
    if (e.tellp() == 0 && suma != NumGente)
        e << "the people counters add up to " << suma << ", NumGente is " << NumGente;
    fuera("Fase", -1, Fase, 1, 5);
    fuera("NaveActual", -1, NaveActual, -1, 4);
    fuera("RumboNave", -1, RumboNave, 0, 31);
    fuera("NumOvnis", -1, NumOvnis, 0, 100);
    fuera("NumDrones", -1, NumDrones, 0, 100);
    fuera("NumAves", -1, NumAves, 0, 100);
    fuera("NumPasajeros", -1, NumPasajeros, 0, 100);
    for (int i = 1; i <= NumPasajeros; i++) fuera("Pasajeros", i, Pasajeros[i], 0, NumGente);
    for (int i = 1; i <= NumOvnis && i <= 100; i++) {
        const TipoOvni& o = Ovnis[i];
        if (o.Cargando > 0 && o.Destruido == 0) fuera("Ovnis.Cautivo", i, o.Cautivo, 1, NumGente);
        fuera("Ovnis.Impactos", i, o.Impactos, 0, 5);
        fuera("Ovnis.CuadroExplosion", i, o.CuadroExplosion, 0, 8);
    }
    for (int i = 1; i <= NumGente && i <= 100; i++) {
        fuera("Gente.Figura", i, Gente[i].Figura, 0, 3);
        fuera("Gente.Cuadro", i, Gente[i].Cuadro, 0, 3);
        fuera("Gente.CuadroGolpe", i, Gente[i].CuadroGolpe, 0, 2);
    }
    for (int i = 1; i <= NumDrones && i <= 100; i++) fuera("Drones.Cuadro", i, Drones[i].Cuadro, 0, 3);
    for (int i = 1; i <= NumAves && i <= 100; i++) fuera("Aves.Cuadro", i, Aves[i].Cuadro, 0, 2);
    for (int i = 1; i <= 80; i++) fuera("Vehiculos.Modelo", i, Vehiculos[i].Modelo, 0, 8);
    for (int i = 1; i <= NumBarcas && i <= 6; i++) fuera("Barcas.Rumbo", i, Barcas[i].Rumbo, 0, 15);
    for (int i = 1; i <= 10; i++) fuera("Misiles.Rumbo", i, Misiles[i].Rumbo, 0, 31);
    for (int i = 1; i <= NumNodrizas && i <= 4; i++) {
        fuera("Nodrizas.Cuadro", i, Nodrizas[i].Cuadro, -1, 2);
        fuera("Nodrizas.Impactos", i, Nodrizas[i].Impactos, 0, 11);
        fuera("Nodrizas.Anillo", i, Nodrizas[i].Anillo, 0, 12);
    }
    return e.str();
}

// One run: the player's hands, the aimed missiles and the checks, all from one seed.
class Partidas {
public:
    explicit Partidas(uint64_t semilla, std::ostream* traza = nullptr) : azar_(semilla), traza_(traza) {}

    Recorrido r;
    std::string fallo;

    void Juega() {
        Activa() = this;
        while (r.fotogramas < FotogramasMinimos && fallo.empty() && r.partidasEnBlanco == 0) UnaPartida();
        NuloAlBombear(nullptr);
        NuloAlCopiarVista(nullptr);
        TrazaLlamada = nullptr;
        Activa() = nullptr;
    }

private:
    std::mt19937_64 azar_;
    std::ostream* traza_;
    int64_t inicioPartida_ = 0;
    int64_t disparoCada_ = 0;  // frames between aimed missiles this game
    int64_t choqueDesde_ = 0;  // from this frame the player flies at the tower's tip...
    bool chocado_ = false;     // ...until a craft is lost,
    bool hastaPerder_ = false; // or, this game, until all four are
    uint8_t fase_ = 1;
    int16_t nave_ = -1;

    static Partidas*& Activa() {
        static Partidas* p = nullptr;
        return p;
    }
    int Dado(int caras) { return int(azar_() % uint64_t(caras)); }

    void UnaPartida() {
        NuloReinicia();
        FijaEstadoAleatorio(azar_() | 1);
        NuloFijaReloj(float(Dado(100000)) / 8);
        NuloFijaCarpeta(CarpetaConArchivos().string());
        // The first game shoots often enough to see a level end; the others vary.
        static const int64_t cadencias[] = {20, 50, 120};
        disparoCada_ = r.partidas == 0 ? cadencias[0] : cadencias[Dado(3)];
        inicioPartida_ = r.fotogramas;
        choqueDesde_ = r.fotogramas + 300 + Dado(700);
        chocado_ = false;
        // The first game is lost by its craft, so every part sees a game over and a game after
        // it; the others now and then. It first plays on to its first level end (or for a good
        // while), so every part sees one too.
        hastaPerder_ = r.partidas == 0 || Dado(3) == 0;
        if (r.partidas == 0) choqueDesde_ = r.fotogramas + 2500;
        fase_ = 1;
        nave_ = -1;
        r.partidasTrasPerder += r.perdidasPartida > 0;
        r.partidas++;
        // The first game starts in the Spectrum look; ten F12s bring the frame delay from 100
        // to 0. The first key ends the first-key wait.
        if (r.partidas == 1) NuloEncolaTecla(CodF8);
        for (int i = 0; i < 10; i++) NuloEncolaTecla(CodF12);
        if (Dado(6)) NuloEncolaTecla(CodEsc);  // skip the show, or watch it for a while
        NuloAlBombear([](uint64_t) { Activa()->AlBombear(); });
        NuloAlCopiarVista([](uint64_t) { Activa()->TrasFotograma(); });
        TrazaLlamada = [](const char* nombre) {
            if (std::strcmp(nombre, "LeeTeclado") == 0) Activa()->r.fotogramas++;
        };
        EnCarpeta en(CarpetaConArchivos());
        try {
            const int estado = ArrancaJuego();
            fallo = "the game returned " + std::to_string(estado) + " instead of ending";
        } catch (const FinPrograma&) {
            r.perdidasPartida += Jugando == -1;  // the game-over screen ends it in play
        } catch (const Basta&) {
        }
        if (fallo.empty()) fallo = Rompe();
        // Cut short by the end of the run is not blank; ending at once would loop for ever.
        if (r.fotogramas == inicioPartida_ && r.fotogramas < FotogramasMinimos) r.partidasEnBlanco++;
    }

    std::string Rompe() {
        const std::string e = Incumplida();
        if (!e.empty()) return e + " (frame " + std::to_string(r.fotogramas) + ")";
        return {};
    }

    // A modal screen answers Esc: it closes the level and congratulations screens by its
    // character and ends the game from the game-over screen.
    void AlBombear() {
        if (NuloHayModal() && NuloEventosPendientes() == 0) NuloEncolaPulsacion(CodEsc);
    }

    void TrasFotograma() {
        fallo = Rompe();
        if (!fallo.empty() || r.fotogramas >= FotogramasMinimos) throw Basta{};
        if (Fase != fase_) {
            r.avances += Fase > fase_;
            if (r.partidas == 1 && Fase > fase_) choqueDesde_ = std::min(choqueDesde_, r.fotogramas + 100);
            fase_ = Fase;
            nave_ = NaveActual;
        }
        if (NaveActual > nave_ && nave_ >= 0) {
            r.perdidas += NaveActual - nave_;
            chocado_ = chocado_ || (r.fotogramas >= choqueDesde_ && !hastaPerder_);
        }
        nave_ = NaveActual;
        (ModoSpectrum ? r.fotogramasSpectrum : r.fotogramasNormales)++;
        r.huella = Huella(r.huella);
        if (traza_) *traza_ << r.fotogramas << ' ' << std::hex << r.huella << std::dec << '\n';
        if (EnIntro == -1) {
            if (Dado(50) == 0) NuloEncolaTecla(CodEsc);
            return;
        }
        if (NuloEventosPendientes() < 4) {
            if (r.fotogramas >= choqueDesde_ && !chocado_ && Fase < 5) VueloAlPincho();
            else Mano();
        }
        // No hits for a pilot out to lose the game: a level end would give the craft back.
        const bool aPerder = hastaPerder_ && r.fotogramas >= choqueDesde_;
        if (disparoCada_ && r.fotogramas % disparoCada_ == 0 && !aPerder) MisilGuiado();
        if (r.fotogramas - inicioPartida_ > FotogramasPorPartidaMaximos && !aPerder) NuloEncolaTecla(CodEsc);
    }

    // The player: held keys pressed and let go, the pointer moved, clicks, and now and then a
    // look switch, a pause or the manual.
    void Mano() {
        static const int16_t sostenidas[] = {CodArriba, CodAbajo, CodIzquierda, CodDerecha,
                                             CodEspacio, CodControl};
        const int u = Dado(10000);
        const float x = 456 + float(Dado(1024));
        const float y = 28 + float(Dado(1024));
        if (u < 600) {
            const int16_t tecla = sostenidas[Dado(6)];
            NuloEncolaTecla(tecla, Dado(3) != 0);
        }
        else if (u < 900) NuloEncolaRaton(0, x, y, false);
        else if (u < 1000) NuloEncolaRaton(1, x, y);
        else if (u < 1050) NuloEncolaRaton(2, x, y);
        // Back to the normal look sooner than away from it: only there do missiles fly and
        // levels end.
        else if (u < 1150) { if (u < (ModoSpectrum ? 1130 : 1070)) NuloEncolaTecla(CodF8); }
        else if (u < 1160) NuloEncolaTecla(CodF2);
        else if (u < 1162) NuloEncolaTecla(CodF1);
        else if (u < 1170) NuloEncolaTecla(CodF12);
        else if (Pausa == 1 && u < 1280) NuloEncolaTecla(CodF2);
    }

    // A careless pilot, so craft are lost: the pointer towards the tower's tip (3039, 2119),
    // which destroys what touches it, and full speed.
    void VueloAlPincho() {
        if (Pausa == 1) NuloEncolaTecla(CodF2);
        // Let go of what the hands held: Down would keep the craft at its slowest, a side key
        // would turn it away.
        if (TeclaAbajo) NuloEncolaTecla(CodAbajo, false);
        if (TeclaIzquierda) NuloEncolaTecla(CodIzquierda, false);
        if (TeclaDerecha) NuloEncolaTecla(CodDerecha, false);
        const double dx = 3039.0 - (ScrollX + 512), dy = 2119.0 - (ScrollY + 512);
        const double d = std::max(1.0, std::hypot(dx, dy)), k = std::min(1.0, 400.0 / d);
        NuloEncolaRaton(0, float(456 + 512 + dx * k), float(28 + 512 + dy * k), false);
        NuloEncolaTecla(CodArriba);
    }

    // A hit now and then, so the levels end: a still missile put where its next move finds a
    // UFO (or, once none is left, a mothership) inside its box, in a frame that moves missiles.
    void MisilGuiado() {
        if (ModoSpectrum == 1 || Pausa == 1 || NaveCaida != 0) return;
        int libre = 0;
        for (int s = 1; s <= 10 && !libre; s++)
            if (Misiles[s].EnVuelo == 0) libre = s;
        if (!libre) return;
        int16_t x = 0, y = 0;
        bool blanco = false;
        // Rather a UFO with nobody aboard: a missile kills the captive too, and the dead end games.
        for (int k = 0; k < 16 && !blanco; k++) {
            const int i = 1 + Dado(NumOvnis ? NumOvnis : 1);
            const TipoOvni& o = Ovnis[i];
            if (NumOvnis && o.Destruido == 0 && o.Explotando == 0 && (o.Cargando == 0 || k >= 8)) {
                x = int16_t(o.X + 5), y = int16_t(o.Y + 5);
                blanco = true;
            }
        }
        for (int i = 1; i <= NumNodrizas && !blanco; i++) {
            const TipoNodriza& n = Nodrizas[i];
            if (n.Inactiva == 0 && n.Viva == -1) {
                x = int16_t(n.X + 173), y = int16_t(n.Y + 173);
                blanco = true;
            }
        }
        if (!blanco) return;
        TipoMisil& m = Misiles[libre];
        m = TipoMisil{};
        m.X = x;
        m.Y = y;
        m.EnVuelo = -1;
    }
};

// The run belongs to the sanitizer build, where memory errors show; elsewhere only on request.
bool ConSanitizador() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

uint64_t Semilla() {
    if (const char* s = std::getenv("AGUANTE_SEMILLA")) return std::strtoull(s, nullptr, 10);
    return 1;
}

class Aguante : public ::testing::TestWithParam<int> {};

TEST_P(Aguante, CincoMilFotogramasConLasCuentasEnOrden) {
    if (!ConSanitizador() && !std::getenv("AGUANTE_SEMILLA"))
        GTEST_SKIP() << "runs in the sanitizer build, or here with AGUANTE_SEMILLA set";
    const uint64_t semilla = Semilla();
    const int parte = GetParam();
    const std::string repite = "AGUANTE_SEMILLA=" + std::to_string(semilla) + " (part " + std::to_string(parte) + ")";
    std::cout << repite << std::endl;
    std::ofstream traza;
    if (const char* carpeta = std::getenv("AGUANTE_TRAZA"))
        traza.open(std::string(carpeta) + "/aguante_" + std::to_string(semilla) + "_" + std::to_string(parte) + ".txt");
    const auto t0 = std::chrono::steady_clock::now();
    Partidas p(semilla * Partes + uint64_t(parte), traza.is_open() ? &traza : nullptr);
    p.Juega();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const Recorrido& r = p.r;
    std::cout << r.fotogramas << " frames in " << s << " s: " << r.partidas << " games, "
              << r.avances << " level advances, " << r.perdidas << " craft lost, "
              << r.perdidasPartida << " games lost, " << r.fotogramasSpectrum << " Spectrum and "
              << r.fotogramasNormales << " normal views; digest " << std::hex << std::setw(16)
              << std::setfill('0') << r.huella << std::dec << std::endl;
    ASSERT_TRUE(p.fallo.empty()) << p.fallo << "; repeat with " << repite;
    EXPECT_EQ(r.partidasEnBlanco, 0) << "a game ended before its first frame; " << repite;
    EXPECT_GE(r.perdidasPartida, 1) << "no game was lost; " << repite;
    EXPECT_GE(r.partidasTrasPerder, 1) << "no game started after a lost one; " << repite;
    EXPECT_GE(r.avances, 1) << repite;
    EXPECT_GE(r.perdidas + r.perdidasPartida, 1) << repite;
    EXPECT_GE(r.fotogramasSpectrum, 1) << repite;
    EXPECT_GE(r.fotogramasNormales, 1) << repite;
}

INSTANTIATE_TEST_SUITE_P(Partes, Aguante, ::testing::Range(0, Partes));

}  // namespace
