// A small PNG writer for the developer tools: 24-bit RGB, stored (uncompressed) deflate blocks.
#pragma once

#include <string>

#include "platform/plataforma.h"

// Writes the surface as an RGB PNG file. False when the file cannot be written.
bool GuardaPNG(const Superficie& s, const std::string& ruta);
