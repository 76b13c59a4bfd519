// The game's entry point: open the main window and run the game inside its load handler.
#include <cstdio>
#include <cstdlib>

#include "game/principal.h"

int main() {
    // Play ends the process from inside the game; only a start-up that could not find its files
    // comes back here. Leave as the game does, at once: the platform's background workers are
    // not taken down one by one.
    const int estado = ArrancaJuego();
    std::fflush(nullptr);
    std::_Exit(estado);
}
