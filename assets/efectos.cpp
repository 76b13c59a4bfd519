// Pieces shared by the sheets of both looks: bursts coloured by distance from their core, and
// the UFO's mini-map mark.
#include "assets/efectos.h"

#include "assets/dibujos.h"

#include <cmath>

namespace {

constexpr float Pi = 3.14159265358979f;

// Angles are in radians, clockwise from straight up, because y grows downwards: Pi / 2 lands to
// the right of `c`.
Punto Polar(Punto c, float angulo, float r) { return {c.x + r * std::sin(angulo), c.y - r * std::cos(angulo)}; }

void Rayos(Dibujo& d, Punto c, float radio, Azar& azar) {
    int n = 16;
    for (int i = 0; i < n; i++) {
        // Spikes stand 22.5 degrees apart and each strays at most 0.3 of that, so neighbours keep
        // at least 9 degrees between them. Even ones are long, odd ones short.
        float a = (i + azar.Entre(-0.3f, 0.3f)) * 2 * Pi / n;
        float largo = radio * (i % 2 ? azar.Entre(0.55f, 0.75f) : azar.Entre(0.85f, 1.0f));
        float ancho = radio * azar.Entre(0.07f, 0.12f);
        // A triangle whose base runs through the centre, 2 * ancho wide. Black is only a filler
        // here: the caller colours by distance.
        d.Poligono({Polar(c, a - Pi / 2, ancho), Polar(c, a, largo), Polar(c, a + Pi / 2, ancho)}, Negro);
    }
    d.Circulo(c, radio * 0.34f, Negro);
    for (int i = 0; i < 10; i++) {
        float a = azar.Entre(0.0f, 2 * Pi), r = radio * azar.Entre(0.5f, 0.92f);
        d.Circulo(Polar(c, a, r), azar.Entre(1.5f, 3.2f), Negro);
    }
}

void Chispas(Dibujo& d, Punto c, float radio, Azar& azar) {
    int n = 12;
    for (int i = 0; i < n; i++) {
        float a = (i + azar.Entre(-0.3f, 0.3f)) * 2 * Pi / n;
        float fin = radio * (i % 2 ? azar.Entre(0.55f, 0.75f) : azar.Entre(0.85f, 1.0f));
        Punto p = c;
        float r = 0, grosor = 2.6f, paso = radio / 6;
        // Stopping half a step early rounds the length to the nearest step. With radio 60 the step
        // is 10: fin 57 ends at 60 and fin 44 at 40, so the main ray never passes `radio`.
        while (r < fin - paso / 2) {
            r += paso;
            // The jitter is taken about the ray's own angle, not the last point's, so the ray
            // zigzags without drifting into its neighbours.
            Punto q = Polar(c, a + azar.Entre(-0.12f, 0.12f), r);
            d.Trazo(p, q, grosor, Negro);
            // A fork from the last point can reach a little beyond `radio`, so the cell needs some
            // margin round the burst.
            if (r > radio * 0.3f && azar.Real() < 0.25f)  // a short fork
                d.Trazo(q, Polar(q, a + (azar.Real() < 0.5f ? -0.6f : 0.6f), paso * 0.7f), grosor * 0.6f, Negro);
            p = q;
            grosor = std::max(0.9f, grosor * 0.82f);
        }
    }
    d.Circulo(c, radio * 0.26f, Negro);
    for (int i = 0; i < 8; i++) {
        // Drawn into variables first because the order in which arguments are evaluated is not
        // fixed, and another order of draws would change the picture for the same seed.
        float grande = azar.Entre(1.2f, 2.2f), lejos = radio * azar.Entre(0.3f, 0.6f);
        d.Circulo(Polar(c, azar.Entre(0.0f, 2 * Pi), lejos), grande, Negro);
    }
}

}  // namespace

void PintaDestello(Superficie& s, Punto centro, float radio, const Color (&paleta)[4], uint32_t semilla,
                   EstiloDestello estilo) {
    Azar azar(semilla);
    Dibujo d;
    if (estilo == EstiloDestello::Chispa)
        Chispas(d, centro, radio, azar);
    else
        Rayos(d, centro, radio, azar);
    Colocacion col;
    // The shapes already carry `centro` in cell pixels, so the drawing's origin goes to the cell's
    // corner.
    col.centro = {0, 0};
    Cobertura c = Rasteriza(d, 140, 140, col);
    auto tinte = [&](int x, int y, Color) {
        // Distance as a share of `radio`, which must not be zero. With radio 60, a pixel 30 away
        // gives 0.5 and takes paleta[2], before the noise roughens the borders between colours.
        float t = std::hypot(x + 0.5f - centro.x, y + 0.5f - centro.y) / radio;
        t += 0.12f * (Ruido(float(x), float(y), 5, semilla) - 0.5f);
        if (t < 0.16f) return paleta[0];
        if (t < 0.36f) return paleta[1];
        if (t < 0.62f) return paleta[2];
        return paleta[3];
    };
    PonImagen(s, 0, 0, c, tinte);
    // Image and mask come from the same coverage, so their outlines agree.
    PonMascara(s, 0, 141, c);
    LineaVertical(s, 140);
    LineaHorizontal(s, 140);
    LineaHorizontal(s, 281);
}

// A small saucer for the mini-map, green when free and red when carrying, with a light that
// runs round its rim. `cuadros` frames, then the mask in the next column, both rows.
void PintaOvnitos(Superficie& s, int cuadros, bool spectrum) {
    const Colocacion col = ColocaRumbo(16, 16, 0, 0);
    // The same two shapes as each frame's rim, so one silhouette can serve all frames and both
    // rows.
    Dibujo contorno;
    contorno.Circulo({0, 0}, 7.0f, Negro);
    contorno.Elipse({0, 0}, 7.6f, 4.4f, Negro);
    Cobertura silueta = Rasteriza(contorno, 16, 16, col);
    for (int fila = 0; fila < 2; fila++) {
        Color casco = fila ? (spectrum ? RGB(255, 0, 0) : RGB(235, 40, 35)) : (spectrum ? RGB(0, 255, 0) : RGB(40, 215, 60));
        Color borde = fila ? (spectrum ? RGB(215, 0, 0) : RGB(130, 15, 15)) : (spectrum ? RGB(0, 215, 0) : RGB(15, 110, 30));
        for (int cuadro = 0; cuadro < cuadros; cuadro++) {
            Dibujo d;
            d.Elipse({0, 0}, 7.6f, 4.4f, borde);
            d.Circulo({0, 0}, 7.0f, borde);
            Figura& cuerpo = d.Circulo({0, 0}, 5.4f, casco);
            if (!spectrum) cuerpo.relieve = Relieve::Cupula;
            d.Circulo({0, 0}, 2.4f, spectrum ? RGB(255, 255, 255) : RGB(220, 250, 255));
            const Punto luces[4] = {{0, -5.6f}, {5.6f, 0}, {0, 5.6f}, {-5.6f, 0}};
            // The light goes top, right, bottom, left. Its outer edge lies at 5.6 + 1.3 = 6.9,
            // inside the 7.0 circle, so it never alters the outline.
            d.Circulo(luces[cuadro % 4], 1.3f, spectrum ? RGB(255, 255, 0) : RGB(255, 240, 80));
            Cobertura c = Colorea(Muestrea(d, 16, 16, col), d, {}, !spectrum);
            // Holds every frame to the shared silhouette, since the row has a single mask. With 3
            // frames, the images start at x 0, 17 and 34 and the mask at 51.
            c.Recorta(silueta);
            PonImagen(s, 17 * cuadro, 17 * fila, c);
        }
        PonMascara(s, 17 * cuadros, 17 * fila, silueta);
    }
    Rejilla(s, 17, 17);
}

void PintaHojaNodriza(Superficie& s, bool llenas) {
    Colocacion c;
    c.centro = {200, 200};
    c.muestras = 2;  // plenty at this size, and the sheet is big
    const Dibujo d = DibujoNodriza(llenas);
    // The costly sampling is done once; the frames differ only in their palette, so the loop just
    // recolours it.
    const Muestreo m = MuestreaEnParalelo(d, 400, 400, c);
    for (int cuadro = 0; cuadro < 3; cuadro++) {
        Cobertura cob = Colorea(m, d, PaletaNodriza(cuadro));
        PonImagen(s, 401 * cuadro, 0, cob);
        PonMascara(s, 401 * cuadro, 401, cob);
        // Image, mask and shadow of a frame share a column and one coverage; frame 2 starts at x
        // 802.
        PonSombra(s, 401 * cuadro, 802, cob);
    }
    Rejilla(s, 401, 401);
}
