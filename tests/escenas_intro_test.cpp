// The opening show's scenes, run on their own with the records set by hand: the mothership's
// glides, the barrier and the camera trips with their UFOs, drawn from plain test sheets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/formularios.h"
#include "craft/teclado.h"
#include "invaders/escenas_intro.h"
#include "invaders/intro.h"
#include "tests/apoyo/guion.h"
#include "tests/apoyo/paisaje.h"
#include "tests/apoyo/vuelo_comun.h"

namespace {

constexpr Color Ciudad = RGB(200, 230, 200);  // the town under the view
constexpr Color Gris = RGB(150, 150, 150);
constexpr Color Verde = RGB(0, 255, 0);       // band separators
Color Llena(int c) { return RGB(240, 20 + c, 10); }   // bays full, frame c
Color Vacia(int c) { return RGB(20, 240, 10 + c); }   // bays empty, frame c
Color Ovni(int c) { return RGB(90, 60 + c, 200); }    // UFO frame c, undamaged
Color BandaH(int x) { return RGB(255, x & 255, 128 + (x >> 8)); }
Color BandaV(int y) { return RGB(y & 255, 255, 128 + (y >> 8)); }

// The letter sets LetraAleatoria was asked for.
std::vector<std::string> Conjuntos;
char16_t PrimeraLetra(std::string_view c) {
    Conjuntos.emplace_back(c);
    return char16_t(c[0]);
}

// Pumps before frame f (1-based) of a trip with n UFOs.
uint64_t InicioCuadro(int f, int n) {
    uint64_t p = 0;
    for (int g = 1; g < f; g++) p += 1 + (g <= 49) + n + 100000;
    return p;
}

class Escenas : public ::testing::Test {
protected:
    void SetUp() override {
        PreparaNave(0);
        EnIntro = -1;
        NaveActual = -1;
        Nodrizas[1] = TipoNodriza{};
        Nodrizas[1].Cuadro = -1;
        ScrollX = ScrollY = 0;
        for (int c = 0; c < 3; c++) {
            llena_.Celda(401 * c, 0, 400, 400, Llena(c));
            vacia_.Celda(401 * c, 0, 400, 400, Vacia(c));
            for (HojaDePrueba* h : {&llena_, &vacia_}) {
                h->Celda(401 * c, 401, 400, 400, Negro);
                h->Celda(401 * c, 802, 400, 400, Gris);
            }
            ovni_.Celda(65 * c, 0, 64, 64, Ovni(c));
        }
        ovni_.Celda(195, 0, 64, 64, Negro);
        ovni_.Celda(260, 0, 64, 64, Gris);
        ovni_.Celda(0, 65, 325, 585, RGB(255, 0, 255));  // damaged and carrying rows: never used
        for (int x = 0; x < 1105; x++) barreraH_.Celda(x, 0, 1, 80, BandaH(x));
        barreraH_.Celda(0, 81, 1105, 80, Negro);
        barreraH_.Celda(0, 80, 1105, 1, Verde);
        barreraH_.Celda(0, 161, 1105, 1, Verde);
        for (int y = 0; y < 1105; y++) barreraV_.Celda(0, y, 80, 1, BandaV(y));
        barreraV_.Celda(81, 0, 80, 1105, Negro);
        barreraV_.Celda(80, 0, 1, 1105, Verde);
        barreraV_.Celda(161, 0, 1, 1105, Verde);
        Caja(FormMapa().PicMapa, 0, 0, 1023, 1023, Ciudad);
        Caja(FormMapa().PicMapa, 2688, 2688, 2688 + 1023, 2688 + 1023, Ciudad);
        Caja(FormMapa().PicMapa, 5376, 0, 6399, 1023, Ciudad);
        Conjuntos.clear();
    }
    void TearDown() override {
        NuloAlCopiarVista(nullptr);
        NuloAlBombear(nullptr);
        TiradaFija = nullptr;
        LetraFija = nullptr;
    }
    // UFO i still where SituaOvni leaves it: speed 0 for its first 20 frames.
    static void SituaQuieto(int i, int16_t x, int16_t y) {
        Ovnis[i] = TipoOvni{};
        Ovnis[i].X = x;
        Ovnis[i].Y = y;
        Ovnis[i].Contador = 20;
        Ovnis[i].Direccion1 = u'S';
        Ovnis[i].Direccion2 = u'E';
    }
    // A ring of twelve from index primero, in view of origin (ox, oy), clear of the mothership:
    // six along the top and six along the bottom.
    static void SituaDoce(int primero, int32_t ox, int32_t oy) {
        for (int k = 0; k < 12; k++)
            SituaQuieto(primero + k, int16_t(ox + 100 + 160 * (k % 6)), int16_t(oy + (k < 6 ? 40 : 850)));
    }

    HojaDePrueba llena_{FormNodriza().Nave};
    HojaDePrueba vacia_{FormNodrizaV().Nave};
    HojaDePrueba ovni_{FormOvnis().TiraOvni};
    HojaDePrueba barreraH_{FormSprites().BarreraH};
    HojaDePrueba barreraV_{FormSprites().BarreraV};
    HojaDePrueba origen_{FormMapa().PicMapa, 0, 0, 1024, 1024};
    HojaDePrueba centro_{FormMapa().PicMapa, 2688, 2688, 1024, 1024};
    HojaDePrueba esquina_{FormMapa().PicMapa, 5376, 0, 1024, 1024};
};

// Each glide draws, moves one pixel, shows and pumps once, and stops as soon as either
// coordinate reaches its target, so the last place is never drawn. The place is in view
// coordinates whatever the view origin.
TEST_F(Escenas, Vuelos) {
    struct Caso {
        uint8_t tramo;
        int32_t ox, oy;
        int16_t x, y;
        size_t cuadros;
        int16_t finX, finY;
    };
    const Caso casos[] = {
        {1, 0, 0, -400, -400, 712, 312, 312},
        {1, 0, 0, 312, 312, 0, 312, 312},
        {1, 0, 0, 300, 0, 12, 312, 12},
        {2, 5376, 0, 312, 312, 1112, 1424, 1424},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.cuadros);
        NuloReinicia();
        Nodrizas[1].X = k.x;
        Nodrizas[1].Y = k.y;
        Nodrizas[1].Cuadro = -1;
        ScrollX = k.ox;
        ScrollY = k.oy;
        // The body's box in the first three frames (each its own column of the sheet), the
        // last, and the last two that reach the view on the way out.
        std::vector<Recuadro> cajas;
        size_t cuadros = 0;
        NuloAlCopiarVista([&](uint64_t n) {
            cuadros = n;
            const Color c = k.tramo == 1 ? Llena(int(n - 1) % 3) : Vacia(int(n - 1) % 3);
            if (n <= 3 || n == k.cuadros || (k.tramo == 2 && (n == 712 || n == 713)))
                cajas.push_back(CajaDeColor(PicVisible, c));
            if (n == 1) {
                // The shadow lies 60 left and 80 down, under the body.
                const int sx = k.x - 60 + 5, sy = k.y + 80 + 395;
                if (sx >= 0 && sy < 1024) {
                    EXPECT_EQ(PicVisible.Pixel(sx, sy), Ciudad & Gris);
                }
            }
        });
        VuelaNodriza(k.tramo);
        NuloAlCopiarVista(nullptr);
        EXPECT_EQ(cuadros, k.cuadros);
        EXPECT_EQ(NuloBombeos(), k.cuadros);
        EXPECT_EQ(Nodrizas[1].X, k.finX);
        EXPECT_EQ(Nodrizas[1].Y, k.finY);
        if (cajas.empty()) continue;
        if (k.x >= 0) {
            EXPECT_EQ(cajas[0].x, k.x);
            EXPECT_EQ(cajas[0].y, k.y);
            for (size_t j = 0; j < 3 && j < cajas.size(); j++) EXPECT_GT(cajas[j].ancho, 0) << j;
        }
        if (k.tramo == 1) {
            const Recuadro& u = cajas.back();
            EXPECT_EQ(u.x, k.finX - 1);
            EXPECT_EQ(u.y, k.finY - 1);
            EXPECT_EQ(u.ancho, 400);
        } else {
            ASSERT_EQ(cajas.size(), 6u);
            EXPECT_EQ(cajas[3].x, 1023);  // frame 712 drawn at 1023: one column left in view
            EXPECT_EQ(cajas[3].ancho, 1);
            EXPECT_EQ(cajas[4].ancho, 0);
        }
    }
}

// The whole barrier with the draws 15, 16, 14 in turn: nothing, the coloured bands (image
// alone), the white flash (mask alone). The bands run over the mothership, their sheet column
// is the view column, and at the end the source starting before the sheet is cut only where
// the view ends.
TEST_F(Escenas, Barrera) {
    Nodrizas[1].X = Nodrizas[1].Y = 312;
    TiradaFija = [](int16_t a, int16_t b) -> int16_t {
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 80);
        static const int16_t ciclo[3] = {15, 16, 14};
        return ciclo[NuloBombeos() / 10000 % 3];
    };
    int verdes = 0;
    NuloAlCopiarVista([&](uint64_t n) {
        const int i = 2 * int(n) - 1;
        const int r = int(n - 1) % 3;  // 0: nothing, 1: bands, 2: flash
        SCOPED_TRACE(i);
        // What lies under a band: the body (its full square), its shadow, or the town.
        auto debajo = [&](int x, int y) {
            if (x >= 312 && x <= 711 && y >= 312 && y <= 711) return Llena(int(n - 1) % 3);
            if (x >= 252 && x <= 651 && y >= 392 && y <= 791) return Ciudad & Gris;
            return Ciudad;
        };
        auto esperado = [&](int x, int y, Color banda) {
            return r == 0 ? debajo(x, y) : r == 1 ? (debajo(x, y) & banda) : Blanco;
        };
        // The middle of each band at the centre column or row, once the bands no longer cross
        // there and while they are in view.
        if (i > 40 && i < 512) {
            EXPECT_EQ(PicVisible.Pixel(512, 512 - i), esperado(512, 512 - i, BandaH(512)));
            EXPECT_EQ(PicVisible.Pixel(512 - i, 512), esperado(512 - i, 512, BandaV(512)));
            EXPECT_EQ(PicVisible.Pixel(512, 512 + i), esperado(512, 512 + i, BandaH(512)));
            EXPECT_EQ(PicVisible.Pixel(512 + i, 512), esperado(512 + i, 512, BandaV(512)));
        }
        // The bottom and right bands run from 472 + i to 551 + i, nothing on either side.
        if (i > 40 && i < 470) {
            for (int k : {471, 472, 551, 552}) {
                const bool dentro = k == 472 || k == 551;
                EXPECT_EQ(PicVisible.Pixel(512, k + i), dentro ? esperado(512, k + i, BandaH(512)) : debajo(512, k + i)) << k;
                EXPECT_EQ(PicVisible.Pixel(k + i, 512), dentro ? esperado(k + i, 512, BandaV(512)) : debajo(k + i, 512)) << k;
            }
        }
        if (n % 25 == 0 || i >= 513) verdes += CuentaColor(PicVisible, Verde);
        if (i == 549) {
            ASSERT_EQ(r, 1);
            EXPECT_EQ(PicVisible.Pixel(500, 0), Ciudad & BandaH(500));
            EXPECT_EQ(PicVisible.Pixel(0, 500), Ciudad & BandaV(500));
            EXPECT_EQ(PicVisible.Pixel(1023, 700), Ciudad & BandaV(700));
            EXPECT_EQ(PicVisible.Pixel(700, 1023), Ciudad & BandaH(700));
        }
    });
    ExpandeBarrera();
    EXPECT_EQ(NuloBombeos(), 275u * 10000);
    EXPECT_EQ(verdes, 0);
    EXPECT_EQ(Nodrizas[1].X, 312);
    EXPECT_EQ(Nodrizas[1].Cuadro, 274 % 3);
}

// Two trips as the show runs them, each with its own step variable starting at 0: the camera
// still through frame 54, 6 px in frame 55, up to 78 px, creeping the last 36 frames, 154
// frames. UFOs are drawn where they stand before they move, the first three of each ring
// without a shadow, and stay still for 20 frames after being placed.
TEST_F(Escenas, DosViajes) {
    Nodrizas[1].X = Nodrizas[1].Y = 312;
    TiradaFija = [](int16_t a, int16_t) { return a; };
    LetraFija = PrimeraLetra;
    std::vector<int32_t> sx, sy;
    std::vector<int16_t> y1;
    int primero = 1;
    auto comprueba = [&](uint64_t n) {
        sx.push_back(ScrollX);
        sy.push_back(ScrollY);
        y1.push_back(Ovnis[primero].Y);
        if (n == 1) {
            // Frame 1 of a trip: every UFO of the ring at its place, shadow or not.
            for (int k = 0; k < 12; k++) {
                SCOPED_TRACE(primero + k);
                const int x = 100 + 160 * (k % 6), y = k < 6 ? 40 : 850;
                EXPECT_EQ(PicVisible.Pixel(x + 32, y + 32), Ovni((CuadroOvni + 2) % 3));  // drawn before the step
                EXPECT_EQ(PicVisible.Pixel(x - 55, y + 100), k < 3 ? Ciudad : (Ciudad & Gris));
            }
            const Color cuerpo = PicVisible.Pixel(512, 512);
            const bool vacia = cuerpo == Vacia(0) || cuerpo == Vacia(1) || cuerpo == Vacia(2);
            EXPECT_EQ(vacia, primero == 13);
        }
        if (n == 22 && primero == 1) {
            // Moving 4 px up a frame from frame 21: frame 22 shows it 4 px up.
            const Recuadro r = CajaDeColor(PicVisible, Ovni(int(n - 1) % 3), {60, 0, 150, 150});
            EXPECT_EQ(r.y, 40 - 4);
        }
    };
    NuloAlCopiarVista(comprueba);
    // The camera's path: the distance gone along x by each frame, the same along y.
    auto forma = [&](int32_t x0, int32_t y0, int32_t haciaY, int16_t desdeY) {
        ASSERT_EQ(sx.size(), 154u);
        std::vector<int32_t> paso(154);
        for (size_t f = 0; f < 154; f++) {
            EXPECT_EQ(sy[f] - y0, haciaY * (sx[f] - x0)) << f;
            paso[f] = sx[f] - (f ? sx[f - 1] : x0);
        }
        for (size_t f = 0; f < 54; f++) EXPECT_EQ(paso[f], 0) << f;
        EXPECT_EQ(paso[54], 6);
        EXPECT_EQ(*std::max_element(paso.begin(), paso.end()), 78);
        size_t lentos = 0;
        while (lentos < 154 && paso[153 - lentos] == 1) lentos++;
        EXPECT_EQ(lentos, 36u);
        for (size_t f = 0; f < 20; f++) EXPECT_EQ(y1[f], desdeY) << f;
        EXPECT_NE(y1[20], desdeY);
    };

    SituaDoce(1, 0, 0);
    uint8_t avance1 = 0;
    RecorreMapa(2688, 2688, avance1, 12);
    EXPECT_EQ(NuloBombeos(), 15402051u);
    EXPECT_EQ(ScrollX, 2688);
    EXPECT_EQ(ScrollY, 2688);
    EXPECT_EQ(avance1, 126);
    EXPECT_EQ(CuadroOvni, 154 % 3);
    forma(0, 0, 1, 40);

    sx.clear();
    sy.clear();
    y1.clear();
    primero = 13;
    NuloAlCopiarVista(comprueba);
    const uint64_t antes = NuloBombeos();
    SituaDoce(13, 2688, 2688);
    uint8_t avance2 = 0;
    RecorreMapa(5376, 0, avance2, 24);
    EXPECT_EQ(NuloBombeos() - antes, 15403899u);
    EXPECT_EQ(ScrollX, 5376);
    EXPECT_EQ(ScrollY, 0);
    EXPECT_EQ(avance2, 126);
    EXPECT_EQ(CuadroOvni, 308 % 3);
    forma(2688, 2688, -1, 2688 + 40);
}

// The show's UFOs draw their first course in their 20th frame from the whole of each range:
// at the top ends they fly west 6 px a letter from frame 21.
TEST_F(Escenas, RumboDeLosOvnisDelViajeDesdeCadaRango) {
    Nodrizas[1].X = Nodrizas[1].Y = 312;
    SituaDoce(1, 0, 0);
    Guion g(true);
    int16_t x1 = 0, y1 = 0;
    NuloAlCopiarVista([&](uint64_t n) {
        if (n != 22) return;
        const Recuadro r = CajaDeColor(PicVisible, Ovni(int(n - 1) % 3), {60, 0, 150, 150});
        x1 = int16_t(r.x);
        y1 = int16_t(r.y);
        EnIntro = 0;  // enough of the trip
    });
    uint8_t avance = 0;
    RecorreMapa(2688, 2688, avance, 12);
    EXPECT_EQ(x1, 100 - 12);
    EXPECT_EQ(y1, 40);
    ASSERT_GE(g.Pedidos.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(g.Pedidos.begin(), g.Pedidos.begin() + 4),
              (std::vector<std::string>{"3..12", "NSEO", "NSEO", "2..6"}));
}

// Each letter's move has its own strict edge test: on the edge a UFO stays, one past it comes
// in at the other edge with the letter redrawn from the set that never sends it back out.
TEST_F(Escenas, BordesDelMapa) {
    struct Caso {
        char16_t letra, otra;
        int16_t x, y, finX, finY;
        const char* conjunto;
    };
    const Caso casos[] = {
        {u'N', u'E', 3000, -63, 3001, -64, nullptr}, {u'N', u'E', 3000, -64, 3001, 6400, "NEO"},
        {u'S', u'E', 3000, 6399, 3001, 6400, nullptr}, {u'S', u'E', 3000, 6400, 3001, -64, "SEO"},
        {u'E', u'S', 6399, 3000, 6400, 3001, nullptr}, {u'E', u'S', 6400, 3000, -64, 3001, "NSE"},
        {u'O', u'S', -63, 3000, -64, 3001, nullptr}, {u'O', u'S', -64, 3000, 6400, 3001, "NSO"},
    };
    LetraFija = PrimeraLetra;
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(1, char(k.letra)) + " from " + std::to_string(k.x) + ", " +
                     std::to_string(k.y));
        Conjuntos.clear();
        EnIntro = -1;
        Ovnis[1] = TipoOvni{};
        Ovnis[1].X = k.x;
        Ovnis[1].Y = k.y;
        Ovnis[1].Direccion1 = k.letra;
        Ovnis[1].Direccion2 = k.otra;
        Ovnis[1].Velocidad = 1;
        Ovnis[1].Contador = 50;
        NuloAlCopiarVista([](uint64_t) { EnIntro = 0; });  // one frame
        uint8_t avance = 0;
        RecorreMapa(3000, 3000, avance, 1);
        EXPECT_EQ(Ovnis[1].X, k.finX);
        EXPECT_EQ(Ovnis[1].Y, k.finY);
        if (k.conjunto) {
            EXPECT_EQ(Conjuntos, std::vector<std::string>{k.conjunto});
            EXPECT_EQ(Ovnis[1].Direccion1, char16_t(k.conjunto[0]));
        } else {
            EXPECT_TRUE(Conjuntos.empty());
            EXPECT_EQ(Ovnis[1].Direccion1, k.letra);
        }
    }
}

// A skip in a trip, at a given pump: between UFOs the earlier ones have moved and the frame is
// never shown (after the last UFO's pump it still is); in the camera step the view has taken
// that step; in the long wait the view stays where the frame left it.
TEST_F(Escenas, SaltoEnUnViaje) {
    struct Caso {
        const char* donde;
        uint64_t bombeo;
        int movidos, suyos, otros;  // UFOs up to `movidos` moved `suyos` times, the rest `otros`
        size_t cuadros;
        int32_t vista;
        uint64_t fin;
    };
    const uint64_t c60 = InicioCuadro(60, 12);
    const Caso casos[] = {
        {"UFO 1's pump", 3, 1, 1, 0, 0, 0, 3},
        {"UFO 5's pump", 7, 5, 1, 0, 0, 0, 7},
        {"UFO 12's pump", 14, 12, 1, 1, 1, 0, InicioCuadro(2, 12)},
        {"frame 60's camera step", c60 + 1, 12, 59, 59, 59, 42, c60 + 1},
        {"frame 60's long wait", c60 + 1 + 12 + 50000, 12, 60, 60, 60, 42, InicioCuadro(61, 12)},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.donde);
        NuloReinicia();
        EnIntro = -1;
        ScrollX = ScrollY = 0;
        for (int i = 1; i <= 12; i++) {
            SituaQuieto(i, int16_t(100 + 60 * i), 500);
            Ovnis[i].Velocidad = 3;
            Ovnis[i].Contador = 200;
            Ovnis[i].Direccion1 = Ovnis[i].Direccion2 = u'S';
        }
        const uint64_t bombeo = k.bombeo;
        NuloAlBombear([bombeo](uint64_t n) {
            if (n == bombeo) EnIntro = 0;
        });
        size_t cuadros = 0;
        NuloAlCopiarVista([&](uint64_t n) { cuadros = n; });
        uint8_t avance = 0;
        RecorreMapa(2688, 2688, avance, 12);
        NuloAlBombear(nullptr);
        EXPECT_EQ(NuloBombeos(), k.fin);
        EXPECT_EQ(cuadros, k.cuadros);
        EXPECT_EQ(ScrollX, k.vista);
        EXPECT_EQ(ScrollY, k.vista);
        for (int i = 1; i <= 12; i++)
            EXPECT_EQ(Ovnis[i].Y, 500 + 6 * (i <= k.movidos ? k.suyos : k.otros)) << i;
    }
}

// ---------------------------------------------------------------- the whole show

// The ring's twelve points, as the show's texts give them.
constexpr int16_t AnilloX[12] = {481, 550, 600, 618, 597, 544, 477, 410, 362, 343, 362, 414};
constexpr int16_t AnilloY[12] = {338, 360, 413, 482, 552, 603, 621, 600, 547, 479, 409, 357};

// Pumps before each stage of an unskipped show.
constexpr uint64_t FinVueloEntrada = 712;
constexpr uint64_t FinBarrera = FinVueloEntrada + 275 * 10000;
constexpr uint64_t InicioViaje1 = FinBarrera + 12;
constexpr uint64_t InicioAnillo2 = InicioViaje1 + 15402051;
constexpr uint64_t InicioViaje2 = InicioAnillo2 + 12;
constexpr uint64_t InicioVueloSalida = InicioViaje2 + 15403899;

class Espectaculo : public Escenas {
protected:
    void SetUp() override {
        Escenas::SetUp();
        // As start-up leaves things for the show.
        NumOvnis = 30;
        Nodrizas[1].X = Nodrizas[1].Y = -400;
        NaveActual = -1;
        NaveCaida = -1;
        RumboNave = 5;
        FormPrincipal.AlPulsarTecla = Form_KeyDown;
        MuestraVentanaPrincipal(FormPrincipal);
    }
};

// The whole show, played once in the retro look and paused: neither changes anything in it.
TEST_F(Espectaculo, EnteroEnUnaPasada) {
    ModoSpectrum = 1;
    Pausa = 1;
    for (int i = 1; i <= 30; i++) SituaQuieto(i, int16_t(10 * i), int16_t(20 * i));
    bool ciudadNormal = false;
    uint64_t cuadros = 0;
    NuloAlCopiarVista([&](uint64_t n) {
        SCOPED_TRACE(n);
        cuadros = n;
        switch (n) {
        case 1:  // the mothership still off the view: only the normal town shows
            ciudadNormal = CuentaColor(PicVisible, Ciudad) == 1024 * 1024;
            break;
        case 712: {  // the glide's last frame
            const Recuadro r = CajaDeColor(PicVisible, Llena(711 % 3), {300, 300, 420, 420});
            EXPECT_EQ(r.x, 311);
            EXPECT_EQ(r.y, 311);
            break;
        }
        case 713:  // the barrier's first frame, the mothership in its place
            EXPECT_EQ(Nodrizas[1].X, 312);
            EXPECT_EQ(NuloBombeos(), FinVueloEntrada);
            break;
        case 988:  // the first trip's first frame: ring 1 around the view's centre, unmoved
            for (int k = 0; k < 12; k++) {
                EXPECT_EQ(Ovnis[1 + k].X, AnilloX[k]) << k;
                EXPECT_EQ(Ovnis[1 + k].Y, AnilloY[k]) << k;
            }
            EXPECT_EQ(ScrollX, 0);
            break;
        case 1141:
            EXPECT_EQ(ScrollX, 2688);
            EXPECT_EQ(ScrollY, 2688);
            break;
        case 1142: {  // ring 2 around the town's centre; the bays are empty from here on
            for (int k = 0; k < 12; k++) {
                EXPECT_EQ(Ovnis[13 + k].X, 2688 + AnilloX[k]) << k;
                EXPECT_EQ(Ovnis[13 + k].Y, 2688 + AnilloY[k]) << k;
            }
            const Color c = PicVisible.Pixel(512, 512);
            EXPECT_TRUE(c == Vacia(0) || c == Vacia(1) || c == Vacia(2));
            break;
        }
        case 1296:  // the glide out's first frame
            EXPECT_EQ(ScrollX, 5376);
            EXPECT_EQ(ScrollY, 0);
            EXPECT_EQ(Nodrizas[1].X, 313);
            EXPECT_EQ(NuloBombeos(), InicioVueloSalida);
            break;
        default: break;
        }
    });
    AnimaIntro();
    NuloAlCopiarVista(nullptr);
    EXPECT_EQ(cuadros, 2407u);
    EXPECT_TRUE(ciudadNormal);
    EXPECT_EQ(NuloBombeos(), 33557798u);
    EXPECT_EQ(NuloOrdenesSonido(),
              (std::vector<std::string>{Sonido("Play", "nodriza.mp3"), Sonido("Play", "pone_barrera.mp3"),
                                        Sonido("Play", "ovni2.mp3"), Sonido("Play", "ovni2.mp3")}));
    EXPECT_EQ(EnIntro, 0);
    EXPECT_EQ(RumboNave, 0);
    EXPECT_EQ(ScrollX, 5376);
    EXPECT_EQ(ScrollY, 0);
    EXPECT_EQ(Nodrizas[1].X, 1424);
    EXPECT_EQ(Nodrizas[1].Y, 1424);
    EXPECT_EQ(CuadroOvni, 308 % 3);
    EXPECT_EQ(NaveActual, -1);
    EXPECT_EQ(NaveCaida, -1);
    for (int i = 25; i <= 30; i++) {
        EXPECT_EQ(Ovnis[i].X, 10 * i);
        EXPECT_EQ(Ovnis[i].Y, 20 * i);
    }
}

// Esc at a given pump of the show.
struct Salto {
    const char* donde;
    uint64_t bombeo;
    int plays;             // the show's Play commands before the Esc
    const char* parada;    // the sound the show stops after it, if any
    bool otroCuadro;       // the frame under way still shows
    bool sinRumbo;         // the show's end sets the heading to 0
};

const Salto Saltos[] = {
    {"glide in", 100, 1, "pone_barrera.mp3", false, false},
    {"barrier", FinVueloEntrada + 5000, 2, "pone_barrera.mp3", false, false},
    {"ring 1, UFO 5", FinBarrera + 5, 3, "ovni2.mp3", false, false},
    {"trip 1, camera step", InicioViaje1 + InicioCuadro(60, 12) + 1, 3, "ovni2.mp3", false, false},
    {"trip 1, UFO 5", InicioViaje1 + InicioCuadro(30, 12) + 2 + 5, 3, "ovni2.mp3", false, false},
    {"trip 1, last UFO", InicioViaje1 + InicioCuadro(30, 12) + 2 + 12, 3, "ovni2.mp3", true, false},
    {"trip 1, long wait", InicioViaje1 + InicioCuadro(100, 12) + 1 + 12 + 50000, 3, "ovni2.mp3", false, false},
    {"ring 2, UFO 5", InicioAnillo2 + 5, 4, "ovni2.mp3", false, false},
    {"trip 2, long wait", InicioViaje2 + InicioCuadro(10, 24) + 2 + 24 + 50000, 4, nullptr, false, false},
    {"glide out", InicioVueloSalida + 500, 4, nullptr, false, true},
};

void PrintTo(const Salto& s, std::ostream* o) { *o << s.donde; }

class SaltoEspectaculo : public Espectaculo, public ::testing::WithParamInterface<Salto> {};

// Wherever Esc comes, play starts at once over the centre with every UFO placed anew, and no
// frame of the show follows (but the one whose last UFO saw the Esc). The sounds: the show's
// Plays so far, the key's own stops, then the stop of the step's check; a skip in the last trip
// or the glide out stops nothing more.
TEST_P(SaltoEspectaculo, EmpiezaElJuegoEnElCentro) {
    const Salto& k = GetParam();
    TiradaFija = [](int16_t a, int16_t) { return a; };  // IniciaOvnis puts every UFO at (-64, -64)
    uint64_t cuadros = 0, cuadrosAlSaltar = 0;
    NuloAlCopiarVista([&](uint64_t n) { cuadros = n; });
    NuloAlBombear([&](uint64_t n) {
        if (n != k.bombeo) return;
        cuadrosAlSaltar = cuadros;
        NuloEncolaTecla(CodEsc);
    });
    AnimaIntro();
    NuloAlBombear(nullptr);
    NuloAlCopiarVista(nullptr);

    const char* plays[4] = {"nodriza.mp3", "pone_barrera.mp3", "ovni2.mp3", "ovni2.mp3"};
    std::vector<std::string> sonidos;
    for (int i = 0; i < k.plays; i++) sonidos.push_back(Sonido("Play", plays[i]));
    for (const char* f : {"nodriza.mp3", "pone_barrera.mp3", "abre_compuerta.mp3", "cierra_compuerta.mp3"})
        sonidos.push_back(Sonido("Stop", f));
    if (k.plays == 1) sonidos.push_back(Sonido("Play", "pone_barrera.mp3"));  // sent even so
    if (k.parada) sonidos.push_back(Sonido("Stop", k.parada));
    EXPECT_EQ(NuloOrdenesSonido(), sonidos);

    EXPECT_GT(cuadrosAlSaltar + k.otroCuadro, 0u);
    EXPECT_EQ(cuadros, cuadrosAlSaltar + (k.otroCuadro ? 1 : 0));
    EXPECT_EQ(EnIntro, 0);
    EXPECT_EQ(ScrollX, 3200);
    EXPECT_EQ(ScrollY, 3200);
    EXPECT_EQ(Nodrizas[1].X, 6100);
    EXPECT_EQ(Nodrizas[1].Y, 6100);
    EXPECT_EQ(NaveActual, 0);
    EXPECT_EQ(NaveCaida, 0);
    EXPECT_EQ(RumboNave, k.sinRumbo ? 0 : 5);
    for (int i = 1; i <= 30; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Ovnis[i].X, -64);
        EXPECT_EQ(Ovnis[i].Y, -64);
        EXPECT_EQ(Ovnis[i].Velocidad, 0);
        EXPECT_EQ(Ovnis[i].Contador, 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Puntos, SaltoEspectaculo, ::testing::ValuesIn(Saltos));

}  // namespace
