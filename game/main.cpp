// The game's entry point: open the main window and run the game inside its load handler.
#include "game/principal.h"

int main() {
    return ArrancaJuego();
}
