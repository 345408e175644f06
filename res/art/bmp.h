// Writes a canvas as a 16-colour Windows bitmap file (4 bits per pixel, uncompressed, bottom-up
// rows padded to 4 bytes, the standard palette), the format the game's resources hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas.h"

// The standard 16-colour palette as red, green, blue.
extern const uint8_t STANDARD_PALETTE[16][3];

std::vector<uint8_t> encodeBmp(const Canvas& canvas);
