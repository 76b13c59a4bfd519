// The panel's pixels, its numbers, and the tests that lose, end or win a level.
#include "tests/apoyo/panel_comun.h"

namespace {

constexpr int Verde = 240, Roja = 216, Azul = 264, Amarilla = 288, Magenta = 336;
// Tops of the left number rows on the main window.
constexpr int Filas[8] = {277, 316, 355, 394, 433, 472, 561, 599};

using Panel = PanelPrueba;

TEST_F(Panel, InicioDelNivel1) {
    PonNivel(1);
    PintaPanel();

    EXPECT_TRUE(EsBarra(Verde, 404, 28, 24, 600));
    // The marker: 300 px of red from y 328 to 627, nothing above it.
    EXPECT_TRUE(EsBarra(Roja, 378, 328, 24, 300));
    EXPECT_TRUE(EsFondo(378, 226, 24, 102));
    EXPECT_TRUE(EsFondo(378, 628, 24, 48));

    const char* izquierda[8] = {"100", "0", "0", "0", "0", "100", "100", "100"};
    for (int i = 0; i < 8; i++) EXPECT_EQ(LeeNumero(272, Filas[i]), izquierda[i]) << "row " << i + 1;
    EXPECT_EQ(LeeNumero(106, 472), "50");
    EXPECT_EQ(LeeNumero(1800, 176), "30");
    EXPECT_EQ(LeeNumero(1800, 276), "20");
    EXPECT_EQ(LeeNumero(1819, 440), "1");

    const int claves[5] = {Verde, Azul, Amarilla, Magenta, Roja};
    for (int i = 0; i < 5; i++) EXPECT_TRUE(EsBarra(claves[i], 44, Filas[i], 24, 28)) << "key " << i + 1;
    EXPECT_TRUE(EsBarra(Verde, 1508, 28, 24, 1000));
    EXPECT_TRUE(EsBarra(Verde, 1540, 28, 24, 1000));
    EXPECT_EQ(NuloBombeos(), 0u);  // no screen

    // One pump later the screen shows the whole panel as painted.
    BombeaMensajes();
    Superficie pantalla = NuloPantalla();
    auto igual = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++)
                if (pantalla.Pixel(x, y) != FormPrincipal.Lienzo.Pixel(x, y)) return false;
        return true;
    };
    EXPECT_TRUE(igual(0, 0, 456, 652));
    EXPECT_TRUE(igual(1480, 0, 1920, 1080));
}

TEST_F(Panel, UnMuertoYLasSeccionesDeLaBarra) {
    PonNivel(1);
    PintaPanel();
    Libres = 90;
    Abducidas = 4;
    Salvadas = 3;
    Liberadas = 2;
    Muertas = 1;
    PintaContadores();
    PintaBarraPersonas();

    // From the top: free, abducted, aboard, delivered, dead, 6 px a person.
    EXPECT_TRUE(EsBarra(Verde, 404, 28, 24, 540));
    EXPECT_TRUE(EsBarra(Azul, 404, 568, 24, 24));
    EXPECT_TRUE(EsBarra(Amarilla, 404, 592, 24, 18));
    EXPECT_TRUE(EsBarra(Magenta, 404, 610, 24, 12));
    EXPECT_TRUE(EsBarra(Roja, 404, 622, 24, 6));
    EXPECT_EQ(YMuertas, 622);
    // Numbers that lose a digit leave nothing of the old one.
    const char* izquierda[6] = {"90", "4", "3", "2", "1", "99"};
    for (int i = 0; i < 6; i++) EXPECT_EQ(LeeNumero(272, Filas[i]), izquierda[i]) << "row " << i + 1;
    EXPECT_EQ(LeeNumero(106, 472), "50");
}

// The level is lost at the death that takes the "%" row down to the threshold, and not before;
// the dead section's top then meets the marker's top.
TEST_F(Panel, PerdidaPorMuertosSegunElNivel) {
    struct Caso { int fase, muertes; };
    for (Caso c : {Caso{1, 50}, Caso{2, 40}, Caso{3, 30}, Caso{4, 20}}) {
        SCOPED_TRACE(c.fase);
        Reinicia();
        PonNivel(c.fase);
        PintaPanel();
        Libres = 100 - (c.muertes - 1);
        Muertas = c.muertes - 1;
        PintaContadores();
        EXPECT_EQ(NuloBombeos(), 0u) << "lost one death early";

        Libres--;
        Muertas++;
        PintaBarraPersonas();
        EXPECT_EQ(YMuertas, 628 - 6 * c.muertes);
        EXPECT_TRUE(EsBarra(Roja, 378, YMuertas, 24, 6 * c.muertes));
        EXPECT_TRUE(EsFondo(378, YMuertas - 1, 24, 1));

        Superficie gameOver;
        PintaGameOver(gameOver);
        bool visto = false;
        Guion({[&] {
            visto = PantallaMuestra(gameOver, XPantalla, YPantalla);
            NuloEncolaPulsacion(CodEsc);
        }});
        EXPECT_THROW(PintaContadores(), FinPrograma);
        EXPECT_TRUE(visto);
        EXPECT_EQ(LeeNumero(272, Filas[5]), std::to_string(100 - c.muertes));
    }
}

TEST_F(Panel, Nivel5SinGenteNiMarca) {
    PonNivel(4);
    PintaPanel();
    PonNivel(5);
    NodrizasDestruidas = 1;
    PintaBarraPersonas();
    PintaEscudoEnergia();
    PintaContadores();
    PintaEnemigos();

    EXPECT_TRUE(EsBarra(Verde, 404, 28, 24, 600));
    EXPECT_TRUE(EsFondo(378, 226, 24, 450));  // level 4's marker is gone
    const char* izquierda[6] = {"0", "0", "0", "0", "0", "100"};
    for (int i = 0; i < 6; i++) EXPECT_EQ(LeeNumero(272, Filas[i]), izquierda[i]) << "row " << i + 1;
    EXPECT_EQ(LeeNumero(106, 472), "0");
    EXPECT_EQ(LeeNumero(1800, 176), "1");
    for (int i = 0; i < 3; i++) EXPECT_EQ(CifraEn(1800 + 20 * i, 276), i == 0 ? 1 : 0);
    EXPECT_EQ(LeeNumero(1800, 276), "100");
    EXPECT_EQ(LeeNumero(1819, 440), "3");  // motherships still to destroy

    // No number of deaths ends level 5.
    Muertas = 100;
    PintaContadores();
    PintaBarraPersonas();
    EXPECT_EQ(NuloBombeos(), 0u);
    EXPECT_TRUE(EsBarra(Verde, 404, 28, 24, 600));
}

// Gauges fill green from the foot, 10 px a point; a negative energy shows all red and 0.
TEST_F(Panel, EscudoYEnergia) {
    struct Caso { int16_t escudo, energia; int verdeEscudo, verdeEnergia; const char* textoEnergia; };
    for (Caso c : {Caso{0, 100, 0, 1000, "100"}, Caso{100, 0, 1000, 0, "0"},
                   Caso{37, 5, 370, 50, "5"}, Caso{100, -3, 1000, 0, "0"}}) {
        SCOPED_TRACE(c.escudo * 1000 + c.energia);
        PonNivel(1);
        Escudo = c.escudo;
        Energia = c.energia;
        PintaContadores();
        PintaEscudoEnergia();
        EXPECT_TRUE(EsBarra(Roja, 1508, 28, 24, 1000 - c.verdeEscudo));
        EXPECT_TRUE(EsBarra(Verde, 1508, 1028 - c.verdeEscudo, 24, c.verdeEscudo));
        EXPECT_TRUE(EsBarra(Roja, 1540, 28, 24, 1000 - c.verdeEnergia));
        EXPECT_TRUE(EsBarra(Verde, 1540, 1028 - c.verdeEnergia, 24, c.verdeEnergia));
        EXPECT_TRUE(EsFondo(1508, 1028, 56, 52));
        EXPECT_EQ(LeeNumero(272, Filas[6]), std::to_string(c.escudo));
        EXPECT_EQ(LeeNumero(272, Filas[7]), c.textoEnergia);
    }
}

// Level 2's last UFO: the level screen, whose closing sets level 3 up and repaints the panel
// while the painter that showed it still waits.
TEST_F(Panel, FinDeNivelYMarcaDelSiguiente) {
    PonNivel(2);
    PintaPanel();
    EXPECT_TRUE(EsBarra(Roja, 378, 388, 24, 240));
    OvnisRestantes = 0;

    TrazaLlamadas();
    Guion({[] { NuloEncolaPulsacion(CodEspacio); }});
    PintaEnemigos();

    EXPECT_EQ(Fase, 3);
    EXPECT_EQ(PasosHechos(), 1u);
    ASSERT_GE(LlamadasTrazadas.size(), 4u);
    std::vector<std::string> pintores(LlamadasTrazadas.end() - 4, LlamadasTrazadas.end());
    EXPECT_EQ(pintores, (std::vector<std::string>{"PintaBarraPersonas", "PintaEscudoEnergia",
                                                  "PintaContadores", "PintaEnemigos"}));
    EXPECT_EQ(LeeNumero(1800, 176), "50");
    EXPECT_EQ(LeeNumero(1800, 276), "40");
    EXPECT_EQ(LeeNumero(1819, 440), "3");
    EXPECT_EQ(LeeNumero(106, 472), "70");
    EXPECT_TRUE(EsBarra(Roja, 378, 448, 24, 180));
    EXPECT_TRUE(EsFondo(378, 226, 24, 222));
    EXPECT_TRUE(EsBarra(Verde, 404, 28, 24, 600));
}

// Level 5 is won by the last UFO and the fourth mothership, whichever goes last.
TEST_F(Panel, VictoriaEnCualquierOrden) {
    for (bool ovniUltimo : {true, false}) {
        SCOPED_TRACE(ovniUltimo ? "UFO last" : "mothership last");
        Reinicia();
        PonNivel(5);
        PintaPanel();
        if (ovniUltimo) {
            NodrizasDestruidas = 4;
        } else {
            OvnisRestantes = 0;
            NodrizasDestruidas = 3;
        }
        PintaEnemigos();  // one still to go: nothing happens
        EXPECT_EQ(NuloBombeos(), 0u);
        EXPECT_EQ(Jugando, 0);

        Jugando = -1;
        OvnisRestantes = 0;
        NodrizasDestruidas = 4;
        Superficie enhorabuena;
        PintaEnhorabuena(enhorabuena);
        TrazaLlamadas();
        bool visto = false;
        Guion({[&] {
            visto = PantallaMuestra(enhorabuena, XPantalla, YPantalla);
            EXPECT_TRUE(LlamadasTrazadas.empty());
            NuloEncolaPulsacion(CodEspacio);
        }});
        EXPECT_THROW(PintaEnemigos(), FinPrograma);
        EXPECT_TRUE(visto);
        EXPECT_EQ(LlamadasTrazadas, std::vector<std::string>{"AnimaAscenso"});
        EXPECT_EQ(Jugando, 0);
        EXPECT_EQ(LeeNumero(1819, 440), "0");
    }
}

}  // namespace
