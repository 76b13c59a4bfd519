// FormSprites: town life, the panel's sheets, drones, the force field and the hangar. Painted
// once, on first use; the town pieces come from the town's own painters so both always match.
#include <iterator>
#include <mutex>

#include "assets/formularios.h"
#include "assets/hojas_gente.h"
#include "assets/hojas_panel.h"
#include "assets/hojas_trafico.h"
#include "assets/hojas_vuelo.h"
#include "assets/piezas_ciudad.h"
#include "platform/paralelo.h"

namespace {
TipoFormSprites* f = nullptr;
std::once_flag pintado;
}  // namespace

TipoFormSprites& FormSprites() {
    std::call_once(pintado, [] {
        f = new TipoFormSprites;
        // Buffers the panel fills at start-up; the birds' mini-map dash is cut from Gaviotita.
        f->FondoPorcentaje.Crea(50, 43);
        f->FondoNumeros.Crea(130, 450);
        f->FondoNumerosMoviles.Crea(100, 320);
        f->Gaviotita.Crea(14, 12, RGB(255, 255, 255));

        // Four groups of independent sheets, painted side by side.
        void (*const grupos[])() = {
            [] {
                PintaHojaBarras(f->Barras);
                PintaHojaNumeros(f->Numeros);
                PintaHojaLetras(f->Letras);
                PintaVehiculos(f->VehiculoN, f->VehiculoS, f->VehiculoE, f->VehiculoO);
                PintaHojaSemaforos(f->Semaforos);
                PintaMarcasMapita(f->VehiculitoEO, f->VehiculitoNS, f->Gentita, f->TrenitoO, f->TrenitoE);
            },
            [] {
                PintaHojaBarcas(f->TiraBarca);
                PintaHojaPajaros(f->Pajaros);
                PintaHojasBarrera(f->BarreraH, f->BarreraV);
            },
            [] {
                PintaHojasDron(f->Dron, f->DronInicio, f->Dronito);
                PintaHojaTrenes(f->TiraTren);
                f->TiraPuente.Crea(220, 88);
                PintaTiraPuente(f->TiraPuente, false);
                f->SpriEscalera.Crea(80, 40);
                PintaSpriEscalera(f->SpriEscalera, false);
                f->Pincho.Crea(195, 65);
                PintaPincho(f->Pincho, false);
                f->AngarExterior.Crea(160, 160);
                PintaAngarExterior(f->AngarExterior);
                f->AngarInterior.Crea(160, 160);
                PintaAngarInterior(f->AngarInterior);
            },
            [] {
                PintaHojasGente(f->TiraGenteP, f->TiragenteM);
                PintaHojaGenteCayendo(f->GenteCayendo);
            },
        };
        constexpr int n = int(std::size(grupos));
        EnParalelo(n, [&](int i) { grupos[i](); }, n);
    });
    return *f;
}
