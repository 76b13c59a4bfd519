// The pictures of FormSprites, the main window's background and the three screens: sizes,
// sheet cells (image inside mask, pure masks and shadows, separators), the quarter turns of the
// vehicles, the headings of the boats, walkers, gulls, trains and vehicles in both looks, the
// traffic lights' lamps, the panel's labels, and the places the panel and the screens rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "assets/formularios.h"
#include "assets/fuente.h"
#include "tests/apoyo/hojas.h"

namespace {

const Color Blanco_ = RGB(255, 255, 255);

struct Tamano {
    const char* nombre;
    const Superficie* s;
    int ancho, alto;
};

// A regular run of cells: n cells of w x h, the first image at (x, y), each next one `paso`
// further along x (or down, for a column); the mask (and shadow, if any) at fixed offsets from
// each image cell, possibly in another picture.
struct Celdas {
    const char* nombre;
    const Superficie* imagen;
    const Superficie* mascara;
    int x, y, ancho, alto, n, paso;
    int dmx, dmy;            // mask offset from the image cell
    int dsx = 0, dsy = 0;    // shadow offset, when there is a shadow
    bool sombra = false;
    bool columna = false;    // cells run downwards

    Rect Celda(int i) const { return columna ? Rect{x, y + i * paso, ancho, alto} : Rect{x + i * paso, y, ancho, alto}; }
};

std::vector<Celdas> TodasLasCeldas() {
    auto& f = FormSprites();
    std::vector<Celdas> v = {
        {"DronInicio", &f.DronInicio, &f.DronInicio, 0, 0, 64, 64, 1, 65, 65, 0},
        {"Dron", &f.Dron, &f.Dron, 0, 0, 64, 64, 8, 65, 0, 65, 0, 130, true},
        {"Dronito", &f.Dronito, &f.Dronito, 0, 0, 16, 16, 8, 17, 0, 17},
        {"TiraBarca", &f.TiraBarca, &f.TiraBarca, 0, 0, 56, 56, 16, 57, 0, 57, 0, 114, true},
        {"GenteCayendo", &f.GenteCayendo, &f.GenteCayendo, 0, 0, 48, 48, 16, 49, 0, 49, 0, 98, true},
        {"GenteCayendo splat 0", &f.GenteCayendo, &f.GenteCayendo, 784, 0, 48, 48, 1, 49, 49, 0},
        {"GenteCayendo splat 1", &f.GenteCayendo, &f.GenteCayendo, 784, 49, 48, 48, 1, 49, 49, 0},
        {"Pajaros", &f.Pajaros, &f.Pajaros, 0, 0, 24, 24, 12, 25, 0, 25, 0, 50, true},
        {"Numeros", &f.Numeros, &f.Numeros, 0, 0, 17, 27, 10, 28, 18, 0, 0, 0, false, true},
        {"Letras", &f.Letras, &f.Letras, 0, 0, 196, 402, 1, 197, 0, 403},
        {"Semaforos rojo H", &f.Semaforos, &f.Semaforos, 0, 0, 34, 10, 2, 11, 70, 0, 0, 0, false, true},
        {"Semaforos verde H", &f.Semaforos, &f.Semaforos, 35, 0, 34, 10, 2, 11, 35, 0, 0, 0, false, true},
        {"Semaforos rojo V", &f.Semaforos, &f.Semaforos, 0, 22, 10, 34, 2, 35, 22, 0, 0, 0, false, true},
        {"Semaforos verde V", &f.Semaforos, &f.Semaforos, 11, 22, 10, 34, 2, 35, 11, 0, 0, 0, false, true},
    };
    for (int r = 0; r < 4; r++)  // walkers: images and masks in two pictures
        v.push_back({"TiraGenteP", &f.TiraGenteP, &f.TiragenteM, 0, 25 * r, 24, 24, 16, 25, 0, 0});
    return v;
}

TEST(CatalogoSprites, CadaDibujoTieneSuTamano) {
    auto& f = FormSprites();
    std::vector<Tamano> t = {
        {"FondoPorcentaje", &f.FondoPorcentaje, 50, 43}, {"DronInicio", &f.DronInicio, 130, 65},
        {"Dronito", &f.Dronito, 136, 34},                {"Dron", &f.Dron, 520, 195},
        {"Numeros", &f.Numeros, 36, 280},                {"TiraBarca", &f.TiraBarca, 912, 171},
        {"Pincho", &f.Pincho, 195, 65},                  {"Gaviotita", &f.Gaviotita, 14, 12},
        {"GenteCayendo", &f.GenteCayendo, 882, 147},     {"SpriEscalera", &f.SpriEscalera, 80, 40},
        {"Pajaros", &f.Pajaros, 300, 75},                {"TrenitoE", &f.TrenitoE, 26, 3},
        {"TrenitoO", &f.TrenitoO, 26, 3},                {"TiraPuente", &f.TiraPuente, 220, 88},
        {"TiraTren", &f.TiraTren, 476, 81},              {"TiragenteM", &f.TiragenteM, 400, 100},
        {"TiraGenteP", &f.TiraGenteP, 400, 100},         {"VehiculitoEO", &f.VehiculitoEO, 6, 2},
        {"VehiculitoNS", &f.VehiculitoNS, 2, 6},         {"Gentita", &f.Gentita, 3, 3},
        {"AngarInterior", &f.AngarInterior, 160, 160},   {"AngarExterior", &f.AngarExterior, 160, 160},
        {"Semaforos", &f.Semaforos, 112, 134},           {"Barras", &f.Barras, 384, 1000},
        {"BarreraH", &f.BarreraH, 1105, 162},            {"FondoNumerosMoviles", &f.FondoNumerosMoviles, 100, 320},
        {"FondoNumeros", &f.FondoNumeros, 130, 450},     {"Letras", &f.Letras, 197, 806},
        {"BarreraV", &f.BarreraV, 162, 1105},
    };
    for (int k = 0; k < 9; k++) {
        int a = k == 0 ? 32 : 24, l = k == 0 ? 96 : (k <= 4 ? 56 : 48);
        t.push_back({"VehiculoN", &f.VehiculoN[k], a, l});
        t.push_back({"VehiculoS", &f.VehiculoS[k], a, l});
        t.push_back({"VehiculoE", &f.VehiculoE[k], l, a});
        t.push_back({"VehiculoO", &f.VehiculoO[k], l, a});
    }
    Superficie fondo, fase, enhorabuena, gameover;
    PintaFondoPrincipal(fondo);
    PintaPantallaFase(fase);
    PintaEnhorabuena(enhorabuena);
    PintaGameOver(gameover);
    t.push_back({"fondo", &fondo, 1920, 1080});
    t.push_back({"FormFase", &fase, 1001, 675});
    t.push_back({"FormEnhorabuena", &enhorabuena, 940, 675});
    t.push_back({"FormGameOver", &gameover, 518, 435});
    for (const auto& e : t) {
        EXPECT_EQ(e.s->Ancho, e.ancho) << e.nombre;
        EXPECT_EQ(e.s->Alto, e.alto) << e.nombre;
    }
}

TEST(CatalogoSprites, LaImagenNoSaleDeLaMascara) {
    for (const auto& c : TodasLasCeldas())
        for (int i = 0; i < c.n; i++) {
            Rect r = c.Celda(i);
            EXPECT_TRUE(ImagenDentroDeMascara(*c.imagen, r, *c.mascara, r.x + c.dmx, r.y + c.dmy))
                << c.nombre << " cell " << i;
            if (c.sombra) {  // a shadow never darkens where the sprite would not cover
                EXPECT_TRUE(ImagenDentroDeMascara(*c.imagen, {r.x + c.dsx, r.y + c.dsy, r.ancho, r.alto},
                                                  *c.mascara, r.x + c.dmx, r.y + c.dmy))
                    << c.nombre << " shadow " << i;
            }
        }
}

TEST(CatalogoSprites, MascarasPurasYSombrasDeGris150) {
    for (const auto& c : TodasLasCeldas())
        for (int i = 0; i < c.n; i++) {
            Rect r = c.Celda(i), m{r.x + c.dmx, r.y + c.dmy, r.ancho, r.alto};
            EXPECT_TRUE(MascaraPura(*c.mascara, m)) << c.nombre << " cell " << i;
            // Every image cell shows something: a blank cell is a drawing that went missing.
            EXPECT_GT(MideSilueta(*c.mascara, m).pixeles, 0) << c.nombre << " cell " << i;
            if (c.sombra) {
                EXPECT_TRUE(SombraPura(*c.imagen, {r.x + c.dsx, r.y + c.dsy, r.ancho, r.alto}))
                    << c.nombre << " shadow " << i;
            }
        }
    // The splat's third row is never drawn and stays white.
    auto& f = FormSprites();
    EXPECT_TRUE(TodoDeColor(f.GenteCayendo, {784, 98, 48, 48}, Blanco_));
    EXPECT_TRUE(TodoDeColor(f.GenteCayendo, {833, 98, 48, 48}, Blanco_));
}

TEST(CatalogoSprites, SeparadoresDondeLosPoneElTrazado) {
    auto& f = FormSprites();
    const Color azul = RGB(0, 0, 255), magenta = RGB(255, 0, 255), verde = RGB(0, 255, 0);
    struct Lineas {
        const char* nombre;
        const Superficie* s;
        std::vector<int> xs, ys;
        Color c;
    };
    std::vector<Lineas> t = {
        {"Numeros", &f.Numeros, {17, 35}, {27, 55, 83, 111, 139, 167, 195, 223, 251, 279}, azul},
        {"Letras", &f.Letras, {196}, {402, 805}, azul},
        {"DronInicio", &f.DronInicio, {64, 129}, {64}, azul},
        {"Dron", &f.Dron, {64, 129, 194, 259, 324, 389, 454, 519}, {64, 129, 194}, azul},
        {"Dronito", &f.Dronito, {16, 33, 50, 67, 84, 101, 118, 135}, {16, 33}, azul},
        {"TiraBarca", &f.TiraBarca, {56, 113, 170, 455, 911}, {56, 113, 170}, azul},
        {"Pajaros", &f.Pajaros, {24, 49, 74, 149, 299}, {24, 49, 74}, azul},
        {"TiraGenteP", &f.TiraGenteP, {24, 99, 199, 399}, {24, 49, 74, 99}, azul},
        {"TiragenteM", &f.TiragenteM, {24, 99, 199, 399}, {24, 49, 74, 99}, azul},
        {"GenteCayendo", &f.GenteCayendo, {48, 195, 783, 832, 881}, {48, 97, 146}, magenta},
        {"BarreraH", &f.BarreraH, {}, {80, 161}, verde},
        {"BarreraV", &f.BarreraV, {80, 161}, {}, verde},
        {"TiraTren", &f.TiraTren, {}, {40}, Blanco_},
    };
    for (const auto& l : t) {
        for (int x : l.xs) EXPECT_TRUE(SeparadorVertical(*l.s, x, l.c)) << l.nombre << " x " << x;
        for (int y : l.ys) EXPECT_TRUE(SeparadorHorizontal(*l.s, y, l.c)) << l.nombre << " y " << y;
    }
    // The traffic-light sheet's lines run only along their own group of rows.
    struct Tramo { int x, y, ancho, alto; };
    const Tramo semaforos[] = {
        {34, 0, 1, 21}, {69, 0, 1, 21}, {104, 0, 1, 21}, {0, 10, 105, 1}, {0, 21, 105, 1},
        {10, 22, 1, 69}, {21, 22, 1, 69}, {32, 22, 1, 69}, {0, 56, 33, 1}, {0, 91, 33, 1},
        {8, 92, 1, 15}, {17, 92, 1, 15}, {26, 92, 1, 15}, {0, 99, 27, 1}, {0, 107, 27, 1},
        {7, 108, 1, 17}, {15, 108, 1, 17}, {23, 108, 1, 17}, {0, 116, 24, 1}, {0, 125, 24, 1},
    };
    for (const auto& r : semaforos)
        EXPECT_TRUE(TodoDeColor(f.Semaforos, {r.x, r.y, r.ancho, r.alto}, azul)) << r.x << ", " << r.y;
    EXPECT_TRUE(TodoDeColor(f.Semaforos, {0, 126, 112, 8}, Blanco_));
}

TEST(CatalogoSprites, LosVehiculosSonGirosExactosDelQueVaAlNorte) {
    auto& f = FormSprites();
    for (int k = 0; k < 9; k++) {
        const Superficie &n = f.VehiculoN[k], &s = f.VehiculoS[k], &e = f.VehiculoE[k], &o = f.VehiculoO[k];
        int w = n.Ancho, h = n.Alto, malos = 0;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                Color c = n.Pixel(x, y);
                malos += s.Pixel(w - 1 - x, h - 1 - y) != c;  // half turn
                malos += e.Pixel(h - 1 - y, x) != c;          // quarter turn clockwise
                malos += o.Pixel(y, w - 1 - x) != c;          // quarter turn anticlockwise
            }
        EXPECT_EQ(malos, 0) << "model " << k;
        // The body runs to the picture's edges: the middle of every side is the vehicle.
        EXPECT_EQ(n.Pixel(w / 2, 0) == n.Pixel(0, 0), false) << "model " << k;
        EXPECT_EQ(n.Pixel(0, h / 2) == n.Pixel(0, 0), false) << "model " << k;
    }
}

TEST(CatalogoSprites, LasBarcasApuntanASuRumbo) {
    // The wake trails behind the stern, so the image's silhouette leans away from the bow:
    // column h points h x 22.5 degrees clockwise from up.
    auto& f = FormSprites();
    for (int h : {0, 3, 4, 8, 11, 15}) {
        double largo = 0;
        double rumbo = RumboSilueta(f.TiraBarca, {57 * h, 0, 56, 56}, &largo);
        EXPECT_GT(largo, 1.0) << "heading " << h;
        EXPECT_NEAR(DiferenciaAngulo(rumbo, 22.5 * h + 180), 0, 6) << "heading " << h;
    }
}

// A sheet whose cells are headings: each cell shows its sprite facing where it moves. The front
// is read off the pixels: a part only the front or only the back has, or the body's mass.
TEST(CatalogoSprites, CadaCeldaMiraHaciaSuRumbo) {
    auto& f = FormSprites();
    auto& e = FormSpritesSpectrum();
    struct Frente {
        double dx = 0, dy = 0;  // points forwards, pixels
        int pixeles = 0;        // of the part it was read from
    };
    using Lectura = std::function<Frente(const Superficie&, Rect)>;
    // The centroid of the pixels of one colour range lies ahead of the picture's centre.
    auto parte = [](std::function<bool(Color)> toma) -> Lectura {
        return [toma](const Superficie& s, Rect r) {
            Silueta m = MideSilueta(s, r, toma);
            return Frente{m.cx - r.ancho / 2.0, m.cy - r.alto / 2.0, m.pixeles};
        };
    };
    // The walker's body (all but its ground shadow, which lies the same way in every cell)
    // trails behind the centre: the feet and the back of the head.
    auto cuerpoDetras = [](Color sombra) -> Lectura {
        return [sombra](const Superficie& s, Rect r) {
            Silueta m = MideSilueta(s, r, [&](Color c) { return c != Blanco_ && c != sombra; });
            return Frente{r.ancho / 2.0 - m.cx, r.alto / 2.0 - m.cy, m.pixeles};
        };
    };
    // The retro walker is too even for that: its head (the colour over the cell's centre) sits
    // ahead of its clothes, with the legs and the shadow in black.
    Lectura cabezaDelante = [](const Superficie& s, Rect r) {
        Color cabeza = s.Pixel(r.x + r.ancho / 2, r.y + r.alto / 2);
        Silueta h = MideSilueta(s, r, [&](Color c) { return c == cabeza; });
        Silueta ropa = MideSilueta(s, r, [&](Color c) { return c != cabeza && c != Blanco_ && c != 0; });
        return Frente{h.cx - ropa.cx, h.cy - ropa.cy, std::min(h.pixeles, ropa.pixeles)};
    };
    Lectura pico = parte([](Color c) { return Rojo(c) > 200 && Verde(c) > 120 && Verde(c) < 220 && Azul(c) < 120; });
    // Headlamps, or the bus's destination sign: flat colours no lit body takes.
    auto cerca = [](Color c, Color a) {
        return std::abs(Rojo(c) - Rojo(a)) <= 6 && std::abs(Verde(c) - Verde(a)) <= 6 && std::abs(Azul(c) - Azul(a)) <= 6;
    };
    Lectura faros = parte([&](Color c) { return cerca(c, RGB(255, 246, 200)) || cerca(c, RGB(250, 200, 60)); });
    Lectura locomotora = parte([](Color c) { return Verde(c) > Rojo(c) + 60 && Verde(c) > Azul(c) + 60; });
    Lectura cristales = parte([](Color c) { return c == 0; });

    struct Celda {
        std::string nombre;
        const Superficie* s;
        Rect r;
        double rumbo;  // degrees clockwise from up
        Lectura frente;
        double tolerancia;
    };
    std::vector<Celda> t;
    // Walkers: the game takes column N, S, E, O of each figure's block for that letter.
    const struct { char letra; double rumbo; } letras[4] = {{'N', 0}, {'S', 180}, {'E', 90}, {'O', 270}};
    for (int fig = 0; fig < 4; fig++)
        for (int d = 0; d < 4; d++)
            for (int q = 0; q < 4; q++) {
                Rect r{100 * fig + 25 * d, 25 * q, 24, 24};
                std::string n = std::string(1, letras[d].letra) + " figure " + std::to_string(fig) + " frame " + std::to_string(q);
                t.push_back({"TiraGenteP " + n, &f.TiraGenteP, r, letras[d].rumbo, cuerpoDetras(RGB(58, 60, 66)), 20});
                t.push_back({"Spectrum.TiraGenteP " + n, &e.TiraGenteP, r, letras[d].rumbo, cabezaDelante, 20});
            }
    // Gulls fly a course letter as a diagonal step (x twice y) and take that group of cells.
    const struct { char letra; int grupo, pasoX, pasoY; } aves[4] = {{'N', 150, 2, -1}, {'S', 0, -2, 1}, {'E', 225, 2, 1}, {'O', 75, -2, -1}};
    for (const auto& a : aves)
        for (int ala = 0; ala < 3; ala++)
            t.push_back({std::string("Pajaros ") + a.letra + " wings " + std::to_string(ala), &f.Pajaros,
                         {a.grupo + 25 * ala, 0, 24, 24}, RumboDe(a.pasoX, a.pasoY), pico, 20});
    // Trains: the upper strip runs west, the lower one east, locomotive first.
    t.push_back({"TiraTren westbound", &f.TiraTren, {0, 0, 476, 40}, 270, locomotora, 5});
    t.push_back({"TiraTren eastbound", &f.TiraTren, {0, 41, 476, 40}, 90, locomotora, 5});
    // Vehicles: lamps ahead; in the retro look the black glass, the windscreen being the deepest.
    for (int k = 0; k < 9; k++) {
        const struct { const char* nombre; const Superficie* s; const Superficie* se; double rumbo; } v[4] = {
            {"N", &f.VehiculoN[k], &e.VehiculoN[k], 0}, {"S", &f.VehiculoS[k], &e.VehiculoS[k], 180},
            {"E", &f.VehiculoE[k], &e.VehiculoE[k], 90}, {"O", &f.VehiculoO[k], &e.VehiculoO[k], 270}};
        for (const auto& x : v) {
            t.push_back({std::string("Vehiculo") + x.nombre + std::to_string(k), x.s, {0, 0, x.s->Ancho, x.s->Alto}, x.rumbo, faros, 10});
            t.push_back({std::string("Spectrum.Vehiculo") + x.nombre + std::to_string(k), x.se, {0, 0, x.se->Ancho, x.se->Alto},
                         x.rumbo, cristales, 10});
        }
    }
    for (const Celda& c : t) {
        Frente m = c.frente(*c.s, c.r);
        double largo = std::hypot(m.dx, m.dy);
        ASSERT_GT(m.pixeles, 0) << c.nombre << ": nothing to tell its front by";
        EXPECT_GT(largo, 0.5) << c.nombre << ": front and back look alike";
        EXPECT_NEAR(DiferenciaAngulo(RumboDe(m.dx, m.dy), c.rumbo), 0, c.tolerancia)
            << c.nombre << " faces " << RumboDe(m.dx, m.dy) << " degrees, moves at " << c.rumbo;
    }
}

// A traffic-light head lights the lamp of its state and leaves the other dark; a walker light
// shows the red figure or the green one. Each pair: the cell a light shows while its way waits,
// then while its way goes, for every way the heads and walker lights lie on the sheet.
TEST(CatalogoSprites, ElSemaforoEnciendeLaLuzDeSuEstado) {
    const Superficie& s = FormSprites().Semaforos;
    auto rojas = [&](Rect r) {
        return MideSilueta(s, r, [](Color c) { return Rojo(c) >= 200 && Verde(c) < 100 && Azul(c) < 100; }).pixeles;
    };
    auto verdes = [&](Rect r) {
        return MideSilueta(s, r, [](Color c) { return Verde(c) >= 200 && Rojo(c) < 120 && Azul(c) < 160; }).pixeles;
    };
    struct Par {
        const char* nombre;
        Rect rojo, verde;
    };
    const Par t[] = {
        {"head, lamp left", {0, 0, 34, 10}, {35, 0, 34, 10}},
        {"head, lamp right", {0, 11, 34, 10}, {35, 11, 34, 10}},
        {"head, lamp up", {0, 22, 10, 34}, {11, 22, 10, 34}},
        {"head, lamp down", {0, 57, 10, 34}, {11, 57, 10, 34}},
        {"walker light on its side", {0, 92, 8, 7}, {9, 92, 8, 7}},
        {"walker light on its other side", {0, 100, 8, 7}, {9, 100, 8, 7}},
        {"walker light upright", {0, 108, 7, 8}, {8, 108, 7, 8}},
        {"walker light upside down", {0, 117, 7, 8}, {8, 117, 7, 8}},
    };
    for (const Par& p : t) {
        EXPECT_GE(rojas(p.rojo), 4) << p.nombre << ": red shows no red light";
        EXPECT_EQ(verdes(p.rojo), 0) << p.nombre << ": red also shows green";
        EXPECT_GE(verdes(p.verde), 4) << p.nombre << ": green shows no green light";
        EXPECT_EQ(rojas(p.verde), 0) << p.nombre << ": green also shows red";
    }
}

// Each label of the panel stands on the row of the counter it names: the words, painted with
// the game's own font, are found in the label block (image and mask) at their counter's row.
TEST(CatalogoSprites, CadaRotuloDelPanelEnLaFilaDeSuContador) {
    const Superficie& s = FormSprites().Letras;
    // The left counters' rows below the panel's top (the panel test reads the numbers there).
    const struct { const char* palabra; int fila; } t[] = {
        {"LIBRES", 51}, {"ABDUCIDAS", 90}, {"SALVADAS", 129}, {"LIBERADAS", 168},
        {"MUERTAS", 207}, {"%", 246}, {"ESCUDO", 335}, {"ENERGIA", 373},
    };
    const TipoLetra letra;
    for (const auto& r : t) {
        // The word and the gap after it, up to where its dotted leader may start.
        Superficie p(AnchoTexto(r.palabra, letra) + 6, 27);
        PintaTexto(p, 0, 0, r.palabra, letra, RGB(0, 0, 0));
        auto esta = [&](int y0) {
            for (int y = 0; y < p.Alto; y++)
                for (int x = 0; x < p.Ancho; x++)
                    if ((p.Pixel(x, y) == 0) != (s.Pixel(x, y0 + y) != Blanco_)) return false;
            return true;
        };
        for (int mitad : {0, 403}) {
            const char* hoja = mitad ? "mask" : "image";
            EXPECT_TRUE(esta(mitad + r.fila)) << r.palabra << " is not on its counter's row " << r.fila << " in the " << hoja;
            for (int y = 0; y + p.Alto <= 402; y++)
                if (y != r.fila && esta(mitad + y))
                    ADD_FAILURE() << r.palabra << " is found at row " << y << " of the " << hoja << ", its counter is at row " << r.fila;
        }
    }
}

TEST(CatalogoSprites, ColoresFijadosDelPanelYLasMarcas) {
    auto& f = FormSprites();
    // Barras: flat columns, then the rod shading I(c) on each hue's channels.
    struct Caso { int x; Color c; };
    const Caso barras[] = {
        {0, RGB(255, 255, 255)}, {24, RGB(255, 0, 0)}, {48, RGB(0, 255, 0)}, {168, RGB(0, 0, 0)},
        {192, RGB(25, 25, 25)},  {192 + 9, RGB(250, 250, 250)}, {216 + 12, RGB(250, 0, 0)},
        {240 + 23, RGB(0, 25, 0)}, {264 + 15, RGB(0, 0, 225)}, {288 + 0, RGB(25, 25, 0)},
        {312 + 10, RGB(0, 250, 250)}, {336 + 20, RGB(100, 0, 100)},
    };
    for (const auto& c : barras)
        for (int y : {0, 499, 999}) EXPECT_EQ(f.Barras.Pixel(c.x, y), c.c) << "x " << c.x << " y " << y;
    // Digits are pale cream on white.
    for (int y = 0; y < 280; y++)
        for (int x = 0; x < 17; x++) {
            Color c = f.Numeros.Pixel(x, y);
            if (y % 28 == 27 || c == Blanco_) continue;
            EXPECT_TRUE(Rojo(c) > 230 && Verde(c) > 220 && Azul(c) > 180) << x << ", " << y << " " << TextoColor(c);
        }
    // The threshold number's gap in the "%" row is blank in image and mask.
    EXPECT_TRUE(TodoDeColor(f.Letras, {22, 246, 50, 43}, Blanco_));
    EXPECT_TRUE(TodoDeColor(f.Letras, {22, 403 + 246, 50, 43}, Blanco_));
    EXPECT_TRUE(TodoDeColor(f.Gaviotita, {0, 0, 14, 12}, Blanco_));
    EXPECT_TRUE(TodoDeColor(f.Gentita, {0, 0, 3, 3}, RGB(255, 0, 0)));
    EXPECT_TRUE(TodoDeColor(f.VehiculitoEO, {0, 0, 6, 2}, RGB(255, 255, 0)));
    EXPECT_TRUE(TodoDeColor(f.VehiculitoNS, {0, 0, 2, 6}, RGB(255, 255, 0)));
    // Train marks: green head at the west end going west, at the east end going east.
    EXPECT_GT(Verde(f.TrenitoO.Pixel(0, 1)), 150);
    EXPECT_LT(Azul(f.TrenitoO.Pixel(0, 1)), 100);
    EXPECT_GT(Verde(f.TrenitoE.Pixel(25, 1)), 150);
    EXPECT_LT(Azul(f.TrenitoE.Pixel(25, 1)), 100);
    EXPECT_GT(Azul(f.TrenitoO.Pixel(25, 1)), 200);
    // The force-field mask is grey (soft edge), and the upright band is the lying one turned.
    int grises = 0;
    for (int y = 81; y < 161; y++)
        for (int x = 0; x < 1105; x += 7) {
            Color c = f.BarreraH.Pixel(x, y);
            EXPECT_TRUE(Rojo(c) == Verde(c) && Verde(c) == Azul(c));
            grises += c != 0 && c != Blanco_;
            EXPECT_EQ(f.BarreraV.Pixel(y, x), c);
            EXPECT_EQ(f.BarreraV.Pixel(y - 81, x), f.BarreraH.Pixel(x, y - 81));
        }
    EXPECT_GT(grises, 1000);
}

TEST(CatalogoSprites, FondoOscuroYLisoDondeVanLasCifras) {
    Superficie s;
    PintaFondoPrincipal(s);
    // Saved and restored areas where digits and the marker go (the lower part of the left
    // numbers' saved area reaches under the mini-map frame, which it restores unchanged), the
    // right numbers, and the icon places.
    const Rect zonas[] = {
        {272, 226, 130, 402}, {94, 472, 50, 43}, {1790, 150, 100, 320},
        {1614, 25, 256, 64},  {1680, 160, 64, 64}, {1680, 260, 64, 64}, {1590, 360, 192, 192},
    };
    for (const auto& z : zonas) {
        Color c = s.Pixel(z.x, z.y);
        EXPECT_TRUE(TodoDeColor(s, z, c)) << z.x << ", " << z.y;
        EXPECT_LT(Rojo(c) + Verde(c) + Azul(c), 150) << z.x << ", " << z.y;
    }
}

TEST(CatalogoSprites, PantallaFaseConElDiscoNegroBajoLaCifra) {
    Superficie s;
    PintaPantallaFase(s);
    // The stretched level digit covers (480, 274)..(516, 340): pure black under it.
    EXPECT_TRUE(TodoDeColor(s, {480, 274, 37, 67}, RGB(0, 0, 0)));
    // The disc's foot turns red; the card is white with a dark red frame.
    EXPECT_GT(Rojo(s.Pixel(500, 366)), 120);
    EXPECT_EQ(s.Pixel(500, 240), Blanco_);
    EXPECT_EQ(s.Pixel(3, 300), s.Pixel(997, 300));
    EXPECT_GT(Rojo(s.Pixel(3, 300)), 80);
    EXPECT_LT(Verde(s.Pixel(3, 300)), 40);
}

}  // namespace
