// FormSprites: town life, the panel's sheets, drones, the force field and the hangar; the town
// pieces come from the town's own painters so both always match.
#include <functional>
#include <iterator>

#include "assets/catalogo.h"
#include "assets/hojas_gente.h"
#include "assets/hojas_panel.h"
#include "assets/hojas_trafico.h"
#include "assets/hojas_vuelo.h"
#include "assets/piezas_ciudad.h"
#include "platform/paralelo.h"

// Describes how the pictures of one TipoFormSprites come to be, without painting anything itself.
// In the returned Receta, Piezas lists the painted pictures with name, surface and size, Pinta
// runs their painters, and Completa creates the four working buffers that have no entry in Piezas.
// Both lambdas keep a plain pointer to the holder, so the holder must outlive the recipe. A new
// painted picture needs an entry in Piezas and a painter call in just one group of Pinta.
Receta RecetaDe(TipoFormSprites& formulario) {
    TipoFormSprites* f = &formulario;
    Receta r;
    r.Piezas = {
        {"FormSprites.DronInicio", &f->DronInicio, 130, 65},
        {"FormSprites.Dronito", &f->Dronito, 136, 34},
        {"FormSprites.Dron", &f->Dron, 520, 195},
        {"FormSprites.Numeros", &f->Numeros, 36, 280},
        {"FormSprites.TiraBarca", &f->TiraBarca, 912, 171},
        {"FormSprites.Pincho", &f->Pincho, 195, 65},
        {"FormSprites.GenteCayendo", &f->GenteCayendo, 882, 147},
        {"FormSprites.SpriEscalera", &f->SpriEscalera, 80, 40},
        {"FormSprites.Pajaros", &f->Pajaros, 300, 75},
        {"FormSprites.TrenitoE", &f->TrenitoE, 26, 3},
        {"FormSprites.TrenitoO", &f->TrenitoO, 26, 3},
        {"FormSprites.TiraPuente", &f->TiraPuente, 220, 88},
        {"FormSprites.TiraTren", &f->TiraTren, 476, 81},
        {"FormSprites.TiragenteM", &f->TiragenteM, 400, 100},
        {"FormSprites.TiraGenteP", &f->TiraGenteP, 400, 100},
        {"FormSprites.VehiculitoEO", &f->VehiculitoEO, 6, 2},
        {"FormSprites.VehiculitoNS", &f->VehiculitoNS, 2, 6},
        {"FormSprites.Gentita", &f->Gentita, 3, 3},
        {"FormSprites.AngarInterior", &f->AngarInterior, 160, 160},
        {"FormSprites.AngarExterior", &f->AngarExterior, 160, 160},
        {"FormSprites.Semaforos", &f->Semaforos, 112, 134},
        {"FormSprites.Barras", &f->Barras, 384, 1000},
        {"FormSprites.BarreraH", &f->BarreraH, 1105, 162},
        {"FormSprites.Letras", &f->Letras, 197, 806},
        {"FormSprites.BarreraV", &f->BarreraV, 162, 1105},
    };
    // Has to follow the assignment above, which replaces the whole list and would drop vehicle
    // entries added earlier.
    PiezasVehiculos(r.Piezas, "FormSprites", f->VehiculoN, f->VehiculoS, f->VehiculoE, f->VehiculoO);

    // Four groups of independent sheets, painted side by side.
    r.Pinta = [f] {
        // The groups may run at the same time, so no surface appears in two of them; a painter
        // that reads another sheet would have to sit after it in the same group. std::function
        // gives the differently typed lambdas one array type.
        const std::function<void()> grupos[] = {
            [f] {
                PintaHojaBarras(f->Barras);
                PintaHojaNumeros(f->Numeros);
                PintaHojaLetras(f->Letras);
                PintaVehiculos(f->VehiculoN, f->VehiculoS, f->VehiculoE, f->VehiculoO);
                PintaHojaSemaforos(f->Semaforos);
                PintaMarcasMapita(f->VehiculitoEO, f->VehiculitoNS, f->Gentita, f->TrenitoO, f->TrenitoE);
            },
            [f] {
                PintaHojaBarcas(f->TiraBarca);
                PintaHojaPajaros(f->Pajaros);
                PintaHojasBarrera(f->BarreraH, f->BarreraV);
            },
            [f] {
                PintaHojasDron(f->Dron, f->DronInicio, f->Dronito);
                PintaHojaTrenes(f->TiraTren);
                PintaTiraPuente(f->TiraPuente, false);
                PintaSpriEscalera(f->SpriEscalera, false);
                PintaPincho(f->Pincho, false);
                PintaAngarExterior(f->AngarExterior);
                PintaAngarInterior(f->AngarInterior);
            },
            [f] {
                // Both sheets are 400 x 100, so swapping the arguments would pass any size check
                // and only show on screen.
                PintaHojasGente(f->TiraGenteP, f->TiragenteM);
                PintaHojaGenteCayendo(f->GenteCayendo);
            },
        };
        constexpr int n = int(std::size(grupos));
        // The lambda refers to the local array grupos, so every call has to finish before Pinta
        // returns. The count follows the array, so a fifth group needs no change here.
        EnParalelo(n, [&](int i) { grupos[i](); }, n);
    };
    // Buffers the panel fills at start-up; the birds' mini-map dash is cut from Gaviotita.
    r.Completa = [f] {
        f->FondoPorcentaje.Crea(50, 43);
        f->FondoNumeros.Crea(130, 450);
        f->FondoNumerosMoviles.Crea(100, 320);
        f->Gaviotita.Crea(14, 12, RGB(255, 255, 255));
    };
    return r;
}
