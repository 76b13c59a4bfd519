// Placeholder start-up until the game's own lands: the main window with its background and a
// view that shows a test picture; Esc ends the program.
#include "game/principal.h"

#include "assets/formularios.h"
#include "platform/plataforma.h"

int ArrancaJuego() {
    Ventana principal;
    principal.Titulo = "VANTRELLE";
    PintaFondoPrincipal(principal.Lienzo);
    Superficie vista(1024, 1024), buffer(1024, 1024);
    vista.Izquierda = buffer.Izquierda = 456;
    vista.Arriba = buffer.Arriba = 28;
    vista.Persistente = false;
    vista.CursorCruz = true;
    principal.Controles = {&vista, &buffer};
    principal.AlPulsarTecla = [](int16_t tecla, int16_t) {
        if (tecla == CodEsc) TerminaPrograma();
    };
    MuestraVentanaPrincipal(principal);
    MuestraSuperficie(vista, true);
    for (int32_t cuadro = 0;; cuadro++) {
        // Bands that drift, so a still screen shows the pump is not presenting.
        for (int32_t y = 0; y < 1024; y++) {
            Color* f = buffer.Fila(y);
            for (int32_t x = 0; x < 1024; x++)
                f[x] = RGB((x + cuadro) & 255, (y / 4) & 255, ((x + y) / 8 + 64) & 255);
        }
        BitBlt(vista, 0, 0, 1024, 1024, buffer, 0, 0, Rop::SRCCOPY);
        for (int32_t i = 0; i <= 100000; i++) BombeaMensajes();
    }
}
