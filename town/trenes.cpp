// Trains, bridges and the escalator near the bottom of the town.
#include "town/trenes.h"

#include "assets/formularios.h"
#include "assets/trazado.h"
#include "base/estado.h"
#include "base/redondeo.h"
#include "base/rutinas.h"
#include "platform/plataforma.h"

namespace {

constexpr int32_t LargoTren = 476;

// A map box copied opaque onto the view.
void CopiaEnMapa(int32_t x, int32_t y, int32_t ancho, int32_t alto, const Superficie& hoja,
                 int32_t hx, int32_t hy) {
    BitBlt(PicScroll, x - ScrollX, y - ScrollY, ancho, alto, hoja, hx, hy, Rop::SRCCOPY);
}

}  // namespace

// The halves swap places on every other frame; the phase flips first, so the first frame
// shows the picture whole. No view test: the copies clip.
void AnimaEscalera() {
    const Superficie& hoja = FormSprites().SpriEscalera;
    CuadroEscalera = uint8_t(1 - CuadroEscalera);
    const int32_t mitad = EscaleraAncho / 2;
    if (CuadroEscalera == 1) {
        CopiaEnMapa(EscaleraX, EscaleraY, EscaleraAncho, EscaleraAlto, hoja, 0, 0);
    } else {
        CopiaEnMapa(EscaleraX, EscaleraY, mitad, EscaleraAlto, hoja, mitad, 0);
        CopiaEnMapa(EscaleraX + mitad, EscaleraY, mitad, EscaleraAlto, hoja, 0, 0);
    }
}

// Each train is tested before it moves, so it leaves the map whole before it comes back.
// The bridges go over both tracks, after the trains.
void MueveTrenes() {
    const TipoFormSprites& s = FormSprites();
    TrenOesteX = TrenOesteX <= -LargoTren ? int16_t(LadoMapa) : int16_t(TrenOesteX - 10);
    TrenEsteX = TrenEsteX > 6875 ? int16_t(-LargoTren) : int16_t(TrenEsteX + 10);
    if (EnVista(TrenOesteX, TrenOesteY, LargoTren, TrenAlto))
        CopiaEnMapa(TrenOesteX, TrenOesteY, LargoTren, TrenAlto, s.TiraTren, 0, 0);
    if (EnVista(TrenEsteX, TrenEsteY, LargoTren, TrenAlto))
        CopiaEnMapa(TrenEsteX, TrenEsteY, LargoTren, TrenAlto, s.TiraTren, 0, TrenAlto + 1);
    BitBlt(PicMapitaBuf, CocienteSuelo(TrenOesteX, 16), 387, 26, 3, s.TrenitoO, 0, 0, Rop::SRCCOPY);
    BitBlt(PicMapitaBuf, CocienteSuelo(TrenEsteX, 16), 390, 26, 3, s.TrenitoE, 0, 0, Rop::SRCCOPY);
    for (int i = 0; i < NumCalles; i++)
        if (EnVista(PuenteX(i), PuenteY, PuenteAncho, PuenteAlto))
            CopiaEnMapa(PuenteX(i), PuenteY, PuenteAncho, PuenteAlto, s.TiraPuente, 0, 0);
}
