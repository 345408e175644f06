// Drawing helpers for the controls, menus and message boxes of the layer, in palette indices, on
// any device context (clipping as the context has it), plus the palette and font access.
#pragma once

#include <cstdint>

#include "platform/gdi.h"
#include "platform/user.h"

// The standard 16-colour palette, red, green, blue.
extern const uint8_t PALETTE_RGB[16][3];
uint8_t nearestPaletteIndex(COLORREF colour);
COLORREF paletteColour(uint8_t index);

void drawFill(HDC hdc, const RECT& rect, uint8_t index);
void drawFrame(HDC hdc, const RECT& rect, uint8_t index);  // one pixel inside the rectangle
void drawHLine(HDC hdc, int x0, int x1, int y, uint8_t index);  // x0 .. x1 - 1
void drawVLine(HDC hdc, int x, int y0, int y1, uint8_t index);  // y0 .. y1 - 1
// A 3-D edge `thickness` pixels wide inside rect: topLeft on the top and left sides, bottomRight
// on the bottom and right (white/dark grey: raised; dark grey/white: sunken).
void drawEdge3D(HDC hdc, const RECT& rect, uint8_t topLeft, uint8_t bottomRight,
                int thickness = 1);
void drawPixel(HDC hdc, int x, int y, uint8_t index);
void invertPixels(HDC hdc, const RECT& rect);

// Text with a font (0: the context's font), transparent background, top-left at (x, y).
void drawTextAt(HDC hdc, int x, int y, const char* text, int count, HFONT font, uint8_t index);
SIZE measureText(HFONT font, const char* text, int count);  // font 0: the system font
int fontHeight(HFONT font);    // line height in pixels
int fontAscent(HFONT font);
HFONT systemFont();            // the stock system font: never delete it

// Copies a bitmap resource (by number or name) with its top-left at (x, y). Returns false, and
// draws nothing, when it is missing.
bool drawBitmapResource(HDC hdc, int x, int y, int id);
bool drawBitmapResource(HDC hdc, int x, int y, const char* name);
bool bitmapResourceSize(int id, int* width, int* height);
bool bitmapResourceSize(const char* name, int* width, int* height);
