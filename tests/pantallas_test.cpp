// The level, congratulations and game-over screens: what they show, the keys that close them,
// and the view frozen beneath them.
#include "game/pantallas.h"
#include "tests/apoyo/panel_comun.h"

namespace {

using Pantallas = PanelPrueba;

// The level screen as it should look: a clean picture with the level's digit stretched into
// the disc.
Superficie PantallaFaseCon(int cifra) {
    Superficie p;
    PintaPantallaFase(p);
    const Superficie& numeros = FormSprites().Numeros;
    StretchBlt(p, 480, 274, 37, 67, numeros, 18, 28 * cifra, 17, 27, Rop::MERGEPAINT);
    StretchBlt(p, 480, 274, 37, 67, numeros, 0, 28 * cifra, 17, 27, Rop::SRCAND);
    return p;
}

// Keys that make no character leave the level screen up; one that makes a character closes
// it, and the next level is set up before the painter returns.
TEST_F(Pantallas, TeclasDeLaPantallaDeNivel) {
    const int16_t ignoradas[] = {CodArriba, CodAbajo, CodIzquierda, CodDerecha, CodF1, CodF2,
                                 CodMayus, CodControl, CodAlt};
    const int16_t cierran[] = {CodEspacio, CodIntro, CodRetroceso, CodA, CodEsc, int16_t('7')};
    for (int16_t tecla : cierran) {
        SCOPED_TRACE(tecla);
        Reinicia();
        PonNivel(1);
        PintaPanel();
        OvnisRestantes = 0;
        Superficie esperada = PantallaFaseCon(1);
        bool vista = false, sigue = false;
        Guion({[&] {
                   vista = PantallaMuestra(esperada, XPantalla, YPantalla);
                   for (int16_t t : ignoradas) NuloEncolaPulsacion(t);
               },
               [&] {
                   sigue = Fase == 1 && PantallaMuestra(esperada, XPantalla, YPantalla);
                   NuloEncolaPulsacion(tecla);
               }});
        PintaEnemigos();
        EXPECT_TRUE(vista);
        EXPECT_TRUE(sigue);
        EXPECT_EQ(PasosHechos(), 2u);
        EXPECT_EQ(Fase, 2);
        EXPECT_EQ(OvnisRestantes, 40);
    }
}

// Every level screen starts from a clean picture: level 3's shows its 3 and nothing of the 2.
TEST_F(Pantallas, CifraDelNivelEnUnaPantallaNueva) {
    PonNivel(2);
    PintaPanel();
    OvnisRestantes = 0;
    Superficie con2 = PantallaFaseCon(2), con3 = PantallaFaseCon(3);
    bool vista2 = false, vista3 = false;
    Guion({[&] {
        vista2 = PantallaMuestra(con2, XPantalla, YPantalla);
        NuloEncolaPulsacion(CodEspacio);
    }});
    PintaEnemigos();
    ASSERT_EQ(Fase, 3);

    OvnisRestantes = 0;
    Guion({[&] {
        vista3 = PantallaMuestra(con3, XPantalla, YPantalla);
        NuloEncolaPulsacion(CodEspacio);
    }});
    PintaEnemigos();
    EXPECT_TRUE(vista2);
    EXPECT_TRUE(vista3);
    EXPECT_EQ(Fase, 4);
}

// The congratulations screen closes on a key that makes a character and the game ends after
// it; only Esc acts on the game-over screen, and it ends the program.
TEST_F(Pantallas, TeclasDeLasPantallasFinales) {
    struct Caso {
        bool victoria;
        void (*pinta)(Superficie&);
        std::vector<int16_t> ignoradas;
        int16_t cierra;
    };
    const Caso casos[] = {
        {true, PintaEnhorabuena, {CodArriba, CodF1, CodMayus}, CodA},
        {false, PintaGameOver,
         {CodA, CodEspacio, CodIntro, CodRetroceso, CodF1, CodArriba, int16_t('7')}, CodEsc},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.victoria ? "congratulations" : "game over");
        Reinicia();
        PonNivel(c.victoria ? 5 : 1);
        PintaPanel();
        OvnisRestantes = c.victoria ? 0 : 30;
        NodrizasDestruidas = c.victoria ? 4 : 0;
        Libres = c.victoria ? 0 : 50;
        Muertas = c.victoria ? 0 : 50;
        bool sigue = false;
        Guion({[&] {
                   for (int16_t t : c.ignoradas) NuloEncolaPulsacion(t);
               },
               [&] {
                   Superficie p;
                   c.pinta(p);
                   sigue = PantallaMuestra(p, XPantalla, YPantalla);
                   NuloEncolaPulsacion(c.cierra);
               }});
        EXPECT_THROW(c.victoria ? PintaEnemigos() : PintaContadores(), FinPrograma);
        EXPECT_TRUE(sigue);
        EXPECT_EQ(PasosHechos(), 2u);
    }
}

// Closing the game-over window some other way ends the game too: a lost game never resumes.
TEST_F(Pantallas, CerrarElGameOverTerminaElJuego) {
    PonNivel(1);
    Muertas = 50;
    Guion({[] { NuloEncolaCierre(); }});
    EXPECT_THROW(PintaContadores(), FinPrograma);
    EXPECT_EQ(PasosHechos(), 1u);
}

// The screen stands over the last frame: the level screen and the congratulations alike. Once
// the level screen closes, the part it covered shows that frame again, not whatever the view held.
TEST_F(Pantallas, VistaCongelada) {
    for (bool victoria : {false, true}) {
        SCOPED_TRACE(victoria ? "congratulations" : "level screen");
        Reinicia();
        PonNivel(victoria ? 5 : 1);
        PintaPanel();
        for (int y = 0; y < 1024; y++)
            for (int x = 0; x < 1024; x++) {
                PicScroll.PonPixel(x, y, RGB(x, y, 77));
                PicVisible.PonPixel(x, y, RGB(0, 0, 200));
            }
        OvnisRestantes = 0;
        NodrizasDestruidas = victoria ? 4 : 0;
        Color bajoLaPantalla = 0;
        Guion({[&] {
                   ASSERT_TRUE(PicVisible.Retenida);
                   bajoLaPantalla = PicVisible.Retenida->Pixel(300, 400);
                   NuloEncolaPulsacion(CodEspacio);
               },
               [] { TerminaPrograma(); }});  // quits in whatever follows a won game
        if (victoria) {
            EXPECT_THROW(PintaEnemigos(), FinPrograma);
            EXPECT_EQ(bajoLaPantalla, RGB(300, 400, 77));
            continue;
        }
        PintaEnemigos();
        EXPECT_EQ(bajoLaPantalla, RGB(300, 400, 77));
        ASSERT_TRUE(PicVisible.Retenida);
        Superficie pantalla = NuloPantalla();
        for (auto [x, y] : {std::pair{XPantalla, YPantalla}, std::pair{1000, 500}, std::pair{1466, 881}})
            EXPECT_EQ(pantalla.Pixel(x, y), RGB(x - 456, y - 28, 77)) << x << "," << y;
    }
}

}  // namespace
