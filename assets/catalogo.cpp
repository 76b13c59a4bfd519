// Paints every picture holder at start-up, in parallel, so no frame pays for a first use.
#include <thread>
#include <vector>

#include "assets/formularios.h"

void PintaCatalogo() {
    std::vector<std::thread> hilos;
    hilos.emplace_back([] { FormMapa(); });
    hilos.emplace_back([] { FormSprites(); });
    hilos.emplace_back([] { FormSpritesSpectrum(); });
    hilos.emplace_back([] { FormNave(); });
    hilos.emplace_back([] { FormOvnis(); });
    hilos.emplace_back([] { FormNubes(); });
    hilos.emplace_back([] { FormNodriza(); });
    hilos.emplace_back([] { FormNodrizaV(); });
    for (auto& h : hilos) h.join();
}
