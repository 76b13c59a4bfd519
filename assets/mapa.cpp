// The town picture of both looks, painted from the layout: the ground cell by cell, then flat
// marks, cast shadows and raised things (buildings, trees, the tower), in bands of 40 rows on
// several threads, then the pieces that are also sprites (bridges, escalator, hangar, beacon).
#include "assets/mapa.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "assets/catalogo.h"
#include "assets/formularios.h"
#include "assets/luces.h"
#include "assets/piezas_ciudad.h"
#include "assets/pintura_ciudad.h"
#include "assets/trazado.h"
#include "base/redondeo.h"
#include "platform/paralelo.h"

namespace {

// ---------------------------------------------------------------- colours of the town

constexpr Color Sp(Tinta t, bool brillo = false) { return ColorSpectrum(t, brillo); }

// Each Tono holds two colours: Normal for the natural look and Spectrum for the other one, with
// c.spec choosing between them when a pixel is painted. A tone added here needs both, since the
// same scene serves the two looks.
const Tono TAlbardilla = {RGB(196, 186, 166), Sp(TintaAmarilla)};
// Grass between a deep and a bright green of one hue, low in red and blue, which a shadow keeps.
const Tono TCesped = {RGB(54, 130, 22), Sp(TintaVerde)};
const Tono TPradera = {RGB(50, 116, 24), Sp(TintaVerde)};
const Tono TArena = {RGB(216, 200, 152), Sp(TintaAmarilla, true)};
const Tono TGrava = {RGB(178, 166, 140), Sp(TintaAmarilla)};
// Blue water keeps its red low: a shadow would drop a middling red and leave the blue.
const Tono TAgua = {RGB(18, 64, 160), Sp(TintaAzul)};
const Tono TPiscina = {RGB(92, 178, 210), Sp(TintaCian, true)};
const Tono TBalasto = {RGB(122, 112, 102), Sp(TintaNegra)};
const Tono TTraviesa = {RGB(92, 70, 52), Sp(TintaRoja)};
const Tono TRail = {RGB(190, 192, 198), Sp(TintaBlanca, true)};
const Tono TBaldosa = {RGB(192, 180, 160), Sp(TintaAmarilla)};
const Tono THormigon = {RGB(152, 150, 144), Sp(TintaBlanca)};
const Tono TTierra = {RGB(140, 126, 90), Sp(TintaAmarilla)};
const Tono TSeto = {RGB(52, 96, 44), Sp(TintaVerde)};
const Tono TMadera = {RGB(120, 88, 60), Sp(TintaRoja)};
const Tono TPista = {RGB(88, 96, 104), Sp(TintaAzul)};
const Tono TPlataforma = {RGB(128, 132, 136), Sp(TintaCian)};

// Entry 0 is also used by fixed index, for the stair housings that Azotea puts on roofs; the other
// uses draw an entry at random.
const Tono Azoteas[] = {
    {RGB(176, 172, 162), Sp(TintaBlanca)},   {RGB(150, 146, 140), Sp(TintaCian)},
    {RGB(194, 184, 162), Sp(TintaAmarilla)}, {RGB(132, 136, 142), Sp(TintaAzul)},
    {RGB(170, 144, 124), Sp(TintaRoja)},     {RGB(160, 164, 150), Sp(TintaVerde)},
    {RGB(120, 112, 118), Sp(TintaMagenta)},
};
const Tono Tejas[] = {
    {RGB(172, 80, 56), Sp(TintaRoja)},   {RGB(146, 90, 64), Sp(TintaRoja)},
    {RGB(124, 72, 64), Sp(TintaMagenta)}, {RGB(98, 100, 112), Sp(TintaAzul)},
    {RGB(182, 112, 72), Sp(TintaAmarilla)},
};
const Tono Chapas[] = {
    {RGB(170, 178, 184), Sp(TintaCian)},  {RGB(196, 196, 190), Sp(TintaBlanca)},
    {RGB(118, 140, 162), Sp(TintaAzul)},  {RGB(156, 96, 72), Sp(TintaRoja)},
    {RGB(112, 134, 112), Sp(TintaVerde)},
};
// Plaza and Estacion take Copas[1] and Copas[2] by index, so reordering the table recolours their
// trees. The other trees draw from it through Elige.
const Tono Copas[] = {
    {RGB(34, 108, 22), Sp(TintaVerde)}, {RGB(44, 124, 20), Sp(TintaVerde)},
    {RGB(26, 100, 34), Sp(TintaVerde)}, {RGB(60, 128, 16), Sp(TintaVerde)},
    {RGB(40, 100, 18), Sp(TintaVerde)},
};
const Tono Contenedores[] = {
    {RGB(176, 64, 48), Sp(TintaRoja)},   {RGB(48, 96, 160), Sp(TintaAzul)},
    {RGB(60, 130, 80), Sp(TintaVerde)},  {RGB(200, 140, 50), Sp(TintaAmarilla)},
    {RGB(140, 140, 140), Sp(TintaBlanca)},
};
// ColorPlano picks a flower with a noise value % 4, so that divisor must follow the length of this
// table.
const Tono Flores[] = {
    {RGB(200, 60, 70), Sp(TintaRoja, true)}, {RGB(230, 200, 70), Sp(TintaAmarilla, true)},
    {RGB(170, 90, 180), Sp(TintaMagenta, true)}, {RGB(240, 240, 230), Sp(TintaBlanca, true)},
};

// Takes one draw from `az`, so it moves every later draw of the same block. C++ leaves the order
// in which arguments are evaluated open; a call holding both this and another draw could build
// different towns with different compilers. That is why callers needing a seed or height as well
// draw it in a statement before.
template <size_t N>
const Tono& Elige(const Tono (&v)[N], Azar& az) {
    return v[size_t(az.Entre(0, int(N) - 1))];
}

// Only the natural colour moves; the Spectrum one is kept, so tones that differ only through this
// function share one Spectrum colour.
Tono Aclara(const Tono& t, int d) { return {Matiza(t.Normal, d), t.Spectrum}; }

// ---------------------------------------------------------------- the scene

struct Rect {
    int x0, y0, x1, y1;  // both ends included
    // The + 1 comes from the inclusive ends: x0 = 0 and x1 = 39 make a width of 40. A rectangle w
    // wide therefore ends at x0 + w - 1.
    int Ancho() const { return x1 - x0 + 1; }
    int Alto() const { return y1 - y0 + 1; }
};
// A negative `d` grows the rectangle, as in Encoge(casa, -4). Shrinking a small one too far turns
// it inside out, with a width of zero or less, so callers whose input may be small compare Ancho
// and Alto with a minimum afterwards.
Rect Encoge(const Rect& r, int d) { return {r.x0 + d, r.y0 + d, r.x1 - d, r.y1 - d}; }
// With inclusive ends, sharing a single column or row counts as overlap: 0..9 and 9..20 overlap,
// 0..9 and 10..20 do not.
bool Solapan(const Rect& a, const Rect& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// The form decides the pass in PintaBanda. Losa, Elipse and Anillo are flat by EsPlano: they are
// drawn first and receive shadows. The others cast a shadow if their height is above 0 and are
// drawn over it.
enum class Forma : uint8_t {
    Losa,      // flat rectangle
    Elipse,    // flat ellipse
    Anillo,    // flat elliptic ring (a path)
    Edificio,  // roof of a building
    Caja,      // small raised box
    Copa,      // tree crown or round tank: a few discs
    Fuente,    // raised round basin
    Torre,     // the tower's top
    Hueco,     // casts a shadow only; a piece is pasted there later
};

// Styles of flat things and roofs.
enum Estilo : uint8_t {
    // flat
    EAparcamiento, ESendero, EArenaJuegos, EPiscina, ESeto, ECultivo, EFlores, EEstanque,
    EHelipuerto, EJardin, EMarco, ERejilla,
    // roofs
    EPlano, ECristal, EDosAguasH, EDosAguasV, ECuatroAguas, EChapaH, EChapaV, EBoveda,
    // boxes and crowns
    EClima, ECaseta, EContenedor, EBanco, EArbol, EDeposito,
};

// Pon and Arbol fill this by position in a braced list, so the order of the fields up to `semilla`
// is part of their contract. DibujaObjeto never paints outside `r`, whatever the form.
struct Objeto {
    Forma forma;
    Estilo estilo;
    uint8_t nivel;  // 0 on the ground, 1 on a roof
    int16_t alto;   // height in pixels: the shadow's length
    Rect r;
    Tono tono;
    uint32_t semilla;
    // A range of indices into Escena::discos, not a pointer, because that vector still grows and
    // may move while the scene is being built.
    int32_t disco0 = 0, numDiscos = 0;  // Copa: its discs
    float grosor = 0;                   // Anillo: ring width
};

struct DiscoCopa {
    float cx, cy, r;
};

// The sun's direction on the ground: a height h casts its shadow (-0.6 h, +0.8 h) away.
constexpr float SombraX = 0.6f, SombraY = 0.8f;

// The order of `obj` is the painting order within one level and pass: porBanda lists the indices
// in ascending order, so a later object covers an earlier one.
struct Escena {
    std::vector<Objeto> obj;
    std::vector<DiscoCopa> discos;
    std::vector<Rect> ocupado;  // where trees may not stand

    // The returned reference lasts only until the next object is added, since push_back may move
    // the vector. Reserva sets the ring width through it at once, before anything else is placed.
    Objeto& Pon(Forma f, Estilo e, const Rect& r, const Tono& t, int alto, uint8_t nivel,
                uint32_t semilla) {
        obj.push_back({f, e, nivel, int16_t(alto), r, t, semilla});
        return obj.back();
    }
    // Knows only what was entered in `ocupado`, which Reserva and Arboles do. Houses, roofs and
    // things placed directly with Pon are not in it.
    bool Libre(const Rect& r) const {
        for (const Rect& o : ocupado)
            if (Solapan(o, r)) return false;
        return true;
    }
    // A crown is one central disc of 0.8 of the radius with 4 to 6 smaller ones round it; a tank
    // is a single full disc. A negative `alto` means 1.6 times the radius, so a tree of radius 10
    // stands 16 pixels high.
    void Arbol(float cx, float cy, float radio, const Tono& t, Azar& az, Estilo e = EArbol,
               uint8_t nivel = 0, int alto = -1) {
        // The box has 2 pixels to spare because the outer discs can reach 0.5 + 0.55 = 1.05 radii
        // from the centre. For radius 17 that is 17.85 against a box of 19; what fell outside the
        // box would be cut off.
        Objeto o{Forma::Copa, e, nivel, int16_t(alto < 0 ? Trunca(radio * 1.6f) : alto),
                 {Suelo(cx - radio - 2), Suelo(cy - radio - 2), Suelo(cx + radio + 2),
                  Suelo(cy + radio + 2)},
                 t, az.Entero()};
        o.disco0 = int32_t(discos.size());
        if (e == EDeposito) {
            discos.push_back({cx, cy, radio});
        } else {
            discos.push_back({cx, cy, radio * 0.8f});
            int n = az.Entre(4, 6);
            for (int i = 0; i < n; i++) {
                // Each disc stays in its own sector of the circle and strays over at most 0.6 of
                // it. With n = 5 a sector is 72 degrees, so neighbours are at least 28.8 degrees
                // apart and do not pile up on one side.
                float a = 6.2832f * (i + az.Entre(0.0f, 0.6f)) / n;
                float d = radio * az.Entre(0.35f, 0.5f);
                discos.push_back({cx + d * std::cos(a), cy + d * std::sin(a),
                                  radio * az.Entre(0.42f, 0.55f)});
            }
        }
        o.numDiscos = int32_t(discos.size()) - o.disco0;
        obj.push_back(o);
    }
};

// ---------------------------------------------------------------- the cells

struct Mapa {
    std::vector<uint8_t> cod;
    int RolX[CeldasLado] = {};  // 1 west pavement, 2 southbound lane, 3 northbound, 4 east pavement
    int RolY[CeldasLado] = {};  // 1 north pavement, 2 westbound lane, 3 eastbound, 4 south pavement

    // Positions off the map read the nearest border cell. A cell at the edge thus sees its own
    // code beyond it, and gets no kerb, shore or step shadow along the border.
    uint8_t C(int x, int y) const {
        x = std::clamp(x, 0, CeldasLado - 1);
        y = std::clamp(y, 0, CeldasLado - 1);
        return cod[size_t(y) * CeldasLado + x];
    }
};

// Codes 1 to 6 are recognised by their number, so renumbering the layout codes would change which
// cells count as road, and with them the kerbs and the step shadows.
bool EsCalzada(uint8_t c) { return (c >= 1 && c <= 6) || c == CodCarril || c == CodCruce; }

// Ground height of a cell in pixels: pavements and blocks stand a kerb above the road, the
// lake lies below its quays.
int Altura(uint8_t c) {
    // Only differences between neighbours matter. A pavement stands 4 above the road and a quay 4
    // + 6 = 10 above the water, and PintaCelda turns these steps into shadow widths.
    if (EsCalzada(c) || c == CodVia) return 0;
    if (c == CodAgua) return -6;
    return 4;
}

// ---------------------------------------------------------------- the painting context

struct Contexto {
    // Filled in completely before the bands start and then only read by them, except for the
    // pixels of `s`, where each band writes its own rows. That is what lets the bands run on
    // several threads without locks.
    Superficie* s = nullptr;
    bool spec = false;
    Mapa mapa;
    Escena escena;
    std::vector<std::vector<int32_t>> porBanda;  // objects touching each band of 40 rows
    Superficie puenteLargo, escalera, angar, pincho;
};

struct Banda {
    Contexto& cx;
    int y0;  // first row
    // One byte per pixel of the band, 1 where a shadow falls. It is all zero between uses:
    // AplicaSombras clears each mark as it darkens the pixel.
    std::vector<uint8_t> mascara;
    Color* Fila(int y) { return cx.s->Fila(y); }
};

inline Color T(const Contexto& c, const Tono& t, int nivel = 0) {
    return ColorTono(t, nivel, c.spec);
}
inline Color TX(const Contexto& c, const Tono& t, int x, int y, int amp, uint32_t sem,
                int nivel = 0) {
    return Textura(t, nivel, x, y, amp, sem, c.spec);
}

Color ColorHierba(const Contexto& c, const Tono& t, int x, int y) {
    if (c.spec) {
        // Grass dotted with black, one block in sixteen.
        bool punto = (x >> 2) % 4 == 0 && (y >> 2) % 4 == (((x >> 4) & 1) << 1);
        // The dots are 4 x 4 blocks, staggered by half a period in every other 16-pixel column:
        // one at x 0..3, y 0..3, the next at x 16..19, y 8..11. Town coordinates make the pattern
        // run on from cell to cell.
        return punto ? T(c, TAsfalto) : T(c, t);
    }
    // Broad patches weigh 0.7 and finer ones 0.3, and a grain per pixel is added. With n = 0.7 and
    // a pixel noise of 188, d = 0.1 + 0.1 and the colour is scaled by 1.2.
    float n = RuidoSuave(x, y, 70, 21) * 0.7f + RuidoSuave(x, y, 14, 22) * 0.3f;
    float d = (n - 0.5f) * 0.5f + (RuidoPixel(x, y, 23) - 128) / 600.0f;
    Color b = Escala(t.Normal, 1 + d);
    // The excess over 0.62 is also the share of straw colour: a noise of 0.72 mixes in 10 %, so
    // the dry patches fade in without an edge.
    float seco = RuidoSuave(x, y, 110, 24) - 0.62f;  // dry patches
    return seco > 0 ? Mezcla(b, RGB(150, 150, 80), seco) : b;
}

Color ColorAgua(const Contexto& c, int x, int y) {
    if (c.spec) {
        bool brillo = RuidoPixel(x / 12, y / 8, 41) > 236;
        return T(c, TAgua, brillo ? 1 : 0);
    }
    float n = RuidoSuave(x, y, 40, 42);
    // Blue moves by d, green by half of it and red not at all, so the swell changes the brightness
    // with little change of hue. A noise of 0.75 gives d = 6: green 67 and blue 166.
    const int d = Trunca((n - 0.5f) * 24);
    Color b = RGB(Rojo(TAgua.Normal), Verde(TAgua.Normal) + d / 2, Azul(TAgua.Normal) + d);
    // Short glints on the ripples.
    if (RuidoPixel(x / 7, y, 43) > 251) b = Mezcla(b, RGB(200, 225, 240), 0.55f);
    return b;
}

// ---------------------------------------------------------------- ground cells

// Pavement, corner, verge: slabs with a kerb on the road sides and a coping on the lake side.
void PintaAcera(Banda& b, int cx, int cy, bool conBordillo) {
    // For each pixel the distance `d` to the nearest dropping side is found, then the colour goes
    // by `d`: asphalt below 0, kerb or coping near the edge, slabs farther in. `lado` remembers
    // which side it was: 0 north, 1 east, 2 south, 3 west.
    const Mapa& m = b.cx.mapa;
    const int gx0 = cx * LadoCelda, gy0 = cy * LadoCelda;
    // Sides that drop: 1 road, 2 water.
    auto Lado = [&](int x, int y) {
        // Water counts as a drop for every caller, a road only with `conBordillo`. The verge
        // passes false and so has no kerb, but would still get a coping beside water.
        uint8_t c = m.C(x, y);
        return c == CodAgua ? 2 : (EsCalzada(c) && conBordillo ? 1 : 0);
    };
    int e = Lado(cx + 1, cy), w = Lado(cx - 1, cy), n = Lado(cx, cy - 1), s = Lado(cx, cy + 1);
    const float R = 9;
    for (int py = std::max(0, b.y0 - gy0); py < LadoCelda && gy0 + py < b.y0 + LadoCelda; py++) {
        Color* f = b.Fila(gy0 + py) + gx0;
        for (int px = 0; px < LadoCelda; px++) {
            float d = 99;
            int lado = 0;  // the side the nearest drop is on
            // Ties keep the side tested first, because the comparison is strict; the order below
            // is east, west, north, south.
            auto Prueba = [&](int tipo, float dist, int l) {
                if (tipo && dist < d) { d = dist; lado = l; }
            };
            // Distances run from the pixel's centre to the cell's edge: 0.5 at px = 39 for the
            // east side and 0.5 at px = 0 for the west.
            Prueba(e, 39.5f - px, 1);
            Prueba(w, px + 0.5f, 3);
            Prueba(n, py + 0.5f, 0);
            Prueba(s, 39.5f - py, 2);
            // Rounded kerb where two road sides meet.
            auto Esquina = [&](bool si, float ox, float oy, int l) {
                if (!si) return;
                // (ox, oy) is the centre of the arc, 9 pixels in from both sides, and only pixels
                // beyond it towards the corner are changed. There `d` becomes the distance inside
                // the arc. In the south-east corner pixel (39, 39) both offsets are 8.5, so d = 9
                // - 12.02 = -3.02 and the pixel turns to asphalt.
                float qx = (px + 0.5f) - ox, qy = (py + 0.5f) - oy;
                bool dentro = (ox < 20 ? qx < 0 : qx > 0) && (oy < 20 ? qy < 0 : qy > 0);
                if (dentro) { d = R - std::sqrt(qx * qx + qy * qy); lado = l; }
            };
            Esquina(e == 1 && s == 1, 40 - R, 40 - R, 2);
            Esquina(w == 1 && s == 1, R, 40 - R, 2);
            Esquina(e == 1 && n == 1, 40 - R, R, 0);
            Esquina(w == 1 && n == 1, R, R, 0);
            int gx = gx0 + px, gy = gy0 + py;
            Color col;
            // The width and the stone depend on what lies on the nearest side only, so a cell with
            // road on one side and water on another gets a 3-pixel kerb on the first and a 5-pixel
            // coping on the second.
            bool agua = (lado == 1 && e == 2) || (lado == 3 && w == 2) || (lado == 0 && n == 2) ||
                        (lado == 2 && s == 2);
            if (d < 0) {
                col = ColorAsfalto(gx, gy, b.cx.spec);
            } else if (d < (agua ? 5 : 3)) {
                // The drop's face to the sun is lit, the other shaded.
                int nivel = d < 1 ? ((lado == 0 || lado == 1) ? 1 : -1) : 0;
                col = TX(b.cx, agua ? TAlbardilla : TBordillo, gx, gy, 8, 51, nivel);
            } else {
                col = ColorLosas(TLosa, gx, gy, 20, b.cx.spec);
            }
            f[px] = col;
        }
    }
}

// A lane cell: asphalt, the dashed centre line on the side of the other lane, a solid line and
// a stop bar on the cell before a zebra.
void PintaCarril(Banda& b, int cx, int cy) {
    const Contexto& c = b.cx;
    const Mapa& m = c.mapa;
    const int gx0 = cx * LadoCelda, gy0 = cy * LadoCelda;
    // A column with a lane role makes the cell vertical; otherwise the role is read from the row.
    // In both directions role 2 has role 3 as its neighbour at the next higher coordinate, which
    // the arithmetic below relies on.
    const bool vertical = m.RolX[cx] == 2 || m.RolX[cx] == 3;
    const int rol = vertical ? m.RolX[cx] : m.RolY[cy];
    // Cell ahead in the direction of travel.
    int ax = cx, ay = cy;
    // Southbound (2) moves down and northbound (3) up; in the other branch eastbound (3) moves
    // right and westbound (2) left.
    if (vertical) ay += rol == 2 ? 1 : -1;
    else ax += rol == 3 ? 1 : -1;
    uint8_t delante = m.C(ax, ay);
    const bool parada = delante == CodCebraNS || delante == CodCebraEO;
    // The centre line is solid where either lane nears a zebra.
    int ox = cx, oy = cy;  // the other lane of the road, and the cell ahead of it
    if (vertical) ox += rol == 2 ? 1 : -1;
    else oy += rol == 2 ? 1 : -1;
    int oax = ox, oay = oy;
    if (vertical) oay += rol == 2 ? -1 : 1;
    else oax += rol == 2 ? 1 : -1;
    uint8_t otroDelante = m.C(oax, oay);
    // Both lanes come to the same answer, since each one looks at the cell ahead of itself and at
    // the cell ahead of the other. Their halves of the centre line are therefore solid or dashed
    // together.
    const bool continua = parada || otroDelante == CodCebraNS || otroDelante == CodCebraEO;
    const Color marca = T(c, TMarca);
    for (int py = 0; py < LadoCelda; py++) {
        int gy = gy0 + py;
        Color* f = b.Fila(gy) + gx0;
        for (int px = 0; px < LadoCelda; px++) {
            int gx = gx0 + px;
            // along: position along the lane; across: distance from the centre line side
            int along = vertical ? py : px;
            int lineaPx = vertical ? px : py;
            // Each lane paints one pixel of the line: the last column or row of role 2 and the
            // first of role 3, which touch and make it 2 wide. A dash covers 8..31 of each 40
            // pixels.
            bool linea = rol == 2 ? lineaPx == 39 : lineaPx == 0;
            bool hayMarca = linea && (continua || (along >= 8 && along < 32));
            if (parada) {
                // Stop bar across the lane, just short of the zebra.
                int hasta = (vertical ? (rol == 2 ? py : 39 - py) : (rol == 3 ? px : 39 - px));
                if (hasta >= 33 && hasta <= 36 && lineaPx >= 2 && lineaPx <= 37) hayMarca = true;
            }
            f[px] = hayMarca ? (c.spec ? marca : Matiza(marca, (RuidoPixel(gx, gy, 61) - 128) / 16))
                             : ColorAsfalto(gx, gy, c.spec);
        }
    }
}

// Zebra: white bars parallel to the traffic, the strip's ends left plain for the walker lights.
void PintaCebra(Banda& b, int cx, int cy, bool cruzaNS) {
    const Contexto& c = b.cx;
    const Mapa& m = c.mapa;
    const int gx0 = cx * LadoCelda, gy0 = cy * LadoCelda;
    // Offset of this cell in the 80-pixel strip.
    int base = cruzaNS ? (m.RolX[cx] == 3 ? 40 : 0) : (m.RolY[cy] == 3 ? 40 : 0);
    const Color marca = T(c, TMarca);
    for (int py = 0; py < LadoCelda; py++) {
        int gy = gy0 + py;
        Color* f = b.Fila(gy) + gx0;
        for (int px = 0; px < LadoCelda; px++) {
            int gx = gx0 + px;
            int a = base + (cruzaNS ? px : py), l = cruzaNS ? py : px;
            // In the Spectrum look the bars keep to its 4-pixel blocks.
            int a0 = c.spec ? 8 : 10;
            // Bars are 4 wide with gaps of 4. In the natural look they start at 10, 18 and so on
            // up to 66, eight in all, leaving 0..9 and 70..79 plain. In the Spectrum look they
            // start at 8, 16 and so on up to 64.
            bool barra = a >= a0 && a < a0 + 60 + (c.spec ? 4 : 0) && (a - a0) % 8 < 4 && l >= 4 && l < 36;
            f[px] = barra ? (c.spec ? marca : Matiza(marca, (RuidoPixel(gx, gy, 62) - 128) / 14))
                          : ColorAsfalto(gx, gy, c.spec);
        }
    }
}

// The railway: ballast, and two tracks of sleepers and rails where the trains run.
Color ColorVia(const Contexto& c, int x, int y) {
    // `ly` is the row within a track. Rails are tested before sleepers, so they lie on top, and a
    // pixel inside a track that is neither leaves the loop and becomes ballast.
    for (int top : {TrenOesteY, TrenEsteY}) {
        int ly = y - top;
        if (ly < 0 || ly >= TrenAlto) continue;
        if ((ly >= 9 && ly <= 11) || (ly >= 28 && ly <= 30)) {
            int nivel = (ly == 9 || ly == 28) ? 1 : ((ly == 11 || ly == 30) ? -1 : 0);
            return T(c, TRail, nivel);
        }
        // A sleeper takes 5 of every 12 pixels along x, in rows 3..36; its last column and its
        // bottom row are the shaded ones.
        if (ly >= 3 && ly <= 36 && x % 12 < 5) {
            return TX(c, TTraviesa, x, y, 10, 71, (x % 12 == 4 || ly == 36) ? -1 : 0);
        }
        break;
    }
    if (c.spec) return T(c, TBalasto);
    int g = RuidoPixel(x, y, 72);
    return Matiza(TBalasto.Normal, (g - 128) / 5 + Trunca((RuidoSuave(x, y, 9, 73) - 0.5f) * 20));
}

void PintaCelda(Banda& b, int cx, int cy) {
    // Writes only the 40 x 40 pixels of its own cell and looks at neighbours through their codes,
    // never their pixels. The order of cells and bands therefore does not affect the ground.
    Contexto& c = b.cx;
    const Mapa& m = c.mapa;
    const uint8_t cod = m.C(cx, cy);
    const int gx0 = cx * LadoCelda, gy0 = cy * LadoCelda;
    // Calls `f` with town coordinates first and cell coordinates after them. Textures use the
    // former, so that they run on across cells; borders use the latter.
    auto PorPixel = [&](auto&& f) {
        for (int py = 0; py < LadoCelda; py++) {
            Color* fila = b.Fila(gy0 + py) + gx0;
            for (int px = 0; px < LadoCelda; px++) fila[px] = f(gx0 + px, gy0 + py, px, py);
        }
    };
    switch (cod) {
    case CodEntradaO: case CodEntradaE: case CodEntradaS: case CodEntradaN: case CodCarril:
        PintaCarril(b, cx, cy);
        break;
    case CodCebraNS: PintaCebra(b, cx, cy, true); break;
    case CodCebraEO: PintaCebra(b, cx, cy, false); break;
    case CodCruce:
        PorPixel([&](int x, int y, int, int) { return ColorAsfalto(x, y, c.spec); });
        break;
    case CodAceraNS: case CodAceraEO: case CodEsquinaNO: case CodEsquinaNE: case CodEsquinaSO:
    case CodEsquinaSE:
        PintaAcera(b, cx, cy, true);
        break;
    case CodArcen:
        PintaAcera(b, cx, cy, false);
        break;
    case CodAgua: {
        // Shallows along the shores.
        const bool o = m.C(cx - 1, cy) != CodAgua, e = m.C(cx + 1, cy) != CodAgua;
        const bool n = m.C(cx, cy - 1) != CodAgua, s = m.C(cx, cy + 1) != CodAgua;
        PorPixel([&](int x, int y, int px, int py) {
            // `d` is the distance to the nearest side that is not water; diagonal neighbours are
            // not looked at. The lighter colour has a share of 0.5 at the shore, 0.25 at 15 pixels
            // and nothing from 30 on.
            int d = 99;
            if (o) d = std::min(d, px);
            if (e) d = std::min(d, 39 - px);
            if (n) d = std::min(d, py);
            if (s) d = std::min(d, 39 - py);
            Color k = ColorAgua(c, x, y);
            if (c.spec) return d < 4 ? T(c, TAgua, 1) : k;
            return d < 30 ? Mezcla(k, RGB(20, 120, 150), (30 - d) / 30.0f * 0.5f) : k;
        });
        break;
    }
    case CodOrilla: {
        bool playa = m.C(cx, cy + 1) == CodAgua;
        PorPixel([&](int x, int y, int, int py) {
            if (playa) {
                // The edge of the beach wavers with x only, so each column has one border. With a
                // noise of 0.4 it lies at 22 + 3 = 25: grass down to row 24, half and half in
                // 25..27, sand from 28.
                int borde = 22 + Trunca(RuidoSuave(x, 0, 23, 81) * 8);
                if (py >= borde + 3) return TX(c, TArena, x, y, 10, 82);
                if (py >= borde) return c.spec ? T(c, TArena) : Mezcla(ColorHierba(c, TCesped, x, y), T(c, TArena), 0.5f);
            }
            return ColorHierba(c, TCesped, x, y);
        });
        break;
    }
    case CodVia:
        PorPixel([&](int x, int y, int, int) { return ColorVia(c, x, y); });
        break;
    case CodSuelo:
        PorPixel([&](int x, int y, int, int) {
            if (c.spec) return T(c, TPradera);
            // Bare earth shows from a noise of 0.45 up: 0.55 gives a share of 0.3, and 0.8 is the
            // most, so some grass is left everywhere.
            float n = RuidoSuave(x, y, 30, 91);
            return Mezcla(ColorHierba(c, TPradera, x, y), TX(c, TTierra, x, y, 16, 92),
                          std::clamp((n - 0.45f) * 3, 0.0f, 0.8f));
        });
        break;
    case CodEdificios:
        PorPixel([&](int x, int y, int, int) {
            return c.spec ? T(c, TPatio) : Matiza(ColorLosas(TPatio, x, y, 40, c.spec), 0);
        });
        break;
    case CodNaves:
        PorPixel([&](int x, int y, int, int) {
            Color k = ColorLosas(THormigon, x, y, 40, c.spec);
            if (!c.spec && RuidoSuave(x, y, 26, 93) > 0.7f) k = Matiza(k, -14);
            return k;
        });
        break;
    case CodPlaza: case CodBaseTorre: case CodEstacion: case CodPlataforma: case CodAngar:
        PorPixel([&](int x, int y, int, int) {
            bool par = ((x / 20) + (y / 20)) % 2 == 0;
            return ColorLosas(par ? TBaldosa : Aclara(TBaldosa, -14), x, y, 20, c.spec);
        });
        break;
    case CodArboleda:
        PorPixel([&](int x, int y, int, int) { return ColorHierba(c, TPradera, x, y); });
        break;
    // Any code without a case of its own ends here, so a new kind of cell shows as lawn until it
    // gets one.
    default:  // houses, parks
        PorPixel([&](int x, int y, int, int) { return ColorHierba(c, TCesped, x, y); });
        break;
    }

    // The step down from a higher neighbour to the north or east casts a thin shadow.
    const int a = Altura(cod);
    // The sun stands to the upper right, so only higher neighbours to the east, the north and
    // between the two can shade this cell. Lower ones give 0.
    const int dE = std::max(0, Altura(m.C(cx + 1, cy)) - a);
    const int dN = std::max(0, Altura(m.C(cx, cy - 1)) - a);
    const int dNE = std::max(0, Altura(m.C(cx + 1, cy - 1)) - a);
    if (dE || dN || dNE) {
        // A pavement over a road, 4 pixels, gives a strip 2 wide and 3 high; a quay over water, 10
        // pixels, gives 6 and 8. The single test in the loop darkens a pixel once even where the
        // strips overlap.
        const int wE = RedondeaPar(dE * SombraX), hN = RedondeaPar(dN * SombraY);
        const int wD = RedondeaPar(dNE * SombraX), hD = RedondeaPar(dNE * SombraY);
        for (int py = 0; py < LadoCelda; py++) {
            Color* fila = b.Fila(gy0 + py) + gx0;
            for (int px = 0; px < LadoCelda; px++)
                if (px >= LadoCelda - wE || py < hN || (px >= LadoCelda - wD && py < hD))
                    fila[px] = Sombra(fila[px], c.spec);
        }
    }
}

// ---------------------------------------------------------------- objects

Color ColorTejado(const Contexto& c, const Objeto& o, int x, int y) {
    // The distances to the west, east, north and south edges drive all the roof styles. They are
    // never negative here, because DibujaObjeto only asks for pixels inside the object's box.
    const int lx = x - o.r.x0, ly = y - o.r.y0, w = o.r.Ancho(), h = o.r.Alto();
    const int dO = lx, dE = w - 1 - lx, dN = ly, dS = h - 1 - ly;
    const uint32_t sem = o.semilla;
    switch (o.estilo) {
    case ECristal: {
        if (std::min({dO, dE, dN, dS}) < 2) return T(c, TMetal, dN == 0 || dE == 0 ? 1 : -1);
        bool montante = (lx - 2) % 14 == 0 || (ly - 2) % 14 == 0;
        if (montante) return T(c, TMetal, -1);
        if (c.spec) return T(c, o.tono, ((lx + ly) / 20) % 3 == 0 ? 1 : 0);
        float reflejo = 0.5f + 0.5f * std::sin((lx - ly) * 0.05f + (sem & 7));
        return Mezcla(o.tono.Normal, RGB(170, 200, 220), reflejo * 0.35f);
    }
    case EDosAguasH: case EDosAguasV: {
        bool hz = o.estilo == EDosAguasH;
        // `a` runs across the ridge and `b` along it, so one piece of code serves both directions.
        // EDosAguasH has its ridge along x.
        int a = hz ? ly : lx, largo = hz ? h : w, b = hz ? lx : ly;
        int mitad = largo / 2;
        if (a == mitad || a == mitad - 1) return TX(c, o.tono, x, y, 6, sem, 2);  // ridge
        // North and east slopes face the sun.
        int nivel = a < mitad ? (hz ? 1 : -1) : (hz ? -1 : 1);
        // The outline is one step darker than its slope, which can take a shaded slope down to -2.
        if (a == 0 || a == largo - 1 || b == 0 || b == (hz ? w : h) - 1) nivel -= 1;
        // Tiles lie in courses of 5 pixels counted from the ridge, with joints every 9 pixels
        // along it. Odd courses shift by 4, so their joints do not line up with those of the even
        // ones.
        int fila = (a < mitad ? mitad - a : a - mitad) / 5;
        bool junta = (a < mitad ? mitad - a : a - mitad) % 5 == 0 || (b + (fila & 1) * 4) % 9 == 0;
        Color col = TX(c, o.tono, x, y, 10, sem, std::clamp(nivel, -2, 2));
        return (junta && !c.spec) ? Matiza(col, -18) : col;
    }
    case ECuatroAguas: {
        // The nearest edge decides which of the four slopes a pixel belongs to: 10 from the west
        // and 4 from the north is on the lit north slope. On a tie with the south or west edge the
        // shaded side wins.
        int m = std::min({dO, dE, dN, dS});
        int nivel = m == dN ? 1 : (m == dE ? 1 : -1);
        if (m == dS || m == dO) nivel = -1;
        // Equal distances on both axes mark the diagonals rising from the corners, which are drawn
        // as bright hips. The second condition adds the spot in the middle.
        bool arista = std::abs(std::min(dN, dS) - std::min(dO, dE)) <= 0 ||
                      (std::min(dN, dS) > h / 2 - 2 && std::min(dO, dE) > w / 2 - 2);
        if (arista) return TX(c, o.tono, x, y, 6, sem, 2);
        Color col = TX(c, o.tono, x, y, 10, sem, nivel);
        if (!c.spec && (m % 5 == 0)) col = Matiza(col, -16);
        if (!c.spec && m == dE) col = Matiza(col, -10);
        return col;
    }
    case EChapaH: case EChapaV: {
        int a = o.estilo == EChapaH ? ly : lx;
        if (std::min({dO, dE, dN, dS}) < 2) return T(c, o.tono, dN == 0 || dE == 0 ? 1 : -1);
        // Skylights every 48 pixels across the ribs.
        int b = o.estilo == EChapaH ? lx : ly;
        if ((b % 48) >= 20 && (b % 48) < 28 && a > 6 && a < (o.estilo == EChapaH ? h : w) - 7)
            return c.spec ? T(c, TPiscina) : Mezcla(RGB(150, 180, 196), RGB(220, 232, 236), ((a / 3) & 1) * 0.4f);
        // The ribs repeat every 6 pixels with one lit and one shaded line, and the skylights above
        // were returned before, so they interrupt the ribs.
        int k = a % 6;
        return TX(c, o.tono, x, y, 5, sem, k == 0 ? 1 : (k == 3 ? -1 : 0));
    }
    case EBoveda: {
        // A barrel vault along x: bright on its north half, falling off to the south.
        if (std::min({dO, dE}) < 3) return T(c, TMetal, dE < 3 ? 1 : -1);
        // `t` is the share of the way from north to south. On a hall 219 rows high, row 60 has t =
        // 0.28 and is lit, while row 200 has t = 0.92 and is shaded.
        float t = (ly + 0.5f) / h;
        int nivel = t < 0.15f ? 0 : (t < 0.5f ? 1 : (t < 0.85f ? 0 : -1));
        if (lx % 16 == 0) return T(c, TMetal, -1);
        return TX(c, o.tono, x, y, 4, sem, nivel);
    }
    default: {  // flat roof with a parapet
        const int p = 3;
        int m = std::min({dO, dE, dN, dS});
        // The parapet takes the outer 3 pixels. The darker strip after it covers 3 more rows along
        // the north and 2 more columns along the east, for its shadow on the roof.
        if (m < p) {
            int nivel = (m == 0 && (dN == 0 || dE == 0)) ? 1 : ((m == 0) ? -1 : 0);
            return TX(c, Aclara(o.tono, 14), x, y, 6, sem, nivel);
        }
        // The parapet shades the roof along its north and east sides.
        if (dN < p + 3 || dE < p + 2) return TX(c, o.tono, x, y, 6, sem, -1);
        Color col = TX(c, o.tono, x, y, 7, sem);
        if (!c.spec && RuidoPixel(x, y, sem) > 250) col = Matiza(col, 22);
        return col;
    }
    }
}

Color ColorCaja(const Contexto& c, const Objeto& o, int x, int y) {
    const int lx = x - o.r.x0, ly = y - o.r.y0, w = o.r.Ancho(), h = o.r.Alto();
    // The top and right edges are tested first, so they keep the light at the two corners they
    // share with the shaded edges.
    int nivel = (ly == 0 || lx == w - 1) ? 1 : ((lx == 0 || ly == h - 1) ? -1 : 0);
    switch (o.estilo) {
    case EClima: {
        // The fan fits the shorter side and keeps 2 pixels clear: a box of 20 x 12 has a fan of
        // radius 4. Its blades are a cross 2 pixels wide at most.
        float r = std::min(w, h) * 0.5f - 2;
        float dx = lx + 0.5f - w * 0.5f, dy = ly + 0.5f - h * 0.5f;
        if (nivel == 0 && dx * dx + dy * dy < r * r) {
            bool aspa = std::abs(dx) < 1 || std::abs(dy) < 1;
            return T(c, TPatio, aspa ? 0 : -2);
        }
        return TX(c, o.tono, x, y, 4, o.semilla, nivel);
    }
    case EContenedor: {
        bool w2 = w > h;
        int a = w2 ? lx : ly;
        if (nivel == 0 && a % 4 == 0) nivel = -1;
        return TX(c, o.tono, x, y, 5, o.semilla, nivel);
    }
    case ESeto:
        return TX(c, TSeto, x, y, 30, o.semilla, nivel == 1 ? 1 : (RuidoPixel(x, y, 5) > 180 ? 1 : nivel));
    default:
        return TX(c, o.tono, x, y, 5, o.semilla, nivel);
    }
}

Color ColorCopa(const Contexto& c, const Objeto& o, const DiscoCopa& d, int x, int y) {
    // The disc is treated as a half sphere: dx and dy are in radii and nz is the height above the
    // ground plane, so `luz` is the usual product of normal and light. The max keeps the root from
    // a slightly negative value at the rim.
    float dx = (x + 0.5f - d.cx) / d.r, dy = (y + 0.5f - d.cy) / d.r;
    float q = 1 - dx * dx - dy * dy;
    float nz = std::sqrt(std::max(q, 0.0f));
    float luz = dx * LuzX + dy * LuzY + nz * LuzZ;  // unit sphere normal against the sun
    if (o.estilo == EDeposito) {
        float r = std::sqrt(dx * dx + dy * dy);
        if (r > 0.86f) return T(c, o.tono, luz > 0.55f ? 1 : -1);
        if (std::abs(r - 0.5f) < 0.04f) return T(c, o.tono, -1);
        return T(c, o.tono, luz > 0.75f ? 1 : 0);
    }
    // Leaf clumps.
    float hojas = RuidoSuave(x, y, 4, o.semilla) - 0.5f;
    float v = luz + hojas * 0.5f;
    if (c.spec) return T(c, o.tono, v > 0.22f ? 1 : 0);
    // A leaf with v = 0.6 keeps its own colour, as 0.55 + 0.45 = 1. Lower values darken it, and
    // above 0.85 the excess is the share of a yellower green: v = 0.95 mixes in 10 %.
    float f = 0.55f + v * 0.75f;
    return Mezcla(Escala(o.tono.Normal, f), RGB(120, 200, 40), std::max(0.0f, v - 0.85f));
}

// Flat things: colour of a pixel inside the object's shape, or 0xFFFFFFFF when outside.
constexpr Color Fuera = 0xFFFFFFFFu;

Color ColorPlano(const Contexto& c, const Objeto& o, int x, int y) {
    const int lx = x - o.r.x0, ly = y - o.r.y0, w = o.r.Ancho(), h = o.r.Alto();
    if (o.forma == Forma::Elipse || o.forma == Forma::Anillo || o.estilo == EHelipuerto) {
        float rx = w * 0.5f, ry = h * 0.5f;
        // Coordinates are scaled so that the ellipse is a unit circle, whatever its proportions.
        // Pixels with q > 1 return Fuera and leave the ground as it is, which gives the box its
        // round outline.
        float dx = (lx + 0.5f - rx) / rx, dy = (ly + 0.5f - ry) / ry;
        float q = dx * dx + dy * dy;
        if (q > 1) return Fuera;
        if (o.forma == Forma::Anillo) {
            // The width comes off both radii, so `grosor` must be smaller than half the shorter
            // side. Parque keeps to this by making a ring only above 120 pixels, with a width of
            // 9.
            float rx2 = rx - o.grosor, ry2 = ry - o.grosor;
            float ex = (lx + 0.5f - rx) / rx2, ey = (ly + 0.5f - ry) / ry2;
            if (ex * ex + ey * ey < 1) return Fuera;
            return TX(c, TGrava, x, y, 18, 101);
        }
        // The rim is 3 pixels on the shorter radius, kept as a share of it: radius 30 gives 0.9.
        // As q is a squared distance, it is compared with the square, 0.81.
        float borde = 1 - 3.0f / std::min(rx, ry);
        switch (o.estilo) {
        case EEstanque:
            if (q > borde * borde) return TX(c, TPiedra, x, y, 12, 102, dy < 0 ? 1 : -1);
            return ColorAgua(c, x, y);
        case EHelipuerto: {
            if (q > borde * borde) return T(c, TMarca);
            float ax = std::abs(lx + 0.5f - rx), ay = std::abs(ly + 0.5f - ry);
            // The H scales with the pad. At radius 40, k = 16: the uprights stand 7.2 to 12 pixels
            // either side of the centre, and the crossbar joins them with a fixed thickness.
            float k = std::min(rx, ry) * 0.4f;
            bool hache = ay < k && ((ax > k * 0.45f && ax < k * 0.75f) || (ax < k * 0.75f && ay < 2.5f));
            return hache ? T(c, TMarca) : T(c, TPatio, 1);
        }
        case EFlores:
            if (RuidoPixel(x / 2, y / 2, o.semilla) > 150)
                return T(c, Flores[RuidoPixel(x / 3, y / 3, o.semilla + 1) % 4]);
            return TX(c, TSeto, x, y, 20, 103);
        default:
            return TX(c, o.tono, x, y, 10, o.semilla);
        }
    }
    switch (o.estilo) {
    case EAparcamiento: {
        bool filas = w >= h;  // bays across the long side
        // `a` runs along the long side and `b` into the depth. Bay lines stand every 18 pixels and
        // reach 22 in from both long edges: with a depth of 80 an aisle of 36 stays free in the
        // middle.
        int a = filas ? lx : ly, b = filas ? ly : lx, largo = filas ? h : w;
        bool linea = (a % 18 == 0 && (b < 22 || b >= largo - 22)) || b == 0 || b == largo - 1;
        return linea ? T(c, TMarca) : ColorAsfalto(x, y, c.spec);
    }
    case ESendero:
        return TX(c, TGrava, x, y, 18, 104, (lx == 0 || ly == 0) ? -1 : 0);
    case EArenaJuegos:
        return TX(c, TArena, x, y, 16, 105);
    case EPiscina:
        if (lx < 3 || ly < 3 || lx >= w - 3 || ly >= h - 3) return T(c, TPiedra, 1);
        if (c.spec) return T(c, TPiscina);
        return Mezcla(TPiscina.Normal, RGB(230, 245, 250), ((x + y / 2) / 5) % 5 == 0 ? 0.35f : 0);
    case ECultivo: {
        bool hz = w >= h;
        int a = hz ? ly : lx;
        return TX(c, (a / 5) % 2 ? o.tono : Aclara(o.tono, -20), x, y, 14, o.semilla);
    }
    case EJardin:
        return ColorHierba(c, TCesped, x, y);
    case EMarco: {
        // A frame of stone round an opening (the escalator's well).
        int m = std::min({lx, ly, w - 1 - lx, h - 1 - ly});
        return TX(c, TPiedra, x, y, 8, 106, m == 0 ? ((lx == 0 || ly == h - 1) ? -1 : 1) : 0);
    }
    case ERejilla:
        return ((lx / 4 + ly / 4) % 2) ? T(c, TMetal, -1) : T(c, TMetal, -2);
    default:
        return TX(c, o.tono, x, y, 8, o.semilla);
    }
}

// The tower's top: a deck with a railing, the landing square and its rings.
Color ColorTorre(const Contexto& c, int x, int y) {
    // Works from the platform's constants instead of the object's box, so Construye must place the
    // tower with the same ones.
    const int lx = x - PlataformaX, ly = y - PlataformaY, L = PlataformaLado;
    const int dO = lx, dE = L - 1 - lx, dN = ly, dS = L - 1 - ly;
    int m = std::min({dO, dE, dN, dS});
    // From the edge inwards there are 2 pixels of rail, 2 of posts (3 in every 20 pixels) and 2 of
    // dark gap. The deck starts at 6.
    if (m < 6) {
        // Railing: a lit rail on a darker rim, posts every 20 pixels.
        if (m < 2) return T(c, TMetal, (dN < 2 || dE < 2) ? 1 : -1);
        if (m < 4) return (lx % 20 < 3 || ly % 20 < 3) ? T(c, TMetal) : T(c, TPatio, -1);
        return T(c, TAsfalto, 1);
    }
    // The rail's own shadow on the deck along the north and east edges.
    bool sombra = dN < 9 || dE < 8;
    const int px = x - PistaX, py = y - PistaY;
    Color col;
    if (px >= 0 && py >= 0 && px < PistaLado && py < PistaLado) {
        int k = std::min({px, py, PistaLado - 1 - px, PistaLado - 1 - py});
        // The rings are centred on a point of the beacon, not on the landing square, so moving the
        // beacon takes them with it. They lie at radii 66 and 56, about 6 and 3 pixels wide.
        float dx = x + 0.5f - (PinchoX + 32), dy = y + 0.5f - (PinchoY + 32);
        float r = std::sqrt(dx * dx + dy * dy);
                if (k < 6) col = ((px + py) / 12) % 2 ? T(c, TAmarillo) : T(c, TAsfalto, -1);
        else if (std::abs(r - 66) < 3 || std::abs(r - 56) < 1.5f) col = T(c, TMarca);
        else col = TX(c, TPista, x, y, 10, 111);
    } else {
        bool junta = (lx % 24 == 0) || (ly % 24 == 0);
        col = junta ? T(c, TPlataforma, -1) : TX(c, TPlataforma, x, y, 12, 112);
    }
    return sombra ? Sombra(col, c.spec) : col;
}

// ---------------------------------------------------------------- blocks

Rect RectManzana(const TipoManzana& m) {
    // X1 and Y1 are the last cells of the block, not one past it: cells 3 to 5 become pixels
    // 120..239.
    return {m.X0 * LadoCelda, m.Y0 * LadoCelda, m.X1 * LadoCelda + LadoCelda - 1,
            m.Y1 * LadoCelda + LadoCelda - 1};
}

// Cuts a rectangle into lots no larger than `maxLado`, leaving `hueco` pixels between them.
void Parcela(const Rect& r, Azar& az, int maxLado, int minLado, int hueco, std::vector<Rect>& v) {
    // Cuts across the longer side and treats both parts the same way until none is too long. A
    // width of 400 with a cut at 50 % and a gap of 10 gives lots of 200 and 190. A piece too short
    // for two lots of `minLado` is kept whole, even if it exceeds `maxLado`.
    int w = r.Ancho(), h = r.Alto();
    bool corta = w > maxLado || h > maxLado;
    bool enX = w >= h;
    int total = enX ? w : h;
    if (!corta || total < 2 * minLado + hueco) {
        v.push_back(r);
        return;
    }
    int corte = total * az.Entre(38, 62) / 100;
    // Keeps both parts at least `minLado` long. The test above ensures that the lower bound does
    // not exceed the upper one, which std::clamp requires.
    corte = std::clamp(corte, minLado, total - minLado - hueco);
    if (enX) {
        Parcela({r.x0, r.y0, r.x0 + corte - 1, r.y1}, az, maxLado, minLado, hueco, v);
        Parcela({r.x0 + corte + hueco, r.y0, r.x1, r.y1}, az, maxLado, minLado, hueco, v);
    } else {
        Parcela({r.x0, r.y0, r.x1, r.y0 + corte - 1}, az, maxLado, minLado, hueco, v);
        Parcela({r.x0, r.y0 + corte + hueco, r.x1, r.y1}, az, maxLado, minLado, hueco, v);
    }
}

// Boxes on a flat roof: air conditioners, a stair housing, now and then a tank.
void Azotea(Escena& e, const Rect& t, Azar& az) {
    // Besides keeping boxes off the parapet, the 8 pixels hold their shadows on the roof: a
    // housing 9 high casts 5.4 to the left and 7.2 down.
    Rect dentro = Encoge(t, 8);
    if (dentro.Ancho() < 24 || dentro.Alto() < 24) return;
    // One box, and one more for each full 7000 square pixels: a roof of 140 x 100 tries three. A
    // box too large for the roof is left out after its size has been drawn.
    int n = 1 + t.Ancho() * t.Alto() / 7000;
    for (int i = 0; i < n; i++) {
        int w = az.Entre(10, 22), h = az.Entre(8, 16);
        if (w >= dentro.Ancho() || h >= dentro.Alto()) continue;
        int x = az.Entre(dentro.x0, dentro.x1 - w), y = az.Entre(dentro.y0, dentro.y1 - h);
        bool caseta = i == 0 && az.Entre(0, 2) == 0;
        uint32_t semilla = az.Entero();
        int alto = caseta ? 9 : az.Entre(4, 6);
        e.Pon(Forma::Caja, caseta ? ECaseta : EClima, {x, y, x + w - 1, y + h - 1},
              caseta ? Azoteas[0] : TMetal, alto, 1, semilla);
    }
    if (t.Ancho() > 70 && t.Alto() > 70 && az.Entre(0, 3) == 0) {
        float r = float(az.Entre(6, 9));
        float y = float(az.Entre(dentro.y0 + 10, dentro.y1 - 10));
        e.Arbol(float(az.Entre(dentro.x0 + 10, dentro.x1 - 10)), y, r, TMetal, az, EDeposito, 1, 10);
    }
}

void Oficinas(Escena& e, const Rect& m, Azar& az) {
    // Taller towards the middle of the town.
    float dx = (m.x0 + m.x1) * 0.5f - 3100, dy = (m.y0 + m.y1) * 0.5f - 2600;
    // Falls from 1 at the centre to 0 at 2600 pixels and stays there. Halfway out it is 0.5, which
    // makes the buildings 18 + 25 = 43 high plus a roll of up to 30.
    float cerca = std::max(0.0f, 1 - std::sqrt(dx * dx + dy * dy) / 2600);
    std::vector<Rect> lotes;
    Parcela(Encoge(m, 6), az, 210, 50, az.Entre(8, 12), lotes);
    for (const Rect& l : lotes) {
        int tirada = az.Entre(0, 99);
        // A lot too small for what it rolled falls through to the next tests, so a narrow one that
        // should have been a car park may become a garden or a building.
        if (tirada < 8 && l.Ancho() >= 50 && l.Alto() >= 50) {
            e.Pon(Forma::Losa, EAparcamiento, Encoge(l, 2), TAsfalto, 0, 0, az.Entero());
            continue;
        }
        if (tirada < 14 && l.Ancho() >= 40 && l.Alto() >= 40) {
            e.Pon(Forma::Losa, EJardin, l, TCesped, 0, 0, az.Entero());
            for (int i = 0; i < 3; i++) {
                const Tono& copa = Elige(Copas, az);
                float radio = float(az.Entre(8, 12)), y = float(az.Entre(l.y0 + 12, l.y1 - 12));
                e.Arbol(float(az.Entre(l.x0 + 12, l.x1 - 12)), y, radio, copa, az);
            }
            continue;
        }
        Rect t = Encoge(l, az.Entre(0, 3));
        int alto = Trunca(18 + cerca * 50) + az.Entre(0, 30);
        int estilo = az.Entre(0, 99);
        if (estilo < 14) {
            e.Pon(Forma::Edificio, ECristal, t, {RGB(64, 98, 120), Sp(TintaCian)}, alto, 0, az.Entero());
        } else if (estilo < 22 && t.Ancho() < 130 && t.Alto() < 130) {
            uint32_t semilla = az.Entero();
            e.Pon(Forma::Edificio, ECuatroAguas, t, Elige(Tejas, az), alto / 2 + 8, 0, semilla);
        } else {
            uint32_t semilla = az.Entero();
            e.Pon(Forma::Edificio, EPlano, t, Elige(Azoteas, az), alto, 0, semilla);
            // A roof gets either a helipad or the boxes of Azotea, never both. The pad is on level
            // 1, so it is painted after the roof under it.
            if (t.Ancho() >= 110 && t.Alto() >= 110 && alto > 64 && az.Entre(0, 5) == 0) {
                int r = std::min(t.Ancho(), t.Alto()) / 2 - 16;
                int cx = (t.x0 + t.x1) / 2, cy = (t.y0 + t.y1) / 2;
                e.Pon(Forma::Elipse, EHelipuerto, {cx - r, cy - r, cx + r, cy + r}, TMarca, 0, 1,
                      az.Entero());
            } else {
                Azotea(e, t, az);
            }
        }
    }
}

void Casas(Escena& e, const Rect& m, Azar& az) {
    Rect r = Encoge(m, 4);
    // Adding 40 before dividing by 84 rounds to about the nearest number of lots, with at least
    // one. A block 320 wide leaves 312, hence 352 / 84 = 4 lots of 78 pixels.
    int nx = std::max(1, (r.Ancho() + 40) / 84), ny = std::max(1, (r.Alto() + 40) / 84);
    for (int j = 0; j < ny; j++)
        for (int i = 0; i < nx; i++) {
            // Both ends come from the same multiplication, so each lot ends one pixel before the
            // next begins and the remainder of the division is spread over them.
            Rect l{r.x0 + r.Ancho() * i / nx, r.y0 + r.Alto() * j / ny,
                   r.x0 + r.Ancho() * (i + 1) / nx - 1, r.y0 + r.Alto() * (j + 1) / ny - 1};
            // Hedges between the lots.
            if (i + 1 < nx) e.Pon(Forma::Caja, ESeto, {l.x1 - 1, l.y0, l.x1 + 1, l.y1}, TSeto, 3, 0, az.Entero());
            if (j + 1 < ny) e.Pon(Forma::Caja, ESeto, {l.x0, l.y1 - 1, l.x1, l.y1 + 1}, TSeto, 3, 0, az.Entero());
            // A lot must be at least 50 wide and 48 high, or the upper limits drop below the lower
            // ones of 34 and 30.
            int hw = az.Entre(34, std::min(54, l.Ancho() - 16)), hh = az.Entre(30, std::min(48, l.Alto() - 18));
            int x = az.Entre(l.x0 + 6, l.x1 - 6 - hw);
            // Facing the nearer street.
            bool arriba = j == 0 || (j != ny - 1 && az.Entre(0, 1));
            // The first row of lots faces north, the last one south, and rows between them take
            // either side by a draw. The house stands 8 to 12 pixels from the street it faces.
            int y = arriba ? l.y0 + az.Entre(8, 12) : l.y1 - az.Entre(8, 12) - hh;
            Rect casa{x, y, x + hw - 1, y + hh - 1};
            // One roof in a few is hipped; the others have their ridge along the longer side of
            // the house.
            Estilo techo = az.Entre(0, 3) == 0 ? ECuatroAguas : (hw >= hh ? EDosAguasH : EDosAguasV);
            uint32_t semilla = az.Entero();
            int alto = az.Entre(12, 18);
            e.Pon(Forma::Edificio, techo, casa, Elige(Tejas, az), alto, 0, semilla);
            std::vector<Rect> libre;
            // The boxes in this lot that trees must avoid: the house with 4 pixels round it, the
            // drive, the pool with 3, and the trees already planted. It is local and separate from
            // Escena::ocupado.
            libre.push_back(Encoge(casa, -4));
            // Drive to the street.
            int dx0 = az.Entre(0, 1) ? casa.x0 - 14 : casa.x1 + 2;
            // The drive is 12 wide and needs 2 pixels to spare inside the lot. If the side drawn
            // has no room, the house goes without one; the other side is not tried.
            if (dx0 >= l.x0 + 2 && dx0 + 12 <= l.x1 - 2) {
                Rect camino = arriba ? Rect{dx0, l.y0 + 1, dx0 + 11, casa.y1}
                                     : Rect{dx0, casa.y0, dx0 + 11, l.y1 - 1};
                e.Pon(Forma::Losa, ESendero, camino, TGrava, 0, 0, az.Entero());
                libre.push_back(camino);
            }
            // The back garden: a pool now and then, and trees.
            Rect fondo = arriba ? Rect{l.x0 + 4, casa.y1 + 6, l.x1 - 4, l.y1 - 4}
                                : Rect{l.x0 + 4, l.y0 + 4, l.x1 - 4, casa.y0 - 6};
            if (fondo.Ancho() > 30 && fondo.Alto() > 22 && az.Entre(0, 6) == 0) {
                int pw = az.Entre(18, 26), ph = az.Entre(12, 16);
                int px = az.Entre(fondo.x0, fondo.x1 - pw), py = az.Entre(fondo.y0, fondo.y1 - ph);
                Rect p{px, py, px + pw - 1, py + ph - 1};
                e.Pon(Forma::Losa, EPiscina, p, TPiscina, 0, 0, az.Entero());
                libre.push_back(Encoge(p, -3));
            }
            int arboles = az.Entre(0, 3);
            // `arboles` counts down as trees are planted, so the limit on tries shrinks too: with
            // 2 wanted there are up to 6 tries, but once one stands only the first 3 count. A
            // crowded lot simply ends with fewer trees.
            for (int k = 0; k < arboles * 3 && arboles > 0; k++) {
                float rad = float(az.Entre(7, 12));
                float cx = float(az.Entre(l.x0 + 6, l.x1 - 6)), cy = float(az.Entre(l.y0 + 6, l.y1 - 6));
                Rect caja{Suelo(cx - rad), Suelo(cy - rad), Suelo(cx + rad), Suelo(cy + rad)};
                bool ok = true;
                for (const Rect& o : libre) ok = ok && !Solapan(o, caja);
                if (!ok) continue;
                e.Arbol(cx, cy, rad, Elige(Copas, az), az);
                libre.push_back(caja);
                if (--arboles == 0) break;
            }
        }
}

void Naves(Escena& e, const Rect& m, Azar& az) {
    std::vector<Rect> lotes;
    Parcela(Encoge(m, 8), az, 320, 90, 16, lotes);
    for (const Rect& l : lotes) {
        int mo = az.Entre(8, 30), me = az.Entre(8, 30), mn = az.Entre(8, 34), ms = az.Entre(8, 34);
        Rect n{l.x0 + mo, l.y0 + mn, l.x1 - me, l.y1 - ms};
        if (n.Ancho() < 40 || n.Alto() < 40) n = Encoge(l, 6);
        // The ribs run across the shorter side: a wide shed takes EChapaV, whose pattern repeats
        // along x.
        Estilo techo = n.Ancho() >= n.Alto() ? EChapaV : EChapaH;
        uint32_t semilla = az.Entero();
        int alto = az.Entre(16, 28);
        e.Pon(Forma::Edificio, techo, n, Elige(Chapas, az), alto, 0, semilla);
        // Containers in the widest yard.
        int margen[4] = {mo, me, mn, ms};
        // The index gives the yard: 0 west, 1 east, 2 north, 3 south, and the first one wins a
        // tie. West and east yards stack their containers upright in a column, the others lay them
        // in a row.
        int k = int(std::max_element(margen, margen + 4) - margen);
        if (margen[k] >= 20) {
            bool vertical = k < 2;
            int x = k == 0 ? l.x0 + 4 : (k == 1 ? n.x1 + 5 : l.x0 + 6);
            int y = k == 2 ? l.y0 + 4 : (k == 3 ? n.y1 + 5 : l.y0 + 6);
            for (int i = 0; i < 12; i++) {
                Rect c = vertical ? Rect{x, y, x + 11, y + 29} : Rect{x, y, x + 29, y + 11};
                if (c.x1 > l.x1 - 4 || c.y1 > l.y1 - 4) break;
                // A roll of 0 leaves the place empty, yet the position still moves on by 34, so
                // the row shows gaps. A container is 30 long, which leaves 4 between neighbours.
                if (az.Entre(0, 4)) {
                    uint32_t semilla = az.Entero();
                    int alto = az.Entre(6, 8);
                    e.Pon(Forma::Caja, EContenedor, c, Elige(Contenedores, az), alto, 0, semilla);
                }
                if (vertical) y += 34; else x += 34;
            }
        } else if (az.Entre(0, 2) == 0 && n.Ancho() > 80) {
            for (int i = 0; i < 2; i++)
                e.Arbol(float(l.x1 - 18), float(n.y0 + 20 + i * 36), 14, TMetal, az, EDeposito, 0, 22);
        }
    }
}

// Flat things that keep trees away.
void Reserva(Escena& e, Forma f, Estilo est, const Rect& r, const Tono& t, Azar& az, float grosor = 0) {
    Objeto& o = e.Pon(f, est, r, t, 0, 0, az.Entero());
    o.grosor = grosor;
    // A ring is not reserved, because its box would bar trees from the whole area inside it.
    // Arboles checks it with LejosDelAnillo instead.
    if (f != Forma::Anillo) e.ocupado.push_back(Encoge(r, -2));
}

bool LejosDelAnillo(const Rect& anillo, float grosor, float x, float y, float r) {
    float rx = anillo.Ancho() * 0.5f, ry = anillo.Alto() * 0.5f;
    float cx = anillo.x0 + rx, cy = anillo.y0 + ry;
    // Distance in units of the ellipse: 1 on the outer edge of the path. The path lies inwards
    // from there, so the inner margin is wider than the outer. With a radius of 100, a width of 9
    // and a tree of 12, pasoR = 0.25: trees may stand below 0.75 or above 1.15.
    float d = std::sqrt(((x - cx) / rx) * ((x - cx) / rx) + ((y - cy) / ry) * ((y - cy) / ry));
    float pasoR = (r + grosor + 4) / std::min(rx, ry);
    return d > 1 + pasoR * 0.6f || d < 1 - pasoR;
}

void Arboles(Escena& e, const Rect& zona, Azar& az, int cuantos, int rMin, int rMax,
             const Rect* anillo = nullptr, float grosor = 0) {
    // Gives up after four tries per tree wanted, so a full park gets fewer trees and the loop
    // always ends.
    for (int k = 0, puestos = 0; k < cuantos * 4 && puestos < cuantos; k++) {
        float r = float(az.Entre(rMin, rMax));
        float x = az.Entre(zona.x0 + r, zona.x1 - r), y = az.Entre(zona.y0 + r, zona.y1 - r);
        Rect caja{Suelo(x - r), Suelo(y - r), Suelo(x + r), Suelo(y + r)};
        if (!e.Libre(caja)) continue;
        if (anillo && !LejosDelAnillo(*anillo, grosor, x, y, r)) continue;
        e.Arbol(x, y, r, Elige(Copas, az), az);
        // Only the core of the crown is reserved, half a radius less on each side, so neighbouring
        // crowns may overlap a little as in a real grove.
        e.ocupado.push_back(Encoge(caja, Trunca(r * 0.5f)));
        puestos++;
    }
}

void Parque(Escena& e, const Rect& m, Azar& az) {
    // The order matters twice: later flat things cover earlier ones, so pond and beds lie over the
    // paths, and the trees come last because they avoid only what is already reserved.
    Rect r = Encoge(m, 4);
    int cx = (r.x0 + r.x1) / 2, cy = (r.y0 + r.y1) / 2;
    Reserva(e, Forma::Losa, ESendero, {r.x0, cy - 5, r.x1, cy + 5}, TGrava, az);
    Reserva(e, Forma::Losa, ESendero, {cx - 5, r.y0, cx + 5, r.y1}, TGrava, az);
    Rect anillo = Encoge(r, std::min(r.Ancho(), r.Alto()) / 5);
    bool conAnillo = anillo.Ancho() > 120 && anillo.Alto() > 120;
    if (conAnillo) Reserva(e, Forma::Anillo, ESendero, anillo, TGrava, az, 9);
    if (r.Ancho() >= 300 && r.Alto() >= 300) {
        // A pond in one quarter, inside the ring path when there is one.
        float qx = conAnillo ? anillo.Ancho() * 0.5f : r.Ancho() * 0.4f;
        float qy = conAnillo ? anillo.Alto() * 0.5f : r.Alto() * 0.4f;
        // With a half width of 150 the pond is about 78 wide and centred about 63 from the middle,
        // so it spans roughly 24..102: clear of the central path and inside the ring.
        int w = Trunca(qx * 0.52f), h = Trunca(qy * 0.52f);
        int x = cx + (az.Entre(0, 1) ? 1 : -1) * Trunca(qx * 0.42f) - w / 2;
        int y = cy + (az.Entre(0, 1) ? 1 : -1) * Trunca(qy * 0.42f) - h / 2;
        Reserva(e, Forma::Elipse, EEstanque, {x, y, x + w, y + h}, TAgua, az);
    }
    for (int i = 0; i < 4; i++) {
        int rad = az.Entre(9, 15);
        // The two low bits of `i` choose the side on each axis, one bed per quarter. A bed's near
        // edge is 14 pixels from the centre lines, while the paths reach only 5.
        int x = cx + (i & 1 ? 1 : -1) * (14 + rad), y = cy + (i & 2 ? 1 : -1) * (14 + rad);
        Reserva(e, Forma::Elipse, EFlores, {x - rad, y - rad, x + rad, y + rad}, TSeto, az);
    }
    if (r.Ancho() > 200 && r.Alto() > 200) {
        int x = r.x0 + 20, y = r.y1 - 60;
        Reserva(e, Forma::Losa, EArenaJuegos, {x, y, x + 44, y + 34}, TArena, az);
    }
    // Asks for one tree per 2000 square pixels: 45 in a park of 300 x 300. The last argument must
    // equal the ring width given above.
    Arboles(e, r, az, r.Ancho() * r.Alto() / 2000, 8, 17, conAnillo ? &anillo : nullptr, 9);
}

void Plaza(Escena& e, const Rect& m, Azar& az) {
    Rect r = Encoge(m, 6);
    int cx = (r.x0 + r.x1) / 2, cy = (r.y0 + r.y1) / 2;
    int rad = std::clamp(std::min(r.Ancho(), r.Alto()) / 5, 16, 46);
    e.Pon(Forma::Fuente, EEstanque, {cx - rad, cy - rad, cx + rad, cy + rad}, TPiedra, 4, 0, az.Entero());
    // Rows of trees along the edges.
    for (int x = r.x0 + 18; x <= r.x1 - 18; x += 40) {
        e.Arbol(float(x), float(r.y0 + 16), 11, Copas[1], az);
        e.Arbol(float(x), float(r.y1 - 16), 11, Copas[1], az);
    }
    // Starts at 56, one step of 40 beyond the 16 of the top row, so the corners are not planted
    // twice.
    for (int y = r.y0 + 56; y <= r.y1 - 56; y += 40) {
        e.Arbol(float(r.x0 + 16), float(y), 11, Copas[1], az);
        e.Arbol(float(r.x1 - 16), float(y), 11, Copas[1], az);
    }
    for (int i = 0; i < 4; i++) {
        int bx = cx + (i & 1 ? rad + 14 : -rad - 26), by = cy + (i & 2 ? 18 : -22);
        e.Pon(Forma::Caja, EBanco, {bx, by, bx + 11, by + 3}, TMadera, 2, 0, az.Entero());
    }
}

void Arboleda(Escena& e, const Mapa& mapa, const Rect& m, Azar& az) {
    for (int y = m.y0 + 10; y <= m.y1 - 10; y += 22)
        for (int x = m.x0 + 10; x <= m.x1 - 10; x += 22) {
            // The broad noise leaves clearings below 0.40 and thins the rest: at 0.5 a tree stands
            // when the roll is 60 or less. The draw is skipped in clearings.
            float n = Ruido(float(x), float(y), 170, 301);
            if (n < 0.40f || az.Entre(0, 99) > Trunca(n * 120)) continue;
            float r = float(az.Entre(9, 16));
            float tx = x + az.Entre(-7.0f, 7.0f), ty = y + az.Entre(-7.0f, 7.0f);
            // Only on the wooded margin: not on the embankment, never over a pavement.
            bool ok = true;
            for (int k = 0; k < 4 && ok; k++) {
                // All four corners of the crown's box must lie on wooded cells. The explicit range
                // check is needed because Mapa::C answers for the border cell when asked off the
                // map, and would let a tree hang over the edge.
                int qx = Suelo((tx + (k & 1 ? r : -r)) / LadoCelda), qy = Suelo((ty + (k & 2 ? r : -r)) / LadoCelda);
                ok = mapa.C(qx, qy) == CodArboleda && qx >= 0 && qy >= 0 && qx < CeldasLado && qy < CeldasLado;
            }
            if (ok) e.Arbol(tx, ty, r, Elige(Copas, az), az);
        }
}

void Orilla(Escena& e, Azar& az) {
    // Taken from the lake's constants and not from the block, so the block in the list only
    // triggers this. The strip ends on the row above the water.
    Rect r{LagoX0 * LadoCelda, OrillaY0 * LadoCelda, LagoX1 * LadoCelda + 39, LagoY0 * LadoCelda - 1};
    int paseo = r.y0 + 98;
    e.Pon(Forma::Losa, ESendero, {r.x0, paseo, r.x1, paseo + 11}, TGrava, 0, 0, az.Entero());
    for (int x = r.x0 + 24; x < r.x1 - 20; x += az.Entre(44, 64)) {
        const Tono& copa = Elige(Copas, az);
        float radio = float(az.Entre(11, 16)), y = float(r.y0 + az.Entre(30, 60));
        e.Arbol(float(x), y, radio, copa, az);
    }
    for (int x = r.x0 + 50; x < r.x1 - 40; x += 120)
        e.Pon(Forma::Caja, EBanco, {x, paseo + 14, x + 13, paseo + 17}, TMadera, 2, 0, az.Entero());
}

void Estacion(Escena& e, Azar& az) {
    Rect m{EstacionX0 * LadoCelda, EstacionY0 * LadoCelda, EstacionX1 * LadoCelda + 39,
           EstacionY1 * LadoCelda + 39};
    Rect nave{m.x0 + 8, m.y0 + 8, m.x1 - 8, m.y0 + 226};
    e.Pon(Forma::Edificio, EBoveda, nave, {RGB(150, 168, 178), Sp(TintaCian)}, 30, 0, az.Entero());
    // The escalator's well in the plaza, framed in stone.
    Rect pozo{EscaleraX - 6, EscaleraY - 6, EscaleraX + EscaleraAncho + 5, EscaleraY + EscaleraAlto + 5};
    e.Pon(Forma::Losa, EMarco, pozo, TPiedra, 0, 0, az.Entero());
    for (int i = 0; i < 3; i++)
        e.Arbol(float(m.x0 + 40 + i * 60), float(m.y1 - 40), 12, Copas[1], az);
    e.Arbol(float(m.x1 - 20), float(m.y0 + 262), 11, Copas[2], az);
}

Escena Construye(const Mapa& mapa) {
    Escena e;
    for (const TipoManzana& m : ManzanasCiudad()) {
        // Each block has its own generator, seeded by its position, so changing the draws in one
        // leaves the others as they were. A block at (12, 30) starts from 12037. The look is not
        // an input, so both looks share one scene.
        Azar az(uint64_t(m.X0) * 1000 + uint64_t(m.Y0) + 7);
        Rect r = RectManzana(m);
        switch (m.Codigo) {
        case CodEdificios: Oficinas(e, r, az); break;
        case CodCasas: Casas(e, r, az); break;
        case CodNaves: Naves(e, r, az); break;
        case CodParque: Parque(e, r, az); break;
        case CodPlaza: Plaza(e, r, az); break;
        case CodArboleda: Arboleda(e, mapa, r, az); break;
        case CodOrilla: Orilla(e, az); break;
        case CodEstacion: Estacion(e, az); break;
        case CodBaseTorre:
            // A height of 110 throws the shadow 66 pixels to the left and 88 down, over several
            // bands.
            e.Pon(Forma::Torre, EPlano, {PlataformaX, PlataformaY, PlataformaX + PlataformaLado - 1,
                                        PlataformaY + PlataformaLado - 1}, TPlataforma, 110, 0, 0);
            break;
        case CodAngar:
            // Nothing is painted for a Hueco but its shadow. The picture comes from PegaFilas
            // later, which also covers the darkened ground under it.
            e.Pon(Forma::Hueco, EPlano, {AngarX, AngarY, AngarX + AngarLado - 1, AngarY + AngarLado - 1},
                  TPatio, 8, 0, 0);
            break;
        }
    }
    // The bridges' shadow on the railway beside them; their ends rest on the embankment.
    const int altoPuente = 12;
    for (int i = 0; i < NumCalles; i++)
        e.Pon(Forma::Hueco, EPlano, {PuenteX(i), ViaY0 * LadoCelda, PuenteX(i) + PuenteAncho - 1,
                                    (ViaY1 + 1) * LadoCelda - 1 - Trunca(altoPuente * SombraY)},
              TPatio, altoPuente, 0, 0);
    return e;
}

// ---------------------------------------------------------------- bands

bool EsPlano(const Objeto& o) {
    return o.forma == Forma::Losa || o.forma == Forma::Elipse || o.forma == Forma::Anillo;
}

// The last row an object can touch, with 2 to spare. PintaCiudad uses it to choose the bands: if
// it fell short, a shadow would break off at a band's edge.
int FinSombra(const Objeto& o) { return o.r.y1 + Trunca(o.alto * SombraY) + 2; }

void MarcaSombra(Banda& b, const Objeto& o) {
    // Marks the band's part of one shadow in the mask. The object must have a height above 0, as
    // PintaBanda checks, because the box case divides by `sy`.
    const float sx = o.alto * SombraX, sy = o.alto * SombraY;
    const int y0 = b.y0, y1 = b.y0 + LadoCelda;
    auto Marca = [&](int y, float xa, float xb) {
        // -Suelo(-xa) rounds up, so only pixels from `xa` to `xb` are marked; the limits keep them
        // on the map.
        int a = std::max(0, -Suelo(-xa)), z = std::min(LadoMapa - 1, Suelo(xb));
        uint8_t* f = &b.mascara[size_t(y - y0) * LadoMapa];
        for (int x = a; x <= z; x++) f[x] = 1;
    };
    if (o.forma == Forma::Copa || o.forma == Forma::Fuente) {
        const Contexto& c = b.cx;
        DiscoCopa unico{(o.r.x0 + o.r.x1 + 1) * 0.5f, (o.r.y0 + o.r.y1 + 1) * 0.5f, o.r.Ancho() * 0.5f};
        int n = o.forma == Forma::Fuente ? 1 : o.numDiscos;
        for (int i = 0; i < n; i++) {
            const DiscoCopa& d = o.forma == Forma::Fuente ? unico : c.escena.discos[size_t(o.disco0 + i)];
            float cx = d.cx - sx, cy = d.cy + sy;
            for (int y = std::max(y0, Suelo(cy - d.r)); y < y1 && y <= cy + d.r; y++) {
                float dy = y + 0.5f - cy, q = d.r * d.r - dy * dy;
                if (q <= 0) continue;
                float w = std::sqrt(q);
                // Taking off 0.5 turns the edges of the circle into indices of pixels whose
                // centres lie inside it.
                Marca(y, cx - w - 0.5f, cx + w - 0.5f);
            }
        }
        return;
    }
    // A box extruded along the sun's direction.
    for (int y = std::max(y0, o.r.y0); y < y1 && y <= FinSombra(o); y++) {
        // t is the share of the way from the box to the end of its shadow, and t0..t1 are the
        // positions that cover row y. For a box at x 50..69, y 100..119 and 10 high, sx = 6 and sy
        // = 8: row 123 has t 0.5..1, hence x 44..66.
        float t0 = std::max(0.0f, (y - o.r.y1) / sy), t1 = std::min(1.0f, (y - o.r.y0) / sy);
        if (t0 > t1) continue;
        Marca(y, o.r.x0 - sx * t1, o.r.x1 - sx * t0);
    }
}

void AplicaSombras(Banda& b) {
    // Darkening once from the mask, after all shadows of the level are marked, keeps overlapping
    // shadows at one depth. Clearing the marks readies the mask for the next level.
    for (int j = 0; j < LadoCelda; j++) {
        uint8_t* m = &b.mascara[size_t(j) * LadoMapa];
        Color* f = b.Fila(b.y0 + j);
        for (int x = 0; x < LadoMapa; x++)
            if (m[x]) {
                f[x] = Sombra(f[x], b.cx.spec);
                m[x] = 0;
            }
    }
}

void DibujaObjeto(Banda& b, const Objeto& o) {
    const Contexto& c = b.cx;
    // An object crossing several bands is painted piece by piece. As its colours depend only on
    // town coordinates and its own seed, the pieces meet without a seam.
    const int ya = std::max(b.y0, o.r.y0), yz = std::min(b.y0 + LadoCelda - 1, o.r.y1);
    const int xa = std::max(0, o.r.x0), xz = std::min(LadoMapa - 1, o.r.x1);
    for (int y = ya; y <= yz; y++) {
        Color* f = b.Fila(y);
        for (int x = xa; x <= xz; x++) {
            // Fuera has bits above the 24 of a colour, so no real colour equals it. Pixels that
            // keep it leave what is below untouched.
            Color col = Fuera;
            switch (o.forma) {
            case Forma::Losa: case Forma::Elipse: case Forma::Anillo:
                col = ColorPlano(c, o, x, y);
                break;
            case Forma::Edificio: col = ColorTejado(c, o, x, y); break;
            case Forma::Caja: col = ColorCaja(c, o, x, y); break;
            case Forma::Torre: col = ColorTorre(c, x, y); break;
            case Forma::Hueco: break;
            case Forma::Fuente: {
                float r = o.r.Ancho() * 0.5f;
                float dx = x + 0.5f - (o.r.x0 + r), dy = y + 0.5f - (o.r.y0 + r);
                float d = std::sqrt(dx * dx + dy * dy);
                if (d > r) break;
                // The outer half of the rim is lit towards the upper right and the inner half
                // towards the lower left, which makes the ring look raised.
                if (d > r - 5) col = T(c, TPiedra, (dx - dy > 0) == (d > r - 2.5f) ? 1 : -1);
                else if (d < r * 0.18f) col = T(c, TMarca);
                else col = ColorAgua(c, x, y);
                if (!c.spec && d < r * 0.45f && d >= r * 0.18f && RuidoPixel(x, y, 7) > 200) col = Matiza(col, 50);
                break;
            }
            case Forma::Copa: {
                // The disc whose q is highest wins, that is, the one the pixel lies deepest in for
                // its size. Starting from 0 leaves out pixels that are in none of them.
                float mejor = 0;
                int cual = -1;
                for (int i = 0; i < o.numDiscos; i++) {
                    const DiscoCopa& d = c.escena.discos[size_t(o.disco0 + i)];
                    float dx = (x + 0.5f - d.cx) / d.r, dy = (y + 0.5f - d.cy) / d.r;
                    float q = 1 - dx * dx - dy * dy;
                    if (q > mejor) { mejor = q; cual = i; }
                }
                if (cual >= 0) col = ColorCopa(c, o, c.escena.discos[size_t(o.disco0 + cual)], x, y);
                break;
            }
            }
            if (col != Fuera) f[x] = col;
        }
    }
}

void PegaFilas(Banda& b, const Superficie& src, int sx, int sy, int w, int h, int dx, int dy) {
    // Clips to the band's rows only; the piece must fit the map's width. Its pixels are copied as
    // they are, with no transparent colour.
    int ya = std::max(b.y0, dy), yz = std::min(b.y0 + LadoCelda, dy + h);
    for (int y = ya; y < yz; y++) {
        const Color* o = src.Fila(sy + y - dy) + sx;
        Color* d = b.Fila(y) + dx;
        for (int x = 0; x < w; x++) d[x] = o[x];
    }
}

void PintaBanda(Contexto& c, int fila) {
    Banda b{c, fila * LadoCelda, std::vector<uint8_t>(size_t(LadoCelda) * LadoMapa, 0)};
    for (int cx = 0; cx < CeldasLado; cx++) PintaCelda(b, cx, fila);
    const std::vector<int32_t>& lista = c.porBanda[size_t(fila)];
    // Each level goes flat things, shadows, raised things. Raised things are painted after the
    // shadows of their level, so a building does not get its neighbour's shadow; roof boxes on
    // level 1 do shade the roofs painted before them.
    for (uint8_t nivel = 0; nivel < 2; nivel++) {
        for (int32_t i : lista) {
            const Objeto& o = c.escena.obj[size_t(i)];
            if (o.nivel == nivel && EsPlano(o)) DibujaObjeto(b, o);
        }
        bool hay = false;
        for (int32_t i : lista) {
            const Objeto& o = c.escena.obj[size_t(i)];
            if (o.nivel == nivel && !EsPlano(o) && o.alto > 0) {
                MarcaSombra(b, o);
                hay = true;
            }
        }
        if (hay) AplicaSombras(b);
        for (int32_t i : lista) {
            const Objeto& o = c.escena.obj[size_t(i)];
            if (o.nivel == nivel && !EsPlano(o)) DibujaObjeto(b, o);
        }
    }
    for (int i = 0; i < NumCalles; i++)
        PegaFilas(b, c.puenteLargo, 0, 0, PuenteAncho, c.puenteLargo.Alto, PuenteX(i), ViaY0 * LadoCelda);
    PegaFilas(b, c.escalera, 0, 0, EscaleraAncho, EscaleraAlto, EscaleraX, EscaleraY);
    PegaFilas(b, c.angar, 0, 0, AngarLado, AngarLado, AngarX, AngarY);
    // Runs on this band's rows after the other pieces and before the beacon, which therefore keeps
    // its pixels as painted.
    if (c.spec) Achunka(*c.s, 0, b.y0, LadoMapa, b.y0 + LadoCelda);
    PegaFilas(b, c.pincho, 0, 0, PinchoLado, PinchoLado, PinchoX, PinchoY);
    // The pieces come dithered already and pass through unchanged.
    if (!c.spec) {
        // Trama remembers plans without any lock, so each band has its own. It gets true town
        // coordinates, so the dither pattern continues from band to band.
        Trama trama;
        for (int y = b.y0; y < b.y0 + LadoCelda; y++) trama.Fila(b.Fila(y), 0, LadoMapa, y);
    }
}

}  // namespace

void PintaCiudad(Superficie& s, bool spectrum) {
    if (s.Ancho != LadoMapa || s.Alto != LadoMapa) s.Crea(LadoMapa, LadoMapa);
    Contexto c;
    c.s = &s;
    c.spec = spectrum;
    c.mapa.cod = GeneraTrazado();
    // Each entry is the first of a street's four columns: k = 10 gives columns 10..13 the roles
    // 1..4. The rows get theirs in the same way, and elsewhere the role stays 0.
    for (int k : CallesNS)
        for (int i = 0; i < 4; i++) c.mapa.RolX[k + i] = i + 1;
    for (int k : CallesEO)
        for (int i = 0; i < 4; i++) c.mapa.RolY[k + i] = i + 1;

    // The pieces that are sprites too, painted by their own painters while the scene is built.
    auto piezas = [&] {
        c.puenteLargo.Crea(PuenteAncho, (ViaY1 - ViaY0 + 1) * LadoCelda);
        PintaTramoPuente(c.puenteLargo, ViaY0 * LadoCelda, spectrum);
        c.escalera.Crea(EscaleraAncho, EscaleraAlto);
        PintaSpriEscalera(c.escalera, spectrum);
        c.angar.Crea(AngarLado, AngarLado);
        PintaAngarExterior(c.angar, spectrum);
        c.pincho.Crea(195, 65);
        PintaPincho(c.pincho, spectrum);
    };
    auto escena = [&] {
        c.escena = Construye(c.mapa);
        c.porBanda.assign(CeldasLado, {});
        for (size_t i = 0; i < c.escena.obj.size(); i++) {
            const Objeto& o = c.escena.obj[i];
            // Objects are entered in every band that they or their shadow touch. One at y 100..119
            // and 10 high ends at 119 + 8 + 2 = 129, so it goes into bands 2 and 3.
            int a = std::max(0, o.r.y0 / LadoCelda), z = std::min(CeldasLado - 1, FinSombra(o) / LadoCelda);
            for (int f = a; f <= z; f++) c.porBanda[size_t(f)].push_back(int32_t(i));
        }
    };
    // The two jobs write different fields: one the scene and its bands, the other the four pieces.
    // The bands below read all of them, so this has to come first.
    EnParalelo(2, [&](int i) { i == 0 ? escena() : piezas(); }, 2);

    // hardware_concurrency may return 0 when the number is unknown; the clamp makes that one
    // thread, and stops at eight.
    EnParalelo(CeldasLado, [&](int f) { PintaBanda(c, f); },
               std::clamp(int(std::thread::hardware_concurrency()), 1, 8));
}

Receta RecetaDe(TipoFormMapa& f) {
    // The painter holds a reference to the form, which must live as long as the recipe may be run.
    return {{{"FormMapa.PicMapa", &f.PicMapa, LadoMapa, LadoMapa}}, [&f] { PintaCiudad(f.PicMapa, false); }, {}};
}

void PintaMapita(Superficie& s) {
    // Reads the finished town picture, so that one must be painted before.
    const Superficie& m = FormMapa().PicMapa;
    s.Crea(LadoMapa / 16, LadoMapa / 16);
    for (int y = 0; y < s.Alto; y++)
        for (int x = 0; x < s.Ancho; x++) {
            // Sums 16 x 16 = 256 pixels, which also blends the dither back into its mean colour.
            // The largest sum times 7 is 456960, well within 32 bits; a mean of 160 comes out as
            // 140.
            uint32_t r = 0, g = 0, a = 0;
            for (int j = 0; j < 16; j++) {
                const Color* f = m.Fila(y * 16 + j) + x * 16;
                for (int i = 0; i < 16; i++) {
                    r += Rojo(f[i]);
                    g += Verde(f[i]);
                    a += Azul(f[i]);
                }
            }
            // A little darker than the town, so the marks stand out.
            s.PonPixel(x, y, RGB(int(r * 7 / 8 / 256), int(g * 7 / 8 / 256), int(a * 7 / 8 / 256)));
        }
}
