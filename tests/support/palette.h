// The sixteen colours of the standard palette in index order, as the framebuffers hold them.
// Header-only, shared by the expected-image helper and the fixtures that read pixels back.
#pragma once

#include <cstdint>

namespace testsupport {

struct PaletteColour {
    uint8_t r, g, b;
};

inline constexpr PaletteColour STANDARD_PALETTE[16] = {
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

}  // namespace testsupport
