// The core's GDI objects: device contexts, bitmaps, brushes, pens, fonts and regions, kept in one
// handle table. Private to the core.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/internal/core_state.h"

struct FontFace;  // an opened face at one size (internal/font_cache.h)

enum class GdiKind { BITMAP, BRUSH, PEN, FONT, REGION };

struct GdiObject {
    GdiKind kind;
    bool stock = false;
    int selectedCount = 0;  // device contexts that hold it
    // BITMAP
    Surface bitmap;
    // BRUSH and PEN
    bool nullDraw = false;
    uint8_t index = 0;
    int penStyle = PS_SOLID, penWidth = 1;
    // FONT
    LOGFONT logfont{};
    FontFace* face = nullptr;
    // REGION
    Region region;
};

struct DeviceContext {
    HDC handle = 0;
    bool memory = false;
    HWND hwnd = 0;          // window contexts
    bool wholeWindow = false;  // GetWindowDC: origin at the window's top-left, strip included
    bool paint = false;     // made by BeginPaint: clipped to the update region
    bool overlay = false;   // draws on the window's overlay (window pixels) instead
    Region paintRegion;     // client pixels
    HBITMAP bitmap = 0;     // memory contexts
    HBRUSH brush = 0;
    HPEN pen = 0;
    HFONT font = 0;
    COLORREF textColor = 0, bkColor = 0xFFFFFF;
    int bkMode = OPAQUE;
    UINT textAlign = TA_LEFT;
    int rop2 = R2_COPYPEN;
    int polyFillMode = ALTERNATE;
    POINT pos{0, 0};
    bool hasClip = false;
    Region clip;  // logical pixels
    // Cached effective clip in target pixels, rebuilt when the geometry changes.
    uint64_t cacheGeneration = 0;
    Region effective;
};

struct GdiState {
    std::unordered_map<HANDLE, std::unique_ptr<GdiObject>> objects;
    using ContextTable = std::unordered_map<HANDLE, std::unique_ptr<DeviceContext>>;
    ContextTable dcs;
    HANDLE stock[20] = {};
    HANDLE sysColorBrush[COLOR_MAX + 1] = {};
    HANDLE firstStock = 0, lastStock = 0;  // the run of handles of the stock objects
    uint64_t clipGeneration = 1;  // bumped whenever any context's clip changes
};
GdiState& gdi();

GdiObject* gdiObject(HANDLE h, GdiKind kind);
DeviceContext* deviceContext(HDC hdc);

// Where a context draws: the surface and the offset of logical (0, 0) in it. False when there is
// nothing to draw on (window gone, no bitmap selected).
struct DrawTarget {
    Surface* surface = nullptr;
    int ox = 0, oy = 0;
    const Region* clip = nullptr;  // surface pixels; always inside the surface
    Window* top = nullptr;         // window contexts: the top-level to mark dirty
    Window* overlayOwner = nullptr;  // overlay contexts: the window the overlay lies on
};
bool drawTarget(DeviceContext* dc, DrawTarget* t);
// Records what a drawing call changed: its rectangle (surface pixels) cut to the clip's bounds.
void markDrawn(const DrawTarget& t, int left, int top, int right, int bottom);

HDC makeWindowDC(HWND hwnd, bool wholeWindow, bool paint, const Region* paintRegion);
void freeDC(HDC hdc);

// Fills the pixels of a surface-pixel region with an index (clipped by the target).
void fillRegionIndex(const DrawTarget& t, const Region& surfaceRegion, uint8_t index);
void fillRectIndex(const DrawTarget& t, int left, int top, int right, int bottom, uint8_t index);
void xorRect(const DrawTarget& t, int left, int top, int right, int bottom, uint8_t mask);
void putPixel(const DrawTarget& t, int x, int y, uint8_t index, int rop2);

// The faces themselves are kept by the font cache (internal/font_cache.h).
