// The game's bitmap font. Each glyph is drawn here by hand on a grid 9 units tall (capital
// height) with two spare rows above for accents and two below for descenders; accented letters
// are built from their base letter and a mark.
#include "assets/fuente.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Turns UTF-8 text into inked pixels on a Superficie and measures text by the same rules. During
// static initialisation the drawings in Dibujos are packed into rows of bits, the accented letters
// in Compuestos are derived from them, and both go into Glifos, which is only read afterwards.
// RecorreTinta decodes a text, looks up its glyphs and reports the ink to a callback; PintaTexto
// colours those pixels directly, while PintaTextoContorno first collects them in a grid to work
// out a border. AnchoTexto has to advance exactly as RecorreTinta does, or measured and painted
// widths would differ.
constexpr int FilasGlifo = 13;  // 0..1 accents, 2..10 capitals, 11..12 descenders
constexpr int FilaMayuscula = 2;

// Columns are counted from the left but bits from the right, so the leftmost column is the highest
// used bit. A 16-bit row limits a glyph to 16 columns.
struct TipoGlifo {
    char32_t Codigo = 0;
    int Ancho = 0;
    std::array<uint16_t, FilasGlifo> Filas{};  // bit (Ancho - 1 - x) set = pixel at column x
};

// Rows of a glyph separated by '|'; 9 rows are the capital zone, an 11-row glyph also fills
// the two descender rows. '#' is ink.
struct TipoDibujo {
    char32_t Codigo;
    // At most 11 rows and 16 columns, since Descifra does not check either limit. Rows shorter
    // than the widest one count as blank on their right.
    const char* Filas;
};

// BuscaGlifo takes the first match, so a second entry with the same code would never be used. The
// '?' entry must stay, because it stands in for characters that have no glyph.
const TipoDibujo Dibujos[] = {
    {U'A', ".###.|#...#|#...#|#...#|#####|#...#|#...#|#...#|#...#"},
    {U'B', "####.|#...#|#...#|#...#|####.|#...#|#...#|#...#|####."},
    {U'C', ".###.|#...#|#....|#....|#....|#....|#....|#...#|.###."},
    {U'D', "####.|#...#|#...#|#...#|#...#|#...#|#...#|#...#|####."},
    {U'E', "#####|#....|#....|#....|####.|#....|#....|#....|#####"},
    {U'F', "#####|#....|#....|#....|####.|#....|#....|#....|#...."},
    {U'G', ".###.|#...#|#....|#....|#.###|#...#|#...#|#...#|.###."},
    {U'H', "#...#|#...#|#...#|#...#|#####|#...#|#...#|#...#|#...#"},
    {U'I', "###|.#.|.#.|.#.|.#.|.#.|.#.|.#.|###"},
    {U'J', "....#|....#|....#|....#|....#|....#|#...#|#...#|.###."},
    {U'K', "#...#|#...#|#..#.|#.#..|##...|#.#..|#..#.|#...#|#...#"},
    {U'L', "#....|#....|#....|#....|#....|#....|#....|#....|#####"},
    {U'M', "#...#|##.##|#.#.#|#.#.#|#...#|#...#|#...#|#...#|#...#"},
    {U'N', "#...#|#...#|##..#|##..#|#.#.#|#..##|#..##|#...#|#...#"},
    {U'O', ".###.|#...#|#...#|#...#|#...#|#...#|#...#|#...#|.###."},
    {U'P', "####.|#...#|#...#|#...#|####.|#....|#....|#....|#...."},
    {U'Q', ".###.|#...#|#...#|#...#|#...#|#...#|#.#.#|#..#.|.##.#"},
    {U'R', "####.|#...#|#...#|#...#|####.|#.#..|#..#.|#...#|#...#"},
    {U'S', ".###.|#...#|#....|#....|.###.|....#|....#|#...#|.###."},
    {U'T', "#####|..#..|..#..|..#..|..#..|..#..|..#..|..#..|..#.."},
    {U'U', "#...#|#...#|#...#|#...#|#...#|#...#|#...#|#...#|.###."},
    {U'V', "#...#|#...#|#...#|#...#|.#.#.|.#.#.|.#.#.|..#..|..#.."},
    {U'W', "#...#|#...#|#...#|#...#|#.#.#|#.#.#|#.#.#|##.##|#...#"},
    {U'X', "#...#|#...#|.#.#.|.#.#.|..#..|.#.#.|.#.#.|#...#|#...#"},
    {U'Y', "#...#|#...#|.#.#.|.#.#.|..#..|..#..|..#..|..#..|..#.."},
    {U'Z', "#####|....#|...#.|...#.|..#..|.#...|.#...|#....|#####"},

    {U'a', ".....|.....|.....|.###.|....#|.####|#...#|#..##|.##.#"},
    {U'b', "#....|#....|#....|####.|#...#|#...#|#...#|#...#|####."},
    {U'c', ".....|.....|.....|.###.|#...#|#....|#....|#...#|.###."},
    {U'd', "....#|....#|....#|.####|#...#|#...#|#...#|#...#|.####"},
    {U'e', ".....|.....|.....|.###.|#...#|#####|#....|#...#|.###."},
    {U'f', "..##|.#..|.#..|####|.#..|.#..|.#..|.#..|.#.."},
    {U'g', ".....|.....|.....|.####|#...#|#...#|#...#|.####|....#|#...#|.###."},
    {U'h', "#....|#....|#....|#.##.|##..#|#...#|#...#|#...#|#...#"},
    {U'i', ".|#|.|#|#|#|#|#|#"},
    {U'j', "...|..#|...|..#|..#|..#|..#|..#|..#|#.#|.#."},
    {U'k', "#...|#...|#...|#..#|#.#.|##..|#.#.|#..#|#..#"},
    {U'l', "#.|#.|#.|#.|#.|#.|#.|#.|.#"},
    {U'm', ".....|.....|.....|##.#.|#.#.#|#.#.#|#.#.#|#.#.#|#.#.#"},
    {U'n', ".....|.....|.....|#.##.|##..#|#...#|#...#|#...#|#...#"},
    {U'o', ".....|.....|.....|.###.|#...#|#...#|#...#|#...#|.###."},
    {U'p', ".....|.....|.....|####.|#...#|#...#|#...#|####.|#....|#....|#...."},
    {U'q', ".....|.....|.....|.####|#...#|#...#|#...#|.####|....#|....#|....#"},
    {U'r', "....|....|....|#.##|##..|#...|#...|#...|#..."},
    {U's', ".....|.....|.....|.####|#....|.###.|....#|....#|####."},
    {U't', "....|.#..|.#..|####|.#..|.#..|.#..|.#..|..##"},
    {U'u', ".....|.....|.....|#...#|#...#|#...#|#...#|#...#|.####"},
    {U'v', ".....|.....|.....|#...#|#...#|#...#|.#.#.|.#.#.|..#.."},
    {U'w', ".....|.....|.....|#...#|#...#|#.#.#|#.#.#|#.#.#|.#.#."},
    {U'x', ".....|.....|.....|#...#|.#.#.|..#..|..#..|.#.#.|#...#"},
    {U'y', ".....|.....|.....|#...#|#...#|#...#|#...#|.####|....#|#...#|.###."},
    {U'z', ".....|.....|.....|#####|...#.|..#..|.#...|#....|#####"},

    {U'0', ".###.|#...#|#..##|#.#.#|#.#.#|#.#.#|##..#|#...#|.###."},
    {U'1', "..#..|.##..|#.#..|..#..|..#..|..#..|..#..|..#..|#####"},
    {U'2', ".###.|#...#|....#|....#|...#.|..#..|.#...|#....|#####"},
    {U'3', ".###.|#...#|....#|....#|..##.|....#|....#|#...#|.###."},
    {U'4', "...#.|..##.|.#.#.|#..#.|#..#.|#####|...#.|...#.|...#."},
    {U'5', "#####|#....|#....|####.|....#|....#|....#|#...#|.###."},
    {U'6', ".###.|#...#|#....|#....|####.|#...#|#...#|#...#|.###."},
    {U'7', "#####|....#|....#|...#.|...#.|..#..|..#..|..#..|..#.."},
    {U'8', ".###.|#...#|#...#|#...#|.###.|#...#|#...#|#...#|.###."},
    {U'9', ".###.|#...#|#...#|#...#|.####|....#|....#|#...#|.###."},

    {U' ', "...|...|...|...|...|...|...|...|..."},
    {U'%', "##..#|##..#|...#.|...#.|..#..|.#...|.#...|#..##|#..##"},
    {U'!', "#|#|#|#|#|#|#|.|#"},
    {U'\u00A1', "#|.|#|#|#|#|#|#|#"},                  // ¡
    {U'?', ".###.|#...#|....#|...#.|..#..|..#..|..#..|.....|..#.."},
    {U'\u00BF', "..#..|.....|..#..|..#..|..#..|.#...|#....|#...#|.###."},  // ¿
    {U'\u00B7', ".|.|.|.|#|.|.|.|."},                  // ·
    {U'.', ".|.|.|.|.|.|.|.|#"},
    {U',', "..|..|..|..|..|..|..|..|.#|#."},
    {U':', ".|.|#|.|.|.|#|.|."},
    {U'-', "....|....|....|....|####|....|....|....|...."},
    {U'+', ".....|.....|..#..|..#..|#####|..#..|..#..|.....|....."},
    {U'/', "....#|....#|...#.|...#.|..#..|.#...|.#...|#....|#...."},
    {U'(', "..#|.#.|#..|#..|#..|#..|#..|.#.|..#"},
    {U')', "#..|.#.|..#|..#|..#|..#|..#|.#.|#.."},
    {U'\'', "#|#|.|.|.|.|.|.|."},
    {U'\u2191', "..#..|.###.|#.#.#|..#..|..#..|..#..|..#..|..#..|..#.."},  // ↑
    {U'\u2193', "..#..|..#..|..#..|..#..|..#..|..#..|#.#.#|.###.|..#.."},  // ↓
    {U'\u2190', ".......|.......|..#....|.#.....|#######|.#.....|..#....|.......|......."},  // ←
    {U'\u2192', ".......|.......|....#..|.....#.|#######|.....#.|....#..|.......|......."},  // →
};

// Accent marks, two rows each, as wide as the glyph they sit on (centred).
enum class Marca { Aguda, Tilde, Dieresis };

// Base must be a code in Dibujos; an entry whose base is not there yields no glyph, and one
// compound cannot build on another.
struct TipoCompuesto {
    char32_t Codigo, Base;
    Marca M;
};

const TipoCompuesto Compuestos[] = {
    {U'\u00C1', U'A', Marca::Aguda}, {U'\u00C9', U'E', Marca::Aguda}, {U'\u00CD', U'I', Marca::Aguda},
    {U'\u00D3', U'O', Marca::Aguda}, {U'\u00DA', U'U', Marca::Aguda}, {U'\u00D1', U'N', Marca::Tilde},
    {U'\u00DC', U'U', Marca::Dieresis},
    {U'\u00E1', U'a', Marca::Aguda}, {U'\u00E9', U'e', Marca::Aguda}, {U'\u00ED', U'i', Marca::Aguda},
    {U'\u00F3', U'o', Marca::Aguda}, {U'\u00FA', U'u', Marca::Aguda}, {U'\u00F1', U'n', Marca::Tilde},
    {U'\u00FC', U'u', Marca::Dieresis},
};

// Packs one drawing into bits in a single pass. The width is unknown until the last row ends, so
// ink is first placed against bit 15 and moved down afterwards. The top row of 'A', ".###.", sets
// bits 14 to 12, and the final shift by 16 - 5 = 11 leaves them at bits 3 to 1.
TipoGlifo Descifra(const TipoDibujo& d) {
    TipoGlifo g;
    g.Codigo = d.Codigo;
    int fila = FilaMayuscula, x = 0;
    for (const char* p = d.Filas;; p++) {
        // The closing zero is handled like a separator so that the last row also counts towards
        // the width before the loop ends.
        if (*p == '|' || *p == 0) {
            g.Ancho = std::max(g.Ancho, x);
            x = 0;
            fila++;
            if (*p == 0) break;
            continue;
        }
        if (*p == '#') g.Filas[fila] |= uint16_t(1u << (15 - x));
        x++;
    }
    // Bits were placed from bit 15 down; align them so bit (Ancho - 1 - x) is column x.
    for (auto& f : g.Filas) f = uint16_t(f >> (16 - g.Ancho));
    return g;
}

// Adds a mark to a copy of the base glyph, and may widen it. g.Codigo must still hold the base
// letter, because the choice between the capital and lower-case position depends on it.
void PonMarca(TipoGlifo& g, Marca m) {
    // Lower-case letters carry the mark in the two rows above their x-height.
    bool minuscula = g.Codigo >= U'a' && g.Codigo <= U'z';
    // Lower-case bodies start at row 5, so their marks use rows 3 and 4; capitals start at row 2
    // and take rows 0 and 1.
    int f0 = minuscula ? FilaMayuscula + 1 : 0;
    auto pon = [&](int fila, int x) {
        if (x >= 0 && x < g.Ancho) g.Filas[fila] |= uint16_t(1u << (g.Ancho - 1 - x));
    };
    if (minuscula)  // the dot of the i goes; the mark takes its place
        for (int f = 0; f < FilaMayuscula + 3; f++) g.Filas[f] = 0;
    if (g.Ancho < 3) {  // a narrow letter (i) is widened to hold the mark
        int extra = 3 - g.Ancho;  // one empty column each side for the i
        // For the i, extra is 2 and the shift is 2 - 1 = 1, which moves the stem from the only
        // column to the middle one of three.
        for (auto& f : g.Filas) f = uint16_t(f << (extra - extra / 2));
        g.Ancho = 3;
    }
    int c = g.Ancho / 2;
    switch (m) {
        // The upper pixel lies one column right of the lower one, so the accent leans right. On a
        // five-column letter c is 2 and the pixels fall in columns 3 and 2.
        case Marca::Aguda: pon(f0, c + 1); pon(f0 + 1, c); break;
        case Marca::Tilde:
            // On a five-column N or n the two rows come out as ".##.#" and "#.##.".
            pon(f0, c - 1); pon(f0, c); pon(f0, c + 2);
            pon(f0 + 1, c - 2); pon(f0 + 1, c + 1); pon(f0 + 1, c);
            break;
        case Marca::Dieresis: pon(f0 + 1, c - 1); pon(f0 + 1, c + 1); break;
    }
}

std::vector<TipoGlifo> CreaGlifos() {
    std::vector<TipoGlifo> v;
    for (const auto& d : Dibujos) v.push_back(Descifra(d));
    for (const auto& c : Compuestos) {
        for (const auto& d : Dibujos)
            if (d.Codigo == c.Base) {
                TipoGlifo g = Descifra(d);
                g.Codigo = c.Base;
                PonMarca(g, c.M);
                // The final code is set only after PonMarca. With U+00E1 already in place, the
                // letter would fall outside a..z and its mark would go to the capital rows.
                g.Codigo = c.Codigo;
                v.push_back(g);
            }
    }
    return v;
}

// Filled by a function call during static initialisation, so static initialisers in other source
// files must not rely on text drawing or measuring.
const std::vector<TipoGlifo> Glifos = CreaGlifos();

// Linear search. The returned reference points into Glifos, which never changes after it is built,
// so it stays valid while the program runs.
const TipoGlifo& BuscaGlifo(char32_t c) {
    for (const auto& g : Glifos)
        if (g.Codigo == c) return g;
    // Unknown characters show as a question mark rather than vanishing.
    for (const auto& g : Glifos)
        if (g.Codigo == U'?') return g;
    return Glifos.front();
}

// The high bits of the lead byte give the sequence length, and each following byte adds six bits.
// For the bytes C3 B3, C3 gives length 2 and value 3, and (3 << 6) | 0x33 is U+00F3.
std::u32string DecodificaUtf8(const std::string& s) {
    std::u32string r;
    for (size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // Also catches a sequence cut off by the end of the string. Only one byte is consumed, so
        // E2 86 at the end yields two question marks.
        if (n == 0 || i + n > s.size()) {  // a stray byte: skip it
            r.push_back(U'?');
            i++;
            continue;
        }
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k < n; k++) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        r.push_back(c);
        i += n;
    }
    return r;
}

// Bold smears each pixel one column to the right, hence the extra column.
int AnchoGlifo(const TipoGlifo& g, const TipoLetra& l) { return g.Ancho + (l.Negrita ? 1 : 0); }

// Division that rounds down, where C++ rounds towards zero. Accent rows lie above the capital top
// and have negative offsets: with a capital height of 14, row 0 gives -28 / 9, which must become
// -4, not -3, to keep the row spacing even across zero.
int32_t CocienteSueloF(int64_t a, int64_t b) {
    int64_t q = a / b;
    return int32_t((a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q);
}

// Top pixel row (relative to the capital top) of glyph row f: 9 rows share the capital height.
int32_t FilaPixel(int f, const TipoLetra& l) {
    // Neighbouring rows share their boundary, so scaling leaves no gaps or overlaps. A height of
    // 14 starts the capital rows at 0, 1, 3, 4, 6, 7, 9, 10 and 12, making them one or two pixels
    // tall. Below 9, some rows get no pixels at all.
    return CocienteSueloF(int64_t(f - FilaMayuscula) * l.AltoMayuscula, 9);
}

// Calls pon(x, y) for every ink pixel of the text laid out with its capital top at (x, y).
template <class F>
void RecorreTinta(int32_t x, int32_t y, const std::string& texto, const TipoLetra& l, F pon) {
    // No clipping happens here; accents reach above y and descenders below the capitals, so the
    // callback must check its own limits.
    int32_t cx = x;
    for (char32_t c : DecodificaUtf8(texto)) {
        const TipoGlifo& g = BuscaGlifo(c);
        int ancho = AnchoGlifo(g, l);
        for (int f = 0; f < FilasGlifo; f++) {
            uint32_t bits = g.Filas[f];
            // The row is now read one column wider, so the original bit lands one column to the
            // right and the shifted copy keeps the old place. The 32-bit type leaves room for the
            // extra bit.
            if (l.Negrita) bits |= bits << 1;
            if (!bits) continue;
            int32_t y0 = y + FilaPixel(f, l), y1 = y + FilaPixel(f + 1, l);
            for (int u = 0; u < ancho; u++) {
                if (!(bits >> (ancho - 1 - u) & 1)) continue;
                for (int32_t py = y0; py < y1; py++)
                    for (int32_t px = cx + u * l.Unidad; px < cx + (u + 1) * l.Unidad; px++) pon(px, py);
            }
        }
        cx += (ancho + l.Espacio) * l.Unidad;
    }
}

}  // namespace

int32_t AnchoTexto(const std::string& texto, const TipoLetra& letra) {
    int32_t unidades = 0;
    auto cs = DecodificaUtf8(texto);
    for (char32_t c : cs) unidades += AnchoGlifo(BuscaGlifo(c), letra) + letra.Espacio;
    // Spacing belongs between letters only, so the last one is taken back; an empty text measures
    // 0. "AB" with Espacio 1, Unidad 2 and no bold gives (5 + 1 + 5 + 1 - 1) * 2 = 22.
    if (!cs.empty()) unidades -= letra.Espacio;
    return unidades * letra.Unidad;
}

// The y given is the top of the capitals, so accents are painted above it. Pixels outside the
// surface are dropped one by one, which lets text hang over any edge.
void PintaTexto(Superficie& s, int32_t x, int32_t y, const std::string& texto,
                const TipoLetra& letra, Color c) {
    RecorreTinta(x, y, texto, letra, [&](int32_t px, int32_t py) {
        if (px >= 0 && py >= 0 && px < s.Ancho && py < s.Alto) s.PonPixel(px, py, c);
    });
}

void PintaTextoContorno(Superficie& s, int32_t x, int32_t y, const std::string& texto,
                        const TipoLetra& letra, Color relleno, Color borde, int32_t grosor) {
    // Ink on a scratch grid with room for the ring, then the ring as every pixel within
    // `grosor` (square reach, which keeps the corners sharp) of the ink.
    int32_t arriba = FilaPixel(0, letra) - grosor;
    // The grid holds all 13 glyph rows plus a margin of grosor on each side. With capital height 9
    // and grosor 2, arriba is -4, the capital top falls on grid row 4 and alto is 13 + 4 = 17.
    int32_t ancho = AnchoTexto(texto, letra) + 2 * grosor;
    int32_t alto = FilaPixel(FilasGlifo, letra) - FilaPixel(0, letra) + 2 * grosor;
    std::vector<uint8_t> tinta(size_t(ancho) * alto, 0);
    RecorreTinta(grosor, -arriba, texto, letra, [&](int32_t px, int32_t py) {
        if (px >= 0 && py >= 0 && px < ancho && py < alto) tinta[size_t(py) * ancho + px] = 1;
    });
    // Spreading sideways and then up and down gives the same square as testing the whole
    // neighbourhood, with far fewer reads. With grosor 1, a lone ink pixel grows to 3 x 3.
    std::vector<uint8_t> fila(size_t(ancho) * alto, 0);  // horizontal reach first
    for (int32_t py = 0; py < alto; py++)
        for (int32_t px = 0; px < ancho; px++) {
            // Reads tinta and writes fila; spreading within one grid would let fresh marks spread
            // again.
            if (!tinta[size_t(py) * ancho + px]) continue;
            for (int32_t q = std::max(0, px - grosor); q <= std::min(ancho - 1, px + grosor); q++)
                fila[size_t(py) * ancho + q] = 1;
        }
    for (int32_t py = 0; py < alto; py++)
        for (int32_t px = 0; px < ancho; px++) {
            bool en = false;
            for (int32_t q = std::max(0, py - grosor); q <= std::min(alto - 1, py + grosor) && !en; q++)
                en = fila[size_t(q) * ancho + px];
            if (!en) continue;
            // Undoes the grid offsets: column grosor returns to x and row -arriba to y, so the
            // letters land just where PintaTexto would put them.
            int32_t dx = x - grosor + px, dy = y + arriba + py;
            if (dx < 0 || dy < 0 || dx >= s.Ancho || dy >= s.Alto) continue;
            // Ink is tested first, so the border of one letter never covers the fill of its
            // neighbour.
            s.PonPixel(dx, dy, tinta[size_t(py) * ancho + px] ? relleno : borde);
        }
}
