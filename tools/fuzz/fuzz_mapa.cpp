// Fuzz target for the cell map reader and its analysis (libFuzzer; built by fuzz_mapa.sh only).
// Every input is written as a map file, read, analysed and checked as start-up does.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "game/estado.h"
#include "game/mapa_celdas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam) {
    static const std::string ruta = "/tmp/fuzz_mapa_" + std::to_string(getpid()) + ".map";
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(datos, 1, tam, f);
    std::fclose(f);
    std::string error;
    if (LeeMapaCeldas(ruta, error)) {
        BuscaEntradas();
        ClasificaMapa();
        BuscaCruces();
        if (CompruebaMapa(error) && (NumEntradas != 40 || NumCoordCruces < 2 || NumCoordCruces > 254))
            __builtin_trap();
    }
    return 0;
}
