// GDI services of the layer: device contexts on 16-colour palette-index framebuffers, bitmaps,
// brushes, pens, fonts, text, regions and clipping. Coordinates are pixels of the window's client
// area (or of the bitmap selected into a memory context); there are no mapping modes.
#pragma once

#include "platform/types.h"

// ---- The 16 colours. A COLORREF maps to the nearest entry of this palette.
enum : uint8_t {
    PAL_BLACK = 0, PAL_DARKRED = 1, PAL_DARKGREEN = 2, PAL_DARKYELLOW = 3, PAL_DARKBLUE = 4,
    PAL_DARKMAGENTA = 5, PAL_DARKCYAN = 6, PAL_LIGHTGREY = 7, PAL_DARKGREY = 8, PAL_RED = 9,
    PAL_GREEN = 10, PAL_YELLOW = 11, PAL_BLUE = 12, PAL_MAGENTA = 13, PAL_CYAN = 14, PAL_WHITE = 15
};
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)(((WORD)(c)) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))

struct SIZE {
    int cx, cy;
};

// ---- Raster operations of BitBlt and PatBlt (on palette indices, as a planar display does).
enum : DWORD {
    SRCCOPY = 0x00CC0020u,
    SRCPAINT = 0x00EE0086u,   // dest | src
    SRCAND = 0x008800C6u,     // dest & src
    SRCINVERT = 0x00660046u,  // dest ^ src
    SRCERASE = 0x00440328u,   // src & ~dest
    NOTSRCCOPY = 0x00330008u, // ~src
    NOTSRCERASE = 0x001100A6u,
    DSTINVERT = 0x00550009u,  // ~dest
    PATCOPY = 0x00F00021u,    // the selected brush
    PATINVERT = 0x005A0049u,  // dest ^ brush
    BLACKNESS = 0x00000042u,
    WHITENESS = 0x00FF0062u,
};

// ---- Background modes, text alignment, pen styles, polygon fill modes.
enum { TRANSPARENT = 1, OPAQUE = 2 };
enum : UINT { TA_LEFT = 0, TA_TOP = 0, TA_RIGHT = 2, TA_CENTER = 6, TA_BOTTOM = 8, TA_BASELINE = 24 };
enum { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_NULL = 5 };
enum { ALTERNATE = 1, WINDING = 2 };
enum { R2_BLACK = 1, R2_NOT = 6, R2_XORPEN = 7, R2_COPYPEN = 13, R2_WHITE = 16 };

// ---- Stock objects.
enum {
    WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4,
    NULL_BRUSH = 5, HOLLOW_BRUSH = NULL_BRUSH, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8,
    OEM_FIXED_FONT = 10, ANSI_FIXED_FONT = 11, ANSI_VAR_FONT = 12, SYSTEM_FONT = 13,
    DEVICE_DEFAULT_FONT = 14, SYSTEM_FIXED_FONT = 16
};

// ---- Regions.
enum { ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };
enum { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };

// ---- DrawText formats.
enum : UINT {
    DT_TOP = 0, DT_LEFT = 0, DT_CENTER = 1, DT_RIGHT = 2, DT_VCENTER = 4, DT_BOTTOM = 8,
    DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40, DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800
};

// ---- Fonts. The face names map to the Liberation fonts: "MS Sans Serif", "Arial", "Helv" and the
// system font to Liberation Sans (the system font bold), "MS Serif", "Times New Roman" and "Tms Rmn"
// to Liberation Serif, "Courier" and "Courier New" to Liberation Mono. Text is never antialiased.
// lfHeight < 0 asks for a character height of -lfHeight pixels, > 0 for a cell height, 0 for the
// default (that of the system font).
enum { FW_DONTCARE = 0, FW_THIN = 100, FW_LIGHT = 300, FW_NORMAL = 400, FW_MEDIUM = 500,
       FW_SEMIBOLD = 600, FW_BOLD = 700, FW_HEAVY = 900 };
enum { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, OEM_CHARSET = 255 };
enum { DEFAULT_PITCH = 0, FIXED_PITCH = 1, VARIABLE_PITCH = 2,
       FF_DONTCARE = 0, FF_ROMAN = 0x10, FF_SWISS = 0x20, FF_MODERN = 0x30 };
enum { OUT_DEFAULT_PRECIS = 0, CLIP_DEFAULT_PRECIS = 0, DEFAULT_QUALITY = 0, DRAFT_QUALITY = 1,
       PROOF_QUALITY = 2 };
#define LF_FACESIZE 32
struct LOGFONT {
    int16_t lfHeight;
    int16_t lfWidth;
    int16_t lfEscapement;
    int16_t lfOrientation;
    int16_t lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};
struct TEXTMETRIC {
    int16_t tmHeight;
    int16_t tmAscent;
    int16_t tmDescent;
    int16_t tmInternalLeading;
    int16_t tmExternalLeading;
    int16_t tmAveCharWidth;
    int16_t tmMaxCharWidth;
    int16_t tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    int16_t tmOverhang;
};

// ---- Bitmaps. Every bitmap holds one palette index per pixel.
struct BITMAP {
    int16_t bmType;
    int16_t bmWidth;
    int16_t bmHeight;
    int16_t bmWidthBytes;
    BYTE bmPlanes;
    BYTE bmBitsPixel;
    void* bmBits;
};

// ---- Device contexts.
HDC CreateCompatibleDC(HDC hdc);  // a memory context; hdc may be 0
BOOL DeleteDC(HDC hdc);
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);  // returns the previous object, 0 on failure;
                                                // selecting a region sets the clip (returns a
                                                // region-kind code cast to HGDIOBJ)
BOOL DeleteObject(HGDIOBJ object);              // refuses stock objects and objects in use
HGDIOBJ GetStockObject(int which);
int GetObject(HGDIOBJ object, int size, void* out);  // BITMAP for a bitmap, LOGFONT for a font

// ---- Bitmaps.
// Loads an embedded 16-colour BMP by name, or by number through MAKEINTRESOURCE. Returns 0 for a
// missing or unreadable picture.
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);  // filled with black
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
                                                                 // bits: one palette index a byte

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour);
COLORREF GetPixel(HDC hdc, int x, int y);  // 0xFFFFFFFF outside the surface or the clip

// ---- Brushes, pens, colours.
HBRUSH CreateSolidBrush(COLORREF colour);
HPEN CreatePen(int style, int width, COLORREF colour);
COLORREF SetBkColor(HDC hdc, COLORREF colour);
COLORREF GetBkColor(HDC hdc);
COLORREF SetTextColor(HDC hdc, COLORREF colour);
COLORREF GetTextColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);
int SetROP2(HDC hdc, int mode);
COLORREF GetNearestColor(HDC hdc, COLORREF colour);

// ---- Filled and outlined shapes.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
void InvertRect(HDC hdc, const RECT* rect);  // palette index i becomes i ^ 15
void DrawFocusRect(HDC hdc, const RECT* rect);  // dotted, drawn by inversion: twice removes it
DWORD MoveTo(HDC hdc, int x, int y);  // returns the old position, MAKELONG(x, y)
BOOL MoveToEx(HDC hdc, int x, int y, POINT* old);
BOOL LineTo(HDC hdc, int x, int y);   // draws up to, not including, the end point
BOOL Polyline(HDC hdc, const POINT* points, int count);
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);  // pen outline, brush inside
BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);
BOOL Polygon(HDC hdc, const POINT* points, int count);  // fills exactly a polygon region's pixels
int SetPolyFillMode(HDC hdc, int mode);

// ---- Text.
HFONT CreateFontIndirect(const LOGFONT* font);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                 BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR face);
BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count);
DWORD GetTextExtent(HDC hdc, LPCSTR text, int count);  // MAKELONG(width, height)
BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int count, SIZE* size);
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics);
UINT SetTextAlign(HDC hdc, UINT align);
int DrawText(HDC hdc, LPCSTR text, int count, RECT* rect, UINT format);  // returns the height

// ---- Regions and clipping.
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
void SetRectRgn(HRGN region, int left, int top, int right, int bottom);
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode);
BOOL EqualRgn(HRGN a, HRGN b);
int OffsetRgn(HRGN region, int dx, int dy);
int GetRgnBox(HRGN region, RECT* box);
BOOL PtInRegion(HRGN region, int x, int y);
BOOL RectInRegion(HRGN region, const RECT* rect);
BOOL FillRgn(HDC hdc, HRGN region, HBRUSH brush);
BOOL PaintRgn(HDC hdc, HRGN region);  // with the selected brush
BOOL InvertRgn(HDC hdc, HRGN region);
int SelectClipRgn(HDC hdc, HRGN region);  // a copy becomes the clip; 0 removes it
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
int GetClipBox(HDC hdc, RECT* box);
BOOL PtVisible(HDC hdc, int x, int y);
BOOL RectVisible(HDC hdc, const RECT* rect);  // whether any pixel of the rectangle can be drawn
