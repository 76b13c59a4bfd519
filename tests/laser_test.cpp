// The craft's laser: the trace and its bounds, the hit test, the beam, the burst, damage,
// explosion and the release of a carried person; and the beam drawn once giving the very pixels
// of a beam redrawn at every step, for every heading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/formularios.h"
#include "craft/laser.h"
#include "craft/nave.h"
#include "craft/teclado.h"
#include "tests/apoyo/guion.h"
#include "tests/apoyo/ovnis_comun.h"
#include "tests/apoyo/traza.h"

namespace {

constexpr Color Amarillo = RGB(255, 255, 0);

class Laser : public ::testing::Test {
protected:
    void SetUp() override { PreparaOvnis(3); }
};

// Fires a heading shot (or an aimed one when destino is given) from the muzzle with the step;
// returns the pumps it took.
constexpr int SinDestino = -100000;
uint64_t Dispara(int16_t cx, int16_t cy, int16_t px, int16_t py, int destinoX = SinDestino,
                 int destinoY = 0) {
    CanonX = cx;
    CanonY = cy;
    PasoLaserX = px;
    PasoLaserY = py;
    DisparosLaser = 1;
    LaserApuntado = destinoX != SinDestino ? -1 : 0;
    LaserDestinoX = int16_t(destinoX);
    LaserDestinoY = int16_t(destinoY);
    const uint64_t antes = NuloBombeos();
    DisparaLaser();
    EXPECT_EQ(DisparosLaser, 0);
    return NuloBombeos() - antes;
}

// UFO i drawn this frame with its box's top-left at view (x, y).
void EnVistaEn(int i, int x, int y) {
    Ovnis[i].X = int16_t(ScrollX + x);
    Ovnis[i].Y = int16_t(ScrollY + y);
    Ovnis[i].EnPantalla = -1;
}

TEST_F(Laser, SinBlancoHastaElBordeDeLaVentana) {
    struct Caso {
        int16_t cx, cy, px, py;
        uint64_t pasos;
    };
    // Heading 0 runs from y 480 up to 50; heading 4 ends on both edges at once.
    for (const Caso& c : {Caso{513, 480, 0, -2, 216}, Caso{520, 483, 1, -1, 435}}) {
        PreparaOvnis(3);
        EXPECT_EQ(Dispara(c.cx, c.cy, c.px, c.py), c.pasos);
        const Recuadro r = CajaDeColor(PicScroll, Amarillo);
        const int ultimo = int(c.pasos) - 1;
        EXPECT_EQ(r.x, c.cx);
        EXPECT_EQ(r.y, c.cy + c.py * ultimo);
        EXPECT_EQ(r.x + r.ancho - 2, c.cx + c.px * ultimo) << "two pixels wide";
    }
    EXPECT_EQ(NuloOrdenesSonido(), (std::vector<std::string>{Sonido("Play", "Laser.wav")}));
}

TEST_F(Laser, BordeDeLaCajaNoEsImpactoUnPasoDespuesSi) {
    // Along x from view 544: the tip's map x reaches the box's left edge after 56 steps.
    ModoSpectrum = 1;  // no burst over the beam's end
    EnVistaEn(1, 600, 480);
    Ovnis[2].X = Ovnis[1].X;  // the same box, later index
    Ovnis[2].Y = Ovnis[1].Y;
    Ovnis[2].EnPantalla = -1;
    Ovnis[3].X = Ovnis[1].X + 10;  // overlapping, later index
    Ovnis[3].Y = Ovnis[1].Y;
    Ovnis[3].EnPantalla = -1;
    EXPECT_EQ(Dispara(544, 512, 1, 0), 57u);
    EXPECT_EQ(Ovnis[1].Impactos, 1);
    EXPECT_EQ(Ovnis[2].Impactos + Ovnis[3].Impactos, 0);
    EXPECT_EQ(CajaDeColor(PicScroll, Amarillo).ancho, 600 - 544 + 2) << "one step short";
}

// Passed through: not drawn this frame, exploding, destroyed (destruction clears EnPantalla).
TEST_F(Laser, SoloLosDibujadosYEnteros) {
    struct Caso {
        const char* nombre;
        int16_t enPantalla, explotando, destruido;
    };
    const Caso casos[] = {{"fuera de vista", 0, 0, 0}, {"explotando", -1, -1, 0},
                          {"destruido", 0, 0, -1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PreparaOvnis(3);
        EnVistaEn(1, 600, 480);
        Ovnis[1].EnPantalla = c.enPantalla;
        Ovnis[1].Explotando = c.explotando;
        Ovnis[1].Destruido = c.destruido;
        EnVistaEn(2, 800, 480);
        Dispara(544, 512, 1, 0);
        EXPECT_EQ(Ovnis[1].Impactos, 0);
        EXPECT_EQ(Ovnis[2].Impactos, 1);
    }
}

// The fifth hit on a free UFO explodes it; a hit on a carrier only lets its captive go, with no
// damage, counter or repaint, and the hit after that explodes it.
TEST_F(Laser, QuintoImpactoYLiberacion) {
    EnVistaEn(1, 600, 480);
    Ovnis[1].Impactos = 4;
    Dispara(544, 512, 1, 0);
    EXPECT_EQ(Ovnis[1].Impactos, 5);
    EXPECT_EQ(Ovnis[1].Explotando, -1);

    PreparaOvnis(3);
    NumGente = 3;
    PonPersona(3, -1, -1);
    Gente[3].Abducida = -1;
    Libres = 0;
    Abducidas = 1;
    EnVistaEn(1, 600, 480);
    Ovnis[1].Impactos = 4;
    Ovnis[1].Cargando = 5;
    Ovnis[1].Cautivo = 3;
    Ovnis[1].HaciaReunion = -1;
    Guion g;
    g.Letras = {u'S', u'O'};
    Traza t;
    Dispara(544, 512, 1, 0);
    EXPECT_EQ(g.Pedidos, (std::vector<std::string>{"NS", "EO"}));
    const TipoOvni& o = Ovnis[1];
    EXPECT_EQ(o.Impactos, 4);
    EXPECT_EQ(o.Explotando, 0);
    EXPECT_EQ(o.Cargando, 0);
    EXPECT_EQ(o.Cautivo, 0);
    EXPECT_EQ(o.Direccion1, u'S');
    EXPECT_EQ(o.Direccion2, u'O');
    EXPECT_EQ(o.Velocidad, 60);
    EXPECT_EQ(o.Contador, 200);
    const TipoPersona& p = Gente[3];
    EXPECT_EQ(p.Abducida, 0);
    EXPECT_EQ(p.Cayendo, -1);
    EXPECT_EQ(p.CuentaCaida, 2);
    EXPECT_EQ(p.AlturaCaida, 48);
    EXPECT_EQ(p.X, o.X + 20);
    EXPECT_EQ(p.Y, o.Y + 20);
    EXPECT_EQ(Abducidas, 1);
    EXPECT_TRUE(t.Llamadas.empty());
    Dispara(544, 512, 1, 0);
    EXPECT_EQ(Ovnis[1].Impactos, 5);
    EXPECT_EQ(Ovnis[1].Explotando, -1);
}

// The burst's place, and none of it in the Spectrum look.
TEST_F(Laser, BocaDentroDeLaCajaSoloElEstallido) {
    HojaDePrueba estallido(FormOvnis().ImpactoAmarillo);
    estallido.Celda(0, 0, 140, 140, RGB(200, 0, 0));
    estallido.Celda(0, 141, 140, 140, Negro);
    for (uint8_t spectrum : {0, 1}) {
        SCOPED_TRACE(int(spectrum));
        PreparaOvnis(3);
        ModoSpectrum = spectrum;
        EnVistaEn(1, 500, 470);
        EXPECT_EQ(Dispara(544, 512, 1, 0), 0u);
        EXPECT_EQ(CajaDeColor(PicScroll, Amarillo).ancho, 0) << "no beam";
        const Recuadro r = CajaDeColor(PicScroll, RGB(200, 0, 0));
        if (spectrum) {
            EXPECT_EQ(r.ancho, 0);
        } else {
            EXPECT_EQ(r.x, 500 - 38);
            EXPECT_EQ(r.y, 470 - 38);
            EXPECT_EQ(r.ancho, 140);
        }
        EXPECT_EQ(Ovnis[1].Impactos, 1);
    }
}

// The aimed beam goes to the click point while the trace runs on along the heading.
TEST_F(Laser, ApuntadoHastaElClicYElTrazoSigue) {
    EnVistaEn(1, 800, 480);
    Dispara(544, 512, 1, 0, 650, 512);
    EXPECT_EQ(Ovnis[1].Impactos, 1);
    const Recuadro r = CajaDeColor(PicScroll, Amarillo);
    EXPECT_EQ(r.x, 544);
    EXPECT_EQ(r.x + r.ancho - 2, 650);
}

// F8 pressed during the trace: the burst follows the look at the moment of the hit.
TEST_F(Laser, ElEstallidoSigueElAspectoDelMomento) {
    FormPrincipal.AlPulsarTecla = Form_KeyDown;
    MuestraVentanaPrincipal(FormPrincipal);
    for (uint8_t antes : {0, 1}) {
        SCOPED_TRACE(int(antes));
        ModoSpectrum = antes;
        Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
        EnVistaEn(1, 700, 480);
        Ovnis[1].Impactos = 0;
        NuloEncolaTecla(CodF8);
        Dispara(544, 512, 1, 0);
        EXPECT_EQ(ModoSpectrum, 1 - antes);
        EXPECT_EQ(PicScroll.Pixel(700 + 32, 480 + 32) != Blanco, antes == 1) << "burst drawn";
    }
}

// The beam drawn once where the trace ends gives exactly the pixels of the beam redrawn at
// every step: for every heading, heading and aimed shots, with and without a hit.
TEST_F(Laser, UnaSolaLineaComoLaDeCadaPaso) {
    Superficie esperado(1024, 1024);
    for (int16_t rumbo = 0; rumbo < 32; rumbo++) {
        PreparaOvnis(1);
        RumboNave = rumbo;
        MueveNave();  // the heading's muzzle and step
        const int16_t cx = CanonX, cy = CanonY, px = PasoLaserX, py = PasoLaserY;
        for (int apuntado = 0; apuntado < 2; apuntado++)
            for (int impacto = 0; impacto < 2; impacto++) {
                SCOPED_TRACE("rumbo " + std::to_string(rumbo) + " apuntado " +
                             std::to_string(apuntado) + " impacto " + std::to_string(impacto));
                Caja(PicScroll, 0, 0, 1023, 1023, RGB(30, 60, 90));
                Ovnis[1].EnPantalla = impacto ? -1 : 0;
                Ovnis[1].Impactos = 0;
                EnVistaEn(1, cx + 90 * px - 20, cy + 90 * py - 20);
                Ovnis[1].EnPantalla = impacto ? -1 : 0;
                const int dx = cx + 150 * px + 7, dy = cy + 150 * py - 5;

                // The beam redrawn after every step, as the trace goes.
                BitBlt(esperado, 0, 0, 1024, 1024, PicScroll, 0, 0, Rop::SRCCOPY);
                esperado.AnchoPluma = 2;
                int32_t x = cx, y = cy;
                bool tocado = false;
                while (48 < x && x < 976 && 48 < y && y < 976) {
                    const int32_t mx = x + ScrollX, my = y + ScrollY;
                    const TipoOvni& o = Ovnis[1];
                    if (impacto && o.X < mx && mx < o.X + 64 && o.Y < my && my < o.Y + 64) {
                        tocado = true;
                        break;
                    }
                    if (apuntado) Linea(esperado, cx, cy, dx, dy, Amarillo);
                    else Linea(esperado, cx, cy, x, y, Amarillo);
                    x += px;
                    y += py;
                }
                EXPECT_EQ(tocado, impacto == 1);
                if (tocado) {
                    const Superficie& s = FormOvnis().ImpactoAmarillo;
                    const int32_t bx = Ovnis[1].X - ScrollX - 38, by = Ovnis[1].Y - ScrollY - 38;
                    BitBlt(esperado, bx, by, 140, 140, s, 0, 141, Rop::MERGEPAINT);
                    BitBlt(esperado, bx, by, 140, 140, s, 0, 0, Rop::SRCAND);
                }

                if (apuntado) Dispara(cx, cy, px, py, dx, dy);
                else Dispara(cx, cy, px, py);
                int distintos = 0;
                for (int j = 0; j < 1024; j++)
                    for (int i = 0; i < 1024; i++)
                        distintos += PicScroll.Pixel(i, j) != esperado.Pixel(i, j);
                EXPECT_EQ(distintos, 0);
            }
    }
}

}  // namespace
