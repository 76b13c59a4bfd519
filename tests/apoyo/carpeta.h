// The folder start-up reads its files from, for tests that run the whole game.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/plataforma.h"

// A folder holding both files start-up reads: the generated ones of the build folder when
// they are there, else stand-ins of the right format (a blank map, a white town).
inline std::filesystem::path CarpetaConArchivos() {
    namespace fs = std::filesystem;
    static fs::path carpeta;
    if (!carpeta.empty()) return carpeta;
    if (fs::exists("MapaDim.map") && fs::exists("MapaSpectrum.bmp")) {
        carpeta = fs::current_path();
        return carpeta;
    }
    carpeta = fs::temp_directory_path() / ("arranque_prueba_" + std::to_string(getpid()));
    fs::create_directories(carpeta);
    std::ofstream m(carpeta / "MapaDim.map", std::ios::binary);
    const char cab[4] = {char(159), 0, char(159), 0};
    m.write(cab, 4);
    m.write(std::string(160 * 160, '\0').data(), 160 * 160);
    m.close();
    Superficie blanca(6400, 6400);
    GuardaBMP(blanca, (carpeta / "MapaSpectrum.bmp").string());
    return carpeta;
}

// Runs with the working folder changed, and puts it back.
struct EnCarpeta {
    std::filesystem::path antes = std::filesystem::current_path();
    explicit EnCarpeta(const std::filesystem::path& p) { std::filesystem::current_path(p); }
    ~EnCarpeta() { std::filesystem::current_path(antes); }
};
