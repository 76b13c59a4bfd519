// Raster copies, stretching, lines and boxes, checked pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/interno.h"
#include "platform/plataforma.h"

namespace {

// Fills a surface with distinct pixels so that a misplaced copy shows.
void Rellena(Superficie& s, uint32_t semilla) {
    std::mt19937 g(semilla);
    for (int32_t y = 0; y < s.Alto; y++)
        for (int32_t x = 0; x < s.Ancho; x++) s.PonPixel(x, y, g() & 0xFFFFFF);
}

Color Combina(Rop rop, Color d, Color s) {
    switch (rop) {
        case Rop::SRCCOPY: return s;
        case Rop::SRCAND: return d & s;
        case Rop::MERGEPAINT: return (d | ~s) & 0xFFFFFF;
    }
    return 0;
}

// The plain definition: every destination pixel of the rectangle whose source pixel lies in
// the source picture is combined, one at a time.
void BitBltReferencia(Superficie& d, int32_t x, int32_t y, int32_t w, int32_t h, const Superficie& s,
                      int32_t sx, int32_t sy, Rop rop) {
    for (int32_t j = 0; j < h; j++)
        for (int32_t i = 0; i < w; i++) {
            int32_t dx = x + i, dy = y + j, qx = sx + i, qy = sy + j;
            if (dx < 0 || dy < 0 || dx >= d.Ancho || dy >= d.Alto) continue;
            if (qx < 0 || qy < 0 || qx >= s.Ancho || qy >= s.Alto) continue;
            d.PonPixel(dx, dy, Combina(rop, d.Pixel(dx, dy), s.Pixel(qx, qy)));
        }
}

// Same size and pixels; otherwise names the first pixel that differs.
::testing::AssertionResult Iguales(const Superficie& a, const Superficie& b) {
    if (a.Ancho != b.Ancho || a.Alto != b.Alto)
        return ::testing::AssertionFailure() << a.Ancho << "x" << a.Alto << " against " << b.Ancho << "x" << b.Alto;
    for (int32_t y = 0; y < a.Alto; y++)
        for (int32_t x = 0; x < a.Ancho; x++)
            if (a.Pixel(x, y) != b.Pixel(x, y)) {
                std::ostringstream m;
                m << "pixel " << x << "," << y << " is " << std::hex << a.Pixel(x, y) << ", expected " << b.Pixel(x, y);
                return ::testing::AssertionFailure() << m.str();
            }
    return ::testing::AssertionSuccess();
}

const Rop Rops[] = {Rop::SRCCOPY, Rop::SRCAND, Rop::MERGEPAINT};
const char* Nombre(Rop rop) { return rop == Rop::SRCCOPY ? "SRCCOPY" : rop == Rop::SRCAND ? "SRCAND" : "MERGEPAINT"; }

// Row widths that meet every class of the row kernels: the scalar tail alone, one and two
// 8-pixel halves, whole 16-pixel blocks without and with every kind of tail, the widths from
// which a copy takes the 16-pixel kernel (64 on), and long rows.
const int32_t AnchosDeFila[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,  12,  13,  14,   15,  16,
                                17, 23, 24, 31, 32, 33, 47, 48, 63, 64, 65, 72, 79, 95, 127, 128, 129, 1021, 1024};

// The nearest-neighbour stretch pixel by pixel, sampling at pixel centres; a negative source
// width spans leftwards from sx and mirrors. A pixel that falls outside the destination, or
// whose sampled source pixel lies outside the source picture, is left as it was.
void EstiraReferencia(Superficie& d, int32_t x, int32_t y, int32_t w, int32_t h, const Superficie& s, int32_t sx,
                      int32_t sy, int32_t sw, int32_t sh, Rop rop) {
    const int32_t asw = std::abs(sw);
    for (int32_t j = 0; j < h; j++)
        for (int32_t i = 0; i < w; i++) {
            const int32_t k = int32_t((int64_t(2 * i + 1) * asw) / (2 * w));
            const int32_t qx = sw < 0 ? sx - 1 - k : sx + k;
            const int32_t qy = sy + int32_t((int64_t(2 * j + 1) * sh) / (2 * h));
            const int32_t dx = x + i, dy = y + j;
            if (dx < 0 || dy < 0 || dx >= d.Ancho || dy >= d.Alto) continue;
            if (qx < 0 || qy < 0 || qx >= s.Ancho || qy >= s.Alto) continue;
            d.PonPixel(dx, dy, Combina(rop, d.Pixel(dx, dy), s.Pixel(qx, qy)));
        }
}

// A copy of a picture's pixels laid row after row with no padding, ending just where a page the
// process may not touch begins: a read past its last pixel stops the program in any build, not
// only under the sanitizer. (A picture of the game pads its rows to 16 pixels, so only widths
// of whole blocks end at the edge of what was allocated.)
class PixelesVallados {
public:
    explicit PixelesVallados(const Superficie& s) {
        const size_t pagina = size_t(sysconf(_SC_PAGESIZE));
        const size_t bytes = size_t(s.Ancho) * size_t(s.Alto) * sizeof(Color);
        const size_t datos = (bytes + pagina - 1) / pagina * pagina;
        largo_ = datos + 2 * pagina;
        void* p = mmap(nullptr, largo_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::runtime_error("no memory for the fenced pixels");
        base_ = static_cast<char*>(p);
        if (mprotect(base_, pagina, PROT_NONE) != 0 || mprotect(base_ + pagina + datos, pagina, PROT_NONE) != 0) {
            munmap(base_, largo_);
            throw std::runtime_error("the fence pages cannot be closed");
        }
        Color* px = reinterpret_cast<Color*>(base_ + pagina + datos - bytes);
        for (int32_t y = 0; y < s.Alto; y++)
            std::memcpy(px + int64_t(y) * s.Ancho, s.Fila(y), size_t(s.Ancho) * sizeof(Color));
        V = Vista{px, s.Ancho, s.Alto, s.Ancho};
    }
    PixelesVallados(const PixelesVallados&) = delete;
    PixelesVallados& operator=(const PixelesVallados&) = delete;
    ~PixelesVallados() { munmap(base_, largo_); }
    Vista V;

private:
    char* base_ = nullptr;
    size_t largo_ = 0;
};

}  // namespace

TEST(Raster, CombinaBitABit) {
    struct Caso {
        Color d, s, copia, y, merge;
    } casos[] = {
        {0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000},  // white image on black: AND keeps black
        {0xFFFFFF, 0x000000, 0x000000, 0x000000, 0xFFFFFF},  // black mask on white: merge keeps white
        {0x123456, 0xFFFFFF, 0xFFFFFF, 0x123456, 0x123456},  // white is transparent for both
        {0x123456, 0x000000, 0x000000, 0x000000, 0xFFFFFF},  // black mask punches white
        {0xA5A5A5, 0x5A5A5A, 0x5A5A5A, 0x000000, 0xA5A5A5},
        {0x0F0F0F, 0x3C3C3C, 0x3C3C3C, 0x0C0C0C, 0xCFCFCF},
        {0x969696, 0x969696, 0x969696, 0x969696, 0xFFFFFF},  // grey shadow on itself
    };
    // 37 pixels a row: the vector body and the scalar tail both run.
    for (const Caso& c : casos) {
        Superficie d0(37, 3, c.d), s(37, 3, c.s);
        Color esperado[] = {c.copia, c.y, c.merge};
        for (int k = 0; k < 3; k++) {
            Superficie d(37, 3, c.d);
            BitBlt(d, 0, 0, 37, 3, s, 0, 0, Rops[k]);
            for (int32_t x = 0; x < 37; x++)
                ASSERT_EQ(d.Pixel(x, 1), esperado[k]) << "rop " << k << " d " << std::hex << c.d << " s " << c.s;
            Superficie e(37, 3, c.d);
            StretchBlt(e, 0, 0, 37, 3, s, 0, 0, 37, 3, Rops[k]);
            ASSERT_TRUE(Iguales(d, e));
        }
    }
}

TEST(Raster, RecortaEnCadaBordeYFueraDelOrigen) {
    Superficie src(40, 30);
    Rellena(src, 1);
    std::mt19937 g(7);
    std::uniform_int_distribution<int32_t> pos(-50, 60), tam(-3, 70);
    for (int caso = 0; caso < 3000; caso++) {
        int32_t x = pos(g), y = pos(g), w = tam(g), h = tam(g), sx = pos(g), sy = pos(g);
        Rop rop = Rops[caso % 3];
        Superficie a(50, 35), b(50, 35);
        Rellena(a, 100 + caso);
        Rellena(b, 100 + caso);
        BitBlt(a, x, y, w, h, src, sx, sy, rop);
        BitBltReferencia(b, x, y, w, h, src, sx, sy, rop);
        ASSERT_TRUE(Iguales(a, b)) << x << "," << y << " " << w << "x" << h << " from " << sx << "," << sy;
    }
}

// Every width class at unaligned starts, from and onto surfaces of a different pixel everywhere,
// with pixels of the destination left on both sides of the rows: a pixel combined with the wrong
// lane of the source, lost at a tail or written past a row's end shows. Copies of whole rows of
// one pitch (the first place, at widths of whole blocks) go as one block and must take the
// rows asked for.
TEST(Raster, CopiaCadaAnchoDeFilaConPixelesDistintos) {
    struct Lugar {
        int32_t X, SX, SobraD, SobraS;  // where the rows start, and what is left after them
    } lugares[] = {{0, 0, 0, 0}, {1, 0, 3, 2}, {0, 3, 2, 1}, {5, 2, 4, 0}, {4, 4, 1, 5}};
    uint32_t semilla = 11;
    for (Rop rop : Rops)
        for (int32_t w : AnchosDeFila)
            for (const Lugar& l : lugares) {
                if (l.X + w + l.SobraD == 0 || l.SX + w + l.SobraS == 0) continue;
                Superficie s(l.SX + w + l.SobraS, 6), a(l.X + w + l.SobraD, 5), b(l.X + w + l.SobraD, 5);
                Rellena(s, semilla);
                Rellena(a, semilla + 1);
                Rellena(b, semilla + 1);
                semilla += 2;
                BitBlt(a, l.X, 1, w, 3, s, l.SX, 2, rop);
                BitBltReferencia(b, l.X, 1, w, 3, s, l.SX, 2, rop);
                ASSERT_TRUE(Iguales(a, b)) << Nombre(rop) << ", " << w << " px from x " << l.SX << " to x "
                                           << l.X;
            }
}

// Within one surface, every width class, shifted along the row and across rows both ways.
TEST(Raster, CopiaDentroDeLaMismaSuperficieQueSeSolapa) {
    for (int32_t w : AnchosDeFila)
        for (int32_t dx : {-3, 0, 3})
            for (int32_t dy : {-2, 0, 2})
                for (Rop rop : Rops) {
                    Superficie a(w + 10, 20), copia(w + 10, 20), b(w + 10, 20);
                    Rellena(a, 5);
                    Rellena(copia, 5);
                    Rellena(b, 5);
                    BitBlt(a, 5 + dx, 4 + dy, w, 12, a, 5, 4, rop);
                    BitBltReferencia(b, 5 + dx, 4 + dy, w, 12, copia, 5, 4, rop);
                    ASSERT_TRUE(Iguales(a, b)) << Nombre(rop) << ", " << w << " px shifted " << dx << ","
                                               << dy;
                }
}

TEST(Raster, EstiraArribaAbajoYEnEspejo) {
    // 2 x 2 picture, each pixel different.
    Superficie p(2, 2);
    p.PonPixel(0, 0, 0x111111); p.PonPixel(1, 0, 0x222222);
    p.PonPixel(0, 1, 0x333333); p.PonPixel(1, 1, 0x444444);

    Superficie up(4, 4, 0);
    StretchBlt(up, 0, 0, 4, 4, p, 0, 0, 2, 2, Rop::SRCCOPY);
    for (int32_t y = 0; y < 4; y++)
        for (int32_t x = 0; x < 4; x++) EXPECT_EQ(up.Pixel(x, y), p.Pixel(x / 2, y / 2)) << x << "," << y;

    // Down: 4 x 4 to 2 x 2 samples the centres of each 2 x 2 block.
    Superficie big(4, 4);
    for (int32_t y = 0; y < 4; y++)
        for (int32_t x = 0; x < 4; x++) big.PonPixel(x, y, Color(y * 4 + x));
    Superficie down(2, 2, 0xFFFFFF);
    StretchBlt(down, 0, 0, 2, 2, big, 0, 0, 4, 4, Rop::SRCCOPY);
    EXPECT_EQ(down.Pixel(0, 0), Color(1 * 4 + 1));
    EXPECT_EQ(down.Pixel(1, 1), Color(3 * 4 + 3));

    // Mirrored: a negative destination width spans leftwards from x and flips.
    Superficie m(4, 1, 0);
    Superficie fila(4, 1);
    for (int32_t x = 0; x < 4; x++) fila.PonPixel(x, 0, Color(10 + x));
    StretchBlt(m, 4, 0, -4, 1, fila, 0, 0, 4, 1, Rop::SRCCOPY);
    for (int32_t x = 0; x < 4; x++) EXPECT_EQ(m.Pixel(x, 0), Color(13 - x));
    Superficie v(1, 4, 0), col(1, 4);
    for (int32_t y = 0; y < 4; y++) col.PonPixel(0, y, Color(20 + y));
    StretchBlt(v, 0, 0, 1, 4, col, 0, 4, 1, -4, Rop::SRCCOPY);
    for (int32_t y = 0; y < 4; y++) EXPECT_EQ(v.Pixel(0, y), Color(23 - y));
}

// Stretched taller and wider, the combining copies give every destination pixel its sampled
// source pixel combined with what was there, upright and flipped.
TEST(Raster, EstiraAltoYCombina) {
    Superficie src(3, 2);
    for (int32_t y = 0; y < 2; y++)
        for (int32_t x = 0; x < 3; x++) src.PonPixel(x, y, Color(0x3C5A96 ^ (0x010203 * Color(7 * y + x))));
    auto fondo = [](int32_t x, int32_t y) { return Color(0xA5C3E1 ^ (0x0F0F0F * Color(x + 7 * y))); };
    for (Rop rop : {Rop::SRCAND, Rop::MERGEPAINT})
        for (bool espejo : {false, true}) {
            Superficie d(7, 9);
            for (int32_t y = 0; y < 9; y++)
                for (int32_t x = 0; x < 7; x++) d.PonPixel(x, y, fondo(x, y));
            StretchBlt(d, 0, 0, 7, 9, src, 0, espejo ? 2 : 0, 3, espejo ? -2 : 2, rop);
            for (int32_t y = 0; y < 9; y++)
                for (int32_t x = 0; x < 7; x++) {
                    const int32_t sy = ((2 * y + 1) * 2) / 18;
                    const Color v = src.Pixel(((2 * x + 1) * 3) / 14, espejo ? 1 - sy : sy);
                    const Color e = rop == Rop::SRCAND ? (fondo(x, y) & v) : (fondo(x, y) | (~v & 0xFFFFFF));
                    ASSERT_EQ(d.Pixel(x, y), e) << int(rop) << " " << espejo << " at " << x << "," << y;
                }
        }
}

// The stretching copy meets the row kernels through runs of consecutive source pixels (one to
// one, or a little wider so that a run breaks at the doubled column) and through a source row
// gathered once for several destination rows (twice the size); mirrored or shrunk it gathers
// pixel by pixel. Every width class, unaligned, a different pixel everywhere.
TEST(Raster, EstiraCadaAnchoDeFilaConPixelesDistintos) {
    struct Forma {
        const char* Nombre;
        int32_t (*AnchoOrigen)(int32_t w);  // negative: mirrored
        int32_t AltoOrigen, Alto;
    } formas[] = {
        {"one to one", [](int32_t w) { return w; }, 3, 3},
        {"a column wider", [](int32_t w) { return std::max(1, w - 1); }, 3, 3},
        {"twice the size", [](int32_t w) { return std::max(1, (w + 1) / 2); }, 2, 4},
        {"mirrored", [](int32_t w) { return -std::max(1, w); }, 3, 3},
        {"half the size", [](int32_t w) { return 2 * w + 1; }, 6, 3},
    };
    uint32_t semilla = 21;
    for (Rop rop : Rops)
        for (const Forma& f : formas)
            for (int32_t w : AnchosDeFila)
                for (auto [x, sx] : {std::pair{0, 0}, {3, 1}, {1, 6}}) {
                    if (w == 0) continue;
                    const int32_t sw = f.AnchoOrigen(w);
                    const int32_t desde = sw < 0 ? sx - sw : sx;  // a mirrored source spans leftwards
                    Superficie s(sx + std::abs(sw) + 2, f.AltoOrigen + 2), a(x + w + 3, f.Alto + 2),
                        b(x + w + 3, f.Alto + 2);
                    Rellena(s, semilla);
                    Rellena(a, semilla + 1);
                    Rellena(b, semilla + 1);
                    semilla += 2;
                    StretchBlt(a, x, 1, w, f.Alto, s, desde, 1, sw, f.AltoOrigen, rop);
                    EstiraReferencia(b, x, 1, w, f.Alto, s, desde, 1, sw, f.AltoOrigen, rop);
                    ASSERT_TRUE(Iguales(a, b)) << f.Nombre << ", " << Nombre(rop) << ", " << w << " px from x "
                                               << desde << " to x " << x;
                }
}

TEST(Raster, EstiraCasiUnoAUnoYRecorta) {
    // 1020 -> 1024 takes every source column once and doubles four of them, in order.
    Superficie src(1020, 3);
    for (int32_t x = 0; x < 1020; x++)
        for (int32_t y = 0; y < 3; y++) src.PonPixel(x, y, Color(x));
    Superficie d(1024, 3, 0xFFFFFF);
    StretchBlt(d, 0, 0, 1024, 3, src, 0, 0, 1020, 3, Rop::SRCCOPY);
    int dobles = 0;
    for (int32_t x = 1; x < 1024; x++) {
        int32_t paso = int32_t(d.Pixel(x, 1)) - int32_t(d.Pixel(x - 1, 1));
        ASSERT_TRUE(paso == 0 || paso == 1) << x;
        dobles += paso == 0;
    }
    EXPECT_EQ(dobles, 4);
    EXPECT_EQ(d.Pixel(0, 0), 0u);
    EXPECT_EQ(d.Pixel(1023, 2), 1019u);
    // Wider than the column tables kept on the stack, and at their edge: the same rule.
    for (int32_t ancho : {2048, 2049, 3000}) {
        Superficie w(ancho, 3, 0xFFFFFF);
        StretchBlt(w, 0, 0, ancho, 3, src, 0, 0, 1020, 3, Rop::SRCCOPY);
        int repetidos = 0;
        for (int32_t x = 1; x < ancho; x++) {
            int32_t paso = int32_t(w.Pixel(x, 1)) - int32_t(w.Pixel(x - 1, 1));
            ASSERT_TRUE(paso == 0 || paso == 1) << ancho << ": " << x;
            repetidos += paso == 0;
        }
        EXPECT_EQ(repetidos, ancho - 1020) << ancho;
        EXPECT_EQ(w.Pixel(ancho - 1, 2), 1019u) << ancho;
    }

    // Clipped at every edge and with the source partly outside its picture: what lands agrees
    // with the unclipped stretch, and pixels whose source lies outside keep their value.
    Superficie p(10, 10);
    Rellena(p, 3);
    Superficie grande(60, 60, 0xABCDEF);
    StretchBlt(grande, 20, 20, 20, 20, p, 0, 0, 10, 10, Rop::SRCCOPY);
    for (auto [x, y] : std::vector<std::pair<int32_t, int32_t>>{{-8, -8}, {28, -8}, {-8, 28}, {28, 28}}) {
        Superficie d2(40, 40, 0xABCDEF);
        StretchBlt(d2, x, y, 20, 20, p, 0, 0, 10, 10, Rop::SRCCOPY);
        for (int32_t j = 0; j < 40; j++)
            for (int32_t i = 0; i < 40; i++) {
                int32_t gx = i - x + 20, gy = j - y + 20;
                bool dentro = gx >= 20 && gy >= 20 && gx < 40 && gy < 40;
                ASSERT_EQ(d2.Pixel(i, j), dentro ? grande.Pixel(gx, gy) : 0xABCDEFu) << i << "," << j;
            }
    }
    Superficie d3(20, 20, 0x010203);
    StretchBlt(d3, 0, 0, 20, 20, p, -5, 0, 10, 10, Rop::SRCCOPY);  // left half of the source outside
    EXPECT_EQ(d3.Pixel(9, 5), 0x010203u);
    EXPECT_EQ(d3.Pixel(10, 5), p.Pixel(0, 2));
}

// A source rectangle that reaches the right or bottom edge of its picture or runs past it (or
// starts before its left or top edge), in every width class, as is, stretched and shrunk: each
// destination pixel sampled from inside the picture gets that pixel, every other one keeps what
// it had, and nothing outside the picture is read. The picture's row padding holds a colour of
// its own, so a pixel taken from past a row's end shows; widths of whole 16-pixel blocks have no
// padding, so a read past the last row runs off what was allocated (the sanitizer sees it); and
// the same copy from rows without padding ends against a page no one may touch (any build stops).
TEST(Raster, EstiraDesdeElBordeDelOrigen) {
    const int32_t anchos[] = {1, 7, 8, 15, 16, 17, 31, 32, 33, 64, 65, 129, 1024};
    constexpr int32_t Alto = 5;
    constexpr Color Relleno = 0x5A0FC3;
    struct Forma {
        const char* Nombre;
        int32_t (*Lado)(int32_t n);  // the destination's side from the source's, on both axes
    } formas[] = {
        {"one to one", [](int32_t n) { return n; }},
        {"twice the size", [](int32_t n) { return 2 * n; }},
        {"half the size", [](int32_t n) { return std::max(1, n / 2); }},
        {"a ninth wider", [](int32_t n) { return n + n / 9 + 1; }},
    };
    // How far the rectangle runs past the right and the bottom edge (9: more than a vector of 8
    // pixels); negative: how far it starts before the left or the top edge instead.
    const std::pair<int32_t, int32_t> sobras[] = {{0, 0}, {1, 0}, {9, 0}, {0, 1},  {0, 9},  {1, 1},
                                                   {9, 9}, {1, 9}, {-1, 0}, {0, -1}, {-9, 9}};
    // One axis of the rectangle (start, size) in a picture n pixels long: from the start or from a
    // point inside to the end and past it; or from before the start to the end or to that point.
    auto tramo = [](int32_t n, int32_t sobra, bool desdeDentro) {
        const int32_t dentro = std::min(n - 1, n / 2 + 1);
        if (sobra >= 0) {
            const int32_t a = desdeDentro ? dentro : 0;
            return std::pair{a, n + sobra - a};
        }
        const int32_t b = desdeDentro ? std::max(1, dentro) : n;
        return std::pair{sobra, b - sobra};
    };
    uint32_t semilla = 41;
    for (int32_t ancho : anchos) {
        Superficie s(ancho, Alto);
        Rellena(s, semilla++);
        for (int32_t y = 0; y < Alto; y++)
            for (int32_t x = ancho; x < s.Paso; x++) s.Fila(y)[x] = Relleno;
        const PixelesVallados vallado(s);
        for (auto [sobraX, sobraY] : sobras)
            for (bool desdeDentro : {false, true}) {
                const auto [sx, sw] = tramo(ancho, sobraX, desdeDentro);
                const auto [sy, sh] = tramo(Alto, sobraY, desdeDentro);
                for (const Forma& f : formas)
                    for (Rop rop : Rops) {
                        const int32_t w = f.Lado(sw), h = f.Lado(sh);
                        Superficie a(w + 5, h + 4), b(w + 5, h + 4), c(w + 5, h + 4);
                        Rellena(a, semilla);
                        Rellena(b, semilla);
                        Rellena(c, semilla);
                        semilla++;
                        StretchBlt(a, 3, 2, w, h, s, sx, sy, sw, sh, rop);
                        EstiraReferencia(b, 3, 2, w, h, s, sx, sy, sw, sh, rop);
                        std::ostringstream caso;
                        caso << f.Nombre << ", " << Nombre(rop) << ", " << sw << "x" << sh << " from " << sx << ","
                             << sy << " of a " << ancho << "x" << Alto << " picture";
                        ASSERT_TRUE(Iguales(a, b)) << caso.str();
                        EstiraVista(VistaDe(c), 3, 2, w, h, vallado.V, sx, sy, sw, sh, rop);
                        ASSERT_TRUE(Iguales(c, b)) << caso.str() << " with rows unpadded";
                    }
            }
    }
}

TEST(Raster, LineaConGrosorYCaja) {
    Superficie s(40, 40, 0xFFFFFF);
    Linea(s, 5, 10, 30, 10, 0xFF0000);
    EXPECT_EQ(s.Pixel(5, 10), 0xFF0000u);
    EXPECT_EQ(s.Pixel(30, 10), 0xFF0000u);
    EXPECT_EQ(s.Pixel(17, 9), 0xFFFFFFu);
    EXPECT_EQ(s.Pixel(17, 11), 0xFFFFFFu);

    for (int32_t w : {2, 4, 5}) {
        Superficie t(60, 60, 0xFFFFFF);
        t.AnchoPluma = w;
        Linea(t, 10, 30, 50, 30, 0x00FF00);
        int32_t alto = 0;
        for (int32_t y = 0; y < 60; y++) alto += t.Pixel(30, y) == 0x00FF00;
        EXPECT_EQ(alto, w) << "pen " << w;
        Superficie u(60, 60, 0xFFFFFF);
        u.AnchoPluma = w;
        Linea(u, 30, 5, 30, 55, 0x00FF00);
        int32_t ancho = 0;
        for (int32_t x = 0; x < 60; x++) ancho += u.Pixel(x, 30) == 0x00FF00;
        EXPECT_EQ(ancho, w) << "pen " << w;
    }
    // A diagonal goes corner to corner; lines far outside or huge change nothing outside.
    Superficie d(20, 20, 0);
    Linea(d, 0, 0, 19, 19, 0xFFFFFF);
    for (int32_t i = 0; i < 20; i++) EXPECT_EQ(d.Pixel(i, i), 0xFFFFFFu);
    Superficie e(20, 20, 0);
    e.AnchoPluma = 5;
    Linea(e, -1000000, 10, 1000000, 10, 0x0000FF);
    EXPECT_EQ(e.Pixel(0, 10), 0x0000FFu);
    EXPECT_EQ(e.Pixel(19, 12), 0x0000FFu);
    EXPECT_EQ(e.Pixel(19, 13), 0u);
    Linea(e, -100, -100, -50, -20, 0xFFFFFF);

    Superficie c(10, 10, 0);
    Caja(c, 7, 6, 2, 3, 0x123456);  // corners in any order, both included
    int n = 0;
    for (int32_t y = 0; y < 10; y++)
        for (int32_t x = 0; x < 10; x++) n += c.Pixel(x, y) == 0x123456;
    EXPECT_EQ(n, 6 * 4);
    EXPECT_EQ(c.Pixel(7, 6), 0x123456u);
    Caja(c, -5, -5, 100, 0, 0xFFFFFF);
    EXPECT_EQ(c.Pixel(9, 0), 0xFFFFFFu);
    EXPECT_EQ(c.Pixel(9, 1), 0u);
}

TEST(Raster, ColoresDeConsolaEInstantanea) {
    EXPECT_EQ(ColorConsola(0), RGB(0, 0, 0));
    EXPECT_EQ(ColorConsola(8), RGB(128, 128, 128));
    EXPECT_EQ(ColorConsola(11), RGB(0, 255, 255));
    EXPECT_EQ(ColorConsola(15), RGB(255, 255, 255));

    Superficie s(30, 20);
    Rellena(s, 9);
    Imagen i = Instantanea(s);
    Color antes = s.Pixel(3, 4);
    Caja(s, 0, 0, 29, 19, 0);
    ASSERT_EQ(i->Ancho, 30);
    ASSERT_EQ(i->Alto, 20);
    EXPECT_EQ(i->Pixel(3, 4), antes);
}

// The frame copy that goes to the view and the screen in one pass: every alignment of the two
// places (the streaming stores need 16 bytes), every width class, neighbours untouched.
TEST(Raster, CopiaDobleEnCadaAlineacion) {
    for (int32_t ax : {0, 1, 3, 4})
        for (int32_t bx : {0, 2, 5})
            for (int32_t ancho : AnchosDeFila) {
                Superficie origen(ancho + 6, 9);
                Rellena(origen, uint32_t(7 + ancho));
                Superficie a(ancho + 6, 12, RGB(1, 1, 1)), b(ancho + 8, 14, RGB(2, 2, 2));
                Superficie ra(ancho + 6, 12, RGB(1, 1, 1)), rb(ancho + 8, 14, RGB(2, 2, 2));
                CopiaDoble(VistaDe(a), ax, 2, VistaDe(b), bx, 3, ancho, 7, VistaDe(origen), 5, 1);
                BitBltReferencia(ra, ax, 2, ancho, 7, origen, 5, 1, Rop::SRCCOPY);
                BitBltReferencia(rb, bx, 3, ancho, 7, origen, 5, 1, Rop::SRCCOPY);
                EXPECT_TRUE(Iguales(a, ra)) << ax << " " << bx << " " << ancho;
                EXPECT_TRUE(Iguales(b, rb)) << ax << " " << bx << " " << ancho;
            }
}

// The screen skips a whole copy that repeats the last one when neither surface's Version moved:
// every way of writing pixels must raise the written surface's Version, and reading must not
// raise the source's.
TEST(Raster, TodaEscrituraSubeLaVersionYLeerNo) {
    struct Caso {
        const char* Nombre;
        std::function<void(Superficie& d, const Superficie& s)> Escribe;
    };
    const Caso casos[] = {
        {"BitBlt", [](Superficie& d, const Superficie& s) { BitBlt(d, 0, 0, 8, 8, s, 0, 0, Rop::SRCCOPY); }},
        {"StretchBlt", [](Superficie& d, const Superficie& s) { StretchBlt(d, 0, 0, 8, 8, s, 0, 0, 4, 4, Rop::SRCAND); }},
        {"Linea", [](Superficie& d, const Superficie&) { Linea(d, 0, 0, 7, 7, 1); }},
        {"Caja", [](Superficie& d, const Superficie&) { Caja(d, 1, 1, 2, 2, 1); }},
        {"PonPixel", [](Superficie& d, const Superficie&) { d.PonPixel(3, 3, 1); }},
        {"Fila", [](Superficie& d, const Superficie&) { d.Fila(2)[0] = 1; }},
        {"Crea", [](Superficie& d, const Superficie&) { d.Crea(8, 8, 1); }},
        {"Px y MarcaCambio", [](Superficie& d, const Superficie&) {
             d.Px[0] = 1;
             MarcaCambio(d, 0, 0, 1, 1);
         }},
        {"moverla", [](Superficie& d, const Superficie&) { d = Superficie(8, 8, 1); }},
    };
    for (const Caso& c : casos) {
        Superficie d(8, 8), s(8, 8, 0);
        const uint64_t vd = d.Version, vs = s.Version;
        c.Escribe(d, s);
        EXPECT_GT(d.Version, vd) << c.Nombre;
        EXPECT_EQ(s.Version, vs) << c.Nombre;
    }
}
