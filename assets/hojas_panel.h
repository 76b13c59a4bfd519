// The panel's sheets on FormSprites: colour columns, digits and the label block.
#pragma once

#include "platform/plataforma.h"

void PintaHojaBarras(Superficie& s);   // 384 x 1000
void PintaHojaNumeros(Superficie& s);  // 36 x 280
void PintaHojaLetras(Superficie& s);   // 197 x 806
