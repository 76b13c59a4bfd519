// Placeholder pictures of FormSprites: right sizes, plain white, until its painter lands.
#include <mutex>

#include "assets/formularios.h"
#include "assets/hojas_panel.h"

namespace {
TipoFormSprites* f = nullptr;
std::once_flag pintado;
}  // namespace

TipoFormSprites& FormSprites() {
    std::call_once(pintado, [] {
        f = new TipoFormSprites;
        f->FondoPorcentaje.Crea(50, 43);
        f->DronInicio.Crea(130, 65);
        f->Dronito.Crea(136, 34);
        f->Dron.Crea(520, 195);
        PintaHojaNumeros(f->Numeros);
        f->TiraBarca.Crea(912, 171);
        f->Pincho.Crea(195, 65);
        f->Gaviotita.Crea(14, 12);
        f->GenteCayendo.Crea(882, 147);
        f->SpriEscalera.Crea(80, 40);
        f->Pajaros.Crea(300, 75);
        f->TrenitoE.Crea(26, 3);
        f->TrenitoO.Crea(26, 3);
        f->TiraPuente.Crea(220, 88);
        f->TiraTren.Crea(476, 81);
        f->TiragenteM.Crea(400, 100);
        f->TiraGenteP.Crea(400, 100);
        f->VehiculitoEO.Crea(6, 2);
        f->VehiculitoNS.Crea(2, 6);
        f->Gentita.Crea(3, 3);
        f->AngarInterior.Crea(160, 160);
        f->AngarExterior.Crea(160, 160);
        f->Semaforos.Crea(112, 134);
        PintaHojaBarras(f->Barras);
        f->BarreraH.Crea(1105, 162);
        f->FondoNumerosMoviles.Crea(100, 320);
        f->FondoNumeros.Crea(130, 450);
        PintaHojaLetras(f->Letras);
        f->BarreraV.Crea(162, 1105);
        for (int i = 0; i < 9; i++) {
            int a = i == 0 ? 32 : 24, l = i == 0 ? 96 : (i <= 4 ? 56 : 48);
            f->VehiculoN[i].Crea(a, l); f->VehiculoS[i].Crea(a, l);
            f->VehiculoE[i].Crea(l, a); f->VehiculoO[i].Crea(l, a);
        }
    });
    return *f;
}
