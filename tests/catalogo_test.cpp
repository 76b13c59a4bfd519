// The pictures the build wrote beside the game are what the painters paint now, pixel for pixel,
// and a picture file that cannot be used is refused with one line naming it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "assets/catalogo.h"
#include "tests/apoyo/fifo.h"

namespace {

namespace fs = std::filesystem;

fs::path CarpetaDeLaBuild() { return fs::path(CarpetaBinario()) / CarpetaDibujos; }

// Where two pictures first differ, or "" when they are the same.
std::string Diferencia(const Superficie& a, const Superficie& b) {
    if (a.Ancho != b.Ancho || a.Alto != b.Alto)
        return std::to_string(a.Ancho) + " x " + std::to_string(a.Alto) + " against " + std::to_string(b.Ancho) +
               " x " + std::to_string(b.Alto);
    for (int32_t y = 0; y < a.Alto; y++)
        for (int32_t x = 0; x < a.Ancho; x++)
            if (a.Pixel(x, y) != b.Pixel(x, y)) {
                char t[96];
                std::snprintf(t, sizeof t, "pixel (%d, %d): painted %06X, in the file %06X", x, y, a.Pixel(x, y),
                              b.Pixel(x, y));
                return t;
            }
    return "";
}

// Every holder painted afresh against the files the build wrote: a painter changed since the
// build, or a build that stopped writing a picture, shows here.
TEST(Catalogo, LosArchivosSonLoQuePintanLosPintores) {
    PorCadaFormulario([]<class T>(const char* nombre) {
        SCOPED_TRACE(nombre);
        auto pintado = std::make_unique<T>(), cargado = std::make_unique<T>();
        const Receta p = RecetaDe(*pintado), c = RecetaDe(*cargado);
        PintaReceta(p);
        std::string error;
        ASSERT_TRUE(CargaReceta(c, CarpetaDeLaBuild().string(), error)) << error;
        ASSERT_EQ(p.Piezas.size(), c.Piezas.size());
        for (size_t i = 0; i < p.Piezas.size(); i++)
            EXPECT_EQ(Diferencia(*p.Piezas[i].Dibujo, *c.Piezas[i].Dibujo), "") << p.Piezas[i].Nombre;
    });
}

// The main window's background, which the build paints from the holders and the window shows
// before they are loaded.
TEST(Catalogo, ElFondoDeLaVentanaEsLoQuePintaSuPintor) {
    Superficie pintado(1920, 1080), cargado;
    PintaFondoPrincipal(pintado);
    CargaFondoPrincipal(cargado);
    EXPECT_EQ(Diferencia(pintado, cargado), "");
}

// One picture spoiled in a folder that otherwise holds the build's own: the holder is refused
// with one line naming that file and the fault, whatever the fault.
TEST(Catalogo, UnaImagenQueNoSirveSeNombraEnUnaLinea) {
    const std::string victima = "FormOvnis.TiraOvni.bmp";
    std::unique_ptr<FifoConRescate> fifo;
    struct Caso {
        const char* nombre;
        std::function<void(const fs::path&)> estropea;
        const char* dice;
    } casos[] = {
        {"missing", [](const fs::path&) {}, "cannot open"},
        {"not a BMP", [](const fs::path& f) { std::ofstream(f) << "no es una imagen"; }, "not a BMP file"},
        {"another size",
         [](const fs::path& f) {
             Superficie pequena(64, 64);
             GuardaBMP(pequena, f.string());
         },
         "it must be 325 x 650"},
        {"cut short",
         [&](const fs::path& f) {
             fs::copy_file(CarpetaDeLaBuild() / victima, f);
             fs::resize_file(f, fs::file_size(f) / 2);
         },
         "truncated"},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "not a regular file"},
        // Rescued: a reader that waits on it gets an empty file after a while, not a hang.
        {"a FIFO",
         [&](const fs::path& f) {
             fifo = std::make_unique<FifoConRescate>(f.string());
             EXPECT_TRUE(fifo->Creada);
         },
         "not a regular file"},
    };
    const fs::path dir = fs::temp_directory_path() / ("catalogo_malo_" + std::to_string(getpid()));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const auto& e : fs::directory_iterator(CarpetaDeLaBuild()))
            if (e.path().filename() != victima) fs::create_symlink(e.path(), dir / e.path().filename());
        caso.estropea(dir / victima);
        TipoFormOvnis f;
        std::string error;
        const auto inicio = std::chrono::steady_clock::now();
        EXPECT_FALSE(CargaReceta(RecetaDe(f), dir.string(), error));
        // Refused at once: the FIFO's rescue comes only after 5 s.
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(4)) << "it waited";
        EXPECT_NE(error.find((dir / victima).string() + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(caso.dice), std::string::npos) << error;
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 0) << error;
        fifo.reset();
    }
    fs::remove_all(dir);
}

}  // namespace
