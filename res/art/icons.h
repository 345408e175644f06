// The desktop icons at the sizes the icon theme asks for, drawn for each size.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

struct DesktopIcon {
    int size;
    Canvas canvas;
};

std::vector<DesktopIcon> drawDesktopIcons();
// The colour that stands for "no pixel" in the icons; the PNG writer marks it transparent.
uint8_t desktopIconClearColour();
