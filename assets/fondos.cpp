// Placeholder pictures of the main window and the screens, until their painter lands.
#include "assets/formularios.h"

void PintaFondoPrincipal(Superficie& s) { s.Crea(1920, 1080, RGB(20, 24, 40)); }
void PintaPantallaFase(Superficie& s) { s.Crea(1001, 675, RGB(30, 30, 90)); }
void PintaEnhorabuena(Superficie& s) { s.Crea(940, 675, RGB(30, 90, 30)); }
void PintaGameOver(Superficie& s) { s.Crea(518, 435, RGB(90, 30, 30)); }
