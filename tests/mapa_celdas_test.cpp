// The cell map: reading "MapaDim.map" with its checks, the three analyses and the grid view.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/formularios.h"
#include "base/estado.h"
#include "game/mapa_celdas.h"
#include "platform/nulo.h"
#include "tools/comun_rejilla.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A 160 x 160 map file: the two last indexes, then every cell holding `relleno`.
Bytes Mapa(unsigned char relleno = 0) {
    // Each size is a signed 16-bit number with its low byte first, so 159, 0 reads as 159 and FF
    // FF as -1. It is the last index, one less than the count.
    Bytes b = {159, 0, 159, 0};
    // Growing the vector fills just the new bytes, so the four size bytes stay as set. The result
    // is 4 + 160 * 160 = 25604 bytes.
    b.resize(4 + 160 * 160, relleno);
    return b;
}
// The file goes row by row: cell (0, 0) is byte 4 and cell (159, 159) is byte 4 + 159 * 160 + 159
// = 25603, the last. Nothing checks the range, so x = 160 would write the first cell of the next
// row.
void Pon(Bytes& b, int x, int y, unsigned char cod) { b[4 + size_t(y) * 160 + x] = cod; }

// Gives each test a reset platform, a reset game state and an empty folder. The map and its counts
// are globals, so without the resets one test would see the results of another.
struct MapaCeldas_ : ::testing::Test {
    std::string carpeta;
    void SetUp() override {
        NuloReinicia();
        ReiniciaEstado();
        // A folder of its own: other runs of the suite may share this machine's temp folder.
        std::string plantilla = ::testing::TempDir() + "mapa_celdas_XXXXXX";
        // mkdtemp writes the final name over the X's, so it needs the string's own buffer. If it
        // fails, the assertion leaves SetUp while carpeta is still empty.
        ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
        carpeta = plantilla;
    }
    void TearDown() override {
        // The folder name is empty when SetUp could not create it, and then there is nothing to
        // remove.
        if (!carpeta.empty()) std::filesystem::remove_all(carpeta);
    }

    // Writes the bytes into the test's folder and returns the path. A second call with the same
    // name replaces the file, so loops over cases reuse one file; files needed at the same time
    // must get different names.
    std::string Escribe(const Bytes& b, const std::string& nombre = "MapaDim.map") {
        std::string ruta = carpeta + "/" + nombre;
        std::FILE* f = std::fopen(ruta.c_str(), "wb");
        // An ASSERT cannot be used in a function that returns a value, so a failed open is
        // recorded here and the write is skipped below.
        EXPECT_NE(f, nullptr) << ruta;
        if (f) {
            std::fwrite(b.data(), 1, b.size(), f);
            std::fclose(f);
        }
        return ruta;
    }
    // Reads and analyses in the start-up's order; the check's verdict.
    bool Analiza(const Bytes& b, std::string& error) {
        // A refused file ends here with the reader's message. The analyses do not run, so the
        // counts keep what they held before the call.
        if (!LeeMapaCeldas(Escribe(b), error)) return false;
        // The entries come first because they are found by the raw border codes, which
        // ClasificaMapa replaces with classes: a 3 on the top row becomes ClaseVacia. The
        // crossings are then sought on the classified map.
        BuscaEntradas();
        ClasificaMapa();
        BuscaCruces();
        return CompruebaMapa(error);
    }
};

// A crossing's four corner cells.
void Cruce(Bytes& b, int x, int y) {
    // (x, y) is the top-left cell of a 4 x 4 square and the other corners lie 3 cells away.
    // Neither coordinate may pass 156, or Pon would write in the wrong row or past the end.
    Pon(b, x, y, 7);
    Pon(b, x + 3, y, 9);
    Pon(b, x, y + 3, 13);
    Pon(b, x + 3, y + 3, 15);
}

// Forty entries on the top row and a crossing: the smallest playable map.
Bytes MapaJugable() {
    Bytes b = Mapa();
    // Columns 10 to 49 make exactly forty entries, the number CompruebaMapa accepts. Code 3 counts
    // as an entry on the top row.
    for (int x = 10; x < 50; x++) Pon(b, x, 0, 3);
    Cruce(b, 20, 20);
    return b;
}

// Pins the generated map to exact positions. A crossing starts one column left of its S lane and
// one row above its O lane: the S entry at column 8 and the O entry at row 8 go with the crossing
// at (7, 7).
TEST_F(MapaCeldas_, ElMapaGeneradoDaSusEntradasYSusCruces) {
    std::string error;
    ASSERT_TRUE(LeeMapaCeldas("MapaDim.map", error)) << error;  // from the build folder
    EXPECT_EQ(std::filesystem::file_size("MapaDim.map"), 25604u);
    BuscaEntradas();
    ClasificaMapa();
    BuscaCruces();
    ASSERT_TRUE(CompruebaMapa(error)) << error;
    // A wrong count stops the test here, before the loop reads forty entries by index.
    ASSERT_EQ(NumEntradas, 40);
    const int S[] = {8, 37, 49, 57, 69, 81, 107, 119, 134, 150};
    const int N[] = {9, 38, 50, 58, 70, 82, 108, 120, 135, 151};
    const int O[] = {8, 27, 46, 58, 80, 88, 105, 121, 137, 150};
    const int E[] = {9, 28, 47, 59, 81, 89, 106, 122, 138, 151};
    for (int i = 0; i < 10; i++) {
        // Entradas is filled from index 1 in four blocks of ten: top, bottom, right, left. The
        // arrays are named after the direction of travel, so the top row's entries head S.
        EXPECT_EQ(Entradas[1 + i].CeldaX, S[i]);
        EXPECT_EQ(Entradas[1 + i].CeldaY, 0);
        EXPECT_EQ(Entradas[1 + i].Direccion, u'S');
        EXPECT_EQ(Entradas[11 + i].CeldaX, N[i]);
        EXPECT_EQ(Entradas[11 + i].CeldaY, 159);
        EXPECT_EQ(Entradas[11 + i].Direccion, u'N');
        EXPECT_EQ(Entradas[21 + i].CeldaX, 159);
        EXPECT_EQ(Entradas[21 + i].CeldaY, O[i]);
        EXPECT_EQ(Entradas[21 + i].Direccion, u'O');
        EXPECT_EQ(Entradas[31 + i].CeldaX, 0);
        EXPECT_EQ(Entradas[31 + i].CeldaY, E[i]);
        EXPECT_EQ(Entradas[31 + i].Direccion, u'E');
    }
    // 100 crossings, column by column, each column from the top.
    ASSERT_EQ(NumCoordCruces, 200);
    const int calles[] = {7, 36, 48, 56, 68, 80, 106, 118, 133, 149};
    const int avenidas[] = {7, 26, 45, 57, 79, 87, 104, 120, 136, 149};
    // Cruces holds x and y in turn from index 1, so x sits at odd indexes and NumCoordCruces is
    // twice the number of crossings.
    int k = 1;
    for (int c : calles)
        for (int t : avenidas) {
            // Positions are in map units, 40 to a cell: the crossing at column 7 is stored as 280.
            EXPECT_EQ(Cruces[k], 40 * c) << k;
            EXPECT_EQ(Cruces[k + 1], 40 * t) << k;
            k += 2;
        }
}

TEST_F(MapaCeldas_, ArchivosMalosSeNombranYNoTocanNada) {
    Bytes corto = Mapa();
    corto.pop_back();
    Bytes otrasMedidas = Mapa(), otraAltura = Mapa(), negativas = Mapa();
    // Bytes 0 and 1 hold the last column and bytes 2 and 3 the last row, so each of these changes
    // spoils one size and leaves the other at 159.
    otrasMedidas[0] = 158;
    otraAltura[2] = 160;
    negativas[0] = negativas[1] = negativas[2] = negativas[3] = 0xFF;
    // Codes the town does not use, with the cell named column first.
    Bytes codigo20 = MapaJugable(), codigo234 = MapaJugable(), codigo255 = MapaJugable();
    Pon(codigo20, 17, 9, 20);
    Pon(codigo234, 159, 159, 234);
    Pon(codigo255, 0, 0, 255);
    struct Caso {
        const char* que;
        Bytes bytes;
        const char* dice;
    } casos[] = {
        {"vacío", {}, "shorter than its sizes (0 bytes)"},
        {"tres bytes", {159, 0, 159}, "shorter than its sizes (3 bytes)"},
        {"solo las medidas", {159, 0, 159, 0}, "shorter than its sizes (4 bytes of 25604)"},
        {"una celda de menos", corto, "25603 bytes of 25604"},
        {"158 columnas", otrasMedidas, "158 and 159"},
        {"160 filas", otraAltura, "159 and 160"},
        {"medidas negativas", negativas, "-1 and -1"},
        // A huge announced size is refused before anything is read for it.
        {"medidas enormes", {0xFF, 0x7F, 0xFF, 0x7F}, "32767 and 32767"},
        {"código 20", codigo20, "column 17, row 9 holds code 20,"},
        {"código 234 en la última celda", codigo234, "column 159, row 159 holds code 234,"},
        {"código 255 en la primera", codigo255, "column 0, row 0 holds code 255,"},
    };
    // A mark that each refused file must leave in place. Cell (3, 4) comes before the bad codes at
    // (17, 9) and (159, 159) in file order, so a reader that stored cells while checking them
    // would overwrite it.
    MapaCeldas[3][4] = 77;
    for (const Caso& c : casos) {
        std::string ruta = Escribe(c.bytes), error;
        EXPECT_FALSE(LeeMapaCeldas(ruta, error)) << c.que;
        EXPECT_NE(error.find(ruta), std::string::npos) << c.que << ": " << error;
        EXPECT_NE(error.find(c.dice), std::string::npos) << c.que << ": " << error;
        // The message must fit on one line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.que;
        EXPECT_EQ(MapaCeldas[3][4], 77) << c.que;
        EXPECT_EQ(MapaMaxX, 0) << c.que;
    }
    std::string error;
    EXPECT_FALSE(LeeMapaCeldas(carpeta + "/no_existe.map", error));
    EXPECT_NE(error.find("no_existe.map: cannot open (No such file or directory)"), std::string::npos) << error;
    // On Linux a folder can be opened for reading and fails just when it is read, so it has its
    // own message.
    EXPECT_FALSE(LeeMapaCeldas(carpeta, error));  // a folder, not a file
    EXPECT_NE(error.find(carpeta + ": not a regular file"), std::string::npos) << error;
}

TEST_F(MapaCeldas_, LosBytesTrasLaUltimaCeldaNoSeLeen) {
    Bytes b = MapaJugable();
    // The extra bytes hold code 3, the top row's entry code, and the file still passes with forty
    // entries.
    b.resize(b.size() + 100, 3);
    std::string error;
    EXPECT_TRUE(Analiza(b, error)) << error;
    EXPECT_EQ(NumEntradas, 40);
}

TEST_F(MapaCeldas_, ClasesDeLasCeldas) {
    Bytes b = Mapa(200);  // pavement everywhere
    struct Caso {
        int x, y;
        unsigned char cod;
        uint8_t clase;
    } casos[] = {
        {7, 9, 5, ClaseCebra},   {8, 9, 6, ClaseCebra},    {9, 9, 7, ClaseEsquina},
        {10, 9, 233, ClaseEsquina}, {11, 9, 8, ClaseAcera}, {12, 9, 197, ClaseAcera},
        {13, 9, 54, ClaseAcera}, {14, 9, 0, ClaseVacia},   {15, 9, 100, ClaseVacia},
        {16, 9, 110, ClaseVacia}, {17, 9, 142, ClaseVacia}, {18, 9, 170, ClaseVacia},
        // Border codes away from the border are plain empty cells and give no entry.
        {20, 20, 1, ClaseVacia}, {21, 20, 2, ClaseVacia}, {22, 20, 3, ClaseVacia},
        {23, 20, 4, ClaseVacia}, {20, 1, 3, ClaseVacia},  {1, 20, 2, ClaseVacia},
        // An entry on the top row becomes an empty cell.
        {30, 0, 3, ClaseVacia},
    };
    // The cases sit in different cells, so one map and one pass of the analyses cover them
    // together.
    for (const Caso& c : casos) Pon(b, c.x, c.y, c.cod);
    std::string error;
    ASSERT_TRUE(LeeMapaCeldas(Escribe(b), error));
    BuscaEntradas();
    ClasificaMapa();
    // The file is stored by rows, but MapaCeldas is indexed by column first.
    for (const Caso& c : casos) EXPECT_EQ(MapaCeldas[c.x][c.y], c.clase) << c.x << ", " << c.y;
    ASSERT_EQ(NumEntradas, 1);
    EXPECT_EQ(Entradas[1].CeldaX, 30);
    EXPECT_EQ(Entradas[1].Direccion, u'S');
}

TEST_F(MapaCeldas_, EntradasEnElOrdenDelBorde) {
    // The entries are placed out of order on purpose: the expected list must come from the border
    // scan, top and bottom from left to right, then right and left from the top down. Each side
    // takes its own code (3, 4, 1 and 2 in that order), which decides the side a corner cell
    // belongs to.
    Bytes b = Mapa();
    Pon(b, 0, 0, 2);       // left run only: the top run wants a 3
    Pon(b, 70, 159, 4);
    Pon(b, 159, 0, 3);     // top run
    Pon(b, 159, 159, 1);   // right run
    Pon(b, 0, 159, 2);
    Pon(b, 5, 159, 4);
    Pon(b, 159, 50, 1);
    Pon(b, 40, 0, 3);
    Pon(b, 0, 80, 2);
    std::string error;
    ASSERT_TRUE(LeeMapaCeldas(Escribe(b), error));
    BuscaEntradas();
    struct Esperada {
        int x, y;
        char16_t d;
    } esperadas[] = {{40, 0, u'S'},  {159, 0, u'S'}, {5, 159, u'N'}, {70, 159, u'N'},
                     {159, 50, u'O'}, {159, 159, u'O'}, {0, 0, u'E'}, {0, 80, u'E'},
                     {0, 159, u'E'}};
    ASSERT_EQ(NumEntradas, 9);
    for (int i = 0; i < 9; i++) {
        EXPECT_EQ(Entradas[i + 1].CeldaX, esperadas[i].x) << i;
        EXPECT_EQ(Entradas[i + 1].CeldaY, esperadas[i].y) << i;
        EXPECT_EQ(Entradas[i + 1].Direccion, esperadas[i].d) << i;
    }
}

TEST_F(MapaCeldas_, CrucesEnSuOrdenYSusLimites) {
    Bytes b = Mapa();
    Cruce(b, 152, 30);   // columns 152..155: counted
    Cruce(b, 156, 60);   // columns 156..159: never tested
    Cruce(b, 40, 156);   // rows 156..159: never tested
    Cruce(b, 10, 20);
    Cruce(b, 10, 5);
    Cruce(b, 60, 100);
    // This call overwrites the first square's right-hand corners, 9 and 15, with 7 and 13. Both
    // squares still count, so a corner cell of any of these codes serves at any corner.
    Cruce(b, 63, 100);   // overlaps the one before at column 63: both count
    std::string error;
    ASSERT_TRUE(LeeMapaCeldas(Escribe(b), error));
    // BuscaEntradas is left out because the search for crossings does not depend on the entries.
    ClasificaMapa();
    BuscaCruces();
    std::vector<std::pair<int, int>> v;
    // With five crossings NumCoordCruces is 10 and k takes 1, 3, 5, 7 and 9, so k + 1 stays within
    // the stored values.
    for (int k = 1; k < NumCoordCruces; k += 2) v.push_back({Cruces[k], Cruces[k + 1]});
    // Sorted by x and then by y, whatever the order of placement: the crossing at (10, 5) gives
    // (400, 200) and comes before the one at (10, 20).
    std::vector<std::pair<int, int>> esperados = {
        {400, 200}, {400, 800}, {2400, 4000}, {2520, 4000}, {6080, 1200}};
    EXPECT_EQ(v, esperados);
}

TEST_F(MapaCeldas_, MapasQueNoSePuedenJugar) {
    auto ConEntradas = [](int n) {
        Bytes b = Mapa();
        for (int i = 0; i < n; i++) Pon(b, i % 160, i < 160 ? 0 : 159, i < 160 ? 3 : 4);
        Cruce(b, 20, 20);
        return b;
    };
    auto ConCruces = [](int n) {
        Bytes b = Mapa();
        for (int x = 10; x < 50; x++) Pon(b, x, 0, 3);
        // Thirty squares to a row, 5 cells apart. Their corners fall on columns 4, 7, 9, 12, 14,
        // 17 and so on, where the two columns of one square are the only ones 3 apart, so no extra
        // crossing forms between neighbours. Number 128 lands at (39, 24).
        for (int i = 0; i < n; i++) Cruce(b, 4 + (i % 30) * 5, 4 + (i / 30) * 5);
        return b;
    };
    // The top-left cell runs from 0 to 155 both ways, and 156 * 156 = 24336. The case below lays
    // forty entries over row 0, which breaks the 43 squares that have a top corner there, and
    // still leaves far too many.
    Bytes esquinas = Mapa(7);  // every 4 x 4 square is a crossing: 24,336 of them
    struct Caso {
        const char* que;
        Bytes bytes;
        bool vale;
        const char* dice;
    } casos[] = {
        {"40 entradas y un cruce", MapaJugable(), true, ""},
        {"39 entradas", ConEntradas(39), false, "39 lane entries"},
        {"41 entradas", ConEntradas(41), false, "41 lane entries"},
        {"sin entradas", ConEntradas(0), false, "0 lane entries"},
        {"sin cruces", ConCruces(0), false, "no crossing"},
        {"127 cruces", ConCruces(127), true, ""},
        {"128 cruces", ConCruces(128), false, "128 crossings"},
        {"todo esquinas", [&] { Bytes b = esquinas; for (int x = 10; x < 50; x++) Pon(b, x, 0, 3); return b; }(),
         false, "too many crossings"},
    };
    for (const Caso& c : casos) {
        // The cases share the global map and counts, so each starts from a clean state.
        ReiniciaEstado();
        std::string error;
        EXPECT_EQ(Analiza(c.bytes, error), c.vale) << c.que << ": " << error;
        if (!c.vale) {
            EXPECT_NE(error.find("MapaDim.map"), std::string::npos) << c.que;
            EXPECT_NE(error.find(c.dice), std::string::npos) << c.que << ": " << error;
        }
    }
}

TEST_F(MapaCeldas_, LaRejillaPintaLasClases) {
    Bytes b = Mapa(8);  // pavement everywhere, so the white lines show
    Pon(b, 4, 3, 7);
    Pon(b, 5, 3, 0);
    Pon(b, 6, 3, 5);
    std::string error;
    ASSERT_TRUE(LeeMapaCeldas(Escribe(b), error));
    ClasificaMapa();
    TipoFormRejilla f;
    CargaRejilla(f);
    EXPECT_EQ(f.Forma.Titulo, "Rejilla");
    // 160 cells of 6 pixels take 960, and 2 more leave room for the closing line at 960.
    ASSERT_EQ(f.picTablero.Ancho, 962);
    ASSERT_EQ(f.picTablero.Alto, 962);
    // Cells of 6 by 6: the inside of cell (c, r) spans c*6+1..c*6+5.
    auto Dentro = [&](int c, int r) { return f.picTablero.Pixel(c * 6 + 3, r * 6 + 3); };
    EXPECT_EQ(Dentro(2, 3), ColorConsola(8));
    EXPECT_EQ(Dentro(4, 3), ColorConsola(11));
    EXPECT_EQ(Dentro(6, 3), ColorConsola(0));
    EXPECT_EQ(Dentro(5, 3), RGB(255, 255, 255));
    // White grid lines at every multiple of 6, up to 960.
    for (int k = 1; k <= 160; k++) {
        // Pixel 20 lies between the lines at 18 and 24, so each probe meets one line and not a
        // line running the other way.
        EXPECT_EQ(f.picTablero.Pixel(k * 6, 20), ColorConsola(15)) << k;
        EXPECT_EQ(f.picTablero.Pixel(20, k * 6), ColorConsola(15)) << k;
    }
    // x = 36 is the left edge of the black cell (6, 3): the line must not be covered by the cell's
    // colour.
    EXPECT_EQ(f.picTablero.Pixel(6 * 6, 3 * 6 + 3), ColorConsola(15));
}

TEST_F(MapaCeldas_, ElPuebloSpectrumSeCargaOSeNombraSuFallo) {
    std::string error;
    // The reference stays on the form's own picture, so the checks after each failed load look at
    // the same surface that the good load filled.
    Superficie& pic = FormSpritesSpectrum().PicMapa;
    ASSERT_TRUE(CargaMapaSpectrum("MapaSpectrum.bmp", error)) << error;  // from the build folder
    EXPECT_EQ(pic.Ancho, 6400);
    EXPECT_EQ(pic.Alto, 6400);
    // Kept to show that a failed load leaves the earlier picture alone.
    Color antes = pic.Pixel(100, 100);

    Superficie pequena(100, 100, RGB(0, 0, 215));
    std::string otra = carpeta + "/pequena.bmp";
    ASSERT_TRUE(GuardaBMP(pequena, otra));
    Bytes ocho = {'B', 'M'};
    ocho.resize(60, 0);
    ocho[14] = 40;   // header size
    ocho[18] = 1;    // 1 x 1
    ocho[22] = 1;
    ocho[28] = 8;    // bits per pixel
    // A header that claims 32768 x 32768, in a sparse file long enough for it: refused before
    // 4 GiB are mapped or allocated.
    Bytes enorme = {'B', 'M'};
    enorme.resize(54, 0);
    enorme[10] = 54;
    enorme[14] = 40;
    // These are the second bytes of the width and height fields, so 0x80 there means 128 * 256 =
    // 32768.
    enorme[19] = enorme[23] = 0x80;  // 32768 wide and high
    enorme[28] = 24;
    std::string mentira = Escribe(enorme, "enorme.bmp");
    // A row is 32768 * 3 = 98304 bytes, a multiple of 4, so it needs no padding. The product is
    // about 3 GiB and would overflow an int, hence the 64-bit operand.
    std::filesystem::resize_file(mentira, 54 + uint64_t(32768) * 3 * 32768);
    struct Caso {
        std::string ruta;
        const char* dice;
    } casos[] = {
        {carpeta + "/no_existe.bmp", "no_existe.bmp"},
        {otra, ": the image is 100 x 100, it must be 6400 x 6400"},
        {mentira, ": the image is 32768 x 32768, it must be 6400 x 6400"},
        {Escribe(ocho, "ocho.bmp"), "24"},
        {Escribe({'h', 'o', 'l', 'a'}, "texto.bmp"), "texto.bmp"},
    };
    for (const Caso& c : casos) {
        EXPECT_FALSE(CargaMapaSpectrum(c.ruta, error)) << c.ruta;
        EXPECT_NE(error.find(c.ruta), std::string::npos) << error;
        EXPECT_NE(error.find(c.dice), std::string::npos) << error;
        EXPECT_EQ(pic.Ancho, 6400);
        EXPECT_EQ(pic.Pixel(100, 100), antes);
    }
}

// The kinds of input the fuzzer found interesting, made from the real map.
TEST_F(MapaCeldas_, MutacionesDelMapaReal) {
    Bytes real(25604);
    std::FILE* f = std::fopen("MapaDim.map", "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fread(real.data(), 1, real.size(), f), real.size());
    std::fclose(f);
    // Applies one change to a fresh copy of the real map, so no change carries over into the next
    // case.
    auto Con = [&](auto cambio) {
        Bytes b = real;
        cambio(b);
        return b;
    };
    struct Caso {
        const char* que;
        Bytes bytes;
        bool vale;
        // Expected counts, also for refused maps: the analyses run before the verdict, so a map
        // with a lane entry erased still reports 39. Spoiling the corner at (7, 7) loses one
        // crossing, two coordinates, and gives 198.
        int16_t entradas, coordenadas;
    } casos[] = {
        {"el mapa real", real, true, 40, 200},
        {"con bytes de más", Con([](Bytes& b) { b.insert(b.end(), 300, 0xC5); }), true, 40, 200},
        {"una entrada borrada", Con([](Bytes& b) { Pon(b, 8, 0, 100); }), false, 39, 200},
        {"una entrada de más", Con([](Bytes& b) { Pon(b, 0, 30, 2); }), false, 41, 200},
        {"un cruce sin esquinas", Con([](Bytes& b) { Pon(b, 7, 7, 0); }), true, 40, 198},
        {"las aceras hechas esquinas",
         Con([](Bytes& b) { for (size_t i = 4; i < b.size(); i++) if (b[i] == 8 || b[i] == 10) b[i] = 7; }),
         false, 40, 4320},  // far more than the table holds: counted, refused, never stored
        {"una celda de menos", Con([](Bytes& b) { b.pop_back(); }), false, 0, 0},
        {"alto negativo", Con([](Bytes& b) { b[3] = 0xFF; }), false, 0, 0},
        {"un byte", {0x9F}, false, 0, 0},
    };
    for (const Caso& c : casos) {
        // Without this, the files refused on reading would show the counts of the case before them
        // instead of 0.
        ReiniciaEstado();
        std::string error;
        EXPECT_EQ(Analiza(c.bytes, error), c.vale) << c.que << ": " << error;
        // A file refused before its analysis leaves nothing behind: 0 is checked like any count.
        EXPECT_EQ(NumEntradas, c.entradas) << c.que;
        EXPECT_EQ(NumCoordCruces, c.coordenadas) << c.que;
        if (!c.vale) {
            EXPECT_FALSE(error.empty()) << c.que;
        }
    }
}

}  // namespace
