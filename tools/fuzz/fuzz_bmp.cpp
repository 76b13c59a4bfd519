// Fuzz target for the BMP reader, from memory: a picture it accepts has the size its header
// gives and fits in the bytes; anything else is one line naming the file.
#include <cstdint>
#include <span>
#include <string>

#include "platform/plataforma.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam) {
    Superficie s;
    std::string error;
    if (!CargaBMPDeMemoria(s, {datos, tam}, "prueba.bmp", error)) {
        if (error.rfind("prueba.bmp: ", 0) != 0 || error.find('\n') != std::string::npos) __builtin_trap();
        return 0;
    }
    // Three bytes a pixel at least must have been there.
    if (s.Ancho <= 0 || s.Alto <= 0 || uint64_t(s.Ancho) * 3 * uint64_t(s.Alto) > tam) __builtin_trap();
    return 0;
}
