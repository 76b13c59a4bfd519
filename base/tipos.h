// The game's record types: plain structs, fields in their fixed order and width.
// Flags are int16_t holding -1 (true) or 0; direction letters are one 16-bit character
// ('N' up, 'S' down, 'E' right, 'O' left).
#pragma once

#include <cstdint>

// A road lane entry on the map border.
struct TipoEntrada {
    uint8_t CeldaX;      // cell column of the entry cell, 0..MapaMaxX
    uint8_t CeldaY;      // cell row, 0..MapaMaxY
    char16_t Direccion;  // lane's direction of travel: 'S' top, 'N' bottom, 'O' right, 'E' left
};

// A road vehicle.
struct TipoVehiculo {
    int16_t X;              // map x of the 96 x 96 box's top-left, -211..6611
    int16_t Y;              // map y, -211..6611
    char16_t Direccion;     // lane letter, never changes while driving
    uint8_t Velocidad;      // pixels per moving frame, 6..12
    uint8_t Modelo;         // 0..8, 0 is the bus
    uint8_t ClaseAnterior;  // cell class of the last look-ahead cell
    uint8_t Paridad;        // 0/1, flipped at every zebra entry
    int16_t Esperando;      // flag: standing at a red light
    int16_t CeldaX;         // cell column of the last placement
    int16_t CeldaY;         // cell row of the last placement
};

// A boat on the lake.
struct TipoBarca {
    int16_t X;          // map x of the 56 x 56 sprite's top-left
    int16_t Y;          // map y
    int16_t Rumbo;      // heading 0..15, 22.5 degrees a step clockwise from north
    int16_t Giro;       // -1 or +1, fixed for the boat's life
    uint8_t Contador;   // turn timer, up to 30
    uint8_t Paso;       // axis step (5)
    uint8_t MedioPaso;  // minor-axis step of the in-between headings (3)
};

// A person of the town.
struct TipoPersona {
    int16_t X;             // map x of the 24 x 24 figure; -1 carried, -64 aboard, -100 gone
    int16_t Y;             // map y, same special values
    char16_t Direccion;    // walking letter
    int16_t Paso;          // pixels per step, 1..6
    int16_t Muerta;        // flag
    uint8_t Figura;        // 0..2 men, 3 a woman
    uint8_t Cuadro;        // animation frame 0..3
    uint8_t CuentaPaso;    // step cadence 1..2
    int16_t Esperando;     // flag: waiting at a crossing corner
    int16_t Abducida;      // flag: carried by a UFO
    int16_t Cayendo;       // flag: falling from a hit UFO
    uint8_t CuentaCaida;   // fall cadence countdown
    uint8_t AlturaCaida;   // drawn size while falling, 48 down to 20
    int16_t CeldaX;        // cell of the last direction decision
    int16_t CeldaY;
    uint8_t CuadroGolpe;   // splat frame 0..1, 2 = dead
    int16_t Salvada;       // flag: caught by the craft
    int16_t Liberada;      // flag: set down on the tower platform
    int16_t Entregada;     // flag: walked into the pad box and left play
};

// A bird.
struct TipoAve {
    int16_t X;           // map x of the 24 x 24 bird, -24..6424, wrapping
    int16_t Y;           // map y
    char16_t Direccion;  // 'N' right-up, 'S' left-down, 'E' right-down, 'O' left-up
    uint8_t Contador;    // frames left on the course
    uint8_t Cuadro;      // wing frame 0..2
    uint8_t Velocidad;   // 1..5
};

// A UFO.
struct TipoOvni {
    int16_t X;              // map x of the 64 x 64 UFO's top-left
    int16_t Y;              // map y
    uint8_t SombraX;        // altitude: shadow this far left, 0..90
    uint8_t SombraY;        // shadow this far down, always equal to SombraX
    uint8_t AlturaMin;      // altitude bounds of the course
    uint8_t AlturaMax;
    uint8_t ModoAltura;     // 0 hold, 1 rising, 2 sinking
    char16_t Direccion1;    // first direction letter
    char16_t Direccion2;    // second direction letter
    uint8_t Velocidad;      // pixels per frame for each letter
    uint8_t Contador;       // frames until the next course
    int16_t EnPantalla;     // flag: drawn in the view this frame
    uint8_t Impactos;       // laser hits, 0..5
    uint8_t Cargando;       // 0 free, 5 carrying
    int16_t Cautivo;        // index into Gente of the person carried
    uint8_t CuadroExplosion;// 0..7, 8 once over
    int16_t Explotando;     // flag
    int16_t Destruido;      // flag
    int16_t HaciaReunion;   // flag: flying a captive to the rally point
};

// A drone.
struct TipoDron {
    int16_t X;            // map x of the 64 x 64 box's top-left
    int16_t Y;            // map y
    char16_t Direccion1;  // first direction letter
    char16_t Direccion2;  // second direction letter
    uint8_t Contador;     // steps until the next course
    uint8_t Cuadro;       // animation frame 0..3
    uint8_t Velocidad;    // pixels per step for each letter
    uint8_t Capturado;    // 0 free, 4 caught
    uint8_t Altura;       // drawn size 1..64
    int16_t Bajando;      // flag: shrinking
    uint8_t Espera;       // steps left to hover at full size
};

// A mothership.
struct TipoNodriza {
    int16_t X;                // map x of the 400 x 400 sprite's top-left
    int16_t Y;                // map y
    char16_t Direccion;       // course letter
    uint8_t Velocidad;        // pixels per frame
    int16_t Cuadro;           // animation column 0..2 (-1 at set-up)
    int16_t Tocada;           // flag: a missile hit waits for its explosion
    uint8_t Contador;         // frames until the next course
    int16_t ImpactoX;         // map place of the hit explosion
    int16_t ImpactoY;
    uint8_t Impactos;         // hits counted, 0..11
    uint8_t CuadroExplosion;  // 0..7
    int16_t Edad;             // frames in play, held at 200
    int16_t Viva;             // flag: not destroyed
    int16_t Marchada;         // flag: waiting at its exit corner
    int16_t Inactiva;         // flag: not in play
    int16_t CentroVisible;    // flag: the centre box is in view this frame
    int16_t RayoX1;           // view x of the laser's origin
    int16_t RayoY1;
    int16_t RayoX2;           // view x of the laser's end
    int16_t RayoY2;
    uint8_t Anillo;           // destruction ring step 0..12
};

// A missile slot.
struct TipoMisil {
    int16_t X;        // map x of the 54 x 54 sprite's top-left
    int16_t Y;        // map y
    uint8_t Rumbo;    // heading at launch 0..31
    int16_t PasoX;    // step of that heading, -4..4, before the speed factor
    int16_t PasoY;
    int16_t EnVuelo;  // flag
};
