// Test-only helper for the end-to-end scripts: finds where in a large picture (a 24-bit BMP) a
// region of a screenshot (a binary PPM) was copied from, and says how whole it is there.
// Usage: compara_vista <screenshot.ppm> <WxH+X+Y> <picture.bmp>
// Prints "<x> <y> <pixels that differ> <rows mostly different>"; status 1 when no place fits.
// The actors drawn over the view differ in small patches; rows of another place, or never
// filled, differ along most of their width.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Imagen {
    int32_t Ancho = 0, Alto = 0;
    std::vector<uint32_t> Px;  // 0xRRGGBB, rows from the top
    uint32_t En(int32_t x, int32_t y) const { return Px[size_t(y) * size_t(Ancho) + size_t(x)]; }
};

std::vector<uint8_t> LeeArchivo(const char* ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

[[noreturn]] void Falla(const std::string& que) {
    std::cerr << "compara_vista: " << que << "\n";
    std::exit(1);
}

Imagen LeePPM(const char* ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::string magia;
    int32_t maximo = 0;
    Imagen im;
    f >> magia >> im.Ancho >> im.Alto >> maximo;
    f.get();
    if (!f || magia != "P6" || maximo != 255 || im.Ancho <= 0 || im.Alto <= 0)
        Falla(std::string(ruta) + ": not an 8-bit binary PPM");
    std::vector<uint8_t> b(size_t(im.Ancho) * size_t(im.Alto) * 3);
    if (!f.read(reinterpret_cast<char*>(b.data()), std::streamsize(b.size()))) Falla(std::string(ruta) + ": cut short");
    im.Px.resize(size_t(im.Ancho) * size_t(im.Alto));
    for (size_t i = 0; i < im.Px.size(); i++) im.Px[i] = uint32_t(b[3 * i]) << 16 | uint32_t(b[3 * i + 1]) << 8 | b[3 * i + 2];
    return im;
}

uint32_t Lee32(const std::vector<uint8_t>& b, size_t p) {
    return uint32_t(b[p]) | uint32_t(b[p + 1]) << 8 | uint32_t(b[p + 2]) << 16 | uint32_t(b[p + 3]) << 24;
}

// Only what the map writer makes: uncompressed 24-bit, rows from the bottom.
Imagen LeeBMP(const char* ruta) {
    std::vector<uint8_t> b = LeeArchivo(ruta);
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || b[28] != 24) Falla(std::string(ruta) + ": not a 24-bit BMP");
    Imagen im;
    const size_t inicio = Lee32(b, 10);
    im.Ancho = int32_t(Lee32(b, 18));
    im.Alto = int32_t(Lee32(b, 22));
    if (im.Ancho <= 0 || im.Alto <= 0) Falla(std::string(ruta) + ": not a bottom-up BMP");
    const size_t fila = (size_t(im.Ancho) * 3 + 3) & ~size_t(3);
    if (b.size() < inicio + fila * size_t(im.Alto)) Falla(std::string(ruta) + ": cut short");
    im.Px.resize(size_t(im.Ancho) * size_t(im.Alto));
    for (int32_t y = 0; y < im.Alto; y++) {
        const uint8_t* f = b.data() + inicio + fila * size_t(im.Alto - 1 - y);
        for (int32_t x = 0; x < im.Ancho; x++)
            im.Px[size_t(y) * size_t(im.Ancho) + size_t(x)] = uint32_t(f[3 * x + 2]) << 16 | uint32_t(f[3 * x + 1]) << 8 | f[3 * x];
    }
    return im;
}

struct Punto {
    int32_t X, Y;
};

// Points spread evenly over a w x h region, n a side.
std::vector<Punto> Rejilla(int32_t w, int32_t h, int32_t n) {
    std::vector<Punto> p;
    for (int32_t j = 0; j < n; j++)
        for (int32_t i = 0; i < n; i++) p.push_back({(2 * i + 1) * w / (2 * n), (2 * j + 1) * h / (2 * n)});
    return p;
}

// Points of the view that differ from the picture placed at (ox, oy); stops past `tope`.
int32_t Diferencias(const Imagen& vista, const Imagen& mapa, int32_t ox, int32_t oy, const std::vector<Punto>& puntos,
                    int32_t tope) {
    int32_t d = 0;
    for (const Punto& p : puntos)
        if (vista.En(p.X, p.Y) != mapa.En(ox + p.X, oy + p.Y) && ++d > tope) break;
    return d;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) Falla("usage: compara_vista <screenshot.ppm> <WxH+X+Y> <picture.bmp>");
    int32_t w = 0, h = 0, rx = 0, ry = 0;
    if (std::sscanf(argv[2], "%dx%d+%d+%d", &w, &h, &rx, &ry) != 4) Falla(std::string("bad region ") + argv[2]);
    const Imagen foto = LeePPM(argv[1]);
    const Imagen mapa = LeeBMP(argv[3]);
    if (w <= 0 || h <= 0 || rx < 0 || ry < 0 || rx + w > foto.Ancho || ry + h > foto.Alto || w > mapa.Ancho || h > mapa.Alto)
        Falla(std::string("the region ") + argv[2] + " does not fit");
    Imagen vista;
    vista.Ancho = w;
    vista.Alto = h;
    for (int32_t y = 0; y < h; y++)
        for (int32_t x = 0; x < w; x++) vista.Px.push_back(foto.En(rx + x, ry + y));

    // Every place, first on a few points, then on more at the places those let through; the
    // town is drawn in blocks of a few pixels, so places a row or two apart can tie there, and
    // the closest ones are then told apart on every pixel.
    const std::vector<Punto> pocos = Rejilla(w, h, 8), muchos = Rejilla(w, h, 32);
    const int32_t topePocos = int32_t(pocos.size()) / 8, topeMuchos = int32_t(muchos.size()) / 10;
    struct Lugar {
        int32_t X, Y, D;
    };
    std::vector<Lugar> lugares;
    for (int32_t oy = 0; oy + h <= mapa.Alto; oy++)
        for (int32_t ox = 0; ox + w <= mapa.Ancho; ox++) {
            if (Diferencias(vista, mapa, ox, oy, pocos, topePocos) > topePocos) continue;
            const int32_t d = Diferencias(vista, mapa, ox, oy, muchos, topeMuchos);
            if (d <= topeMuchos) lugares.push_back({ox, oy, d});
        }
    if (lugares.empty()) Falla("no place in the picture looks like the view");
    std::sort(lugares.begin(), lugares.end(), [](const Lugar& a, const Lugar& b) { return a.D < b.D; });
    lugares.resize(std::min<size_t>(lugares.size(), 64));

    int64_t distintos = -1;
    int32_t filasMalas = 0, mejorX = 0, mejorY = 0;
    for (const Lugar& l : lugares) {
        int64_t total = 0;
        int32_t malas = 0;
        for (int32_t y = 0; y < h; y++) {
            int32_t fila = 0;
            for (int32_t x = 0; x < w; x++) fila += vista.En(x, y) != mapa.En(l.X + x, l.Y + y);
            total += fila;
            malas += 2 * fila > w;
        }
        if (distintos < 0 || total < distintos) distintos = total, filasMalas = malas, mejorX = l.X, mejorY = l.Y;
    }
    std::cout << mejorX << " " << mejorY << " " << distintos << " " << filasMalas << "\n";
}
