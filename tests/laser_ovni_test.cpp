// The UFOs' beam at the craft and the shield's glow; a UFO's explosion, its last frame, and the
// level that ends inside the UFO step while the frame goes on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "assets/formularios.h"
#include "assets/geometria_nave.h"
#include "game/principal.h"
#include "tests/apoyo/en_juego.h"
#include "tests/apoyo/guion.h"
#include "tests/apoyo/ovnis_comun.h"
#include "tests/apoyo/traza.h"

namespace {

constexpr Color Verde = RGB(0, 255, 0);

class LaserOvni : public ::testing::Test {
protected:
    void SetUp() override { PreparaOvnis(2); }
};

// UFO i centred at view (cx, cy).
void CentradoEn(int i, int cx, int cy) {
    Ovnis[i].X = int16_t(ScrollX + cx - 32);
    Ovnis[i].Y = int16_t(ScrollY + cy - 32);
}

// The beam's far end: a tenth of the way (floored) from the craft's centre (512, 512), times
// the roll; it hits only on a roll of 1, and fires on a 0 of the second roll.
TEST_F(LaserOvni, ExtremoDelRayo) {
    struct Caso {
        int distancia;
        int16_t r;
        int extremo;
    };
    const Caso casos[] = {{200, 1, 532}, {200, 2, 552}, {15, 2, 514}, {-200, 1, 492}, {0, 2, 512}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.distancia) + " r " + std::to_string(c.r));
        PreparaOvnis(2);
        Escudo = 0;
        Energia = 50;
        CentradoEn(1, 512 + c.distancia, 512);
        Guion g;
        g.Numeros = {c.r, 0};
        MueveOvnis();
        EXPECT_EQ((std::vector<std::string>(g.Pedidos.begin(), g.Pedidos.begin() + 2)),
                  (std::vector<std::string>{"1..2", "0..5"}));
        // The 4-pixel pen reaches one pixel before the end and two after it.
        const Recuadro r = CajaDeColor(PicScroll, Verde, {0, 505, 1024, 16});
        const int cerca = c.distancia >= 0 ? r.x + 1 : r.x + r.ancho - 3;
        EXPECT_EQ(cerca, c.extremo);
        EXPECT_EQ(Energia, c.r == 1 ? 49 : 50);
    }
}

TEST_F(LaserOvni, EscudoYEnergia) {
    struct Caso {
        int16_t escudo, energia;
        int16_t escudoFin, energiaFin, impacto;
    };
    const Caso casos[] = {{10, 50, 5, 50, 0}, {5, 50, 0, 49, -1}, {3, 50, 0, 49, -1},
                          {0, 50, 0, 49, -1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.escudo));
        PreparaOvnis(2);
        Escudo = c.escudo;
        Energia = c.energia;
        CentradoEn(1, 700, 300);
        Guion g;
        Traza t;
        const uint64_t antes = NuloBombeos();
        MueveOvnis();
        EXPECT_EQ(NuloBombeos() - antes, 1000u);
        EXPECT_EQ(Escudo, c.escudoFin);
        EXPECT_EQ(Energia, c.energiaFin);
        EXPECT_EQ(ImpactoNave, c.impacto);
        std::vector<std::string> pintas = {"PintaContadores", "PintaEscudoEnergia"};
        if (c.impacto) pintas.insert(pintas.begin(), "PintaEscudoEnergia");
        EXPECT_EQ(t.Llamadas, pintas);
        EXPECT_EQ(CuentaSonidos("Laserovni.wav"), 1);
    }
}

// Unloading on the platform, or a miss: the beam, the sound and the wait, nothing more.
TEST_F(LaserOvni, DescargandoOFalloSoloRayoSonidoYEspera) {
    for (int caso = 0; caso < 2; caso++) {
        PreparaOvnis(2);
        Descargando = caso == 0 ? -1 : 0;
        CentradoEn(1, 700, 300);
        Guion g;
        g.Numeros = {int16_t(caso == 0 ? 1 : 2), 0};
        Traza t;
        const uint64_t antes = NuloBombeos();
        MueveOvnis();
        EXPECT_EQ(NuloBombeos() - antes, 1000u);
        EXPECT_EQ(Escudo, 100);
        EXPECT_TRUE(t.Llamadas.empty());
        EXPECT_GT(CuentaColor(PicScroll, Verde), 0);
        EXPECT_EQ(CuentaSonidos("Laserovni.wav"), 1);
    }
}

// The second killing hit of a frame lowers the energy again but loses no second craft.
TEST_F(LaserOvni, DosImpactosMortalesUnaSolaExplosionDeLaNave) {
    Escudo = 0;
    Energia = 1;
    CentradoEn(1, 700, 300);
    CentradoEn(2, 300, 700);
    Guion g;
    MueveOvnis();
    EXPECT_EQ(Energia, -1);
    EXPECT_EQ(NaveCaida, -1);
    EXPECT_EQ(CuentaSonidos("bomba.wav"), 1);
}

// The glow goes before each UFO in view: a UFO inside the glow's square drawn between two glows
// is lightened by the second. None with no shield.
TEST_F(LaserOvni, ResplandorAntesDeCadaOvniEnVista) {
    HojaDePrueba bola(FormNave().escudobola);
    bola.Celda(0, 0, 120, 120, RGB(0, 0, 255));  // adds red and green over what lies under it
    HojaDePrueba ovnis(FormOvnis().TiraOvni);
    ovnis.Celda(0, 0, 64, 64, Negro);
    ovnis.Celda(195, 0, 64, 64, Negro);
    Busca([] {
        bool disparo = false;
        for (int i = 0; i < 2; i++) {
            Aleatorio(1, 2);
            disparo = disparo || Aleatorio(0, 5) == 0;
        }
        return !disparo;
    });
    CuadroOvni = 0;
    CentradoEn(1, 512, 512);  // inside the glow's square
    CentradoEn(2, 100, 100);
    Ovnis[1].SombraX = Ovnis[1].SombraY = Ovnis[2].SombraX = Ovnis[2].SombraY = 0;
    MueveOvnis();
    EXPECT_EQ(PicScroll.Pixel(512, 512), RGB(255, 255, 0)) << "the black UFO, lightened after";

    // Alone in view over a black town: the glow's square around the craft, under the UFO.
    PreparaOvnis(1);
    CentradoEn(1, 512, 512);
    Ovnis[1].SombraX = Ovnis[1].SombraY = 0;
    Caja(PicScroll, 0, 0, 1023, 1023, Negro);
    Busca([] { Aleatorio(1, 2); return Aleatorio(0, 5) != 0; });
    MueveOvnis();
    EXPECT_EQ(PicScroll.Pixel(512, 512), Negro) << "the UFO over the glow";
    const Recuadro r = CajaDeColor(PicScroll, RGB(255, 255, 0));
    EXPECT_EQ(r.x, NaveX - 28);
    EXPECT_EQ(r.y, NaveY - 28);
    EXPECT_EQ(r.ancho, 120);
    EXPECT_EQ(r.alto, 120);

    PreparaOvnis(2);
    Escudo = 0;
    CentradoEn(1, 512, 512);
    Caja(PicScroll, 0, 0, 1023, 1023, Negro);
    Busca([] { Aleatorio(1, 2); return Aleatorio(0, 5) != 0; });
    MueveOvnis();
    EXPECT_EQ(PicScroll.Pixel(512 - 50, 512 - 55), Negro) << "no glow";
}

// ---------------------------------------------------------------- explosion

Color ColorCuadro(int f) { return RGB(20 * f + 10, 0, 200); }

TEST_F(LaserOvni, OchoCuadrosSobreLaVistaYElFinal) {
    HojaDePrueba tira(FormNave().TiraExplosion);
    for (int f = 0; f <= 8; f++) {
        tira.Celda(64 * f, 1, 64, 63, ColorCuadro(f));
        tira.Celda(64 * f, 65, 64, 63, Negro);
    }
    OvnisRestantes = 2;
    Ovnis[1].X = 1500;
    Ovnis[1].Y = 1400;
    Ovnis[1].Explotando = -1;
    Ovnis[1].Impactos = 5;
    Ovnis[1].EnPantalla = -1;
    Ovnis[1].Cargando = 5;
    Ovnis[1].Cautivo = 7;
    for (int f = 0; f <= 7; f++) {
        SCOPED_TRACE(f);
        Caja(PicVisible, 0, 0, 1023, 1023, Blanco);
        Traza t;
        const uint64_t antes = NuloBombeos();
        MueveOvnis();
        EXPECT_EQ(NuloBombeos() - antes, 10000u);
        EXPECT_EQ(CuentaSonidos("bomba.wav"), 1) << "from the first frame on";
        const Recuadro r = CajaDeColor(PicVisible, ColorCuadro(f));
        EXPECT_EQ(r.x, 500 - 32);
        EXPECT_EQ(r.y, 400 - 32);
        EXPECT_EQ(r.ancho, 128);
        EXPECT_EQ(CuentaColor(PicScroll, ColorCuadro(f)), 0) << "on the shown view only";
        EXPECT_EQ(t.Llamadas, f == 7 ? std::vector<std::string>{"PintaEnemigos"}
                                     : std::vector<std::string>{});
    }
    EXPECT_EQ(CuentaSonidos("bomba.wav"), 1);
    const TipoOvni& o = Ovnis[1];
    EXPECT_EQ(o.Destruido, -1);
    EXPECT_EQ(o.Explotando, 0);
    EXPECT_EQ(o.X, 0);
    EXPECT_EQ(o.Y, 0);
    EXPECT_EQ(o.EnPantalla, 0);
    EXPECT_EQ(o.Impactos, 0);
    EXPECT_EQ(o.CuadroExplosion, 8);
    EXPECT_EQ(o.Cargando, 5);
    EXPECT_EQ(o.Cautivo, 7);
    EXPECT_EQ(OvnisRestantes, 1);
    const uint64_t antes = NuloBombeos();
    MueveOvnis();
    EXPECT_EQ(NuloBombeos(), antes) << "destroyed: nothing more";
}

TEST_F(LaserOvni, FueraDeVistaSoloSonidoEsperasYCuenta) {
    OvnisRestantes = 2;
    Ovnis[1].X = 5000;
    Ovnis[1].Y = 5000;
    Ovnis[1].Explotando = -1;
    Caja(PicVisible, 0, 0, 1023, 1023, Blanco);
    const uint64_t antes = NuloBombeos();
    for (int f = 0; f < 8; f++) MueveOvnis();
    EXPECT_EQ(NuloBombeos() - antes, 80000u);
    EXPECT_EQ(CuentaColor(PicVisible, Blanco), 1024 * 1024);
    EXPECT_EQ(CuentaSonidos("bomba.wav"), 1);
    EXPECT_EQ(OvnisRestantes, 1);
}

// ---------------------------------------------------------------- the level ends in the loop

class FinDeNivel : public ::testing::Test {
protected:
    void SetUp() override {
        PreparaJuegoEnMarcha();
        FormPrincipal.AlPulsarTecla = nullptr;
        MuestraVentanaPrincipal(FormPrincipal);
        UmbralPorcentaje = 50;
        NumGente = 0;
        Energia = Escudo = 100;
    }
};

// The last UFO's last frame opens the level screen inside the loop; closing it sets level 3 up.
// The UFO's record is then the new level's and is left alone; the craft of the new level is not
// drawn and a tip crash there changes no panel; the pending shot hits only a new UFO drawn after
// the advance.
TEST_F(FinDeNivel, UltimoOvniDelNivel2) {
    Fase = 2;
    UmbralPorcentaje = 60;
    NumOvnis = 30;
    OvnisRestantes = 1;
    for (int i = 2; i <= 30; i++) Ovnis[i].Destruido = -1;
    Ovnis[1].X = 3500;
    Ovnis[1].Y = 3500;
    Ovnis[1].Explotando = -1;
    Ovnis[1].CuadroExplosion = 7;
    // The view on the tower's tip: the craft crashes there after the advance.
    ScrollX = 3039 - 480 - 32;
    ScrollY = 2119 - 480 - 32;
    RumboNave = 0;
    ImpactoNave = -1;
    DisparosLaser = 1;
    LaserApuntado = 0;
    HojaDePrueba bola(FormNave().escudobola);  // no glow or flash that could whiten the craft
    int32_t canonX = 0, canonY = 0;
    PuntoCanon(0, canonX, canonY);
    Guion g;
    Traza t;
    // Close the level screen; place the new level's UFOs 1 and 2 across the shot's path straight
    // up from the muzzle; UFO 2 does not fire.
    t.AlLlamar = [&](const std::string& n) {
        if (n == "PintaEnemigos" && Fase == 2) NuloEncolaCaracter('x');
        if (n == "IniciaOvnis") {
            const int16_t x = int16_t(ScrollX + NaveX + canonX - 32), y = int16_t(ScrollY + 200);
            g.Numeros = {x, y, x, int16_t(y - 100)};
        }
        if (n == "PintaEnemigos" && Fase == 3) g.Numeros = {2, 1};
    };
    // Between the energy gauge and the first lives icon: where a lives icon at -1 would go.
    Superficie vidas(50, 64);
    BitBlt(vidas, 0, 0, 50, 64, FormPrincipal.Lienzo, 1564, 25, Rop::SRCCOPY);
    JuegaFotograma();

    EXPECT_EQ(Fase, 3);
    EXPECT_EQ(NumOvnis, 40);
    EXPECT_EQ(t.Cuenta("AvanzaFase") + t.Cuenta("IniciaOvnis"), 1);
    // UFO 1 as placed: not moved, drawn or shot at.
    EXPECT_EQ(Ovnis[1].Contador, 20);
    EXPECT_EQ(Ovnis[1].EnPantalla, 0);
    EXPECT_EQ(Ovnis[1].Impactos, 0);
    EXPECT_EQ(Ovnis[1].Destruido, 0);
    // UFO 2 took its step after the advance, and the shot.
    EXPECT_EQ(Ovnis[2].Contador, 19);
    EXPECT_EQ(Ovnis[2].Impactos, 1);
    EXPECT_EQ(OvnisRestantes, 40);
    // No craft drawn from outside its sheet, no flash kept, no lives icon blanked.
    EXPECT_EQ(NaveActual, -1);
    EXPECT_EQ(ImpactoNave, 0);
    const Superficie& mapa = FormMapa().PicMapa;
    int huecos = 0;
    for (int y = 480; y < 544; y++)
        for (int x = 480; x < 544; x++)
            huecos += PicScroll.Pixel(x, y) == Blanco &&
                      mapa.Pixel(ScrollX + x, ScrollY + y) != Blanco;
    EXPECT_EQ(huecos, 0);
    Superficie despues(50, 64);
    BitBlt(despues, 0, 0, 50, 64, FormPrincipal.Lienzo, 1564, 25, Rop::SRCCOPY);
    int cambiados = 0;
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 50; x++) cambiados += vidas.Pixel(x, y) != despues.Pixel(x, y);
    EXPECT_EQ(cambiados, 0) << "the panel left of the first lives icon";
}

// From level 4 to 5 the count drops to 1: the rest are the old level's destroyed records, left
// untouched.
TEST_F(FinDeNivel, UltimoOvniDelNivel4) {
    Fase = 4;
    UmbralPorcentaje = 80;
    NumOvnis = 60;
    OvnisRestantes = 1;
    for (int i = 2; i <= 60; i++) {
        Ovnis[i].Destruido = -1;
        Ovnis[i].CuadroExplosion = 8;
        Ovnis[i].Cautivo = int16_t(i);
    }
    Ovnis[1].Explotando = -1;
    Ovnis[1].CuadroExplosion = 7;
    TipoOvni copia[61];
    std::memcpy(copia, Ovnis, sizeof copia);
    Traza t;
    t.AlLlamar = [](const std::string& n) {
        if (n == "PintaEnemigos" && Fase == 4) NuloEncolaCaracter('x');
    };
    MueveOvnis();
    EXPECT_EQ(Fase, 5);
    EXPECT_EQ(NumOvnis, 1);
    EXPECT_EQ(Ovnis[1].Destruido, 0);
    EXPECT_EQ(std::memcmp(&copia[2], &Ovnis[2], sizeof(TipoOvni) * 59), 0);
}

}  // namespace
