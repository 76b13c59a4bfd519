// FormSpritesSpectrum: the sheets of the retro look. The same master shapes as the normal look,
// drawn at half or a quarter of the size, in flat colours snapped to the 15 of the old palette,
// then enlarged pixel for pixel. Its PicMapa is loaded at start-up from "MapaSpectrum.bmp".
#include <cmath>
#include <functional>
#include <iterator>

#include "assets/catalogo.h"
#include "assets/dibujos.h"
#include "assets/efectos.h"
#include "assets/piezas_ciudad.h"
#include "assets/pincel.h"

namespace {

constexpr float Pi = 3.14159265358979f;

constexpr Color Tinta(int r, int g, int b, bool brillo) {
    int v = brillo ? 255 : 215;
    return RGB(r * v, g * v, b * v);
}
constexpr Color TBlanco = Tinta(1, 1, 1, true), TNegro = RGB(0, 0, 0);

// Flat colours snapped to the palette, at low resolution, then enlarged. `tinta` may choose
// the ink of a colour first.
Cobertura Plana(const Muestreo& m, const Dibujo& d, int factor, std::span<const Color> paleta = {},
                Color (*tinta)(Color) = nullptr) {
    Cobertura cob = Colorea(m, d, paleta, false);
    for (Color& col : cob.color) col = CercanoSpectrum(tinta ? tinta(col) : col);
    return cob.Amplia(factor);
}

Cobertura Chata(const Dibujo& d, int ancho, int alto, const Colocacion& c, int factor,
                std::span<const Color> paleta = {}, Color (*tinta)(Color) = nullptr) {
    return Plana(Muestrea(d, ancho, alto, c), d, factor, paleta, tinta);
}

Colocacion Centrada(int lado, float escala) {
    Colocacion c;
    c.centro = {lado / 2.0f, lado / 2.0f};
    c.escalaX = c.escalaY = escala;
    return c;
}

// ---------------------------------------------------------------- craft, UFO, mothership

// Rows blue, red, yellow and green: the hull in the bright ink, trim in black, accents white.
void PintaNave(Superficie& s) {
    const Dibujo nave = DibujoNave();
    const Color tintas[4] = {Tinta(0, 0, 1, true), Tinta(1, 0, 0, true), Tinta(1, 1, 0, true), Tinta(0, 1, 0, true)};
    EnParalelo(8, [&](int k0) {
        const Muestreo base = Muestrea(nave, 32, 32, ColocaRumbo(32, 32, k0, 11.25f, 0.5f));
        for (int q = 0; q < 4; q++) {
            const int k = k0 + 8 * q;
            const Muestreo m = GiraMuestreo(base, q);
            Cobertura c;
            for (int color = 0; color < 4; color++) {
                const Color paleta[3] = {tintas[color], TNegro, TBlanco};
                c = Colorea(m, nave, paleta, false);
                for (Color& col : c.color) col = CercanoSpectrum(col);
                c = c.Amplia(2);
                PonImagen(s, 65 * k, 65 * color, c);
            }
            PonMascara(s, 65 * k, 260, c);
        }
    });
    Rejilla(s, 65, 65);
}

// The UFO's rim in blue and its inner ring in black, so the saucer keeps its rings; a blue
// dome stays blue.
Color TintaOvni(Color c) {
    switch (c) {
    case RGB(112, 24, 138): return Tinta(0, 0, 1, true);
    case RGB(120, 20, 140): return TNegro;
    case RGB(150, 78, 40): return Tinta(1, 0, 0, false);
    case RGB(70, 110, 255): return Tinta(0, 0, 1, true);
    default: return c;
    }
}

// Four frames; each frame has its own mask (x 260 + 65f), also drawn as the black shadow.
void PintaOvni(Superficie& s) {
    const DomoOvni domos[4] = {DomoOvni::Azul, DomoOvni::Amarillo, DomoOvni::Rojo, DomoOvni::Azul};
    EnParalelo(5, [&](int dano) {
        const Dibujo libre = DibujoOvni(dano, false), preso = DibujoOvni(dano, true);
        for (int cuadro = 0; cuadro < 4; cuadro++) {
            Cobertura silueta = Chata(libre, 32, 32, Centrada(32, 0.5f), 2, PaletaOvni(cuadro, DomoOvni::Libre), TintaOvni);
            PonImagen(s, 65 * cuadro, 65 * dano, silueta);
            Cobertura cargando = Chata(preso, 32, 32, Centrada(32, 0.5f), 2, PaletaOvni(cuadro, domos[cuadro]), TintaOvni);
            cargando.Recorta(silueta);
            PonImagen(s, 65 * cuadro, 65 * (dano + 5), cargando);
            PonMascara(s, 260 + 65 * cuadro, 65 * dano, silueta);
            PonMascara(s, 260 + 65 * cuadro, 65 * (dano + 5), silueta);
        }
    });
    Rejilla(s, 65, 65);
}

// The mothership's metals are greys and dull purples that would all snap to black or blue:
// give each its own ink instead.
Color TintaNodriza(Color c) {
    switch (c) {
    case RGB(104, 92, 132): return Tinta(1, 0, 1, false);  // hull rim
    case RGB(78, 56, 104): return Tinta(0, 0, 1, false);   // hull plates
    case RGB(84, 74, 104): return Tinta(1, 1, 1, false);   // nacelles
    case RGB(58, 50, 74): return Tinta(0, 1, 1, false);    // bay rims
    case RGB(120, 108, 150): return Tinta(1, 1, 1, false); // dome base
    case RGB(60, 40, 110): return Tinta(0, 0, 1, true);    // dome
    case RGB(140, 110, 200): return Tinta(0, 1, 1, true);  // dome struts
    case RGB(40, 255, 120): return Tinta(0, 1, 0, true);   // the beam's core, pulsing
    case RGB(120, 255, 170): return Tinta(0, 1, 0, true);
    case RGB(200, 255, 220): return Tinta(1, 1, 1, true);
    default: return c;
    }
}

void PintaNodriza(Superficie& s) {
    const Dibujo d = DibujoNodriza(false);
    Colocacion col = Centrada(200, 0.5f);
    col.muestras = 2;
    const Muestreo m = MuestreaEnParalelo(d, 200, 200, col);
    EnParalelo(3, [&](int cuadro) {
        Cobertura c = Plana(m, d, 2, PaletaNodriza(cuadro), TintaNodriza);
        PonImagen(s, 401 * cuadro, 0, c);
        PonMascara(s, 401 * cuadro, 401, c);
        PonSombra(s, 401 * cuadro, 802, c);
    });
    Rejilla(s, 401, 401);
}

// ---------------------------------------------------------------- people

// Shirt inks of the four figures: three men and a woman.
constexpr Color Ropa[4] = {Tinta(0, 1, 1, true), Tinta(1, 1, 0, true), Tinta(0, 1, 0, true), Tinta(1, 0, 1, true)};

// Hair and faces: white for the men, bright yellow for the woman.
constexpr Color Cabeza[4] = {Tinta(1, 1, 1, false), Tinta(1, 1, 1, false), Tinta(1, 1, 1, false), Tinta(1, 1, 0, true)};

// A walker seen from above facing up, drawn on the 12-pixel grid it is enlarged from: legs and
// arms swinging with the frame (0 and 2 stand, 1 and 3 stride).
Dibujo Caminante(int figura, int cuadro) {
    Dibujo d;
    float paso = cuadro == 1 ? 2.2f : cuadro == 3 ? -2.2f : 0;
    d.Trazo({-1.1f, 0.5f}, {-1.1f, 1.6f - paso}, 0.85f, TNegro);
    d.Trazo({1.1f, 0.5f}, {1.1f, 1.6f + paso}, 0.85f, TNegro);
    if (figura == 3) d.Elipse({0, 1.0f}, 3.0f, 2.4f, Ropa[figura]);  // a skirt
    d.Trazo({-3.3f, 0}, {-3.5f, paso * 0.7f}, 0.9f, Ropa[figura]);
    d.Trazo({3.3f, 0}, {3.5f, -paso * 0.7f}, 0.9f, Ropa[figura]);
    d.Elipse({0, 0}, 3.4f, 1.9f, Ropa[figura]);
    d.Circulo({0, -0.3f}, 1.75f, Cabeza[figura]);
    return d;
}

void PintaGente(Superficie& imagenes, Superficie& mascaras) {
    Dibujo sombra;
    sombra.Elipse({-1, 1.4f}, 3.8f, 2.6f, TNegro);
    for (int figura = 0; figura < 4; figura++)
        for (int d = 0; d < 4; d++) {
            const float giros[4] = {0, 180, 90, 270};  // "N", "S", "E", "O"
            for (int cuadro = 0; cuadro < 4; cuadro++) {
                Colocacion c = Centrada(12, 1);
                c.grados = giros[d];
                // The ground shadow falls to the lower left whichever way the walker faces.
                Cobertura cob = Chata(sombra, 12, 12, Centrada(12, 1), 2);
                cob.Superpone(Chata(Caminante(figura, cuadro), 12, 12, c, 2));
                PonImagen(imagenes, 100 * figura + 25 * d, 25 * cuadro, cob);
                PonMascara(mascaras, 100 * figura + 25 * d, 25 * cuadro, cob);
            }
        }
    Rejilla(imagenes, 25, 25);
    Rejilla(mascaras, 25, 25);
}

// A falling figure seen from above with its arms up, flailing over four frames (48 units).
Dibujo Cayendo(int figura, int cuadro) {
    Dibujo d;
    float a = std::sin(cuadro * Pi / 2) * 4, b = std::cos(cuadro * Pi / 2) * 4;
    d.Trazo({-3, 9}, {-10 - b, 21 + a}, 2.6f, TNegro);
    d.Trazo({3, 9}, {10 + a, 21 - b}, 2.6f, TNegro);
    d.Trazo({-5, -4}, {-14 + a, -18 - b}, 2.4f, Ropa[figura]);
    d.Trazo({5, -4}, {14 + b, -18 + a}, 2.4f, Ropa[figura]);
    if (figura == 3) d.Elipse({0, 7}, 9, 7, Ropa[figura]);
    d.Elipse({0, 1}, 6.5f, 9, Ropa[figura]);
    d.Circulo({0, -8}, 5, Cabeza[figura]);
    return d;
}

// Only the figures: the splat is always taken from the normal sheet, so its cells stay white.
void PintaCayendo(Superficie& s) {
    for (int figura = 0; figura < 4; figura++)
        for (int cuadro = 0; cuadro < 4; cuadro++) {
            Cobertura c = Chata(Cayendo(figura, cuadro), 24, 24, Centrada(24, 0.5f), 2);
            int x = 49 * cuadro + 196 * figura;
            PonImagen(s, x, 0, c);
            PonMascara(s, x, 49, c);
            PonSombra(s, x, 98, c);
        }
    Rejilla(s, 49, 49, MagentaSeparador);
}

// ---------------------------------------------------------------- vehicles

// Model m facing up, drawn at half size: a body in its own ink with black glass and a white
// roof stripe; the corners left black like the road.
void PintaVehiculo(Superficie& s, int m) {
    const Color tintas[9] = {Tinta(1, 1, 0, false), Tinta(1, 0, 0, true), Tinta(0, 1, 1, true),
                             Tinta(1, 0, 1, true),  Tinta(0, 1, 0, true), Tinta(0, 0, 1, true),
                             Tinta(1, 1, 1, false), Tinta(1, 1, 0, true), Tinta(1, 0, 0, false)};
    const Color techo = Tinta(1, 1, 1, false);
    const float w = s.Ancho / 2.0f, h = s.Alto / 2.0f;
    Dibujo d;
    d.Caja(0, 0, w, h, TNegro);
    d.Trazo({w / 2, w / 2}, {w / 2, h - w / 2}, w / 2, tintas[m]);
    if (m == 0) {  // the bus: a row of windows down each side
        for (float y = 5; y < h - 4; y += 3.5f) {
            d.Caja(1.5f, y, 3, y + 2, TNegro);
            d.Caja(w - 3, y, w - 1.5f, y + 2, TNegro);
        }
        d.Caja(2, 1.5f, w - 2, 4, TNegro);
        d.Caja(w / 2 - 1, 6, w / 2 + 1, h - 3, techo);
    } else {
        d.Caja(2, h * 0.22f, w - 2, h * 0.34f, TNegro);  // windscreen
        d.Caja(2, h * 0.72f, w - 2, h * 0.8f, TNegro);   // rear window
        d.Caja(w / 2 - 1, h * 0.38f, w / 2 + 1, h * 0.68f, m == 6 ? Tinta(0, 0, 1, true) : techo);
    }
    Colocacion c;
    c.centro = {0, 0};
    Cobertura cob = Chata(d, int(w), int(h), c, 2);
    PonImagen(s, 0, 0, cob);
    // The picture is the vehicle itself: nothing white may show.
    for (int y = 0; y < s.Alto; y++)
        for (int x = 0; x < s.Ancho; x++)
            if (!cob.Dentro(x, y)) s.PonPixel(x, y, TNegro);
}

void PintaVehiculos(TipoFormSpritesSpectrum& e) {
    for (int m = 0; m < 9; m++) {
        int a = m == 0 ? 32 : 24, l = m == 0 ? 96 : (m <= 4 ? 56 : 48);
        e.VehiculoN[m].Crea(a, l);
        PintaVehiculo(e.VehiculoN[m], m);
        GiraCuartos(e.VehiculoN[m], e.VehiculoE[m], 1);
        GiraCuartos(e.VehiculoN[m], e.VehiculoS[m], 2);
        GiraCuartos(e.VehiculoN[m], e.VehiculoO[m], 3);
    }
}

}  // namespace

Receta RecetaDe(TipoFormSpritesSpectrum& formulario) {
    TipoFormSpritesSpectrum* f = &formulario;
    Receta r;
    r.Piezas = {
        {"FormSpritesSpectrum.Pincho", &f->Pincho, 195, 65},
        {"FormSpritesSpectrum.GenteCayendo", &f->GenteCayendo, 882, 147},
        {"FormSpritesSpectrum.TiraGenteP", &f->TiraGenteP, 400, 100},
        {"FormSpritesSpectrum.TiragenteM", &f->TiragenteM, 400, 100},
        {"FormSpritesSpectrum.TiraOvnitos", &f->TiraOvnitos, 85, 34},
        {"FormSpritesSpectrum.TiraNave", &f->TiraNave, 2080, 325},
        {"FormSpritesSpectrum.Nave", &f->Nave, 1203, 1203},
        {"FormSpritesSpectrum.TiraOvni", &f->TiraOvni, 520, 650},
    };
    PiezasVehiculos(r.Piezas, "FormSpritesSpectrum", f->VehiculoN, f->VehiculoS, f->VehiculoE, f->VehiculoO);
    r.Pinta = [f] {
        const std::function<void()> tareas[] = {
            [f] { PintaPincho(f->Pincho, true); },
            [f] { PintaCayendo(f->GenteCayendo); },
            [f] { PintaGente(f->TiraGenteP, f->TiragenteM); },
            [f] { PintaOvnitos(f->TiraOvnitos, 4, true); },
            [f] { PintaNave(f->TiraNave); },
            [f] { PintaNodriza(f->Nave); },
            [f] { PintaOvni(f->TiraOvni); },
            [f] { PintaVehiculos(*f); },
        };
        EnParalelo(int(std::size(tareas)), [&](int i) { tareas[i](); });
    };
    return r;
}
