// Fuzz target for the cell map reader and its analysis, from memory: every input is read,
// analysed and checked as start-up does. Built by CMake with a compiler that fuzzes (clang).
#include <cstdint>
#include <span>
#include <string>

#include "base/estado.h"
#include "game/mapa_celdas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam) {
    std::string error;
    if (!LeeMapaCeldasDeMemoria({datos, tam}, "MapaDim.map", error)) {
        if (error.empty() || error.find('\n') != std::string::npos) __builtin_trap();
        return 0;
    }
    BuscaEntradas();
    ClasificaMapa();
    BuscaCruces();
    const bool jugable = CompruebaMapa(error);
    if (jugable != (NumEntradas == 40 && NumCoordCruces >= 2 && NumCoordCruces <= 254)) __builtin_trap();
    return 0;
}
