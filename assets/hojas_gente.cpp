// People seen from above: a walker in four directions and four steps, each of the four figures
// in its own clothes, and the same figures falling with their arms up, and the splat.
#include "assets/hojas_gente.h"

#include <cmath>

#include "assets/pincel.h"

namespace {

struct TipoRopa {
    Color camisa, pantalon, pelo;
    bool mujer;
};

const TipoRopa Ropas[4] = {
    {RGB(40, 110, 220), RGB(40, 44, 60), RGB(110, 70, 36), false},
    {RGB(220, 50, 40), RGB(60, 90, 170), RGB(26, 22, 20), false},
    {RGB(50, 160, 70), RGB(120, 120, 126), RGB(230, 196, 90), false},
    {RGB(240, 120, 190), RGB(240, 120, 190), RGB(150, 60, 30), true},
};
constexpr Color Piel = RGB(240, 196, 160);
constexpr Color Zapato = RGB(30, 26, 24);
constexpr Color SombraSuelo = RGB(58, 60, 66);

// A walker facing up (-y), centred on the origin, about 14 px across. `paso` -1..1 swings the
// legs and the arms in opposition.
Dibujo Caminante(const TipoRopa& r, float paso) {
    Dibujo d;
    for (float lado : {-1.0f, 1.0f}) {
        float avance = -lado * paso * 4;  // left leg forward when paso > 0
        d.Trazo({lado * 2.4f, 2}, {lado * 2.4f, 2 + avance}, 1.9f, r.pantalon).relieve = Relieve::Cupula;
        d.Elipse({lado * 2.4f, 2 + avance + (avance < 0 ? -1.0f : 1.0f)}, 1.7f, 2.0f, Zapato);
    }
    if (r.mujer) {
        auto& falda = d.Elipse({0, 1.8f}, 5.4f, 4.2f, r.pantalon);
        falda.relieve = Relieve::Cupula; falda.fuerza = 0.35f;
    }
    for (float lado : {-1.0f, 1.0f}) {
        float brazo = lado * paso * 2.5f;  // arms swing against the legs
        auto& b = d.Trazo({lado * 5.6f, 0.5f}, {lado * 6.2f, 0.5f + brazo}, 1.6f, r.camisa);
        b.relieve = Relieve::Cupula;
        d.Circulo({lado * 6.2f, 0.5f + brazo + (brazo < 0 ? -1.2f : 1.2f)}, 1.4f, Piel);
    }
    auto& hombros = d.Elipse({0, 0.5f}, 6.4f, 3.2f, r.camisa);
    hombros.relieve = Relieve::Cupula; hombros.fuerza = 0.4f;
    if (r.mujer) d.Elipse({0, 2.0f}, 3.4f, 3.4f, r.pelo);  // long hair down the back
    auto& cabeza = d.Circulo({0, -0.2f}, 3.1f, r.pelo);
    cabeza.relieve = Relieve::Cupula; cabeza.fuerza = 0.5f;
    d.Elipse({0, -2.6f}, 1.9f, 1.0f, Piel);  // the face's edge shows in front
    return d;
}

// A falling figure seen from above, arms up past the head and legs apart; `fase` 0..3 flails.
Dibujo Cayendo(const TipoRopa& r, int fase) {
    Dibujo d;
    const float brazos[4] = {0, 14, 4, -10}, piernas[4] = {6, -4, 10, 0};
    for (float lado : {-1.0f, 1.0f}) {
        float a = (28 + piernas[fase] * lado) * 3.14159265f / 180;
        Punto cadera{lado * 3.5f, 5}, pie{lado * (3.5f + 11 * std::sin(a)), 5 + 11 * std::cos(a)};
        d.Trazo(cadera, pie, 3.0f, r.pantalon).relieve = Relieve::Cupula;
        d.Circulo(pie, 2.6f, Zapato);
    }
    if (r.mujer) {
        auto& falda = d.Elipse({0, 6}, 8.5f, 6.5f, r.pantalon);
        falda.relieve = Relieve::Cupula; falda.fuerza = 0.35f;
    }
    for (float lado : {-1.0f, 1.0f}) {
        float a = (35 + brazos[fase] * lado) * 3.14159265f / 180;
        Punto hombro{lado * 8, -3}, mano{lado * (8 + 12 * std::sin(a)), -3 - 12 * std::cos(a)};
        d.Trazo(hombro, mano, 2.6f, r.camisa).relieve = Relieve::Cupula;
        d.Circulo(mano, 2.6f, Piel);
    }
    auto& torso = d.Elipse({0, -1}, 9.5f, 6.5f, r.camisa);
    torso.relieve = Relieve::Cupula; torso.fuerza = 0.45f;
    if (r.mujer) d.Elipse({0, -6}, 5.5f, 6.0f, r.pelo);
    auto& cabeza = d.Circulo({0, -7}, 5.0f, r.pelo);
    cabeza.relieve = Relieve::Cupula; cabeza.fuerza = 0.5f;
    d.Elipse({0, -10.2f}, 3.0f, 1.6f, Piel);
    return d;
}

// The splat: a flattened figure over a red burst; frame 1 has spread further.
Dibujo Aplastado(int cuadro) {
    Dibujo d;
    float k = cuadro ? 1.25f : 1.0f;
    std::vector<Punto> mancha;
    Azar azar(uint64_t(77 + cuadro));
    for (int i = 0; i < 14; i++) {
        float a = i * 2 * 3.14159265f / 14, r = (i % 2 ? 9.0f : 17.0f) * k * azar.Entre(0.8f, 1.15f);
        mancha.push_back({r * std::sin(a), -r * std::cos(a)});
    }
    auto& m = d.Poligono(mancha, RGB(190, 16, 20));
    m.relieve = Relieve::Cupula; m.fuerza = 0.25f;
    for (int i = 0; i < 5; i++) {
        float a = azar.Entre(0.0f, 6.28f), r = 19 * k;
        d.Circulo({r * std::sin(a), -r * std::cos(a)}, 1.8f * k, RGB(170, 10, 14));
    }
    const TipoRopa& r = Ropas[0];
    d.Trazo({-3, 3}, {-9 * k, 13}, 2.6f, r.pantalon);
    d.Trazo({3, 3}, {9 * k, 13}, 2.6f, r.pantalon);
    d.Trazo({-7, -2}, {-15 * k, -8}, 2.3f, r.camisa);
    d.Trazo({7, -2}, {15 * k, -8}, 2.3f, r.camisa);
    d.Elipse({0, 0}, 8.5f, 5.5f, r.camisa);
    d.Circulo({0, -6}, 4.0f, r.pelo);
    return d;
}

}  // namespace

void PintaHojasGente(Superficie& imagenes, Superficie& mascaras) {
    imagenes.Crea(400, 100);
    mascaras.Crea(400, 100);
    // Letter columns N, S, E, O face up, down, right and left; frame 0 is the standing pose.
    const float giro[4] = {0, 180, 90, 270};
    const float pasos[4] = {0, 1, 0.15f, -1};
    Dibujo sombra;
    sombra.Elipse({0, 0}, 5.5f, 3.6f, SombraSuelo);
    Colocacion cs;
    cs.centro = {10.0f, 15.5f};  // the light is up and right, so the shadow lies down and left
    Cobertura suelo = Rasteriza(sombra, 24, 24, cs);
    for (int fig = 0; fig < 4; fig++)
        for (int dir = 0; dir < 4; dir++)
            for (int cuadro = 0; cuadro < 4; cuadro++) {
                Colocacion c;
                c.centro = {12, 12};
                c.grados = giro[dir];
                Cobertura cuerpo = Rasteriza(Caminante(Ropas[fig], pasos[cuadro]), 24, 24, c);
                Cobertura todo = suelo;
                todo.Superpone(cuerpo);
                int x = 100 * fig + 25 * dir, y = 25 * cuadro;
                PonImagen(imagenes, x, y, todo);
                PonMascara(mascaras, x, y, todo);
            }
    Rejilla(imagenes, 25, 25);
    Rejilla(mascaras, 25, 25);
}

void PintaHojaGenteCayendo(Superficie& s) {
    s.Crea(882, 147);
    for (int fig = 0; fig < 4; fig++)
        for (int cuadro = 0; cuadro < 4; cuadro++) {
            Colocacion c;
            c.centro = {24, 24.5f};
            c.grados = (cuadro % 2 ? 1 : -1) * 8.0f + fig * 20;  // a slow tumble
            Cobertura cob = Rasteriza(Cayendo(Ropas[fig], cuadro), 48, 48, c);
            int x = 49 * cuadro + 196 * fig;
            PonImagen(s, x, 0, cob);
            PonMascara(s, x, 49, cob);
            PonSombra(s, x, 98, cob);
        }
    for (int cuadro = 0; cuadro < 2; cuadro++) {
        Colocacion c;
        c.centro = {24, 24};
        Cobertura cob = Rasteriza(Aplastado(cuadro), 48, 48, c);
        PonImagen(s, 784, 49 * cuadro, cob);
        PonMascara(s, 833, 49 * cuadro, cob);
    }
    Rejilla(s, 49, 49, MagentaSeparador);
}
