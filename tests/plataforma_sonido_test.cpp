// The sound command interpreter: parsing and the voice rules, on a mixer that only keeps state.
#include <gtest/gtest.h>

#include "platform/sonido.h"

TEST(OrdenesSonido, LeeCualquierMayusculaYRutasDeWindows) {
    struct Caso {
        std::string orden;
        TipoOrden tipo;
        std::string ruta;
    } casos[] = {
        {"Play /juego\\Sonidos\\bomba.wav", TipoOrden::Play, "/juego/Sonidos/bomba.wav"},
        {"play /juego\\Sonidos\\ascenso.mp3", TipoOrden::Play, "/juego/Sonidos/ascenso.mp3"},
        {"PLAY /a", TipoOrden::Play, "/a"},
        {"Stop /juego\\Sonidos\\Misil.mp3", TipoOrden::Stop, "/juego/Sonidos/Misil.mp3"},
        {"stop /x", TipoOrden::Stop, "/x"},
        {"  Play   /mi carpeta/Sonidos/Laser.wav  ", TipoOrden::Play, "/mi carpeta/Sonidos/Laser.wav"},
        {"Play \"/mi carpeta/a.wav\"", TipoOrden::Play, "/mi carpeta/a.wav"},
        {"Close All", TipoOrden::CerrarTodo, ""},
        {"close all", TipoOrden::CerrarTodo, ""},
        {"CLOSE ALL", TipoOrden::CerrarTodo, ""},
        {"Play", TipoOrden::Ninguna, ""},
        {"Plays /a", TipoOrden::Ninguna, ""},
        {"Pause /a", TipoOrden::Ninguna, ""},
        {"", TipoOrden::Ninguna, ""},
    };
    for (const Caso& c : casos) {
        OrdenSonidoLeida o = LeeOrdenSonido(c.orden);
        EXPECT_EQ(o.Tipo, c.tipo) << c.orden;
        if (c.tipo == TipoOrden::Play || c.tipo == TipoOrden::Stop) {
            EXPECT_EQ(o.Ruta, c.ruta) << c.orden;
        }
    }
}

TEST(OrdenesSonido, UnaVozPorArchivo) {
    MezcladorNulo m;
    const std::string a = "/j/Sonidos/tormenta.mp3", b = "/j/Sonidos/bomba.wav";
    // Play while playing leaves it alone (the storm repeats it every frame).
    EjecutaOrdenSonido(m, "Play /j\\Sonidos\\tormenta.mp3");
    EjecutaOrdenSonido(m, "Play /j\\Sonidos\\tormenta.mp3");
    EjecutaOrdenSonido(m, "play /j/Sonidos/tormenta.mp3");
    EXPECT_EQ(m.Arranques.size(), 1u);
    // Once it has ended, Play starts it again.
    m.Acaba(a);
    EjecutaOrdenSonido(m, "Play /j\\Sonidos\\tormenta.mp3");
    EXPECT_EQ(m.Arranques.size(), 2u);
    // Different files mix; Stop then Play restarts one without touching the other.
    EjecutaOrdenSonido(m, "Play /j\\Sonidos\\bomba.wav");
    EjecutaOrdenSonido(m, "Stop /j\\Sonidos\\bomba.wav");
    EjecutaOrdenSonido(m, "Play /j\\Sonidos\\bomba.wav");
    EXPECT_EQ(m.Arranques, (std::vector<std::string>{a, a, b, b}));
    EXPECT_TRUE(m.Sonando(a));
    EXPECT_TRUE(m.Sonando(b));
    // Close All stops everything; later plays work as before. Stopping a silent file is harmless.
    EjecutaOrdenSonido(m, "Close All");
    EXPECT_FALSE(m.Sonando(a));
    EXPECT_FALSE(m.Sonando(b));
    EjecutaOrdenSonido(m, "Stop /j\\Sonidos\\nunca.mp3");
    EjecutaOrdenSonido(m, "Play /j\\Sonidos\\bomba.wav");
    EXPECT_TRUE(m.Sonando(b));
    EXPECT_EQ(m.Arranques.size(), 5u);
}
