// What the two backends share inside platform/: pixel views and raster kernels, the window
// registry (main window, modal stack, what is shown where), change tracking and screen
// composition, event routing, and a few helpers. Nothing outside platform/ and its tests
// includes this.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/plataforma.h"

// ---------------------------------------------------------------- pixel views and kernels

// A rectangle of pixels somewhere in memory (a surface, or the window's frame buffer).
struct Vista {
    Color* Px = nullptr;
    int32_t Ancho = 0, Alto = 0, Paso = 0;
};
Vista VistaDe(Superficie& s);
Vista VistaDe(const Superficie& s);

struct Rect {
    int32_t X = 0, Y = 0, Ancho = 0, Alto = 0;
    bool Vacio() const { return Ancho <= 0 || Alto <= 0; }
};
Rect Interseca(const Rect& a, const Rect& b);
// Gives the surface new pixels of this size, not filled (the caller writes every one); its
// place, flags and handlers stay.
void ReservaSinRellenar(Superficie& s, int32_t ancho, int32_t alto);
bool Contiene(const Rect& exterior, const Rect& interior);

// Raster copy between views; returns the destination rectangle actually written.
Rect CopiaVista(const Vista& dst, int32_t x, int32_t y, int32_t ancho, int32_t alto,
                const Vista& src, int32_t sx, int32_t sy, Rop rop);
// Stretching copy between views (nearest neighbour, negative sizes mirror).
Rect EstiraVista(const Vista& dst, int32_t x, int32_t y, int32_t ancho, int32_t alto,
                 const Vista& src, int32_t sx, int32_t sy, int32_t sancho, int32_t salto, Rop rop);
void RellenaVista(const Vista& v, const Rect& r, Color c);
// A plain copy of a rectangle into two views at once, each place given; every rectangle must lie
// inside its view. The stores go past the cache: the copies are read next by someone else (the
// display server) or much later.
void CopiaDoble(const Vista& a, int32_t ax, int32_t ay, const Vista& b, int32_t bx, int32_t by,
                int32_t ancho, int32_t alto, const Vista& src, int32_t sx, int32_t sy);

// ---------------------------------------------------------------- windows and what is shown

struct TipoRegistroVentanas {
    Ventana* Principal = nullptr;
    std::vector<Ventana*> Modales;  // open modal windows, the top one last
};
TipoRegistroVentanas& Registro();

// The window that receives keys: the top modal window, else the main window (may be null).
Ventana* VentanaActiva();
// Logical screen: the main window's area. A window's place on it.
Rect RectVentana(const Ventana& v);
void RegistraVentanaPrincipal(Ventana& v, int32_t x, int32_t y);
// The portable halves of MuestraModal and CierraVentana: placing and stacking a modal window,
// and closing one (unload handler, unstacking, repainting what it covered). The latter returns
// true when the window was the main one, which ends the program.
void AbreModal(Ventana& v, int32_t izquierdaTwips, int32_t arribaTwips);
bool CierraVentanaComun(Ventana& v);
// Forgets every window and pending change (the null backend's reset).
void OlvidaVentanas();

// Changed areas of the logical screen since the last present.
struct TipoCambios {
    std::vector<Rect> Rects;
    bool Hay = false;
    bool VistaCompleta = false;  // a whole non-persistent surface was copied over
    void Anade(const Rect& r);
    void Limpia() { Rects.clear(); Hay = false; VistaCompleta = false; }
};
TipoCambios& Cambios();
// Set by a backend that shows a whole copy onto a shown non-persistent surface at once, without
// waiting for a pump, so that sequences drawing frames with no counted wait show every one.
extern void (*PresentaVistaCompleta)();
// Set by a backend that can do a whole plain copy onto a shown non-persistent surface and show
// it in one pass: band by band, each band composed while its fresh pixels are still in cache.
// It does everything BitBlt would (pacing included) and returns true; false when it did
// nothing and the caller copies as usual.
extern bool (*CopiaYPresentaVista)(Superficie& dst, const Superficie& src, int32_t sx, int32_t sy);
// Where a surface shows on the logical screen (empty when it is not shown) and the logical
// screen place of its pixel (0, 0).
Rect LugarVisible(const Superficie& s, int32_t& x0, int32_t& y0);
// True when the screen shows only this surface in the rectangle: nothing above it there, and
// it covers the rectangle whole.
bool SolaEn(const Superficie& s, const Rect& r);
// Marks the whole logical screen as changed.
void MarcaPantallaEntera();

// Composes what the screen shows in a rectangle of the logical screen into a view whose pixel
// (0, 0) is the logical screen's (ox, oy).
void ComponePantalla(const Vista& dst, int32_t ox, int32_t oy, const Rect& r);
// Size of the logical screen (the main window's, else 1920 x 1080).
Rect RectPantalla();

// ---------------------------------------------------------------- input

// The character a key makes (Windows codes), or -1 for keys that make none.
int16_t CaracterDeTecla(int16_t tecla, int16_t shift);
void EntregaTecla(int16_t tecla, int16_t shift, bool pulsada);
void EntregaCaracter(int16_t ascii);
// Mouse at a point of the logical screen: the topmost visible control under it gets the event.
// Returns the surface under the point (null when none).
Superficie* EntregaRaton(int16_t boton, int16_t shift, float x, float y, bool pulsado);
Superficie* SuperficieBajo(float x, float y);

// ---------------------------------------------------------------- helpers

// `\` becomes `/`, so the game's Windows-style paths name the file here.
std::string RutaLocal(const std::string& ruta);
// Folder of the running executable, from /proc/self/exe.
std::string CarpetaEjecutable();
// Seconds since local midnight from the real clock.
float SegundosDesdeMedianoche();
// Called by CargaBMP once the header is checked against the file's length and before any
// pixel is read, with the file's path; null in the game. Tests change the file in that gap.
extern void (*TrasCabeceraBMP)(const std::string& ruta);
