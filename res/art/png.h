// A small PNG writer for the desktop icon: an indexed-colour image with the standard palette,
// stored without compression, so the build needs no image library.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

// With `transparent` a palette index, pixels of that colour are fully transparent.
std::vector<uint8_t> encodePng(const Canvas& canvas, int transparent = -1);
