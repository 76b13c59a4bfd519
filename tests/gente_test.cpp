// Walkers: placement on a crossing corner, the direction choice of every cell class, the step
// cadence, the figure and the dot, who is left alone, the pad box, and the guards that keep a
// delivered walker out of the town and every cell read on the map.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "assets/formularios.h"
#include "base/estado.h"
#include "game/mapa_celdas.h"
#include "platform/nulo.h"
#include "tests/apoyo/guion.h"
#include "town/gente.h"

namespace {

struct Gente_ : ::testing::Test {
    void SetUp() override {
        NuloReinicia();
        ReiniciaEstado();
        NumGente = 100;
        FaseSemaforo = 1;
        // One crossing at cells 20..23 x 30..33, its corners at the four ends.
        Cruces[1] = 800;
        Cruces[2] = 1200;
        NumCoordCruces = 2;
        for (int c : {20, 23})
            for (int f : {30, 33}) Pon(c, f, ClaseEsquina);
    }
    static void Pon(int c, int f, uint8_t clase) { MapaCeldas[c][f] = clase; }
    // A free walker at (x, y) whose last decision was in cell (cx, cy).
    static TipoPersona& Persona(int i, int16_t x, int16_t y, char16_t d, int16_t cx, int16_t cy) {
        TipoPersona& p = Gente[i];
        p = TipoPersona{};
        p.X = x;
        p.Y = y;
        p.Direccion = d;
        p.Paso = 4;
        p.CuentaPaso = 1;
        p.CeldaX = cx;
        p.CeldaY = cy;
        return p;
    }
};

bool IgualQue(const TipoPersona& a, const TipoPersona& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(Gente_, LaColocacionSorteaEnSuOrdenYLlegaALasCuatroEsquinas) {
    struct Caso {
        int16_t esquina;
        int16_t x, y;
    } casos[] = {{1, 800, 1200}, {2, 920, 1200}, {3, 800, 1320}, {4, 920, 1320}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esquina);
        TipoPersona& p = Gente[7];
        // Every field set, as a walker that was aboard and delivered.
        std::memset(&p, 0xFF, sizeof p);
        Guion g;
        g.Numeros = {1, c.esquina, 3, 5};
        g.Letras = {u'O'};
        SituaPersona(7);
        EXPECT_EQ(g.Pedidos, (std::vector<std::string>{"1..1", "1..4", "NSEO", "0..3", "2..6"}));
        TipoPersona esperado{};
        esperado.X = c.x;
        esperado.Y = c.y;
        esperado.CeldaX = int16_t(c.x / 40);
        esperado.CeldaY = int16_t(c.y / 40);
        esperado.Direccion = u'O';
        esperado.Figura = 3;
        esperado.Paso = 5;
        esperado.CuentaPaso = 1;
        EXPECT_TRUE(IgualQue(p, esperado));
    }
}

TEST_F(Gente_, IniciaGenteLimpiaTodaLaTablaYColocaSoloLasDelNivel) {
    for (TipoPersona& p : Gente) p.Muerta = -1;
    NumGente = 3;
    Guion g;
    IniciaGente();
    for (int i = 0; i <= 100; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Gente[i].Muerta, 0);
        EXPECT_EQ(Gente[i].CuentaPaso, (i >= 1 && i <= 3) ? 1 : 0);
    }
    EXPECT_EQ(Gente[3].X, 800);
}

// The choice at every kind of cell. Each case builds its own cells around (10, 12); a read of
// the map with column and row swapped finds nothing there.
TEST_F(Gente_, EligeDireccionEnCadaClaseDeCelda) {
    struct Caso {
        const char* que;
        char16_t letra;
        int16_t x, y;            // decision point
        int16_t antesX, antesY;  // cell recorded before
        int16_t esperando;       // before
        std::vector<std::pair<std::pair<int, int>, uint8_t>> celdas;
        std::vector<char16_t> letras;  // scripted letter draws
        char16_t da;
        std::vector<std::string> pedidos;
        int16_t celdaX, celdaY;  // recorded after
        int16_t esperaTras;
    };
    const std::vector<Caso> casos = {
        {"misma celda", u'N', 400, 480, 10, 12, 0, {{{10, 12}, ClaseAcera}}, {}, u'N', {}, 10, 12, 0},
        {"x -8 es la columna 0", u'E', -8, 480, 0, 12, 0, {}, {}, u'E', {}, 0, 12, 0},
        {"N en la fila 0 se da la vuelta sin anotar", u'N', 400, 30, 9, 9, 0, {{{10, 0}, ClaseAcera}}, {}, u'S', {}, 9, 9, 0},
        {"S en la fila 159", u'S', 400, 6370, 9, 9, 0, {{{10, 159}, ClaseAcera}}, {}, u'N', {}, 9, 9, 0},
        {"E en la columna 159", u'E', 6370, 480, 9, 9, 0, {{{159, 12}, ClaseAcera}}, {}, u'O', {}, 9, 9, 0},
        {"O en la columna 0", u'O', 30, 480, 9, 9, 0, {{{0, 12}, ClaseAcera}}, {}, u'E', {}, 9, 9, 0},
        {"acera cerrada: vuelve", u'N', 400, 480, 9, 9, 0, {{{10, 12}, ClaseAcera}, {{10, 13}, ClaseAcera}}, {}, u'S', {}, 10, 12, 0},
        {"acera con una salida sortea igual", u'E', 400, 480, 9, 9, 0,
         {{{10, 12}, ClaseAcera}, {{10, 13}, ClaseAcera}}, {u'S'}, u'S', {"S"}, 10, 12, 0},
        {"acera tras N", u'N', 400, 480, 9, 9, 0,
         {{{10, 12}, ClaseAcera}, {{9, 12}, ClaseAcera}, {{11, 12}, ClaseEsquina}, {{10, 11}, ClaseCebra}}, {u'E'}, u'E', {"OEN"}, 10, 12, 0},
        {"acera tras S", u'S', 400, 480, 9, 9, 0,
         {{{10, 12}, ClaseAcera}, {{9, 12}, ClaseAcera}, {{11, 12}, ClaseAcera}, {{10, 13}, ClaseAcera}}, {u'O'}, u'O', {"OES"}, 10, 12, 0},
        {"acera tras E", u'E', 400, 480, 9, 9, 0,
         {{{10, 12}, ClaseAcera}, {{10, 11}, ClaseAcera}, {{10, 13}, ClaseAcera}, {{11, 12}, ClaseAcera}}, {u'N'}, u'N', {"NSE"}, 10, 12, 0},
        {"acera tras O, sin el norte", u'O', 400, 480, 9, 9, 0,
         {{{10, 12}, ClaseAcera}, {{10, 13}, ClaseAcera}, {{9, 12}, ClaseAcera}}, {u'O'}, u'O', {"SO"}, 10, 12, 0},
        {"esquina esperando conserva", u'E', 400, 480, 9, 9, -1,
         {{{10, 12}, ClaseEsquina}, {{10, 11}, ClaseCebra}}, {}, u'E', {}, 10, 12, -1},
        {"esquina hacia la cebra espera aunque este verde", u'N', 400, 480, 9, 9, 0,
         {{{10, 12}, ClaseEsquina}, {{11, 12}, ClaseCebra}, {{10, 11}, ClaseAcera}}, {u'E'}, u'E', {"NEO"}, 10, 12, -1},
        {"esquina hacia la acera no espera", u'S', 400, 480, 9, 9, 0,
         {{{10, 12}, ClaseEsquina}, {{11, 12}, ClaseCebra}, {{10, 13}, ClaseAcera}}, {u'S'}, u'S', {"SEO"}, 10, 12, 0},
        {"esquina sin mirar adonde va", u'O', 400, 480, 9, 9, 0, {{{10, 12}, ClaseEsquina}}, {u'O'}, u'O', {"SNO"}, 10, 12, 0},
        {"cebra", u'S', 400, 480, 9, 9, 0, {{{10, 12}, ClaseCebra}, {{9, 12}, ClaseAcera}}, {}, u'S', {}, 10, 12, 0},
    };
    // Phase 1: walking east or west has green.
    ASSERT_EQ(FaseSemaforo, 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::memset(MapaCeldas, 0, sizeof MapaCeldas);
        for (auto [celda, clase] : c.celdas) Pon(celda.first, celda.second, clase);
        TipoPersona& p = Persona(5, 0, 0, c.letra, c.antesX, c.antesY);
        p.Esperando = c.esperando;
        Guion g;
        g.Letras.assign(c.letras.begin(), c.letras.end());
        EXPECT_EQ(EligeDireccion(c.letra, c.x, c.y, 5), c.da);
        EXPECT_EQ(g.Pedidos, c.pedidos);
        EXPECT_EQ(p.CeldaX, c.celdaX);
        EXPECT_EQ(p.CeldaY, c.celdaY);
        EXPECT_EQ(p.Esperando, c.esperaTras);
    }
}

TEST_F(Gente_, CeldaVaciaRecolocaYGuardaLaCeldaDeLaColocacion) {
    TipoPersona& p = Persona(4, 0, 0, u'N', 9, 9);
    p.Esperando = -1;
    Guion g;
    g.Numeros = {1, 4, 1, 3};
    g.Letras = {u'S'};
    EXPECT_EQ(EligeDireccion(u'N', 400, 480, 4), u'S');
    EXPECT_EQ(p.X, 920);
    EXPECT_EQ(p.Y, 1320);
    EXPECT_EQ(p.CeldaX, 23);
    EXPECT_EQ(p.CeldaY, 33);
    EXPECT_EQ(p.Esperando, 0);
    EXPECT_EQ(p.Direccion, u'S');
}

// A delivered walker that strays onto an empty cell leaves play as at the pad; placing it back
// in the town would make a saved person capturable again.
TEST_F(Gente_, QuienBajoEnLaPlataformaSaleDeJuegoEnUnaCeldaVacia) {
    Libres = 90;
    Salvadas = 2;
    Liberadas = 8;
    TipoPersona& p = Persona(6, 400, 480, u'N', 9, 9);
    p.Salvada = -1;
    p.Liberada = -1;
    Guion g;
    EligeDireccion(u'N', 400, 480, 6);
    EXPECT_TRUE(g.Pedidos.empty());
    EXPECT_EQ(p.X, -100);
    EXPECT_EQ(p.Y, -100);
    EXPECT_EQ(p.Entregada, -1);
    EXPECT_EQ(p.Salvada, -1);
    EXPECT_EQ(p.Liberada, -1);
    EXPECT_EQ(Libres + Salvadas + Liberadas, 100);
    EXPECT_EQ(Liberadas, 8);
    // Gone for good: the next pass leaves it alone.
    const TipoPersona antes = p;
    MueveGente();
    EXPECT_TRUE(IgualQue(p, antes));
}

// Walkable cells on the outer rows and columns: the neighbour reads find nothing beyond the
// map, not the neighbouring column's far end.
TEST_F(Gente_, LasVecinasFueraDelMapaNoSonAndables) {
    struct Caso {
        const char* que;
        int celdaC, celdaF;
        uint8_t clase;
        int trampaC, trampaF;  // where a read one past the edge would land in memory
        uint8_t trampa;
        char16_t letra, sorteada;
        int16_t x, y;
        std::vector<std::string> pedidos;
        int16_t esperaTras;
    } casos[] = {
        {"esquina en la fila 159 hacia el sur", 5, 159, ClaseEsquina, 6, 0, ClaseCebra, u'E', u'S', 200, 6370, {"NES"}, 0},
        {"acera en la fila 0 hacia el norte", 7, 0, ClaseAcera, 6, 159, ClaseAcera, u'E', u'E', 290, 20, {"E"}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::memset(MapaCeldas, 0, sizeof MapaCeldas);
        Pon(c.celdaC, c.celdaF, c.clase);
        Pon(c.trampaC, c.trampaF, c.trampa);
        Pon(c.celdaC + 1, c.celdaF, ClaseAcera);
        TipoPersona& p = Persona(2, 0, 0, c.letra, 1, 1);
        Guion g;
        g.Letras = {c.sorteada};
        EXPECT_EQ(EligeDireccion(c.letra, c.x, c.y, 2), c.sorteada);
        EXPECT_EQ(g.Pedidos, c.pedidos);
        EXPECT_EQ(p.Esperando, c.esperaTras);
    }
}

TEST_F(Gente_, ElPasoLlegaCadaDosFotogramasYQuienEsperaSigueDecidiendo) {
    // A long pavement strip along row 12, nothing beside it.
    for (int c = 5; c <= 40; c++) Pon(c, 12, ClaseAcera);
    NumGente = 2;
    Guion g;
    TipoPersona& a = Persona(1, 1000, 480, u'E', 24, 12);
    a.Paso = 6;
    a.Cuadro = 3;
    const int16_t xs[] = {0, 1000, 1006, 1006, 1012};
    const uint8_t cuadros[] = {0, 3, 0, 0, 1};
    // A waiting walker whose decision point is in a cell not yet decided.
    TipoPersona& b = Persona(2, 800, 480, u'O', 3, 3);
    b.Esperando = -1;
    b.Cuadro = 2;
    b.CuentaPaso = 2;
    for (int f = 1; f <= 4; f++) {
        MueveGente();
        EXPECT_EQ(a.X, xs[f]) << "frame " << f;
        EXPECT_EQ(a.Cuadro, cuadros[f]) << "frame " << f;
        EXPECT_EQ(b.X, 800) << "frame " << f;
        // A waiting walker stands in frame 0: its legs do not walk on the spot.
        EXPECT_EQ(b.Cuadro, 0) << "frame " << f;
    }
    EXPECT_EQ(b.CeldaX, (800 + 26) / 40);
    EXPECT_EQ(b.CeldaY, 12);
}

TEST_F(Gente_, UnaPersonaColocadaHaciaElEsteDecideEnSuPrimerFotograma) {
    // Pavement west of the top-left corner.
    Pon(19, 30, ClaseAcera);
    Pon(19, 29, ClaseAcera);
    NumGente = 1;
    Guion g;
    g.Numeros = {1, 1, 0, 2};
    g.Letras = {u'E', u'N'};
    SituaPersona(1);
    MueveGente();
    EXPECT_EQ(Gente[1].X, 800);
    EXPECT_EQ(Gente[1].CeldaX, 19);
    EXPECT_EQ(Gente[1].Direccion, u'N');
    EXPECT_EQ(g.Pedidos.back(), "NE");
}

// A sheet whose every pixel tells where it came from, and a mask that lets all of it through.
void PintaHojaDeCodigos(Superficie& imagen, Superficie& mascara, Color base) {
    for (int y = 0; y < imagen.Alto; y++)
        for (int x = 0; x < imagen.Ancho; x++) {
            imagen.PonPixel(x, y, base + Color(x * 128 + y));
            mascara.PonPixel(x, y, 0);
        }
}

TEST_F(Gente_, LaFiguraSaleDeSuCeldaEnSuSitioAntesDelPaso) {
    TipoFormSprites& n = FormSprites();
    TipoFormSpritesSpectrum& s = FormSpritesSpectrum();
    Superficie copias[4];
    Superficie* hojas[4] = {&n.TiraGenteP, &n.TiragenteM, &s.TiraGenteP, &s.TiragenteM};
    for (int k = 0; k < 4; k++) {
        copias[k].Crea(hojas[k]->Ancho, hojas[k]->Alto);
        BitBlt(copias[k], 0, 0, hojas[k]->Ancho, hojas[k]->Alto, *hojas[k], 0, 0, Rop::SRCCOPY);
    }
    PintaHojaDeCodigos(n.TiraGenteP, n.TiragenteM, 0);
    PintaHojaDeCodigos(s.TiraGenteP, s.TiragenteM, 0x800000);
    struct Caso {
        char16_t letra;
        int d;
        uint8_t figura, cuadro, spectrum;
    } casos[] = {{u'N', 0, 0, 0, 0}, {u'S', 1, 3, 2, 0}, {u'E', 2, 1, 3, 1}, {u'O', 3, 2, 1, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(1, char(c.letra)));
        ModoSpectrum = c.spectrum;
        ScrollX = 3000;
        ScrollY = 2000;
        NumGente = 1;
        // On a pavement run in every direction, so the step happens.
        std::memset(MapaCeldas, 0, sizeof MapaCeldas);
        for (int k = 60; k <= 100; k++) Pon(k, 60, ClaseAcera), Pon(80, k - 20, ClaseAcera);
        TipoPersona& p = Persona(1, 3200, 2400, c.letra, 80, 60);
        p.Figura = c.figura;
        p.Cuadro = c.cuadro;
        p.CuentaPaso = 2;
        Caja(PicScroll, 0, 0, 1023, 1023, RGB(255, 255, 255));
        Guion g;
        g.Letras = {c.letra, c.letra};
        MueveGente();
        EXPECT_NE(p.X + p.Y, 3200 + 2400);  // it stepped
        const Color base = c.spectrum ? 0x800000 : 0;
        const int sx = c.figura * 100 + c.d * 25, sy = c.cuadro * 25;
        for (auto [u, v] : {std::pair{0, 0}, {23, 0}, {0, 23}, {23, 23}, {11, 7}})
            EXPECT_EQ(PicScroll.Pixel(200 + u, 400 + v), base + Color((sx + u) * 128 + sy + v))
                << u << ", " << v;
        EXPECT_EQ(PicScroll.Pixel(224, 400), RGB(255, 255, 255));
        EXPECT_EQ(PicScroll.Pixel(200, 424), RGB(255, 255, 255));
    }
    for (int k = 0; k < 4; k++)
        BitBlt(*hojas[k], 0, 0, hojas[k]->Ancho, hojas[k]->Alto, copias[k], 0, 0, Rop::SRCCOPY);
}

int PuntosRojos() {
    int n = 0;
    for (int y = 0; y < 400; y++)
        for (int x = 0; x < 400; x++) n += PicMapitaBuf.Pixel(x, y) == RGB(255, 0, 0);
    return n;
}

// Each letter decides at its own point after the step (N 27 px below, E 8 px left, O 26 px
// right of the figure's corner, S at it): the point on the first pixel of a cell and on the
// last pixel of the one before tells the offsets apart. The mini-map dot goes at the place
// before the step, a sixteenth of it.
TEST_F(Gente_, CadaLetraDecideEnSuPuntoYMarcaSuSitio) {
    for (int c = 70; c <= 90; c++)
        for (int f = 50; f <= 70; f++) Pon(c, f, ClaseAcera);
    struct Caso {
        char16_t letra;
        int16_t x, y;  // after the step
        int16_t celdaX, celdaY;
    } casos[] = {
        {u'N', 3210, 2373, 80, 60}, {u'N', 3210, 2372, 80, 59},
        {u'S', 3210, 2400, 80, 60}, {u'S', 3210, 2399, 80, 59},
        {u'E', 3208, 2410, 80, 60}, {u'E', 3207, 2410, 79, 60},
        {u'O', 3174, 2410, 80, 60}, {u'O', 3173, 2410, 79, 60},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(1, char(c.letra)) + " " + std::to_string(c.x) + ", " + std::to_string(c.y));
        NumGente = 1;
        const int16_t dx = c.letra == u'E' ? 4 : c.letra == u'O' ? -4 : 0;
        const int16_t dy = c.letra == u'S' ? 4 : c.letra == u'N' ? -4 : 0;
        TipoPersona& p = Persona(1, int16_t(c.x - dx), int16_t(c.y - dy), c.letra, 1, 1);
        p.CuentaPaso = 2;
        Caja(PicMapitaBuf, 0, 0, 399, 399, RGB(255, 255, 255));
        Guion g;
        g.Letras = {c.letra};
        MueveGente();
        ASSERT_EQ(p.X, c.x);
        ASSERT_EQ(p.Y, c.y);
        EXPECT_EQ(p.CeldaX, c.celdaX);
        EXPECT_EQ(p.CeldaY, c.celdaY);
        const int mx = (c.x - dx) / 16, my = (c.y - dy) / 16;
        EXPECT_EQ(PicMapitaBuf.Pixel(mx, my), RGB(255, 0, 0));
        EXPECT_EQ(PicMapitaBuf.Pixel(mx + 2, my + 2), RGB(255, 0, 0));
        EXPECT_EQ(PuntosRojos(), 9);
    }
}

// Carried, aboard, dead, falling and gone people are not walked, drawn or dotted; a walker on
// the tower platform is.
TEST_F(Gente_, QuienNoCaminaNiSeDibujaNiSeMarca) {
    struct Caso {
        const char* que;
        int16_t x, y;
        int16_t TipoPersona::*bandera;
        int16_t TipoPersona::*otra;
        bool camina;
    } casos[] = {
        {"muerta", -100, -100, &TipoPersona::Muerta, nullptr, false},
        {"llevada por un ovni", -1, -1, &TipoPersona::Abducida, nullptr, false},
        {"cayendo", 800, 800, &TipoPersona::Cayendo, nullptr, false},
        {"entregada", -100, -100, &TipoPersona::Entregada, &TipoPersona::Liberada, false},
        {"a bordo", -64, -64, &TipoPersona::Salvada, nullptr, false},
        {"muerta a bordo", -100, -100, &TipoPersona::Salvada, &TipoPersona::Muerta, false},
        {"en la plataforma", 2950, 2030, &TipoPersona::Salvada, &TipoPersona::Liberada, true},
    };
    for (int c = 73; c <= 78; c++)
        for (int f = 50; f <= 55; f++) Pon(c, f, ClaseAcera);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        NumGente = 1;
        TipoPersona& p = Persona(1, c.x, c.y, u'S', int16_t(c.x / 40), int16_t(c.y / 40));
        p.*c.bandera = -1;
        if (c.otra) p.*c.otra = -1;
        const TipoPersona antes = p;
        Caja(PicMapitaBuf, 0, 0, 399, 399, RGB(255, 255, 255));
        Guion g;
        MueveGente();
        EXPECT_EQ(PuntosRojos(), c.camina ? 9 : 0);
        EXPECT_EQ(p.CuentaPaso, c.camina ? 2 : 1);
        if (!c.camina && c.bandera != &TipoPersona::Cayendo) {
            EXPECT_TRUE(IgualQue(p, antes));
        }
    }
}

TEST_F(Gente_, LaCajaDeLaBalizaSeLlevaAQuienEstaDentro) {
    for (int c = 73; c <= 78; c++)
        for (int f = 50; f <= 55; f++) Pon(c, f, ClaseAcera);
    struct Caso {
        int16_t x, y;
        bool sale;
    } casos[] = {{3007, 2100, false}, {3047, 2100, false}, {3020, 2087, false}, {3020, 2127, false},
                 {3008, 2088, true},  {3046, 2126, true},  {3008, 2126, true},  {3046, 2088, true},
                 {3027, 2107, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        Libres = 0;
        Liberadas = 1;
        NumGente = 1;
        TipoPersona& p = Persona(1, c.x, c.y, u'S', int16_t(c.x / 40), int16_t((c.y) / 40));
        p.Salvada = p.Liberada = -1;
        ScrollX = 2600;
        ScrollY = 1700;
        Caja(PicMapitaBuf, 0, 0, 399, 399, RGB(255, 255, 255));
        Caja(PicScroll, 0, 0, 1023, 1023, RGB(255, 255, 255));
        Guion g;
        MueveGente();
        EXPECT_EQ(p.Entregada, c.sale ? -1 : 0);
        EXPECT_EQ(p.X, c.sale ? -100 : c.x);
        EXPECT_EQ(PuntosRojos(), c.sale ? 0 : 9);
        bool pintada = false;
        for (int v = 0; v < 24; v++)
            for (int u = 0; u < 24; u++)
                pintada = pintada || PicScroll.Pixel(c.x - 2600 + u, c.y - 1700 + v) != RGB(255, 255, 255);
        EXPECT_EQ(pintada, !c.sale);
        EXPECT_EQ(Liberadas, 1);
        EXPECT_EQ(Libres, 0);
    }
}

}  // namespace
