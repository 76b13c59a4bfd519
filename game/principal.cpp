// The main window, the start-up sequence and the frame loop that calls every actor in its
// fixed order.
#include "game/principal.h"

#include <future>
#include <iostream>
#include <new>
#include <system_error>

#include "assets/formularios.h"
#include "craft/laser.h"
#include "craft/misiles.h"
#include "craft/nave.h"
#include "craft/perdida.h"
#include "craft/teclado.h"
#include "base/estado.h"
#include "game/inicio.h"
#include "game/panel.h"
#include "base/redondeo.h"
#include "game/sonar.h"
#include "invaders/drones.h"
#include "invaders/intro.h"
#include "invaders/nodrizas.h"
#include "invaders/ovnis.h"
#include "platform/plataforma.h"
#include "town/barcas.h"
#include "town/barreras.h"
#include "town/gente.h"
#include "town/nubes.h"
#include "town/pajaros.h"
#include "town/pincho.h"
#include "town/semaforos.h"
#include "town/trenes.h"
#include "town/vehiculos.h"

// The window as it is created, before its load handler runs: title art, handlers.
void CreaFormPrincipal() {
    ReiniciaEstado();
    FormPrincipal.Titulo = "VANTRELLE";
    PintaFondoPrincipal(FormPrincipal.Lienzo);
    FormPrincipal.AlPulsarTecla = Form_KeyDown;
    FormPrincipal.AlSoltarTecla = Form_KeyUp;
    FormPrincipal.AlDescargar = Form_Unload;
    PicVisible.AlPulsarRaton = PicVisible_MouseDown;
    PicVisible.AlMoverRaton = PicVisible_MouseMove;
}

namespace {

// The clean mini-map and the shown buffer that starts as its copy.
void PintaMapitas() {
    PintaMapita(PicMapita);
    BitBlt(PicMapitaBuf, 0, 0, 400, 400, PicMapita, 0, 0, Rop::SRCCOPY);
}

// The craft's arrow and ring on the mini-map, under every actor's marks.
void PintaMarcaNave() {
    const TipoFormNave& nave = FormNave();
    const int32_t mx = CocienteTrunc(ScrollX + 320, 16);
    const int32_t my = CocienteTrunc(ScrollY + 320, 16);
    BitBlt(PicMapitaBuf, mx, my, 16, 16, nave.TiraNavita, 16 * RumboNave, 16, Rop::MERGEPAINT);
    BitBlt(PicMapitaBuf, mx, my, 16, 16, nave.TiraNavita, 16 * RumboNave, 0, Rop::SRCAND);
    BitBlt(PicMapitaBuf, mx - 10, my - 10, 37, 37, nave.Aro, 39, 1, Rop::MERGEPAINT);
    BitBlt(PicMapitaBuf, mx - 10, my - 10, 37, 37, nave.Aro, 1, 1, Rop::SRCAND);
}

// A frame may go on after its level ended inside it: the next level's craft is not launched
// yet (NaveActual -1) and has no row on the sheet, so nothing of it is drawn. Its hit flash
// goes too, or the next level's first craft would flash.
bool SinNaveQueDibujar() {
    if (NaveActual >= 0 && NaveActual <= 3) return false;
    ImpactoNave = 0;
    return true;
}

// Jet flame, shadow, craft and the one-frame green flash of a hull hit (normal look).
void PintaNave() {
    if (SinNaveQueDibujar()) return;
    const TipoFormNave& nave = FormNave();
    const int32_t r = RumboNave, f = CuadroChorro;
    BitBlt(PicScroll, ChorroX, ChorroY, 35, 35, nave.tirachorro, 36 * r, 108 + 36 * f,
           Rop::MERGEPAINT);
    BitBlt(PicScroll, ChorroX, ChorroY, 35, 35, nave.tirachorro, 36 * r, 36 * f, Rop::SRCAND);
    BitBlt(PicScroll, ChorroX - 60, ChorroY + 80, 35, 35, nave.tirachorro, 36 * r, 216 + 36 * f,
           Rop::SRCAND);
    CuadroChorro = CuadroChorro >= 2 ? 0 : uint8_t(CuadroChorro + 1);

    BitBlt(PicScroll, NaveX - 60, NaveY + 80, 64, 64, nave.TiraNave, 65 * r, 325, Rop::SRCAND);
    BitBlt(PicScroll, NaveX, NaveY, 64, 64, nave.TiraNave, 65 * r, 260, Rop::MERGEPAINT);
    BitBlt(PicScroll, NaveX, NaveY, 64, 64, nave.TiraNave, 65 * r, 65 * NaveActual, Rop::SRCAND);

    if (ImpactoNave == -1) {
        BitBlt(PicScroll, NaveX - 32, NaveY - 32, 140, 140, nave.ImpactoVerde, 0, 141,
               Rop::MERGEPAINT);
        BitBlt(PicScroll, NaveX - 32, NaveY - 32, 140, 140, nave.ImpactoVerde, 0, 0, Rop::SRCAND);
        ImpactoNave = 0;
    }
}

// The craft in the Spectrum look: its mask serves as the shadow.
void PintaNaveSpectrum() {
    if (SinNaveQueDibujar()) return;
    const Superficie& tira = FormSpritesSpectrum().TiraNave;
    const int32_t r = RumboNave;
    BitBlt(PicScroll, NaveX - 60, NaveY + 80, 64, 64, tira, 65 * r, 260, Rop::SRCAND);
    BitBlt(PicScroll, NaveX, NaveY, 64, 64, tira, 65 * r, 260, Rop::MERGEPAINT);
    BitBlt(PicScroll, NaveX, NaveY, 64, 64, tira, 65 * r, 65 * NaveActual, Rop::SRCAND);
}

void MueveActoresNormal() {
    Llama("AnimaEscalera", AnimaEscalera);
    Llama("MueveTrenes", MueveTrenes);
    Llama("MueveVehiculos", MueveVehiculos);
    Llama("PintaSemaforos", PintaSemaforos);
    Llama("AnimaPincho", AnimaPincho);
    if (Fase < 5) Llama("MueveGente", MueveGente);
    Llama("MueveBarcas", MueveBarcas);
    Llama("MueveDrones", MueveDrones);
    Llama("MueveMisiles", MueveMisiles);
    Llama("MueveOvnis", MueveOvnis);
    Llama("MueveNodrizas", MueveNodrizas);
    Llama("PintaBarreras", PintaBarreras);
    Llama("MueveNave", MueveNave);
    if (NumAves == 100) Llama("MuevePajaros", MuevePajaros);
    PintaNave();
    Llama("MueveNubes", MueveNubes);
}

void MueveActoresSpectrum() {
    Llama("MueveVehiculos", MueveVehiculos);
    Llama("AnimaPincho", AnimaPincho);
    Llama("MueveGente", MueveGente);
    Llama("MueveOvnis", MueveOvnis);
    Llama("MueveNodrizas", MueveNodrizas);
    Llama("MueveNave", MueveNave);
    PintaNaveSpectrum();
}

}  // namespace

int ArrancaJuego() {
    // Whatever stops the start-up (or the play it runs into) ends it with one line and status 1,
    // never an abort.
    std::future<void> catalogo;
    try {
        // Without a display nothing else is worth doing: say so before any picture is touched.
        BuscaPantalla();
        CreaFormPrincipal();
        // The holders paint in the background while the window shows and the files are read;
        // whoever needs a holder first waits for it.
        try {
            catalogo = std::async(std::launch::async, PintaCatalogo);
        } catch (const std::system_error&) {
            // No thread to be had: Form_Load paints them itself.
        }
        Form_Load();
        return 0;
    } catch (const ErrorArranque& e) {
        std::cerr << e.what() << std::endl;
    } catch (const std::bad_alloc&) {
        std::cerr << "not enough memory to run the game" << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "the game stopped: " << e.what() << std::endl;
    }
    if (catalogo.valid()) catalogo.wait();
    return 1;
}

void Form_Load() {
    MuestraVentanaPrincipal(FormPrincipal);
    IniciaJuego();
    Llama("PintaContadores", PintaContadores);
    Llama("PintaEnemigos", PintaEnemigos);
    Llama("PintaEscudoEnergia", PintaEscudoEnergia);
    Llama("PintaBarraPersonas", PintaBarraPersonas);
    // Every holder painted before play, so no frame pays for a first use.
    PintaCatalogo();
    PintaMapitas();

    TeclaPulsada = 0;
    while (TeclaPulsada == 0) BombeaMensajes();

    MuestraSuperficie(PicMapitaBuf, true);
    MuestraSuperficie(PicVisible, true);

    if (EnIntro == -1) {
        ScrollX = 0;
        ScrollY = 0;
        Nodrizas[1].X = -400;
        Nodrizas[1].Y = -400;
        NaveActual = -1;
        Llama("AnimaIntro", AnimaIntro);
    }

    JuegaPartida();
}

void Form_Unload() {
    Jugando = 0;
    TerminaPrograma();
}

void JuegaPartida() {
    while (Jugando == -1) JuegaFotograma();
}

void JuegaFotograma() {
    if (Pausa != 1) {
        Llama("LeeTeclado", LeeTeclado);
        const Superficie& mapa =
            ModoSpectrum == 1 ? FormSpritesSpectrum().PicMapa : FormMapa().PicMapa;
        BitBlt(PicScroll, 0, 0, 1024, 1024, mapa, ScrollX, ScrollY, Rop::SRCCOPY);

        if (NaveCaida != 0) {
            Llama("VuelveAngar", VuelveAngar);
        } else {
            Llama("NacePajaro", NacePajaro);
            BitBlt(PicMapitaBuf, 0, 0, 400, 400, PicMapita, 0, 0, Rop::SRCCOPY);
            ContadorSemaforo++;
            if (ContadorSemaforo >= 70) {
                ContadorSemaforo = 0;
                FaseSemaforo = uint8_t(1 - FaseSemaforo);
                Llama("CambiaSemaforos", CambiaSemaforos);
            }
            PintaMarcaNave();
            if (ModoSpectrum != 1) MueveActoresNormal();
            else MueveActoresSpectrum();
            Llama("PintaSonar", PintaSonar);
            if (DisparosLaser > 0) Llama("DisparaLaser", DisparaLaser);
            // The end is fixed before the first pump: F11 or F12 inside it count from the next frame.
            const int32_t fin = Retardo * 1000;
            for (ContadorRetardo = 0; ContadorRetardo <= fin; ContadorRetardo++) BombeaMensajes();
        }
    }
    BitBlt(PicVisible, 0, 0, 1024, 1024, PicScroll, 0, 0, Rop::SRCCOPY);
    BombeaMensajes();
}
