// The shape toolkit of the picture painters: vector shapes sampled several times per pixel and
// thresholded to hard edges, so that a sprite's image, mask and shadow come from one coverage
// and always agree. Also separators, colour helpers and a seeded random source.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <vector>

#include "platform/paralelo.h"
#include "platform/plataforma.h"

// ---------------------------------------------------------------- colours

constexpr Color Blanco = RGB(255, 255, 255);
constexpr Color Negro = RGB(0, 0, 0);
constexpr Color GrisSombra = RGB(150, 150, 150);
constexpr Color AzulSeparador = RGB(0, 0, 255);
constexpr Color MagentaSeparador = RGB(255, 0, 255);

// a when t is 0, b when t is 1.
Color Mezcla(Color a, Color b, float t);
// Every channel times f, clamped to 0..255.
Color Escala(Color c, float f);
// 255 - c per channel: a picture drawn alone with MERGEPAINT lifts the view towards c.
Color Complemento(Color c);

// The nearest of the 15 colours of the retro look: black, and blue, red, magenta, green, cyan,
// yellow and white at 215 and at 255.
Color CercanoSpectrum(Color c);

// The one light of the whole game, from the upper right (shadows fall to the lower left, as
// the game offsets them at (-60, +80)). Unit vector towards the light; y grows downwards.
constexpr float LuzX = 0.45f, LuzY = -0.60f, LuzZ = 0.66f;

// ---------------------------------------------------------------- shapes

struct Punto {
    float x = 0, y = 0;
};

enum class Relieve : uint8_t {
    Plano,   // flat colour
    Cupula,  // lit as a dome (ellipse) or a rod (capsule)
    Bisel,   // flat top with a lit or shaded rim of width `bisel`
};

struct Figura {
    enum class Tipo : uint8_t { Poligono, Elipse, Capsula } tipo = Tipo::Poligono;
    std::vector<Punto> puntos;  // polygon vertices (either winding), or the capsule's two ends
    Punto centro;               // ellipse centre
    float rx = 0, ry = 0;       // ellipse radii; a capsule's radius is rx
    float giro = 0;             // ellipse: its axes turned this many degrees clockwise
    float hueco = 0;            // ellipse: inner hole as a fraction of the radii (a ring)
    Color color = Negro;
    int ranura = -1;            // >= 0: the colour comes from the palette given at colouring
    Relieve relieve = Relieve::Plano;
    float bisel = 2;            // rim width for Relieve::Bisel, master pixels
    float fuerza = 0.45f;       // how strongly the relief lights and shades
    float grano = 0;            // smooth brightness noise fixed to the shape, 0..1
    bool borra = false;         // cuts a hole through the figures painted before it
};

// Figures in master coordinates, painted in order (later over earlier). The master's origin
// lands on the placement's centre; y grows downwards and heading 0 points up (-y).
// A deque, so that the figure a call returns stays where it is while more are added.
struct Dibujo {
    std::deque<Figura> figuras;

    Figura& Poligono(std::vector<Punto> p, Color c);
    // A polygon symmetric about x = 0 from its right half, listed from top to bottom.
    Figura& PoligonoSimetrico(const std::vector<Punto>& mitadDerecha, Color c);
    Figura& Elipse(Punto centro, float rx, float ry, Color c);
    Figura& Circulo(Punto centro, float r, Color c) { return Elipse(centro, r, r, c); }
    Figura& Anillo(Punto centro, float r, float grosor, Color c);
    Figura& Trazo(Punto a, Punto b, float radio, Color c);  // a capsule
    Figura& Caja(float x1, float y1, float x2, float y2, Color c);
    // Appends another drawing moved by (dx, dy) and turned by `grados` clockwise about its origin.
    void Anade(const Dibujo& otro, float dx, float dy, float grados = 0, float escala = 1);
};

// Where a master lands in a cell: scaled (x and y apart), turned `grados` clockwise, its origin
// at `centro` in continuous cell coordinates (pixel (i, j) covers [i, i+1) x [j, j+1), so the
// centre of a 64-pixel cell is (32, 32), pixel index 31.5).
struct Colocacion {
    float grados = 0;
    float escalaX = 1, escalaY = 1;
    Punto centro;
    int muestras = 4;  // samples per pixel along each axis
};

// The surface at a sample, in the cell's own directions: its normal (x, y, z; a bevelled rim
// has z 0 and x, y shortened away from the rim) and the brightness of the figure's grain.
struct Normal {
    float x = 0, y = 0, z = 1, grano = 1;
};

// Per sample: the figure that shows there (-1 none) and the surface it shows. The light is put
// on when colouring, so a sampling can be turned by quarter turns and still be lit from the
// same side.
struct Muestreo {
    int ancho = 0, alto = 0, muestras = 4;
    std::vector<int16_t> figura;
    std::vector<Normal> normal;
};

// A cell's coverage: per pixel, the number of covered samples and their mean colour.
struct Cobertura {
    int ancho = 0, alto = 0, total = 16;
    std::vector<uint8_t> cuenta;
    std::vector<Color> color;

    // Hard edge: covered when half the samples or more are.
    bool Dentro(int x, int y) const { return cuenta[size_t(y) * ancho + x] * 2 >= total; }
    Color ColorEn(int x, int y) const { return color[size_t(y) * ancho + x]; }
    // Keeps only the pixels that are also inside `otra` (a sprite that must stay within a
    // silhouette drawn from another coverage).
    void Recorta(const Cobertura& otra);
    // Adds `encima` over this one: its covered pixels replace these.
    void Superpone(const Cobertura& encima);
    // Each pixel becomes a factor x factor block (the chunky retro look).
    Cobertura Amplia(int factor) const;
};

Muestreo Muestrea(const Dibujo& d, int ancho, int alto, const Colocacion& c);
// The same in bands of rows on several threads, for big pictures.
Muestreo MuestreaEnParalelo(const Dibujo& d, int ancho, int alto, const Colocacion& c);
// The sampling turned clockwise by quarter turns about its centre: exactly the sampling of the
// drawing turned 90 degrees further, at a fraction of the cost.
Muestreo GiraMuestreo(const Muestreo& m, int cuartos);
// Colours a sampling; figures with a `ranura` take paleta[ranura]. Without light every figure
// keeps its flat colour (the Spectrum look).
Cobertura Colorea(const Muestreo& m, const Dibujo& d, std::span<const Color> paleta = {}, bool conLuz = true);
// Muestrea then Colorea (in bands on several threads for big pictures).
Cobertura Rasteriza(const Dibujo& d, int ancho, int alto, const Colocacion& c,
                    std::span<const Color> paleta = {});
// The placement of a heading: turned k x paso degrees clockwise about the cell's centre.
Colocacion ColocaRumbo(int ancho, int alto, int k, float pasoGrados, float escala = 1);

// ---------------------------------------------------------------- writing cells

// The cell's covered pixels in their colour, the rest pure white.
void PonImagen(Superficie& s, int x, int y, const Cobertura& c);
// The same with each covered pixel's colour passed through tinte(x, y, colour), cell coordinates.
void PonImagen(Superficie& s, int x, int y, const Cobertura& c,
               const std::function<Color(int, int, Color)>& tinte);
// Pure black where covered, pure white elsewhere.
void PonMascara(Superficie& s, int x, int y, const Cobertura& c);
// Grey 150 where covered, pure white elsewhere.
void PonSombra(Superficie& s, int x, int y, const Cobertura& c);
// Each pixel of a w x h block from a function of its cell coordinates.
void PintaPorPixel(Superficie& s, int x, int y, int ancho, int alto,
                   const std::function<Color(int, int)>& f);
// A copy of the picture turned clockwise by quarter turns (1: 90, 2: 180, 3: 270), pixel for
// pixel; `dst` takes the turned size.
void GiraCuartos(const Superficie& src, Superficie& dst, int cuartos);

// ---------------------------------------------------------------- separators

// One-pixel lines across the whole picture.
void LineaVertical(Superficie& s, int x, Color c = AzulSeparador);
void LineaHorizontal(Superficie& s, int y, Color c = AzulSeparador);
// Lines after every cell of a regular sheet: at x = k*pasoX + pasoX - 1 and y likewise, for
// every k that lies inside the picture (pasoX or pasoY 0 draws none on that axis).
void Rejilla(Superficie& s, int pasoX, int pasoY, Color c = AzulSeparador);

// ---------------------------------------------------------------- seeded randomness

// A small deterministic generator: the same seed paints the same picture on every run. Draw
// into named values before a call that takes two of them: the order a call's arguments are
// worked out in is the compiler's, and another order paints another picture.
struct Azar {
    uint64_t estado;
    explicit Azar(uint64_t semilla);
    uint32_t Entero();
    float Real();                  // 0 <= r < 1
    float Entre(float a, float b);
    int Entre(int a, int b);       // a..b inclusive
};

// Smooth value noise 0..1 on a grid of `celda` pixels, fixed by the seed.
float Ruido(float x, float y, float celda, uint32_t semilla);
