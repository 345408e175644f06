// Pictures the program writes for the player: a PNG of 8-bit RGB, stored without compression, so
// no image library is needed; and "Save Picture..." of the History window.
#pragma once

#include <cstdint>
#include <vector>

#include "dialogs/history.h"
#include "platform/types.h"

// The PNG file of `pixels` (0x00RRGGBB, rows from the top), `width` by `height`.
std::vector<uint8_t> encodePng(const std::vector<uint32_t>& pixels, int width, int height);

// The chart's picture size, in pixels.
constexpr int HISTORY_PICTURE_WIDTH = 640;
constexpr int HISTORY_PICTURE_HEIGHT = 400;

// Asks for a file name with the save dialog (the company's name offered) and writes the chart
// there as a PNG.
void saveHistoryPicture(HINSTANCE instance, HWND window, HistoryChart chart, HistorySpan span);
