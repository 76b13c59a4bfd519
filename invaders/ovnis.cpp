// UFOs: placing them, and their step of a frame: icon, drawing, course, altitude, and the
// steps of the other invader modules (shot, explosion, carrying, capture) in their place.
#include "invaders/ovnis.h"

#include <cassert>

#include "assets/formularios.h"
#include "base/estado.h"
#include "base/redondeo.h"
#include "base/rutinas.h"
#include "invaders/abducciones.h"
#include "invaders/laser_ovni.h"
#include "platform/plataforma.h"

namespace {

// A wrap draws a new letter for the one that left, never the opposite one, so the UFO does not
// leave again by the edge it came in through. -64 and 6400 themselves stay.
constexpr TipoBordesCurso BordesOvni = {-64, 6400, true, {"NEO", "SEO", "NSE", "NSO"}};

// The animation frame to draw. Back from the Spectrum look the shared frame may still be 3,
// which on the normal sheets is the mask column: the first frame stands in for it.
int32_t CuadroDibujado() {
    if (ModoSpectrum != 1 && CuadroOvni > 2) return 0;
    return CuadroOvni;
}

// The mini-map icon, in view or not.
void PintaOvnito(uint8_t i) {
    const bool spectrum = ModoSpectrum == 1;
    const Superficie& tira = spectrum ? FormSpritesSpectrum().TiraOvnitos : FormOvnis().TiraOvnitos;
    const int32_t x = CocienteSuelo(Ovnis[i].X, 16), y = CocienteSuelo(Ovnis[i].Y, 16);
    const int32_t fila = Ovnis[i].Cargando != 0 ? 17 : 0;
    BitBlt(PicMapitaBuf, x, y, 16, 16, tira, spectrum ? 68 : 51, 0, Rop::MERGEPAINT);
    BitBlt(PicMapitaBuf, x, y, 16, 16, tira, 17 * CuadroDibujado(), fila, Rop::SRCAND);
}

// Shadow, mask and image. Mask and shadow come from the free rows: the carrying rows differ
// only in colour.
void PintaOvni(uint8_t i) {
    const TipoOvni& o = Ovnis[i];
    const int32_t x = o.X - ScrollX, y = o.Y - ScrollY;
    const int32_t dano = 65 * o.Impactos, fila = 65 * (o.Cargando + o.Impactos);
    const int32_t cuadro = CuadroDibujado();
    if (ModoSpectrum == 1) {
        // No shadow column on this sheet: the frame's own mask makes a black shadow.
        const Superficie& tira = FormSpritesSpectrum().TiraOvni;
        const int32_t mascara = 260 + 65 * cuadro;
        BitBlt(PicScroll, x - o.SombraX, y + o.SombraY, 64, 64, tira, mascara, dano, Rop::SRCAND);
        BitBlt(PicScroll, x, y, 64, 64, tira, mascara, dano, Rop::MERGEPAINT);
        BitBlt(PicScroll, x, y, 64, 64, tira, 65 * cuadro, fila, Rop::SRCAND);
    } else {
        const Superficie& tira = FormOvnis().TiraOvni;
        BitBlt(PicScroll, x - o.SombraX, y + o.SombraY, 64, 64, tira, 260, dano, Rop::SRCAND);
        BitBlt(PicScroll, x, y, 64, 64, tira, 195, dano, Rop::MERGEPAINT);
        BitBlt(PicScroll, x, y, 64, 64, tira, 65 * cuadro, fila, Rop::SRCAND);
    }
}

// The free course: both letters' moves, then a new course when the counter has run out.
// The draws keep this order.
void Rumbo(uint8_t i) {
    MueveLetrasOvni(i);
    TipoOvni& o = Ovnis[i];
    if (o.Contador != 0) return;
    o.Contador = uint8_t(Aleatorio(2, 120));
    o.Direccion1 = LetraAleatoria("NSEO");
    o.Direccion2 = LetraAleatoria("NSEO");
    o.Velocidad = uint8_t(Aleatorio(1, 10));
    o.ModoAltura = uint8_t(Aleatorio(0, 2));
    if (o.ModoAltura == 1) o.AlturaMax = uint8_t(Aleatorio(70, 90));
    if (o.ModoAltura == 2) o.AlturaMin = uint8_t(Aleatorio(20, 70));
}

// True when a 64 x 64 box at view (x, y) overlaps the glow's square around the craft.
bool TapaResplandor(int32_t x, int32_t y) {
    return x < NaveX - 28 + 120 && x + 64 > NaveX - 28 && y < NaveY - 28 + 120 && y + 64 > NaveY - 28;
}

// Rise, then sink, in the same step: reaching the top turns the UFO down at once.
void Altura(uint8_t i) {
    TipoOvni& o = Ovnis[i];
    if (o.ModoAltura == 1) {
        o.SombraX++;
        o.SombraY++;
        if (o.SombraX >= o.AlturaMax) o.ModoAltura = 2;
    }
    if (o.ModoAltura == 2 && o.SombraX > 0) {
        o.SombraX--;
        o.SombraY--;
        if (o.SombraX <= o.AlturaMin) o.ModoAltura = 1;
    }
}

}  // namespace

void MueveLetrasOvni(uint8_t Indice) {
    TipoOvni& o = Ovnis[Indice];
    MuevePorLetra(o.X, o.Y, o.Direccion1, o.Velocidad, BordesOvni);
    MuevePorLetra(o.X, o.Y, o.Direccion2, o.Velocidad, BordesOvni);
}

void IniciaOvnis() {
    for (int32_t i = 1; i <= NumOvnis; i++) {
        const int16_t x = Aleatorio(-64, 6400);
        const int16_t y = Aleatorio(-64, 6400);
        SituaOvni(x, y, uint8_t(i));
    }
}

// The whole record: a UFO is only ever placed once its explosion is over, so clearing
// Explotando too changes nothing but leaves no stale flag behind.
void SituaOvni(int16_t X, int16_t Y, uint8_t Indice) {
    assert(Indice >= 1 && Indice <= 100);
    Ovnis[Indice] = TipoOvni{};
    TipoOvni& o = Ovnis[Indice];
    o.X = X;
    o.Y = Y;
    o.SombraX = o.SombraY = 70;
    o.Direccion1 = LetraAleatoria("NSEO");
    o.Direccion2 = LetraAleatoria("NSEO");
    o.Contador = 20;
}

// The shot, the explosion and the capture pump messages and call panel painters, and the
// enemy painter may set the next level up: so no reference into the table lives across them,
// the count is read at each pass, and record i is left alone once its explosion has ended.
void MueveOvnis() {
    // The glow goes before each UFO in view. Drawn again over itself it changes nothing, so it
    // is drawn again only once something has been drawn over its square since: a UFO or its
    // shadow there, or a shot.
    bool resplandor = false;
    for (int32_t n = 1; n <= NumOvnis; n++) {
        assert(n <= 100);
        const uint8_t i = uint8_t(n);
        if (Ovnis[i].Explotando == -1) {
            ExplotaOvni(i);
            continue;
        }
        if (Ovnis[i].Destruido == -1) continue;
        PintaOvnito(i);
        if (EnVista(Ovnis[i].X, Ovnis[i].Y, 64, 64)) {
            if (!resplandor) PintaResplandor();
            resplandor = Escudo > 0;
            PintaOvni(i);
            const int32_t x = Ovnis[i].X - ScrollX, y = Ovnis[i].Y - ScrollY;
            if (TapaResplandor(x, y) || TapaResplandor(x - Ovnis[i].SombraX, y + Ovnis[i].SombraY))
                resplandor = false;
            Ovnis[i].EnPantalla = -1;
            if (DisparaOvni(i)) resplandor = false;
        } else {
            Ovnis[i].EnPantalla = 0;
        }
        if (Ovnis[i].Contador > 0) Ovnis[i].Contador--;
        if (Ovnis[i].Cargando != 0) {
            VuelaCautivo(i);
        } else {
            Rumbo(i);
            Altura(i);
        }
        if (Fase < 5) CapturaPersonas(i);
    }
    CuadroOvni++;
    if (CuadroOvni > (ModoSpectrum == 1 ? 3 : 2)) CuadroOvni = 0;
}
