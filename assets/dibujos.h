// Master drawings shared by several sheets: the craft, its missile, the UFO and the mothership,
// each in vector form about its own centre (heading 0 pointing up, 1 unit = 1 pixel of the
// 64-pixel sprite, 400-pixel for the mothership).
#pragma once

#include <array>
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

// The animated parts take their colours from palette slots, so every frame of a sprite shares
// one sampling and only its colouring changes.

enum class DomoOvni : uint8_t { Libre, Azul, Amarillo, Rojo };
// The UFO, radius 30.5, damage 0..4, with the captive seen through the dome while carrying.
// The outline depends on the damage only. Slots 0..2: the rim lights' three groups; 3: the dome.
Dibujo DibujoOvni(int dano, bool cargando);
// The colours of animation frame 0..2 (one light group lit, so the light runs round), or 3 (all
// lit: the retro look's extra frame).
std::array<Color, 4> PaletaOvni(int cuadro, DomoOvni domo);

// The mothership, radius 196 about (0, 0): hull, 12 bays (full: a UFO docked in each). Slots
// 0..3 as the UFO's; 4..6 its rim lights' groups; 7 the engines; 8 the beam's core; 9 the bays'
// beacons. Bay k lies at BahiaNodriza(k), clockwise from the top.
Dibujo DibujoNodriza(bool bahiasLlenas);
std::array<Color, 10> PaletaNodriza(int cuadro);
Punto BahiaNodriza(int k);
