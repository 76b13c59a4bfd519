// FormNave: the craft in 32 headings and four colours, its flame, missile, mini-map arrow and
// ring, the shield glows, bursts, the explosion and the close-ups of the final ascent.
#include <cmath>
#include <functional>
#include <iterator>

#include "assets/catalogo.h"
#include "assets/dibujos.h"
#include "assets/efectos.h"
#include "assets/geometria_nave.h"
#include "assets/pincel.h"

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float PasoRumbo = 11.25f;

// ---------------------------------------------------------------- the craft

// Headings k, k + 8, k + 16 and k + 24 are one sampling turned by quarter turns.
void PintaTiraNave(Superficie& s) {
    const Dibujo nave = DibujoNave();
    EnParalelo(8, [&](int k0) {
        const Muestreo base = Muestrea(nave, 64, 64, ColocaRumbo(64, 64, k0, PasoRumbo));
        for (int q = 0; q < 4; q++) {
            const int k = k0 + 8 * q;
            const Muestreo m = GiraMuestreo(base, q);
            Cobertura c;
            for (int color = 0; color < 4; color++) {
                const PaletaNave& p = PaletasNave[color];
                const Color paleta[3] = {p.casco, p.oscuro, p.claro};
                c = Colorea(m, nave, paleta);
                PonImagen(s, 65 * k, 65 * color, c);
            }
            PonMascara(s, 65 * k, 260, c);
            PonSombra(s, 65 * k, 325, c);
        }
    });
    Rejilla(s, 65, 65);
}

// The flame behind the craft: its root sits under the tail nozzle (28 px behind the craft's
// centre) for the cell's place at speed 1, and the plume runs backwards to the cell's edge.
void PintaChorro(Superficie& s) {
    constexpr float Cola = 28;
    EnParalelo(32, [&](int k) {
        float a = k * PasoRumbo * Pi / 180, sn = std::sin(a), cs = std::cos(a);
        int32_t dx, dy;
        DesplazamientoChorro(k, 1, dx, dy);
        Punto raiz{32 - Cola * sn - dx, 32 + Cola * cs - dy};
        Punto u{-sn, cs};
        float largo = 30;
        if (u.x > 1e-4f) largo = std::min(largo, (34.5f - raiz.x) / u.x);
        if (u.x < -1e-4f) largo = std::min(largo, (0.5f - raiz.x) / u.x);
        if (u.y > 1e-4f) largo = std::min(largo, (34.5f - raiz.y) / u.y);
        if (u.y < -1e-4f) largo = std::min(largo, (0.5f - raiz.y) / u.y);
        Azar azar(uint64_t(900 + k));
        for (int cuadro = 0; cuadro < 3; cuadro++) {
            const float escala[3] = {1.0f, 0.8f, 0.92f};
            float l = largo * escala[cuadro];
            float w = 3.3f + 0.3f * cuadro;
            Dibujo d;
            d.PoligonoSimetrico({{0, -3}, {2.5f, -3}, {w, 0.3f * l}, {w * 0.75f, 0.55f * l},
                                 {1.2f + azar.Entre(-0.3f, 0.3f), 0.85f * l}, {0, l}},
                                Negro);
            for (int i = 0; i < 2; i++) {
                float grande = azar.Entre(0.8f, 1.3f);
                d.Circulo({azar.Entre(-1.5f, 1.5f), l * azar.Entre(0.6f, 0.9f)}, grande, Negro);
            }
            Colocacion c;
            c.grados = k * PasoRumbo;
            c.centro = raiz;
            Cobertura cob = Rasteriza(d, 35, 35, c);
            auto tinte = [&](int x, int y, Color) {
                float px = x + 0.5f - raiz.x, py = y + 0.5f - raiz.y;
                float along = (px * u.x + py * u.y) / std::max(l, 1.0f);
                float across = std::fabs(px * u.y - py * u.x) / w;
                float calor = 1 - 0.85f * along - 0.45f * across + 0.3f * (Ruido(float(x), float(y), 3, 40 + cuadro) - 0.5f);
                if (calor > 0.72f) return RGB(255, 255, 215);
                if (calor > 0.52f) return RGB(255, 226, 80);
                if (calor > 0.32f) return RGB(255, 150, 30);
                if (calor > 0.15f) return RGB(240, 80, 20);
                return RGB(196, 40, 20);
            };
            PonImagen(s, 36 * k, 36 * cuadro, cob, tinte);
            PonMascara(s, 36 * k, 108 + 36 * cuadro, cob);
            PonSombra(s, 36 * k, 216 + 36 * cuadro, cob);
        }
    });
    Rejilla(s, 36, 36);
}

void PintaMisil(Superficie& s) {
    const Dibujo misil = DibujoMisil();
    EnParalelo(8, [&](int k0) {
        const Muestreo base = Muestrea(misil, 54, 54, ColocaRumbo(54, 54, k0, PasoRumbo));
        for (int q = 0; q < 4; q++) {
            const int k = k0 + 8 * q;
            Cobertura c = Colorea(GiraMuestreo(base, q), misil);
            PonImagen(s, 55 * k, 0, c);
            PonMascara(s, 55 * k, 55, c);
            PonSombra(s, 55 * k, 110, c);
        }
    });
    Rejilla(s, 55, 55);
}

// The mini-map arrow: white with a black rim, 1 px of margin in its 16-pixel cell.
void PintaNavita(Superficie& s) {
    Dibujo d;
    d.PoligonoSimetrico({{0, -7.2f}, {6.1f, 0.2f}, {2.4f, 0.2f}, {2.4f, 6.4f}, {0, 6.4f}}, Negro);
    d.PoligonoSimetrico({{0, -5.4f}, {3.9f, -0.9f}, {1.0f, -0.9f}, {1.0f, 5.2f}, {0, 5.2f}}, RGB(255, 255, 255));
    for (int k = 0; k < 32; k++) {
        Cobertura c = Rasteriza(d, 16, 16, ColocaRumbo(16, 16, k, PasoRumbo));
        PonImagen(s, 16 * k, 0, c);
        PonMascara(s, 16 * k, 16, c);
    }
}

void PintaAro(Superficie& s) {
    Dibujo d;
    d.Anillo({0, 0}, 17.5f, 2.1f, RGB(60, 250, 255));
    Colocacion c;
    c.centro = {18.5f, 18.5f};
    Cobertura cob = Rasteriza(d, 37, 37, c);
    PonImagen(s, 1, 1, cob);
    PonMascara(s, 39, 1, cob);
    for (int x : {0, 38, 76}) LineaVertical(s, x);
    for (int y : {0, 38}) LineaHorizontal(s, y);
}

// Drawn alone with MERGEPAINT: each pixel stores the complement of the light it adds.
void PintaEscudoBola(Superficie& s) {
    auto rampa = [](float x, float a, float b) { return std::clamp((x - a) / (b - a), 0.0f, 1.0f); };
    // The glow: a faint disc, strongest along its rim.
    PintaPorPixel(s, 0, 0, 120, 120, [&](int x, int y) {
        float r = std::hypot(x + 0.5f - 60, y + 0.5f - 60);
        float luz = 0.14f * (1 - rampa(r, 44, 50)) * (0.6f + 0.8f * Ruido(float(x), float(y), 6, 5));
        luz = std::max(luz, rampa(r, 40, 51) * (1 - rampa(r, 51, 57)));
        return Complemento(Escala(RGB(120, 205, 255), luz));
    });
    // The hit flash: a wide bright ring round an untouched centre.
    PintaPorPixel(s, 121, 0, 120, 120, [&](int x, int y) {
        float r = std::hypot(x + 0.5f - 60, y + 0.5f - 60);
        float luz = rampa(r, 20, 33) * (1 - rampa(r, 50, 58)) * (0.85f + 0.3f * Ruido(float(x), float(y), 5, 6));
        return Complemento(Escala(RGB(225, 248, 255), std::min(luz, 1.0f)));
    });
    LineaVertical(s, 120);
    LineaVertical(s, 241);
    LineaHorizontal(s, 120);
}

// ---------------------------------------------------------------- explosion

// Nine frames of a fireball that grows, cools and breaks into smoke. The art keeps to rows
// 1..63 and 65..127: row 64 is white, since the image cells reach it.
void PintaTiraExplosion(Superficie& s) {
    const float radio[9] = {11, 17, 22, 26, 28, 29, 29, 28, 27};
    const float calor[9] = {1.45f, 1.35f, 1.2f, 1.05f, 0.9f, 0.72f, 0.55f, 0.38f, 0.15f};
    EnParalelo(9, [&](int cuadro) {
        Azar azar(uint64_t(300 + cuadro));
        float r = radio[cuadro];
        Punto c{32, 31.5f};
        Dibujo d;
        if (cuadro < 7) d.Circulo(c, r * 0.55f, Negro);
        int bolas = cuadro < 8 ? 6 + cuadro : 7;
        for (int i = 0; i < bolas; i++) {
            float a = azar.Entre(0.0f, 2 * Pi), dist = r * (cuadro < 8 ? azar.Entre(0.1f, 0.55f) : azar.Entre(0.45f, 0.75f));
            float rb = r * (cuadro < 8 ? azar.Entre(0.35f, 0.55f) : azar.Entre(0.18f, 0.3f));
            d.Circulo({c.x + dist * std::sin(a), c.y - dist * std::cos(a)}, rb, Negro);
        }
        if (cuadro >= 5)  // the cloud tears apart
            for (int i = 0; i < cuadro - 3; i++) {
                float a = azar.Entre(0.0f, 2 * Pi), dist = r * azar.Entre(0.45f, 0.8f);
                d.Circulo({c.x + dist * std::sin(a), c.y - dist * std::cos(a)}, r * azar.Entre(0.08f, 0.15f), Negro).borra = true;
            }
        Colocacion col;
        col.centro = {0, 0};
        Cobertura cob = Rasteriza(d, 64, 63, col);
        auto tinte = [&](int x, int y, Color) {
            float dist = std::hypot(x + 0.5f - c.x, y + 0.5f - c.y);
            float v = calor[cuadro] * (1.15f - dist / r) + 0.35f * (Ruido(float(x), float(y), 4, 70 + cuadro) - 0.5f);
            if (v > 0.92f) return RGB(255, 255, 225);
            if (v > 0.74f) return RGB(255, 232, 90);
            if (v > 0.56f) return RGB(255, 160, 30);
            if (v > 0.41f) return RGB(232, 78, 20);
            if (v > 0.28f) return RGB(150, 38, 18);
            int g = 62 + int(70 * Ruido(float(x), float(y), 3, 90 + cuadro));
            return RGB(g, g, g - 6);
        };
        PonImagen(s, 64 * cuadro, 1, cob, tinte);
        PonMascara(s, 64 * cuadro, 65, cob);
        // Marker row: never copied; shows where the frames begin.
        for (int x = 0; x < 64; x++) s.PonPixel(64 * cuadro + x, 0, cuadro % 2 ? AzulSeparador : RGB(255, 0, 0));
    });
    LineaHorizontal(s, 64, Blanco);
}

// ---------------------------------------------------------------- close-ups of the final ascent

constexpr float EscalaGrande = 19.0f;
constexpr float CentroGrandeY = 116.5f;

void PintaNaveGrande(Superficie& s) {
    const Dibujo frente = DibujoNaveFrontal();
    const PaletaNave& p = PaletasNave[0];
    const Color paleta[3] = {p.casco, p.oscuro, p.claro};
    Colocacion c;
    c.escalaX = c.escalaY = EscalaGrande;
    c.centro = {512, CentroGrandeY};
    c.muestras = 2;
    Cobertura cob = Rasteriza(frente, 1024, 214, c, paleta);
    PonImagen(s, 0, 0, cob);
    PonMascara(s, 0, 215, cob);
    LineaHorizontal(s, 214);
    LineaHorizontal(s, 429);
}

// Frame k tilts the nose-down craft k x 9 degrees towards the viewer while it grows and drifts
// from the heading-16 sprite's place to where the head-on close-up takes over.
void PintaNaveFrente(Superficie& s) {
    const Dibujo arriba = DibujoNave(), frente = DibujoNaveFrontal();
    const PaletaNave& p = PaletasNave[0];
    const Color paleta[3] = {p.casco, p.oscuro, p.claro};
    // Frame 10 is the close-up shrunk to 84 x 20 at (-1, 20) of the cell.
    const float finX = EscalaGrande * 84 / 1024, finY = EscalaGrande * 20 / 214;
    const float finCentroY = 20 + CentroGrandeY * 20 / 214;
    EnParalelo(11, [&](int k) {
        float fi = k * 9 * Pi / 180, t = k / 10.0f;
        float sx = 1 + (finX - 1) * t, sy = 1 + (finY - 1) * t;
        Punto centro{33 + 8 * t, 32 + (finCentroY - 32) * t};
        Colocacion ca;
        ca.grados = 180;
        ca.escalaX = sx; ca.escalaY = sx * std::cos(fi);
        ca.centro = centro;
        Colocacion cf;
        cf.escalaX = sx; cf.escalaY = sy * std::sin(fi);
        // The head-on profile rises where the wings are (behind the centre, above it on screen).
        cf.centro = {centro.x, centro.y - 16 * sx * std::cos(fi)};
        Cobertura c;
        if (std::cos(fi) > 0.05f) {
            c = Rasteriza(arriba, 84, 65, ca, paleta);
            if (k >= 3) {
                Cobertura cara = Rasteriza(frente, 84, 65, cf, paleta);
                if (k <= 5) {
                    cara.Superpone(c);
                    c = std::move(cara);
                } else {
                    c.Superpone(cara);
                }
            }
        } else {
            c = Rasteriza(frente, 84, 65, cf, paleta);
        }
        PonImagen(s, 0, 66 * k, c);
        PonMascara(s, 85, 66 * k, c);
    });
    Rejilla(s, 85, 66);
}

}  // namespace

Receta RecetaDe(TipoFormNave& formulario) {
    TipoFormNave* f = &formulario;
    Receta r;
    r.Piezas = {
        {"FormNave.Aro", &f->Aro, 77, 39},
        {"FormNave.Misil", &f->Misil, 1760, 165},
        {"FormNave.Chispazo", &f->Chispazo, 141, 282},
        {"FormNave.escudobola", &f->escudobola, 242, 121},
        {"FormNave.ImpactoVerde", &f->ImpactoVerde, 141, 282},
        {"FormNave.TiraNavita", &f->TiraNavita, 512, 32},
        {"FormNave.tirachorro", &f->tirachorro, 1152, 324},
        {"FormNave.TiraNave", &f->TiraNave, 2080, 390},
        {"FormNave.NaveGrande", &f->NaveGrande, 1024, 430},
        {"FormNave.TiraExplosion", &f->TiraExplosion, 576, 128},
        {"FormNave.NaveFrente", &f->NaveFrente, 170, 726},
    };
    r.Pinta = [f] {
        // A blue-violet spark centred on the muzzle; a green burst centred 6 px up and left of
        // the cell's middle, which is where the craft's centre lands.
        const std::function<void()> tareas[] = {
            [f] { PintaTiraNave(f->TiraNave); },
            [f] { PintaChorro(f->tirachorro); },
            [f] { PintaMisil(f->Misil); },
            [f] { PintaNaveFrente(f->NaveFrente); },
            [f] { PintaTiraExplosion(f->TiraExplosion); },
            [f] { PintaNaveGrande(f->NaveGrande); },
            [f] {
                PintaNavita(f->TiraNavita);
                PintaAro(f->Aro);
                PintaEscudoBola(f->escudobola);
            },
            [f] {
                const Color chispa[4] = {RGB(250, 245, 255), RGB(200, 170, 255), RGB(140, 80, 255), RGB(90, 40, 220)};
                PintaDestello(f->Chispazo, {70, 70}, 62, chispa, 11, EstiloDestello::Chispa);
            },
            [f] {
                const Color verde[4] = {RGB(245, 255, 220), RGB(170, 255, 90), RGB(60, 230, 40), RGB(20, 150, 30)};
                PintaDestello(f->ImpactoVerde, {64, 64}, 60, verde, 12, EstiloDestello::Estallido);
            },
        };
        EnParalelo(int(std::size(tareas)), [&](int i) { tareas[i](); });
    };
    return r;
}
