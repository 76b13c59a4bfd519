// Motherships: set-up, the per-frame step (animation, view tests, hits, body, mini-map icon,
// leaving for the level's corner, laser, course, age), and the hit and destruction step.
#include "invaders/nodrizas.h"

#include <cassert>

#include "assets/formularios.h"
#include "craft/perdida.h"
#include "base/estado.h"
#include "game/panel.h"
#include "base/redondeo.h"
#include "base/rutinas.h"

namespace {

constexpr int16_t Estancia = 200;        // frames in play before leaving (levels 1 to 4)
constexpr int16_t PasoSalida = 25;       // exit step per frame and axis
constexpr int16_t SalidaMin = -100, SalidaMax = 6100;
constexpr int16_t ImpactosMax = 11;
constexpr int32_t EsperaDisparo = 5000, EsperaImpacto = 10000;
constexpr int32_t EsperaAnillo = 40000, EsperaFinal = 20000;

// Wandering: the course stops at the band's edges. A letter drawn there may repeat the blocked
// one; the clamp then repeats in the next frame with a new draw.
constexpr TipoBordesCurso BordesNodriza = {-100, 5800, false, {"NEO", "SEO", "NSE", "NSO"}};

constexpr auto AnilloX = ListaDeNumeros<12>("481,550,600,618,597,544,477,410,362,343,362,414");
constexpr auto AnilloY = ListaDeNumeros<12>("338,360,413,482,552,603,621,600,547,479,409,357");



void PintaPuntoAnillo(const TipoNodriza& n, int16_t k, uint8_t c) {
    int16_t dx, dy;
    PuntoAnillo(k, dx, dy);
    PintaExplosion(n.X - 350 + dx - ScrollX, n.Y - 350 + dy - ScrollY, c);
}

// A missile hit's explosion, one frame a call; in level 5 the eleventh hit turns into the
// destruction ring. One branch per call, chosen by the values on entry.
void GolpeaNodriza(TipoNodriza& n) {
    uint8_t& c = n.CuadroExplosion;
    if (n.Impactos < ImpactosMax) {
        if (c == 0) {
            n.Impactos++;
            OrdenSonidoArchivo("Stop", "bomba.wav");
            OrdenSonidoArchivo("Play", "bomba.wav");
        }
        // At the missile's top-left, as it was recorded: not centred on it.
        PintaExplosion(n.ImpactoX - ScrollX, n.ImpactoY - ScrollY, c);
        Espera(EsperaImpacto);
        if (c < 8) c++;
        if (c > 7) {
            c = 0;
            n.Tocada = 0;
        }
        return;
    }
    if (Fase < 5) return;  // held: it takes no more hits until level 5

    if (c == 0) {
        OrdenSonido("Close All");
        OrdenSonidoArchivo("Play", "bomba.wav");
    }
    if (n.Anillo < 12) {
        OrdenSonidoArchivo("Stop", "bomba.wav");
        OrdenSonidoArchivo("Play", "bomba.wav");
        PintaPuntoAnillo(n, n.Anillo, c);
        if (c < 8) c++;
        if (c > 7) c = 0;
        n.Anillo++;
        Espera(EsperaAnillo);
        return;
    }
    OrdenSonidoArchivo("Stop", "bomba.wav");
    OrdenSonidoArchivo("Play", "Explosion_Gorda.mp3");
    for (int16_t k = 0; k <= 11; k++) PintaPuntoAnillo(n, k, c);
    Espera(EsperaFinal);
    if (c < 8) c++;
    if (c > 7) {
        c = 0;
        n.Anillo = 0;
        n.Viva = 0;
        n.Inactiva = -1;
        NodrizasDestruidas++;
        Llama("PintaEnemigos", PintaEnemigos);  // the win test: may never return
    }
}

// One step towards the level's exit corner; true on arrival.
bool PasoSalidaHacia(TipoNodriza& n) {
    switch (Fase) {
    case 1:
        // Only the larger coordinate moves until they are within a step; the y test sees the
        // new x.
        if (n.X > SalidaMin && n.X >= n.Y) n.X = int16_t(n.X - PasoSalida);
        if (n.Y > SalidaMin && n.Y >= n.X) n.Y = int16_t(n.Y - PasoSalida);
        return n.X <= SalidaMin && n.Y <= SalidaMin;
    case 2:
        if (n.X < SalidaMax) n.X = int16_t(n.X + PasoSalida);
        if (n.Y > SalidaMin) n.Y = int16_t(n.Y - PasoSalida);
        return n.X >= SalidaMax && n.Y <= SalidaMin;
    case 3:
        if (n.X > SalidaMin) n.X = int16_t(n.X - PasoSalida);
        if (n.Y < SalidaMax) n.Y = int16_t(n.Y + PasoSalida);
        return n.X <= SalidaMin && n.Y >= SalidaMax;
    default:
        if (n.X < SalidaMax) n.X = int16_t(n.X + PasoSalida);
        if (n.Y < SalidaMax) n.Y = int16_t(n.Y + PasoSalida);
        return n.X >= SalidaMax && n.Y >= SalidaMax;
    }
}

// The green beam at the craft's centre with its two yellow side rays, fanned by where the
// mothership lies against the craft; none when level on either axis.
void TrazaRayos(const TipoNodriza& n) {
    PicScroll.AnchoPluma = 5;
    Linea(PicScroll, n.RayoX1, n.RayoY1, n.RayoX2, n.RayoY2, RGB(0, 255, 0));
    const int32_t mx = n.X - ScrollX, my = n.Y - ScrollY;
    if (mx != NaveX && my != NaveY) {
        const bool izquierda = mx < NaveX, arriba = my < NaveY;
        int32_t a1, b1, a2, b2;  // ends of the two rays, from the beam's end
        if (izquierda && arriba) { a1 = 10; b1 = -20; a2 = -20; b2 = 10; }
        else if (!izquierda && !arriba) { a1 = -10; b1 = 20; a2 = 20; b2 = -10; }
        else if (izquierda) { a1 = -20; b1 = -10; a2 = 10; b2 = 20; }
        else { a1 = -10; b1 = -20; a2 = 20; b2 = 10; }
        const Color amarillo = RGB(255, 255, 0);
        Linea(PicScroll, n.RayoX1, n.RayoY1, n.RayoX2 + a1, n.RayoY2 + b1, amarillo);
        Linea(PicScroll, n.RayoX1, n.RayoY1, n.RayoX2 + a2, n.RayoY2 + b2, amarillo);
    }
    PicScroll.AnchoPluma = 1;
}

// The laser of a mothership whose centre is in view: a roll, and on 0 the shot, which always
// hits, also a craft unloading on the platform.
void DisparaNodriza(TipoNodriza& n) {
    n.RayoX1 = int16_t(n.X - ScrollX + 199);
    n.RayoY1 = int16_t(n.Y - ScrollY + 199);
    n.RayoX2 = int16_t(NaveX + 32);
    n.RayoY2 = int16_t(NaveY + 32);
    if ((Fase < 5 ? Aleatorio(0, 15) : Aleatorio(0, 5)) != 0) return;

    OrdenSonidoArchivo("Play", "3laser.mp3");
    TrazaRayos(n);
    Espera(EsperaDisparo);

    DanaNave(10, 5);
    Llama("PintaEscudoEnergia", PintaEscudoEnergia);
    Llama("PintaContadores", PintaContadores);
}

void MueveNodriza(TipoNodriza& n) {
    n.Cuadro = int16_t(n.Cuadro + 1);
    if (n.Cuadro >= 3) n.Cuadro = 0;

    n.CentroVisible = EnVista(n.X + 196, n.Y + 196, 8, 8);
    if (EnVista(n.X, n.Y, 400, 400)) {
        if (n.Tocada == -1) GolpeaNodriza(n);
        // The look is read after the hit's pumps: F8 inside them counts at once.
        if (ModoSpectrum == 1)
            PintaNodriza(FormSpritesSpectrum().Nave, n.X - ScrollX, n.Y - ScrollY, n.Cuadro, true);
        else
            PintaNodriza(FormNodrizaV().Nave, n.X - ScrollX, n.Y - ScrollY, n.Cuadro, false);
    }

    const TipoFormNodrizaV& icono = FormNodrizaV();
    const int32_t mx = CocienteSuelo(n.X, 16), my = CocienteSuelo(n.Y, 16);
    BitBlt(PicMapitaBuf, mx, my, 50, 50, icono.NodricitaM, 0, 0, Rop::MERGEPAINT);
    BitBlt(PicMapitaBuf, mx, my, 50, 50, icono.NodricitaN, 0, 0, Rop::SRCAND);

    bool saliendo = false;
    if (Fase < 5 && n.Edad == Estancia && n.Marchada == 0) {
        saliendo = true;
        if (PasoSalidaHacia(n)) {
            n.Edad = 0;
            n.Marchada = -1;
        }
    }

    if (n.CentroVisible == -1) DisparaNodriza(n);

    if (n.Anillo == 0 && !saliendo && n.Marchada == 0) {
        MuevePorLetra(n.X, n.Y, n.Direccion, n.Velocidad, BordesNodriza);
        n.Contador--;
        if (n.Contador == 0) {
            n.Contador = uint8_t(Aleatorio(30, 60));
            n.Direccion = LetraAleatoria("NSEO");
            n.Velocidad = uint8_t(Aleatorio(3, 12));
        }
    }

    if (n.Edad < Estancia) n.Edad++;
}

}  // namespace

void PuntoAnillo(int16_t k, int16_t& DX, int16_t& DY) {
    assert(k >= 0 && k <= 11);
    DX = AnilloX[size_t(k)];
    DY = AnilloY[size_t(k)];
}

void PintaNodriza(const Superficie& Hoja, int32_t X, int32_t Y, int16_t Cuadro,
                  bool SombraDeMascara) {
    const int32_t sx = 401 * Cuadro;
    BitBlt(PicScroll, X - 60, Y + 80, 400, 400, Hoja, sx, SombraDeMascara ? 401 : 802, Rop::SRCAND);
    BitBlt(PicScroll, X, Y, 400, 400, Hoja, sx, 401, Rop::MERGEPAINT);
    BitBlt(PicScroll, X, Y, 400, 400, Hoja, sx, 0, Rop::SRCAND);
}

void IniciaNodrizas() {
    assert(NumNodrizas <= 4);
    for (TipoNodriza& n : Nodrizas) n = TipoNodriza{};
    for (int i = 1; i <= NumNodrizas; i++) {
        TipoNodriza& n = Nodrizas[i];
        n.X = n.Y = 6100;
        n.Direccion = LetraAleatoria("ON");
        n.Velocidad = uint8_t(Aleatorio(12, 40));
        n.Cuadro = -1;
        n.Contador = 50;
        n.Impactos = 0;
        n.Viva = -1;
        n.Inactiva = -1;
        n.Edad = 0;
        n.Marchada = 0;
        n.Tocada = 0;
    }
    NodrizasDestruidas = 0;
}

void MueveNodrizas() {
    assert(NumNodrizas <= 4);
    for (int i = 1; i <= NumNodrizas; i++)
        if (Nodrizas[i].Inactiva == 0) MueveNodriza(Nodrizas[i]);
}
