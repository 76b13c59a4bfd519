// Test-only runner of the screens that end a level or the game, in the real window, for
// measuring and looking at them: in play they take a whole level to reach. The game starts as
// after a first Esc, plays a second, then shows the screen named on the command line (fase,
// enhorabuena or gameover); once the screen returns, the program ends.
#include <cstdio>
#include <string>

#include "assets/formularios.h"
#include "base/estado.h"
#include "craft/teclado.h"
#include "game/inicio.h"
#include "game/panel.h"
#include "game/pantallas.h"
#include "game/principal.h"
#include "platform/plataforma.h"

int main(int argc, char** argv) {
    const std::string cual = argc > 1 ? argv[1] : "";
    if (cual != "fase" && cual != "enhorabuena" && cual != "gameover") {
        std::fprintf(stderr, "usage: escena_pantallas fase|enhorabuena|gameover\n");
        return 2;
    }
    CreaFormPrincipal();
    MuestraVentanaPrincipal(FormPrincipal);
    IniciaJuego();
    PintaContadores();
    PintaEnemigos();
    PintaEscudoEnergia();
    PintaBarraPersonas();
    CargaCatalogo();
    PintaMapita(PicMapita);
    BitBlt(PicMapitaBuf, 0, 0, 400, 400, PicMapita, 0, 0, Rop::SRCCOPY);
    MuestraSuperficie(PicMapitaBuf, true);
    MuestraSuperficie(PicVisible, true);
    Form_KeyDown(CodEsc, 0);
    for (int i = 0; i < 30; i++) JuegaFotograma();

    if (cual == "fase") MuestraFase();
    else if (cual == "enhorabuena") MuestraEnhorabuena();
    else MuestraGameOver();
    TerminaPrograma();
}
