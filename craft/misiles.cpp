// Missiles: the pylons' launch offsets, the launch from alternating pylons, and the flight with
// its hits on UFOs and motherships.
#include "craft/misiles.h"

#include <cassert>

#include "assets/formularios.h"
#include "base/estado.h"
#include "game/panel.h"
#include "base/rutinas.h"

namespace {

constexpr int16_t NumMisiles = 10;
constexpr uint8_t Recarga = 10;  // frames between launches
constexpr int32_t LadoMisilSprite = 54;

// Offsets from the craft sprite's top-left to the missile sprite's top-left, by heading.
constexpr auto TextoLanzaX1 = ListaDeNumeros<32>(
    "-10,-13,-12,-10,-15,-15,-16,-15,-16,-9,-5,2,8,16,19,20,19,23,22,22,24,27,26,25,26,20,13,8,3,-5,-10,-7");
constexpr auto TextoLanzaY1 = ListaDeNumeros<32>(
    "26,19,14,7,1,-5,-9,-9,-9,-13,-10,-12,-13,-16,-16,-15,-14,-10,-3,2,9,15,21,19,22,23,21,22,24,26,26,27");
constexpr auto TextoLanzaX2 = ListaDeNumeros<32>(
    "22,18,18,16,9,3,-4,-9,-16,-15,-16,-16,-15,-10,-11,-11,-12,-8,-8,-5,3,9,15,19,26,26,26,27,25,22,22,23");
constexpr auto TextoLanzaY2 = ListaDeNumeros<32>(
    "26,27,27,26,24,22,21,23,22,18,19,15,9,3,-4,-9,-14,-16,-16,-16,-13,-12,-10,-13,-9,-8,-8,-5,2,8,15,20");

// Steps of the first quarter (headings 0..7); each further quarter turns them a quarter
// clockwise, (dx, dy) becoming (-dy, dx).
constexpr int16_t CuartoX[8] = {0, 1, 2, 3, 3, 4, 4, 4};
constexpr int16_t CuartoY[8] = {-4, -4, -4, -4, -3, -3, -2, -1};

void PasoDeRumbo(int16_t rumbo, int16_t& dx, int16_t& dy) {
    dx = CuartoX[rumbo % 8];
    dy = CuartoY[rumbo % 8];
    for (int q = 0; q < rumbo / 8; q++) {
        const int16_t x = dx;
        dx = int16_t(-dy);
        dy = x;
    }
}

// A missile whose centre lies strictly inside a UFO's box downs it, and the person it carries
// dies with it.
void GolpeaOvnis(TipoMisil& m, int32_t cx, int32_t cy) {
    for (int i = 1; i <= NumOvnis; i++) {
        assert(i <= 100);
        TipoOvni& o = Ovnis[i];
        if (o.Explotando != 0 || o.Destruido != 0) continue;
        if (!(o.X < cx && cx < o.X + 64 && o.Y < cy && cy < o.Y + 64)) continue;
        if (o.Cargando > 0) {
            assert(o.Cautivo >= 1 && o.Cautivo <= NumGente);
            Abducidas--;
            Muertas++;
            Gente[o.Cautivo].Muerta = -1;
            Llama("PintaContadores", PintaContadores);  // may end the game here
        }
        m.EnVuelo = 0;
        o.Explotando = -1;
    }
}

// Inside a mothership's inner 280 x 280 square, a missile only leaves its mark: the mothership
// plays and counts the hit itself.
void GolpeaNodrizas(TipoMisil& m, int32_t cx, int32_t cy) {
    for (int i = 1; i <= NumNodrizas; i++) {
        assert(i <= 4);
        TipoNodriza& n = Nodrizas[i];
        if (n.Inactiva != 0) continue;
        if (!(n.X + 60 < cx && cx < n.X + 340 && n.Y + 60 < cy && cy < n.Y + 340)) continue;
        m.EnVuelo = 0;
        n.Tocada = -1;
        n.ImpactoX = m.X;
        n.ImpactoY = m.Y;
    }
}

}  // namespace

void IniciaMisiles() {
    for (int h = 0; h < 32; h++) {
        LanzaX1[h] = TextoLanzaX1[size_t(h)];
        LanzaY1[h] = TextoLanzaY1[size_t(h)];
        LanzaX2[h] = TextoLanzaX2[size_t(h)];
        LanzaY2[h] = TextoLanzaY2[size_t(h)];
    }
    for (int s = 1; s <= NumMisiles; s++) Misiles[s].EnVuelo = 0;
    VelocidadMisil = 6;
    LadoMisil = 0;
}

void DisparaMisil() {
    assert(RumboNave >= 0 && RumboNave <= 31);
    for (int s = 1; s <= NumMisiles; s++) {
        TipoMisil& m = Misiles[s];
        if (m.EnVuelo != 0) continue;
        PasoDeRumbo(RumboNave, m.PasoX, m.PasoY);
        const int32_t ox = LadoMisil == 0 ? LanzaX1[RumboNave] : LanzaX2[RumboNave];
        const int32_t oy = LadoMisil == 0 ? LanzaY1[RumboNave] : LanzaY2[RumboNave];
        // One full flight step ahead of the pylon.
        m.X = int16_t(ScrollX + (ox + NaveX + int32_t(m.PasoX) * VelocidadMisil));
        m.Y = int16_t(ScrollY + (oy + NaveY + int32_t(m.PasoY) * VelocidadMisil));
        m.Rumbo = uint8_t(RumboNave);
        m.EnVuelo = -1;
        LadoMisil = uint8_t(1 - LadoMisil);
        break;
    }
    RecargaMisil = Recarga;
    OrdenSonidoArchivo("Stop", "Misil.mp3");
    OrdenSonidoArchivo("Play", "Misil.mp3");
}

void MueveMisiles() {
    const Superficie& hoja = FormNave().Misil;
    for (int s = 1; s <= NumMisiles; s++) {
        TipoMisil& m = Misiles[s];
        if (m.EnVuelo != -1) continue;
        assert(m.Rumbo <= 31);
        const int32_t vx = m.X - ScrollX, vy = m.Y - ScrollY, sx = 55 * m.Rumbo;
        BitBlt(PicScroll, vx - 60, vy + 80, LadoMisilSprite, LadoMisilSprite, hoja, sx, 110, Rop::SRCAND);
        BitBlt(PicScroll, vx, vy, LadoMisilSprite, LadoMisilSprite, hoja, sx, 55, Rop::MERGEPAINT);
        BitBlt(PicScroll, vx, vy, LadoMisilSprite, LadoMisilSprite, hoja, sx, 0, Rop::SRCAND);

        m.X = int16_t(m.X + m.PasoX * VelocidadMisil);
        m.Y = int16_t(m.Y + m.PasoY * VelocidadMisil);
        const int32_t x = m.X - ScrollX, y = m.Y - ScrollY;
        if (!(-LadoMisilSprite <= x && x <= 1024 && -LadoMisilSprite <= y && y <= 1024)) m.EnVuelo = 0;

        // A missile just freed, or one that already downed a UFO, still hits with its moved centre.
        const int32_t cx = m.X + 27, cy = m.Y + 27;
        GolpeaOvnis(m, cx, cy);
        GolpeaNodrizas(m, cx, cy);
    }
    if (RecargaMisil > 0) RecargaMisil--;
}
