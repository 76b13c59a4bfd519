// The town's people on FormSprites: walkers (images and masks) and the falling figure with
// its splat.
#pragma once

#include "platform/plataforma.h"

void PintaHojasGente(Superficie& imagenes, Superficie& mascaras);  // TiraGenteP, TiragenteM, 400 x 100
void PintaHojaGenteCayendo(Superficie& s);                         // 882 x 147
