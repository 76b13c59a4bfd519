// Loading and writing 24-bit BMP files, and the one-line errors for bad files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

#include "platform/interno.h"
#include "platform/plataforma.h"

namespace {

class BMP : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override {
        char plantilla[] = "/tmp/bmp_pruebaXXXXXX";
        dir = mkdtemp(plantilla);
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
    std::string Escribe(const std::string& nombre, const std::vector<uint8_t>& bytes) {
        std::string r = dir + "/" + nombre;
        std::ofstream(r, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return r;
    }
    std::vector<uint8_t> Lee(const std::string& ruta) {
        std::ifstream f(ruta, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
    }
};

void Pon32(std::vector<uint8_t>& b, size_t i, uint32_t v) {
    for (int k = 0; k < 4; k++) b[i + k] = uint8_t(v >> (8 * k));
}

}  // namespace

TEST_F(BMP, GuardaYCargaDeAbajoArribaYDeArribaAbajo) {
    Superficie s(5, 3);  // 15 bytes a row: padded to 16
    for (int32_t y = 0; y < 3; y++)
        for (int32_t x = 0; x < 5; x++) s.PonPixel(x, y, RGB(x * 40, y * 90, 7 + 31 * x + y));
    std::string ruta = dir + "/a.bmp";
    ASSERT_TRUE(GuardaBMP(s, ruta));
    Superficie c(1, 1);
    c.Izquierda = 12;
    std::string error = "x";
    ASSERT_TRUE(CargaBMP(c, ruta, error)) << error;
    EXPECT_TRUE(error.empty());
    ASSERT_EQ(c.Ancho, 5);
    ASSERT_EQ(c.Alto, 3);
    EXPECT_EQ(c.Izquierda, 12);
    for (int32_t y = 0; y < 3; y++)
        for (int32_t x = 0; x < 5; x++) EXPECT_EQ(c.Pixel(x, y), s.Pixel(x, y));

    // The same file with a negative height stores its rows from the top.
    std::vector<uint8_t> b = Lee(ruta);
    std::vector<uint8_t> t = b;
    Pon32(t, 22, uint32_t(-3));
    for (int f = 0; f < 3; f++) std::copy_n(b.begin() + 54 + 16 * (2 - f), 16, t.begin() + 54 + 16 * f);
    Superficie d;
    ASSERT_TRUE(CargaBMP(d, Escribe("arriba.bmp", t), error)) << error;
    for (int32_t y = 0; y < 3; y++)
        for (int32_t x = 0; x < 5; x++) EXPECT_EQ(d.Pixel(x, y), s.Pixel(x, y));

    // Some writers leave out the last row's padding; its pixels are all there.
    std::vector<uint8_t> sinRelleno(b.begin(), b.end() - 1);
    Superficie p;
    ASSERT_TRUE(CargaBMP(p, Escribe("sin_relleno.bmp", sinRelleno), error)) << error;
    for (int32_t y = 0; y < 3; y++)
        for (int32_t x = 0; x < 5; x++) EXPECT_EQ(p.Pixel(x, y), s.Pixel(x, y));

    // A Windows-style path with backslashes names the same file.
    Superficie e;
    EXPECT_TRUE(CargaBMP(e, dir + "\\a.bmp", error, 5, 3)) << error;

    // From memory, the same picture; the name given heads the errors.
    Superficie m;
    ASSERT_TRUE(CargaBMPDeMemoria(m, t, "arriba.bmp", error)) << error;
    for (int32_t y = 0; y < 3; y++)
        for (int32_t x = 0; x < 5; x++) EXPECT_EQ(m.Pixel(x, y), s.Pixel(x, y));
    t.resize(60);
    EXPECT_FALSE(CargaBMPDeMemoria(m, t, "arriba.bmp", error));
    EXPECT_EQ(error, "arriba.bmp: truncated: 60 bytes, the image needs 102");
    EXPECT_EQ(m.Ancho, 5);
}

TEST_F(BMP, ErroresClarosYSuperficieIntacta) {
    Superficie s(4, 2);
    ASSERT_TRUE(GuardaBMP(s, dir + "/bueno.bmp"));
    std::vector<uint8_t> bueno = Lee(dir + "/bueno.bmp");

    std::vector<uint8_t> bits32 = bueno;
    bits32[28] = 32;
    std::vector<uint8_t> corto(bueno.begin(), bueno.end() - 10);
    std::vector<uint8_t> cero = bueno;
    Pon32(cero, 18, 0);
    std::vector<uint8_t> enorme = bueno;
    Pon32(enorme, 18, 100000);
    std::vector<uint8_t> comprimido = bueno;
    comprimido[30] = 1;
    std::vector<uint8_t> tamCabecera = bueno;
    Pon32(tamCabecera, 14, 0xFFFFFFFF);
    std::vector<uint8_t> offset = bueno;
    Pon32(offset, 10, 20);

    struct Caso {
        std::string ruta, palabra;
        int32_t ancho = 0, alto = 0;  // the size the caller needs, if any
    } casos[] = {
        {dir + "/no_existe.bmp", "cannot open (No such file or directory)"},
        {dir, "not a regular file (a directory)"},
        {dir + "/bueno.bmp", "the image is 4 x 2, it must be 4 x 3", 4, 3},
        {dir + "/bueno.bmp", "the image is 4 x 2, it must be 6400 x 6400", 6400, 6400},
        {Escribe("texto.bmp", {'h', 'o', 'l', 'a'}), "not a BMP"},
        {Escribe("vacio.bmp", {}), "not a BMP"},
        {Escribe("bits32.bmp", bits32), "not a 24-bit"},
        {Escribe("comprimido.bmp", comprimido), "compressed"},
        {Escribe("corto.bmp", corto), "truncated"},
        {Escribe("cabecera.bmp", std::vector<uint8_t>(bueno.begin(), bueno.begin() + 30)), "truncated"},
        {Escribe("cero.bmp", cero), "size"},
        {Escribe("enorme.bmp", enorme), "size"},
        {Escribe("tam_cabecera.bmp", tamCabecera), "bad header size 4294967295"},
        {Escribe("offset.bmp", offset), "bad pixel data offset 20 (the header ends at 54)"},
    };
    for (const Caso& c : casos) {
        Superficie d(3, 3, 0x112233);
        std::string error;
        EXPECT_FALSE(CargaBMP(d, c.ruta, error, c.ancho, c.alto)) << c.ruta;
        EXPECT_NE(error.find(c.ruta), std::string::npos) << error;
        EXPECT_NE(error.find(c.palabra), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(d.Ancho, 3);
        EXPECT_EQ(d.Pixel(2, 2), 0x112233u);
    }
}

namespace {

// The length the file is cut to between the header check and the pixel reads.
uintmax_t LargoTrasCabecera = 0;
void CortaTrasCabecera(const std::string& ruta) { std::filesystem::resize_file(ruta, LargoTrasCabecera); }

struct CorteTrasCabecera {
    CorteTrasCabecera() { TrasCabeceraBMP = CortaTrasCabecera; }
    ~CorteTrasCabecera() { TrasCabeceraBMP = nullptr; }
};

}  // namespace

// A file whose header was found sound and long enough, then cut before its pixels are read:
// an error that says so, never the rows the reader held from before shown as the picture. The
// large picture is read in bands and in two threads, so the short read comes in a worker.
TEST_F(BMP, ArchivoQueEncogeTrasLaCabeceraNoDejaFilasViejas) {
    struct Tam {
        int32_t ancho, alto;
    } tams[] = {{5, 3}, {2400, 2400}};
    for (const Tam& t : tams) {
        Superficie s(t.ancho, t.alto);
        for (int32_t y = 0; y < t.alto; y++)
            for (int32_t x = 0; x < t.ancho; x++) s.PonPixel(x, y, RGB(x * 7, y * 13, x + y));
        const std::string ruta = dir + "/encoge.bmp";
        ASSERT_TRUE(GuardaBMP(s, ruta));
        const std::vector<uint8_t> bueno = Lee(ruta);
        const size_t fila = (size_t(t.ancho) * 3 + 3) & ~size_t(3);
        const size_t cortes[] = {54, 54 + fila * size_t(t.alto) / 2, bueno.size() - fila};
        CorteTrasCabecera corte;
        for (size_t largo : cortes) {
            Escribe("encoge.bmp", bueno);
            LargoTrasCabecera = largo;
            Superficie d(3, 3, 0x112233);
            std::string error;
            const std::string caso = std::to_string(t.ancho) + " x " + std::to_string(t.alto) + " cut to " +
                                     std::to_string(largo) + " bytes";
            EXPECT_FALSE(CargaBMP(d, ruta, error)) << caso << ": read as a whole picture";
            EXPECT_EQ(error, ruta + ": cut short while it was read") << caso;
            EXPECT_EQ(d.Ancho, 3) << caso;
            EXPECT_EQ(d.Pixel(2, 2), 0x112233u) << caso;
        }
        // Left whole, the same file reads back pixel for pixel.
        Escribe("encoge.bmp", bueno);
        LargoTrasCabecera = bueno.size();
        Superficie d;
        std::string error;
        ASSERT_TRUE(CargaBMP(d, ruta, error)) << error;
        ASSERT_EQ(d.Alto, t.alto);
        int32_t distintos = 0;
        for (int32_t y = 0; y < t.alto; y++)
            for (int32_t x = 0; x < t.ancho; x++) distintos += d.Pixel(x, y) != s.Pixel(x, y);
        EXPECT_EQ(distintos, 0) << t.ancho << " x " << t.alto;
    }
}
