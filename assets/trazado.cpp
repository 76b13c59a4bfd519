// The town's layout: blocks between the corridors, their styles, and the raw code of every cell.
#include "assets/trazado.h"

#include <cstddef>

namespace {

// Style of the 9 x 9 inner blocks, row by row from the north, each row from the west:
// E offices, C houses, N warehouses, P park, Z plaza; T tower, L lake, H hangar, S station.
constexpr const char* Estilos[9] = {
    "CCCEECCCP",
    "CEEEEECCC",
    "CEZETEECC",
    "PEEEPLECC",
    "CEHEZEECC",
    "CEEEEPENN",
    "PCEZEENNN",
    "CCEEPNNNP",
    "CCNSENNNC",
};

uint8_t CodigoEstilo(char e) {
    switch (e) {
    case 'E': return CodEdificios;
    case 'C': return CodCasas;
    case 'N': return CodNaves;
    case 'P': return CodParque;
    case 'Z': return CodPlaza;
    case 'T': return CodBaseTorre;
    case 'L': return CodOrilla;
    case 'H': return CodAngar;
    case 'S': return CodEstacion;
    }
    return CodEdificios;
}

// The intervals between corridors along one axis, margins included.
std::vector<std::array<int, 2>> Intervalos(const std::array<int, NumCalles>& calles) {
    std::vector<std::array<int, 2>> v;
    int desde = 0;
    for (int c : calles) {
        v.push_back({desde, c - 1});
        desde = c + 4;
    }
    v.push_back({desde, CeldasLado - 1});
    return v;
}

}  // namespace

std::vector<TipoManzana> ManzanasCiudad() {
    std::vector<TipoManzana> v;
    auto xs = Intervalos(CallesNS), ys = Intervalos(CallesEO);
    for (std::size_t j = 0; j < ys.size(); j++)
        for (std::size_t i = 0; i < xs.size(); i++) {
            bool margen = i == 0 || j == 0 || i + 1 == xs.size() || j + 1 == ys.size();
            uint8_t cod = margen ? uint8_t(CodArboleda) : CodigoEstilo(Estilos[j - 1][i - 1]);
            v.push_back({xs[i][0], ys[j][0], xs[i][1], ys[j][1], cod});
        }
    return v;
}

std::vector<uint8_t> GeneraTrazado() {
    std::vector<uint8_t> m(CeldasLado * CeldasLado, CodArboleda);
    auto C = [&](int x, int y) -> uint8_t& { return m[y * CeldasLado + x]; };
    auto Rellena = [&](int x0, int y0, int x1, int y1, uint8_t cod) {
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) C(x, y) = cod;
    };
    const int U = CeldasLado - 1;

    for (const auto& b : ManzanasCiudad()) Rellena(b.X0, b.Y0, b.X1, b.Y1, b.Codigo);

    // Railway band with its embankment.
    Rellena(0, ViaY0 - 1, U, ViaY0 - 1, CodSuelo);
    Rellena(0, ViaY0, U, ViaY1, CodVia);
    Rellena(0, ViaY1 + 1, U, U, CodSuelo);

    // Lake: shore park to the north, water where the boats sail.
    Rellena(LagoX0, OrillaY0, LagoX1, LagoY0 - 1, CodOrilla);
    Rellena(LagoX0, LagoY0, LagoX1, LagoY1, CodAgua);

    // Tower: a ring of ground round the walkable platform keeps walkers on it.
    Rellena(TorreX0, TorreY0, TorreX1, TorreY1, CodBaseTorre);
    Rellena(TorreX0 + 1, TorreY0 + 1, TorreX1 - 1, TorreY1 - 1, CodPlataforma);

    for (int c : CallesNS) {
        Rellena(c + 1, 0, c + 2, U, CodCarril);
        Rellena(c, 1, c, ViaY0 - 1, CodAceraNS);
        Rellena(c + 3, 1, c + 3, ViaY0 - 1, CodAceraNS);
        Rellena(c, ViaY0, c, ViaY1, CodArcen);
        Rellena(c + 3, ViaY0, c + 3, ViaY1, CodArcen);
    }
    for (int t : CallesEO) {
        Rellena(0, t + 1, U, t + 2, CodCarril);
        Rellena(1, t, U - 1, t, CodAceraEO);
        Rellena(1, t + 3, U - 1, t + 3, CodAceraEO);
    }
    for (int c : CallesNS)
        for (int t : CallesEO) {
            C(c, t) = CodEsquinaNO;
            C(c + 3, t) = CodEsquinaNE;
            C(c, t + 3) = CodEsquinaSO;
            C(c + 3, t + 3) = CodEsquinaSE;
            Rellena(c + 1, t, c + 2, t, CodCebraNS);
            Rellena(c + 1, t + 3, c + 2, t + 3, CodCebraNS);
            Rellena(c, t + 1, c, t + 2, CodCebraEO);
            Rellena(c + 3, t + 1, c + 3, t + 2, CodCebraEO);
            Rellena(c + 1, t + 1, c + 2, t + 2, CodCruce);
        }

    // Lane entries: right-hand traffic, southbound in the west lane, westbound in the north lane.
    for (int c : CallesNS) {
        C(c + 1, 0) = CodEntradaS;
        C(c + 2, U) = CodEntradaN;
    }
    for (int t : CallesEO) {
        C(U, t + 1) = CodEntradaO;
        C(0, t + 2) = CodEntradaE;
    }
    return m;
}
