// The craft's, UFOs', clouds', motherships' and retro-look sheets: sizes, image inside mask,
// pure masks and shadows, separators, headings, the places the game's code relies on, and what
// a player reads from them: the UFO mark's load colour, the running rim lights, the clouds' depth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "assets/formularios.h"
#include "assets/geometria_nave.h"
#include "tests/apoyo/hojas.h"

namespace {

const Color Blanco_ = RGB(255, 255, 255);

std::string Nombre(const char* hoja, int a, int b = -1) {
    return std::string(hoja) + "[" + std::to_string(a) + (b >= 0 ? "," + std::to_string(b) : "") + "]";
}

// An image cell and the mask cell it is drawn through, maybe in another picture.
struct Par {
    std::string nombre;
    const Superficie* imagen;
    Rect celda;
    const Superficie* mascara;
    int mx, my;
};

// A shadow cell and the mask cell whose silhouette it repeats.
struct Sombra {
    std::string nombre;
    const Superficie* s;
    Rect celda;
    int mx, my;
};

// The three mothership sheets: bays full, bays empty, and the retro look.
std::vector<std::pair<const char*, const Superficie*>> Nodrizas() {
    return {{"FormNodriza.Nave", &FormNodriza().Nave}, {"FormNodrizaV.Nave", &FormNodrizaV().Nave},
            {"Spectrum.Nave", &FormSpritesSpectrum().Nave}};
}

std::vector<Par> Pares() {
    const auto& n = FormNave();
    const auto& o = FormOvnis();
    const auto& e = FormSpritesSpectrum();
    std::vector<Par> v;
    for (int k = 0; k < 32; k++) {
        for (int c = 0; c < 4; c++) {
            v.push_back({Nombre("TiraNave", k, c), &n.TiraNave, {65 * k, 65 * c, 64, 64}, &n.TiraNave, 65 * k, 260});
            v.push_back({Nombre("Spectrum.TiraNave", k, c), &e.TiraNave, {65 * k, 65 * c, 64, 64}, &e.TiraNave, 65 * k, 260});
        }
        for (int f = 0; f < 3; f++)
            v.push_back({Nombre("tirachorro", k, f), &n.tirachorro, {36 * k, 36 * f, 35, 35}, &n.tirachorro, 36 * k, 108 + 36 * f});
        v.push_back({Nombre("Misil", k), &n.Misil, {55 * k, 0, 54, 54}, &n.Misil, 55 * k, 55});
        v.push_back({Nombre("TiraNavita", k), &n.TiraNavita, {16 * k, 0, 16, 16}, &n.TiraNavita, 16 * k, 16});
    }
    v.push_back({"Aro", &n.Aro, {1, 1, 37, 37}, &n.Aro, 39, 1});
    v.push_back({"Chispazo", &n.Chispazo, {0, 0, 140, 140}, &n.Chispazo, 0, 141});
    v.push_back({"ImpactoVerde", &n.ImpactoVerde, {0, 0, 140, 140}, &n.ImpactoVerde, 0, 141});
    v.push_back({"ImpactoAmarillo", &o.ImpactoAmarillo, {0, 0, 140, 140}, &o.ImpactoAmarillo, 0, 141});
    // The explosion's image cells reach row 64 and its mask cells row 128, which is outside
    // the picture: the art stops one row short of each.
    for (int f = 0; f < 9; f++)
        v.push_back({Nombre("TiraExplosion", f), &n.TiraExplosion, {64 * f, 1, 64, 63}, &n.TiraExplosion, 64 * f, 65});
    for (int k = 0; k <= 10; k++)
        v.push_back({Nombre("NaveFrente", k), &n.NaveFrente, {0, 66 * k, 84, 65}, &n.NaveFrente, 85, 66 * k});
    v.push_back({"NaveGrande", &n.NaveGrande, {0, 0, 1024, 214}, &n.NaveGrande, 0, 215});
    // UFOs: carrying rows 5..9 are drawn through the free row's mask.
    for (int r = 0; r < 10; r++) {
        for (int f = 0; f < 3; f++)
            v.push_back({Nombre("TiraOvni", r, f), &o.TiraOvni, {65 * f, 65 * r, 64, 64}, &o.TiraOvni, 195, 65 * (r % 5)});
        for (int f = 0; f < 4; f++)
            v.push_back({Nombre("Spectrum.TiraOvni", r, f), &e.TiraOvni, {65 * f, 65 * r, 64, 64}, &e.TiraOvni,
                         260 + 65 * f, 65 * (r % 5)});
    }
    for (int r = 0; r < 2; r++) {
        for (int f = 0; f < 3; f++)
            v.push_back({Nombre("TiraOvnitos", r, f), &o.TiraOvnitos, {17 * f, 17 * r, 16, 16}, &o.TiraOvnitos, 51, 0});
        for (int f = 0; f < 4; f++)
            v.push_back({Nombre("Spectrum.TiraOvnitos", r, f), &e.TiraOvnitos, {17 * f, 17 * r, 16, 16}, &e.TiraOvnitos, 68, 0});
    }
    for (auto [hoja, s] : Nodrizas())
        for (int c = 0; c < 3; c++) v.push_back({Nombre(hoja, c), s, {401 * c, 0, 400, 400}, s, 401 * c, 401});
    v.push_back({"Nodricita", &FormNodrizaV().NodricitaN, {0, 0, 50, 50}, &FormNodrizaV().NodricitaM, 0, 0});
    for (int c = 0; c < 16; c++)
        v.push_back({Nombre("Spectrum.GenteCayendo", c), &e.GenteCayendo, {49 * c, 0, 48, 48}, &e.GenteCayendo, 49 * c, 49});
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 16; c++)
            v.push_back({Nombre("Spectrum.TiraGenteP", c, r), &e.TiraGenteP, {25 * c, 25 * r, 24, 24}, &e.TiragenteM, 25 * c, 25 * r});
    return v;
}

std::vector<Sombra> Sombras() {
    const auto& n = FormNave();
    const auto& o = FormOvnis();
    const auto& e = FormSpritesSpectrum();
    std::vector<Sombra> v;
    for (int k = 0; k < 32; k++) {
        v.push_back({Nombre("TiraNave", k), &n.TiraNave, {65 * k, 325, 64, 64}, 65 * k, 260});
        v.push_back({Nombre("Misil", k), &n.Misil, {55 * k, 110, 54, 54}, 55 * k, 55});
        for (int f = 0; f < 3; f++)
            v.push_back({Nombre("tirachorro", k, f), &n.tirachorro, {36 * k, 216 + 36 * f, 35, 35}, 36 * k, 108 + 36 * f});
    }
    for (int r = 0; r < 5; r++) v.push_back({Nombre("TiraOvni", r), &o.TiraOvni, {260, 65 * r, 64, 64}, 195, 65 * r});
    for (auto [hoja, s] : Nodrizas())
        for (int c = 0; c < 3; c++) v.push_back({Nombre(hoja, c), s, {401 * c, 802, 400, 400}, 401 * c, 401});
    for (int c = 0; c < 16; c++)
        v.push_back({Nombre("Spectrum.GenteCayendo", c), &e.GenteCayendo, {49 * c, 98, 48, 48}, 49 * c, 49});
    return v;
}

TEST(CatalogoNaves, CadaDibujoTieneSuTamano) {
    const auto& n = FormNave();
    const auto& o = FormOvnis();
    const auto& nu = FormNubes();
    const auto& e = FormSpritesSpectrum();
    std::vector<std::tuple<std::string, const Superficie*, int, int>> t = {
        {"Aro", &n.Aro, 77, 39}, {"Misil", &n.Misil, 1760, 165}, {"Chispazo", &n.Chispazo, 141, 282},
        {"escudobola", &n.escudobola, 242, 121}, {"ImpactoVerde", &n.ImpactoVerde, 141, 282},
        {"TiraNavita", &n.TiraNavita, 512, 32}, {"tirachorro", &n.tirachorro, 1152, 324},
        {"TiraNave", &n.TiraNave, 2080, 390}, {"NaveGrande", &n.NaveGrande, 1024, 430},
        {"TiraExplosion", &n.TiraExplosion, 576, 128}, {"NaveFrente", &n.NaveFrente, 170, 726},
        {"ImpactoAmarillo", &o.ImpactoAmarillo, 141, 282}, {"TiraOvnitos", &o.TiraOvnitos, 68, 34},
        {"TiraOvni", &o.TiraOvni, 325, 650}, {"Nube1", &nu.Nube1, 629, 356}, {"Nube2", &nu.Nube2, 495, 340},
        {"Nube3", &nu.Nube3, 708, 462}, {"FormNodriza.Nave", &FormNodriza().Nave, 1203, 1203},
        {"FormNodrizaV.Nave", &FormNodrizaV().Nave, 1203, 1203}, {"NodricitaN", &FormNodrizaV().NodricitaN, 50, 50},
        {"NodricitaM", &FormNodrizaV().NodricitaM, 50, 50}, {"Spectrum.Pincho", &e.Pincho, 195, 65},
        {"Spectrum.GenteCayendo", &e.GenteCayendo, 882, 147}, {"Spectrum.TiraGenteP", &e.TiraGenteP, 400, 100},
        {"Spectrum.TiragenteM", &e.TiragenteM, 400, 100}, {"Spectrum.TiraOvnitos", &e.TiraOvnitos, 85, 34},
        {"Spectrum.TiraNave", &e.TiraNave, 2080, 325}, {"Spectrum.Nave", &e.Nave, 1203, 1203},
        {"Spectrum.TiraOvni", &e.TiraOvni, 520, 650},
    };
    for (int k = 0; k < 9; k++) {
        int a = k == 0 ? 32 : 24, l = k == 0 ? 96 : (k <= 4 ? 56 : 48);
        t.push_back({Nombre("Spectrum.VehiculoN", k), &e.VehiculoN[k], a, l});
        t.push_back({Nombre("Spectrum.VehiculoS", k), &e.VehiculoS[k], a, l});
        t.push_back({Nombre("Spectrum.VehiculoE", k), &e.VehiculoE[k], l, a});
        t.push_back({Nombre("Spectrum.VehiculoO", k), &e.VehiculoO[k], l, a});
    }
    for (auto& [nombre, s, w, h] : t) {
        EXPECT_EQ(s->Ancho, w) << nombre;
        EXPECT_EQ(s->Alto, h) << nombre;
    }
}

TEST(CatalogoNaves, LaImagenQuedaDentroDeSuMascara) {
    for (const Par& p : Pares()) {
        EXPECT_TRUE(ImagenDentroDeMascara(*p.imagen, p.celda, *p.mascara, p.mx, p.my)) << p.nombre;
        // And every cell shows something.
        EXPECT_GT(MideSilueta(*p.mascara, {p.mx, p.my, p.celda.ancho, p.celda.alto}).pixeles, 0) << p.nombre;
    }
}

TEST(CatalogoNaves, MascarasNegroPuroSobreBlanco) {
    std::set<std::tuple<const Superficie*, int, int>> vistas;
    for (const Par& p : Pares())
        if (vistas.insert({p.mascara, p.mx, p.my}).second) {
            EXPECT_TRUE(MascaraPura(*p.mascara, {p.mx, p.my, p.celda.ancho, p.celda.alto})) << p.nombre;
        }
    // The mini-map marks' mask is painted in the carrying row too.
    EXPECT_TRUE(MismaSilueta(FormOvnis().TiraOvnitos, {51, 0, 16, 16}, FormOvnis().TiraOvnitos, 51, 17));
}

TEST(CatalogoNaves, SombrasGris150ConLaSiluetaDeSuMascara) {
    for (const Sombra& s : Sombras()) {
        EXPECT_TRUE(SombraPura(*s.s, s.celda)) << s.nombre;
        EXPECT_TRUE(MismaSilueta(*s.s, s.celda, *s.s, s.mx, s.my)) << s.nombre;
    }
}

TEST(CatalogoNaves, SeparadoresDondeLosEsperaElCodigo) {
    const auto& n = FormNave();
    const auto& o = FormOvnis();
    const auto& e = FormSpritesSpectrum();
    struct Lineas {
        const char* nombre;
        const Superficie* s;
        int pasoX, pasoY;      // one line every paso pixels (0: none on that axis)
        int inicioX, inicioY;  // the first line
        Color c;
    };
    const Color azul = RGB(0, 0, 255);
    const std::vector<Lineas> t = {
        {"TiraNave", &n.TiraNave, 65, 65, 64, 64, azul},          {"Misil", &n.Misil, 55, 55, 54, 54, azul},
        {"tirachorro", &n.tirachorro, 36, 36, 35, 35, azul},      {"Aro", &n.Aro, 38, 38, 0, 0, azul},
        {"Chispazo", &n.Chispazo, 141, 141, 140, 140, azul},      {"escudobola", &n.escudobola, 121, 121, 120, 120, azul},
        {"ImpactoVerde", &n.ImpactoVerde, 141, 141, 140, 140, azul}, {"NaveGrande", &n.NaveGrande, 0, 215, 0, 214, azul},
        {"NaveFrente", &n.NaveFrente, 85, 66, 84, 65, azul},      {"ImpactoAmarillo", &o.ImpactoAmarillo, 141, 141, 140, 140, azul},
        {"TiraOvnitos", &o.TiraOvnitos, 17, 17, 16, 16, azul},    {"TiraOvni", &o.TiraOvni, 65, 65, 64, 64, azul},
        {"FormNodriza.Nave", &FormNodriza().Nave, 401, 401, 400, 400, azul},
        {"FormNodrizaV.Nave", &FormNodrizaV().Nave, 401, 401, 400, 400, azul},
        {"Spectrum.Nave", &e.Nave, 401, 401, 400, 400, azul},     {"Spectrum.TiraNave", &e.TiraNave, 65, 65, 64, 64, azul},
        {"Spectrum.TiraOvni", &e.TiraOvni, 65, 65, 64, 64, azul}, {"Spectrum.TiraOvnitos", &e.TiraOvnitos, 17, 17, 16, 16, azul},
        {"Spectrum.TiraGenteP", &e.TiraGenteP, 25, 25, 24, 24, azul}, {"Spectrum.TiragenteM", &e.TiragenteM, 25, 25, 24, 24, azul},
        {"Spectrum.GenteCayendo", &e.GenteCayendo, 49, 49, 48, 48, RGB(255, 0, 255)},
    };
    for (const Lineas& l : t) {
        int n = 0;
        for (int x = l.inicioX; l.pasoX && x < l.s->Ancho; x += l.pasoX, n++)
            EXPECT_TRUE(SeparadorVertical(*l.s, x, l.c)) << l.nombre << " x " << x;
        for (int y = l.inicioY; l.pasoY && y < l.s->Alto; y += l.pasoY, n++)
            EXPECT_TRUE(SeparadorHorizontal(*l.s, y, l.c)) << l.nombre << " y " << y;
        EXPECT_GT(n, 0) << l.nombre;
    }
    // The mini-map arrows have no separators: a white margin keeps neighbours apart.
    for (int k = 0; k < 32; k++) {
        EXPECT_TRUE(TodoDeColor(n.TiraNavita, {16 * k, 16, 16, 1}, Blanco_)) << k;
        EXPECT_TRUE(TodoDeColor(n.TiraNavita, {16 * k, 31, 16, 1}, Blanco_)) << k;
        EXPECT_TRUE(TodoDeColor(n.TiraNavita, {16 * k, 16, 1, 16}, Blanco_)) << k;
        EXPECT_TRUE(TodoDeColor(n.TiraNavita, {16 * k + 15, 16, 1, 16}, Blanco_)) << k;
    }
    // The explosion has no separators: row 64 lies inside every image cell and must be white.
    EXPECT_TRUE(TodoDeColor(n.TiraExplosion, {0, 64, 576, 1}, Blanco_));
}

// Heading k points k x 11.25 degrees clockwise from up: the silhouette's centroid turns with it
// (measured against heading 0, whose wings or fins put it behind the centre), and long thin
// shapes lie along it.
TEST(CatalogoNaves, ElRumboKApuntaKVeces11Grados) {
    const auto& n = FormNave();
    const auto& e = FormSpritesSpectrum();
    struct Hoja {
        const char* nombre;
        const Superficie* s;
        int paso, y, lado;
        double eje;  // degrees the long axis keeps from the heading (-1: not elongated)
    };
    const Hoja hojas[] = {
        {"TiraNave", &n.TiraNave, 65, 260, 64, -1},
        {"Spectrum.TiraNave", &e.TiraNave, 65, 260, 64, -1},
        {"Misil", &n.Misil, 55, 55, 54, 0},
    };
    for (const Hoja& h : hojas) {
        double largo0;
        double a0 = RumboSilueta(*h.s, {0, h.y, h.lado, h.lado}, &largo0);
        ASSERT_GT(largo0, 0.5) << h.nombre << ": no centroid offset to measure the heading by";
        EXPECT_NEAR(DiferenciaAngulo(a0, 180), 0, 3.0) << h.nombre << ": heading 0 does not point up (its centroid should trail behind the centre)";
        for (int k : {1, 3, 4, 8, 11, 16, 19, 24, 28, 31}) {
            Rect c{h.paso * k, h.y, h.lado, h.lado};
            double a = RumboSilueta(*h.s, c);
            EXPECT_NEAR(DiferenciaAngulo(a - a0, k * 11.25), 0, 3.0) << h.nombre << " heading " << k;
            if (h.eje >= 0) {
                EXPECT_NEAR(DiferenciaAngulo(2 * EjeSilueta(*h.s, c), 2 * (k * 11.25 + h.eje)) / 2, 0, 3.0)
                    << h.nombre << " heading " << k;
            }
        }
    }
    // The mini-map arrow is too small for its centroid: at heading 0 its head, wider than the
    // shaft, lies above the centre; its heading-0 outline turned k steps matches heading k best.
    int arriba = 0, abajo = 0;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            if (std::fabs(x + 0.5 - 8) > 3.5 && n.TiraNavita.Pixel(x, 16 + y) != Blanco_) (y < 8 ? arriba : abajo)++;
    EXPECT_GT(arriba, 0) << "TiraNavita heading 0: no arrowhead above the centre";
    EXPECT_EQ(abajo, 0) << "TiraNavita heading 0: the arrowhead lies below the centre";
    for (int k : {1, 3, 4, 8, 11, 16, 19, 24, 28, 31})
        EXPECT_EQ(RumboPorGiro(n.TiraNavita, {0, 16, 16, 16}, {16 * k, 16, 16, 16}), k) << "TiraNavita heading " << k;
    // The flame points backwards, along heading k + 16.
    for (int k : {0, 2, 5, 8, 13, 20, 27}) {
        double a = EjeSilueta(n.tirachorro, {36 * k, 108, 35, 35});
        EXPECT_NEAR(DiferenciaAngulo(2 * a, 2 * (k * 11.25)) / 2, 0, 6.0) << "tirachorro heading " << k;
    }
}

// Where the code puts each picture relative to the craft, and what it must then cover.
TEST(CatalogoNaves, GeometriaDeLaNave) {
    const auto& n = FormNave();
    auto negro = [&](int x, int y) { return n.TiraNave.Pixel(x, y) == 0; };
    // Heading 0: the nose reaches the top edge near x 32, the tail nozzle at y 58..62.
    bool nariz = false, cola = false;
    for (int x = 30; x <= 34; x++)
        for (int y = 0; y <= 2; y++) nariz |= negro(x, 260 + y);
    for (int y = 58; y <= 62; y++) cola |= negro(32, 260 + y);
    EXPECT_TRUE(nariz);
    EXPECT_TRUE(cola);
    // Pylons: wings or pods span at least 20 px each side, 15 px behind the centre.
    EXPECT_TRUE(negro(32 - 20, 260 + 47));
    EXPECT_TRUE(negro(31 + 20, 260 + 47));
    for (int k = 0; k < 32; k++) {
        // The muzzle sits on the sprite box's rim ahead of the nose (near the box corner at the
        // diagonals): the nose comes within 13 px of it, so the beam seems to leave the nose.
        int32_t cx, cy;
        PuntoCanon(k, cx, cy);
        bool cerca = false;
        for (int y = cy - 13; y <= cy + 13; y++)
            for (int x = cx - 13; x <= cx + 13; x++)
                if (x >= 0 && y >= 0 && x < 64 && y < 64 && std::hypot(x - cx, y - cy) <= 13)
                    cerca |= negro(65 * k + x, 260 + y);
        EXPECT_TRUE(cerca) << "muzzle of heading " << k;
        // At speed 1 the flame's root, its pixel nearest the craft's centre, lies under the craft;
        // most of the rest streams out behind it, where it shows.
        int32_t fx, fy;
        DesplazamientoChorro(k, 1, fx, fy);
        double mejor = 1e9;
        int rx = 0, ry = 0, llama = 0, tapada = 0;
        for (int y = 0; y < 35; y++)
            for (int x = 0; x < 35; x++)
                if (n.tirachorro.Pixel(36 * k + x, 108 + y) == 0) {
                    int lx = fx + x, ly = fy + y;  // in the craft's cell
                    double d = std::hypot(lx + 0.5 - 32, ly + 0.5 - 32);
                    if (d < mejor) { mejor = d; rx = lx; ry = ly; }
                    llama++;
                    tapada += lx >= 0 && ly >= 0 && lx < 64 && ly < 64 && negro(65 * k + lx, 260 + ly);
                }
        ASSERT_LT(mejor, 1e9) << k;
        EXPECT_TRUE(rx >= 0 && ry >= 0 && rx < 64 && ry < 64 && negro(65 * k + rx, 260 + ry)) << "flame root, heading " << k;
        EXPECT_LT(tapada * 3, llama * 2) << "flame of heading " << k << ": " << tapada << " of its " << llama
                                         << " pixels lie under the craft";
    }
}

TEST(CatalogoNaves, EfectosCentradosDondeCaen) {
    const auto& n = FormNave();
    struct Caso {
        const char* nombre;
        const Superficie* s;
        double cx, cy;
    };
    // ImpactoVerde lands 6 px off the craft's centre, so its art sits at (64, 64).
    for (Caso c : {Caso{"Chispazo", &n.Chispazo, 70, 70}, Caso{"ImpactoVerde", &n.ImpactoVerde, 64, 64},
                   Caso{"ImpactoAmarillo", &FormOvnis().ImpactoAmarillo, 70, 70}}) {
        Silueta m = MideSilueta(*c.s, {0, 141, 140, 140});
        EXPECT_NEAR(m.cx, c.cx, 3) << c.nombre;
        EXPECT_NEAR(m.cy, c.cy, 3) << c.nombre;
    }
    // The shield pictures are drawn alone with MERGEPAINT: the glow lifts most along its rim,
    // the flash leaves its centre untouched and whitens a wide ring.
    const Superficie& b = n.escudobola;
    EXPECT_LT(Rojo(b.Pixel(60 + 50, 60)), Rojo(b.Pixel(60, 60)));
    EXPECT_EQ(b.Pixel(0, 0), Blanco_);
    EXPECT_EQ(b.Pixel(121 + 60, 60), Blanco_);
    EXPECT_LT(Verde(b.Pixel(121 + 60 + 42, 60)), 100);
    EXPECT_EQ(b.Pixel(121 + 119, 119), Blanco_);
}

// The explosion fits its rows, the close-up of the ascent continues the tilt, the mothership's
// hull holds every missile hit, and the clouds are neutral greys on white.
TEST(CatalogoNaves, LoQueElCodigoDaPorSentado) {
    const auto& n = FormNave();
    // Frame 10 of the tilt is the close-up shrunk to 84 x 20 at rows 20..39, one pixel left.
    Superficie grande(84, 20);
    StretchBlt(grande, 0, 0, 84, 20, n.NaveGrande, 0, 215, 1024, 214, Rop::SRCCOPY);
    int ambos = 0, alguno = 0;
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 83; x++) {
            bool a = grande.Pixel(x, y) == 0, b = n.NaveFrente.Pixel(85 + x + 1, 660 + 20 + y) == 0;
            ambos += a && b;
            alguno += a || b;
        }
    EXPECT_GT(double(ambos) / alguno, 0.75);
    // Mothership: the inner square 60..340 is all hull, in every frame of every sheet.
    for (const Superficie* s : {&FormNodriza().Nave, &FormNodrizaV().Nave, &FormSpritesSpectrum().Nave})
        for (int c = 0; c < 3; c++)
            EXPECT_TRUE(TodoDeColor(*s, {401 * c + 60, 401 + 60, 281, 281}, RGB(0, 0, 0))) << c;
    // Clouds: greys only, pure white round the edge.
    for (const Superficie* s : {&FormNubes().Nube1, &FormNubes().Nube2, &FormNubes().Nube3}) {
        int grises = 0;
        for (int y = 0; y < s->Alto; y++)
            for (int x = 0; x < s->Ancho; x++) {
                Color c = s->Pixel(x, y);
                ASSERT_TRUE(Rojo(c) == Verde(c) && Verde(c) == Azul(c)) << x << "," << y;
                grises += c != Blanco_;
            }
        EXPECT_GT(grises, s->Ancho * s->Alto / 5);
        EXPECT_TRUE(TodoDeColor(*s, {0, 0, s->Ancho, 1}, Blanco_));
        EXPECT_TRUE(TodoDeColor(*s, {0, s->Alto - 1, s->Ancho, 1}, Blanco_));
        EXPECT_TRUE(TodoDeColor(*s, {0, 0, 1, s->Alto}, Blanco_));
        EXPECT_TRUE(TodoDeColor(*s, {s->Ancho - 1, 0, 1, s->Alto}, Blanco_));
    }
}

// The mini-map mark tells a UFO's load at a glance: green while free (row 0), red while carrying
// (row 1), in every frame of both looks; only the small running light is neither.
TEST(CatalogoNaves, LaMarcaDelOvniEsVerdeLibreYRojaCargando) {
    struct Hoja {
        const char* nombre;
        const Superficie* s;
        int cuadros;  // the mask follows in the next column
    };
    const Hoja hojas[] = {{"TiraOvnitos", &FormOvnis().TiraOvnitos, 3},
                          {"Spectrum.TiraOvnitos", &FormSpritesSpectrum().TiraOvnitos, 4}};
    for (const Hoja& h : hojas)
        for (int fila = 0; fila < 2; fila++)
            for (int cuadro = 0; cuadro < h.cuadros; cuadro++) {
                int pixeles = 0, verdes = 0, rojos = 0;
                for (int y = 0; y < 16; y++)
                    for (int x = 0; x < 16; x++) {
                        if (h.s->Pixel(17 * h.cuadros + x, 17 * fila + y) != 0) continue;
                        const Color c = h.s->Pixel(17 * cuadro + x, 17 * fila + y);
                        const int r = Rojo(c), g = Verde(c), b = Azul(c);
                        pixeles++;
                        verdes += g > r + 60 && g > b + 60;
                        rojos += r > g + 60 && r > b + 60;
                    }
                const int suyos = fila ? rojos : verdes, ajenos = fila ? verdes : rojos;
                const std::string celda = Nombre(h.nombre, cuadro, fila) + (fila ? " (carrying)" : " (free)");
                EXPECT_GT(suyos * 10, pixeles * 6)
                    << celda << ": only " << suyos << " of " << pixeles << " pixels " << (fila ? "red" : "green");
                EXPECT_EQ(ajenos, 0) << celda << ": pixels " << (fila ? "green" : "red");
            }
}

// The rim lights run round: animation frame f lights group f (lights f, f + 3, f + 6, ...) and
// no other, so one group is lit per frame; the retro look's fourth frame lights them all.
// Damage may tear a light away or spark over it, never light one out of turn.
TEST(CatalogoNaves, LasLucesDelBordeEnciendenUnGrupoPorCuadro) {
    struct Hoja {
        const char* nombre;
        const Superficie* s;
        int filas, cuadros, paso, luces;
        double centro, radio, primera;  // the lights sit every 360 / luces degrees from `primera`
    };
    const Hoja hojas[] = {
        {"TiraOvni", &FormOvnis().TiraOvni, 10, 3, 65, 9, 32, 25.3, 20},
        {"Spectrum.TiraOvni", &FormSpritesSpectrum().TiraOvni, 10, 4, 65, 9, 32, 25.3, 20},
        {"FormNodriza.Nave", &FormNodriza().Nave, 1, 3, 401, 36, 200, 188.5, 5},
        {"FormNodrizaV.Nave", &FormNodrizaV().Nave, 1, 3, 401, 36, 200, 188.5, 5},
    };
    for (const Hoja& h : hojas)
        for (int fila = 0; fila < h.filas; fila++)
            for (int cuadro = 0; cuadro < h.cuadros; cuadro++) {
                int encendidas = 0;
                for (int i = 0; i < h.luces; i++) {
                    const double a = (h.primera + i * 360.0 / h.luces) * 3.14159265358979 / 180;
                    const int x = int(std::floor(h.centro + h.radio * std::sin(a)));
                    const int y = int(std::floor(h.centro - h.radio * std::cos(a)));
                    const Color c = h.s->Pixel(h.paso * cuadro + x, h.paso * fila + y);
                    // Lit: yellow on the UFO, bright red on the mothership; unlit: dim. Anything
                    // else (white, a spark) is damage over the light.
                    const bool encendida = Rojo(c) + Verde(c) > 280 && Azul(c) < 150;
                    const bool apagada = Rojo(c) + Verde(c) <= 280 && Azul(c) < 150;
                    const bool toca = cuadro == 3 || i % 3 == cuadro;
                    encendidas += encendida;
                    EXPECT_FALSE(toca ? apagada : encendida)
                        << Nombre(h.nombre, cuadro, fila) << ": light " << i << " (group " << i % 3 << ") is "
                        << TextoColor(c) << ", " << (toca ? "unlit in its turn" : "lit out of turn");
                }
                // At most one torn away per turn, however damaged.
                EXPECT_GE(encendidas, (cuadro == 3 ? h.luces : h.luces / 3) - 1) << Nombre(h.nombre, cuadro, fila);
            }
}

// A cloud thickens inwards: its rim, next to the white round it, is the lightest grey (224),
// and the deeper a pixel lies the darker its grey, down to the heart's 128. Depth: steps to the
// nearest white pixel.
TEST(CatalogoNaves, LaNubeSeOscureceHaciaElCorazon) {
    const std::pair<const char*, const Superficie*> nubes[] = {
        {"Nube1", &FormNubes().Nube1}, {"Nube2", &FormNubes().Nube2}, {"Nube3", &FormNubes().Nube3}};
    for (auto [nombre, s] : nubes) {
        const int w = s->Ancho, h = s->Alto;
        std::vector<int> hondo(size_t(w) * h);
        auto D = [&](int x, int y) -> int& { return hondo[size_t(y) * w + x]; };
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                int& d = D(x, y);
                d = s->Pixel(x, y) == Blanco_ ? 0 : w + h;
                if (x) d = std::min(d, D(x - 1, y) + 1);
                if (y) d = std::min(d, D(x, y - 1) + 1);
            }
        int maximo = 0;
        for (int y = h - 1; y >= 0; y--)
            for (int x = w - 1; x >= 0; x--) {
                int& d = D(x, y);
                if (x < w - 1) d = std::min(d, D(x + 1, y) + 1);
                if (y < h - 1) d = std::min(d, D(x, y + 1) + 1);
                maximo = std::max(maximo, d);
            }
        // Per grey: its pixels, their summed depth, those on the rim and those in the heart.
        struct Cuenta {
            double pixeles = 0, hondura = 0, borde = 0, corazon = 0;
        } g[256];
        double borde = 0;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                Cuenta& k = g[Rojo(s->Pixel(x, y))];
                const int d = D(x, y);
                k.pixeles++;
                k.hondura += d;
                k.borde += d == 1;
                k.corazon += 3 * d >= 2 * maximo;
                borde += d == 1;
            }
        auto Media = [&](int gris) { return g[gris].pixeles ? g[gris].hondura / g[gris].pixeles : 0; };
        ASSERT_GT(maximo, 20) << nombre;
        EXPECT_GE(g[224].borde, 0.95 * borde) << nombre << ": the rim is not the lightest grey";
        EXPECT_GT(Media(128), Media(192)) << nombre << ": the heart's grey does not lie deepest";
        EXPECT_GT(Media(192), Media(224)) << nombre << ": the body's grey does not lie inside the rim";
        EXPECT_GT(g[128].corazon, g[192].corazon) << nombre << ": the heart is not mostly the darkest grey";
        EXPECT_EQ(g[224].corazon, 0) << nombre << ": the rim's grey in the heart";
    }
}

// Retro vehicles: opaque (no pure white, which is what an uncovered pixel would be; their
// whites are the dimmer ink), and the three turns exact.
TEST(CatalogoNaves, VehiculosSpectrumGiradosPixelAPixel) {
    const auto& e = FormSpritesSpectrum();
    for (int m = 0; m < 9; m++) {
        const Superficie &N = e.VehiculoN[m], &S = e.VehiculoS[m], &E = e.VehiculoE[m], &O = e.VehiculoO[m];
        const int w = N.Ancho, h = N.Alto;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                Color c = N.Pixel(x, y);
                ASSERT_NE(c, Blanco_) << m;
                ASSERT_EQ(S.Pixel(w - 1 - x, h - 1 - y), c) << m;
                ASSERT_EQ(E.Pixel(h - 1 - y, x), c) << m;
                ASSERT_EQ(O.Pixel(y, w - 1 - x), c) << m;
            }
    }
}

}  // namespace
