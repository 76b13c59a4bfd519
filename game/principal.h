// The main window and its surfaces, the start-up sequence and the frame loop.
#pragma once

// Opens the main window and runs the game inside its load handler; returns the exit status.
int ArrancaJuego();
