// Start-up, the game's start values, the level advance and its errors on bad files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/formularios.h"
#include "base/estado.h"
#include "game/inicio.h"
#include "game/principal.h"
#include "platform/nulo.h"
#include "tests/apoyo/carpeta.h"
#include "tests/apoyo/traza.h"
#include "tests/apoyo/vuelo_comun.h"

namespace fs = std::filesystem;

namespace {

// A pattern that tells every window pixel's place apart.
Color FondoEn(int x, int y) { return RGB(x * 7 + 1, y * 13 + 2, (x + y) | 1); }
void PintaFondo(int x0, int y0, int ancho, int alto) {
    for (int y = y0; y < y0 + alto; y++)
        for (int x = x0; x < x0 + ancho; x++) FormPrincipal.Lienzo.PonPixel(x, y, FondoEn(x, y));
}

// An icon drawn at (x, y) over the pattern from a mask cell (black on white) and an image cell
// of the same sheet: where the mask is black the window shows the image, elsewhere the pattern.
::testing::AssertionResult EsIcono(int x, int y, const Superficie& hoja, int mx, int my, int ix, int iy) {
    int negros = 0;
    for (int j = 0; j < 64; j++)
        for (int i = 0; i < 64; i++) {
            const bool negro = hoja.Pixel(mx + i, my + j) == RGB(0, 0, 0);
            negros += negro;
            const Color esperado = negro ? hoja.Pixel(ix + i, iy + j) : FondoEn(x + i, y + j);
            if (FormPrincipal.Lienzo.Pixel(x + i, y + j) != esperado)
                return ::testing::AssertionFailure() << "pixel (" << i << ", " << j << ") of the icon at ("
                                                     << x << ", " << y << ")";
        }
    if (negros < 64) return ::testing::AssertionFailure() << "the mask cell is almost empty";
    return ::testing::AssertionSuccess();
}

// The four lives icons: the craft of each colour pointing up, from its own row of the sheet.
void CompruebaVidas() {
    const Superficie& nave = FormNave().TiraNave;
    for (int i = 0; i <= 3; i++) EXPECT_TRUE(EsIcono(1614 + 64 * i, 25, nave, 0, 260, 0, 65 * i)) << "craft " << i;
}

class Arranque : public ::testing::Test {
protected:
    void SetUp() override {
        NuloReinicia();
        ReiniciaEstado();
        NuloFijaCarpeta(CarpetaConArchivos().string());
    }
    void IniciaEnCarpeta() {
        EnCarpeta c(CarpetaConArchivos());
        IniciaJuego();
    }
};

TEST_F(Arranque, EstadoTrasIniciaJuego) {
    Traza t;
    IniciaEnCarpeta();
    EXPECT_EQ(NaveX, 480);
    EXPECT_EQ(NaveY, 480);
    EXPECT_EQ(Fase, 1);
    EXPECT_EQ(NumOvnis, 30);
    EXPECT_EQ(OvnisRestantes, 30);
    EXPECT_EQ(NumDrones, 20);
    EXPECT_EQ(DronesRestantes, 20);
    EXPECT_EQ(NumGente, 100);
    EXPECT_EQ(Libres, 100);
    EXPECT_EQ(NumBarcas, 6);
    EXPECT_EQ(NumNodrizas, 4);
    EXPECT_EQ(Nodrizas[1].Inactiva, 0);
    EXPECT_EQ(NaveCaida, -1);
    EXPECT_EQ(Jugando, -1);
    EXPECT_EQ(EnIntro, -1);
    EXPECT_EQ(Retardo, 100);
    EXPECT_EQ(UmbralPorcentaje, 50);
    EXPECT_EQ(FaseSemaforo, 1);
    EXPECT_EQ(VelocidadNave, 1);
    EXPECT_EQ(Energia, 100);
    EXPECT_EQ(Escudo, 100);
    EXPECT_EQ(PuntoReunion, 3200);
    EXPECT_EQ(TrenOesteX, 6400);
    EXPECT_EQ(Nube1X, 1024);
    EXPECT_EQ(Nube2X, 340);
    EXPECT_EQ(Nube3X, 680);
    EXPECT_EQ(PanelX, 72);
    EXPECT_EQ(PanelY, 226);
    EXPECT_EQ(FormSpritesSpectrum().PicMapa.Ancho, 6400);
    // The map is analysed in its required order, then the actors are placed in theirs.
    const std::vector<std::string> orden = {
        "BuscaEntradas", "ClasificaMapa", "BuscaCruces", "IniciaOvnis", "IniciaDrones",
        "IniciaVehiculos", "IniciaGente", "IniciaNodrizas", "IniciaBarcas", "IniciaBarras",
        "IniciaMisiles"};
    EXPECT_EQ(t.Llamadas, orden);
}

// The first mothership is in play before the boats are set up: an actor placed after it sees it.
TEST_F(Arranque, PrimeraNodrizaEnJuegoAntesDeLasBarcas) {
    Traza t;
    int16_t inactiva = 99;
    t.AlLlamar = [&](const std::string& n) {
        if (n == "IniciaNodrizas") Nodrizas[1].Inactiva = -1;  // as the set-up leaves it
        if (n == "IniciaBarcas") inactiva = Nodrizas[1].Inactiva;
    };
    IniciaEnCarpeta();
    EXPECT_EQ(inactiva, 0);
}

// The panel's backgrounds are saved before any number is painted: the painters, which run
// after the set-up, find the window as the set-up left it. Each background is the whole block of
// the window at its place.
TEST_F(Arranque, FondosDelPanelGuardadosDeLaVentana) {
    PintaFondo(0, 0, 1920, 1080);
    IniciaEnCarpeta();
    struct Bloque {
        const char* nombre;
        const Superficie& fondo;
        int x, y, ancho, alto;
    };
    const TipoFormSprites& s = FormSprites();
    const Bloque bloques[] = {{"numbers", s.FondoNumeros, 272, 226, 130, 450},
                              {"moving numbers", s.FondoNumerosMoviles, 1790, 150, 100, 320},
                              {"percentage", s.FondoPorcentaje, 94, 472, 50, 43}};
    for (const Bloque& b : bloques) {
        SCOPED_TRACE(b.nombre);
        ASSERT_EQ(b.fondo.Ancho, b.ancho);
        ASSERT_EQ(b.fondo.Alto, b.alto);
        int distintos = 0;
        for (int y = 0; y < b.alto; y++)
            for (int x = 0; x < b.ancho; x++) distintos += b.fondo.Pixel(x, y) != FondoEn(b.x + x, b.y + y);
        EXPECT_EQ(distintos, 0);
    }
}

// The icons the set-up paints beside the panel: the lives, a UFO and a drone, each from its own
// mask and image cells.
TEST_F(Arranque, IconosDelPanel) {
    PintaFondo(1500, 0, 420, 600);
    IniciaEnCarpeta();
    CompruebaVidas();
    EXPECT_TRUE(EsIcono(1680, 160, FormOvnis().TiraOvni, 195, 0, 0, 0)) << "UFO";
    EXPECT_TRUE(EsIcono(1680, 260, FormSprites().DronInicio, 65, 0, 0, 0)) << "drone";
}

// The mothership's icon, shrunk to 192 x 192 from its image and mask cells.
TEST_F(Arranque, IconoDeLaNodriza) {
    // The ship's cells all share one outline, so a test sheet tells its mask cell from the others.
    Superficie& nodriza = FormNodrizaV().Nave;
    HojaDePrueba hoja(nodriza);
    hoja.Celda(0, 0, 400, 400, RGB(40, 160, 90));
    hoja.Celda(0, 401, 400, 400, Blanco);
    hoja.Celda(100, 501, 200, 150, Negro);
    hoja.Celda(401, 401, 400, 400, Negro);
    PintaFondo(1500, 0, 420, 600);
    IniciaEnCarpeta();
    Superficie esperado(192, 192);
    for (int y = 0; y < 192; y++)
        for (int x = 0; x < 192; x++) esperado.PonPixel(x, y, FondoEn(1590 + x, 360 + y));
    StretchBlt(esperado, 0, 0, 192, 192, nodriza, 0, 401, 400, 400, Rop::MERGEPAINT);
    StretchBlt(esperado, 0, 0, 192, 192, nodriza, 0, 0, 400, 400, Rop::SRCAND);
    int distintos = 0, cambiados = 0;
    for (int y = 0; y < 192; y++)
        for (int x = 0; x < 192; x++) {
            distintos += FormPrincipal.Lienzo.Pixel(1590 + x, 360 + y) != esperado.Pixel(x, y);
            cambiados += esperado.Pixel(x, y) != FondoEn(1590 + x, 360 + y);
        }
    EXPECT_EQ(distintos, 0) << "mothership";
    EXPECT_GT(cambiados, 192 * 192 / 20);
}

struct Nivel {
    int fase, ovnis, drones, gente, umbral;
};

TEST_F(Arranque, TablaDeNiveles) {
    Fase = 1;
    UmbralPorcentaje = 50;
    NumOvnis = 30;
    NumDrones = 20;
    const std::array<Nivel, 4> niveles = {{
        {2, 40, 30, 100, 60}, {3, 50, 40, 100, 70}, {4, 60, 50, 100, 80}, {5, 1, 100, 0, 0}}};
    for (const Nivel& n : niveles) {
        Traza t;
        Muertas = 7;
        Liberadas = 3;
        Energia = 3;
        Escudo = -2;
        PintaFondo(1614, 25, 256, 64);  // lost crafts' icons come back
        AvanzaFase();
        SCOPED_TRACE(n.fase);
        EXPECT_EQ(Energia, 100);
        EXPECT_EQ(Escudo, 100);
        CompruebaVidas();
        EXPECT_EQ(Fase, n.fase);
        EXPECT_EQ(NumOvnis, n.ovnis);
        EXPECT_EQ(OvnisRestantes, n.ovnis);
        EXPECT_EQ(NumDrones, n.drones);
        EXPECT_EQ(DronesRestantes, n.drones);
        EXPECT_EQ(NumGente, n.gente);
        EXPECT_EQ(Libres, n.gente);
        EXPECT_EQ(Muertas + Liberadas + Abducidas + Salvadas, 0);
        EXPECT_EQ(UmbralPorcentaje, n.umbral);
        EXPECT_EQ(NaveActual, -1);
        EXPECT_EQ(NaveCaida, -1);
        EXPECT_EQ(EnIntro, 0);
        // Drones and UFOs placed anew with the new counts; people only in levels 2 to 4; the
        // panel repainted last, in its order.
        std::vector<std::string> orden = {"IniciaDrones", "IniciaOvnis"};
        if (n.fase < 5) orden.push_back("IniciaGente");
        for (const char* p : {"PintaBarraPersonas", "PintaEscudoEnergia", "PintaContadores",
                              "PintaEnemigos"})
            orden.push_back(p);
        EXPECT_EQ(t.Llamadas, orden);
    }
}

TEST_F(Arranque, NodrizaDeCadaNivel) {
    Fase = 1;
    for (int i = 1; i <= 4; i++) {
        Nodrizas[i].Inactiva = -1;
        Nodrizas[i].X = int16_t(1000 + i);
        Nodrizas[i].Y = int16_t(2000 + i);
    }
    Nodrizas[1].Inactiva = 0;
    const int16_t sitio[5][2] = {{0, 0}, {0, 0}, {0, 6400}, {6400, 0}, {0, 0}};
    for (int f = 2; f <= 4; f++) {
        AvanzaFase();
        EXPECT_EQ(Nodrizas[f].Inactiva, 0);
        EXPECT_EQ(Nodrizas[f].Viva, -1);
        EXPECT_EQ(Nodrizas[f].Marchada, 0);
        EXPECT_EQ(Nodrizas[f].X, sitio[f][0]);
        EXPECT_EQ(Nodrizas[f].Y, sitio[f][1]);
        if (f < 4) {
            EXPECT_EQ(Nodrizas[f + 1].Inactiva, -1) << "level " << f;
        }
    }
    // Level 5: all four come back from wherever they stand.
    for (int i = 1; i <= 4; i++) {
        Nodrizas[i].Viva = 0;
        Nodrizas[i].Marchada = -1;
        Nodrizas[i].X = int16_t(100 * i);
    }
    Nodrizas[2].Inactiva = -1;
    NodrizasDestruidas = 3;
    AvanzaFase();
    for (int i = 1; i <= 4; i++) {
        EXPECT_EQ(Nodrizas[i].Viva, -1);
        EXPECT_EQ(Nodrizas[i].Marchada, 0);
        EXPECT_EQ(Nodrizas[i].X, 100 * i);
    }
    EXPECT_EQ(Nodrizas[2].Inactiva, -1);
    EXPECT_EQ(NodrizasDestruidas, 0);
}

TEST_F(Arranque, NivelQueAcabaConGenteABordoEmpiezaVacio) {
    Fase = 2;
    NumPasajeros = 5;
    Salvadas = 5;
    Pasajeros[1] = 17;
    Descargando = -1;
    ContadorDescarga = 30;
    AvanzaFase();
    EXPECT_EQ(NumPasajeros, 0);
    EXPECT_EQ(Salvadas, 0);
    EXPECT_EQ(Descargando, 0);
    EXPECT_EQ(ContadorDescarga, 0);
}

TEST_F(Arranque, LoQuePasaDeUnNivelAlSiguiente) {
    Fase = 3;
    FaseSemaforo = 0;
    ContadorSemaforo = 41;
    ScrollX = 1234;
    ScrollY = 4321;
    ModoSpectrum = 1;
    Retardo = 70;
    Pausa = 1;
    DisparosLaser = 1;
    VelocidadNave = 7;
    PosSonar = 99;
    NumAves = 100;
    // The scenery: trains, escalator, beacon, clouds and storm, boats and birds.
    TrenOesteX = -300;
    TrenEsteX = 5000;
    CuadroEscalera = 1;
    CuadroPincho = 2;
    Nube1X = -600; Nube1Y = 700; Nube2X = 11; Nube2Y = -12; Nube3X = 13; Nube3Y = 14;
    PasadasNube1 = 4;
    TiradaRayo = 3;
    Tormenta = 1;
    NumBarcas = 6;
    for (int i = 1; i <= 6; i++)
        Barcas[i] = TipoBarca{int16_t(3400 + i), int16_t(2700 + i), int16_t(i), -1, uint8_t(i), 5, 3};
    for (int i = 1; i <= 100; i++)
        Aves[i] = TipoAve{int16_t(i), int16_t(-i), u'O', uint8_t(i), uint8_t(i % 3), uint8_t(1 + i % 5)};
    AvanzaFase();
    EXPECT_EQ(TrenOesteX, -300);
    EXPECT_EQ(TrenEsteX, 5000);
    EXPECT_EQ(CuadroEscalera, 1);
    EXPECT_EQ(CuadroPincho, 2);
    EXPECT_EQ(std::vector<int>({Nube1X, Nube1Y, Nube2X, Nube2Y, Nube3X, Nube3Y}),
              std::vector<int>({-600, 700, 11, -12, 13, 14}));
    EXPECT_EQ(PasadasNube1, 4);
    EXPECT_EQ(TiradaRayo, 3);
    EXPECT_EQ(Tormenta, 1);
    EXPECT_EQ(NumBarcas, 6);
    for (int i = 1; i <= 6; i++) {
        const TipoBarca& b = Barcas[i];
        EXPECT_EQ(std::vector<int>({b.X, b.Y, b.Rumbo, b.Giro, b.Contador, b.Paso, b.MedioPaso}),
                  std::vector<int>({3400 + i, 2700 + i, i, -1, i, 5, 3})) << i;
    }
    for (int i = 1; i <= 100; i++) {
        const TipoAve& a = Aves[i];
        EXPECT_EQ(std::vector<int>({a.X, a.Y, a.Direccion, a.Contador, a.Cuadro, a.Velocidad}),
                  std::vector<int>({i, -i, 'O', i, i % 3, 1 + i % 5})) << i;
    }
    EXPECT_EQ(FaseSemaforo, 0);
    EXPECT_EQ(ContadorSemaforo, 41);
    EXPECT_EQ(ScrollX, 1234);
    EXPECT_EQ(ScrollY, 4321);
    EXPECT_EQ(ModoSpectrum, 1);
    EXPECT_EQ(Retardo, 70);
    EXPECT_EQ(Pausa, 1);
    EXPECT_EQ(DisparosLaser, 1);
    EXPECT_EQ(VelocidadNave, 7);
    EXPECT_EQ(PosSonar, 99);
    EXPECT_EQ(NumAves, 100);
}

// A cell map that reads cleanly: `entradas` lane entries on the top row, and one crossing's four
// corners when `cruce`.
std::string MapaLegible(int entradas, bool cruce) {
    std::string m = std::string("\x9f\0\x9f\0", 4) + std::string(160 * 160, '\0');
    auto pon = [&](int x, int y, char cod) { m[4 + size_t(y) * 160 + size_t(x)] = cod; };
    for (int x = 10; x < 10 + entradas; x++) pon(x, 0, 3);
    if (cruce) {
        pon(20, 20, 7);
        pon(23, 20, 9);
        pon(20, 23, 13);
        pon(23, 23, 15);
    }
    return m;
}

// A file start-up needs, missing, malformed or not a playable town: one line on stderr naming it
// and what is wrong, status 1.
struct ArchivoMalo {
    const char* nombre;
    const char* archivo;  // which file is spoiled
    std::string contenido;  // empty: the file is missing
    std::string dice;       // what the line holds; {carpeta} stands for the folder start-up ran in
};

TEST_F(Arranque, ArchivosMalosParanElArranqueConUnaLinea) {
    const std::vector<ArchivoMalo> casos = {
        {"mapa ausente", "MapaDim.map", "",
         "MapaDim.map: cannot open in {carpeta} (No such file or directory)"},
        {"mapa corto", "MapaDim.map", std::string("\x9f\0\x9f\0\x01\x02", 6),
         "MapaDim.map: the file is shorter than its sizes"},
        {"mapa de otras medidas", "MapaDim.map",
         std::string("\x63\0\x63\0", 4) + std::string(100 * 100, '\0'),
         "MapaDim.map: the sizes are 99 and 99, they must be 159 and 159"},
        {"bmp ausente", "MapaSpectrum.bmp", "",
         "{carpeta}/MapaSpectrum.bmp: cannot open (No such file or directory)"},
        {"bmp que no es bmp", "MapaSpectrum.bmp", "esto no es una imagen", "MapaSpectrum.bmp: not a BMP file"},
        {"mapa con un código que el pueblo no usa", "MapaDim.map",
         std::string("\x9f\0\x9f\0", 4) + std::string(160 * 160, '\x08').replace(5, 1, "\x4d"),
         "MapaDim.map: the cell at column 5, row 0 holds code 77, which the town does not use"},
        {"bmp que dice medir 32768 x 32768", "MapaSpectrum.bmp",
         std::string("BM\0\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\0\x80\0\0\0\x80\0\0\x01\0\x18\0", 30) +
             std::string(24, '\0'),
         "MapaSpectrum.bmp: the image is 32768 x 32768, it must be 6400 x 6400"},
        // Maps that read cleanly but are no town the game can play.
        {"mapa con 39 entradas", "MapaDim.map", MapaLegible(39, true),
         "MapaDim.map: 39 lane entries on the border, there must be 40"},
        {"mapa con 41 entradas", "MapaDim.map", MapaLegible(41, true),
         "MapaDim.map: 41 lane entries on the border, there must be 40"},
        {"mapa sin cruces", "MapaDim.map", MapaLegible(40, false), "MapaDim.map: the map has no crossing"},
    };
    for (const ArchivoMalo& c : casos) {
        SCOPED_TRACE(c.nombre);
        const fs::path dir = fs::temp_directory_path() / ("arranque_malo_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const char* f : {"MapaDim.map", "MapaSpectrum.bmp"}) {
            if (std::string(f) != c.archivo) {
                fs::create_symlink(CarpetaConArchivos() / f, dir / f);
            } else if (!c.contenido.empty()) {
                std::ofstream(dir / f, std::ios::binary) << c.contenido;
            }
        }
        NuloReinicia();
        NuloFijaCarpeta(dir.string());
        int estado;
        std::string err, dice = c.dice;
        {
            EnCarpeta en(dir);
            const std::string marca = "{carpeta}";
            if (const size_t k = dice.find(marca); k != std::string::npos)
                dice.replace(k, marca.size(), fs::current_path().string());
            // Should start-up wrongly go on, the queued close ends it where it waits for a key.
            NuloEncolaCierre();
            testing::internal::CaptureStderr();
            try {
                estado = ArrancaJuego();
            } catch (const FinPrograma&) {
                estado = 0;
            }
            err = testing::internal::GetCapturedStderr();
        }
        EXPECT_EQ(estado, 1) << "start-up went on into the game";
        EXPECT_NE(err.find(dice), std::string::npos) << "the line: " << err << "expected in it: " << dice;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        fs::remove_all(dir);
        NuloReinicia();  // the close start-up never reached must not end a later test
    }
}

// Anything else that stops the game, out of memory included, is one line and status 1 too,
// never an abort.
TEST_F(Arranque, UnaExcepcionAlArrancarEsUnaLineaYEstadoUno) {
    struct Caso {
        std::function<void()> lanza;
        std::string linea;
    } casos[] = {
        {[] { throw std::bad_alloc(); }, "not enough memory to run the game\n"},
        {[] { throw std::runtime_error("sin hilos"); }, "the game stopped: sin hilos\n"},
    };
    for (const Caso& c : casos) {
        NuloReinicia();
        NuloAlBombear([&](uint64_t) { c.lanza(); });  // in the wait for the first key
        EnCarpeta en(CarpetaConArchivos());
        testing::internal::CaptureStderr();
        const int estado = ArrancaJuego();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.linea);
        EXPECT_EQ(estado, 1);
    }
}

TEST_F(Arranque, BmpDeOtroTamanoParaElArranque) {
    const fs::path dir = fs::temp_directory_path() / ("arranque_bmp_" + std::to_string(getpid()));
    fs::create_directories(dir);
    Superficie pequena(64, 64);
    ASSERT_TRUE(GuardaBMP(pequena, (dir / "MapaSpectrum.bmp").string()));
    fs::create_symlink(CarpetaConArchivos() / "MapaDim.map", dir / "MapaDim.map");
    NuloFijaCarpeta(dir.string());
    EnCarpeta en(dir);
    EXPECT_THROW(IniciaJuego(), ErrorArranque);
    fs::remove_all(dir);
}

// The whole start-up on the null backend: the set-up, the panel, the wait for a first key
// (nothing moves before it), then the show, skipped by a first Esc, and the loop, ended by a
// second.
TEST_F(Arranque, FormLoadHastaLaPrimeraTeclaYLaPartida) {
    Traza t;
    std::vector<std::string> antesDeLaTecla;
    bool visibleAntes = true;
    NuloAlBombear([&](uint64_t n) {
        if (n == 1) {
            antesDeLaTecla = t.Llamadas;
            visibleAntes = PicVisible.Visible || PicMapitaBuf.Visible;
        }
    });
    NuloEncolaTecla(CodF8);        // any first key; this one switches the look too
    NuloEncolaTecla(CodF8, false);
    NuloEncolaTecla(CodEsc);       // skips the show in its first frames
    NuloEncolaTecla(CodEsc);       // the show is over by then: Esc ends the game
    EnCarpeta en(CarpetaConArchivos());
    EXPECT_THROW(ArrancaJuego(), FinPrograma);
    EXPECT_FALSE(visibleAntes);
    ASSERT_GE(antesDeLaTecla.size(), 4u);
    const std::vector<std::string> panel(antesDeLaTecla.end() - 4, antesDeLaTecla.end());
    EXPECT_EQ(panel, (std::vector<std::string>{"PintaContadores", "PintaEnemigos",
                                               "PintaEscudoEnergia", "PintaBarraPersonas"}));
    EXPECT_TRUE(PicVisible.Visible);
    EXPECT_TRUE(PicMapitaBuf.Visible);
    EXPECT_EQ(t.Cuenta("AnimaIntro"), 1);
    EXPECT_EQ(NaveActual, 0);  // the skip put a craft in play before the game ended
    EXPECT_EQ(Jugando, 0);
    EXPECT_EQ(ModoSpectrum, 1);
}

// Esc as the very first key: no show, the loop starts with a craft in play over the centre.
TEST_F(Arranque, EscPrimeroSaltaElEspectaculo) {
    Traza t;
    bool primerFotograma = false;
    int16_t caida = 1, actual = 9;
    int32_t sx = 0, sy = 0;
    t.AlLlamar = [&](const std::string& n) {
        if (n == "LeeTeclado" && !primerFotograma) {
            primerFotograma = true;
            caida = NaveCaida;
            actual = NaveActual;
            sx = ScrollX;
            sy = ScrollY;
        }
        // Queued once the UFOs have had their turn: their shots pump messages too.
        if (n == "MueveNave") NuloEncolaTecla(CodEsc);
    };
    NuloEncolaTecla(CodEsc);
    EnCarpeta en(CarpetaConArchivos());
    EXPECT_THROW(ArrancaJuego(), FinPrograma);
    EXPECT_EQ(t.Cuenta("AnimaIntro"), 0);
    EXPECT_EQ(t.Cuenta("MueveNave"), 1);
    EXPECT_EQ(caida, 0);
    EXPECT_EQ(actual, 0);
    EXPECT_EQ(sx, 3200);
    EXPECT_EQ(sy, 3200);
}

// Closing the main window ends the program at once, wherever it is.
TEST_F(Arranque, CerrarLaVentanaTermina) {
    NuloEncolaCierre();
    EnCarpeta en(CarpetaConArchivos());
    EXPECT_THROW(ArrancaJuego(), FinPrograma);
    EXPECT_EQ(Jugando, 0);
}

// Before the show the view stands at the town's top-left corner, the first mothership waits off
// the map for its glide in, and no craft is in play yet.
TEST_F(Arranque, FormLoadPreparaElEspectaculo) {
    Traza t;
    int32_t sx = 1, sy = 1;
    int16_t nx = 0, ny = 0, actual = 0;
    t.AlLlamar = [&](const std::string& n) {
        if (n != "AnimaIntro") return;
        sx = ScrollX;
        sy = ScrollY;
        nx = Nodrizas[1].X;
        ny = Nodrizas[1].Y;
        actual = NaveActual;
        NuloEncolaTecla(CodEsc);  // skips the show, if it is still running
        NuloEncolaTecla(CodEsc);  // ends the game
    };
    NuloEncolaTecla(CodEspacio);
    EnCarpeta en(CarpetaConArchivos());
    EXPECT_THROW(ArrancaJuego(), FinPrograma);
    EXPECT_EQ(t.Cuenta("AnimaIntro"), 1);
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(sy, 0);
    EXPECT_EQ(nx, -400);
    EXPECT_EQ(ny, -400);
    EXPECT_EQ(actual, -1);
}

}  // namespace
