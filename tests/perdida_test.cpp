// Loss of a craft and the return to the hangar.
#include <gtest/gtest.h>

#include "assets/formularios.h"
#include "craft/nave.h"
#include "craft/perdida.h"
#include "tests/apoyo/paisaje.h"
#include "tests/apoyo/traza.h"
#include "tests/apoyo/vuelo_comun.h"

namespace {

constexpr uint64_t BombeosExplosion = 9 * 200000;
constexpr uint64_t BombeosDespegue = 255 * 5000 + 159 * 1000 + 160 * 800 + 107 * 1000;

class Perdida : public ::testing::Test {
protected:
    void SetUp() override { PreparaNave(2); }
};

int Cuenta(const std::string& orden) {
    int n = 0;
    for (const std::string& o : NuloOrdenesSonido()) n += o == orden;
    return n;
}

// Nobody aboard changes no counter, but the panel is still repainted: the loss may follow a
// frame whose numbers were never shown.
TEST_F(Perdida, SinNadieABordo) {
    Traza t;
    Muertas = 4;
    Libres = 96;
    DestruyeNave();
    EXPECT_EQ(t.Llamadas, std::vector<std::string>{"PintaContadores"});
    EXPECT_EQ(Muertas, 4);
    EXPECT_EQ(Salvadas, 0);
    EXPECT_EQ(NaveCaida, -1);
    EXPECT_EQ(NuloBombeos(), BombeosExplosion);
    EXPECT_EQ(Cuenta(Sonido("Play", "bomba.wav")), 1);
}

TEST_F(Perdida, ConTresABordo) {
    const int16_t aBordo[] = {5, 9, 12};
    for (int16_t g : aBordo) {
        Pasajeros[++NumPasajeros] = g;
        Gente[g].X = Gente[g].Y = -64;
        Gente[g].Salvada = -1;
    }
    Salvadas = 3;
    Muertas = 10;
    Libres = 87;
    DestruyeNave();
    EXPECT_EQ(Muertas, 13);
    EXPECT_EQ(Salvadas, 0);
    EXPECT_EQ(Libres + Abducidas + Salvadas + Liberadas + Muertas, 100);
    for (int16_t g : aBordo) {
        EXPECT_EQ(Gente[g].X, -100);
        EXPECT_EQ(Gente[g].Y, -100);
        EXPECT_EQ(Gente[g].Muerta, -1);
    }
    EXPECT_EQ(Gente[6].Muerta, 0);
    for (int i = 1; i <= 100; i++) EXPECT_EQ(Pasajeros[i], 0);
    EXPECT_EQ(NumPasajeros, 0);
}

// The icon of the lost craft only turns white where the craft's mask is black; the explosion
// shows its nine pictures on the view itself, one per wait, and leaves the back buffer alone.
TEST_F(Perdida, IconoYExplosion) {
    HojaDePrueba tira(FormNave().TiraNave);
    tira.Celda(10, 260, 44, 64, Negro);
    HojaDePrueba explosion(FormNave().TiraExplosion);
    for (int f = 0; f <= 8; f++) {
        explosion.Celda(64 * f, 1, 64, 63, RGB(20 * f, 200, 0));
        explosion.Celda(64 * f, 65, 64, 63, Negro);
    }
    const Color fondo = RGB(30, 30, 90);
    Caja(FormPrincipal.Lienzo, 0, 0, 1919, 1079, fondo);
    Caja(PicScroll, 0, 0, 1023, 1023, fondo);
    Caja(PicVisible, 0, 0, 1023, 1023, fondo);
    std::vector<Color> vistos;
    NuloAlBombear([&](uint64_t n) {
        if (n % 200000 == 1) vistos.push_back(PicVisible.Pixel(512, 512));
    });
    DestruyeNave();
    NuloAlBombear(nullptr);

    const Recuadro icono = CajaDeColor(FormPrincipal.Lienzo, Blanco, {1600, 0, 320, 120});
    EXPECT_EQ(icono.x, 1614 + 128 + 10);
    EXPECT_EQ(icono.y, 25);
    EXPECT_EQ(icono.ancho, 44);
    EXPECT_EQ(icono.alto, 64);
    ASSERT_EQ(vistos.size(), 9u);
    for (int f = 0; f <= 8; f++) EXPECT_EQ(vistos[f], RGB(20 * f, 200, 0)) << f;
    // Each half of the sheet begins with a marker row, so a 64-row cell reaches one row past
    // its picture: only the last rows of the stretched picture may miss.
    const Recuadro llama = CajaDeColor(PicVisible, RGB(160, 200, 0));
    EXPECT_EQ(llama.x, 448);
    EXPECT_EQ(llama.y, 448);
    EXPECT_EQ(llama.ancho, 128);
    EXPECT_GE(llama.alto, 126);
    EXPECT_EQ(CajaDeColor(PicScroll, fondo).ancho, 1024);
}

// Lost while standing on the platform: two people were set down (their entries cleared), one
// was caught during the stop. The two count as delivered, the third is lost, the stop is over.
TEST_F(Perdida, DuranteLaDescargaEnLaPlataforma) {
    NumPasajeros = 3;
    Pasajeros[1] = 0;
    Pasajeros[2] = 0;
    Pasajeros[3] = 7;
    Gente[7].X = Gente[7].Y = -64;
    Salvadas = 3;
    Libres = 97;
    Descargando = -1;
    ContadorDescarga = 20;
    DestruyeNave();
    EXPECT_EQ(Liberadas, 2);
    EXPECT_EQ(Muertas, 1);
    EXPECT_EQ(Salvadas, 0);
    EXPECT_EQ(Libres + Abducidas + Salvadas + Liberadas + Muertas, 100);
    EXPECT_EQ(Gente[7].Muerta, -1);
    EXPECT_EQ(Gente[0].Muerta, 0);  // a cleared entry is nobody
    EXPECT_EQ(Descargando, 0);
    EXPECT_EQ(ContadorDescarga, 0);
    EXPECT_EQ(NumPasajeros, 0);
}

// Three people aboard bring the dead to half the town: the game-over test inside the loss shows
// its screen before the explosion, and Esc there ends the program.
TEST_F(Perdida, LaPruebaDeFinDePartidaCorreDentro) {
    for (int16_t g : {1, 2, 3}) Pasajeros[++NumPasajeros] = g;
    Salvadas = 3;
    Muertas = 47;
    Libres = 50;
    NuloEncolaPulsacion(CodEsc);
    EXPECT_THROW(DestruyeNave(), FinPrograma);
    EXPECT_EQ(Muertas, 50);
    EXPECT_LT(NuloBombeos(), 200000u);
}

TEST_F(Perdida, NoSePierdeDosVeces) {
    DestruyeNave();
    DestruyeNave();
    EXPECT_EQ(NuloBombeos(), BombeosExplosion);
    EXPECT_EQ(Cuenta(Sonido("Play", "bomba.wav")), 1);
}

class Vuelta : public ::testing::Test {
protected:
    void SetUp() override {
        PreparaNave(1);
        NaveCaida = -1;
        Escudo = 0;
        Energia = 0;
        RumboNave = 9;
        VelocidadNave = 7;
        ScrollX = 1650;
        ScrollY = 2892;
    }
};

// Already at the hangar: the first pass takes the next craft and launches it.
TEST_F(Vuelta, YaEnElAngarDespegaEnSeguida) {
    Traza t;
    VuelveAngar();
    // The panel shows the fresh shield and hull once the craft is out, not during the launch.
    EXPECT_EQ(t.Llamadas, (std::vector<std::string>{"DespegaNave", "PintaContadores", "PintaEnemigos",
                                                    "PintaEscudoEnergia", "PintaBarraPersonas"}));
    EXPECT_EQ(NaveActual, 2);
    EXPECT_EQ(NaveCaida, 0);
    EXPECT_EQ(Escudo, 100);
    EXPECT_EQ(Energia, 100);
    EXPECT_EQ(RumboNave, 0);
    EXPECT_EQ(VelocidadNave, 7);  // the new craft keeps the speed
    EXPECT_EQ(NuloBombeos(), BombeosDespegue);
    EXPECT_EQ(Cuenta(Sonido("Play", "abre_compuerta.mp3")), 1);
}

// 6 px off on both axes: 4, 1, 1 (one pump each), and the launch in the pass after that.
TEST_F(Vuelta, SeisPixelesFuera) {
    ScrollX = 1656;
    ScrollY = 2886;
    const int32_t xs[] = {1652, 1651, 1650}, ys[] = {2890, 2891, 2892};
    for (int n = 0; n < 3; n++) {
        VuelveAngar();
        EXPECT_EQ(ScrollX, xs[n]);
        EXPECT_EQ(ScrollY, ys[n]);
        EXPECT_EQ(NaveActual, 1);
        EXPECT_EQ(NaveCaida, -1);
    }
    EXPECT_EQ(NuloBombeos(), 3u);
    VuelveAngar();
    EXPECT_EQ(NaveActual, 2);
    EXPECT_EQ(NaveCaida, 0);
    EXPECT_EQ(NuloBombeos(), 3u + BombeosDespegue);
}

// After the fourth craft the view freezes on the last frame and the game-over screen shows;
// Esc there ends the program, with no launch.
TEST_F(Vuelta, CuartaPerdida) {
    NaveActual = 3;
    Caja(PicScroll, 0, 0, 1023, 1023, RGB(1, 2, 3));
    NuloEncolaPulsacion(CodEsc);
    EXPECT_THROW(VuelveAngar(), FinPrograma);
    EXPECT_EQ(NaveActual, 4);
    EXPECT_EQ(NaveCaida, -1);
    EXPECT_EQ(Cuenta(Sonido("Play", "abre_compuerta.mp3")), 0);
    ASSERT_TRUE(PicVisible.Retenida);
    EXPECT_EQ(PicVisible.Retenida->Pixel(700, 10), RGB(1, 2, 3));
}

// The third craft lost, the fourth comes out of the hangar and flies in its own colour; only
// its loss ends the game.
TEST_F(Vuelta, LaTerceraPerdidaLanzaLaCuarta) {
    const Color colores[4] = {RGB(0, 0, 250), RGB(250, 0, 0), RGB(250, 220, 0), RGB(10, 240, 30)};
    HojaDePrueba tira(FormNave().TiraNave);
    for (int n = 0; n < 4; n++) tira.Celda(0, 65 * n, 64, 64, colores[n]);
    tira.Celda(0, 260, 64, 64, Negro);
    NaveActual = 2;
    NaveCaida = 0;
    // The game-over screen, should it show, gets Esc, which ends the program.
    int gameOver = 0;
    NuloAlBombear([&](uint64_t) {
        if (NuloHayModal() && NuloEventosPendientes() == 0) {
            gameOver++;
            NuloEncolaPulsacion(CodEsc);
        }
    });
    DestruyeNave();
    EXPECT_NO_THROW(VuelveAngar()) << "the game ended on losing the third craft";
    EXPECT_EQ(gameOver, 0);
    EXPECT_EQ(NaveActual, 3);
    EXPECT_EQ(NaveCaida, 0);
    EXPECT_EQ(Medidas(CajaDeColor(PicVisible, colores[3])), Medidas(473, 474, 64, 64));
    Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
    PintaNave();
    EXPECT_EQ(Medidas(CajaDeColor(PicScroll, colores[3])), Medidas(480, 480, 64, 64));

    DestruyeNave();
    EXPECT_THROW(VuelveAngar(), FinPrograma);
    EXPECT_EQ(gameOver, 1);
    EXPECT_EQ(NaveActual, 4);
    NuloAlBombear(nullptr);
}

}  // namespace
