// The promises the town's layout makes to the traffic, the walkers and the sites, checked on
// the generated "MapaDim.map" as the game reads and classifies it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/estado.h"
#include "game/mapa_celdas.h"
#include "platform/nulo.h"

namespace {

// World x of each railway bridge's left edge. A lane fits a bridge only between 70 and 149 pixels
// from that edge: for 250 that is 320..399, exactly cell columns 8 and 9.
const int Puentes[] = {250, 1410, 1890, 2210, 2690, 3170, 4210, 4690, 5290, 5930};

// Holds two views of the same map: the raw codes read straight from the file, and the classes the
// game derives from them in MapaCeldas. The tests compare the two, first for borders, lanes,
// zebras and fixed sites, then by letting model walkers roam over the classes. SetUp runs the
// game's own loading steps in sequence and asserts on their result, so a test body starts only on
// a map that CompruebaMapa accepts.
struct Trazado : ::testing::Test {
    std::vector<unsigned char> bruto;  // raw codes, as in the file

    void SetUp() override {
        NuloReinicia();
        ReiniciaEstado();
        std::FILE* f = std::fopen("MapaDim.map", "rb");
        ASSERT_NE(f, nullptr);
        // 4 header bytes plus 160 x 160 cells of one byte each make 25604.
        bruto.resize(25604);
        ASSERT_EQ(std::fread(bruto.data(), 1, bruto.size(), f), bruto.size());
        std::fclose(f);
        std::string error;
        ASSERT_TRUE(LeeMapaCeldas("MapaDim.map", error)) << error;
        BuscaEntradas();
        ClasificaMapa();
        BuscaCruces();
        ASSERT_TRUE(CompruebaMapa(error)) << error;
    }
    // The file goes row by row, so y is scaled by 160, while MapaCeldas is indexed x first. There
    // is no range check here, so callers must keep x and y within 0..159.
    int Bruto(int x, int y) const { return bruto[4 + size_t(y) * 160 + x]; }
    // Outside the map the answer is -1, which Andable takes as not walkable, so neighbour tests at
    // the edge need no checks of their own.
    int Clase(int x, int y) const {
        if (x < 0 || y < 0 || x > 159 || y > 159) return -1;
        return MapaCeldas[x][y];
    }
    bool Andable(int x, int y) const { return Clase(x, y) > 0; }
};

// The cells of an entry's lane, in the direction of travel, border to border.
std::vector<std::pair<int, int>> Carril(const TipoEntrada& e) {
    std::vector<std::pair<int, int>> v;
    for (int i = 0; i < 160; i++) {
        switch (e.Direccion) {
        case u'S': v.push_back({e.CeldaX, i}); break;
        case u'N': v.push_back({e.CeldaX, 159 - i}); break;
        case u'E': v.push_back({i, e.CeldaY}); break;
        default: v.push_back({159 - i, e.CeldaY}); break;
        }
    }
    return v;
}

// Codes 1 to 4 mark entries, each tied to one side: 3 on top, 4 at the bottom, 1 on the right, 2
// on the left. The second pass over the whole map proves that none lies inside, and its total of
// 40 is what lets the lane tests walk Entradas from 1 to 40.
TEST_F(Trazado, ElBordeSoloTieneEntradas) {
    int entradas = 0;
    for (int i = 0; i < 160; i++)
        for (auto [x, y] : {std::pair{i, 0}, {i, 159}, {0, i}, {159, i}}) {
            EXPECT_EQ(Clase(x, y), ClaseVacia) << x << ", " << y;
            int b = Bruto(x, y);
            bool entrada = (b == 3 && y == 0) || (b == 4 && y == 159) || (b == 1 && x == 159) ||
                           (b == 2 && x == 0);
            EXPECT_TRUE(entrada || b < 1 || b > 4) << x << ", " << y;
        }
    for (int y = 0; y < 160; y++)
        for (int x = 0; x < 160; x++) {
            int b = Bruto(x, y);
            if (b >= 1 && b <= 4) entradas++;
            bool borde = x == 0 || y == 0 || x == 159 || y == 159;
            EXPECT_TRUE(borde || b < 1 || b > 4) << x << ", " << y;
        }
    EXPECT_EQ(entradas, 40);
}

// Checks each lane from border to border twice over: by class, where only empty or zebra cells may
// appear, and by raw code, which also rules out empty-class cells that are not road, such as water
// or buildings.
TEST_F(Trazado, CadaCarrilCruzaElMapaRectoYSinPararFuera) {
    for (int i = 1; i <= 40; i++) {
        const TipoEntrada& e = Entradas[i];
        auto celdas = Carril(e);
        for (size_t k = 0; k < celdas.size(); k++) {
            auto [x, y] = celdas[k];
            int c = Clase(x, y);
            EXPECT_TRUE(c == ClaseVacia || c == ClaseCebra) << "lane " << i << " at " << x << ", " << y;
            int b = Bruto(x, y);
            EXPECT_TRUE(b == 100 || b == 101 || b == 5 || b == 6 || (b >= 1 && b <= 4))
                << "lane " << i << " runs over code " << b << " at " << x << ", " << y;
        }
        // Vehicles beyond the top or left border read rows or columns 1..6: no zebra there.
        for (int k = 0; k <= 6; k++) {
            int x = (e.Direccion == u'S' || e.Direccion == u'N') ? e.CeldaX : k;
            int y = (e.Direccion == u'S' || e.Direccion == u'N') ? k : e.CeldaY;
            EXPECT_NE(Clase(x, y), ClaseCebra) << "lane " << i;
        }
        // A north-south lane passes the railway on a bridge.
        if (e.Direccion == u'S' || e.Direccion == u'N') {
            int x0 = 40 * e.CeldaX, x1 = x0 + 39;
            bool puente = false;
            // Both edges of the 40-pixel lane must fit the same bridge. Column 8 covers 320..359,
            // and bridge 250 accepts 320..399, so it passes; column 10 starts at 400 and would
            // fail.
            for (int b : Puentes) puente = puente || (x0 >= b + 70 && x1 <= b + 149);
            EXPECT_TRUE(puente) << "lane " << i;
        }
    }
}

// Where a vehicle reads the cell ahead (look-ahead L: 24, or 60 for the bus), as cells from its
// start on; the first, third... zebra runs it meets must be the near zebras of crossings.
TEST_F(Trazado, LasLineasDeParadaSonLasCebrasCercanas) {
    // Zebra runs are counted by parity: odd ones open a crossing, even ones close it. A start
    // between the two zebras of a crossing would shift the parity, and the test would then fail at
    // the far zebra, because the road after it is not code 101.
    for (int i = 1; i <= 40; i++) {
        const TipoEntrada& e = Entradas[i];
        for (int L : {24, 60}) {
            // First half: cell 40 along the axis of travel; second half: the entry cell.
            for (int mitad = 0; mitad < 2; mitad++) {
                // 6360 is the pixel start of cell 159, the entry cell of lanes heading north or
                // west.
                int p = mitad == 0 ? 1600 : (e.Direccion == u'S' || e.Direccion == u'E' ? 0 : 6360);
                int inicio;
                switch (e.Direccion) {
                // Travelling south or east from p = 0, L = 24 gives cell 0 + 1 = 1 and L = 60
                // gives 1 + 1 = 2. The cap at 158 keeps the result within the map. The other two
                // directions do not use L, so both rounds start them at the same cell.
                case u'S': case u'E': inicio = std::min((p + L) / 40, 158) + 1; break;
                case u'N': inicio = p / 40; break;
                default: inicio = (p - 8) / 40; break;
                }
                int paso = (e.Direccion == u'S' || e.Direccion == u'E') ? 1 : -1;
                bool vertical = e.Direccion == u'S' || e.Direccion == u'N';
                auto Celda = [&](int k) {
                    return vertical ? Clase(e.CeldaX, k) : Clase(k, e.CeldaY);
                };
                auto BrutoEn = [&](int k) { return vertical ? Bruto(e.CeldaX, k) : Bruto(k, e.CeldaY); };
                int tramos = 0;
                int anterior = 0;
                for (int k = inicio; k >= 0 && k <= 159; k += paso) {
                    int c = Celda(k);
                    // Only the first cell of a run counts, so a zebra several cells deep is still
                    // one run.
                    if (c == ClaseCebra && anterior != ClaseCebra) {
                        tramos++;
                        if (tramos % 2 == 1) {
                            // A stop line: the run of zebra cells leads into the crossing.
                            int j = k;
                            while (j + paso >= 0 && j + paso <= 159 && Celda(j + paso) == ClaseCebra) j += paso;
                            // Must stop the test on failure, since BrutoEn reads the raw codes
                            // without a range check.
                            ASSERT_TRUE(j + paso >= 0 && j + paso <= 159);
                            EXPECT_EQ(BrutoEn(j + paso), 101)
                                << "lane " << i << " half " << mitad << " L " << L << " at " << k;
                        }
                    }
                    anterior = c;
                }
                // Two runs are one whole crossing; without this a lane with no zebras would pass
                // unnoticed.
                EXPECT_GE(tramos, 2) << "lane " << i;
            }
        }
    }
}

// Walkers choose at corners without looking and keep straight on over zebras, so the map itself
// must guarantee that both lead somewhere walkable. These checks are what the walker model below
// relies on.
TEST_F(Trazado, EsquinasYCebrasLlevanDeAceraEnAcera) {
    int esquinas = 0;
    for (int y = 0; y < 160; y++)
        for (int x = 0; x < 160; x++) {
            if (Clase(x, y) == ClaseEsquina) {
                esquinas++;
                // The corner's draw never tests where it leads.
                EXPECT_TRUE(Andable(x, y - 1) && Andable(x, y + 1) && Andable(x - 1, y) && Andable(x + 1, y))
                    << x << ", " << y;
            }
            if (Bruto(x, y) == 5) {  // walked east-west
                EXPECT_GE(Clase(x - 1, y), ClaseEsquina) << x << ", " << y;
                EXPECT_GE(Clase(x + 1, y), ClaseEsquina) << x << ", " << y;
            }
            if (Bruto(x, y) == 6) {  // walked north-south
                EXPECT_GE(Clase(x, y - 1), ClaseEsquina) << x << ", " << y;
                EXPECT_GE(Clase(x, y + 1), ClaseEsquina) << x << ", " << y;
            }
            // Town pavement is straight strips: no turn away from a corner.
            if (Clase(x, y) == ClaseAcera && Bruto(x, y) != 197) {
                bool vertical = Andable(x, y - 1) || Andable(x, y + 1);
                bool horizontal = Andable(x - 1, y) || Andable(x + 1, y);
                EXPECT_FALSE(vertical && horizontal) << x << ", " << y;
            }
        }
    EXPECT_EQ(esquinas, 400);
}

TEST_F(Trazado, SitiosDondeLosPideElJuego) {
    // Tower platform: walkable 73..78 x 50..55, closed by empty cells, no corner on it.
    for (int y = 49; y <= 56; y++)
        for (int x = 72; x <= 79; x++) {
            bool dentro = x >= 73 && x <= 78 && y >= 50 && y <= 55;
            EXPECT_EQ(Clase(x, y), dentro ? ClaseAcera : ClaseVacia) << x << ", " << y;
        }
    // The tip, the pad and the craft's set-down zone lie on it.
    EXPECT_EQ(Clase(3039 / 40, 2119 / 40), ClaseAcera);
    // The square is 64 pixels wide and touches just cells 75..76 by 52..53, so its four corners
    // cover every cell it lies on.
    for (int x : {3007, 3070})
        for (int y : {2087, 2150}) EXPECT_EQ(Bruto(x / 40, y / 40), 197);
    // The boats' box is water, the hangar's roof is the hangar, the escalator stands in the
    // station, the railway band holds nothing walkable.
    for (int y = 2600; y < 3160; y += 8)
        for (int x = 3360; x < 4240; x += 8) ASSERT_EQ(Bruto(x / 40, y / 40), 110) << x << ", " << y;
    // Pixels 2080..2239 by 3320..3479 are cells 52..55 by 83..86. The loop after this one checks
    // the walkable strip around that block: rows 82 and 87, columns 51 and 56, with k + 31 turning
    // 52..55 into 83..86.
    for (int y = 3320; y < 3480; y += 8)
        for (int x = 2080; x < 2240; x += 8) ASSERT_EQ(Bruto(x / 40, y / 40), 160) << x << ", " << y;
    for (int k = 52; k <= 55; k++) {
        EXPECT_TRUE(Andable(k, 82) && Andable(k, 87) && Andable(51, k + 31) && Andable(56, k + 31)) << k;
    }
    for (int y = 5880; y < 5920; y += 4)
        for (int x = 2592; x < 2672; x += 4) EXPECT_EQ(Bruto(x / 40, y / 40), 170) << x << ", " << y;
    // Rows 154..157 cover y 6160..6319. Code 100 is allowed beside the railway's own codes because
    // the lanes run across the band.
    for (int y = 154; y <= 157; y++)
        for (int x = 0; x < 160; x++) {
            EXPECT_EQ(Clase(x, y), ClaseVacia);
            int b = Bruto(x, y);
            EXPECT_TRUE(b == 120 || b == 121 || b == 100) << x << ", " << y;
        }
}

// A model of a walker, enough to see whether the map keeps walkers on walkable cells: a step
// every second frame, a decision when the letter's decision point enters a new cell.
struct Paseante {
    int X, Y, CeldaX, CeldaY, Paso;
    char Letra;
    bool Esperando = false;
};

// One seeded generator serves every draw, so a failing walk repeats exactly. Recolocado is never
// cleared: it records that some walker decided on a cell that is not walkable, and the tests stop
// on it.
struct Paseo {
    const Trazado& t;
    std::mt19937 azar{12345};
    bool Recolocado = false;

    char Elige(const char* opciones) { return opciones[azar() % std::strlen(opciones)]; }
    // The point trails the movement, so a walker is well inside a cell before deciding there.
    // Heading north, Y = 2093 gives 2120, still row 53; Y = 2092 gives 2119, row 52, and the
    // decision falls due.
    static void Punto(const Paseante& p, int& x, int& y) {
        switch (p.Letra) {
        case 'N': x = p.X; y = p.Y + 27; break;
        case 'S': x = p.X; y = p.Y; break;
        case 'E': x = p.X - 8; y = p.Y; break;
        default: x = p.X + 26; y = p.Y; break;
        }
    }
    static int DX(char l) { return l == 'E' ? 1 : (l == 'O' ? -1 : 0); }
    static int DY(char l) { return l == 'S' ? 1 : (l == 'N' ? -1 : 0); }
    static char Contraria(char l) { return l == 'N' ? 'S' : l == 'S' ? 'N' : l == 'E' ? 'O' : 'E'; }

    // A turn moves the decision point, which may then lie in another cell and call for another
    // decision at once. At X = 3000, column 75, a turn to the east puts the point at 2992, column
    // 74. The loop ends when the cell or the letter stays the same, and after four rounds at the
    // latest.
    void Decide(Paseante& p) {
        for (int vuelta = 0; vuelta < 4; vuelta++) {
            int px, py;
            Punto(p, px, py);
            int cx = px / 40, cy = py / 40;
            if (cx == p.CeldaX && cy == p.CeldaY) return;
            // Comes before the class lookup, since border cells are empty and would count as
            // leaving the walkable map. The stored cell is left alone.
            bool borde = (p.Letra == 'N' && cy == 0) || (p.Letra == 'S' && cy == 159) ||
                         (p.Letra == 'O' && cx == 0) || (p.Letra == 'E' && cx == 159);
            if (borde) {
                p.Letra = Contraria(p.Letra);
                return;
            }
            p.CeldaX = cx;
            p.CeldaY = cy;
            char antes = p.Letra;
            switch (t.Clase(cx, cy)) {
            case ClaseAcera: {
                // The way back is not among the candidates; it is taken only when the two sides
                // and straight ahead are all blocked.
                const char* candidatas = p.Letra == 'N' ? "OEN" : p.Letra == 'S' ? "OES" : p.Letra == 'E' ? "NSE" : "SNO";
                std::string libres;
                for (const char* c = candidatas; *c; c++)
                    if (t.Andable(cx + DX(*c), cy + DY(*c))) libres += *c;
                p.Letra = libres.empty() ? Contraria(p.Letra) : libres[azar() % libres.size()];
                break;
            }
            case ClaseEsquina:
                // A walker that has just chosen a zebra can come round this loop again on a corner
                // cell, and must not draw a new direction while waiting.
                if (!p.Esperando) {
                    p.Letra = Elige(p.Letra == 'N' ? "NEO" : p.Letra == 'S' ? "SEO" : p.Letra == 'E' ? "NES" : "SNO");
                    if (t.Clase(cx + DX(p.Letra), cy + DY(p.Letra)) == ClaseCebra) p.Esperando = true;
                }
                break;
            case ClaseCebra:
                break;
            default:
                Recolocado = true;
                return;
            }
            if (p.Letra == antes) return;
        }
    }
    void Paso(Paseante& p) {
        // A waiting walker stays put until the caller clears Esperando; nothing in this model does
        // so.
        if (p.Esperando) return;
        p.X += DX(p.Letra) * p.Paso;
        p.Y += DY(p.Letra) * p.Paso;
        Decide(p);
    }
};

// Tries every third pixel of the set-down zone at four speeds. The quadrant decides the starting
// letter and the 34-pixel offsets. Each axis has 55 values less the skipped dividing line, so 54 x
// 54 x 4 = 11664 walks, above the 10000 asked for at the end.
TEST_F(Trazado, QuienBajaEnLaPlataformaLlegaALaBaliza) {
    Paseo paseo{*this};
    int casos = 0;
    for (int x = 2927; x < 3090; x += 3)
        for (int y = 2007; y < 2170; y += 3) {
            if (x == 3008 || y == 2088) continue;  // the dividing lines are ours to place
            for (int paso = 1; paso <= 4; paso++) {
                Paseante p;
                if (x > 3008 && y > 2088) p = {x, y, 0, 0, paso, 'N'};
                else if (x > 3008) p = {x, y + 34, 0, 0, paso, 'O'};
                else if (y < 2088) p = {x + 34, y + 34, 0, 0, paso, 'S'};
                else p = {x + 34, y, 0, 0, paso, 'E'};
                p.CeldaX = p.X / 40;
                p.CeldaY = p.Y / 40;
                bool llega = false;
                for (int f = 0; f < 400000 && !llega && !paseo.Recolocado; f++) {
                    if (f % 2 == 0) paseo.Paso(p);
                    // The bounds are exclusive, so the target is x 3008..3046 and y 2088..2126.
                    // Arrival is a matter of random turns, hence the generous frame limit.
                    llega = p.X > 3007 && p.X < 3047 && p.Y > 2087 && p.Y < 2127;
                }
                ASSERT_FALSE(paseo.Recolocado) << "set down at " << x << ", " << y;
                ASSERT_TRUE(llega) << "set down at " << x << ", " << y;
                casos++;
            }
        }
    EXPECT_GT(casos, 10000);
}

// Here walkers also meet corners and zebras, so the lights have to be imitated for them to move on
// after waiting.
TEST_F(Trazado, LosPaseantesDelPuebloNoSeSalen) {
    Paseo paseo{*this};
    std::vector<Paseante> gente;
    for (int i = 0; i < 100; i++) {
        int k = int(paseo.azar() % (NumCoordCruces / 2));
        int esquina = int(paseo.azar() % 4);
        // Cruces holds x, y pairs from index 1. The two bits of esquina pick the corner: bit 0
        // adds 120 to x, and bit 1, worth 2, adds 2 x 60 = 120 to y.
        int x = Cruces[2 * k + 1] + (esquina & 1) * 120, y = Cruces[2 * k + 2] + (esquina & 2) * 60;
        gente.push_back({x, y, x / 40, y / 40, 2 + int(paseo.azar() % 5), "NSEO"[paseo.azar() % 4]});
    }
    int fase = 1;  // 1: walking east or west is allowed
    for (int f = 1; f <= 30000; f++) {
        if (f % 70 == 0) {
            fase = 1 - fase;
            // Walkers are released only at the change of phase. At frame 70 the phase becomes 0
            // and those heading north or south go; at 140 it is the turn of east and west. One who
            // arrives in mid-phase waits for the next matching change.
            for (Paseante& p : gente)
                if (p.Esperando && ((fase == 1) == (p.Letra == 'E' || p.Letra == 'O'))) p.Esperando = false;
        }
        if (f % 2 == 0)
            for (Paseante& p : gente) {
                paseo.Paso(p);
                ASSERT_FALSE(paseo.Recolocado) << "at " << p.X << ", " << p.Y << " frame " << f;
            }
    }
}

}  // namespace
