// What moves over the town on FormSprites: drones and their marks, boats, gulls, and the
// force-field bands.
#pragma once

#include "platform/plataforma.h"

void PintaHojasDron(Superficie& dron, Superficie& dronInicio, Superficie& dronito);  // 520 x 195, 130 x 65, 136 x 34
void PintaHojaBarcas(Superficie& s);    // TiraBarca, 912 x 171
void PintaHojaPajaros(Superficie& s);   // 300 x 75
void PintaHojasBarrera(Superficie& h, Superficie& v);  // BarreraH 1105 x 162, BarreraV 162 x 1105
