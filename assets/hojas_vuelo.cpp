// Drones (a many-coloured ball, and an empty ring once caught), boats, gulls and the
// force-field band, all lit from the upper right like the rest of the game.
#include "assets/hojas_vuelo.h"

#include <algorithm>
#include <cmath>

#include "assets/pincel.h"
#include "base/redondeo.h"

namespace {

constexpr float Pi = 3.14159265f;

const Color ColoresDron[4] = {RGB(255, 50, 50), RGB(255, 220, 40), RGB(40, 200, 80), RGB(50, 120, 255)};

// The free drone: a lit ball whose eight coloured segments (four colours twice round) turn by
// one segment a frame, so four frames make a seamless loop. Radius r, in a cell of side lado.
Cobertura BolaDron(int lado, float r, int cuadro, int muestras) {
    Dibujo d;
    auto& bola = d.Circulo({0, 0}, r, RGB(128, 128, 128));
    bola.relieve = Relieve::Cupula; bola.fuerza = 0.55f;
    Colocacion c;
    c.centro = {lado / 2.0f, lado / 2.0f};
    c.muestras = muestras;
    Cobertura cob = Rasteriza(d, lado, lado, c);
    // The grey carries the light; each pixel takes its segment's colour scaled by it.
    for (int y = 0; y < lado; y++)
        for (int x = 0; x < lado; x++) {
            float dx = x + 0.5f - lado / 2.0f, dy = y + 0.5f - lado / 2.0f;
            float a = std::atan2(dx, -dy) / (2 * Pi) * 8;  // segments, clockwise from up
            int seg = (Suelo(a) + 8 + cuadro) % 4;
            size_t i = size_t(y) * lado + x;
            float luz = Rojo(cob.color[i]) / 128.0f;
            Color base = ColoresDron[seg];
            cob.color[i] = luz <= 1 ? Escala(base, luz) : Mezcla(base, Blanco, std::min(luz - 1, 0.8f));
            if (std::hypot(dx, dy) > r - std::max(1.5f, r * 0.07f)) cob.color[i] = RGB(36, 36, 48);  // rim
        }
    return cob;
}

// The caught drone: a steel ring with four lights running round it; the hole stays empty.
Cobertura AnilloDron(int lado, float r, float grosor, int cuadro, int muestras) {
    Dibujo d;
    auto& aro = d.Anillo({0, 0}, r, grosor, RGB(150, 160, 176));
    aro.relieve = Relieve::Cupula; aro.fuerza = 0.6f;
    if (lado >= 32)
        for (int i = 0; i < 4; i++) {
            float a = (90 * i + 22.5f * cuadro) * Pi / 180, rm = r - grosor / 2;
            d.Circulo({rm * std::sin(a), -rm * std::cos(a)}, grosor * 0.3f, RGB(60, 240, 255));
        }
    Colocacion c;
    c.centro = {lado / 2.0f, lado / 2.0f};
    c.muestras = muestras;
    return Rasteriza(d, lado, lado, c);
}

Dibujo Barca() {
    Dibujo d;
    d.Poligono({{-6, 17}, {6, 17}, {11, 27}, {-11, 27}}, RGB(222, 238, 248));
    auto& motor = d.Caja(-2.2f, 16, 2.2f, 21, RGB(40, 42, 48));
    motor.relieve = Relieve::Bisel; motor.bisel = 1; motor.fuerza = 0.5f;
    auto& casco = d.Poligono({{0, -19}, {5, -11}, {7.5f, -2}, {7.5f, 14}, {5.5f, 18}, {-5.5f, 18},
                              {-7.5f, 14}, {-7.5f, -2}, {-5, -11}},
                             RGB(246, 246, 242));
    casco.relieve = Relieve::Bisel; casco.bisel = 2; casco.fuerza = 0.45f;
    d.Poligono({{0, -15}, {4, -9}, {5.5f, -2}, {5.5f, 13}, {-5.5f, 13}, {-5.5f, -2}, {-4, -9}},
               RGB(200, 160, 110)).grano = 0.15f;  // wooden deck
    d.Caja(-5.5f, 11, 5.5f, 12.5f, RGB(210, 40, 40));  // a red stripe on the stern
    auto& cabina = d.Caja(-4.5f, -4, 4.5f, 6, RGB(236, 238, 240));
    cabina.relieve = Relieve::Bisel; cabina.bisel = 1.3f; cabina.fuerza = 0.5f;
    d.Poligono({{-4.5f, -4}, {4.5f, -4}, {3.8f, -1}, {-3.8f, -1}}, RGB(40, 60, 90));  // windscreen
    return d;
}

// A gull facing up; `ala` 0 wings up, 1 level, 2 down (seen from above, raised or lowered
// wings look shorter).
Dibujo Gaviota(int ala) {
    Dibujo d;
    const float envergadura[3] = {7.5f, 11.5f, 9.0f}, barrido[3] = {3.0f, 1.0f, -1.0f};
    for (float lado : {-1.0f, 1.0f}) {
        float e = envergadura[ala], b = barrido[ala];
        auto& w = d.Poligono({{lado * 1.5f, -2.5f}, {lado * e * 0.6f, -2.8f + b * 0.5f}, {lado * e, b},
                              {lado * e * 0.55f, 1.5f + b * 0.4f}, {lado * 1.5f, 2.5f}},
                             RGB(178, 186, 198));
        w.relieve = Relieve::Bisel; w.bisel = 1; w.fuerza = 0.3f;
        d.Poligono({{lado * e * 0.75f, -1.6f + b * 0.8f}, {lado * e, b}, {lado * e * 0.7f, 0.8f + b * 0.7f}},
                   RGB(30, 30, 34));  // black wing tips
    }
    d.Poligono({{-2, 5}, {2, 5}, {0, 9}}, RGB(230, 232, 236));  // tail
    auto& cuerpo = d.Elipse({0, 0}, 2.3f, 6.2f, RGB(250, 250, 250));
    cuerpo.relieve = Relieve::Cupula; cuerpo.fuerza = 0.4f;
    auto& cabeza = d.Circulo({0, -5.4f}, 2.2f, RGB(252, 252, 252));
    cabeza.relieve = Relieve::Cupula; cabeza.fuerza = 0.4f;
    d.Poligono({{-0.8f, -7.2f}, {0.8f, -7.2f}, {0, -9.6f}}, RGB(250, 180, 40));  // beak
    return d;
}

}  // namespace

void PintaHojasDron(Superficie& dron, Superficie& dronInicio, Superficie& dronito) {
    dron.Crea(520, 195);
    dronInicio.Crea(130, 65);
    dronito.Crea(136, 34);
    for (int col = 0; col < 8; col++) {
        int cuadro = col % 4;
        bool capturado = col >= 4;
        Cobertura c = capturado ? AnilloDron(64, 27, 9, cuadro, 4) : BolaDron(64, 27, cuadro, 4);
        PonImagen(dron, 65 * col, 0, c);
        PonMascara(dron, 65 * col, 65, c);
        PonSombra(dron, 65 * col, 130, c);
        if (col == 0) {
            PonImagen(dronInicio, 0, 0, c);
            PonMascara(dronInicio, 65, 0, c);
        }
        Cobertura m = capturado ? AnilloDron(16, 6.5f, 2.6f, cuadro, 6) : BolaDron(16, 6.5f, cuadro, 6);
        PonImagen(dronito, 17 * col, 0, m);
        PonMascara(dronito, 17 * col, 17, m);
    }
    Rejilla(dron, 65, 65);
    Rejilla(dronInicio, 65, 65);
    Rejilla(dronito, 17, 17);
}

void PintaHojaBarcas(Superficie& s) {
    s.Crea(912, 171);
    Dibujo barca = Barca();
    for (int h = 0; h < 16; h++) {
        Muestreo m = Muestrea(barca, 56, 56, ColocaRumbo(56, 56, h, 22.5f));
        Cobertura img = Colorea(m, barca);
        PonImagen(s, 57 * h, 0, img);
        PonMascara(s, 57 * h, 57, img);
        // The wake (the first figure) lies on the water: only the boat casts a shadow.
        for (auto& f : m.figura)
            if (f == 0) f = -1;
        PonSombra(s, 57 * h, 114, Colorea(m, barca));
    }
    Rejilla(s, 57, 57);
}

void PintaHojaPajaros(Superficie& s) {
    s.Crea(300, 75);
    // Groups S, O, N, E; a bird moving (2v, v) faces 26.6 degrees off the horizontal.
    const float rumbos[4] = {243.43f, 296.57f, 63.43f, 116.57f};
    for (int g = 0; g < 4; g++)
        for (int ala = 0; ala < 3; ala++) {
            Colocacion c;
            c.centro = {12, 12};
            c.grados = rumbos[g];
            Cobertura cob = Rasteriza(Gaviota(ala), 24, 24, c);
            int x = 75 * g + 25 * ala;
            PonImagen(s, x, 0, cob);
            PonMascara(s, x, 25, cob);
            PonSombra(s, x, 50, cob);
        }
    Rejilla(s, 25, 25);
}

void PintaHojasBarrera(Superficie& h, Superficie& v) {
    h.Crea(1105, 162);
    v.Crea(162, 1105);
    // Intensity across the 80-pixel band: strongest along a ridge that wanders in slow waves
    // with faster licks of flame on top. Periods divide nothing in particular, so a window may
    // start anywhere along the band.
    for (int x = 0; x < 1105; x++) {
        float cresta = 40 + 12 * std::sin(x * 2 * Pi / 173) + 5 * std::sin(x * 2 * Pi / 61 + 1.3f);
        for (int y = 0; y < 80; y++) {
            float d = std::fabs(y + 0.5f - cresta) / 40;  // 0 on the ridge, about 1 at the edges
            float llama = 0.5f + 0.5f * std::sin(x * 2 * Pi / 23 + y * 0.35f) * std::sin(x * 2 * Pi / 37 - y * 0.2f);
            float i = std::clamp(1 - d * (1.05f - 0.35f * llama), 0.0f, 1.0f);
            i = i * i * (3 - 2 * i);
            // Image: white to yellow to deep orange; with AND it tints the town.
            Color img = i < 0.5f ? Mezcla(Blanco, RGB(255, 236, 90), i * 2)
                                 : Mezcla(RGB(255, 236, 90), RGB(255, 120, 20), (i - 0.5f) * 2);
            int g = RedondeaPar(255 * (1 - i));
            Color mas = RGB(g, g, g);
            h.PonPixel(x, y, img);
            h.PonPixel(x, 81 + y, mas);
            v.PonPixel(y, x, img);
            v.PonPixel(81 + y, x, mas);
        }
    }
    const Color verde = RGB(0, 255, 0);
    LineaHorizontal(h, 80, verde);
    LineaHorizontal(h, 161, verde);
    LineaVertical(v, 80, verde);
    LineaVertical(v, 161, verde);
}
