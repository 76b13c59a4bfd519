// Windows on the null backend: key routing, modal windows, mouse events, what the screen shows.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/interno.h"
#include "platform/nulo.h"
#include "platform/plataforma.h"

namespace {

// A main window like the game's: 1920 x 1080 with a non-persistent view and a hidden back
// buffer at the same place, and a mini-map.
class Ventanas : public ::testing::Test {
protected:
    Ventana principal;
    Superficie vista, buffer, mapita;
    std::vector<std::string> registro;

    void SetUp() override {
        NuloReinicia();
        principal.Lienzo.Crea(1920, 1080, RGB(10, 20, 30));
        vista.Crea(1024, 1024, RGB(0, 0, 255));
        vista.Izquierda = 456; vista.Arriba = 28; vista.Persistente = false; vista.CursorCruz = true;
        buffer.Crea(1024, 1024, RGB(0, 255, 0));
        buffer.Izquierda = 456; buffer.Arriba = 28;
        mapita.Crea(400, 400, RGB(255, 0, 0));
        mapita.Izquierda = 28; mapita.Arriba = 652;
        principal.Controles = {&vista, &buffer, &mapita};
        principal.AlPulsarTecla = [this](int16_t t, int16_t) { registro.push_back("main down " + std::to_string(t)); };
        principal.AlSoltarTecla = [this](int16_t t, int16_t) { registro.push_back("main up " + std::to_string(t)); };
        principal.AlPulsarCaracter = [this](int16_t c) { registro.push_back("main char " + std::to_string(c)); };
        vista.AlPulsarRaton = [this](int16_t b, int16_t, float x, float y) {
            registro.push_back("view click " + std::to_string(b) + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        };
        vista.AlMoverRaton = [this](int16_t, int16_t, float x, float y) {
            registro.push_back("view move " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        };
        MuestraVentanaPrincipal(principal);
    }
    void TearDown() override { NuloReinicia(); }
    void Bombea(int n) {
        for (int i = 0; i < n; i++) BombeaMensajes();
    }
};

}  // namespace

TEST_F(Ventanas, TeclasYCaracteresALaVentanaPrincipal) {
    NuloEncolaPulsacion(CodArriba);
    NuloEncolaPulsacion(CodA);
    NuloEncolaPulsacion(CodA, 1);
    NuloEncolaPulsacion(CodEsc);
    NuloEncolaPulsacion(CodF1);
    NuloEncolaTecla(CodArriba, false);
    Bombea(3);
    EXPECT_EQ(NuloEventosPendientes(), 6u);  // one event a pump
    Bombea(20);
    EXPECT_EQ(registro, (std::vector<std::string>{"main down 38", "main down 65", "main char 97", "main down 65",
                                                  "main char 65", "main down 27", "main char 27", "main down 112",
                                                  "main up 38"}));
    EXPECT_EQ(NuloBombeos(), 23u);
}

TEST_F(Ventanas, LaVentanaModalTieneLasTeclasHastaQueSeCierra) {
    Ventana fase;
    fase.Lienzo.Crea(1001, 675, RGB(200, 200, 200));
    std::vector<std::string> modal;
    fase.AlPulsarTecla = [&](int16_t t, int16_t) { modal.push_back("down " + std::to_string(t)); };
    fase.AlPulsarCaracter = [&](int16_t c) {
        modal.push_back("char " + std::to_string(c));
        CierraVentana(fase);
        modal.push_back("after close");
    };
    fase.AlDescargar = [&] {
        // The window still shows while its unload runs.
        modal.push_back(std::string("unload, shown ") + (NuloPantalla().Pixel(500, 300) == RGB(200, 200, 200) ? "yes" : "no"));
    };
    NuloEncolaPulsacion(CodDerecha);  // no character: does not close
    NuloEncolaPulsacion(CodF1);
    NuloEncolaPulsacion(CodEspacio);
    NuloEncolaPulsacion(CodArriba);   // after the modal window: to the main window
    MuestraModal(fase, 7000, 3100);
    EXPECT_EQ(fase.X, 467);
    EXPECT_EQ(fase.Y, 207);
    EXPECT_TRUE(fase.Cerrada);
    EXPECT_EQ(modal, (std::vector<std::string>{"down 39", "down 112", "down 32", "char 32", "unload, shown yes",
                                               "after close"}));
    EXPECT_TRUE(registro.empty());
    Bombea(5);
    EXPECT_EQ(registro, (std::vector<std::string>{"main down 38"}));
}

TEST_F(Ventanas, ModalesAnidadasYPantalla) {
    MuestraSuperficie(vista, true);
    MuestraSuperficie(mapita, true);
    // The frozen frame is the view's held picture; drawing goes on into the view meanwhile.
    Superficie congelado(1024, 1024, RGB(1, 2, 3));
    AsignaRetenida(vista, Instantanea(congelado));
    Superficie blanco(1024, 1024, RGB(255, 255, 255));
    BitBlt(vista, 0, 0, 1024, 1024, blanco, 0, 0, Rop::SRCCOPY);

    Ventana exterior, interior;
    exterior.Lienzo.Crea(518, 435, RGB(90, 30, 30));
    interior.Lienzo.Crea(100, 100, RGB(30, 90, 30));
    Superficie pantalla;
    interior.AlPulsarCaracter = [&](int16_t) { CierraVentana(interior); };
    exterior.AlPulsarTecla = [&](int16_t t, int16_t) {
        if (t == CodF2) {
            NuloEncolaPulsacion(CodA);
            MuestraModal(interior, 7500, 3600);  // opened from a handler of the first
            pantalla = NuloPantalla();
            NuloEncolaPulsacion(CodEsc);
        }
        if (t == CodEsc) CierraVentana(exterior);
    };
    NuloEncolaPulsacion(CodF2);
    MuestraModal(exterior, 7000, 3100);
    EXPECT_TRUE(registro.empty());
    // While the outer one was still open, after the inner one closed:
    EXPECT_EQ(pantalla.Pixel(467, 207), RGB(90, 30, 30));
    EXPECT_EQ(pantalla.Pixel(510, 250), RGB(90, 30, 30));  // where the inner one was
    // Both closed: the covered part of the view shows its held picture, the rest what was drawn.
    Superficie s = NuloPantalla();
    EXPECT_EQ(s.Pixel(467, 207), RGB(1, 2, 3));
    EXPECT_EQ(s.Pixel(984, 641), RGB(1, 2, 3));
    EXPECT_EQ(s.Pixel(985, 641), RGB(255, 255, 255));
    EXPECT_EQ(s.Pixel(1400, 900), RGB(255, 255, 255));
    EXPECT_EQ(s.Pixel(100, 700), RGB(255, 0, 0));     // mini-map
    EXPECT_EQ(s.Pixel(10, 10), RGB(10, 20, 30));      // window background
    MuestraSuperficie(mapita, false);
    EXPECT_EQ(NuloPantalla().Pixel(100, 700), RGB(10, 20, 30));
}

// Where the view alone shows, a whole frame may go straight to the screen; anything above it
// (the back buffer shown, a modal window) or a rectangle it does not cover rules that out.
TEST_F(Ventanas, DondeLaVistaSeMuestraSola) {
    EXPECT_FALSE(SolaEn(vista, Rect{456, 28, 1024, 128}));  // hidden
    MuestraSuperficie(vista, true);
    EXPECT_TRUE(SolaEn(vista, Rect{456, 28, 1024, 128}));
    EXPECT_TRUE(SolaEn(vista, Rect{456, 28, 1024, 1024}));
    EXPECT_FALSE(SolaEn(vista, Rect{455, 28, 1025, 128}));  // a column of the window beside it
    EXPECT_FALSE(SolaEn(mapita, Rect{456, 28, 10, 10}));
    MuestraSuperficie(buffer, true);
    EXPECT_FALSE(SolaEn(vista, Rect{456, 28, 1024, 128}));
    MuestraSuperficie(buffer, false);
    Ventana modal;
    modal.Lienzo.Crea(200, 100);
    modal.AlPulsarTecla = [&](int16_t, int16_t) {
        EXPECT_FALSE(SolaEn(vista, Rect{456, 284, 1024, 128}));  // the modal's rows
        EXPECT_TRUE(SolaEn(vista, Rect{456, 28, 1024, 128}));
        CierraVentana(modal);
    };
    NuloEncolaPulsacion(CodEsc);
    MuestraModal(modal, 15 * 700, 15 * 300);
    EXPECT_TRUE(SolaEn(vista, Rect{456, 284, 1024, 128}));
}

TEST_F(Ventanas, ElRatonVaALaSuperficieBajoElPuntero) {
    NuloEncolaRaton(1, 456 + 10.5f, 28 + 20.0f);  // the view is hidden: nothing
    Bombea(1);
    EXPECT_TRUE(registro.empty());
    MuestraSuperficie(vista, true);
    NuloEncolaRaton(1, 456 + 10.5f, 28 + 20.0f);
    NuloEncolaRaton(2, 456 + 1023.0f, 28 + 1023.0f);
    NuloEncolaRaton(0, 456 + 512.0f, 28 + 0.0f, false);
    NuloEncolaRaton(1, 455.0f, 28.0f);   // just left of the view
    NuloEncolaRaton(1, 456 + 1024.0f, 100.0f);  // just right of it
    Bombea(5);
    EXPECT_EQ(registro, (std::vector<std::string>{"view click 1 10,20", "view click 2 1023,1023", "view move 512,0"}));
}

TEST_F(Ventanas, CerrarLaPrincipalTerminaElPrograma) {
    bool descargada = false;
    principal.AlDescargar = [&] { descargada = true; };
    NuloEncolaCierre();
    EXPECT_THROW(Bombea(1), FinPrograma);
    EXPECT_TRUE(descargada);
    EXPECT_THROW(TerminaPrograma(), FinPrograma);

    // A modal window with nothing queued to close it is a test's mistake, not a hang.
    Ventana sola;
    sola.Lienzo.Crea(10, 10);
    EXPECT_THROW(MuestraModal(sola, 0, 0), std::logic_error);
    // Nor is one whose pump hook never closes it.
    Ventana otra;
    otra.Lienzo.Crea(10, 10);
    uint64_t vistos = 0;
    NuloAlBombear([&](uint64_t) { vistos++; });
    EXPECT_THROW(MuestraModal(otra, 0, 0), std::logic_error);
    EXPECT_GE(vistos, 1'000'000u);
    // One the hook closes later than at once is still waited for.
    Ventana tarda;
    tarda.Lienzo.Crea(10, 10);
    NuloAlBombear([&](uint64_t n) { if (n % 1000 == 0) CierraVentana(tarda); });
    EXPECT_NO_THROW(MuestraModal(tarda, 0, 0));
    EXPECT_TRUE(tarda.Cerrada);
    NuloAlBombear(nullptr);
}

TEST_F(Ventanas, SonidoDocumentosRelojYCarpeta) {
    OrdenSonido("Play x\\Sonidos\\bomba.wav");
    EXPECT_EQ(NuloOrdenesSonido(), (std::vector<std::string>{"Play x\\Sonidos\\bomba.wav"}));
    EXPECT_TRUE(AbreDocumento("x\\Manual.rtf"));
    NuloFijaAbridorDisponible(false);
    EXPECT_FALSE(AbreDocumento("y"));
    EXPECT_EQ(NuloDocumentosAbiertos(), (std::vector<std::string>{"x\\Manual.rtf"}));
    NuloFijaReloj(3600.5f);
    EXPECT_EQ(Reloj(), 3600.5f);
    EXPECT_FALSE(CarpetaPrograma().empty());
    EXPECT_NE(CarpetaPrograma().back(), '/');
    NuloFijaCarpeta("/juego");
    EXPECT_EQ(CarpetaPrograma(), "/juego");
    int llamadas = 0;
    NuloAlBombear([&](uint64_t n) { llamadas = int(n); });
    Bombea(3);
    EXPECT_EQ(llamadas, 3);
}
