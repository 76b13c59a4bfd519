// The craft's rescue: the stop on the tower platform and the set-down, the drone catch, the
// pick-up of falling people, and the people counters through all of it.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "craft/nave.h"
#include "craft/perdida.h"
#include "craft/rescate.h"
#include "game/inicio.h"
#include "game/principal.h"
#include "invaders/drones.h"
#include "tests/apoyo/en_juego.h"
#include "tests/apoyo/guion.h"
#include "tests/apoyo/traza.h"
#include "tests/apoyo/vuelo_comun.h"

namespace {

const std::vector<std::string> PintoresFinDescarga = {"PintaContadores", "PintaBarraPersonas",
                                                      "PintaEscudoEnergia"};

// The craft's box with its top-left at map (x, y).
void SituaNave(int32_t x, int32_t y) {
    ScrollX = x - NaveX;
    ScrollY = y - NaveY;
}
int32_t NaveMapaX() { return ScrollX + NaveX; }
int32_t NaveMapaY() { return ScrollY + NaveY; }

// Person g aboard, as a pick-up leaves it.
void SubeABordo(int16_t g) {
    Gente[g].X = Gente[g].Y = -64;
    Gente[g].Salvada = -1;
    Pasajeros[++NumPasajeros] = g;
    Salvadas++;
    Libres--;
}

// Person g falling with its test point (X + 24, Y + 24) at map (px, py).
void HazCaer(int16_t g, int32_t px, int32_t py) {
    Gente[g].X = int16_t(px - 24);
    Gente[g].Y = int16_t(py - 24);
    Gente[g].Cayendo = -1;
    Libres--;
    Abducidas++;
}

int32_t Suma() { return Libres + Abducidas + Salvadas + Liberadas + Muertas; }

class Rescate : public ::testing::Test {
protected:
    void SetUp() override { PreparaNave(); }
};

// Each side of the platform's middle (3008, 2088), the dividing lines on the right and lower
// sides: where everyone steps off, walking which way, and where the craft will go.
TEST_F(Rescate, BajadaSegunElLadoYLos51Llamadas) {
    struct Caso {
        const char* nombre;
        int32_t x, y;
        int16_t px, py;
        char16_t letra;
        uint8_t salida;
    };
    const Caso casos[] = {
        {"derecha abajo", 3080, 2150, 3080, 2150, u'N', 12},
        {"derecha arriba", 3080, 2010, 3080, 2044, u'O', 5},
        {"izquierda arriba", 2930, 2010, 2964, 2044, u'S', 28},
        {"izquierda abajo", 2930, 2150, 2964, 2150, u'E', 20},
        {"x 3008 es derecha", 3008, 2010, 3008, 2044, u'O', 5},
        {"y 2088 es abajo", 2930, 2088, 2964, 2088, u'E', 20},
        {"en el medio", 3008, 2088, 3008, 2088, u'N', 12},
    };
    const int16_t aBordo[] = {5, 7, 9};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        PreparaNave();
        SituaNave(k.x, k.y);
        for (int16_t g : aBordo) SubeABordo(g);
        Gente[7].Esperando = -1;  // kept: it may stand on the platform until its light flips
        Gente[7].CuentaPaso = 2;
        Gente[7].Cuadro = 3;
        Gente[9].Figura = 3;
        Traza traza;
        Guion guion;
        guion.Numeros = {3, 1, 4};

        EntregaPasajeros();
        // One step drawn per passenger, in list order.
        EXPECT_EQ(guion.Pedidos, (std::vector<std::string>{"1..4", "1..4", "1..4"}));
        EXPECT_EQ(Gente[5].Paso, 3);
        EXPECT_EQ(Gente[7].Paso, 1);
        EXPECT_EQ(Gente[9].Paso, 4);
        EXPECT_EQ(Descargando, -1);
        EXPECT_EQ(ContadorDescarga, 1);
        EXPECT_EQ(RumboSalida, k.salida);
        for (int16_t g : aBordo) {
            const TipoPersona& p = Gente[g];
            EXPECT_EQ(p.X, k.px);
            EXPECT_EQ(p.Y, k.py);
            EXPECT_EQ(p.Direccion, k.letra);
            EXPECT_EQ(p.CeldaX, k.px / 40);
            EXPECT_EQ(p.CeldaY, k.py / 40);
            EXPECT_EQ(p.Liberada, -1);
            EXPECT_EQ(p.Salvada, -1);
        }
        EXPECT_EQ(Gente[7].Esperando, -1);
        EXPECT_EQ(Gente[7].CuentaPaso, 2);
        EXPECT_EQ(Gente[7].Cuadro, 3);
        for (int i = 1; i <= 3; i++) EXPECT_EQ(Pasajeros[i], 0);
        EXPECT_EQ(NumPasajeros, 3);

        for (int n = 2; n <= 50; n++) {
            EntregaPasajeros();
            ASSERT_EQ(ContadorDescarga, n);
        }
        // Until the end nothing is counted or repainted.
        EXPECT_EQ(Salvadas, 3);
        EXPECT_EQ(Liberadas, 0);
        EXPECT_EQ(Descargando, -1);
        EXPECT_TRUE(traza.Llamadas.empty());
        EXPECT_TRUE(NuloOrdenesSonido().empty());

        EntregaPasajeros();
        EXPECT_EQ(Descargando, 0);
        EXPECT_EQ(Liberadas, 3);
        EXPECT_EQ(Salvadas, 0);
        EXPECT_EQ(NumPasajeros, 0);
        EXPECT_EQ(RumboNave, k.salida);
        EXPECT_EQ(traza.Llamadas, PintoresFinDescarga);
        EXPECT_EQ(ContadorDescarga, 50);
        EXPECT_EQ(Suma(), 100);
        EntregaPasajeros();  // nobody aboard now
        EXPECT_EQ(ContadorDescarga, 0);
        EXPECT_EQ(traza.Llamadas.size(), 3u);
    }
}

// The zone's edges are outside; entering it with nobody aboard starts no stop; leaving it
// resets the count.
TEST_F(Rescate, ZonaDeLaPlataforma) {
    struct Caso {
        int32_t x, y;
        uint8_t aBordo;
        bool para;
    };
    const Caso casos[] = {
        {2927, 2100, 1, true},  {2926, 2100, 1, false}, {3089, 2100, 1, true},
        {3090, 2100, 1, false}, {2950, 2007, 1, true},  {2950, 2006, 1, false},
        {2950, 2169, 1, true},  {2950, 2170, 1, false}, {2950, 2100, 0, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.x) + ", " + std::to_string(k.y));
        PreparaNave();
        SituaNave(k.x, k.y);
        if (k.aBordo) SubeABordo(12);
        ContadorDescarga = 0;
        EntregaPasajeros();
        EXPECT_EQ(Descargando, k.para ? -1 : 0);
        EXPECT_EQ(ContadorDescarga, k.para ? 1 : 0);
        EXPECT_EQ(Gente[12].Liberada, k.para ? -1 : 0);
    }
}

// Flown in through the whole craft step: one moving frame in the zone, 50 standing, then away
// down and left at the unchanged speed.
TEST_F(Rescate, UnFotogramaMoviendoCincuentaQuietaYSeVa) {
    SituaNave(2900, 2150);
    SubeABordo(3);
    RumboNave = 8;  // east
    VelocidadNave = 5;
    std::vector<std::pair<int32_t, int32_t>> pasos;
    for (int f = 0; f < 60; f++) {
        const int32_t x = NaveMapaX(), y = NaveMapaY();
        MueveNave();
        ASSERT_EQ(NaveCaida, 0);
        pasos.emplace_back(NaveMapaX() - x, NaveMapaY() - y);
    }
    // Three frames east (the third enters the zone at x 2930 and starts the stop), 50 standing,
    // then down and left at speed 5.
    for (size_t i = 0; i < 3; i++) EXPECT_EQ(pasos[i], (std::pair<int32_t, int32_t>{10, 0}));
    for (size_t i = 3; i < 53; i++) EXPECT_EQ(pasos[i], (std::pair<int32_t, int32_t>{0, 0})) << i;
    for (size_t i = 53; i < pasos.size(); i++)
        EXPECT_EQ(pasos[i], (std::pair<int32_t, int32_t>{-10, 10})) << i;
    EXPECT_EQ(Gente[3].X, 2930 + 34);
    EXPECT_EQ(RumboNave, 20);
    EXPECT_EQ(VelocidadNave, 5);
    EXPECT_EQ(Liberadas, 1);
}

// Somebody caught while the craft stands on the platform steps off too before everyone is
// counted: caught in the stop's tenth call, or in the call that ends it (then set down and
// counted in the next call, the craft still being in the zone).
TEST_F(Rescate, AtrapadoDuranteLaParadaTambienBaja) {
    for (int llamada : {10, 51}) {
        SCOPED_TRACE("atrapado en la llamada " + std::to_string(llamada));
        PreparaNave();
        SituaNave(3070, 2140);
        for (int16_t g : {4, 6, 8}) SubeABordo(g);
        RumboNave = 0;
        VelocidadNave = 1;
        Gente[30].Figura = 3;
        Traza traza;
        int fin = 0;
        for (int n = 1; n <= 60 && fin == 0; n++) {
            if (n == llamada) HazCaer(30, NaveMapaX() + 32, NaveMapaY() + 32);
            MueveNave();
            ASSERT_EQ(Suma(), 100);
            ASSERT_EQ(Salvadas, NumPasajeros);
            if (n > llamada && NumPasajeros == 0) fin = n;
        }
        EXPECT_EQ(fin, llamada == 10 ? 51 : 52);
        EXPECT_EQ(Liberadas, 4);
        EXPECT_EQ(Salvadas, 0);
        EXPECT_EQ(Descargando, 0);
        const TipoPersona& p = Gente[30];
        EXPECT_EQ(p.Liberada, -1);
        EXPECT_GT(p.X, 2926);
        EXPECT_GT(p.Y, 2006);
        EXPECT_EQ(p.Direccion, u'N');
        for (int i = 1; i <= 100; i++) EXPECT_FALSE(Gente[i].X == -64 && Gente[i].Y == -64) << i;
        // The stop ends once, with its repaint, whatever came after it.
        int finales = 0;
        for (const std::string& l : traza.Llamadas) finales += l == "PintaEscudoEnergia";
        EXPECT_EQ(finales, llamada == 10 ? 1 : 2);
    }
}

// Lost mid-stop (a mothership's shot spares nobody) after a late catch: the people walking on
// the platform are delivered, the late one dies with the craft, and the next craft flies.
TEST_F(Rescate, PerdidaTrasUnaCapturaTardia) {
    SituaNave(3070, 2140);
    for (int16_t g : {4, 6, 8}) SubeABordo(g);
    for (int n = 1; n <= 20; n++) {
        if (n == 10) HazCaer(30, NaveMapaX() + 32, NaveMapaY() + 32);
        MueveNave();
    }
    ASSERT_EQ(Descargando, -1);
    ASSERT_EQ(NumPasajeros, 4);
    DestruyeNave();
    EXPECT_EQ(Liberadas, 3);
    EXPECT_EQ(Muertas, 1);
    EXPECT_EQ(Gente[30].Muerta, -1);
    for (int16_t g : {4, 6, 8}) EXPECT_EQ(Gente[g].Liberada, -1);
    EXPECT_EQ(Suma(), 100);
    NaveCaida = 0;  // the next craft launched
    const int32_t y = NaveMapaY();
    MueveNave();
    EXPECT_NE(NaveMapaY(), y);
    EXPECT_EQ(Descargando, 0);
}

// A script of catches, stops, late catches, deaths, losses and level advances, drawn from a
// fixed seed: after every frame the people are all counted once and the list matches.
TEST_F(Rescate, LaGenteSiempreCuadra) {
    for (auto& columna : MapaCeldas)
        for (auto& celda : columna) celda = ClaseAcera;
    UmbralPorcentaje = 0;  // keep the game-over screen away: only the counts matter here
    std::mt19937 azar(20261218);
    auto tira = [&](int n) { return int(azar() % uint32_t(n)); };
    auto libre = [](const TipoPersona& p) {
        return p.Cayendo == 0 && p.Salvada == 0 && p.Liberada == 0 && p.Muerta == 0 &&
               p.Abducida == 0;
    };
    int paradas = 0, tardias = 0, perdidas = 0, fases = 0;
    for (int f = 0; f < 2500; f++) {
        SCOPED_TRACE("fotograma " + std::to_string(f));
        NuloFijaReloj(float(f) * 0.01f);
        const int r = tira(1000);
        if (r < 120) {  // somebody falls onto the craft
            if (Libres > 0) {
                int16_t g;
                do g = int16_t(1 + tira(NumGente));
                while (!libre(Gente[g]));
                HazCaer(g, NaveMapaX() + 1 + tira(63), NaveMapaY() + 1 + tira(63));
                if (Descargando == -1) tardias++;
            }
        } else if (r < 170) {  // a faller lands and dies
            for (int i = 1; i <= NumGente; i++)
                if (Gente[i].Cayendo == -1) {
                    Gente[i].Cayendo = 0;
                    Gente[i].Muerta = -1;
                    Abducidas--;
                    Muertas++;
                    break;
                }
        } else if (r < 230) {  // over the platform
            if (Descargando == 0 && NumPasajeros > 0) SituaNave(2927 + tira(163), 2007 + tira(163));
        } else if (r < 280) {  // elsewhere in town
            if (Descargando == 0) SituaNave(1000 + tira(1000), 3000 + tira(1000));
        } else if (r < 284) {
            DestruyeNave();
            perdidas++;
        } else if (r < 287) {
            if (Fase < 4) {
                AvanzaFase();
                UmbralPorcentaje = 0;
                for (int i = 1; i <= 100; i++) {  // the level's people, as their set-up leaves them
                    Gente[i] = {};
                    Gente[i].X = Gente[i].Y = int16_t(100 + 40 * i);
                }
                fases++;
            }
        }
        if (NaveCaida == -1) {  // the next craft, launched
            NaveCaida = 0;
            NaveActual = 0;
            Energia = 100;
        }
        if (tira(10) == 0) RumboNave = int16_t(tira(32));
        VelocidadNave = uint8_t(1 + tira(3));
        const int16_t antes = Descargando;
        MueveNave();
        if (antes == 0 && Descargando == -1) paradas++;

        ASSERT_EQ(Suma(), NumGente);
        ASSERT_EQ(Salvadas, NumPasajeros);
        for (int32_t v : {Libres, Abducidas, Salvadas, Liberadas, Muertas}) ASSERT_GE(v, 0);
        // Off the map at (-64, -64) only while listed aboard.
        int fuera = 0;
        for (int i = 1; i <= NumGente; i++) fuera += Gente[i].X == -64 && Gente[i].Y == -64;
        int listados = 0;
        for (int i = 1; i <= NumPasajeros; i++) listados += Pasajeros[i] != 0;
        ASSERT_EQ(fuera, listados);
    }
    // The script reached what it is about.
    EXPECT_GT(paradas, 5);
    EXPECT_GT(tardias, 3);
    EXPECT_GT(perdidas, 3);
    EXPECT_GT(fases, 0);
}

// The drone's centre strictly inside the box, full size, free; the shield's fill and the sound
// happen also with a full shield; the enemy count is repainted after it drops.
TEST_F(Rescate, CapturaDeDrones) {
    struct Caso {
        const char* nombre;
        int32_t cx, cy;  // centre relative to the box's top-left
        uint8_t altura, capturado;
        bool atrapa;
    };
    const Caso casos[] = {
        {"dentro", 32, 32, 64, 0, true},
        {"borde izquierdo", 0, 32, 64, 0, false},
        {"un pixel dentro", 1, 1, 64, 0, true},
        {"borde derecho", 64, 32, 64, 0, false},
        {"ultimo pixel", 63, 63, 64, 0, true},
        {"borde inferior", 32, 64, 64, 0, false},
        {"borde superior", 32, 0, 64, 0, false},
        {"tamano 63", 32, 32, 63, 0, false},
        {"ya capturado", 32, 32, 64, 4, false},
    };
    for (bool escudoLleno : {false, true}) {
        for (const Caso& k : casos) {
            SCOPED_TRACE(std::string(k.nombre) + (escudoLleno ? ", escudo lleno" : ""));
            PreparaNave();
            SituaNave(4000, 1500);
            Escudo = escudoLleno ? 100 : 30;
            NumDrones = DronesRestantes = 2;
            Drones[2] = {};
            Drones[2].X = int16_t(4000 + k.cx - 32);
            Drones[2].Y = int16_t(1500 + k.cy - 32);
            Drones[2].Altura = k.altura;
            Drones[2].Capturado = k.capturado;
            Traza traza;
            int restantesAlPintar = -1, restantesEnemigos = -1;
            traza.AlLlamar = [&](const std::string& n) {
                if (n == "PintaContadores") restantesAlPintar = DronesRestantes;
                if (n == "PintaEnemigos") restantesEnemigos = DronesRestantes;
            };
            CapturaDrones();
            EXPECT_EQ(Drones[2].Capturado, k.atrapa || k.capturado ? 4 : 0);
            EXPECT_EQ(DronesRestantes, k.atrapa ? 1 : 2);
            EXPECT_EQ(Escudo, k.atrapa || escudoLleno ? 100 : 30);
            if (k.atrapa) {
                EXPECT_EQ(traza.Llamadas, (std::vector<std::string>{
                                              "PintaContadores", "PintaEnemigos",
                                              "PintaEscudoEnergia"}));
                EXPECT_EQ(restantesAlPintar, 2);
                EXPECT_EQ(restantesEnemigos, 1);  // the enemy panel shows the catch
                EXPECT_EQ(NuloOrdenesSonido(),
                          std::vector<std::string>{Sonido("Play", "cojeescudo.mp3")});
            } else {
                EXPECT_TRUE(traza.Llamadas.empty());
                EXPECT_TRUE(NuloOrdenesSonido().empty());
            }
        }
    }
}

// Only falling people, their test point strictly inside the box, splat frames included.
TEST_F(Rescate, RecogidaDeCaidos) {
    struct Caso {
        const char* nombre;
        int32_t px, py;  // test point relative to the box's top-left
        int16_t cayendo, abducida;
        uint8_t golpe;
        bool recoge;
    };
    const Caso casos[] = {
        {"cayendo dentro", 30, 40, -1, 0, 0, true},
        {"borde izquierdo", 0, 40, -1, 0, 0, false},
        {"un pixel dentro", 1, 1, -1, 0, 0, true},
        {"borde derecho", 64, 40, -1, 0, 0, false},
        {"ultimo pixel", 63, 63, -1, 0, 0, true},
        {"borde inferior", 30, 64, -1, 0, 0, false},
        {"en el golpe", 30, 40, -1, 0, 1, true},
        {"andando", 30, 40, 0, 0, 0, false},
        {"llevada por un ovni", 30, 40, 0, -1, 0, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        PreparaNave();
        SituaNave(4000, 1500);
        SubeABordo(2);  // someone aboard already: the new one goes after
        TipoPersona& p = Gente[17];
        p.X = int16_t(4000 + k.px - 24);
        p.Y = int16_t(1500 + k.py - 24);
        p.Cayendo = k.cayendo;
        p.Abducida = k.abducida;
        p.CuadroGolpe = k.golpe;
        Libres--;
        Abducidas++;
        Traza traza;
        RecogeCaidos();
        if (k.recoge) {
            EXPECT_EQ(p.Cayendo, 0);
            EXPECT_EQ(p.X, -64);
            EXPECT_EQ(p.Y, -64);
            EXPECT_EQ(p.Salvada, -1);
            EXPECT_EQ(NumPasajeros, 2);
            EXPECT_EQ(Pasajeros[2], 17);
            EXPECT_EQ(Salvadas, 2);
            EXPECT_EQ(Abducidas, 0);
            EXPECT_EQ(traza.Llamadas,
                      (std::vector<std::string>{"PintaContadores", "PintaBarraPersonas"}));
        } else {
            EXPECT_EQ(p.Salvada, 0);
            EXPECT_EQ(NumPasajeros, 1);
            EXPECT_EQ(Abducidas, 1);
            EXPECT_TRUE(traza.Llamadas.empty());
        }
    }
}

// A woman and a man caught in one call, in index order, each after both screams are stopped.
TEST_F(Rescate, DosEnLaMismaLlamadaConSusSonidos) {
    SituaNave(4000, 1500);
    Gente[40].Figura = 2;
    Gente[21].Figura = 3;
    HazCaer(40, 4030, 1530);
    HazCaer(21, 4040, 1520);
    RecogeCaidos();
    EXPECT_EQ(Pasajeros[1], 21);
    EXPECT_EQ(Pasajeros[2], 40);
    const std::vector<std::string> esperado = {
        Sonido("Stop", "gritotio.mp3"), Sonido("Stop", "gritotia.mp3"),
        Sonido("Play", "Yea_Tia.mp3"),  Sonido("Stop", "gritotio.mp3"),
        Sonido("Stop", "gritotia.mp3"), Sonido("Play", "Yea_Tio.mp3")};
    EXPECT_EQ(NuloOrdenesSonido(), esperado);
    EXPECT_EQ(Salvadas, 2);
    EXPECT_EQ(Suma(), 100);
}

#ifndef NDEBUG
// The list of 100 never takes a 101st: the guard stops the game rather than write past it.
TEST_F(Rescate, LaListaLlenaNoCreceMas) {
    for (int16_t g = 1; g <= 100; g++) Pasajeros[++NumPasajeros] = g;
    HazCaer(50, NaveMapaX() + 32, NaveMapaY() + 32);
    EXPECT_DEATH(RecogeCaidos(), "NumPasajeros");
}
#endif

}  // namespace

// ---------------------------------------------------------------- whole frames

class RescateEnFotogramas : public ::testing::Test {
protected:
    void SetUp() override {
        PreparaJuegoEnMarcha();
        NuloFijaCarpeta("/juego");
        UmbralPorcentaje = 50;
        // No UFO or mothership flies (none would fire at the craft), yet the level goes on.
        NumOvnis = 0;
        OvnisRestantes = 30;
        for (int i = 1; i <= 4; i++) Nodrizas[i].Inactiva = -1;
        Escudo = Energia = 100;
        VelocidadNave = 1;
        // Four people: the one under test and three already delivered and gone.
        NumGente = 4;
        for (int i = 2; i <= 4; i++) {
            Gente[i].X = Gente[i].Y = -100;
            Gente[i].Liberada = Gente[i].Entregada = -1;
        }
        Liberadas = 3;
        Libres = 1;
    }
};

// The fall step runs inside the people's pass, before the craft's: a faller whose splat ends
// in this frame is dead by the time the craft looks; one in its first splat frame is caught.
TEST_F(RescateEnFotogramas, QuienMuereEnEsteFotogramaNoSeRecoge) {
    for (uint8_t golpe : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE("golpe " + std::to_string(golpe));
        SetUp();
        TipoPersona& p = Gente[1];
        p.X = p.Y = int16_t(3200 + 480 + 20);
        p.Cayendo = -1;
        p.AlturaCaida = 20;
        p.CuentaCaida = 0;
        p.CuadroGolpe = golpe;
        Libres = 0;
        Abducidas = 1;
        JuegaFotograma();
        EXPECT_EQ(p.Salvada, golpe == 0 ? -1 : 0);
        EXPECT_EQ(p.Muerta, golpe == 0 ? 0 : -1);
        EXPECT_EQ(Salvadas, golpe == 0 ? 1 : 0);
        EXPECT_EQ(Muertas, golpe == 0 ? 0 : 1);
        EXPECT_EQ(NumPasajeros, golpe == 0 ? 1 : 0);
        EXPECT_EQ(Libres + Abducidas + Salvadas + Liberadas + Muertas, 4);
    }
}

// A drone at full size under the craft: the normal look shrinks it before the craft looks, the
// retro look leaves it frozen at 64, and it is caught.
TEST_F(RescateEnFotogramas, DronCongeladoEnElAspectoRetroSeCaptura) {
    for (uint8_t spectrum : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE("spectrum " + std::to_string(spectrum));
        SetUp();
        ModoSpectrum = spectrum;
        NumDrones = DronesRestantes = 1;
        IniciaDrones();
        Drones[1].X = Drones[1].Y = 3200 + 480;
        Drones[1].Velocidad = 0;
        Escudo = 40;
        JuegaFotograma();
        EXPECT_EQ(Drones[1].Capturado, spectrum ? 4 : 0);
        EXPECT_EQ(DronesRestantes, spectrum ? 0 : 1);
        EXPECT_EQ(Escudo, spectrum ? 100 : 40);
    }
}

// On the town's own layout: wherever the craft stops over the platform, its passenger steps off
// onto one of the platform's walkable cells and walks there (until the pad takes it), counted
// as delivered once, at the end of the stop.
TEST_F(RescateEnFotogramas, BajaAndandoSobreLaPlataforma) {
    struct Caso {
        const char* nombre;
        int32_t x, y;
    };
    for (const Caso& k : {Caso{"derecha abajo", 3080, 2150}, Caso{"derecha arriba", 3080, 2010},
                          Caso{"izquierda arriba", 2930, 2010}, Caso{"izquierda abajo", 2930, 2150},
                          Caso{"x 3008", 3008, 2160}, Caso{"y 2088", 2930, 2088}}) {
        SCOPED_TRACE(k.nombre);
        SetUp();
        PreparaEntradasReales();
        SituaNave(k.x, k.y);
        RumboNave = 0;
        TipoPersona& p = Gente[1];
        p.X = p.Y = -64;
        p.Salvada = -1;
        Pasajeros[1] = 1;
        NumPasajeros = 1;
        Salvadas = 1;
        Libres = 0;
        int16_t x0 = 0, y0 = 0;
        bool anduvo = false;
        for (int f = 1; f <= 600; f++) {
            JuegaFotograma();
            ASSERT_EQ(NaveCaida, 0);
            ASSERT_EQ(Libres + Abducidas + Salvadas + Liberadas + Muertas, 4);
            ASSERT_EQ(Liberadas, f < 51 ? 3 : 4) << f;
            if (p.Entregada == -1) break;
            ASSERT_EQ(p.Liberada, -1);
            // The platform's walkable block: cells 73..78 by 50..55.
            const int32_t cx = (p.X + 12) / 40, cy = (p.Y + 12) / 40;
            ASSERT_TRUE(cx >= 73 && cx <= 78 && cy >= 50 && cy <= 55) << p.X << ", " << p.Y;
            ASSERT_NE(ClaseCelda(cx, cy), ClaseVacia) << p.X << ", " << p.Y;
            if (f == 1) {
                x0 = p.X;
                y0 = p.Y;
            }
            anduvo = anduvo || p.X != x0 || p.Y != y0;
            // Once the stop is over the craft circles far off, clear of the tower and the edges.
            if (Descargando == 0 && NumPasajeros == 0) {
                if (std::abs(NaveMapaX() - 1000) > 100) SituaNave(1000, 1000);
                RumboNave = int16_t((RumboNave + 1) % 32);
            }
        }
        EXPECT_TRUE(anduvo || p.Entregada == -1);
    }
}
