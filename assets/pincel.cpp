// The shape toolkit: sampling of vector figures, hard-edged coverage, cells and separators.
#include "assets/pincel.h"

#include <algorithm>
#include <cmath>

#include "base/redondeo.h"

namespace {

// Turns drawings built from polygons, ellipses and capsules into coloured pixels, in two stages.
// Sampling places the drawing in a cell and records for each sample the topmost figure and its
// surface normal; colouring then applies a palette and light, giving each pixel a coverage count
// and a mean colour. As samples hold figure indices rather than colours, one sampling can be
// coloured again with other palettes, but only together with the drawing it came from. The results
// can be turned, clipped, overlaid, enlarged and written to surfaces as images, masks or shadows.
// Large jobs are split into bands of rows that write to separate parts of the result.
constexpr float Pi = 3.14159265358979f;

// Clamping matters here because light factors and mixes can carry a channel outside the byte
// range.
int Canal(float v) { return std::clamp(RedondeaPar(v), 0, 255); }

// A polygon edge from a: its inverse slope for the crossing test, unit direction, length and
// outward unit normal.
struct Arista {
    Punto a;
    float bx, by, pendiente;
    float ux, uy, largo, nx, ny;
};

// A figure made ready for one placement: its box in cell coordinates and its own constants.
struct Preparada {
    const Figura* f;
    // Needed because Muestrea leaves degenerate polygons out of the prepared list, so a position
    // in that list can differ from the one in the drawing. As 16 bits with -1 kept for "nothing",
    // it limits a drawing to 32768 figures.
    int16_t indice;         // its place in the drawing
    float x1, y1, x2, y2;   // box in the cell
    float cg, sg;           // ellipse axes turn
    float mx1, my1, mx2, my2;  // box in master coordinates
    std::vector<Arista> aristas;
};

// Scrambles the bits with shifts and odd multipliers, each step reversible, so different inputs
// give different outputs.
uint32_t Mezcla32(uint32_t x) {
    x ^= x >> 16; x *= 0x7feb352dU; x ^= x >> 15; x *= 0x846ca68bU; x ^= x >> 16;
    return x;
}

float Hash2(int32_t x, int32_t y, uint32_t semilla) {
    // Casting to unsigned first lets negative coordinates wrap in a defined way; y and the seed
    // are mixed before x joins, so swapping x and y gives another value.
    uint32_t h = Mezcla32(uint32_t(x) * 0x9e3779b1U ^ Mezcla32(uint32_t(y) + semilla * 0x85ebca6bU));
    // Keeps the top 24 bits, which a float holds exactly, so the result stays in 0 <= h < 1.
    return float(h >> 8) / float(1 << 24);
}

void CajaMaestra(const Figura& f, float& x1, float& y1, float& x2, float& y2) {
    if (f.tipo == Figura::Tipo::Elipse) {
        // A square on the larger radius holds the ellipse at whatever angle its own turn gives it,
        // so giro needs no attention here.
        float r = std::max(f.rx, f.ry);
        x1 = f.centro.x - r; x2 = f.centro.x + r; y1 = f.centro.y - r; y2 = f.centro.y + r;
        return;
    }
    float m = f.tipo == Figura::Tipo::Capsula ? f.rx : 0;
    // The box starts inside out, so the first point sets all four sides.
    x1 = y1 = 1e30f; x2 = y2 = -1e30f;
    for (const Punto& p : f.puntos) {
        x1 = std::min(x1, p.x - m); x2 = std::max(x2, p.x + m);
        y1 = std::min(y1, p.y - m); y2 = std::max(y2, p.y + m);
    }
}

// Squared distance from p to segment ab, with the closest point (cerca).
float Dist2Segmento(Punto p, Punto a, Punto b, Punto& cerca) {
    float dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    // A segment of zero length takes t = 0, which avoids a division by zero and makes a capsule
    // with equal ends a plain disc.
    float t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    cerca = {a.x + t * dx, a.y + t * dy};
    float ex = p.x - cerca.x, ey = p.y - cerca.y;
    return ex * ex + ey * ey;
}

// Whether master point p lies in the figure; when it does, `sup` gets its surface there, with
// (cr, sr) the placement's turn and (ex, ey) its scale, to bring normals into the cell.
bool Prueba(const Preparada& pr, Punto p, float cr, float sr, float ex, float ey, Normal& sup) {
    if (p.x < pr.mx1 || p.x > pr.mx2 || p.y < pr.my1 || p.y > pr.my2) return false;
    const Figura& f = *pr.f;
    float nx = 0, ny = 0, nz = 1;  // master normal
    float borde = 1;               // 0 at the rim .. 1 inside the bevel
    switch (f.tipo) {
    case Figura::Tipo::Poligono: {
        bool dentro = false;
        // Even-odd rule: each edge crossed to the right of p flips the answer, so an area enclosed
        // twice counts as outside. A horizontal edge fails the first comparison, so its
        // placeholder slope of 0 is not used.
        for (const Arista& e : pr.aristas)
            if (((e.a.y > p.y) != (e.by > p.y)) && (p.x < e.pendiente * (p.y - e.a.y) + e.a.x)) dentro = !dentro;
        if (!dentro) return false;
        if (f.relieve == Relieve::Bisel) {
            // Starting from the bevel width means only nearer edges can win. A point deeper than
            // that finds none and keeps the flat normal (0, 0, 1).
            float mejor = f.bisel;
            const Arista* cerca = nullptr;
            for (const Arista& e : pr.aristas) {
                float qx = p.x - e.a.x, qy = p.y - e.a.y;
                float dl = std::fabs(qx * e.nx + qy * e.ny);
                // The distance to the endless line is never more than that to the edge itself, so
                // this skips the square root for edges that cannot win.
                if (dl >= mejor) continue;
                // t runs along the edge from a, and fuera is how far p lies past either end: with
                // largo 10, t = 12 gives 2 and t = -3 gives 3. Past an end, the distance is
                // measured to the corner.
                float t = qx * e.ux + qy * e.uy, fuera = t < 0 ? -t : (t > e.largo ? t - e.largo : 0);
                float d = fuera > 0 ? std::sqrt(dl * dl + fuera * fuera) : dl;
                if (d < mejor) { mejor = d; cerca = &e; }
            }
            if (cerca) {
                // nz = 0 marks a sample on the bevel; the common code after the switch tests it to
                // tell bevel from flat top.
                nx = cerca->nx; ny = cerca->ny; nz = 0;
                borde = mejor / f.bisel;
            }
        }
        break;
    }
    case Figura::Tipo::Elipse: {
        float dx0 = p.x - f.centro.x, dy0 = p.y - f.centro.y;
        // Turns the offset back by the ellipse's own angle, so the test below can use plain radii.
        float dx = dx0 * pr.cg + dy0 * pr.sg, dy = -dx0 * pr.sg + dy0 * pr.cg;
        float u = dx / f.rx, w = dy / f.ry, r2 = u * u + w * w;
        // hueco is a fraction of the radius: at 0.8, samples with r2 under 0.64 fall in the hole.
        if (r2 > 1 || r2 < f.hueco * f.hueco) return false;
        float lx = 0, ly = 0;
        if (f.relieve == Relieve::Cupula) {
            lx = u; ly = w; nz = std::sqrt(std::max(0.0f, 1 - r2));
        } else if (f.relieve == Relieve::Bisel) {
            float rho = std::sqrt(r2), m = std::min(f.rx, f.ry);
            // Both rims are measured along the radius and scaled by the smaller half-axis, exact
            // for a circle and approximate for a long ellipse. Without a hole the inner distance
            // is made huge so that the outer rim wins.
            float dout = (1 - rho) * m, din = f.hueco > 0 ? (rho - f.hueco) * m : 1e30f;
            float d = std::min(dout, din);
            if (d < f.bisel && rho > 0) {
                // The gradient of the ellipse equation gives the direction square to the rim,
                // which for unequal radii is not the direction from the centre.
                float gx = dx / (f.rx * f.rx), gy = dy / (f.ry * f.ry), gl = std::sqrt(gx * gx + gy * gy);
                // The outer bevel faces away from the centre and the inner one towards it, into
                // the hole.
                float s = dout <= din ? 1.0f : -1.0f;
                lx = s * gx / gl; ly = s * gy / gl; nz = 0;
                borde = d / f.bisel;
            }
        }
        // Back from the ellipse's own axes to the master's.
        nx = lx * pr.cg - ly * pr.sg; ny = lx * pr.sg + ly * pr.cg;
        break;
    }
    case Figura::Tipo::Capsula: {
        Punto c;
        float d2 = Dist2Segmento(p, f.puntos[0], f.puntos[1], c);
        if (d2 > f.rx * f.rx) return false;
        float d = std::sqrt(d2);
        // On the axis itself d is 0 and no sideways direction exists, so the normal is left
        // pointing straight up.
        if (f.relieve != Relieve::Plano && d > 0) {
            float t = d / f.rx;
            nx = (p.x - c.x) / d; ny = (p.y - c.y) / d;
            if (f.relieve == Relieve::Cupula) {
                // The cross-section is a half circle: the normal leans outward by t, and lies flat
                // at the rim where t = 1.
                nx *= t; ny *= t; nz = std::sqrt(std::max(0.0f, 1 - t * t));
            } else if (f.rx - d < f.bisel) {
                nz = 0; borde = (f.rx - d) / f.bisel;
            } else {
                nx = ny = 0;
            }
        }
        break;
    }
    }
    sup = Normal{};
    if (f.relieve != Relieve::Plano) {
        // The normal into the cell: through the scale, then the turn.
        float mx = nx / ex, my = ny / ey;
        // The division by the scale above, rather than a multiplication, keeps normals square to a
        // stretched surface: with scales 2 and 1, (0.7, 0.7) becomes (0.35, 0.7), leaning towards
        // y. The turn comes after, in the same order as the placement.
        float wx = mx * cr - my * sr, wy = mx * sr + my * cr;
        if (f.relieve == Relieve::Cupula) {
            float l = std::sqrt(wx * wx + wy * wy + nz * nz);
            if (l > 0) sup = {wx / l, wy / l, nz / l, 1};
        } else {
            float l = std::sqrt(wx * wx + wy * wy);
            // A bevel normal has its length fade from 1 at the rim to 0 at the inner edge, so
            // borde = 0.25 stores length 0.75 and the light effect dies away smoothly.
            if (l > 0 && nz == 0) sup = {wx / l * (1 - borde), wy / l * (1 - borde), 0, 1};
        }
    }
    // Ruido gives 0 to 1, so the factor spans 1 - grano to 1 + grano: a grano of 0.1 gives 0.9 to
    // 1.1. It is read at master coordinates, so the grain turns and scales with the figure.
    if (f.grano > 0) sup.grano = 1 + f.grano * (Ruido(p.x, p.y, 2.5f, 17) - 0.5f) * 2;
    return true;
}

// The light factor of a figure's surface: below 1 darkens, above 1 moves towards white.
float Luz(const Figura& f, const Normal& n) {
    float k = 1;
    if (f.relieve == Relieve::Cupula) {
        float i = n.x * LuzX + n.y * LuzY + n.z * LuzZ;
        // Subtracting LuzZ makes a surface that faces straight up give k = 1, so it keeps the
        // figure's own colour.
        k = 1 + f.fuerza * 1.6f * (i - LuzZ);
        if (i > 0.97f) k += 0.5f;  // a small glint
    } else if (f.relieve == Relieve::Bisel) {
        constexpr float Lxy = 0.75f;  // length of (LuzX, LuzY)
        k = 1 + f.fuerza * (n.x * LuzX + n.y * LuzY) / Lxy;
    }
    // The grain applies to flat figures too, and the floor of 0.3 keeps the darkest side from
    // losing its colour.
    return std::max(k * n.grano, 0.3f);
}

// Adds a figure's colour under its light to a running sum.
void SumaIluminada(Color c, float luz, float& r, float& g, float& b) {
    float cr = float(Rojo(c)), cg = float(Verde(c)), cb = float(Azul(c));
    if (luz <= 1) {
        r += cr * luz; g += cg * luz; b += cb * luz;
    } else {
        // The excess over 1 is the share of the way to white: light 1.5 takes a channel of 100 to
        // 177.5. The cap of 0.85 leaves a trace of the colour in the brightest spot.
        float t = std::min(luz - 1, 0.85f);
        r += cr + (255 - cr) * t; g += cg + (255 - cg) * t; b += cb + (255 - cb) * t;
    }
}

}  // namespace

// ---------------------------------------------------------------- colours

Color Mezcla(Color a, Color b, float t) {
    return RGB(Canal(Rojo(a) + (Rojo(b) - Rojo(a)) * t), Canal(Verde(a) + (Verde(b) - Verde(a)) * t),
               Canal(Azul(a) + (Azul(b) - Azul(a)) * t));
}

// Each channel saturates by itself, so a factor above 1 can shift the hue: 200 at 1.5 stops at 255
// while its neighbours keep growing.
Color Escala(Color c, float f) { return RGB(Canal(Rojo(c) * f), Canal(Verde(c) * f), Canal(Azul(c) * f)); }

// Flips the 24 colour bits and leaves the rest alone; applying it twice gives the first colour
// back.
Color Complemento(Color c) { return c ^ 0xFFFFFFu; }

Color CercanoSpectrum(Color c) {
    Color mejor = Negro;
    int64_t menor = INT64_MAX;
    for (int brillo : {215, 255})
        for (int tinta = 0; tinta < 8; tinta++) {
            // The ink's bits are 1 for blue, 2 for red and 4 for green, so ink 6 is yellow.
            Color p = RGB(tinta & 2 ? brillo : 0, tinta & 4 ? brillo : 0, tinta & 1 ? brillo : 0);
            int64_t dr = Rojo(c) - Rojo(p), dg = Verde(c) - Verde(p), db = Azul(c) - Azul(p);
            int64_t d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
            // The strict comparison leaves ties with the first candidate, and the dim set comes
            // first: grey 235 is 20 away from both 215 and 255 and becomes 215.
            if (d < menor) { menor = d; mejor = p; }
        }
    return mejor;
}

// ---------------------------------------------------------------- drawings

Figura& Dibujo::Poligono(std::vector<Punto> p, Color c) {
    Figura f;
    f.tipo = Figura::Tipo::Poligono;
    f.puntos = std::move(p);
    f.color = c;
    // Order in the list is depth: Muestrea searches from the end, so a later figure covers earlier
    // ones.
    figuras.push_back(std::move(f));
    return figuras.back();
}

Figura& Dibujo::PoligonoSimetrico(const std::vector<Punto>& mitad, Color c) {
    std::vector<Punto> p = mitad;
    // Walks the half back from its end with x negated, so the outline closes without crossing
    // itself. Points on the axis are not repeated: (0,-5), (3,0), (0,5) gains only (-3,0).
    for (auto it = mitad.rbegin(); it != mitad.rend(); ++it)
        if (it->x != 0) p.push_back({-it->x, it->y});
    return Poligono(std::move(p), c);
}

Figura& Dibujo::Elipse(Punto centro, float rx, float ry, Color c) {
    Figura f;
    f.tipo = Figura::Tipo::Elipse;
    f.centro = centro; f.rx = rx; f.ry = ry; f.color = c;
    figuras.push_back(std::move(f));
    return figuras.back();
}

Figura& Dibujo::Anillo(Punto centro, float r, float grosor, Color c) {
    Figura& f = Elipse(centro, r, r, c);
    // The hole is stored as inner radius over outer: r = 10 with grosor 2 gives 0.8. r must not be
    // zero.
    f.hueco = (r - grosor) / r;
    return f;
}

Figura& Dibujo::Trazo(Punto a, Punto b, float radio, Color c) {
    Figura f;
    f.tipo = Figura::Tipo::Capsula;
    f.puntos = {a, b};
    // A capsule keeps its half-width in rx; ry plays no part in its box or its test.
    f.rx = radio; f.color = c;
    figuras.push_back(std::move(f));
    return figuras.back();
}

Figura& Dibujo::Caja(float x1, float y1, float x2, float y2, Color c) {
    // The corners may come in either winding, since Muestrea works out the outward side from the
    // signed area.
    return Poligono({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, c);
}

void Dibujo::Anade(const Dibujo& otro, float dx, float dy, float grados, float escala) {
    float a = grados * Pi / 180, c = std::cos(a), s = std::sin(a);
    auto mueve = [&](Punto p) {
        // Scales and turns about the origin, then shifts. With rows growing downward a positive
        // angle is clockwise: 90 degrees takes (1,0) to (0,1).
        return Punto{dx + escala * (p.x * c - p.y * s), dy + escala * (p.x * s + p.y * c)};
    };
    for (Figura f : otro.figuras) {
        for (Punto& p : f.puntos) p = mueve(p);
        f.centro = mueve(f.centro);
        // Lengths scale with the figure, while hueco stays as it is, being a fraction of the
        // radius.
        f.rx *= escala; f.ry *= escala; f.bisel *= escala;
        f.giro += grados;
        figuras.push_back(std::move(f));
    }
}

// ---------------------------------------------------------------- sampling

Muestreo Muestrea(const Dibujo& d, int ancho, int alto, const Colocacion& c) {
    Muestreo m;
    m.ancho = ancho; m.alto = alto; m.muestras = c.muestras;
    const int n = c.muestras;
    // Samples lie pixel by pixel, n x n together, row by row inside each pixel; -1 means nothing
    // there. With ancho 10 and n = 4, pixel (2,1) starts at (1 * 10 + 2) * 16 = 192.
    m.figura.assign(size_t(ancho) * alto * n * n, -1);
    m.normal.assign(m.figura.size(), Normal{});

    float a = c.grados * Pi / 180, cr = std::cos(a), sr = std::sin(a);
    std::vector<Preparada> prep;
    prep.reserve(d.figuras.size());
    for (size_t i = 0; i < d.figuras.size(); i++) {
        const Figura& f = d.figuras[i];
        Preparada p{&f, int16_t(i), 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, {}};
        float x1, y1, x2, y2;
        CajaMaestra(f, x1, y1, x2, y2);
        p.mx1 = x1; p.my1 = y1; p.mx2 = x2; p.my2 = y2;
        p.x1 = p.y1 = 1e30f; p.x2 = p.y2 = -1e30f;
        // Passes all four corners through the placement, because after a turn any of them can be
        // the extreme one.
        for (Punto q : {Punto{x1, y1}, Punto{x2, y1}, Punto{x1, y2}, Punto{x2, y2}}) {
            float sx = q.x * c.escalaX, sy = q.y * c.escalaY;
            float wx = c.centro.x + sx * cr - sy * sr, wy = c.centro.y + sx * sr + sy * cr;
            p.x1 = std::min(p.x1, wx); p.x2 = std::max(p.x2, wx);
            p.y1 = std::min(p.y1, wy); p.y2 = std::max(p.y2, wy);
        }
        if (f.tipo == Figura::Tipo::Poligono) {
            const auto& v = f.puntos;
            if (v.size() < 3) continue;  // fewer than three points cover nothing
            float area = 0;
            for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) area += v[j].x * v[i].y - v[i].x * v[j].y;
            // The sum is twice the signed area, so its sign tells the winding; o then makes the
            // edge normals point outward for both. For the square (0,0), (1,0), (1,1), (0,1) it is
            // positive, and the top edge gets (0,-1).
            float o = area > 0 ? 1.0f : -1.0f;
            for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
                Arista e;
                e.a = v[j]; e.bx = v[i].x; e.by = v[i].y;
                float dx = v[i].x - v[j].x, dy = v[i].y - v[j].y;
                e.pendiente = dy != 0 ? dx / dy : 0;
                e.largo = std::sqrt(dx * dx + dy * dy);
                e.ux = e.largo > 0 ? dx / e.largo : 0; e.uy = e.largo > 0 ? dy / e.largo : 0;
                e.nx = e.uy * o; e.ny = -e.ux * o;
                p.aristas.push_back(e);
            }
        }
        float g = f.giro * Pi / 180;
        p.cg = std::cos(g); p.sg = std::sin(g);
        prep.push_back(p);
    }

    std::vector<int> fila, celda;
    for (int y = 0; y < alto; y++) {
        fila.clear();
        // Row candidates stay in drawing order, which the backward search in muestra relies on to
        // meet the topmost figure first.
        for (int i = 0; i < int(prep.size()); i++)
            if (prep[i].y1 <= y + 1 && prep[i].y2 >= y) fila.push_back(i);
        if (fila.empty()) continue;
        for (int x = 0; x < ancho; x++) {
            // Candidates for a block of 8 pixels at a time: the boxes in master coordinates
            // still turn most of them away at once.
            if (x % 8 == 0) {
                celda.clear();
                for (int i : fila)
                    if (prep[i].x1 <= x + 8 && prep[i].x2 >= x) celda.push_back(i);
            }
            if (celda.empty()) continue;
            size_t base = (size_t(y) * ancho + x) * n * n;
            auto muestra = [&](int i, int j) {
                // Samples sit at the middle of their sub-cells: n = 4 gives 0.125, 0.375, 0.625
                // and 0.875.
                float qx = x + (i + 0.5f) / n - c.centro.x, qy = y + (j + 0.5f) / n - c.centro.y;
                // Undoes the placement in reverse order, turn first and scale second, so neither
                // scale may be zero.
                Punto p{(qx * cr + qy * sr) / c.escalaX, (-qx * sr + qy * cr) / c.escalaY};
                size_t k = base + size_t(j) * n + i;
                for (auto it = celda.rbegin(); it != celda.rend(); ++it) {
                    Normal sup;
                    if (Prueba(prep[*it], p, cr, sr, c.escalaX, c.escalaY, sup)) {
                        // An erasing figure ends the search with the sample still at -1: it cuts
                        // through what was drawn before it, while figures added later still cover
                        // it.
                        if (prep[*it].f->borra) break;
                        m.figura[k] = prep[*it].indice;
                        m.normal[k] = sup;
                        break;
                    }
                }
            };
            // The four corner samples first: when one figure holds them all (or none does), the
            // pixel is taken as lying wholly in it and its surface is spread between them.
            const int u = n - 1;
            muestra(0, 0); muestra(u, 0); muestra(0, u); muestra(u, u);
            size_t k00 = base, k10 = base + u, k01 = base + size_t(u) * n, k11 = k01 + u;
            int16_t fig = m.figura[k00];
            // With n of 1 or 2 the corners already are all the samples, so there is nothing to
            // spread.
            if (n > 2 && m.figura[k10] == fig && m.figura[k01] == fig && m.figura[k11] == fig) {
                if (fig < 0) continue;
                for (int j = 0; j < n; j++)
                    for (int i = 0; i < n; i++) {
                        float ti = float(i) / u, tj = float(j) / u;
                        size_t k = base + size_t(j) * n + i;
                        m.figura[k] = fig;
                        // These refer to the array being written. That works because at each
                        // corner its own weight is 1 and the others 0, so the corner is rewritten
                        // with its own value.
                        const Normal &a = m.normal[k00], &b = m.normal[k10], &c0 = m.normal[k01], &d1 = m.normal[k11];
                        float wa = (1 - ti) * (1 - tj), wb = ti * (1 - tj), wc = (1 - ti) * tj, wd = ti * tj;
                        m.normal[k] = {a.x * wa + b.x * wb + c0.x * wc + d1.x * wd, a.y * wa + b.y * wb + c0.y * wc + d1.y * wd,
                                       a.z * wa + b.z * wb + c0.z * wc + d1.z * wd,
                                       a.grano * wa + b.grano * wb + c0.grano * wc + d1.grano * wd};
                    }
                continue;
            }
            for (int j = 0; j < n; j++)
                for (int i = 0; i < n; i++)
                    if (!((i == 0 || i == u) && (j == 0 || j == u))) muestra(i, j);
        }
    }
    return m;
}

// Takes samples to a count and a colour per pixel. The drawing must be the one sampled, as the
// indices point into its figures. The count is stored through a byte, so muestras can be at most
// 15 (225 samples).
Cobertura Colorea(const Muestreo& m, const Dibujo& d, std::span<const Color> paleta, bool conLuz) {
    Cobertura c;
    const int nn = m.muestras * m.muestras;
    c.ancho = m.ancho; c.alto = m.alto; c.total = nn;
    c.cuenta.assign(size_t(m.ancho) * m.alto, 0);
    c.color.assign(c.cuenta.size(), Blanco);
    std::vector<Color> base(d.figuras.size());
    for (size_t i = 0; i < base.size(); i++) {
        const Figura& fig = d.figuras[i];
        // A figure whose slot exists in the palette takes that colour; with no slot, or a palette
        // too short, it falls back on its own.
        base[i] = fig.ranura >= 0 && size_t(fig.ranura) < paleta.size() ? paleta[size_t(fig.ranura)] : fig.color;
    }
    // Each call writes only the pixels of its own rows, so bands can run at the same time without
    // locks.
    auto filas = [&](int y0, int y1) {
        for (size_t p = size_t(y0) * m.ancho; p < size_t(y1) * m.ancho; p++) {
            int n = 0;
            float r = 0, g = 0, b = 0;
            const int16_t* fig = &m.figura[p * nn];
            if (std::all_of(fig + 1, fig + nn, [&](int16_t v) { return v == fig[0]; })) {
                // One figure over the whole pixel (the usual case): light it once, at its mean
                // surface.
                if (fig[0] < 0) continue;
                float luz = 1;
                if (conLuz) {
                    Normal media{0, 0, 0, 0};
                    // Averaging the normals first means one light computation instead of nn for
                    // the pixel.
                    for (const Normal* v = &m.normal[p * nn]; v < &m.normal[p * nn] + nn; v++) {
                        media.x += v->x; media.y += v->y; media.z += v->z; media.grano += v->grano;
                    }
                    media = {media.x / nn, media.y / nn, media.z / nn, media.grano / nn};
                    luz = Luz(d.figuras[size_t(fig[0])], media);
                }
                SumaIluminada(base[size_t(fig[0])], luz, r, g, b);
                c.cuenta[p] = uint8_t(nn);
                c.color[p] = RGB(Canal(r), Canal(g), Canal(b));
                continue;
            }
            for (int k = 0; k < nn; k++) {
                int f = m.figura[p * nn + k];
                if (f < 0) continue;
                SumaIluminada(base[size_t(f)], conLuz ? Luz(d.figuras[size_t(f)], m.normal[p * nn + k]) : 1.0f, r, g, b);
                n++;
            }
            c.cuenta[p] = uint8_t(n);
            // Divides by the covered samples, not by all of them, so the background does not bleed
            // into edge colours. A pixel with none stays Blanco.
            if (n) c.color[p] = RGB(Canal(r / n), Canal(g / n), Canal(b / n));
        }
    };
    if (int64_t(m.ancho) * m.alto < 60000) {
        filas(0, m.alto);
    } else {
        constexpr int Banda = 32;
        // The band count rounds up and the last band is cut short: 100 rows make 4 bands, the last
        // covering rows 96 to 99.
        EnParalelo((m.alto + Banda - 1) / Banda, [&](int i) { filas(i * Banda, std::min(m.alto, (i + 1) * Banda)); });
    }
    return c;
}

Muestreo MuestreaEnParalelo(const Dibujo& d, int ancho, int alto, const Colocacion& c) {
    constexpr int Banda = 24;
    Muestreo total;
    total.ancho = ancho; total.alto = alto; total.muestras = c.muestras;
    const size_t porFila = size_t(ancho) * c.muestras * c.muestras;
    // Sized before the threads start, so each band copies into its own stretch and nothing is
    // reallocated meanwhile.
    total.figura.resize(porFila * alto);
    total.normal.resize(total.figura.size());
    EnParalelo((alto + Banda - 1) / Banda, [&](int b) {
        int y0 = b * Banda, h = std::min(Banda, alto - y0);
        Colocacion cb = c;
        // Each band is sampled as a small cell of its own, so the centre moves up by its first
        // row: for the band at row 48, a centre at 100 becomes 52.
        cb.centro.y -= float(y0);
        Muestreo parte = Muestrea(d, ancho, h, cb);
        std::copy(parte.figura.begin(), parte.figura.end(), total.figura.begin() + std::ptrdiff_t(porFila * y0));
        std::copy(parte.normal.begin(), parte.normal.end(), total.normal.begin() + std::ptrdiff_t(porFila * y0));
    });
    return total;
}

Muestreo GiraMuestreo(const Muestreo& m, int cuartos) {
    // Masking also brings negative and larger turns into range: -1 becomes 3 and 5 becomes 1.
    cuartos &= 3;
    const int n = m.muestras, w = m.ancho, h = m.alto;
    Muestreo g;
    g.muestras = n;
    g.ancho = cuartos % 2 ? h : w;
    g.alto = cuartos % 2 ? w : h;
    g.figura.resize(m.figura.size());
    g.normal.resize(m.normal.size());
    for (int py = 0; py < h; py++)
        for (int px = 0; px < w; px++)
            for (int j = 0; j < n; j++)
                for (int i = 0; i < n; i++) {
                    // Pixel and sample where this sample lands, a quarter turn clockwise at a time.
                    int dx, dy, di, dj;
                    // Pixel and sample must turn together, or the picture would be right in pixels
                    // but shuffled inside each one. For one turn with h = 2, pixel (0,0) lands at
                    // (1,0), the top right.
                    switch (cuartos) {
                    case 0: dx = px; dy = py; di = i; dj = j; break;
                    case 1: dx = h - 1 - py; dy = px; di = n - 1 - j; dj = i; break;
                    case 2: dx = w - 1 - px; dy = h - 1 - py; di = n - 1 - i; dj = n - 1 - j; break;
                    default: dx = py; dy = w - 1 - px; di = j; dj = n - 1 - i; break;
                    }
                    size_t de = (size_t(py) * w + px) * n * n + size_t(j) * n + i;
                    size_t a = (size_t(dy) * g.ancho + dx) * n * n + size_t(dj) * n + di;
                    g.figura[a] = m.figura[de];
                    Normal v = m.normal[de];
                    // Normals turn with the picture, so colouring afterwards still lights it from
                    // the same fixed direction.
                    for (int q = 0; q < cuartos; q++) v = {-v.y, v.x, v.z, v.grano};
                    g.normal[a] = v;
                }
    return g;
}

Cobertura Rasteriza(const Dibujo& d, int ancho, int alto, const Colocacion& c, std::span<const Color> paleta) {
    // Small drawings are sampled on the calling thread, under the same limit that Colorea uses for
    // its bands.
    if (int64_t(ancho) * alto < 60000) return Colorea(Muestrea(d, ancho, alto, c), d, paleta);
    return Colorea(MuestreaEnParalelo(d, ancho, alto, c), d, paleta);
}

Colocacion ColocaRumbo(int ancho, int alto, int k, float paso, float escala) {
    Colocacion c;
    // k counts steps of paso degrees, so k = 3 with paso 45 faces 135.
    c.grados = k * paso;
    c.escalaX = c.escalaY = escala;
    c.centro = {ancho / 2.0f, alto / 2.0f};
    return c;
}

void Cobertura::Recorta(const Cobertura& otra) {
    for (int y = 0; y < alto; y++)
        for (int x = 0; x < ancho; x++)
            if (!otra.Dentro(x, y)) cuenta[size_t(y) * ancho + x] = 0;
}

void Cobertura::Superpone(const Cobertura& encima) {
    for (int y = 0; y < alto; y++)
        for (int x = 0; x < ancho; x++)
            if (encima.Dentro(x, y)) {
                size_t i = size_t(y) * ancho + x;
                // Uses this coverage's own total, so counts remain on one scale even when the
                // other was sampled more finely; a partly covered pixel becomes a full one.
                cuenta[i] = uint8_t(total);
                color[i] = encima.color[i];
            }
}

Cobertura Cobertura::Amplia(int k) const {
    Cobertura a;
    a.ancho = ancho * k; a.alto = alto * k; a.total = total;
    a.cuenta.resize(size_t(a.ancho) * a.alto);
    a.color.resize(a.cuenta.size());
    for (int y = 0; y < a.alto; y++)
        for (int x = 0; x < a.ancho; x++) {
            // Whole-number division repeats each source pixel in a k x k block: with k = 3,
            // columns 6 to 8 read column 2.
            size_t o = size_t(y / k) * ancho + x / k, d = size_t(y) * a.ancho + x;
            a.cuenta[d] = cuenta[o];
            a.color[d] = color[o];
        }
    return a;
}

// ---------------------------------------------------------------- cells

void GiraCuartos(const Superficie& src, Superficie& dst, int cuartos) {
    cuartos &= 3;
    const int w = src.Ancho, h = src.Alto;
    // dst is created anew before src is read, so the two must be different surfaces. Odd turns
    // swap width and height.
    if (cuartos % 2) dst.Crea(h, w); else dst.Crea(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            Color c = src.Pixel(x, y);
            switch (cuartos) {
            case 0: dst.PonPixel(x, y, c); break;
            case 1: dst.PonPixel(h - 1 - y, x, c); break;
            case 2: dst.PonPixel(w - 1 - x, h - 1 - y, c); break;
            default: dst.PonPixel(y, w - 1 - x, c); break;
            }
        }
}

void PonImagen(Superficie& s, int x0, int y0, const Cobertura& c) {
    for (int y = 0; y < c.alto; y++) {
        // Writes go straight into the row, without clipping, so the whole box must fit in the
        // surface. Pixels outside the figure are overwritten with Blanco too.
        Color* f = s.Fila(y0 + y) + x0;
        for (int x = 0; x < c.ancho; x++) f[x] = c.Dentro(x, y) ? c.ColorEn(x, y) : Blanco;
    }
}

void PonImagen(Superficie& s, int x0, int y0, const Cobertura& c,
               const std::function<Color(int, int, Color)>& tinte) {
    for (int y = 0; y < c.alto; y++) {
        Color* f = s.Fila(y0 + y) + x0;
        // tinte receives coordinates within the box, not the surface, and is called only for
        // pixels inside the figure.
        for (int x = 0; x < c.ancho; x++) f[x] = c.Dentro(x, y) ? tinte(x, y, c.ColorEn(x, y)) : Blanco;
    }
}

void PonMascara(Superficie& s, int x0, int y0, const Cobertura& c) {
    for (int y = 0; y < c.alto; y++) {
        Color* f = s.Fila(y0 + y) + x0;
        // Uses the same inside test as PonImagen, so a mask and an image made from one coverage
        // match to the pixel.
        for (int x = 0; x < c.ancho; x++) f[x] = c.Dentro(x, y) ? Negro : Blanco;
    }
}

void PonSombra(Superficie& s, int x0, int y0, const Cobertura& c) {
    for (int y = 0; y < c.alto; y++) {
        Color* f = s.Fila(y0 + y) + x0;
        for (int x = 0; x < c.ancho; x++) f[x] = c.Dentro(x, y) ? GrisSombra : Blanco;
    }
}

void PintaPorPixel(Superficie& s, int x0, int y0, int ancho, int alto, const std::function<Color(int, int)>& fn) {
    for (int y = 0; y < alto; y++) {
        Color* f = s.Fila(y0 + y) + x0;
        // fn gets coordinates counted from the box's corner, so a pattern does not change with
        // where it is placed.
        for (int x = 0; x < ancho; x++) f[x] = fn(x, y);
    }
}

// ---------------------------------------------------------------- separators

void LineaVertical(Superficie& s, int x, Color c) {
    if (x < 0 || x >= s.Ancho) return;
    for (int y = 0; y < s.Alto; y++) s.PonPixel(x, y, c);
}

void LineaHorizontal(Superficie& s, int y, Color c) {
    if (y < 0 || y >= s.Alto) return;
    std::fill_n(s.Fila(y), s.Ancho, c);
}

void Rejilla(Superficie& s, int pasoX, int pasoY, Color c) {
    // Lines fall on the last pixel of each step: a step of 65 over 195 columns gives 64, 129 and
    // 194. A step of zero or less leaves that direction out, which also keeps the loop from
    // running forever.
    if (pasoX > 0)
        for (int x = pasoX - 1; x < s.Ancho; x += pasoX) LineaVertical(s, x, c);
    if (pasoY > 0)
        for (int y = pasoY - 1; y < s.Alto; y += pasoY) LineaHorizontal(s, y, c);
}

// ---------------------------------------------------------------- randomness

Azar::Azar(uint64_t semilla) : estado(semilla * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL) {}

uint32_t Azar::Entero() {
    // splitmix64
    uint64_t z = (estado += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return uint32_t((z ^ (z >> 31)) >> 32);
}

// 24 random bits fit a float exactly, so the result can be 0 but does not reach 1.
float Azar::Real() { return float(Entero() >> 8) / float(1 << 24); }

float Azar::Entre(float a, float b) { return a + (b - a) * Real(); }

// Both ends are included: 2 and 5 take the remainder by 4, giving 2 to 5. b must not be less than
// a.
int Azar::Entre(int a, int b) { return a + int(Entero() % uint32_t(b - a + 1)); }

float Ruido(float x, float y, float celda, uint32_t semilla) {
    float gx = x / celda, gy = y / celda;
    int32_t ix = Suelo(gx), iy = Suelo(gy);
    float fx = gx - ix, fy = gy - iy;
    // Eases the fractions so the slope is zero at the cell borders, which hides the grid: 0.25
    // becomes 0.15625, while 0 and 1 stay put.
    fx = fx * fx * (3 - 2 * fx); fy = fy * fy * (3 - 2 * fy);
    float a = Hash2(ix, iy, semilla), b = Hash2(ix + 1, iy, semilla);
    float c = Hash2(ix, iy + 1, semilla), d = Hash2(ix + 1, iy + 1, semilla);
    // Blends along x on the upper and lower sides of the cell, then between the two along y.
    // Neighbouring cells share corner values, so the noise has no jumps.
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}
