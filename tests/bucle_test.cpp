// One frame of the frame loop: the actors' order in each look, the paused and craft-down
// frames, the light counter, birds, the hull-hit flash, the delay and the mini-map marker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/formularios.h"
#include "craft/teclado.h"
#include "base/estado.h"
#include "game/principal.h"
#include "platform/nulo.h"
#include "tests/apoyo/en_juego.h"
#include "tests/apoyo/traza.h"

namespace {

class Bucle : public ::testing::Test {
protected:
    void SetUp() override { PreparaJuegoEnMarcha(); }
};

// A picture of a holder window changed for one test and put back after it.
struct Parche {
    Superficie& hoja;
    Superficie copia;
    explicit Parche(Superficie& h) : hoja(h), copia(h.Ancho, h.Alto) {
        BitBlt(copia, 0, 0, h.Ancho, h.Alto, h, 0, 0, Rop::SRCCOPY);
    }
    void Pinta(int32_t x, int32_t y, int32_t ancho, int32_t alto, Color c) {
        for (int32_t j = y; j < y + alto; j++)
            for (int32_t i = x; i < x + ancho; i++) hoja.PonPixel(i, j, c);
    }
    ~Parche() { BitBlt(hoja, 0, 0, hoja.Ancho, hoja.Alto, copia, 0, 0, Rop::SRCCOPY); }
};

const std::vector<std::string> Normal = {
    "LeeTeclado", "NacePajaro", "AnimaEscalera", "MueveTrenes", "MueveVehiculos",
    "PintaSemaforos", "AnimaPincho", "MueveGente", "MueveBarcas", "MueveDrones", "MueveMisiles",
    "MueveOvnis", "MueveNodrizas", "PintaBarreras", "MueveNave", "MueveNubes", "PintaSonar"};
const std::vector<std::string> Spectrum = {
    "LeeTeclado", "NacePajaro", "MueveVehiculos", "AnimaPincho", "MueveGente", "MueveOvnis",
    "MueveNodrizas", "MueveNave", "PintaSonar"};

std::vector<std::string> Sin(std::vector<std::string> v, const std::string& quitar) {
    std::erase(v, quitar);
    return v;
}
std::vector<std::string> Tras(std::vector<std::string> v, const std::string& despues,
                              const std::string& nuevo) {
    for (size_t i = 0; i < v.size(); i++)
        if (v[i] == despues) {
            v.insert(v.begin() + i + 1, nuevo);
            break;
        }
    return v;
}

struct CasoOrden {
    const char* nombre;
    uint8_t spectrum;
    uint8_t fase;
    uint8_t aves;
    uint8_t disparos;
    std::vector<std::string> esperado;
};

TEST_F(Bucle, OrdenDeLosActoresEnCadaAspecto) {
    const std::vector<CasoOrden> casos = {
        {"normal", 0, 1, 0, 0, Normal},
        {"normal, nivel 5 sin gente", 0, 5, 0, 0, Sin(Normal, "MueveGente")},
        {"normal, cien pajaros", 0, 1, 100, 0, Tras(Normal, "MueveNave", "MuevePajaros")},
        {"normal, 98 pajaros", 0, 1, 98, 0, Normal},  // the 99th is born in the frame
        {"normal, disparo pendiente", 0, 1, 0, 1, Tras(Normal, "PintaSonar", "DisparaLaser")},
        {"spectrum", 1, 1, 100, 0, Spectrum},
        {"spectrum, nivel 5", 1, 5, 0, 1, Tras(Spectrum, "PintaSonar", "DisparaLaser")},
    };
    for (const CasoOrden& c : casos) {
        SCOPED_TRACE(c.nombre);
        ModoSpectrum = c.spectrum;
        Fase = c.fase;
        NumAves = c.aves;
        DisparosLaser = c.disparos;
        ContadorSemaforo = 0;
        Traza t;
        JuegaFotograma();
        EXPECT_EQ(t.Llamadas, c.esperado);
    }
}

TEST_F(Bucle, FotogramaEnPausaSoloCopiaLaVista) {
    Pausa = 1;
    TeclaIzquierda = 1;
    ContadorSemaforo = 12;
    PicScroll.PonPixel(100, 200, RGB(1, 2, 3));
    PicMapitaBuf.PonPixel(10, 10, RGB(4, 5, 6));
    Traza t;
    JuegaFotograma();
    EXPECT_TRUE(t.Llamadas.empty());
    EXPECT_EQ(NuloBombeos(), 1u);
    EXPECT_EQ(RumboNave, 0);
    EXPECT_EQ(ContadorSemaforo, 12);
    EXPECT_EQ(PicScroll.Pixel(100, 200), RGB(1, 2, 3));  // the last composed frame, kept
    EXPECT_EQ(PicVisible.Pixel(100, 200), RGB(1, 2, 3));
    EXPECT_EQ(PicMapitaBuf.Pixel(10, 10), RGB(4, 5, 6));
}

TEST_F(Bucle, SinNaveSoloVuelveAlAngar) {
    NaveCaida = -1;
    Retardo = 500;
    ContadorSemaforo = 69;
    DisparosLaser = 1;
    PicMapitaBuf.PonPixel(10, 10, RGB(4, 5, 6));
    Traza t;
    JuegaFotograma();
    EXPECT_EQ(t.Llamadas, (std::vector<std::string>{"LeeTeclado", "VuelveAngar"}));
    EXPECT_EQ(NuloBombeos(), 2u);  // the camera step's pump and the frame's: no delay
    EXPECT_EQ(ContadorSemaforo, 69);
    EXPECT_EQ(FaseSemaforo, 1);
    EXPECT_EQ(PicMapitaBuf.Pixel(10, 10), RGB(4, 5, 6));
}

// The phase flips in the 70th frame with a craft in play; paused and craft-down frames do not
// count; the release runs right after the flip, seeing the new phase, before any actor moves.
TEST_F(Bucle, PrimerCambioDeSemaforoTrasSetentaFotogramas) {
    Traza t;
    for (int i = 0; i < 69; i++) {
        JuegaFotograma();
        Pausa = 1;
        JuegaFotograma();
        Pausa = 0;
        NaveCaida = -1;
        JuegaFotograma();
        NaveCaida = 0;
    }
    EXPECT_EQ(FaseSemaforo, 1);
    EXPECT_EQ(t.Cuenta("CambiaSemaforos"), 0);
    // Only the 69 frames with a craft in play counted; paused and craft-down frames did not.
    EXPECT_EQ(ContadorSemaforo, 69);
    uint8_t faseVista = 9;
    t.Llamadas.clear();
    t.AlLlamar = [&](const std::string& n) {
        if (n == "CambiaSemaforos") faseVista = FaseSemaforo;
    };
    JuegaFotograma();
    EXPECT_EQ(FaseSemaforo, 0);
    EXPECT_EQ(faseVista, 0);
    EXPECT_EQ(ContadorSemaforo, 0);
    ASSERT_GE(t.Llamadas.size(), 4u);
    EXPECT_EQ(t.Llamadas[1], "NacePajaro");
    EXPECT_EQ(t.Llamadas[2], "CambiaSemaforos");
    EXPECT_EQ(t.Llamadas[3], "AnimaEscalera");
}

// Birds: created first in the frame, so they move in the frame of the 100th; never in Spectrum,
// where they are born but neither move nor dash.
TEST_F(Bucle, PajarosVuelanDesdeElCentesimo) {
    PreparaEntradasReales();
    Traza t;
    ModoSpectrum = 1;
    for (int i = 0; i < 99; i++) JuegaFotograma();
    EXPECT_EQ(NumAves, 99);
    EXPECT_EQ(Aves[99].Contador, 150);
    ModoSpectrum = 0;
    JuegaFotograma();
    EXPECT_EQ(NumAves, 100);
    EXPECT_EQ(t.Cuenta("MuevePajaros"), 1);
    EXPECT_EQ(Aves[100].Contador, 149);  // placed and moved in the same frame
    EXPECT_EQ(Aves[1].Contador, 149);
    const TipoAve antes = Aves[1];
    ModoSpectrum = 1;
    JuegaFotograma();
    EXPECT_EQ(NumAves, 100);
    EXPECT_EQ(t.Cuenta("MuevePajaros"), 1);
    EXPECT_EQ(Aves[1].X, antes.X);
    EXPECT_EQ(Aves[1].Contador, 149);
}

// Two hull hits in one frame show one flash; a hit taken in the Spectrum look shows in the
// first normal frame after it.
TEST_F(Bucle, DestelloVerdeUnaVez) {
    Parche imagen(FormNave().ImpactoVerde);
    imagen.Pinta(0, 141, 140, 140, RGB(0, 0, 0));    // mask: all of it
    imagen.Pinta(0, 0, 140, 140, RGB(0, 255, 0));    // image: green
    const Color verde = RGB(0, 255, 0);
    // What the craft's drawing left, seen by the clouds' step that follows it.
    Color dentro1 = 0, dentro2 = 0, fuera = 0;
    Traza t;
    auto mira = [&](const std::string& n) {
        if (n == "MueveOvnis" || n == "MueveNodrizas") ImpactoNave = -1;
        if (n == "MueveNubes") {
            dentro1 = PicScroll.Pixel(448, 587);
            dentro2 = PicScroll.Pixel(587, 448);
            fuera = PicScroll.Pixel(588, 588);
        }
    };
    t.AlLlamar = mira;
    JuegaFotograma();
    EXPECT_EQ(ImpactoNave, 0);
    EXPECT_EQ(dentro1, verde);
    EXPECT_EQ(dentro2, verde);
    EXPECT_NE(fuera, verde);

    t.AlLlamar = [](const std::string& n) {
        if (n == "MueveOvnis") ImpactoNave = -1;
    };
    ModoSpectrum = 1;
    JuegaFotograma();
    EXPECT_EQ(ImpactoNave, -1);
    EXPECT_NE(PicScroll.Pixel(587, 448), verde);

    dentro2 = 0;
    t.AlLlamar = [&](const std::string& n) {
        if (n == "MueveNubes") dentro2 = PicScroll.Pixel(587, 448);
    };
    ModoSpectrum = 0;
    JuegaFotograma();
    EXPECT_EQ(ImpactoNave, 0);
    EXPECT_EQ(dentro2, verde);
}

// Where the flame, the craft and their shadows land, and from which cells: each cell is blank
// but for one marked pixel, so the place of that pixel in the view tells cell and place apart.
TEST_F(Bucle, ChorroNaveYSombrasEnSuSitio) {
    struct Caso {
        const char* nombre;
        uint8_t spectrum;
    };
    for (const Caso& c : {Caso{"normal", 0}, Caso{"spectrum", 1}}) {
        SCOPED_TRACE(c.nombre);
        PreparaJuegoEnMarcha();
        ModoSpectrum = c.spectrum;
        RumboNave = 5;
        CuadroChorro = 2;
        NaveActual = 1;
        const Color rojo = RGB(255, 0, 0), azul = RGB(0, 0, 255);
        const Color sombraChorro = RGB(0x0f, 0xf0, 0x3c), sombraNave = RGB(0xc3, 0x3c, 0x0f);
        Superficie& tira = c.spectrum ? FormSpritesSpectrum().TiraNave : FormNave().TiraNave;
        Parche nave(tira), chorro(FormNave().tirachorro);
        nave.Pinta(0, 0, tira.Ancho, tira.Alto, RGB(255, 255, 255));
        chorro.Pinta(0, 0, 1152, 324, RGB(255, 255, 255));
        // Heading 5, colour row 1; flame frame 2.
        nave.Pinta(325 + 30, 260 + 30, 1, 1, RGB(0, 0, 0));
        nave.Pinta(325 + 30, 65 + 30, 1, 1, azul);
        if (!c.spectrum) nave.Pinta(325 + 40, 325 + 40, 1, 1, sombraNave);
        chorro.Pinta(180 + 10, 180 + 10, 1, 1, RGB(0, 0, 0));
        chorro.Pinta(180 + 10, 72 + 10, 1, 1, rojo);
        chorro.Pinta(180 + 20, 288 + 20, 1, 1, sombraChorro);

        // The view as the craft's drawing left it, before the clouds (normal look) go over it.
        const std::string tras = c.spectrum ? "PintaSonar" : "MueveNubes";
        Superficie visto(1024, 1024);
        int16_t cx = 0, cy = 0;
        Traza t;
        t.AlLlamar = [&](const std::string& n) {
            if (n != tras) return;
            BitBlt(visto, 0, 0, 1024, 1024, PicScroll, 0, 0, Rop::SRCCOPY);
            cx = ChorroX;
            cy = ChorroY;
        };
        JuegaFotograma();
        const Superficie& mapa = c.spectrum ? FormSpritesSpectrum().PicMapa : FormMapa().PicMapa;
        auto mapaEn = [&](int x, int y) { return mapa.Pixel(ScrollX + x, ScrollY + y); };

        EXPECT_EQ(visto.Pixel(510, 510), azul);
        if (c.spectrum) {
            // The mask serves as the shadow: black, 60 left and 80 down.
            EXPECT_EQ(visto.Pixel(450, 590), RGB(0, 0, 0));
            EXPECT_EQ(visto.Pixel(cx + 10, cy + 10), mapaEn(cx + 10, cy + 10));
            EXPECT_EQ(CuadroChorro, 2);
        } else {
            EXPECT_EQ(visto.Pixel(460, 600), mapaEn(460, 600) & sombraNave);
            EXPECT_EQ(visto.Pixel(450, 590), mapaEn(450, 590));
            EXPECT_EQ(visto.Pixel(cx + 10, cy + 10), rojo);
            EXPECT_EQ(visto.Pixel(cx - 40, cy + 100), mapaEn(cx - 40, cy + 100) & sombraChorro);
            EXPECT_EQ(CuadroChorro, 0);
            // The flame runs through all three frames, the last one included.
            for (uint8_t esperado : {1, 2, 0}) {
                JuegaFotograma();
                EXPECT_EQ(CuadroChorro, esperado);
            }
        }
    }
}

// The loop's own pumps: the delay's Retardo x 1000 + 1 and the one after the copy.
TEST_F(Bucle, BombeosDelRetardo) {
    for (int32_t r : {0, 100, 500}) {
        NuloReinicia();
        Retardo = r;
        JuegaFotograma();
        EXPECT_EQ(NuloBombeos(), uint64_t(r) * 1000 + 2) << r;
    }
}

// F12 inside the delay shortens the next frame's delay, not this one's.
TEST_F(Bucle, TeclaDeRitmoDuranteElRetardoCuentaDesdeElSiguiente) {
    FormPrincipal.AlPulsarTecla = Form_KeyDown;
    MuestraVentanaPrincipal(FormPrincipal);
    Retardo = 100;
    NuloEncolaTecla(CodF12);
    JuegaFotograma();
    EXPECT_EQ(Retardo, 90);
    EXPECT_EQ(NuloBombeos(), 100002u);
}

// For the view origin (3200, 3200) the arrow goes at (220, 220) and the ring at (210, 210),
// under the marks of the actors that follow.
TEST_F(Bucle, FlechaYAroEnElMinimapa) {
    Parche navita(FormNave().TiraNavita);
    Parche aro(FormNave().Aro);
    RumboNave = 3;
    navita.Pinta(48, 16, 16, 16, RGB(0, 0, 0));    // mask cell of heading 3
    navita.Pinta(48, 0, 16, 16, RGB(255, 0, 0));   // its image, red
    aro.Pinta(39, 1, 1, 1, RGB(0, 0, 0));          // the ring's mask: its top-left pixel only
    aro.Pinta(1, 1, 1, 1, RGB(0, 0, 255));
    Superficie visto(400, 400);
    Traza t;
    t.AlLlamar = [&](const std::string& n) {
        if (n == "AnimaEscalera") BitBlt(visto, 0, 0, 400, 400, PicMapitaBuf, 0, 0, Rop::SRCCOPY);
    };
    JuegaFotograma();
    const Color rojo = RGB(255, 0, 0);
    EXPECT_EQ(visto.Pixel(220, 220), rojo);
    EXPECT_EQ(visto.Pixel(235, 235), rojo);
    EXPECT_NE(visto.Pixel(219, 219), rojo);
    EXPECT_NE(visto.Pixel(236, 236), rojo);
    EXPECT_EQ(visto.Pixel(210, 210), RGB(0, 0, 255));
}

// Every frame starts from the town picture of its look at the view origin, and ends with the
// back buffer on the view.
TEST_F(Bucle, LaVistaMuestraElMapaDelAspecto) {
    Parche mapa(FormMapa().PicMapa);
    mapa.Pinta(3200 + 700, 3200 + 10, 1, 1, RGB(9, 9, 9));
    Color copiado = 0;
    Traza t;
    t.AlLlamar = [&](const std::string& n) {
        if (n == "NacePajaro") copiado = PicScroll.Pixel(700, 10);
    };
    JuegaFotograma();
    EXPECT_EQ(copiado, RGB(9, 9, 9));
    EXPECT_EQ(PicVisible.Pixel(700, 10), PicScroll.Pixel(700, 10));
    ModoSpectrum = 1;
    JuegaFotograma();
    EXPECT_NE(copiado, RGB(9, 9, 9));
    EXPECT_EQ(PicVisible.Pixel(700, 10), PicScroll.Pixel(700, 10));
}

}  // namespace
