// The master drawings of the craft, the missile, the UFO and the mothership.
#include "assets/dibujos.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float Pi = 3.14159265358979f;

constexpr Color Metal = RGB(176, 182, 194);
constexpr Color MetalOscuro = RGB(70, 74, 86);
constexpr Color Cristal = RGB(110, 225, 255);
constexpr Color Fuego = RGB(255, 150, 40);
constexpr Color FuegoClaro = RGB(255, 238, 160);
constexpr Color RojoMisil = RGB(225, 35, 30);

// Bay centres in sprite pixels, clockwise from the top: where the opening show drops its UFOs.
constexpr float Bahias[12][2] = {{201, 58},  {270, 80},  {320, 133}, {338, 202}, {317, 272}, {264, 323},
                                 {197, 341}, {130, 320}, {82, 267},  {63, 199},  {82, 129},  {134, 77}};

Figura& ConRanura(Figura& f, int r) {
    f.ranura = r;
    return f;
}

Punto Polar(float grados, float r) {
    float a = grados * Pi / 180;
    return {r * std::sin(a), -r * std::cos(a)};
}

}  // namespace

// The yellow keeps red and green equal: lit or shaded they cross 128 together, so the heart of
// a cloud (which ORs 127) whitens it to yellow instead of turning its dark parts pink.
const PaletaNave PaletasNave[4] = {
    {RGB(35, 95, 235), RGB(16, 42, 140), RGB(140, 195, 255)},    // blue
    {RGB(225, 35, 35), RGB(120, 12, 12), RGB(255, 150, 130)},    // red
    {RGB(232, 232, 28), RGB(150, 150, 0), RGB(255, 250, 150)},   // yellow
    {RGB(35, 185, 55), RGB(12, 92, 25), RGB(150, 245, 140)},     // green
};

Dibujo DibujoNave() {
    // Everything stays within a radius of 31.5, so no heading clips at the cell's edge.
    Dibujo d;
    // Wings: a dark swept delta with the hull colour inset.
    Figura& ala = ConRanura(d.PoligonoSimetrico({{0, -11}, {6, -9}, {23, 11}, {25, 16}, {24, 20}, {16, 21},
                                                 {8, 21}, {0, 21}}, Negro), 1);
    ala.relieve = Relieve::Bisel; ala.bisel = 1.6f; ala.fuerza = 0.5f;
    Figura& panel = ConRanura(d.PoligonoSimetrico({{0, -6}, {6, -4}, {20.5f, 12}, {21.5f, 16}, {14, 18}, {0, 18}},
                                                  Negro), 0);
    panel.relieve = Relieve::Bisel; panel.bisel = 2.2f; panel.fuerza = 0.55f;
    for (float s : {-1.0f, 1.0f}) {
        // A wing stripe in the light accent.
        ConRanura(d.Trazo({s * 9, 4}, {s * 18.5f, 14}, 0.9f, Negro), 2);
        // Pylon pods with a missile nose showing at the front.
        Figura& pod = d.Trazo({s * 16, 8.5f}, {s * 16, 22.5f}, 3.0f, Metal);
        pod.relieve = Relieve::Cupula; pod.fuerza = 0.5f;
        d.Trazo({s * 16, 7}, {s * 16, 9}, 1.5f, RojoMisil).relieve = Relieve::Cupula;
        // Tail fins.
        Figura& aleta = ConRanura(d.Poligono({{s * 5, 17}, {s * 10.5f, 24}, {s * 10.5f, 28}, {s * 5, 26.5f}}, Negro), 1);
        aleta.relieve = Relieve::Bisel; aleta.bisel = 1.2f;
    }
    // Fuselage.
    Figura& cuerpo = ConRanura(d.PoligonoSimetrico({{0, -31.5f}, {2.5f, -27}, {5.5f, -15}, {7, -2}, {7, 20},
                                                    {5.5f, 27.5f}, {0, 28}}, Negro), 0);
    cuerpo.relieve = Relieve::Bisel; cuerpo.bisel = 2.6f; cuerpo.fuerza = 0.6f;
    ConRanura(d.Trazo({0, -3}, {0, 17}, 1.3f, Negro), 1);
    // Engine nozzle at the tail, with its glow.
    d.Trazo({-3, 27.2f}, {3, 27.2f}, 2.5f, MetalOscuro);
    d.Elipse({0, 28.2f}, 2.6f, 1.4f, Fuego);
    d.Elipse({0, 28.4f}, 1.3f, 0.9f, FuegoClaro);
    // Cockpit canopy and nose cone.
    Figura& cabina = d.Elipse({0, -13}, 3.6f, 7.5f, Cristal);
    cabina.relieve = Relieve::Cupula; cabina.fuerza = 0.7f;
    Figura& punta = d.Trazo({0, -29.8f}, {0, -26}, 1.3f, Metal);
    punta.relieve = Relieve::Cupula;
    return d;
}

Dibujo DibujoNaveFrontal() {
    Dibujo d;
    // Wings with a slight dihedral, dark underside then the hull colour on top.
    Figura& alaBaja = ConRanura(d.PoligonoSimetrico({{0, -1.6f}, {12, -1.0f}, {26, -2.2f}, {26.5f, -1.0f},
                                                     {16, 0.6f}, {0, 1.4f}}, Negro), 1);
    alaBaja.relieve = Relieve::Bisel; alaBaja.bisel = 0.5f;
    Figura& ala = ConRanura(d.PoligonoSimetrico({{0, -2.2f}, {12, -1.8f}, {26, -2.9f}, {26.3f, -2.0f}, {12, -0.6f},
                                                 {0, -0.4f}}, Negro), 0);
    ala.relieve = Relieve::Bisel; ala.bisel = 0.45f;
    for (float s : {-1.0f, 1.0f}) {
        ConRanura(d.Poligono({{s * 9, -1.55f}, {s * 22, -2.3f}, {s * 22, -2.0f}, {s * 9, -1.25f}}, Negro), 2);
        // Pylon pods under the wings, missiles pointing at the viewer.
        Figura& pod = d.Circulo({s * 16, 1.6f}, 3.0f, Metal);
        pod.relieve = Relieve::Cupula; pod.fuerza = 0.7f;
        d.Anillo({s * 16, 1.6f}, 2.3f, 0.5f, MetalOscuro);
        Figura& misil = d.Circulo({s * 16, 1.6f}, 1.5f, RojoMisil);
        misil.relieve = Relieve::Cupula; misil.fuerza = 0.8f;
        d.Elipse({s * 8.6f, 1.0f}, 1.7f, 1.2f, MetalOscuro);  // air intakes
        // Tail fins seen edge-on behind the fuselage.
        Figura& aleta = ConRanura(d.Poligono({{s * 5, -1}, {s * 9.5f, -5.2f}, {s * 10.3f, -4.8f}, {s * 6.4f, 0}}, Negro), 1);
        aleta.relieve = Relieve::Bisel; aleta.bisel = 0.3f;
    }
    Figura& cuerpo = ConRanura(d.Elipse({0, 0.2f}, 7, 4.0f, Negro), 0);
    cuerpo.relieve = Relieve::Cupula; cuerpo.fuerza = 0.85f;
    ConRanura(d.Elipse({0, 2.9f}, 4.5f, 0.7f, Negro), 1);
    Figura& cabina = d.Elipse({0, -2.9f}, 4.0f, 2.8f, Cristal);
    cabina.relieve = Relieve::Cupula; cabina.fuerza = 0.8f;
    d.Elipse({1.4f, -4.2f}, 1.3f, 0.55f, RGB(235, 250, 255)).giro = -15;
    Figura& punta = d.Circulo({0, 0.6f}, 2.1f, Metal);
    punta.relieve = Relieve::Cupula; punta.fuerza = 0.7f;
    d.Circulo({0, 0.6f}, 0.8f, MetalOscuro);
    return d;
}

Dibujo DibujoMisil() {
    Dibujo d;
    d.Elipse({0, 16.5f}, 2.5f, 4.2f, Fuego);
    d.Elipse({0, 15.2f}, 1.4f, 2.2f, FuegoClaro);
    Figura& aletas = d.PoligonoSimetrico({{0, 5}, {2.2f, 6}, {7.2f, 12.5f}, {7.2f, 15}, {2.2f, 12.5f}, {0, 12.5f}},
                                         RGB(60, 72, 98));
    aletas.relieve = Relieve::Bisel; aletas.bisel = 1.0f;
    Figura& cuerpo = d.Trazo({0, -12}, {0, 12}, 2.6f, RGB(205, 210, 220));
    cuerpo.relieve = Relieve::Cupula;
    Figura& cono = d.PoligonoSimetrico({{0, -18}, {1.6f, -15}, {2.6f, -11.5f}, {0, -11.5f}}, RojoMisil);
    cono.relieve = Relieve::Bisel; cono.bisel = 0.8f;
    d.Trazo({-2.3f, -9}, {2.3f, -9}, 0.7f, RojoMisil);
    return d;
}

Dibujo DibujoOvni(int dano, bool cargando) {
    Dibujo d;
    Figura& borde = d.Circulo({0, 0}, 30.5f, RGB(112, 24, 138));
    borde.relieve = Relieve::Bisel; borde.bisel = 2.5f; borde.fuerza = 0.55f;
    // Rim lights in three groups: one group is lit in each frame, so the light runs round.
    for (int i = 0; i < 9; i++) {
        Figura& luz = ConRanura(d.Circulo(Polar(i * 40.0f + 20, 25.3f), 2.3f, Negro), i % 3);
        luz.relieve = Relieve::Cupula; luz.fuerza = 0.4f;
    }
    Figura& cuerpo = d.Circulo({0, 0}, 20.5f, RGB(196, 48, 210));
    cuerpo.relieve = Relieve::Cupula; cuerpo.fuerza = 0.5f;
    d.Anillo({0, 0}, 14.5f, 2.2f, RGB(120, 20, 140));
    // Scorches and dents, piling up with the damage.
    Azar azar(uint64_t(101 + dano));
    if (dano >= 1) {
        Figura& q = d.Elipse({13, -12}, 6, 4.5f, RGB(48, 22, 40));
        q.giro = 35; q.grano = 0.4f;
    }
    if (dano >= 2) {
        Figura& q = d.Elipse({-15, 9}, 5.5f, 4, RGB(44, 20, 36));
        q.giro = -20; q.grano = 0.4f;
        d.Circulo(Polar(128, 31), 4.6f, Negro).borra = true;  // a dent in the rim
    }
    if (dano >= 4) {
        d.Poligono({Polar(230, 24), Polar(248, 33), Polar(278, 33), Polar(268, 25)}, Negro).borra = true;
        Figura& q = d.Elipse({-6, 17}, 7, 4.5f, RGB(38, 18, 30));
        q.grano = 0.4f;
    }
    // The dome, and the captive seen through it.
    Figura& cupula = ConRanura(d.Circulo({0, 0}, 11.5f, Negro), 3);
    cupula.relieve = Relieve::Cupula; cupula.fuerza = 0.6f;
    if (cargando) {
        d.Trazo({-4.5f, -4}, {-2, 1}, 1.1f, RGB(240, 190, 150));  // arms up
        d.Trazo({4.5f, -4}, {2, 1}, 1.1f, RGB(240, 190, 150));
        d.Elipse({0, 2.5f}, 2.8f, 3.2f, RGB(40, 60, 170));
        d.Circulo({0, -1}, 2.2f, RGB(90, 50, 20));
    }
    if (dano >= 3) {  // a cracked dome
        d.Trazo({-7, -6}, {-1, -1}, 0.6f, RGB(30, 30, 40));
        d.Trazo({-1, -1}, {3, -8}, 0.6f, RGB(30, 30, 40));
        d.Trazo({-1, -1}, {6, 5}, 0.6f, RGB(30, 30, 40));
        // Smoke from the dented rim.
        d.Circulo(Polar(128, 26), 4.5f, RGB(96, 92, 100)).grano = 0.5f;
        d.Circulo(Polar(140, 22), 3.5f, RGB(120, 116, 124)).grano = 0.5f;
    }
    if (dano >= 4) {  // sparks at the torn rim
        for (int i = 0; i < 5; i++) {
            float lejos = azar.Entre(18.0f, 25.0f);
            Punto p = Polar(azar.Entre(236.0f, 272.0f), lejos);
            d.Trazo({p.x - 1.6f, p.y}, {p.x + 1.6f, p.y}, 0.55f, RGB(255, 250, 180));
            d.Trazo({p.x, p.y - 1.6f}, {p.x, p.y + 1.6f}, 0.55f, RGB(255, 250, 180));
        }
    }
    return d;
}

std::array<Color, 4> PaletaOvni(int cuadro, DomoOvni domo) {
    std::array<Color, 4> p;
    // Frames 0..2 light one group each; the retro look's fourth frame flashes them all.
    for (int g = 0; g < 3; g++) p[size_t(g)] = g == cuadro || cuadro == 3 ? RGB(255, 230, 70) : RGB(150, 78, 40);
    p[3] = domo == DomoOvni::Azul ? RGB(70, 110, 255) : domo == DomoOvni::Amarillo ? RGB(255, 225, 40)
         : domo == DomoOvni::Rojo ? RGB(255, 55, 45) : RGB(80, 235, 190);
    return p;
}

Punto BahiaNodriza(int k) {
    return {Bahias[k][0] + 0.5f - 200, Bahias[k][1] + 0.5f - 200};
}

Dibujo DibujoNodriza(bool llenas) {
    Dibujo d;
    // Engine nacelles at the diagonals: they carry the hull over the corners of the hit square.
    for (float a : {45.0f, 135.0f, 225.0f, 315.0f}) {
        Figura& g = d.Trazo(Polar(a, 160), Polar(a, 204), 16, RGB(84, 74, 104));
        g.relieve = Relieve::Bisel; g.bisel = 4; g.fuerza = 0.5f;
        Figura& tobera = ConRanura(d.Circulo(Polar(a, 206), 9, Negro), 7);
        tobera.relieve = Relieve::Cupula;
    }
    Figura& casco = d.Circulo({0, 0}, 196, RGB(104, 92, 132));
    casco.relieve = Relieve::Bisel; casco.bisel = 7; casco.fuerza = 0.55f;
    Figura& placa = d.Circulo({0, 0}, 181, RGB(78, 56, 104));
    placa.relieve = Relieve::Bisel; placa.bisel = 4; placa.fuerza = 0.5f;
    // Rim lights running round, one place a frame.
    for (int i = 0; i < 36; i++) {
        Figura& l = ConRanura(d.Circulo(Polar(i * 10.0f + 5, 188.5f), 3.2f, Negro), 4 + i % 3);
        l.relieve = Relieve::Cupula; l.fuerza = 0.4f;
    }
    // Panel seams and rings.
    for (int i = 0; i < 12; i++) d.Trazo(Polar(i * 30.0f + 15, 68), Polar(i * 30.0f + 15, 178), 1.3f, RGB(46, 30, 64));
    d.Anillo({0, 0}, 100, 4, RGB(214, 50, 200)).relieve = Relieve::Cupula;
    d.Anillo({0, 0}, 176, 2, RGB(46, 30, 64));
    // The bays.
    for (int k = 0; k < 12; k++) {
        Punto b = BahiaNodriza(k);
        Figura& aro = d.Circulo(b, 34, RGB(58, 50, 74));
        aro.relieve = Relieve::Bisel; aro.bisel = 3; aro.fuerza = 0.6f;
        if (llenas) {
            d.Circulo(b, 31, RGB(24, 16, 34));
            d.Anade(DibujoOvni(0, false), b.x, b.y, 0, 0.96f);
        } else {
            Figura& hueco = d.Circulo(b, 30, RGB(22, 14, 32));
            hueco.relieve = Relieve::Cupula; hueco.fuerza = -0.35f;  // a hollow: lit from the far side
            d.Anillo(b, 22, 1.5f, RGB(120, 40, 130));
            ConRanura(d.Circulo(b, 4, Negro), 9);
        }
    }
    // The command dome and its green core, where the beam starts.
    Figura& base = d.Circulo({0, 0}, 60, RGB(120, 108, 150));
    base.relieve = Relieve::Bisel; base.bisel = 5; base.fuerza = 0.55f;
    Figura& cupula = d.Circulo({0, 0}, 46, RGB(60, 40, 110));
    cupula.relieve = Relieve::Cupula; cupula.fuerza = 0.6f;
    for (int i = 0; i < 6; i++) d.Trazo(Polar(i * 60.0f, 20), Polar(i * 60.0f, 44), 1.4f, RGB(140, 110, 200));
    Figura& nucleo = ConRanura(d.Circulo({0, 0}, 16, Negro), 8);
    nucleo.relieve = Relieve::Cupula; nucleo.fuerza = 0.4f;
    return d;
}

std::array<Color, 10> PaletaNodriza(int cuadro) {
    std::array<Color, 10> p;
    std::array<Color, 4> ovni = PaletaOvni(cuadro, DomoOvni::Libre);
    std::copy(ovni.begin(), ovni.end(), p.begin());
    for (int g = 0; g < 3; g++) p[size_t(4 + g)] = g == cuadro % 3 ? RGB(255, 70, 60) : RGB(96, 34, 40);
    p[7] = cuadro == 1 ? RGB(255, 200, 70) : RGB(255, 130, 40);
    p[8] = cuadro == 0 ? RGB(40, 255, 120) : cuadro == 1 ? RGB(120, 255, 170) : RGB(200, 255, 220);
    p[9] = cuadro == 2 ? RGB(255, 80, 200) : RGB(120, 40, 110);
    return p;
}
