// The town's layout, defined once: the road grid, the special places and the raw code of every
// cell. The map writer turns it into "MapaDim.map" and the town painter paints from it, so the
// picture and the cell map cannot disagree.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

constexpr int CeldasLado = 160;  // cells per side of the town
constexpr int LadoCelda = 40;    // pixels per cell side
constexpr int LadoMapa = CeldasLado * LadoCelda;
constexpr int NumCalles = 10;    // two-lane roads in each direction

// First cell of each road corridor (pavement, lane, lane, pavement). North-south corridors are
// fixed by the ten bridges over the railway; east-west ones are chosen to clear the sites.
constexpr std::array<int, NumCalles> CallesNS = {7, 36, 48, 56, 68, 80, 106, 118, 133, 149};
constexpr std::array<int, NumCalles> CallesEO = {7, 26, 45, 57, 79, 87, 104, 120, 136, 149};

// Raw codes. Only 1..4 on the border, 5..15 and 197 are read by the game; the rest tell the
// painter what stands on a cell and all count as not walkable.
enum : uint8_t {
    CodSuelo = 0,        // plain ground (embankment beside the railway)
    CodEntradaO = 1,     // right cell of a westbound lane
    CodEntradaE = 2,     // left cell of an eastbound lane
    CodEntradaS = 3,     // top cell of a southbound lane
    CodEntradaN = 4,     // bottom cell of a northbound lane
    CodCebraNS = 5,      // zebra across a north-south road
    CodCebraEO = 6,      // zebra across an east-west road
    CodEsquinaNO = 7,    // crossing corners: north-west, north-east, south-west, south-east
    CodAceraNS = 8,      // pavement beside a north-south road
    CodEsquinaNE = 9,
    CodAceraEO = 10,     // pavement beside an east-west road
    CodEsquinaSO = 13,
    CodEsquinaSE = 15,
    CodCarril = 100,     // lane (also the exit cell of a lane on the border)
    CodCruce = 101,      // middle of a crossing
    CodAgua = 110,
    CodOrilla = 111,     // lake shore park
    CodVia = 120,        // railway
    CodArcen = 121,      // bridge verge over the railway
    CodEdificios = 130,  // block styles
    CodCasas = 131,
    CodNaves = 132,
    CodParque = 140,
    CodPlaza = 141,
    CodArboleda = 142,   // the wooded margin round the town
    CodBaseTorre = 150,  // ground round the tower
    CodAngar = 160,
    CodEstacion = 170,
    CodPlataforma = 197, // tower platform, walkable
};

// A block: the cells between two corridors (or a corridor and the border), both ends included.
struct TipoManzana {
    int X0, Y0, X1, Y1;
    uint8_t Codigo;  // its style
};
std::vector<TipoManzana> ManzanasCiudad();

// Raw codes of all cells, row by row from the top: cell (x, y) at y * CeldasLado + x.
std::vector<uint8_t> GeneraTrazado();

// Fixed places in map pixels.
constexpr int PuenteY = 6196, PuenteAncho = 220, PuenteAlto = 88;
constexpr int PuenteX(int i) { return CallesNS[i] * LadoCelda - 30; }
constexpr int TrenOesteY = 6196, TrenEsteY = 6244, TrenAlto = 40;
constexpr int EscaleraX = 2592, EscaleraY = 5880, EscaleraAncho = 80, EscaleraAlto = 40;
constexpr int PinchoX = 3007, PinchoY = 2087, PinchoLado = 64;
constexpr int AngarX = 2080, AngarY = 3320, AngarLado = 160;
// Tower: base block, walkable platform and landing square (the craft's set-down zone).
constexpr int TorreX0 = 72, TorreY0 = 49, TorreX1 = 79, TorreY1 = 56;      // cells
constexpr int PlataformaX = 2920, PlataformaY = 2000, PlataformaLado = 240;
constexpr int PistaX = 2960, PistaY = 2040, PistaLado = 160;
// Lake: water cells and the shore park north of it.
constexpr int LagoX0 = 84, LagoX1 = 105, LagoY0 = 65, LagoY1 = 78, OrillaY0 = 61;
constexpr int AngarCX = 52, AngarCY = 83;                                   // cells, 4 x 4
constexpr int EstacionX0 = 60, EstacionY0 = 140, EstacionX1 = 67, EstacionY1 = 148;
constexpr int ViaY0 = 154, ViaY1 = 157;                                     // railway rows
