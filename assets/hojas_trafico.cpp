// Road and rail pictures: nine vehicle models seen from above (drawn facing north, then turned
// by exact quarter turns), the traffic-light sheet, the two trains and the mini-map marks.
#include "assets/hojas_trafico.h"

#include <cmath>
#include <vector>

#include "assets/pincel.h"

namespace {

// The road's asphalt, shown in a vehicle picture's rounded corners.
constexpr Color Asfalto = RGB(70, 72, 76);
constexpr Color Cristal = RGB(34, 48, 66);
constexpr Color Faro = RGB(255, 246, 200);
constexpr Color Piloto = RGB(200, 24, 24);

std::vector<Punto> RectanguloRedondo(float x1, float y1, float x2, float y2, float rArriba, float rAbajo) {
    std::vector<Punto> p;
    auto arco = [&](float cx, float cy, float r, float desde) {
        if (r <= 0) {
            p.push_back({cx, cy});
            return;
        }
        for (int i = 0; i <= 3; i++) {
            float a = (desde + 30.0f * i) * 3.14159265f / 180;
            p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
    };
    arco(x2 - rArriba, y1 + rArriba, rArriba, -90);  // top right
    arco(x2 - rAbajo, y2 - rAbajo, rAbajo, 0);       // bottom right
    arco(x1 + rAbajo, y2 - rAbajo, rAbajo, 90);      // bottom left
    arco(x1 + rArriba, y1 + rArriba, rArriba, 180);  // top left
    return p;
}

// A picture filled from a coverage: covered pixels in their colour, the rest in `fondo`.
void PonOpaco(Superficie& s, int x0, int y0, const Cobertura& c, Color fondo) {
    for (int y = 0; y < c.alto; y++)
        for (int x = 0; x < c.ancho; x++) s.PonPixel(x0 + x, y0 + y, c.Dentro(x, y) ? c.ColorEn(x, y) : fondo);
}

struct TipoModelo {
    Color carroceria;
    enum { Turismo, Taxi, Policia, Furgoneta, Descapotable, Autobus } clase;
};

// A vehicle facing north in master coordinates centred on the picture; w x l pixels.
Dibujo DibujaVehiculo(const TipoModelo& m, float w, float l) {
    Dibujo d;
    float x = w / 2, y = l / 2;
    if (m.clase == TipoModelo::Autobus) {
        auto& cuerpo = d.Poligono(RectanguloRedondo(-x, -y, x, y, 4, 3), m.carroceria);
        cuerpo.relieve = Relieve::Bisel; cuerpo.bisel = 2; cuerpo.fuerza = 0.3f;
        // Side windows as dark bands along both flanks, cut by pillars.
        for (float s : {-1.0f, 1.0f}) {
            d.Caja(s > 0 ? x - 3 : -x + 1, -y + 14, s > 0 ? x - 1 : -x + 3, y - 6, Cristal);
            for (float py = -y + 24; py < y - 8; py += 12)
                d.Caja(s > 0 ? x - 3 : -x + 1, py, s > 0 ? x - 1 : -x + 3, py + 1.5f, m.carroceria);
        }
        d.Caja(-x + 2, -y + 3, x - 2, -y + 11, Cristal);                  // windscreen
        d.Caja(-x + 4, -y + 1, x - 4, -y + 2.5f, RGB(250, 200, 60));      // destination sign
        auto& techo = d.Caja(-x + 4, -y + 13, x - 4, y - 4, RGB(232, 232, 226));
        techo.relieve = Relieve::Bisel; techo.bisel = 1.5f; techo.fuerza = 0.25f;
        auto& clima = d.Caja(-6, -8, 6, 10, RGB(190, 192, 196));        // air conditioning
        clima.relieve = Relieve::Bisel; clima.bisel = 1.5f; clima.fuerza = 0.5f;
        d.Caja(-4, 22, 4, 30, RGB(150, 152, 158));                         // roof hatch
        d.Caja(-x + 2, y - 2.5f, -x + 6, y - 0.5f, Piloto);
        d.Caja(x - 6, y - 2.5f, x - 2, y - 0.5f, Piloto);
        return d;
    }
    auto& cuerpo = d.Poligono(RectanguloRedondo(-x, -y, x, y, 5, 3.5f), m.carroceria);
    cuerpo.relieve = Relieve::Bisel; cuerpo.bisel = 2.2f; cuerpo.fuerza = 0.35f;
    // Hood, windscreen, roof, rear window, boot from front to back, in proportion to the length.
    float parabrisas = -y + l * 0.27f, techo = parabrisas + l * 0.14f, luneta = y - l * 0.22f;
    if (m.clase == TipoModelo::Furgoneta) luneta = -y + l * 0.55f;
    d.Poligono({{-x + 2.5f, techo}, {-x + 4, parabrisas}, {x - 4, parabrisas}, {x - 2.5f, techo}}, Cristal);
    if (m.clase == TipoModelo::Descapotable) {
        d.Caja(-x + 3, techo, x - 3, luneta + 2, RGB(70, 44, 30));  // open top: seats
        d.Caja(-x + 4, techo + 2, -1, techo + 8, RGB(40, 26, 20));
        d.Caja(1, techo + 2, x - 4, techo + 8, RGB(40, 26, 20));
    } else {
        auto& t = d.Caja(-x + 3, techo, x - 3, luneta, Escala(m.carroceria, 1.08f));
        t.relieve = Relieve::Bisel; t.bisel = 1.5f; t.fuerza = 0.3f;
        d.Poligono({{-x + 3, luneta}, {x - 3, luneta}, {x - 4, luneta + 4}, {-x + 4, luneta + 4}}, Cristal);
    }
    if (m.clase == TipoModelo::Furgoneta) {  // pickup: open bed behind the cab
        d.Caja(-x + 2.5f, luneta + 5, x - 2.5f, y - 2.5f, RGB(58, 50, 42));
        d.Caja(-x + 5, luneta + 9, x - 5, luneta + 15, RGB(150, 110, 60));  // a crate
    }
    float centroTecho = (techo + luneta) / 2;
    if (m.clase == TipoModelo::Taxi) {
        auto& r = d.Caja(-4, centroTecho - 2, 4, centroTecho + 2, RGB(250, 250, 240));
        r.relieve = Relieve::Bisel; r.bisel = 1; r.fuerza = 0.4f;
        d.Caja(-1, centroTecho - 1, 1, centroTecho + 1, RGB(40, 160, 40));
    }
    if (m.clase == TipoModelo::Policia) {
        d.Caja(-x + 1, -y + 1, x - 1, parabrisas - 0.5f, RGB(28, 30, 36));  // dark bonnet
        d.Caja(-x + 1, luneta + 4.5f, x - 1, y - 1, RGB(28, 30, 36));       // dark boot
        d.Caja(-x + 4, centroTecho - 1.5f, -0.5f, centroTecho + 1.5f, RGB(40, 90, 255));
        d.Caja(0.5f, centroTecho - 1.5f, x - 4, centroTecho + 1.5f, RGB(255, 40, 40));
    }
    d.Caja(-x + 2, -y + 0.6f, -x + 5.5f, -y + 2.4f, Faro);
    d.Caja(x - 5.5f, -y + 0.6f, x - 2, -y + 2.4f, Faro);
    d.Caja(-x + 2, y - 2.2f, -x + 5, y - 0.6f, Piloto);
    d.Caja(x - 5, y - 2.2f, x - 2, y - 0.6f, Piloto);
    return d;
}

const TipoModelo Modelos[9] = {
    {RGB(222, 64, 40), TipoModelo::Autobus},
    {RGB(40, 92, 200), TipoModelo::Turismo},
    {RGB(250, 204, 30), TipoModelo::Taxi},
    {RGB(236, 238, 242), TipoModelo::Policia},
    {RGB(46, 140, 72), TipoModelo::Furgoneta},
    {RGB(210, 30, 46), TipoModelo::Descapotable},
    {RGB(240, 240, 236), TipoModelo::Turismo},
    {RGB(20, 170, 176), TipoModelo::Turismo},
    {RGB(150, 70, 190), TipoModelo::Turismo},
};

void Gira(const Superficie& n, Superficie& dst, int cuartos) {
    // cuartos: 1 = 90 cw, 2 = 180, 3 = 90 ccw.
    int w = n.Ancho, h = n.Alto;
    if (cuartos == 2) dst.Crea(w, h); else dst.Crea(h, w);
    for (int y = 0; y < dst.Alto; y++)
        for (int x = 0; x < dst.Ancho; x++) {
            Color c = cuartos == 1 ? n.Pixel(y, h - 1 - x)
                    : cuartos == 2 ? n.Pixel(w - 1 - x, h - 1 - y)
                                   : n.Pixel(w - 1 - y, x);
            dst.PonPixel(x, y, c);
        }
}

// Copies a w x h block of a picture into another turned by quarter turns (as Gira).
void CopiaGirada(const Superficie& src, int sx, int sy, int w, int h, Superficie& dst, int dx, int dy, int cuartos) {
    Superficie tmp(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) tmp.PonPixel(x, y, src.Pixel(sx + x, sy + y));
    Superficie g;
    if (cuartos == 0) {
        g.Crea(w, h);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) g.PonPixel(x, y, tmp.Pixel(x, y));
    } else {
        Gira(tmp, g, cuartos);
    }
    for (int y = 0; y < g.Alto; y++)
        for (int x = 0; x < g.Ancho; x++) dst.PonPixel(dx + x, dy + y, g.Pixel(x, y));
}

}  // namespace

void PintaVehiculos(Superficie (&n)[9], Superficie (&s)[9], Superficie (&e)[9], Superficie (&o)[9]) {
    for (int k = 0; k < 9; k++) {
        int w = k == 0 ? 32 : 24, l = k == 0 ? 96 : (k <= 4 ? 56 : 48);
        n[k].Crea(w, l);
        Colocacion c;
        c.centro = {w / 2.0f, l / 2.0f};
        c.muestras = 3;  // opaque pictures: no mask to agree with, so fewer samples will do
        PonOpaco(n[k], 0, 0, Rasteriza(DibujaVehiculo(Modelos[k], float(w), float(l)), w, l, c), Asfalto);
        Gira(n[k], s[k], 2);
        Gira(n[k], e[k], 1);
        Gira(n[k], o[k], 3);
    }
}

void PintaHojaSemaforos(Superficie& s) {
    s.Crea(112, 134);
    // The master head lies horizontally in a 34 x 10 cell: lamp housing at the left, the arm,
    // and the pole's top at the right. The other heads are exact turns of its cells.
    auto cabeza = [](bool rojo) {
        Dibujo d;
        auto& poste = d.Circulo({29, 5}, 4.2f, RGB(92, 96, 104));
        poste.relieve = Relieve::Cupula; poste.fuerza = 0.6f;
        auto& brazo = d.Trazo({12, 5}, {27, 5}, 1.4f, RGB(120, 124, 132));
        brazo.relieve = Relieve::Cupula; brazo.fuerza = 0.5f;
        auto& caja = d.Poligono(RectanguloRedondo(0.6f, 0.8f, 13.4f, 9.2f, 2, 2), RGB(30, 32, 36));
        caja.relieve = Relieve::Bisel; caja.bisel = 1.2f; caja.fuerza = 0.5f;
        Color r = rojo ? RGB(255, 40, 30) : RGB(80, 18, 16);
        Color v = rojo ? RGB(14, 60, 24) : RGB(40, 255, 90);
        auto& lr = d.Circulo({4, 5}, 2.4f, r);
        auto& lv = d.Circulo({10, 5}, 2.4f, v);
        if (rojo) { lr.relieve = Relieve::Cupula; lr.fuerza = 0.5f; }
        else { lv.relieve = Relieve::Cupula; lv.fuerza = 0.5f; }
        return d;
    };
    Colocacion c;
    c.centro = {0, 0};
    Cobertura rojo = Rasteriza(cabeza(true), 34, 10, c), verde = Rasteriza(cabeza(false), 34, 10, c);
    PonImagen(s, 0, 0, rojo);
    PonImagen(s, 35, 0, verde);
    PonMascara(s, 70, 0, rojo);
    // Pole at the left, lamp at the right: the same cells turned half round.
    for (int i = 0; i < 3; i++) CopiaGirada(s, 35 * i, 0, 34, 10, s, 35 * i, 11, 2);
    // Upright heads: lamp at the top (a quarter turn clockwise), lamp at the foot (anticlockwise).
    for (int i = 0; i < 3; i++) {
        CopiaGirada(s, 35 * i, 0, 34, 10, s, 11 * i, 22, 1);
        CopiaGirada(s, 35 * i, 0, 34, 10, s, 11 * i, 57, 3);
    }
    // Walker lights, opaque: a dark box with a red standing or a green walking figure, drawn
    // upright in a 7 x 8 cell; the 8 x 7 cells lie on their side.
    const char* parado[8] = {".......", "...#...", "..###..", "..###..", "..###..", "..#.#..", "..#.#..", "......."};
    const char* andando[8] = {".......", "...#...", "..##...", ".#.##..", "...#...", "..#.#..", ".#...#.", "......."};
    Superficie peaton(7 * 3 + 2, 8);
    for (int i = 0; i < 3; i++)
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 7; x++) {
                Color col = i == 2 ? Negro : RGB(24, 24, 28);
                if (x == 0 || y == 0 || x == 6 || y == 7) col = i == 2 ? Negro : RGB(70, 72, 78);
                if (i == 0 && parado[y][x] == '#') col = RGB(255, 50, 40);
                if (i == 1 && andando[y][x] == '#') col = RGB(60, 255, 110);
                peaton.PonPixel(8 * i + x, y, col);
            }
    for (int i = 0; i < 3; i++) {
        CopiaGirada(peaton, 8 * i, 0, 7, 8, s, 8 * i, 108, 0);
        CopiaGirada(peaton, 8 * i, 0, 7, 8, s, 8 * i, 117, 2);
        CopiaGirada(peaton, 8 * i, 0, 7, 8, s, 9 * i, 92, 1);
        CopiaGirada(peaton, 8 * i, 0, 7, 8, s, 9 * i, 100, 3);
    }
    // Separators: vertical ones within each group's rows, horizontal ones under each group.
    auto vertical = [&](int x, int y0, int y1) { for (int y = y0; y <= y1; y++) s.PonPixel(x, y, AzulSeparador); };
    auto horizontal = [&](int y, int x1) { for (int x = 0; x <= x1; x++) s.PonPixel(x, y, AzulSeparador); };
    for (int x : {34, 69, 104}) vertical(x, 0, 21);
    horizontal(10, 104); horizontal(21, 104);
    for (int x : {10, 21, 32}) vertical(x, 22, 91);
    horizontal(56, 32); horizontal(91, 32);
    for (int x : {8, 17, 26}) vertical(x, 92, 107);
    horizontal(99, 26); horizontal(107, 26);
    for (int x : {7, 15, 23}) vertical(x, 108, 125);
    horizontal(116, 23); horizontal(125, 23);
}

void PintaHojaTrenes(Superficie& s) {
    s.Crea(476, 81);
    // Each strip is opaque, so it carries its own track bed. The train covers the sleepers and
    // rails (rows 3..36); only plain ballast shows above and below it, grainy like the town's,
    // so the bed sliding along with the train is not seen.
    const Color balasto = RGB(122, 112, 102);
    auto lecho = [&](int y0) {
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 476; x++) {
                float g = (Ruido(float(x), float(y), 1.3f, 91) - 0.5f) * 30 + (Ruido(float(x), float(y), 9, 73) - 0.5f) * 16;
                Color c = Escala(balasto, 1 + g / 128);
                // The rails, where the gaps between cars show them.
                if ((y >= 9 && y <= 11) || (y >= 28 && y <= 30))
                    c = Escala(RGB(190, 192, 198), y == 9 || y == 28 ? 1.1f : (y == 11 || y == 30 ? 0.8f : 1.0f));
                s.PonPixel(x, y0 + y, c);
            }
    };
    // A train drawn heading west (locomotive at the left) in a 476 x 40 strip; the eastbound
    // one is the same picture turned half round.
    Dibujo d;
    const Color cabeza = RGB(40, 170, 70), vagon = RGB(140, 200, 240), techo = RGB(196, 222, 240);
    auto& loco = d.Poligono({{0, 12}, {8, 6}, {104, 6}, {104, 34}, {8, 34}, {0, 28}}, cabeza);
    loco.relieve = Relieve::Bisel; loco.bisel = 2.5f; loco.fuerza = 0.4f;
    d.Poligono({{3, 13}, {9, 9}, {13, 9}, {13, 31}, {9, 31}, {3, 27}}, Cristal);  // cab windows
    auto& motor = d.Caja(22, 11, 96, 29, RGB(60, 120, 70));
    motor.relieve = Relieve::Bisel; motor.bisel = 2; motor.fuerza = 0.5f;
    for (int i = 0; i < 4; i++) d.Caja(28 + 17 * i, 14, 38 + 17 * i, 26, RGB(36, 60, 40));  // grilles
    d.Caja(14, 14, 18, 26, RGB(250, 214, 60));  // warning stripe
    // One car is drawn; the other two are exact copies of it 124 px further on.
    {
        float x0 = 108, x1 = x0 + 120;
        d.Caja(x0 - 4, 17, x0, 23, RGB(50, 50, 54));  // coupling
        auto& caja = d.Caja(x0, 6, x1, 34, vagon);
        caja.relieve = Relieve::Bisel; caja.bisel = 2.5f; caja.fuerza = 0.4f;
        auto& t = d.Caja(x0 + 4, 10, x1 - 4, 30, techo);
        t.relieve = Relieve::Bisel; t.bisel = 1.5f; t.fuerza = 0.3f;
        for (int k = 0; k < 3; k++) {
            auto& vent = d.Caja(x0 + 18 + 34 * k, 15, x0 + 34 + 34 * k, 25, RGB(170, 186, 200));
            vent.relieve = Relieve::Bisel; vent.bisel = 1.2f; vent.fuerza = 0.6f;
        }
    }
    // Drawn on rows 6..34, stretched to cover rows 3..36.
    Dibujo estirado;
    estirado.Anade(d, 0, -20);
    Colocacion c;
    c.centro = {0, 20};
    c.escalaY = 34.0f / 28.0f;
    Cobertura tren = Rasteriza(estirado, 229, 40, c);
    lecho(0);
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 229; x++)
            if (tren.Dentro(x, y))
                for (int v = 0; v < (x >= 104 ? 3 : 1) && x + 124 * v < 476; v++)
                    s.PonPixel(x + 124 * v, y, tren.ColorEn(x, y));
    for (int x = 0; x < 476; x++) s.PonPixel(x, 40, Blanco);
    CopiaGirada(s, 0, 0, 476, 40, s, 0, 41, 2);
}

void PintaMarcasMapita(Superficie& eo, Superficie& ns, Superficie& gentita, Superficie& trenitoO,
                       Superficie& trenitoE) {
    eo.Crea(6, 2, RGB(255, 255, 0));
    ns.Crea(2, 6, RGB(255, 255, 0));
    gentita.Crea(3, 3, RGB(255, 0, 0));
    // Head 5 px, then three cars of 6 with 1 px gaps in the rail's dark grey.
    trenitoO.Crea(26, 3, RGB(56, 56, 60));
    trenitoE.Crea(26, 3, RGB(56, 56, 60));
    for (int x = 0; x < 26; x++) {
        Color c = x < 5 ? RGB(0, 200, 60) : ((x - 5) % 7 == 0 ? RGB(56, 56, 60) : RGB(140, 200, 255));
        for (int y = 0; y < 3; y++) {
            trenitoO.PonPixel(x, y, c);
            trenitoE.PonPixel(25 - x, y, c);
        }
    }
}
