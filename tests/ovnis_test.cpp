// UFOs: placing, the free course with its wraps, the altitude, and the drawing in the view and on
// the mini-map in both looks.
#include <gtest/gtest.h>

#include <string>

#include "assets/formularios.h"
#include "tests/apoyo/guion.h"
#include "tests/apoyo/ovnis_comun.h"

namespace {

class Ovni : public ::testing::Test {
protected:
    void SetUp() override { PreparaOvnis(); }
};

bool De(char16_t letra, const std::string& conjunto) {
    return conjunto.find(char(letra)) != std::string::npos;
}

TEST_F(Ovni, IniciaOvnisColocaCadaRegistroConSusSorteosEnOrden) {
    NumOvnis = 3;
    Ovnis[2].Explotando = -1;  // a stale flag: placing clears the whole record
    Ovnis[2].Destruido = -1;
    Ovnis[4].X = 123;          // beyond the count: left alone
    int16_t x[4], y[4];
    char16_t d1[4], d2[4];
    Repite([&] {
        for (int i = 1; i <= 3; i++) {
            x[i] = Aleatorio(-64, 6400);
            y[i] = Aleatorio(-64, 6400);
            d1[i] = LetraAleatoria("NSEO");
            d2[i] = LetraAleatoria("NSEO");
        }
    });
    IniciaOvnis();
    for (int i = 1; i <= 3; i++) {
        SCOPED_TRACE(i);
        const TipoOvni& o = Ovnis[i];
        EXPECT_EQ(o.X, x[i]);
        EXPECT_EQ(o.Y, y[i]);
        EXPECT_EQ(o.Direccion1, d1[i]);
        EXPECT_EQ(o.Direccion2, d2[i]);
        EXPECT_EQ(o.SombraX, 70);
        EXPECT_EQ(o.SombraY, 70);
        EXPECT_EQ(o.Contador, 20);
        EXPECT_EQ(o.Velocidad, 0);
        EXPECT_EQ(o.Explotando, 0);
        EXPECT_EQ(o.Destruido, 0);
        EXPECT_EQ(o.Impactos + o.Cargando + o.Cautivo + o.CuadroExplosion + o.EnPantalla, 0);
    }
    EXPECT_EQ(Ovnis[4].X, 123);
}

// Placed, a UFO hovers for 20 steps, draws its course in the 20th and first moves in the 21st.
TEST_F(Ovni, RecienColocadoQuietoVeintePasos) {
    SituaOvni(3000, 3000, 1);
    for (int paso = 1; paso <= 19; paso++) MueveOvnis();
    EXPECT_EQ(Ovnis[1].X, 3000);
    EXPECT_EQ(Ovnis[1].Y, 3000);
    EXPECT_EQ(Ovnis[1].Contador, 1);
    int16_t contador = 0, velocidad = 0, modo = 0, cota = 0;
    char16_t d1 = 0, d2 = 0;
    Repite([&] {
        contador = Aleatorio(2, 120);
        d1 = LetraAleatoria("NSEO");
        d2 = LetraAleatoria("NSEO");
        velocidad = Aleatorio(1, 10);
        modo = Aleatorio(0, 2);
        if (modo == 1) cota = Aleatorio(70, 90);
        if (modo == 2) cota = Aleatorio(20, 70);
    });
    MueveOvnis();
    const TipoOvni& o = Ovnis[1];
    EXPECT_EQ(o.X, 3000);
    EXPECT_EQ(o.Y, 3000);
    EXPECT_EQ(o.Contador, contador);
    EXPECT_EQ(o.Direccion1, d1);
    EXPECT_EQ(o.Direccion2, d2);
    EXPECT_EQ(o.Velocidad, velocidad);
    // The altitude takes its first step in the same move, from 70: a bound that step reaches
    // turns it round at once.
    const bool vuelve = (modo == 1 && cota <= 71) || (modo == 2 && cota >= 69);
    EXPECT_EQ(o.ModoAltura, vuelve ? 3 - modo : modo) << "bound " << cota;
    EXPECT_EQ(o.AlturaMax, modo == 1 ? cota : 0);  // the bound not drawn stays 0
    EXPECT_EQ(o.AlturaMin, modo == 2 ? cota : 0);
    int dx = 0, dy = 0;
    for (char16_t l : {d1, d2}) {
        dx += l == u'E' ? velocidad : l == u'O' ? -velocidad : 0;
        dy += l == u'S' ? velocidad : l == u'N' ? -velocidad : 0;
    }
    MueveOvnis();
    EXPECT_EQ(o.X, 3000 + dx) << "moves in its 21st step";
    EXPECT_EQ(o.Y, 3000 + dy);
}

// A new course at both ends of every draw: the counter, the letters, the speed, the altitude
// mode and the bound that mode draws.
TEST_F(Ovni, RumboNuevoEnAmbosExtremosDeCadaSorteo) {
    struct Caso {
        bool alto;
        std::deque<int16_t> primeros;  // served before the end the case stands for
        uint8_t contador;
        char16_t letra;
        uint8_t velocidad, modo, alturaMax, alturaMin;
    } casos[] = {
        {false, {}, 2, u'N', 1, 0, 0, 0},
        {true, {}, 120, u'O', 10, 2, 0, 70},
        {false, {2, 1, 2}, 2, u'N', 1, 2, 0, 20},
        {false, {2, 1, 1}, 2, u'N', 1, 1, 70, 0},
        {true, {120, 10, 1}, 120, u'O', 10, 1, 90, 0},
    };
    // Far from the bound it heads for, so the altitude step that follows keeps the mode.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.alto ? "alto" : "bajo") + " tras " + std::to_string(c.primeros.size()));
        SituaOvni(3000, 3000, 1);  // out of view: no shot draws
        Ovnis[1].Contador = 1;
        Ovnis[1].SombraX = Ovnis[1].SombraY = c.modo == 1 ? 10 : 95;
        Guion g(c.alto);
        g.Numeros = c.primeros;
        MueveOvnis();
        const TipoOvni& o = Ovnis[1];
        EXPECT_EQ(o.Contador, c.contador);
        EXPECT_EQ(o.Direccion1, c.letra);
        EXPECT_EQ(o.Direccion2, c.letra);
        EXPECT_EQ(o.Velocidad, c.velocidad);
        EXPECT_EQ(o.ModoAltura, c.modo);
        EXPECT_EQ(o.AlturaMax, c.alturaMax);
        EXPECT_EQ(o.AlturaMin, c.alturaMin);
    }
}

struct CasoRumbo {
    const char* nombre;
    int16_t x, y;
    char16_t d1, d2;
    uint8_t v;
    int16_t xFin, yFin;
    const char* de1;  // the set the first letter was redrawn from, or "" when it stays
    const char* de2;
};

TEST_F(Ovni, CadaLetraMueveYSalePorSuBorde) {
    const CasoRumbo casos[] = {
        {"N,N desde -60", 3000, -60, u'N', u'N', 10, 3000, 6390, "NEO", ""},
        {"S,S desde 6395", 3000, 6395, u'S', u'S', 10, 3000, -54, "SEO", ""},
        {"E,O desde 6395", 6395, 3000, u'E', u'O', 10, 6400, 3000, "NSE", "NSO"},
        {"O,E desde -60", -60, 3000, u'O', u'E', 10, -64, 3000, "NSO", "NSE"},
        {"E,O se anulan", 3000, 3000, u'E', u'O', 7, 3000, 3000, "", ""},
        {"N,E en diagonal", 3000, 3000, u'N', u'E', 7, 3007, 2993, "", ""},
        {"para en -64", 3000, -60, u'N', u'E', 4, 3004, -64, "", ""},
        {"para en 6400", 6390, 3000, u'E', u'S', 10, 6400, 3010, "", ""},
        {"para en -64 en x", -54, 3000, u'S', u'O', 10, -64, 3010, "", ""},
    };
    for (const CasoRumbo& c : casos) {
        SCOPED_TRACE(c.nombre);
        PreparaOvnis();
        TipoOvni& o = Ovnis[1];
        o.X = c.x;
        o.Y = c.y;
        o.Direccion1 = c.d1;
        o.Direccion2 = c.d2;
        o.Velocidad = c.v;
        o.Contador = 50;
        char16_t l1 = c.d1, l2 = c.d2;
        Repite([&] {
            if (*c.de1) l1 = LetraAleatoria(c.de1);
            if (*c.de2) l2 = LetraAleatoria(c.de2);
        });
        MueveOvnis();
        EXPECT_EQ(o.X, c.xFin);
        EXPECT_EQ(o.Y, c.yFin);
        EXPECT_EQ(o.Direccion1, l1);
        EXPECT_EQ(o.Direccion2, l2);
        if (*c.de1) { EXPECT_TRUE(De(o.Direccion1, c.de1)); }
        if (*c.de2) { EXPECT_TRUE(De(o.Direccion2, c.de2)); }
    }
}

// A wrap never draws the opposite letter, whatever the clock.
TEST_F(Ovni, UnaLetraQueDaLaVueltaNuncaEsLaOpuesta) {
    for (int k = 0; k < 60; k++) {
        NuloFijaReloj(float(k) * 1.7f);
        TipoOvni& o = Ovnis[1];
        o.X = 3000;
        o.Y = -60;
        o.Direccion1 = o.Direccion2 = u'N';
        o.Velocidad = 10;
        o.Contador = 50;
        MueveOvnis();
        ASSERT_NE(o.Direccion1, u'S');
        ASSERT_TRUE(De(o.Direccion1, "NEO"));
    }
}

std::vector<int> Alturas(int pasos) {
    std::vector<int> v;
    for (int i = 0; i < pasos; i++) {
        MueveOvnis();
        EXPECT_EQ(Ovnis[1].SombraX, Ovnis[1].SombraY);
        v.push_back(Ovnis[1].SombraX);
    }
    return v;
}

TEST_F(Ovni, SubeHastaUnoMenosDelTechoYBaja) {
    TipoOvni& o = Ovnis[1];
    o.ModoAltura = 1;
    o.AlturaMax = 80;
    o.AlturaMin = 75;
    EXPECT_EQ(Alturas(14), (std::vector<int>{71, 72, 73, 74, 75, 76, 77, 78, 79, 79, 78, 77, 76,
                                             75}));
    EXPECT_EQ(Alturas(3), (std::vector<int>{76, 77, 78}));
}

TEST_F(Ovni, BajaAlSueloDelRumboYSeQuedaSinTecho) {
    TipoOvni& o = Ovnis[1];
    o.ModoAltura = 2;
    o.AlturaMin = 40;
    const std::vector<int> v = Alturas(40);
    for (int i = 0; i < 30; i++) EXPECT_EQ(v[i], 69 - i);
    for (int i = 30; i < 40; i++) EXPECT_EQ(v[i], 40);
    // Mode 2 at altitude 0 does not sink below it.
    o.ModoAltura = 2;
    o.SombraX = o.SombraY = 0;
    o.AlturaMin = 0;
    MueveOvnis();
    EXPECT_EQ(o.SombraX, 0);
}

TEST_F(Ovni, ElQueCargaNoCambiaDeAltura) {
    TipoOvni& o = Ovnis[1];
    o.ModoAltura = 1;
    o.AlturaMax = 90;
    o.Cargando = 5;
    o.HaciaReunion = 0;
    o.Contador = 50;
    MueveOvnis();
    EXPECT_EQ(o.SombraX, 70);
}

// ---------------------------------------------------------------- drawing

// Sheets of solid cells whose colours tell which cell a pixel came from once combined over the
// yellow ground: the image cells carry their column and row in red and green, the masks (and
// the normal look's shadows) their own number in blue.
constexpr Color Fondo = RGB(255, 255, 0);
Color Imagen(int col, int fila) { return RGB(16 * col + 1, fila + 1, 255); }
// A mask whose complement is yellow plus a number: over yellow it leaves that number in blue.
Color Mascara(int n) { return Color(~(Fondo | Color(n)) & 0xFFFFFF); }
Color Sombra(int fila) { return RGB(0x30 + fila, 0x40, 0xFF); }

struct Hojas {
    HojaDePrueba normal{FormOvnis().TiraOvni}, spectrum{FormSpritesSpectrum().TiraOvni};
    HojaDePrueba iconos{FormOvnis().TiraOvnitos}, iconosSpectrum{FormSpritesSpectrum().TiraOvnitos};
    Hojas() {
        for (int fila = 0; fila < 10; fila++) {
            for (int c = 0; c < 3; c++) normal.Celda(65 * c, 65 * fila, 64, 64, Imagen(c, fila));
            for (int c = 0; c < 4; c++) spectrum.Celda(65 * c, 65 * fila, 64, 64, Imagen(c, fila));
            if (fila >= 5) continue;
            normal.Celda(195, 65 * fila, 64, 64, Mascara(fila + 1));
            normal.Celda(260, 65 * fila, 64, 64, Sombra(fila));
            for (int f = 0; f < 4; f++)
                spectrum.Celda(260 + 65 * f, 65 * fila, 64, 64, Mascara(10 * (f + 1) + fila));
        }
        for (int fila = 0; fila < 2; fila++) {
            for (int c = 0; c < 3; c++) iconos.Celda(17 * c, 17 * fila, 16, 16, Imagen(c, fila));
            for (int c = 0; c < 4; c++)
                iconosSpectrum.Celda(17 * c, 17 * fila, 16, 16, Imagen(c, fila));
            iconos.Celda(51, 17 * fila, 16, 16, Mascara(fila == 0 ? 7 : 99));
            iconosSpectrum.Celda(68, 17 * fila, 16, 16, Mascara(fila == 0 ? 8 : 99));
        }
    }
};

Color Combinado(Color imagen, int mascara) { return (imagen & 0xFFFF00) | Color(mascara); }

void PintaFondo() {
    Caja(PicScroll, 0, 0, 1023, 1023, Fondo);
    Caja(PicMapitaBuf, 0, 0, 399, 399, Fondo);
}

struct CasoDibujo {
    uint8_t spectrum, cargando, impactos, cuadro;
};

TEST_F(Ovni, CeldasYSombraEnAmbosAspectos) {
    Hojas hojas;
    const CasoDibujo casos[] = {
        {0, 0, 0, 0}, {0, 5, 0, 1}, {0, 0, 2, 2}, {0, 5, 2, 1},
        {1, 0, 0, 0}, {1, 5, 0, 3}, {1, 0, 2, 2}, {1, 5, 2, 1},
    };
    for (const CasoDibujo& c : casos) {
        SCOPED_TRACE("spectrum " + std::to_string(c.spectrum) + " cargando " +
                     std::to_string(c.cargando) + " impactos " + std::to_string(c.impactos) +
                     " cuadro " + std::to_string(c.cuadro));
        PreparaOvnis();
        PintaFondo();
        Escudo = 0;  // no glow
        ModoSpectrum = c.spectrum;
        CuadroOvni = c.cuadro;
        TipoOvni& o = Ovnis[1];
        o.X = 1400;
        o.Y = 1300;
        o.Cargando = c.cargando;
        o.HaciaReunion = -1;
        o.Velocidad = 0;
        o.Impactos = c.impactos;
        o.SombraX = o.SombraY = 80;
        Busca([] { Aleatorio(1, 2); return Aleatorio(0, 5) != 0; });  // no shot
        MueveOvnis();
        const int fila = c.cargando + c.impactos;
        const int mascara = c.spectrum ? 10 * (c.cuadro + 1) + c.impactos : c.impactos + 1;
        const Color ovni = Combinado(Imagen(c.cuadro, fila), mascara);
        EXPECT_EQ(CajaDeColor(PicScroll, ovni).x, 400);
        EXPECT_EQ(CajaDeColor(PicScroll, ovni).y, 300);
        EXPECT_EQ(CajaDeColor(PicScroll, ovni).ancho, 64);
        EXPECT_EQ(CajaDeColor(PicScroll, ovni).alto, 64);
        const Color sombra = c.spectrum ? RGB(0, 0, 0) : (Sombra(c.impactos) & Fondo);
        const Recuadro s = CajaDeColor(PicScroll, sombra);
        EXPECT_EQ(s.x, 400 - 80);
        EXPECT_EQ(s.y, 300 + 80);
        EXPECT_EQ(s.ancho, 64);
        EXPECT_EQ(s.alto, 64);
        EXPECT_EQ(o.EnPantalla, -1);
        // The icon at a sixteenth, its row by the load, its mask from the free row.
        const Color icono = Combinado(Imagen(c.cuadro, c.cargando ? 1 : 0), c.spectrum ? 8 : 7);
        const Recuadro r = CajaDeColor(PicMapitaBuf, icono);
        EXPECT_EQ(r.x, 1400 / 16);
        EXPECT_EQ(r.y, 1300 / 16);
        EXPECT_EQ(r.ancho, 16);
    }
}

// Back in the normal look the shared frame may still be 3: the first frame stands in for it,
// sprite and icon, and the counter wraps by the look of the moment.
TEST_F(Ovni, CuadroPorAspectoYSinOvniNegroAlVolver) {
    Hojas hojas;
    Escudo = 0;
    Ovnis[1].X = 1400;
    Ovnis[1].Y = 1300;
    ModoSpectrum = 1;
    std::vector<int> cuadros;
    for (int i = 0; i < 5; i++) {
        Busca([] { Aleatorio(1, 2); return Aleatorio(0, 5) != 0; });
        MueveOvnis();
        cuadros.push_back(CuadroOvni);
    }
    EXPECT_EQ(cuadros, (std::vector<int>{1, 2, 3, 0, 1}));
    CuadroOvni = 3;
    ModoSpectrum = 0;
    PintaFondo();
    Busca([] { Aleatorio(1, 2); return Aleatorio(0, 5) != 0; });
    MueveOvnis();
    EXPECT_EQ(CajaDeColor(PicScroll, Combinado(Imagen(0, 0), 1)).ancho, 64);
    EXPECT_EQ(CajaDeColor(PicMapitaBuf, Combinado(Imagen(0, 0), 7)).ancho, 16);
    EXPECT_EQ(CajaDeColor(PicScroll, RGB(0, 0, 0)).ancho, 0) << "no black silhouette";
    EXPECT_EQ(CuadroOvni, 0);
    for (int i = 0; i < 3; i++) MueveOvnis();
    EXPECT_EQ(CuadroOvni, 0) << "0, 1, 2 and round in the normal look";
}

// A box that only touches the view is out of it: no sprite, EnPantalla 0, yet its icon. The
// icon's place is a floor quotient.
TEST_F(Ovni, CajaQueSoloTocaLaVistaYIconoConCocienteSuelo) {
    struct Caso {
        int16_t x, y;
        int16_t enPantalla;
        int icoX, icoY;
    };
    const Caso casos[] = {
        {1000 - 64, 1200, 0, 58, 75},   // touches the left edge
        {1000 - 63, 1200, -1, 58, 75},  // one pixel in
        {2024, 1200, 0, 126, 75},       // touches the right edge
        {2023, 1200, -1, 126, 75},
        {1200, 1000 - 64, 0, 75, 58},
        {1200, 2024, 0, 75, 126},
    };
    Hojas hojas;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        PreparaOvnis();
        Escudo = 0;
        Ovnis[1].X = c.x;
        Ovnis[1].Y = c.y;
        Busca([] { Aleatorio(1, 2); return Aleatorio(0, 5) != 0; });
        Caja(PicScroll, 0, 0, 1023, 1023, Blanco);
        MueveOvnis();
        EXPECT_EQ(Ovnis[1].EnPantalla, c.enPantalla);
        bool pintado = false;
        for (int y = 0; y < 1024 && !pintado; y++)
            for (int x = 0; x < 1024 && !pintado; x++) pintado = PicScroll.Pixel(x, y) != Blanco;
        EXPECT_EQ(pintado, c.enPantalla == -1);
        EXPECT_NE(PicMapitaBuf.Pixel(c.icoX + 8, c.icoY + 8), Blanco);
    }
    // X -63 lies in icon column -4 (floor), not -3: its right half shows at columns 0..11.
    PreparaOvnis();
    PintaFondo();
    Ovnis[1].X = -63;
    Ovnis[1].Y = 1600;
    MueveOvnis();
    EXPECT_EQ(CajaDeColor(PicMapitaBuf, Combinado(Imagen(0, 0), 7)).ancho, 12);
}

TEST_F(Ovni, ExplotandoODestruidoNiIconoNiMovimiento) {
    for (int caso = 0; caso < 2; caso++) {
        PreparaOvnis();
        TipoOvni& o = Ovnis[1];
        o.X = 1200;
        o.Y = 1200;
        o.Velocidad = 10;
        o.Contador = 1;
        if (caso == 0) o.Explotando = -1;
        else o.Destruido = -1;
        MueveOvnis();
        EXPECT_EQ(o.X, 1200);
        EXPECT_EQ(o.Contador, 1);
        EXPECT_EQ(PicMapitaBuf.Pixel(75 + 8, 75 + 8), Blanco);
    }
}

}  // namespace
