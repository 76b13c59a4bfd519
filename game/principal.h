// The main window and its surfaces, the start-up sequence and the frame loop.
#pragma once

// The main window as it is created, before its load handler runs: title art, key, unload and
// mouse handlers, on a clean game.
void CreaFormPrincipal();
// Opens the main window and runs the game inside its load handler; returns the exit status
// (1 when a file the game needs is missing or malformed).
int ArrancaJuego();
// The load handler: set-up, panel, first-key wait, opening show, then the frame loop.
void Form_Load();
// The unload handler: the program ends at once.
void Form_Unload();
// The frame loop, while Jugando is -1.
void JuegaPartida();
// One frame of it.
void JuegaFotograma();
