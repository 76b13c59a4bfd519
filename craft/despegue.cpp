// The launch from the hangar, a blocking scene of five phases with its own drawing and waits.
// It uses the normal look's pictures in both looks and changes no game state.
#include "craft/despegue.h"

#include <string>

#include "assets/formularios.h"
#include "base/estado.h"
#include "base/redondeo.h"
#include "base/rutinas.h"

namespace {

constexpr int32_t AngarX = 430, AngarY = 428;  // the hangar's place in the view


void CopiaMapa() {
    BitBlt(PicScroll, 0, 0, 1024, 1024, FormMapa().PicMapa, ScrollX, ScrollY, Rop::SRCCOPY);
}

// The square of the back buffer at (x, x), side lado, stretched over the whole view.
void AmpliaVista(int32_t x, int32_t lado) {
    StretchBlt(PicVisible, 0, 0, 1024, 1024, PicScroll, x, x, lado, lado, Rop::SRCCOPY);
}

void MuestraVista() { BitBlt(PicVisible, 0, 0, 1024, 1024, PicScroll, 0, 0, Rop::SRCCOPY); }

// The craft pointing up (column 0 of the sheet): its shadow, and its mask then image, each
// stretched from the 64 x 64 cell to the size given.
void PintaSombra(int32_t x, int32_t y, int32_t ancho, int32_t alto) {
    StretchBlt(PicScroll, x, y, ancho, alto, FormNave().TiraNave, 0, 325, 64, 64, Rop::SRCAND);
}

void PintaNave(int32_t x, int32_t y, int32_t ancho, int32_t alto) {
    const Superficie& tira = FormNave().TiraNave;
    StretchBlt(PicScroll, x, y, ancho, alto, tira, 0, 260, 64, 64, Rop::MERGEPAINT);
    StretchBlt(PicScroll, x, y, ancho, alto, tira, 0, 65 * NaveActual, 64, 64, Rop::SRCAND);
}

// The roof without its first `i` rows, slid up by i.
void PintaTecho(int16_t i) {
    BitBlt(PicScroll, AngarX, AngarY, 160, 160 - i, FormSprites().AngarExterior, 0, i,
           Rop::SRCCOPY);
}

void PintaInterior() {
    BitBlt(PicScroll, AngarX, AngarY, 160, 160, FormSprites().AngarInterior, 0, 0, Rop::SRCCOPY);
}

void Suena(const char* archivo) {
    OrdenSonidoArchivo("Play", archivo);
}

}  // namespace

void AcercaVista(int16_t i) {
    AmpliaVista(i, 1020 - 2 * i);
    Espera(5000);
}

void AbreCompuerta(int16_t i) {
    // The interior is uncovered from the bottom up, each row at its own place.
    BitBlt(PicScroll, AngarX, AngarY + 160 - i, 160, i, FormSprites().AngarInterior, 0, 160 - i,
           Rop::SRCCOPY);
    PintaNave(478, 477, 64, 64);
    PintaTecho(i);
    AmpliaVista(254, 512);
    Espera(1000);
}

// The exact place and sizes fall on halves and thirds of a pixel; all are rounded down, so the
// craft grows by one pixel every second step and its shadow always has its size.
void SubeNave(int16_t i) {
    const int32_t k = 254 - i;
    const int32_t ancho = Suelo(192 - i / 2.0), alto = Suelo(189 - i / 2.0);
    CopiaMapa();
    PintaInterior();
    PintaSombra(Suelo(478 - k / 3.0), Suelo(477 + k / 6.0), ancho, alto);
    PintaNave(478, 477, ancho, alto);
    AmpliaVista(i, 1020 - 2 * i);
}

void CierraCompuerta(int16_t i) {
    CopiaMapa();
    PintaInterior();
    PintaTecho(i);
    PintaSombra(394, 504, 200, 200);
    PintaNave(474, 474, 200, 200);
    MuestraVista();
    Espera(800);
}

void BajaNave(int16_t i) {
    CopiaMapa();
    PintaSombra(413, 554, i, i);
    PintaNave(473, 474, i, i);
    MuestraVista();
    Espera(1000);
}

void DespegaNave() {
    for (int16_t i = 0; i <= 254; i++) AcercaVista(i);
    Suena("abre_compuerta.mp3");
    for (int16_t i = 1; i <= 159; i++) AbreCompuerta(i);
    for (int16_t i = 254; i >= 0; i--) SubeNave(i);
    Suena("cierra_compuerta.mp3");
    for (int16_t i = 159; i >= 0; i--) CierraCompuerta(i);
    for (int16_t i = 170; i >= 64; i--) BajaNave(i);
}
