// Traffic lights: the release at a flip, for people in every state and for vehicles, and the
// sixteen pieces of a crossing's lights from their cells at their places in both phases.
#include <gtest/gtest.h>

#include <string>

#include "assets/formularios.h"
#include "base/estado.h"
#include "platform/nulo.h"
#include "town/semaforos.h"

namespace {

struct Semaforos_ : ::testing::Test {
    void SetUp() override {
        NuloReinicia();
        ReiniciaEstado();
    }
};

TEST_F(Semaforos_, UnCambioSoloSueltaALasLetrasQueSePonenEnVerde) {
    const char16_t letras[] = {u'N', u'S', u'E', u'O'};
    // Walking, waiting, carried, falling, aboard, on the platform, dead.
    int16_t TipoPersona::*estados[] = {nullptr, nullptr, &TipoPersona::Abducida, &TipoPersona::Cayendo,
                                       &TipoPersona::Salvada, &TipoPersona::Liberada, &TipoPersona::Muerta};
    for (uint8_t fase : {0, 1}) {
        SCOPED_TRACE("fase " + std::to_string(fase));
        NumGente = 28;
        int16_t antes[29] = {};
        int i = 1;
        for (char16_t l : letras)
            for (auto estado : estados) {
                TipoPersona& p = Gente[i];
                p = TipoPersona{};
                p.Direccion = l;
                // One walker of each letter is not waiting: a release never makes it wait.
                p.Esperando = antes[i] = estado == nullptr && i % 7 == 1 ? 0 : -1;
                if (estado) p.*estado = -1;
                i++;
            }
        // Past NumGente: the last level's records stay as they are.
        for (int k = 29; k <= 100; k++) Gente[k].Direccion = u'E', Gente[k].Esperando = -1;
        for (int k = 1; k <= 80; k++) {
            Vehiculos[k].Direccion = letras[k % 4];
            Vehiculos[k].Esperando = k % 3 ? -1 : 0;
        }
        FaseSemaforo = fase;
        CambiaSemaforos();
        auto Verde = [&](char16_t l) { return fase == 1 ? (l == u'E' || l == u'O') : (l == u'N' || l == u'S'); };
        for (int k = 1; k <= 28; k++)
            EXPECT_EQ(Gente[k].Esperando, Verde(Gente[k].Direccion) ? 0 : antes[k]) << "person " << k;
        for (int k = 29; k <= 100; k++) EXPECT_EQ(Gente[k].Esperando, -1) << "person " << k;
        for (int k = 1; k <= 80; k++)
            EXPECT_EQ(Vehiculos[k].Esperando, Verde(Vehiculos[k].Direccion) ? 0 : (k % 3 ? -1 : 0)) << "vehicle " << k;
    }
}

TEST_F(Semaforos_, EnElNivelCincoNoSeTocaANadie) {
    NumGente = 0;
    for (int k = 1; k <= 100; k++) Gente[k].Direccion = u'N', Gente[k].Esperando = -1;
    FaseSemaforo = 0;
    CambiaSemaforos();
    for (int k = 1; k <= 100; k++) EXPECT_EQ(Gente[k].Esperando, -1);
}

// A sheet whose every pixel tells where it came from; the heads' masks a scatter of black.
struct HojaDeCodigos {
    Superficie& hoja;
    Superficie copia;
    explicit HojaDeCodigos(Superficie& h) : hoja(h), copia(h.Ancho, h.Alto) {
        BitBlt(copia, 0, 0, h.Ancho, h.Alto, h, 0, 0, Rop::SRCCOPY);
        for (int y = 0; y < h.Alto; y++)
            for (int x = 0; x < h.Ancho; x++) h.PonPixel(x, y, Codigo(x, y));
    }
    ~HojaDeCodigos() { BitBlt(hoja, 0, 0, hoja.Ancho, hoja.Alto, copia, 0, 0, Rop::SRCCOPY); }
    static bool Negro(int x, int y) { return ((x * 7 + y * 13) * 2654435761u >> 13) % 3 == 0; }
    static Color Codigo(int x, int y) {
        const bool mascara = (y < 22 && x >= 70) || (y >= 22 && y < 92 && x >= 22);
        if (mascara) return Negro(x, y) ? 0 : RGB(255, 255, 255);
        return Color(0x100000 + x * 256 + y);
    }
};

TEST_F(Semaforos_, LasDieciseisPiezasDeUnCruceEnAmbasFases) {
    HojaDeCodigos hoja(FormSprites().Semaforos);
    struct Pieza {
        int x, y, ancho, alto;
        int sy, rojaX, verdeX, mascaraX;  // mascaraX -1: an opaque copy
        uint8_t rojaEn;                   // the phase that lights its red lamp
    } piezas[] = {
        {34, 0, 7, 8, 108, 0, 8, -1, 0},      {34, 152, 7, 8, 108, 0, 8, -1, 0},
        {119, 0, 7, 8, 117, 0, 8, -1, 0},     {119, 152, 7, 8, 117, 0, 8, -1, 0},
        {0, 34, 8, 7, 100, 0, 9, -1, 1},      {152, 34, 8, 7, 100, 0, 9, -1, 1},
        {0, 119, 8, 7, 92, 0, 9, -1, 1},      {152, 119, 8, 7, 92, 0, 9, -1, 1},
        {32, 30, 34, 10, 11, 0, 35, 70, 1},   {94, 120, 34, 10, 0, 0, 35, 70, 1},
        {30, 94, 10, 34, 22, 0, 11, 22, 0},   {120, 32, 10, 34, 57, 0, 11, 22, 0},
    };
    ScrollX = 1000;
    ScrollY = 2000;
    Cruces[1] = 1300;
    Cruces[2] = 2500;
    // The second crossing's box overlaps the view by one pixel on the right.
    Cruces[3] = 2023;
    Cruces[4] = 2500;
    // Two more hang 120 px over the left and the top edges: their far pieces are in view.
    Cruces[5] = 880;
    Cruces[6] = 2700;
    Cruces[7] = 1600;
    Cruces[8] = 1880;
    NumCoordCruces = 8;
    const Color fondo = RGB(40, 50, 60);
    for (uint8_t fase : {1, 0}) {
        SCOPED_TRACE("fase " + std::to_string(fase));
        FaseSemaforo = fase;
        Caja(PicScroll, 0, 0, 1023, 1023, fondo);
        PintaSemaforos();
        bool cubierto[160][160] = {};
        for (const Pieza& p : piezas) {
            const int sx = fase == p.rojaEn ? p.rojaX : p.verdeX;
            for (int v = 0; v < p.alto; v++)
                for (int u = 0; u < p.ancho; u++) {
                    const Color imagen = HojaDeCodigos::Codigo(sx + u, p.sy + v);
                    Color esperado = imagen;
                    if (p.mascaraX >= 0 && !HojaDeCodigos::Negro(p.mascaraX + u, p.sy + v))
                        esperado = fondo & imagen;
                    cubierto[p.y + v][p.x + u] = true;
                    if (PicScroll.Pixel(300 + p.x + u, 500 + p.y + v) != esperado) {
                        ADD_FAILURE() << "piece at (" << p.x << ", " << p.y << ") pixel (" << u
                                      << ", " << v << ")";
                        return;
                    }
                }
        }
        int fuera = 0;
        for (int y = 0; y < 160; y++)
            for (int x = 0; x < 160; x++)
                fuera += !cubierto[y][x] && PicScroll.Pixel(300 + x, 500 + y) != fondo;
        EXPECT_EQ(fuera, 0);
        // The second crossing: the first column of its left walker lights at the view's edge.
        const int sx = fase == 1 ? 0 : 9;
        EXPECT_EQ(PicScroll.Pixel(1023, 534), HojaDeCodigos::Codigo(sx, 100));
        EXPECT_EQ(PicScroll.Pixel(1023, 619), HojaDeCodigos::Codigo(sx, 92));
        // The third: its right walker light, upper end; the fourth: its bottom one, left end.
        EXPECT_EQ(PicScroll.Pixel(32, 734), HojaDeCodigos::Codigo(sx, 100));
        EXPECT_EQ(PicScroll.Pixel(634, 32), HojaDeCodigos::Codigo(fase == 0 ? 0 : 8, 108));
    }
}

}  // namespace
