// Missile hits on a mothership: the hit blast, the held mothership of levels 1 to 4 and the
// level-5 destruction ring, frame by frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "assets/formularios.h"
#include "craft/teclado.h"
#include "game/panel.h"
#include "tests/apoyo/nodriza_comun.h"
#include "tests/apoyo/traza.h"

namespace {

constexpr Color Fondo = RGB(0, 0, 90);
constexpr Color Cuerpo = RGB(0, 0, 200);
// Explosion frame f shows in its own colour.
constexpr Color ColorCuadro(int f) { return RGB(10 + 20 * f, 200, 0); }

// Blast top-lefts around a mothership at map (X, Y): (X - 350 + x, Y - 350 + y).
constexpr int AnilloX[12] = {481, 550, 600, 618, 597, 544, 477, 410, 362, 343, 362, 414};
constexpr int AnilloY[12] = {338, 360, 413, 482, 552, 603, 621, 600, 547, 479, 409, 357};

class Impactos : public ConNodrizas {
protected:
    void SetUp() override {
        ConNodrizas::SetUp();
        // Set up again within a test: the earlier patterns give the sheets back first, or the
        // last one out would leave a pattern in them for the tests that follow.
        explosion_.reset();
        cuerpo_.reset();
        explosion_ = std::make_unique<HojaDePrueba>(FormNave().TiraExplosion);
        for (int f = 0; f <= 7; f++) {
            explosion_->Celda(64 * f, 1, 64, 63, ColorCuadro(f));
            explosion_->Celda(64 * f, 65, 64, 63, Negro);
        }
        cuerpo_ = std::make_unique<HojaDePrueba>(FormNodrizaV().Nave);
        for (int c = 0; c <= 2; c++) {
            cuerpo_->Celda(401 * c + 200, 200, 4, 4, Cuerpo);
            cuerpo_->Celda(401 * c + 200, 401 + 200, 4, 4, Negro);
        }
    }
    void TearDown() override {
        explosion_.reset();
        cuerpo_.reset();
        ConNodrizas::TearDown();
    }

    // One frame of the motherships with the views cleared first; what it sent and pumped.
    struct Paso {
        std::vector<std::string> sonidos;
        uint64_t bombeos;
    };
    Paso Fotograma() {
        Caja(PicVisible, 0, 0, 1023, 1023, Fondo);
        Caja(PicScroll, 0, 0, 1023, 1023, Fondo);
        const size_t s0 = NuloOrdenesSonido().size();
        const uint64_t b0 = NuloBombeos();
        MueveNodrizas();
        return {{NuloOrdenesSonido().begin() + long(s0), NuloOrdenesSonido().end()},
                NuloBombeos() - b0};
    }
    static Recuadro Blast(int f) { return CajaDeColor(PicVisible, ColorCuadro(f)); }

    std::unique_ptr<HojaDePrueba> explosion_, cuerpo_;
};

const std::vector<std::string>& Bomba() {
    static const std::vector<std::string> v = {Sonido("Stop", "bomba.wav"), Sonido("Play", "bomba.wav")};
    return v;
}

// Eight frames at the missile's top-left, one hit counted in the first; a later hit moves the
// rest of the blast and is not counted; out of view nothing advances.
TEST_F(Impactos, ExplosionDeUnImpacto) {
    TipoNodriza& n = EnJuego(1, 3100, 3100);
    n.Tocada = -1;
    n.ImpactoX = 3300;
    n.ImpactoY = 3250;
    int x = 300;
    for (int f = 0; f <= 7; f++) {
        SCOPED_TRACE(f);
        if (f == 2) {  // out of view for a frame
            ScrollX = 5000;
            const Paso p = Fotograma();
            EXPECT_EQ(p.bombeos, 0u);
            EXPECT_EQ(n.CuadroExplosion, 2);
            ScrollX = 3000;
        }
        if (f == 4) {  // a new hit while the blast plays
            n.ImpactoX = 3500;
            x = 500;
        }
        const Paso p = Fotograma();
        EXPECT_EQ(p.bombeos, 10000u);
        EXPECT_EQ(p.sonidos, f == 0 ? Bomba() : std::vector<std::string>{});
        const Recuadro r = Blast(f);
        EXPECT_EQ(r.x, x);
        EXPECT_EQ(r.y, 250);
        EXPECT_EQ(r.ancho, 128);
        EXPECT_EQ(n.Impactos, 1);
        EXPECT_EQ(n.Tocada, f == 7 ? 0 : -1);
        EXPECT_EQ(n.CuadroExplosion, f == 7 ? 0 : f + 1);
        // The blast is on the shown view, the body in the back buffer.
        EXPECT_EQ(CajaDeColor(PicScroll, Cuerpo).x, 300);
    }
    EXPECT_EQ(Fotograma().bombeos, 0u);
}

// Levels 1 to 4: the eleventh hit shows one frame and the mothership then takes no more.
TEST_F(Impactos, RetenidaTrasOnceImpactos) {
    for (uint8_t fase = 1; fase <= 4; fase++) {
        SCOPED_TRACE("level " + std::to_string(fase));
        SetUp();
        TipoNodriza& n = EnJuego(1, 3100, 3100);
        n.Tocada = -1;
        n.Impactos = 10;
        Fase = fase;
        EXPECT_EQ(Fotograma().sonidos, Bomba());
        EXPECT_EQ(n.Impactos, 11);
        EXPECT_EQ(n.CuadroExplosion, 1);
        for (int f = 0; f < 20; f++) {
            n.ImpactoX = int16_t(3000 + 10 * f);
            const Paso p = Fotograma();
            EXPECT_EQ(p.bombeos, 0u) << "frame " << f;
            EXPECT_TRUE(p.sonidos.empty()) << "frame " << f;
        }
        EXPECT_EQ(n.Impactos, 11);
        EXPECT_EQ(n.Tocada, -1);
        EXPECT_EQ(n.Anillo, 0);
        EXPECT_EQ(n.Inactiva, 0);
        EXPECT_EQ(NodrizasDestruidas, 0);
    }
}

// Level 5: the eleventh hit's frame only counts it; from the next frame in view, twelve ring
// blasts one a frame, then three frames of all twelve, and the mothership is gone. A mothership
// held since an earlier level rings the same way, from frame 1 of the blast.
TEST_F(Impactos, AnilloDeDestruccion) {
    for (bool retenida : {false, true}) {
        SCOPED_TRACE(retenida ? "held" : "hit in level 5");
        SetUp();
        TipoNodriza& n = EnJuego(1, 3100, 3100);
        n.Tocada = -1;
        n.Impactos = 10;
        Fase = retenida ? 2 : 5;
        EXPECT_EQ(Fotograma().bombeos, 10000u);  // the eleventh hit
        EXPECT_EQ(n.Anillo, 0);
        EXPECT_EQ(n.CuadroExplosion, 1);
        Fase = 5;
        // A course under way is held through the ring.
        n.Direccion = u'E';
        n.Velocidad = 8;
        const uint8_t contador = n.Contador;
        Traza t;
        for (int k = 1; k <= 15; k++) {
            SCOPED_TRACE(k);
            if (k == 5) {  // out of view: the ring waits
                ScrollY = 100;
                EXPECT_EQ(Fotograma().bombeos, 0u);
                EXPECT_EQ(n.Anillo, 4);
                ScrollY = 3000;
            }
            EXPECT_EQ(n.Anillo, k <= 12 ? k - 1 : 12);
            const int c = k % 8;
            const Paso p = Fotograma();
            if (k <= 12) {
                std::vector<std::string> sonidos = Bomba();
                if (k == 8) sonidos.insert(sonidos.begin(), {"Close All", Sonido("Play", "bomba.wav")});
                EXPECT_EQ(p.sonidos, sonidos);
                EXPECT_EQ(p.bombeos, 40000u);
                const Recuadro r = Blast(c);
                EXPECT_EQ(r.x, 100 - 350 + AnilloX[k - 1]);
                EXPECT_EQ(r.y, 100 - 350 + AnilloY[k - 1]);
                EXPECT_EQ(r.ancho, 128);
            } else {
                EXPECT_EQ(p.sonidos, (std::vector<std::string>{Sonido("Stop", "bomba.wav"),
                                                               Sonido("Play", "Explosion_Gorda.mp3")}));
                EXPECT_EQ(p.bombeos, 20000u);
                for (int j = 0; j < 12; j++)
                    EXPECT_EQ(PicVisible.Pixel(100 - 350 + AnilloX[j] + 64, 100 - 350 + AnilloY[j] + 64),
                              ColorCuadro(c)) << "point " << j;
            }
            EXPECT_EQ(n.Inactiva, k == 15 ? -1 : 0);
            // Drawn to the end, its last frame included, where the ring began.
            EXPECT_EQ(CajaDeColor(PicScroll, Cuerpo).x, 300);
            if (k < 15) {  // the last frame ends the ring before the course step
                EXPECT_EQ(n.X, 3100);
                EXPECT_EQ(n.Contador, contador);
            }
        }
        EXPECT_EQ(CuentaOrden("Close All"), 1);
        EXPECT_EQ(n.Viva, 0);
        EXPECT_EQ(n.Anillo, 0);
        EXPECT_EQ(n.CuadroExplosion, 0);
        EXPECT_EQ(NodrizasDestruidas, 1);
        EXPECT_EQ(t.Llamadas, std::vector<std::string>{"PintaEnemigos"});
        const Paso despues = Fotograma();
        EXPECT_EQ(despues.bombeos, 0u);
        EXPECT_EQ(CajaDeColor(PicScroll, Cuerpo).ancho, 0);
    }
}

// F8 pressed during a hit blast's pumps: the body that follows is drawn in the new look.
TEST_F(Impactos, F8DuranteLaExplosion) {
    FormPrincipal.AlPulsarTecla = Form_KeyDown;
    MuestraVentanaPrincipal(FormPrincipal);
    HojaDePrueba spectrum(FormSpritesSpectrum().Nave);
    const Color verde = RGB(0, 150, 0);
    spectrum.Celda(401 + 200, 200, 4, 4, verde);
    spectrum.Celda(401 + 200, 401 + 200, 4, 4, Negro);
    TipoNodriza& n = EnJuego(1, 3100, 3100);
    n.Cuadro = 0;
    n.Tocada = -1;
    n.ImpactoX = n.ImpactoY = 3300;
    NuloEncolaTecla(CodF8);
    Fotograma();
    EXPECT_EQ(ModoSpectrum, 1);
    EXPECT_EQ(CajaDeColor(PicScroll, verde).x, 300);
    EXPECT_EQ(CajaDeColor(PicScroll, Cuerpo).ancho, 0);
}

// The ring with the real pictures over the town: every blast shows in its 128 box, on the shown
// view only. With VANTRELLE_VOLCADO set to a folder, each frame's view is written there as
// anillo_<k>.bmp, to look at.
TEST(AnilloReal, CadaExplosionSeVe) {
    PreparaNave();
    NumNodrizas = 4;
    IniciaNodrizas();
    TiradaFija = TiradaAcotada;
    TiradaDePrueba() = 1;
    Fase = 5;
    ScrollX = ScrollY = 3000;
    TipoNodriza& n = Nodrizas[1];
    n.Inactiva = 0;
    n.X = 3150;
    n.Y = 3100;
    n.Velocidad = 0;
    n.Tocada = -1;
    n.Impactos = 11;
    n.CuadroExplosion = 1;
    const char* carpeta = std::getenv("VANTRELLE_VOLCADO");
    Superficie antes(1024, 1024);
    for (int k = 1; k <= 15; k++) {
        SCOPED_TRACE(k);
        BitBlt(PicScroll, 0, 0, 1024, 1024, FormMapa().PicMapa, ScrollX, ScrollY, Rop::SRCCOPY);
        BitBlt(PicVisible, 0, 0, 1024, 1024, PicScroll, 0, 0, Rop::SRCCOPY);
        BitBlt(antes, 0, 0, 1024, 1024, PicVisible, 0, 0, Rop::SRCCOPY);
        MueveNodrizas();
        const int j = k <= 12 ? k - 1 : 0;
        const int x = 150 - 350 + AnilloX[j], y = 100 - 350 + AnilloY[j];
        int cambiados = 0;
        for (int v = y; v < y + 128; v++)
            for (int u = x; u < x + 128; u++) cambiados += PicVisible.Pixel(u, v) != antes.Pixel(u, v);
        EXPECT_GT(cambiados, 100);
        if (carpeta) GuardaBMP(PicVisible, std::string(carpeta) + "/anillo_" + std::to_string(k) + ".bmp");
    }
    TiradaFija = nullptr;
    EXPECT_EQ(n.Inactiva, -1);
}

// The fourth mothership gone with no UFO left wins the game from inside the ring's last frame.
TEST_F(Impactos, LaUltimaGanaLaPartida) {
    Fase = 5;
    OvnisRestantes = 0;
    NodrizasDestruidas = 3;
    TipoNodriza& n = EnJuego(4, 3100, 3100);
    n.Tocada = -1;
    n.Impactos = 11;
    n.Anillo = 12;
    n.CuadroExplosion = 7;
    bool pedida = false;
    NuloAlBombear([&](uint64_t b) {
        if (b > 20000 && !pedida) {
            pedida = true;
            NuloEncolaPulsacion(CodEspacio);  // closes the congratulations
        }
    });
    EXPECT_THROW(MueveNodrizas(), FinPrograma);
    EXPECT_TRUE(pedida);
    EXPECT_EQ(NodrizasDestruidas, 4);
    EXPECT_EQ(Jugando, 0);
}

}  // namespace
