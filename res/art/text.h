// Lettering for the pictures: the Liberation fonts and, where their sizes fit, the dialogs'
// bitmap fonts, rendered without antialiasing through SDL2_ttf, so every letter is crisp in 16
// colours.
#pragma once

#include <string>

#include "canvas.h"

enum Face { SANS, SANS_BOLD, SERIF, SERIF_BOLD, SERIF_ITALIC, SERIF_BOLD_ITALIC, SANS_ITALIC, MONO };

// Opens the outline fonts of `folder` and the bitmap fonts of `pixelFolder` (none when empty);
// false when the outline fonts cannot be found.
bool openFonts(const std::string& folder, const std::string& pixelFolder);
void closeFonts();

// `size` is the font size in pixels (points at 72 dpi).
int textWidth(const std::string& s, Face face, int size);
int textHeight(Face face, int size);
// Draws with the top left of the text's line box at (x, y); returns the width drawn.
int drawText(Canvas& c, int x, int y, const std::string& s, Face face, int size, uint8_t colour);
void drawTextCentred(Canvas& c, int centreX, int y, const std::string& s, Face face, int size, uint8_t colour);
void drawTextRight(Canvas& c, int rightX, int y, const std::string& s, Face face, int size, uint8_t colour);
// The text as its own canvas (background `key`, letters `colour`), for rotating or outlining.
Canvas textCanvas(const std::string& s, Face face, int size, uint8_t colour, uint8_t key);
// Draws the text with a one-pixel outline around every letter.
void drawTextOutlined(Canvas& c, int x, int y, const std::string& s, Face face, int size, uint8_t colour,
                      uint8_t outline);
