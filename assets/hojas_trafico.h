// Road and rail pictures of FormSprites: vehicles, traffic lights, the trains and the mini-map
// marks of vehicles, people and trains.
#pragma once

#include "platform/plataforma.h"

// The nine models facing north, and the same pictures turned exactly 180, 90 cw and 90 ccw.
void PintaVehiculos(Superficie (&n)[9], Superficie (&s)[9], Superficie (&e)[9], Superficie (&o)[9]);
void PintaHojaSemaforos(Superficie& s);  // 112 x 134
void PintaHojaTrenes(Superficie& s);     // TiraTren, 476 x 81
// VehiculitoEO 6 x 2, VehiculitoNS 2 x 6, Gentita 3 x 3, TrenitoO and TrenitoE 26 x 3.
void PintaMarcasMapita(Superficie& eo, Superficie& ns, Superficie& gentita, Superficie& trenitoO,
                       Superficie& trenitoE);
