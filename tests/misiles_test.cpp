// Missiles: launch tables, launch from alternating pylons, flight, view bounds, and hits on UFOs
// and motherships.
#include <gtest/gtest.h>

#include "assets/formularios.h"
#include "craft/misiles.h"
#include "craft/teclado.h"
#include "game/principal.h"
#include "invaders/ovnis.h"
#include "tests/apoyo/en_juego.h"
#include "tests/apoyo/nodriza_comun.h"
#include "tests/apoyo/traza.h"

namespace {

class Misiles_ : public ConNodrizas {
protected:
    void SetUp() override {
        ConNodrizas::SetUp();
        IniciaMisiles();
        NumOvnis = 30;
        for (int i = 1; i <= 100; i++) Ovnis[i].X = Ovnis[i].Y = -1000;  // far from every test
    }
    // A missile in slot s at map (x, y) flying heading h.
    static TipoMisil& EnVuelo(int s, int16_t x, int16_t y, int16_t h) {
        const int16_t rumbo = RumboNave;
        RumboNave = h;
        const uint8_t lado = LadoMisil;
        for (int k = 1; k < s; k++) Misiles[k].EnVuelo = -1;
        DisparaMisil();
        for (int k = 1; k < s; k++) Misiles[k].EnVuelo = 0;
        RumboNave = rumbo;
        LadoMisil = lado;
        RecargaMisil = 0;
        TipoMisil& m = Misiles[s];
        m.X = x;
        m.Y = y;
        return m;
    }
};

// The table by heading: step, then the left and the right pylon's offsets.
constexpr int16_t Tabla[32][6] = {
    {0, -4, -10, 26, 22, 26},    {1, -4, -13, 19, 18, 27},   {2, -4, -12, 14, 18, 27},
    {3, -4, -10, 7, 16, 26},     {3, -3, -15, 1, 9, 24},     {4, -3, -15, -5, 3, 22},
    {4, -2, -16, -9, -4, 21},    {4, -1, -15, -9, -9, 23},   {4, 0, -16, -9, -16, 22},
    {4, 1, -9, -13, -15, 18},    {4, 2, -5, -10, -16, 19},   {4, 3, 2, -12, -16, 15},
    {3, 3, 8, -13, -15, 9},      {3, 4, 16, -16, -10, 3},    {2, 4, 19, -16, -11, -4},
    {1, 4, 20, -15, -11, -9},    {0, 4, 19, -14, -12, -14},  {-1, 4, 23, -10, -8, -16},
    {-2, 4, 22, -3, -8, -16},    {-3, 4, 22, 2, -5, -16},    {-3, 3, 24, 9, 3, -13},
    {-4, 3, 27, 15, 9, -12},     {-4, 2, 26, 21, 15, -10},   {-4, 1, 25, 19, 19, -13},
    {-4, 0, 26, 22, 26, -9},     {-4, -1, 20, 23, 26, -8},   {-4, -2, 13, 21, 26, -8},
    {-4, -3, 8, 22, 27, -5},     {-3, -3, 3, 24, 25, 2},     {-3, -4, -5, 26, 22, 8},
    {-2, -4, -10, 26, 22, 15},   {-1, -4, -7, 27, 23, 20},
};

// Every heading launches from both pylons at the table's offsets, one full step ahead, and each
// step is the step eight headings back turned a quarter clockwise.
TEST_F(Misiles_, TablasDeLanzamiento) {
    for (int16_t h = 0; h < 32; h++) {
        SCOPED_TRACE(h);
        EXPECT_EQ(LanzaX1[h], Tabla[h][2]);
        EXPECT_EQ(LanzaY1[h], Tabla[h][3]);
        EXPECT_EQ(LanzaX2[h], Tabla[h][4]);
        EXPECT_EQ(LanzaY2[h], Tabla[h][5]);
        for (uint8_t lado : {uint8_t(0), uint8_t(1)}) {
            SetUp();
            RumboNave = h;
            LadoMisil = lado;
            DisparaMisil();
            const TipoMisil& m = Misiles[1];
            EXPECT_EQ(m.PasoX, Tabla[h][0]);
            EXPECT_EQ(m.PasoY, Tabla[h][1]);
            EXPECT_EQ(m.X, 3000 + 480 + Tabla[h][2 + 2 * lado] + 6 * Tabla[h][0]);
            EXPECT_EQ(m.Y, 3000 + 480 + Tabla[h][3 + 2 * lado] + 6 * Tabla[h][1]);
            EXPECT_EQ(m.Rumbo, h);
        }
        const int16_t* atras = Tabla[(h + 24) % 32];
        EXPECT_EQ(Tabla[h][0], -atras[1]);
        EXPECT_EQ(Tabla[h][1], atras[0]);
    }
}

// Slots in order, pylons in turn; with all ten in flight a launch only sets the cooldown and
// restarts the sound, and the pylon stays.
TEST_F(Misiles_, LanzamientoYRanuras) {
    ScrollX = 1000;
    ScrollY = 2000;
    DisparaMisil();
    EXPECT_EQ(Misiles[1].EnVuelo, -1);
    EXPECT_EQ(Misiles[1].X, 1000 + 470);
    EXPECT_EQ(Misiles[1].Y, 2000 + 482);
    EXPECT_EQ(LadoMisil, 1);
    EXPECT_EQ(RecargaMisil, 10);
    EXPECT_EQ(NuloOrdenesSonido(),
              (std::vector<std::string>{Sonido("Stop", "Misil.mp3"), Sonido("Play", "Misil.mp3")}));
    DisparaMisil();
    EXPECT_EQ(Misiles[2].X, 1000 + 480 + 22);
    EXPECT_EQ(LadoMisil, 0);
    Misiles[1].EnVuelo = 0;
    DisparaMisil();  // the lowest free slot
    EXPECT_EQ(Misiles[1].EnVuelo, -1);
    EXPECT_EQ(Misiles[3].EnVuelo, 0);
    for (int s = 1; s <= 10; s++) Misiles[s].EnVuelo = -1;
    const TipoMisil antes = Misiles[10];
    RecargaMisil = 0;
    const uint8_t lado = LadoMisil;
    DisparaMisil();
    EXPECT_EQ(LadoMisil, lado);
    EXPECT_EQ(RecargaMisil, 10);
    EXPECT_EQ(Misiles[10].X, antes.X);
    EXPECT_EQ(NuloOrdenesSonido().size(), 8u);
}

// The view test after the move keeps a missile whose top-left lies on -54 or 1024 and frees one
// a pixel further out.
TEST_F(Misiles_, BordesDeLaVista) {
    struct Caso {
        int16_t rumbo;
        int16_t vx, vy;  // view place before the move; a move is 24 along the axis
        bool sigue;
    } casos[] = {
        {24, -30, 500, true}, {24, -31, 500, false}, {8, 1000, 500, true}, {8, 1001, 500, false},
        {0, 500, -30, true},  {0, 500, -31, false},  {16, 500, 1000, true}, {16, 500, 1001, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.rumbo) + ": " + std::to_string(k.vx) + "," + std::to_string(k.vy));
        SetUp();
        TipoMisil& m = EnVuelo(1, int16_t(3000 + k.vx), int16_t(3000 + k.vy), k.rumbo);
        MueveMisiles();
        EXPECT_EQ(m.EnVuelo, k.sigue ? -1 : 0);
    }
}

// The sprite: shadow 60 left and 80 down, then mask and image, from the heading's column, where
// the missile stood before its move.
TEST_F(Misiles_, Dibujo) {
    HojaDePrueba hoja(FormNave().Misil);
    const Color rojo = RGB(200, 0, 0), gris = RGB(150, 150, 150);
    hoja.Celda(55 * 5 + 20, 20, 10, 10, rojo);
    hoja.Celda(55 * 5 + 20, 55 + 20, 10, 10, Negro);
    hoja.Celda(55 * 5 + 20, 110 + 20, 10, 10, gris);
    hoja.Celda(55 * 4 + 20, 20, 10, 10, Negro);  // the next column must not show
    TipoMisil& m = EnVuelo(1, 3300, 3400, 5);
    Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
    MueveMisiles();
    EXPECT_EQ(CajaDeColor(PicScroll, rojo).x, 320);
    EXPECT_EQ(CajaDeColor(PicScroll, rojo).y, 420);
    EXPECT_EQ(CajaDeColor(PicScroll, gris).x, 260);
    EXPECT_EQ(CajaDeColor(PicScroll, gris).y, 500);
    EXPECT_EQ(CajaDeColor(PicScroll, Negro).ancho, 0);
    EXPECT_EQ(m.X, 3300 + 24);
    EXPECT_EQ(m.Y, 3400 - 18);
}

// Hits with the moved centre, strictly inside: a UFO's 64 box, a mothership's inner 280 square.
// Every box holding the centre is hit, a freed missile included; exploding or destroyed UFOs and
// motherships out of play let it fly on.
TEST_F(Misiles_, Impactos) {
    // Heading 8 moves +24 in x: a missile at (x, 3500) has its centre at (x + 51, 3527).
    struct Caso {
        const char* nombre;
        int16_t ox;             // UFO 1's x (y 3500 - 27 + 1: the centre 1 inside its top)
        int16_t nx;             // mothership 1's x (its y puts the centre inside)
        int16_t estadoOvni;     // 0 in play, 1 exploding, 2 destroyed
        int16_t inactiva;
        bool ovni, nodriza, sigue;
    } casos[] = {
        {"ufo inside", 3100 + 51 - 63, 0, 0, 0, true, false, false},
        {"ufo left edge", 3100 + 51, 0, 0, 0, false, false, true},
        {"ufo right edge", 3100 + 51 - 64, 0, 0, 0, false, false, true},
        {"ufo exploding", 3100 + 51 - 10, 0, 1, 0, false, false, true},
        {"ufo destroyed", 3100 + 51 - 10, 0, 2, 0, false, false, true},
        {"ship inside", 0, 3100 + 51 - 61, 0, 0, false, true, false},
        {"ship inner edge", 0, 3100 + 51 - 60, 0, 0, false, false, true},
        {"ship far edge", 0, 3100 + 51 - 340, 0, 0, false, false, true},
        {"ship out of play", 0, 3100 + 51 - 100, 0, -1, false, false, true},
        {"both", 3100 + 51 - 10, 3100 + 51 - 100, 0, 0, true, true, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        SetUp();
        TipoOvni& o = Ovnis[1];
        o.X = k.ox;
        o.Y = 3500 + 27 - 10;
        o.Explotando = k.estadoOvni == 1 ? -1 : 0;
        o.Destruido = k.estadoOvni == 2 ? -1 : 0;
        TipoNodriza& n = EnJuego(1, k.nx, 3500 + 27 - 100);
        n.Inactiva = k.inactiva;
        TipoMisil& m = EnVuelo(1, 3100, 3500, 8);
        MueveMisiles();
        EXPECT_EQ(o.Explotando, k.ovni || k.estadoOvni == 1 ? -1 : 0);
        EXPECT_EQ(n.Tocada, k.nodriza ? -1 : 0);
        if (k.nodriza) {
            EXPECT_EQ(n.ImpactoX, 3124);
            EXPECT_EQ(n.ImpactoY, 3500);
        }
        EXPECT_EQ(m.EnVuelo, k.sigue ? -1 : 0);
    }
}

// One missile downs two overlapping UFOs and marks the mothership under them; one freed by the
// view test in the same pass still hits; a later hit moves the mark.
TEST_F(Misiles_, LaBusquedaNoSeDetiene) {
    Ovnis[3].X = Ovnis[3].Y = 3500;
    Ovnis[7].X = Ovnis[7].Y = 3520;
    TipoNodriza& n = EnJuego(2, 3300, 3300);
    n.Tocada = -1;
    n.ImpactoX = n.ImpactoY = 1;
    EnVuelo(4, 3500 - 24, 3510, 8);
    MueveMisiles();
    EXPECT_EQ(Ovnis[3].Explotando, -1);
    EXPECT_EQ(Ovnis[7].Explotando, -1);
    EXPECT_EQ(Ovnis[4].Explotando, 0);
    EXPECT_EQ(n.ImpactoX, 3500);
    EXPECT_EQ(n.ImpactoY, 3510);

    // Freed: its moved top-left is 1025 in view, its centre still inside UFO 9.
    SetUp();
    Ovnis[9].X = 3000 + 1025;
    Ovnis[9].Y = 3500;
    TipoMisil& m = EnVuelo(1, int16_t(3000 + 1001), 3510, 8);
    MueveMisiles();
    EXPECT_EQ(m.EnVuelo, 0);
    EXPECT_EQ(Ovnis[9].Explotando, -1);
}

// A downed carrier kills its captive: only its Muerta changes, the counters move and repaint.
TEST_F(Misiles_, PortadorDerribado) {
    NumGente = 100;
    Libres = 97;
    Abducidas = 3;
    TipoOvni& o = Ovnis[2];
    o.X = o.Y = 3500;
    o.Cargando = 5;
    o.Cautivo = 42;
    TipoPersona& p = Gente[42];
    p.X = p.Y = -1;
    p.Abducida = -1;
    Traza t;
    EnVuelo(1, 3500, 3500, 8);
    MueveMisiles();
    EXPECT_EQ(Abducidas, 2);
    EXPECT_EQ(Muertas, 1);
    EXPECT_EQ(p.Muerta, -1);
    EXPECT_EQ(p.X, -1);
    EXPECT_EQ(p.Y, -1);
    EXPECT_EQ(p.Abducida, -1);
    EXPECT_EQ(o.Explotando, -1);
    EXPECT_EQ(t.Llamadas, std::vector<std::string>{"PintaContadores"});
}

// The death that reaches the level's threshold opens the game-over screen inside the pass.
TEST_F(Misiles_, FinDePartidaDentroDelPaso) {
    Libres = 50;
    Abducidas = 1;
    Muertas = 49;
    Ovnis[2].X = Ovnis[2].Y = 3500;
    Ovnis[2].Cargando = 5;
    Ovnis[2].Cautivo = 3;
    EnVuelo(1, 3500, 3500, 8);
    bool pedida = false;
    NuloAlBombear([&](uint64_t) {
        if (!pedida) {
            pedida = true;
            NuloEncolaTecla(CodEsc);
        }
    });
    EXPECT_THROW(MueveMisiles(), FinPrograma);
    EXPECT_EQ(Muertas, 50);
}

// Holding Ctrl launches one missile every 10 frames: the launch at the start of a frame is
// followed by that frame's pass.
TEST_F(Misiles_, ControlSostenido) {
    TeclaControl = 1;
    std::vector<int> lanzados;
    int antes = 0;
    for (int f = 1; f <= 31; f++) {
        LeeTeclado();
        MueveMisiles();
        const int ahora = CuentaOrden(Sonido("Play", "Misil.mp3"));
        if (ahora != antes) lanzados.push_back(f);
        antes = ahora;
    }
    EXPECT_EQ(lanzados, (std::vector<int>{1, 11, 21, 31}));
}

// In a frame of play, a missile's hit on a mothership in view plays its first blast frame and is
// counted in that same frame.
TEST(MisilesEnJuego, ImpactoEnNodrizaExplotaEnElMismoFotograma) {
    PreparaJuegoEnMarcha();
    TiradaDePrueba() = 1;
    TiradaFija = TiradaAcotada;
    IniciaMisiles();
    NumNodrizas = 4;
    IniciaNodrizas();
    TipoNodriza& n = Nodrizas[1];
    n.Inactiva = 0;
    n.X = n.Y = 3300;
    n.Velocidad = 0;
    RumboNave = 8;
    DisparaMisil();
    Misiles[1].X = 3400;
    Misiles[1].Y = 3500;
    JuegaFotograma();
    TiradaFija = nullptr;
    EXPECT_EQ(Misiles[1].EnVuelo, 0);
    EXPECT_EQ(n.Impactos, 1);
    EXPECT_EQ(n.CuadroExplosion, 1);
    EXPECT_EQ(n.ImpactoX, 3424);
    EXPECT_EQ(CuentaOrden(Sonido("Play", "bomba.wav")), 1);
}

// In a frame of play, a UFO downed by a missile plays its first explosion frame in that frame.
TEST(MisilesEnJuego, OvniDerribadoExplotaEnElMismoFotograma) {
    PreparaJuegoEnMarcha();
    TiradaDePrueba() = 1;
    TiradaFija = TiradaAcotada;
    Escudo = Energia = 100;
    IniciaMisiles();
    NumOvnis = OvnisRestantes = 2;
    SituaOvni(3500, 3500, 1);
    SituaOvni(100, 100, 2);
    RumboNave = 8;
    DisparaMisil();
    Misiles[1].X = 3500 - 24;
    Misiles[1].Y = 3500;
    JuegaFotograma();
    TiradaFija = nullptr;
    EXPECT_EQ(Misiles[1].EnVuelo, 0);
    EXPECT_EQ(Ovnis[1].Explotando, -1);
    EXPECT_EQ(Ovnis[1].CuadroExplosion, 1);
    EXPECT_EQ(Ovnis[2].Explotando, 0);
}

}  // namespace
