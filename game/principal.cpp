// The main window, the start-up sequence and the frame loop that calls every actor in its
// fixed order.
#include "game/principal.h"

#include <iostream>
#include <new>

#include "assets/catalogo.h"
#include "assets/formularios.h"
#include "craft/laser.h"
#include "craft/misiles.h"
#include "craft/nave.h"
#include "craft/perdida.h"
#include "craft/teclado.h"
#include "base/estado.h"
#include "game/inicio.h"
#include "game/panel.h"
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
    // Painted by the build: the window shows before the town and the sheets are loaded.
    CargaFondoPrincipal(FormPrincipal.Lienzo);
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
    try {
        // Without a display nothing else is worth doing: say so before any picture is touched.
        BuscaPantalla();
        CreaFormPrincipal();
        Form_Load();
        return 0;
    } catch (const ErrorArranque& e) {
        std::cerr << e.what() << std::endl;
    } catch (const std::bad_alloc&) {
        std::cerr << "not enough memory to run the game" << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "the game stopped: " << e.what() << std::endl;
    }
    return 1;
}

void Form_Load() {
    MuestraVentanaPrincipal(FormPrincipal);
    IniciaJuego();
    Llama("PintaContadores", PintaContadores);
    Llama("PintaEnemigos", PintaEnemigos);
    Llama("PintaEscudoEnergia", PintaEscudoEnergia);
    Llama("PintaBarraPersonas", PintaBarraPersonas);
    // Every holder loaded before play, so no frame pays for a first use.
    CargaCatalogo();
    PintaMapitas();

    TeclaPulsada = 0;
    while (TeclaPulsada == 0) EsperaMensajes();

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
