// Motherships: set-up, flight, drawing, laser, missile hits and destruction.
#pragma once

#include <cstdint>

#include "platform/plataforma.h"

void IniciaNodrizas();
void MueveNodrizas();

// The 400 x 400 body at view (X, Y) on PicScroll from column Cuadro of a mothership sheet:
// the shadow row (or, with SombraDeMascara, the mask row) at (-60, +80), then mask and image.
// Column -1 (a fresh record) draws nothing.
void PintaNodriza(const Superficie& Hoja, int32_t X, int32_t Y, int16_t Cuadro,
                  bool SombraDeMascara);

// Ring point k (0..11): offset of a 128 x 128 blast's top-left from (X - 350, Y - 350) of a
// mothership at (X, Y); the twelve ring its centre clockwise from the top.
void PuntoAnillo(int16_t k, int16_t& DX, int16_t& DY);
