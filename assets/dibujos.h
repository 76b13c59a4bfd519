// Master drawings shared by several sheets: the craft, its missile, the UFO and the mothership,
// each in vector form about its own centre (heading 0 pointing up, 1 unit = 1 pixel of the
// 64-pixel sprite, 400-pixel for the mothership).
#pragma once

#include <cstdint>

#include "assets/pincel.h"

// Palette slots of the craft: 0 hull, 1 dark trim, 2 light accent.
struct PaletaNave {
    Color casco, oscuro, claro;
};
// Blue, red, yellow and green, in the order of the sheet's rows.
extern const PaletaNave PaletasNave[4];

// The craft from above: nose at y -31, wings to x +-26, pylons at x +-16, tail nozzle at y +28.
Dibujo DibujoNave();
// The craft head-on: x as from above, y = minus the height (-6 canopy top .. +5 pod bottoms).
Dibujo DibujoNaveFrontal();

// The missile: nose at y -17, exhaust to y +20.
Dibujo DibujoMisil();

enum class DomoOvni : uint8_t { Libre, Azul, Amarillo, Rojo };
// The UFO, radius 30.5: damage 0..4, animation frame 0..3 (rim lights), dome colour and the
// captive seen through it while carrying. The outline depends on the damage only.
Dibujo DibujoOvni(int dano, int cuadro, DomoOvni domo);

// The mothership, radius 196 about (0, 0): hull, 12 bays (full: a UFO docked in each), lights of
// animation frame 0..2. Bay k lies at BahiaNodriza(k), clockwise from the top.
Dibujo DibujoNodriza(bool bahiasLlenas, int cuadro);
Punto BahiaNodriza(int k);
