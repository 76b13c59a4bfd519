// Drones: the size cycle, the courses with their wraps, what is drawn where, the caught drone.
// Also the one-letter move that the courses of drones and motherships share.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/formularios.h"
#include "invaders/drones.h"
#include "base/rutinas.h"
#include "tests/apoyo/guion.h"
#include "tests/apoyo/vuelo_comun.h"

namespace {

class Drones_ : public ::testing::Test {
protected:
    void SetUp() override {
        PreparaNave();
        NumDrones = DronesRestantes = 1;
        IniciaDrones();
    }
    TipoDron& d = Drones[1];
};

// The size a fresh drone has after step s (1-based), from the phases of its cycle: 62 steps
// shrinking, landed at 1, 63 growing, 50 hovering, then again from the first shrink.
int AlturaTras(int s) {
    s = (s - 1) % 177 + 1;
    if (s <= 63) return 64 - s;
    if (s == 64) return 1;
    if (s <= 127) return s - 63;
    return 64;
}

TEST_F(Drones_, IniciaTodosLibresEnterosYDentroDelMapa) {
    NumDrones = 100;
    IniciaDrones();
    std::set<char16_t> letras;
    for (int i = 1; i <= 100; i++) {
        const TipoDron& r = Drones[i];
        EXPECT_GE(r.X, -64);
        EXPECT_LE(r.X, 6400);
        EXPECT_GE(r.Y, -64);
        EXPECT_LE(r.Y, 6400);
        EXPECT_GE(r.Velocidad, 3);
        EXPECT_LE(r.Velocidad, 15);
        EXPECT_EQ(r.Altura, 64);
        EXPECT_EQ(r.Contador, 50);
        EXPECT_EQ(r.Capturado, 0);
        EXPECT_EQ(r.Espera, 0);
        EXPECT_EQ(r.Bajando, 0);
        letras.insert(r.Direccion1);
        letras.insert(r.Direccion2);
    }
    EXPECT_EQ(letras, (std::set<char16_t>{u'N', u'S', u'E', u'O'}));
}

// Each draw in its own order: set-up; reaching full size; a caught drone's new course.
TEST_F(Drones_, SorteosEnSuOrden) {
    {
        Guion g;
        g.Numeros = {100, 200, 7};
        g.Letras = {u'E', u'S'};
        IniciaDrones();
        EXPECT_EQ(g.Pedidos, (std::vector<std::string>{"-64..6400", "-64..6400", "NSEO", "NSEO",
                                                       "3..15"}));
        EXPECT_EQ(d.X, 100);
        EXPECT_EQ(d.Y, 200);
        EXPECT_EQ(d.Direccion1, u'E');
        EXPECT_EQ(d.Direccion2, u'S');
        EXPECT_EQ(d.Velocidad, 7);
    }
    {
        d.Altura = 63;  // grows to full size in this step
        Guion g;
        g.Numeros = {120, 9};
        g.Letras = {u'O', u'N'};
        MueveDrones();
        EXPECT_EQ(g.Pedidos, (std::vector<std::string>{"50..200", "5..10", "NSEO", "NSEO"}));
        EXPECT_EQ(d.Contador, 120);
        EXPECT_EQ(d.Velocidad, 9);
        EXPECT_EQ(d.Direccion1, u'O');
        EXPECT_EQ(d.Direccion2, u'N');
    }
    {
        d.Capturado = 4;
        d.Contador = 1;
        Guion g;
        g.Numeros = {77, 12};
        g.Letras = {u'S', u'E'};
        MueveDrones();
        EXPECT_EQ(g.Pedidos, (std::vector<std::string>{"NSEO", "NSEO", "50..200", "3..15"}));
        EXPECT_EQ(d.Direccion1, u'S');
        EXPECT_EQ(d.Direccion2, u'E');
        EXPECT_EQ(d.Contador, 77);
        EXPECT_EQ(d.Velocidad, 12);
    }
}

// Two whole cycles step by step: the size, a standing drone from its landing until it is full,
// the hover drawn in the step that reaches 64, and a speed drawn in one step used from the next.
TEST_F(Drones_, CicloLibreDe177Pasos) {
    d.X = d.Y = 3000;
    for (int s = 1; s <= 2 * 177 + 10; s++) {
        SCOPED_TRACE("paso " + std::to_string(s));
        const int16_t x = d.X, y = d.Y;
        const int c = (s - 1) % 177 + 1;
        const uint8_t velocidad = d.Velocidad;
        if (c == 128) d.Direccion1 = d.Direccion2 = u'E';
        MueveDrones();
        ASSERT_EQ(d.Altura, AlturaTras(s));
        if (c >= 63 && c <= 126) {
            EXPECT_EQ(d.Velocidad, 0);
        }
        if (c >= 64 && c <= 127) {
            EXPECT_EQ(d.X, x);
            EXPECT_EQ(d.Y, y);
        }
        if (c == 127) {
            EXPECT_EQ(d.Espera, 50);
            EXPECT_GE(d.Velocidad, 5);
            EXPECT_LE(d.Velocidad, 10);
            EXPECT_GE(d.Contador, 50);
            EXPECT_LE(d.Contador, 200);
        }
        if (c == 128) {
            EXPECT_EQ(d.X, x + 2 * velocidad);
        }
        if (c >= 128) {
            EXPECT_EQ(d.Espera, 177 - c);
        }
        if (c == 64) {
            EXPECT_EQ(d.Bajando, 0);
        }
        // Keep it inside the map so the places above need no wrap.
        d.X = d.Y = 3000;
    }
}

// Each letter's own wrap (drones) or stop (the motherships' band) with the letter redrawn from
// its set; the ends themselves do not count as out.
TEST(Trayecto, CadaLetraConSuBanda) {
    const TipoBordesCurso dron = {-64, 6400, true, {"SEO", "NEO", "NSO", "NSE"}};
    const TipoBordesCurso nodriza = {-100, 5800, false, {"NEO", "SEO", "NSE", "NSO"}};
    struct Caso {
        const char* nombre;
        const TipoBordesCurso& bordes;
        char16_t letra;
        int16_t x, y, paso;
        int16_t xFinal, yFinal;
        std::string nuevas;  // empty: the letter stays
    };
    const Caso casos[] = {
        {"dron N sale", dron, u'N', 100, -60, 10, 100, 6400, "SEO"},
        {"dron N a -64", dron, u'N', 100, -54, 10, 100, -64, ""},
        {"dron S sale", dron, u'S', 100, 6395, 10, 100, -64, "NEO"},
        {"dron S a 6400", dron, u'S', 100, 6390, 10, 100, 6400, ""},
        {"dron E sale", dron, u'E', 6391, 7, 10, -64, 7, "NSO"},
        {"dron E a 6400", dron, u'E', 6390, 7, 10, 6400, 7, ""},
        {"dron O sale", dron, u'O', -60, 7, 5, 6400, 7, "NSE"},
        {"dron O a -64", dron, u'O', -59, 7, 5, -64, 7, ""},
        {"nodriza N para", nodriza, u'N', 0, -90, 20, 0, -100, "NEO"},
        {"nodriza N a -100", nodriza, u'N', 0, -80, 20, 0, -100, ""},
        {"nodriza E desde 6400", nodriza, u'E', 6400, 0, 3, 5800, 0, "NSE"},
        {"nodriza S para", nodriza, u'S', 0, 5795, 12, 0, 5800, "SEO"},
        {"nodriza O para", nodriza, u'O', -95, 0, 12, -100, 0, "NSO"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        std::set<char16_t> vistas;
        for (int n = 0; n < 40; n++) {
            NuloFijaReloj(100.0f + 0.37f * float(n));
            char16_t letra = k.letra;
            int16_t x = k.x, y = k.y;
            MuevePorLetra(x, y, letra, k.paso, k.bordes);
            ASSERT_EQ(x, k.xFinal);
            ASSERT_EQ(y, k.yFinal);
            vistas.insert(letra);
        }
        std::set<char16_t> esperadas;
        for (char c : k.nuevas.empty() ? std::string(1, char(k.letra)) : k.nuevas)
            esperadas.insert(char16_t(c));
        EXPECT_EQ(vistas, esperadas);
    }
}

// A drone leaving at the top comes in at the bottom with its first letter redrawn; the second
// letter moves it on in the same step.
TEST_F(Drones_, SaleArribaYEntraAbajo) {
    d.X = 1000;
    d.Y = -60;
    d.Velocidad = 10;
    d.Direccion1 = u'N';
    d.Direccion2 = u'E';
    MueveDrones();
    EXPECT_EQ(d.X, 1010);
    EXPECT_EQ(d.Y, 6400);
    EXPECT_NE(std::u16string(u"SEO").find(d.Direccion1), std::u16string::npos);
    d.Direccion1 = u'S';  // as if drawn: straight back out through the bottom
    MueveDrones();
    EXPECT_EQ(d.Y, -64);
    EXPECT_NE(std::u16string(u"NEO").find(d.Direccion1), std::u16string::npos);
}

// The cells are painted in plain colours: free frame 2, caught frame 1, their marks.
class DibujoDron : public Drones_ {
protected:
    static constexpr Color Bola = RGB(200, 0, 0), Anillo = RGB(0, 0, 200);
    static constexpr Color Sombra = RGB(150, 150, 150);
    static constexpr Color Marca = RGB(0, 200, 0), MarcaAnillo = RGB(0, 200, 200);
    HojaDePrueba dron_{FormSprites().Dron};
    HojaDePrueba dronito_{FormSprites().Dronito};

    void SetUp() override {
        Drones_::SetUp();
        dron_.Celda(130, 0, 64, 64, Bola);
        dron_.Celda(130, 65, 64, 64, Negro);
        dron_.Celda(130, 130, 64, 64, Sombra);
        dron_.Celda(325, 0, 64, 64, Anillo);
        dron_.Celda(325, 65, 64, 64, Negro);
        dron_.Celda(325, 130, 64, 64, Sombra);
        dronito_.Celda(34, 0, 16, 16, Marca);
        dronito_.Celda(34, 17, 16, 16, Negro);
        dronito_.Celda(85, 0, 16, 16, MarcaAnillo);
        dronito_.Celda(85, 17, 16, 16, Negro);
        ScrollX = ScrollY = 1000;
    }
};

TEST_F(DibujoDron, DondeSeVe) {
    struct Caso {
        const char* nombre;
        int16_t x, y;
        uint8_t altura, cuadro, capturado;
        Color color, marca;
        Recuadro imagen, sombra, mapita;  // empty: nothing of that colour
    };
    const Caso casos[] = {
        {"entero", 1100, 1200, 64, 2, 0, Bola, Marca, {100, 200, 64, 64}, {40, 280, 64, 64},
         {68, 75, 16, 16}},
        {"crece desde su esquina", 1100, 1200, 20, 2, 0, Bola, Marca, {100, 200, 20, 20},
         {40, 280, 20, 20}, {68, 75, 16, 16}},
        {"capturado", 1500, 1500, 64, 1, 4, Anillo, MarcaAnillo, {500, 500, 64, 64},
         {440, 580, 64, 64}, {93, 93, 16, 16}},
        // Only the whole box is tested against the view: this small one is drawn, and its
        // shadow lands inside.
        {"caja entera en vista", 1300, 940, 10, 2, 0, Bola, Marca, {}, {240, 20, 10, 10},
         {81, 58, 16, 16}},
        {"tamano 1", 1300, 1300, 1, 2, 0, Bola, Marca, {300, 300, 1, 1}, {240, 380, 1, 1},
         {81, 81, 16, 16}},
        {"fuera de vista, marca al borde", -63, 900, 64, 2, 0, Bola, Marca, {}, {}, {0, 56, 12, 16}},
        {"caja fuera por un pixel", 1300, 936, 64, 2, 0, Bola, Marca, {}, {}, {81, 58, 16, 16}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
        Caja(PicMapitaBuf, 0, 0, 399, 399, Blanco);
        d.X = k.x;
        d.Y = k.y;
        d.Altura = k.altura;
        d.Cuadro = k.cuadro;
        d.Capturado = k.capturado;
        d.Velocidad = 0;
        d.Contador = 9;
        MueveDrones();
        const Recuadro img = CajaDeColor(PicScroll, k.color), som = CajaDeColor(PicScroll, Sombra);
        const Recuadro mm = CajaDeColor(PicMapitaBuf, k.marca);
        for (auto [es, debe] : {std::pair{img, k.imagen}, {som, k.sombra}, {mm, k.mapita}}) {
            EXPECT_EQ(es.x, debe.x);
            EXPECT_EQ(es.y, debe.y);
            EXPECT_EQ(es.ancho, debe.ancho);
            EXPECT_EQ(es.alto, debe.alto);
        }
        EXPECT_EQ(d.Cuadro, k.cuadro + 1);
    }
}

// Caught at the last step of its hover: at its hover speed and full size for good, a new course
// of 50 to 200 steps each time the count runs out.
TEST_F(Drones_, CapturadoAlFinalDelVueloSigueEnteroConSuVelocidad) {
    for (int s = 1; s <= 177; s++) MueveDrones();
    ASSERT_EQ(d.Altura, 64);
    ASSERT_EQ(d.Espera, 0);
    d.Capturado = 4;
    d.X = d.Y = 3000;
    d.Direccion1 = d.Direccion2 = u'S';
    const uint8_t velocidad = d.Velocidad;
    int cursos = 0;
    for (int s = 1; s <= 600; s++) {
        SCOPED_TRACE("paso " + std::to_string(s));
        const uint8_t antes = d.Contador;
        const int16_t y = d.Y;
        MueveDrones();
        ASSERT_EQ(d.Altura, 64);
        if (cursos == 0) {
            EXPECT_EQ(d.Y, y + 2 * velocidad);
        }
        if (antes == 1) {
            cursos++;
            EXPECT_GE(d.Contador, 50);
            EXPECT_LE(d.Contador, 200);
            EXPECT_GE(d.Velocidad, 3);
            EXPECT_LE(d.Velocidad, 15);
        } else {
            ASSERT_EQ(d.Contador, antes - 1);
        }
        d.X = d.Y = 3000;
    }
    EXPECT_GE(cursos, 2);
}

}  // namespace
