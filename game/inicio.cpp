// The game's start values, the start-up set-up and the level advance.
#include "game/inicio.h"

#include <string>

#include "assets/formularios.h"
#include "craft/misiles.h"
#include "base/estado.h"
#include "game/mapa_celdas.h"
#include "game/panel.h"
#include "base/rutinas.h"
#include "invaders/drones.h"
#include "invaders/nodrizas.h"
#include "invaders/ovnis.h"
#include "platform/plataforma.h"
#include "town/barcas.h"
#include "town/gente.h"
#include "town/vehiculos.h"

namespace {

// The search passes run only once the cell file has loaded, and the check comes last. A failure at
// either end leaves through ErrorArranque with the text that call put in `error`, so no actor is
// set up on a bad map.
void LeeMapa() {
    std::string error;
    if (!LeeMapaCeldas("MapaDim.map", error)) throw ErrorArranque(error);
    Llama("BuscaEntradas", BuscaEntradas);
    Llama("ClasificaMapa", ClasificaMapa);
    Llama("BuscaCruces", BuscaCruces);
    if (!CompruebaMapa(error)) throw ErrorArranque(error);
}

// The four lives icons: the craft of each colour pointing up.
void PintaVidas() {
    // Column 0 of the sheet is heading 0. The shared mask at row 260 is laid first, then craft i's
    // own row: icon 2 goes to x 1742 from row 130. DestruyeNave uses the same 1614 + 64 * n places
    // to wipe a lost craft's icon.
    const Superficie& nave = FormNave().TiraNave;
    for (int32_t i = 0; i <= 3; i++) {
        BitBlt(FormPrincipal.Lienzo, 1614 + 64 * i, 25, 64, 64, nave, 0, 260, Rop::MERGEPAINT);
        BitBlt(FormPrincipal.Lienzo, 1614 + 64 * i, 25, 64, 64, nave, 0, 65 * i, Rop::SRCAND);
    }
}

}  // namespace

void IniciaJuego() {
    std::string error;
    if (!CargaMapaSpectrum(CarpetaPrograma() + "/MapaSpectrum.bmp", error)) throw ErrorArranque(error);

    PanelX = 72;
    PanelY = 226;
    const Superficie& letras = FormSprites().Letras;
    BitBlt(FormPrincipal.Lienzo, PanelX, PanelY, 196, 402, letras, 0, 403, Rop::MERGEPAINT);
    BitBlt(FormPrincipal.Lienzo, PanelX, PanelY, 196, 402, letras, 0, 0, Rop::SRCAND);

    Tormenta = 0;
    PasadasNube1 = 0;
    TiradaRayo = 0;
    NumAves = 0;
    Nube1X = 1024;
    Nube2X = 340;
    Nube3X = 680;

    CuadroEscalera = 0;
    Alternancia = 0;
    VelocidadNave = 1;
    FaseSemaforo = 1;
    ContadorSemaforo = 0;
    TrenOesteX = 6400;
    TrenEsteX = 0;
    DisparosLaser = 0;
    NaveCaida = -1;
    PosSonar = 0;

    SiembraAleatorio();
    Jugando = -1;
    // Top-left corner that centres the 64-pixel craft: a 1024-pixel view gives 1024 / 2 - 32 =
    // 480.
    NaveX = int16_t(PicScroll.Ancho / 2 - 32);
    NaveY = int16_t(PicScroll.Alto / 2 - 32);

    Descargando = 0;
    NumPasajeros = 0;
    ContadorDescarga = 0;
    for (int i = 1; i <= 100; i++) Pasajeros[i] = 0;

    NumGente = 100;
    Libres = 100;
    Muertas = 0;
    Abducidas = 0;
    Salvadas = 0;

    Retardo = 100;
    ModoSpectrum = 0;
    NumOvnis = OvnisRestantes = 30;
    NumDrones = DronesRestantes = 20;
    // While this is -1, Esc skips the opening show; once it is 0, Esc ends the program.
    EnIntro = -1;
    PuntoReunion = 3200;
    Energia = Escudo = 100;
    Pausa = 0;
    NumBarcas = 6;
    NumNodrizas = 4;
    Fase = 1;
    UmbralPorcentaje = 50;

    LeeMapa();

    Llama("IniciaOvnis", IniciaOvnis);
    Llama("IniciaDrones", IniciaDrones);
    Llama("IniciaVehiculos", IniciaVehiculos);
    Llama("IniciaGente", IniciaGente);
    Llama("IniciaNodrizas", IniciaNodrizas);
    // Only the first mothership takes part in level 1; AvanzaFase wakes numbers 2 to 4, one per
    // level.
    Nodrizas[1].Inactiva = 0;
    Llama("IniciaBarcas", IniciaBarcas);
    Llama("IniciaBarras", IniciaBarras);
    Llama("IniciaMisiles", IniciaMisiles);

    // The panel's backgrounds, saved while the window holds the labels but no number yet.
    TipoFormSprites& sprites = FormSprites();
    // This patch lies inside the label art drawn above (x 72 to 268), so the labels must already
    // be on the window.
    BitBlt(sprites.FondoPorcentaje, 0, 0, 50, 43, FormPrincipal.Lienzo, PanelX + 22, PanelY + 246,
           Rop::SRCCOPY);
    BitBlt(sprites.FondoNumeros, 0, 0, 130, 450, FormPrincipal.Lienzo, PanelX + 200, PanelY,
           Rop::SRCCOPY);
    // The strip starts at x 1790, just right of the mothership icon, which ends at 1590 + 192 =
    // 1782.
    BitBlt(sprites.FondoNumerosMoviles, 0, 0, 100, 320, FormPrincipal.Lienzo, 1790, 150,
           Rop::SRCCOPY);

    PintaVidas();
    const Superficie& ovni = FormOvnis().TiraOvni;
    BitBlt(FormPrincipal.Lienzo, 1680, 160, 64, 64, ovni, 195, 0, Rop::MERGEPAINT);
    BitBlt(FormPrincipal.Lienzo, 1680, 160, 64, 64, ovni, 0, 0, Rop::SRCAND);
    BitBlt(FormPrincipal.Lienzo, 1680, 260, 64, 64, sprites.DronInicio, 65, 0, Rop::MERGEPAINT);
    BitBlt(FormPrincipal.Lienzo, 1680, 260, 64, 64, sprites.DronInicio, 0, 0, Rop::SRCAND);
    const Superficie& nodriza = FormNodrizaV().Nave;
    StretchBlt(FormPrincipal.Lienzo, 1590, 360, 192, 192, nodriza, 0, 401, 400, 400,
               Rop::MERGEPAINT);
    StretchBlt(FormPrincipal.Lienzo, 1590, 360, 192, 192, nodriza, 0, 0, 400, 400, Rop::SRCAND);

    RumboNave = 0;
}

void AvanzaFase() {
    Fase = uint8_t(Fase + 1);
    // Levels 1 to 4 use 50, 60, 70 and 80; level 5 replaces the sum with 0 below.
    UmbralPorcentaje += 10;

    NumGente = 100;
    Libres = 100;
    Muertas = Abducidas = Salvadas = Liberadas = 0;
    Energia = Escudo = 100;

    // UFOs run 30, 40, 50, 60 and drones 20, 30, 40, 50 over the first four levels.
    NumOvnis = uint8_t(NumOvnis + 10);
    OvnisRestantes = NumOvnis;
    NumDrones = uint8_t(NumDrones + 10);
    DronesRestantes = NumDrones;

    EnIntro = 0;

    // Whoever is still aboard belongs to the finished level and is counted nowhere any more.
    NumPasajeros = 0;
    // Left at -1, this would make PasoVuelo hold the next craft still.
    Descargando = 0;
    ContadorDescarga = 0;

    // The last level has no people, one UFO and 100 drones, the most CapturaDrones accepts. These
    // counts must be in place before the set-up calls below.
    if (Fase == 5) {
        UmbralPorcentaje = 0;
        NumGente = 0;
        Libres = 0;
        NumOvnis = OvnisRestantes = 1;
        NumDrones = DronesRestantes = 100;
    }

    Llama("IniciaDrones", IniciaDrones);
    Llama("IniciaOvnis", IniciaOvnis);

    if (Fase < 5) {
        Llama("IniciaGente", IniciaGente);
        Nodrizas[Fase].Inactiva = 0;
        Nodrizas[Fase].Viva = -1;
        Nodrizas[Fase].Marchada = 0;
    }

    PintaVidas();

    // VuelveAngar adds one before launching, so -1 makes the next craft number 0. Until then
    // SinNaveQueDibujar finds no valid craft and nothing is drawn.
    NaveActual = -1;
    NaveCaida = -1;

    switch (Fase) {
    // Each newcomer starts at a different corner of the 6400-pixel town: bottom left, top right,
    // then top left.
    case 2: Nodrizas[2].X = 0; Nodrizas[2].Y = 6400; break;
    case 3: Nodrizas[3].X = 6400; Nodrizas[3].Y = 0; break;
    case 4: Nodrizas[4].X = 0; Nodrizas[4].Y = 0; break;
    case 5:
        // All four motherships come back for the last level, so the count of destroyed ones
        // restarts too.
        for (int i = 1; i <= 4; i++) {
            Nodrizas[i].Viva = -1;
            Nodrizas[i].Marchada = 0;
        }
        NodrizasDestruidas = 0;
        break;
    default: break;
    }

    // The gauges are repainted last, when every count they could show has its new level's value.
    Llama("PintaBarraPersonas", PintaBarraPersonas);
    Llama("PintaEscudoEnergia", PintaEscudoEnergia);
    Llama("PintaContadores", PintaContadores);
    Llama("PintaEnemigos", PintaEnemigos);
}
