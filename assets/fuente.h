// The game's own bitmap font: capitals 5 units wide and 9 tall, lower case with descenders,
// Spanish accents, arrows and a few signs. Drawn with hard edges at any whole unit size.
#pragma once

#include <cstdint>
#include <string>

#include "platform/plataforma.h"

// How a text is laid out: the width of one font unit in pixels, the pixel height of a capital
// (9 units; fractional unit heights are spread evenly), the gap between glyphs in units, and bold
// (every stroke one unit wider).
struct TipoLetra {
    int32_t Unidad = 3;
    int32_t AltoMayuscula = 27;
    int32_t Espacio = 1;
    bool Negrita = false;
};

// Width in pixels of a UTF-8 text laid out with `letra`.
int32_t AnchoTexto(const std::string& texto, const TipoLetra& letra);

// Paints a UTF-8 text with the top of its capitals at y. Accents rise two units above y and
// descenders reach two units below the baseline; whatever falls off the surface is dropped.
void PintaTexto(Superficie& s, int32_t x, int32_t y, const std::string& texto,
                const TipoLetra& letra, Color c);

// The same text in `relleno`, ringed by `borde` `grosor` pixels thick (titles).
void PintaTextoContorno(Superficie& s, int32_t x, int32_t y, const std::string& texto,
                        const TipoLetra& letra, Color relleno, Color borde, int32_t grosor);
