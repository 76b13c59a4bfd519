// Developer tool: how shadows, the light clouds and the storm treat the town picture. Applies
// the view's raster rules to every distinct colour of the painted town (natural look), weighted
// by its pixels, and prints the share that reads right under each, and the worst colours.
//   mide_luces [peores]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "assets/formularios.h"
#include "assets/luces.h"
#include "assets/mapa.h"
#include "platform/plataforma.h"

namespace {

void Informa(const char* que, const std::vector<ColorContado>& colores, double total, int peores,
             auto&& bien, auto&& cambia) {
    double si = 0;
    std::vector<ColorContado> mal;
    for (const ColorContado& k : colores) {
        if (bien(k.c)) si += k.n;
        else mal.push_back(k);
    }
    std::printf("%-22s %6.2f %%\n", que, 100 * si / total);
    std::sort(mal.begin(), mal.end(), [](const ColorContado& a, const ColorContado& b) { return a.n > b.n; });
    for (int i = 0; i < peores && i < int(mal.size()); i++) {
        const Color a = mal[size_t(i)].c, d = cambia(a);
        std::printf("    %6.3f %%  (%3d, %3d, %3d) -> (%3d, %3d, %3d)\n", 100 * mal[size_t(i)].n / total, Rojo(a),
                    Verde(a), Azul(a), Rojo(d), Verde(d), Azul(d));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int peores = argc > 1 ? std::atoi(argv[1]) : 8;
    Superficie ciudad;
    PintaCiudad(ciudad, false);
    const std::vector<ColorContado> colores = CuentaColores(ciudad);
    const double total = double(ciudad.Ancho) * ciudad.Alto;
    std::printf("%zu colours in the town\n", colores.size());

    // The greys the clouds are drawn with (white changes nothing).
    const TipoFormNubes& nubes = FormNubes();
    std::vector<int> claras, oscuras = GrisesDeNube(nubes.Nube1);
    for (const Superficie* s : {&nubes.Nube1, &nubes.Nube2, &nubes.Nube3})
        for (int g : GrisesDeNube(*s))
            if (std::find(claras.begin(), claras.end(), g) == claras.end()) claras.push_back(g);
    std::sort(claras.begin(), claras.end());

    Informa("shadow", colores, total, peores, SombraBuena, BajoSombra);
    char que[64];
    for (int g : claras) {
        std::snprintf(que, sizeof que, "light cloud grey %d", g);
        Informa(que, colores, total, peores, [g](Color c) { return NubeBuena(c, g); },
                [g](Color c) { return BajoNube(c, g); });
    }
    for (int g : oscuras) {
        std::snprintf(que, sizeof que, "storm grey %d", g);
        Informa(que, colores, total, peores, [g](Color c) { return TormentaBuena(c, g); },
                [g](Color c) { return BajoTormenta(c, g); });
    }
    return 0;
}
