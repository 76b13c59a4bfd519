// The hidden windows that hold the game's pictures. Every picture here is painted by a painter in
// assets/, once, by the build, which writes it beside the game (assets/catalogo.h). Each holder is
// loaded the first time its accessor is called and lives until the program ends; a picture that
// cannot be loaded throws ErrorArranque. Sizes and cell layouts are fixed by the code that draws
// from them.
#pragma once

#include <vector>

#include "platform/plataforma.h"

// Town life, the panel, drones, the force field and the hangar.
struct TipoFormSprites {
    Superficie FondoPorcentaje;      // buffer 50 x 43, saved panel background
    Superficie DronInicio;           // 130 x 65
    Superficie Dronito;              // 136 x 34
    Superficie Dron;                 // 520 x 195
    Superficie Numeros;              // 36 x 280
    Superficie TiraBarca;            // 912 x 171
    Superficie Pincho;               // 195 x 65
    Superficie Gaviotita;            // buffer 14 x 12, plain white
    Superficie GenteCayendo;         // 882 x 147
    Superficie SpriEscalera;         // 80 x 40
    Superficie Pajaros;              // 300 x 75
    Superficie TrenitoE;             // 26 x 3
    Superficie TrenitoO;             // 26 x 3
    Superficie TiraPuente;           // 220 x 88
    Superficie TiraTren;             // 476 x 81
    Superficie TiragenteM;           // 400 x 100
    Superficie TiraGenteP;           // 400 x 100
    Superficie VehiculitoEO;         // 6 x 2
    Superficie VehiculitoNS;         // 2 x 6
    Superficie Gentita;              // 3 x 3
    Superficie AngarInterior;        // 160 x 160
    Superficie AngarExterior;        // 160 x 160
    Superficie VehiculoN[9];         // 0: 32 x 96; 1..4: 24 x 56; 5..8: 24 x 48
    Superficie VehiculoS[9];
    Superficie VehiculoE[9];         // 0: 96 x 32; 1..4: 56 x 24; 5..8: 48 x 24
    Superficie VehiculoO[9];
    Superficie Semaforos;            // 112 x 134
    Superficie Barras;               // 384 x 1000
    Superficie BarreraH;             // 1105 x 162
    Superficie FondoNumerosMoviles;  // buffer 100 x 320
    Superficie FondoNumeros;         // buffer 130 x 450
    Superficie Letras;               // 197 x 806
    Superficie BarreraV;             // 162 x 1105
};
TipoFormSprites& FormSprites();

// The Spectrum look's sheets; PicMapa is filled at start-up from "MapaSpectrum.bmp".
struct TipoFormSpritesSpectrum {
    Superficie Pincho;               // 195 x 65
    Superficie GenteCayendo;         // 882 x 147
    Superficie TiraGenteP;           // 400 x 100
    Superficie TiragenteM;           // 400 x 100
    Superficie TiraOvnitos;          // 85 x 34
    Superficie PicMapa;              // 6400 x 6400 once loaded
    Superficie TiraNave;             // 2080 x 325
    Superficie Nave;                 // 1203 x 1203
    Superficie TiraOvni;             // 520 x 650
    Superficie VehiculoO[9], VehiculoE[9], VehiculoS[9], VehiculoN[9];
};
TipoFormSpritesSpectrum& FormSpritesSpectrum();

// The town in the normal look, 6400 x 6400.
struct TipoFormMapa {
    Superficie PicMapa;
};
TipoFormMapa& FormMapa();

// The craft, its weapons and effects.
struct TipoFormNave {
    Superficie Aro;            // 77 x 39
    Superficie Misil;          // 1760 x 165
    Superficie Chispazo;       // 141 x 282
    Superficie escudobola;     // 242 x 121
    Superficie ImpactoVerde;   // 141 x 282
    Superficie TiraNavita;     // 512 x 32
    Superficie tirachorro;     // 1152 x 324
    Superficie TiraNave;       // 2080 x 390
    Superficie NaveGrande;     // 1024 x 430
    Superficie TiraExplosion;  // 576 x 128
    Superficie NaveFrente;     // 170 x 726
};
TipoFormNave& FormNave();
// Explosion frame c, stretched to 128 x 128 straight onto the shown view at (x, y).
void PintaExplosion(int32_t x, int32_t y, uint8_t c);

struct TipoFormOvnis {
    Superficie ImpactoAmarillo;  // 141 x 282
    Superficie TiraOvnitos;      // 68 x 34
    Superficie TiraOvni;         // 325 x 650
};
TipoFormOvnis& FormOvnis();

// The columns of one picture row that hold all its non-white pixels; Desde > Hasta when the row
// is all white.
struct TipoTramo {
    int16_t Desde, Hasta;
};

struct TipoFormNubes {
    Superficie Nube3;  // 708 x 462
    Superficie Nube2;  // 495 x 340
    Superficie Nube1;  // 629 x 356
    // Per row of each cloud: white changes nothing under either way a cloud is laid, so only
    // these columns need drawing.
    std::vector<TipoTramo> Tramos1, Tramos2, Tramos3;
};
TipoFormNubes& FormNubes();

// The mothership with its bays full (the opening show's arrival).
struct TipoFormNodriza {
    Superficie Nave;  // 1203 x 1203
};
TipoFormNodriza& FormNodriza();

// The mothership in play, bays empty, and its mini-map mark.
struct TipoFormNodrizaV {
    Superficie NodricitaM;  // 50 x 50
    Superficie NodricitaN;  // 50 x 50
    Superficie Nave;        // 1203 x 1203
};
TipoFormNodrizaV& FormNodrizaV();

// Pictures of the main window and of the three screens, painted into a surface of their size.
void PintaFondoPrincipal(Superficie& s);  // 1920 x 1080
void PintaPantallaFase(Superficie& s);    // 1001 x 675
void PintaEnhorabuena(Superficie& s);     // 940 x 675
void PintaGameOver(Superficie& s);        // 518 x 435

// The clean mini-map: the town picture at one sixteenth, 400 x 400.
void PintaMapita(Superficie& s);

// Loads every holder now (start-up calls it so no frame pays for a first use).
void CargaCatalogo();
