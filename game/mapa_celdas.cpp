// The cell map: the reader with its checks and the three analyses.
#include "game/mapa_celdas.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>
#include <vector>

#include "assets/formularios.h"
#include "assets/trazado.h"
#include "base/estado.h"

namespace {

// Turns the bytes of the town's cell map into the tables the game plays on. LeeMapaCeldas only
// gathers bytes; LeeMapaCeldasDeMemoria checks them and fills MapaCeldas. The analyses share that
// array and depend on order: BuscaEntradas needs the raw codes, ClasificaMapa overwrites them with
// classes, and BuscaCruces needs the classes. CompruebaMapa then judges the counts left by the two
// searches. CargaMapaSpectrum stands apart and loads a picture.
constexpr int Lado = 160;  // the only size the game plays: last indexes 159 and 159
constexpr int MaxCruces = 127;

// The last index of each axis, kept inside MapaCeldas even when no map was read.
int Ultima(int16_t m) { return m < 0 ? 0 : (m > Lado - 1 ? Lado - 1 : m); }

// Codes not listed fall to ClaseVacia, so a new walkable code must be added here or it counts as
// empty. CodigoDeLaCiudad also accepts whatever gets a class here.
uint8_t Clase(uint8_t codigo) {
    switch (codigo) {
    case 8: case 10: case 11: case 12: case 14: case 16: case 17: case 18: case 19: case 21:
    case 52: case 54: case 197: case 198: case 199: case 200: case 201:
        return ClaseAcera;
    case 7: case 9: case 13: case 15: case 230: case 231: case 232: case 233:
        return ClaseEsquina;
    case 5: case 6:
        return ClaseCebra;
    }
    return ClaseVacia;
}

// The codes a map may hold: those the movement classes name, and those the town's own layout
// gives its not walkable cells. Anything else is a damaged or foreign map.
bool CodigoDeLaCiudad(uint8_t codigo) {
    if (Clase(codigo) != ClaseVacia) return true;
    switch (codigo) {
    case CodSuelo: case CodEntradaO: case CodEntradaE: case CodEntradaS: case CodEntradaN:
    case CodCarril: case CodCruce: case CodAgua: case CodOrilla: case CodVia: case CodArcen:
    case CodEdificios: case CodCasas: case CodNaves: case CodParque: case CodPlaza:
    case CodArboleda: case CodBaseTorre: case CodAngar: case CodEstacion:
        return true;
    }
    return false;
}

// Entradas is filled from index 1, so the 40th entry lands in Entradas[40]. NumEntradas goes on
// rising past that, which lets CompruebaMapa reject a map with 41.
void Anota(int x, int y, char16_t d) {
    // Only the first 40 are kept: the table has no room for more, and the count tells.
    if (NumEntradas < 40) Entradas[NumEntradas + 1] = {uint8_t(x), uint8_t(y), d};
    NumEntradas++;
}

// A crossing is a 4 x 4 block with corner cells at its four ends; the cells between are not looked
// at. It reads up to x + 3 and y + 3 unchecked, so the caller must keep both inside the map.
bool EsCruce(int x, int y) {
    return MapaCeldas[x][y] == ClaseEsquina && MapaCeldas[x + 3][y] == ClaseEsquina &&
           MapaCeldas[x][y + 3] == ClaseEsquina && MapaCeldas[x + 3][y + 3] == ClaseEsquina;
}

}  // namespace

bool LeeMapaCeldas(const std::string& ruta, std::string& error) {
    int64_t largo = 0;
    const int fd = AbreArchivoRegular(ruta, largo, error);
    if (fd < 0) return false;
    // Bytes after the last cell are never read.
    std::vector<uint8_t> d(4 + Lado * Lado);
    size_t leidos = 0;
    // read may deliver less than asked for, so the loop goes on until the buffer is full or the
    // file ends. A short file is no error here: the real length is passed on and the memory reader
    // reports it.
    while (leidos < d.size()) {
        const ssize_t n = read(fd, d.data() + leidos, d.size() - leidos);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = ruta + ": cannot read (" + std::strerror(errno) + ")";
            close(fd);
            return false;
        }
        if (n == 0) break;
        leidos += size_t(n);
    }
    close(fd);
    return LeeMapaCeldasDeMemoria({d.data(), leidos}, ruta, error);
}

bool LeeMapaCeldasDeMemoria(std::span<const uint8_t> d, const std::string& nombre, std::string& error) {
    if (d.size() < 4) {
        error = nombre + ": the file is shorter than its sizes (" + std::to_string(d.size()) + " bytes)";
        return false;
    }
    // The sizes are little-endian 16-bit last indexes, not counts: bytes 159, 0 give 159, meaning
    // 160 columns.
    int16_t mx = int16_t(d[0] | (d[1] << 8)), my = int16_t(d[2] | (d[3] << 8));
    if (mx != Lado - 1 || my != Lado - 1) {
        error = nombre + ": the sizes are " + std::to_string(mx) + " and " + std::to_string(my) +
                ", they must be 159 and 159";
        return false;
    }
    const size_t celdas = size_t(Lado) * Lado;
    if (d.size() < 4 + celdas) {
        error = nombre + ": the file is shorter than its sizes (" + std::to_string(d.size()) +
                " bytes of " + std::to_string(4 + celdas) + ")";
        return false;
    }
    // All the cells are checked before anything is stored, so a bad code in the last row still
    // leaves the previous map whole.
    for (int y = 0; y < Lado; y++)
        for (int x = 0; x < Lado; x++) {
            const uint8_t c = d[4 + size_t(y) * Lado + x];
            if (!CodigoDeLaCiudad(c)) {
                error = nombre + ": the cell at column " + std::to_string(x) + ", row " +
                        std::to_string(y) + " holds code " + std::to_string(c) +
                        ", which the town does not use";
                return false;
            }
        }
    MapaMaxX = mx;
    MapaMaxY = my;
    // The file runs row by row while MapaCeldas is indexed column first: column 2 of row 1 comes
    // from byte 4 + 160 + 2 = 166.
    for (int y = 0; y < Lado; y++)
        for (int x = 0; x < Lado; x++) MapaCeldas[x][y] = d[4 + size_t(y) * Lado + x];
    return true;
}

// Each border has its own code, so a corner cell, visited by two of the loops, is noted once at
// most. It must run before ClasificaMapa, which replaces these codes.
void BuscaEntradas() {
    const int mx = Ultima(MapaMaxX), my = Ultima(MapaMaxY);
    NumEntradas = 0;
    for (int x = 0; x <= mx; x++)
        if (MapaCeldas[x][0] == 3) Anota(x, 0, u'S');
    for (int x = 0; x <= mx; x++)
        if (MapaCeldas[x][my] == 4) Anota(x, my, u'N');
    for (int y = 0; y <= my; y++)
        if (MapaCeldas[mx][y] == 1) Anota(mx, y, u'O');
    for (int y = 0; y <= my; y++)
        if (MapaCeldas[0][y] == 2) Anota(0, y, u'E');
}

// Works in place, so it may run only once per map read: a second pass would take the classes for
// codes.
void ClasificaMapa() {
    const int mx = Ultima(MapaMaxX), my = Ultima(MapaMaxY);
    for (int x = 0; x <= mx; x++)
        for (int y = 0; y <= my; y++) MapaCeldas[x][y] = Clase(MapaCeldas[x][y]);
}

void BuscaCruces() {
    const int mx = Ultima(MapaMaxX), my = Ultima(MapaMaxY);
    int32_t n = 0;
    for (int x = 0; x < mx - 3; x++)
        for (int y = 0; y < my - 3; y++)
            if (EsCruce(x, y)) n++;
    // Cruces holds 127 crossings; a larger count is kept (bounded) only to be reported.
    NumCoordCruces = int16_t(n > 16383 ? 32766 : 2 * n);
    int k = 0;
    // The same scan again, now storing and stopping at 127, so Cruces is never written beyond
    // index 254 however many were counted.
    for (int x = 0; x < mx - 3 && k < MaxCruces; x++)
        for (int y = 0; y < my - 3 && k < MaxCruces; y++)
            if (EsCruce(x, y)) {
                // Pairs start at index 1, x before y, in pixels of 40 a cell: a first crossing at
                // column 12, row 5 gives Cruces[1] = 480 and Cruces[2] = 200.
                Cruces[2 * k + 1] = int16_t(40 * x);
                Cruces[2 * k + 2] = int16_t(40 * y);
                k++;
            }
}

uint8_t ClaseCelda(int32_t columna, int32_t fila) {
    if (columna < 0 || fila < 0 || columna >= Lado || fila >= Lado) return ClaseVacia;
    return MapaCeldas[columna][fila];
}

bool CompruebaMapa(std::string& error) {
    if (NumEntradas != 40) {
        error = "MapaDim.map: " + std::to_string(NumEntradas) +
                " lane entries on the border, there must be 40";
        return false;
    }
    // NumCoordCruces counts coordinates, so 2 is one crossing and 254 is the full table.
    if (NumCoordCruces < 2) {
        error = "MapaDim.map: the map has no crossing";
        return false;
    }
    if (NumCoordCruces > 2 * MaxCruces) {
        error = "MapaDim.map: " +
                (NumCoordCruces == 32766 ? std::string("too many")
                                         : std::to_string(NumCoordCruces / 2)) +
                " crossings, there may be 127 at most";
        return false;
    }
    return true;
}

bool CargaMapaSpectrum(const std::string& ruta, std::string& error) {
    Superficie s;
    if (!CargaBMP(s, ruta, error, LadoMapa, LadoMapa)) return false;
    Superficie& destino = FormSpritesSpectrum().PicMapa;
    // The new picture is swapped in only after a complete load; the old one's fields pass to s and
    // go with it on return.
    std::swap(destino.Px, s.Px);
    std::swap(destino.Ancho, s.Ancho);
    std::swap(destino.Alto, s.Alto);
    std::swap(destino.Paso, s.Paso);
    return true;
}
