// GDI objects and device contexts: the handle table, stock objects, selecting and deleting,
// bitmaps (embedded BMP resources decoded to palette indices), brushes, pens, regions and clipping.
#include <algorithm>
#include <cstring>

#include "platform/internal/gdi_state.h"
#include "platform/resource.h"

namespace {

// A private slot behind the public stock numbers: GetStockObject refuses this index and above. A
// program meets this bitmap only as the old object returned by its first SelectObject of a bitmap
// into a memory context.
const int STOCK_DEFAULT_BITMAP = 19;

// The table takes ownership; the handle is all the caller keeps. Pointers to the object stay valid
// until its entry is erased, since the table holds it through a unique_ptr.
HANDLE addObject(std::unique_ptr<GdiObject> obj) {
    HANDLE h = allocateObjectHandle();
    gdi().objects[h] = std::move(obj);
    return h;
}

std::unique_ptr<GdiObject> newObject(GdiKind kind) {
    auto o = std::make_unique<GdiObject>();
    o->kind = kind;
    return o;
}

HANDLE makeStockBrush(int index, bool nullBrush) {
    auto o = newObject(GdiKind::BRUSH);
    o->stock = true;
    o->index = (uint8_t)index;
    o->nullDraw = nullBrush;
    return addObject(std::move(o));
}

HANDLE makeStockPen(int index, bool nullPen) {
    auto o = newObject(GdiKind::PEN);
    o->stock = true;
    o->index = (uint8_t)index;
    o->nullDraw = nullPen;
    o->penStyle = nullPen ? PS_NULL : PS_SOLID;
    return addObject(std::move(o));
}

HANDLE makeStockFont(int height, int weight, const char* face) {
    auto o = newObject(GdiKind::FONT);
    o->stock = true;
    o->logfont.lfHeight = (int16_t)height;
    o->logfont.lfWeight = (int16_t)weight;
    // At most LF_FACESIZE - 1 characters are copied, leaving the last place of the name for its
    // terminator.
    strncpy(o->logfont.lfFaceName, face, LF_FACESIZE - 1);
    return addObject(std::move(o));
}

void makeStockObjects() {
    GdiState& g = gdi();
    // The white brush doubles as the mark that everything here has been made, so calling this
    // again costs one test.
    if (g.stock[WHITE_BRUSH] != 0) return;
    g.stock[WHITE_BRUSH] = makeStockBrush(PAL_WHITE, false);
    // The white brush must be the first handle taken and the last system colour brush the final
    // one, because stockHandle tests only the two ends. An ordinary object created in between
    // would pass for stock.
    g.firstStock = g.stock[WHITE_BRUSH];
    g.stock[LTGRAY_BRUSH] = makeStockBrush(PAL_LIGHTGREY, false);
    g.stock[GRAY_BRUSH] = makeStockBrush(PAL_DARKGREY, false);
    g.stock[DKGRAY_BRUSH] = makeStockBrush(PAL_DARKGREY, false);
    g.stock[BLACK_BRUSH] = makeStockBrush(PAL_BLACK, false);
    g.stock[NULL_BRUSH] = makeStockBrush(0, true);
    g.stock[WHITE_PEN] = makeStockPen(PAL_WHITE, false);
    g.stock[BLACK_PEN] = makeStockPen(PAL_BLACK, false);
    g.stock[NULL_PEN] = makeStockPen(0, true);
    g.stock[SYSTEM_FONT] = makeStockFont(16, FW_BOLD, "System");
    // Some stock numbers share one object and so one handle.
    g.stock[DEVICE_DEFAULT_FONT] = g.stock[SYSTEM_FONT];
    g.stock[ANSI_VAR_FONT] = makeStockFont(-11, FW_NORMAL, "MS Sans Serif");
    g.stock[ANSI_FIXED_FONT] = makeStockFont(-12, FW_NORMAL, "Courier");
    g.stock[OEM_FIXED_FONT] = g.stock[ANSI_FIXED_FONT];
    g.stock[SYSTEM_FIXED_FONT] = g.stock[ANSI_FIXED_FONT];
    {
        // What a fresh memory context holds: one black pixel.
        auto o = newObject(GdiKind::BITMAP);
        o->stock = true;
        o->bitmap.resize(1, 1, PAL_BLACK);
        g.stock[STOCK_DEFAULT_BITMAP] = addObject(std::move(o));
    }
    for (int i = 0; i <= COLOR_MAX; ++i)
        g.sysColorBrush[i] = makeStockBrush(nearestPaletteIndex(GetSysColor(i)), false);
    g.lastStock = g.sysColorBrush[COLOR_MAX];
}

// The stock objects are made in one go, so their handles are one run of numbers.
bool stockHandle(HANDLE h) {
    const GdiState& g = gdi();
    return h >= g.firstStock && h <= g.lastStock;
}

HANDLE defaultFor(GdiKind kind) {
    // Makes sure the stock exists before its handles are read, as this may be the first use of
    // GDI.
    makeStockObjects();
    switch (kind) {
    case GdiKind::BRUSH: return gdi().stock[WHITE_BRUSH];
    case GdiKind::PEN: return gdi().stock[BLACK_PEN];
    case GdiKind::FONT: return gdi().stock[SYSTEM_FONT];
    default: return 0;
    }
}

GdiObject* anyObject(HANDLE h) {
    auto& m = gdi().objects;
    auto it = m.find(h);
    return it == m.end() ? nullptr : it->second.get();
}

// Counts the contexts that hold an object, which keeps it from being deleted; stock objects are
// never deleted, so theirs is not kept.
void select(HANDLE* slot, HANDLE h) {
    // The old object is released before the new one is counted, so selecting the same object again
    // leaves its count as it was.
    if (*slot != 0 && !stockHandle(*slot))
        if (GdiObject* old = anyObject(*slot)) old->selectedCount = std::max(0, old->selectedCount - 1);
    *slot = h;
    if (h != 0 && !stockHandle(h))
        if (GdiObject* o = anyObject(h)) ++o->selectedCount;
}

// Contexts come and go many times a tick (each GetDC, each memory context for a picture), so the
// freed ones are kept, with their table entries and the storage of their regions, for the next.
constexpr size_t SPARE_CONTEXTS = 16;
using ContextNode = decltype(GdiState::dcs)::node_type;
std::vector<ContextNode>& spareContexts() {
    static std::vector<ContextNode> spare;
    return spare;
}

// A context as new, keeping the storage of its regions: what they hold is not read until they are
// set again (the paint region and the clip only count with `paint` and `hasClip`, and the
// effective clip is rebuilt).
void resetContext(DeviceContext& dc) {
    // The regions are moved out first, because assigning a fresh context would throw their storage
    // away.
    Region paintRegion = std::move(dc.paintRegion), clip = std::move(dc.clip);
    Region effective = std::move(dc.effective);
    dc = DeviceContext{};
    dc.paintRegion = std::move(paintRegion);
    dc.clip = std::move(clip);
    dc.effective = std::move(effective);
}

// Hands back a context whose node is not yet in the table; the caller has to insert it. The
// reference survives that, since the node owns the context through a unique_ptr and only the
// pointer moves.
DeviceContext& newContext(HDC h, ContextNode& node) {
    auto& spare = spareContexts();
    if (!spare.empty()) {
        node = std::move(spare.back());
        spare.pop_back();
        // A node taken out of the table lets its key be changed, so the entry is reused under the
        // new handle without a new allocation.
        node.key() = h;
        resetContext(*node.mapped());
    } else {
        // A node can only be had by extracting it from a table, so a throwaway one is filled for
        // the purpose.
        GdiState::ContextTable one;
        one.emplace(h, std::make_unique<DeviceContext>());
        node = one.extract(h);
    }
    return *node.mapped();
}

HDC addDC(bool memory, HWND hwnd, bool wholeWindow, bool paint, const Region* paintRegion) {
    makeStockObjects();
    HDC h = allocateObjectHandle();
    ContextNode node;
    DeviceContext* dc = &newContext(h, node);
    dc->memory = memory;
    dc->hwnd = hwnd;
    dc->wholeWindow = wholeWindow;
    dc->paint = paint;
    if (paint) {
        if (paintRegion != nullptr) dc->paintRegion.copyFrom(*paintRegion);
        else dc->paintRegion.clear();
    }
    dc->handle = h;
    // Cleared before select is called, so that it does not take leftover values for objects to
    // release.
    dc->brush = dc->pen = dc->font = 0;
    select(&dc->brush, defaultFor(GdiKind::BRUSH));
    select(&dc->pen, defaultFor(GdiKind::PEN));
    select(&dc->font, defaultFor(GdiKind::FONT));
    if (dc->memory) {
        dc->bitmap = 0;
        // A memory context starts with the one-pixel bitmap, so its extent is 1 by 1 until a real
        // bitmap is selected.
        select(&dc->bitmap, gdi().stock[STOCK_DEFAULT_BITMAP]);
    }
    gdi().dcs.insert(std::move(node));
    return h;
}

// The whole drawable extent of a context in logical pixels.
RECT extentOf(DeviceContext* dc) {
    if (dc->memory) {
        GdiObject* b = gdiObject(dc->bitmap, GdiKind::BITMAP);
        int w = b ? b->bitmap.width : 0, h = b ? b->bitmap.height : 0;
        return RECT{0, 0, (int16_t)w, (int16_t)h};
    }
    Window* w = windowFromHandle(dc->hwnd);
    if (w == nullptr) return RECT{0, 0, 0, 0};
    if (dc->wholeWindow) return RECT{0, 0, (int16_t)w->width, (int16_t)w->height};
    return RECT{0, 0, (int16_t)w->clientWidth(), (int16_t)w->clientHeight()};
}

// Zero marks the effective clip as stale; the next drawTarget rebuilds it. Anything that changes
// the clip or the selected bitmap has to call this.
void clipChanged(DeviceContext* dc) { dc->cacheGeneration = 0; }

int clipKind(DeviceContext* dc) {
    DrawTarget t;
    // drawTarget brings the effective clip up to date, so the kind returned reflects the change
    // just made.
    if (!drawTarget(dc, &t)) return NULLREGION;
    return t.clip->kind();
}

}  // namespace

GdiState& gdi() {
    static GdiState state;
    return state;
}

HANDLE allocateObjectHandle() {
    // Objects and contexts draw from this one counter, so a number never names both. Starting at
    // 0x10000 keeps handles clear of the small COLOR_* + 1 values that brushIndex accepts as
    // brushes.
    static HANDLE next = 0x10000;
    return next++;
}

GdiObject* gdiObject(HANDLE h, GdiKind kind) {
    auto& m = gdi().objects;
    auto it = m.find(h);
    // A handle of another kind is treated like an unknown one, so a pen passed as a brush gives
    // null.
    if (it == m.end() || it->second->kind != kind) return nullptr;
    return it->second.get();
}

namespace {

// The context found last, as most calls come in runs on one context; forgotten when a context is
// freed (handles are never reused).
HDC lastContextHandle = 0;
DeviceContext* lastContext = nullptr;

}  // namespace

DeviceContext* deviceContext(HDC hdc) {
    // Repeated calls skip the table lookup. The remembered pointer stays good when the table
    // grows, because contexts live behind a unique_ptr; freeDC has to clear it.
    if (hdc == lastContextHandle && hdc != 0) return lastContext;
    auto& m = gdi().dcs;
    auto it = m.find(hdc);
    if (it == m.end()) return nullptr;
    lastContextHandle = hdc;
    lastContext = it->second.get();
    return lastContext;
}

// Works out where a context draws: the surface, the offset to add to logical coordinates, and the
// clip in surface pixels. Returns false when there is nothing to draw on, including a null
// context, so callers need no test of their own. The clip points into the context, so it must not
// be used after the context is freed, and a change to the context's clip changes it too.
bool drawTarget(DeviceContext* dc, DrawTarget* t) {
    if (dc == nullptr) return false;
    uint64_t gen = core().geometryGeneration;
    if (dc->memory) {
        GdiObject* b = gdiObject(dc->bitmap, GdiKind::BITMAP);
        if (b == nullptr || b->bitmap.width == 0) return false;
        t->surface = &b->bitmap;
        t->ox = t->oy = 0;
        t->top = nullptr;
        // Memory contexts use the mark as a plain flag, 0 for stale and 1 for built, since window
        // geometry does not affect them.
        if (dc->cacheGeneration == 0) {
            dc->effective.setRect(0, 0, b->bitmap.width, b->bitmap.height);
            if (dc->hasClip) {
                static Region whole;
                // The bitmap's rectangle is swapped into a scratch region so that the intersection
                // is written to a region other than the ones it reads, while both keep their
                // storage.
                std::swap(whole, dc->effective);
                dc->effective.assignIntersection(whole, dc->clip);
            }
            dc->cacheGeneration = 1;
        }
        t->clip = &dc->effective;
        return true;
    }
    Window* w = windowFromHandle(dc->hwnd);
    if (w == nullptr) return false;
    if (dc->overlay) {
        if (!w->overlay) return false;
        t->surface = w->overlay.get();
        // The overlay's surface begins at overlayRect, so logical positions are moved back by its
        // corner: with left = 30, logical x = 35 lands in column 5.
        t->ox = -w->overlayRect.left;
        t->oy = -w->overlayRect.top;
        t->top = nullptr;
        t->overlayOwner = w;
        dc->effective = Region::rect(0, 0, w->overlay->width, w->overlay->height);
        if (dc->hasClip) {
            Region c = dc->clip;
            c.offset(t->ox, t->oy);
            dc->effective = dc->effective.intersected(c);
        }
        // The overlay's clip is rebuilt on every call. Leaving the mark at zero also keeps a later
        // call on the ordinary path from taking it for the window's clip.
        dc->cacheGeneration = 0;
        t->clip = &dc->effective;
        return true;
    }
    // Child windows have no surface of their own here; they draw into that of their top-level
    // window, at an offset.
    Window* top = topLevelOf(w);
    if (top == nullptr || !top->surface) return false;
    t->surface = top->surface.get();
    t->top = top;
    if (dc->wholeWindow) {
        t->ox = t->oy = 0;
    } else {
        POINT o = clientOriginInSurface(w);
        t->ox = o.x;
        t->oy = o.y;
    }
    // The clip is kept until the geometry generation moves on or clipChanged zeroes the mark. This
    // depends on the generation itself never being 0.
    if (dc->cacheGeneration != gen) {
        // Scratch regions kept between calls: the clip is rebuilt without allocating.
        static Region r, moved;
        if (dc->wholeWindow) {
            if (w->visible) r.setRect(0, 0, top->width, top->height);
            else r.clear();
        } else {
            visibleClientRegion(w, r);
        }
        // The paint region and the selected clip are both in logical pixels, so each is shifted
        // before it narrows the result: with an offset of (4,23), a clip 0,0,10,10 becomes
        // 4,23,14,33. After each pass the swap puts the narrowed region back in r.
        for (const Region* narrower : {dc->paint ? &dc->paintRegion : nullptr, dc->hasClip ? &dc->clip : nullptr}) {
            if (narrower == nullptr) continue;
            moved.copyFrom(*narrower);
            moved.offset(t->ox, t->oy);
            dc->effective.assignIntersection(r, moved);
            std::swap(r, dc->effective);
        }
        std::swap(dc->effective, r);
        // Trimming to the surface is what lets the drawing code write rows without checking
        // bounds.
        dc->effective.intersectRect(0, 0, top->surface->width, top->surface->height);
        dc->cacheGeneration = gen;
    }
    t->clip = &dc->effective;
    return true;
}

HDC makeWindowDC(HWND hwnd, bool wholeWindow, bool paint, const Region* paintRegion) {
    return addDC(false, hwnd, wholeWindow, paint, paintRegion);
}

void freeDC(HDC hdc) {
    DeviceContext* dc = deviceContext(hdc);
    if (dc == nullptr) return;
    // Forgotten before the context goes, or deviceContext would keep handing out a freed or
    // recycled one.
    lastContextHandle = 0;
    lastContext = nullptr;
    // Releasing the four slots lowers the objects' counts, which makes them deletable again. It
    // also leaves the slots at 0 for a context kept as a spare.
    select(&dc->brush, 0);
    select(&dc->pen, 0);
    select(&dc->font, 0);
    select(&dc->bitmap, 0);
    auto& spare = spareContexts();
    if (spare.size() < SPARE_CONTEXTS) spare.push_back(gdi().dcs.extract(hdc));
    else gdi().dcs.erase(hdc);
}

void releaseAllDCsOf(HWND hwnd) {
    // The handles are gathered first, because freeDC takes entries out of the table being walked.
    std::vector<HDC> gone;
    for (auto& [h, dc] : gdi().dcs)
        if (!dc->memory && dc->hwnd == hwnd) gone.push_back(h);
    for (HDC h : gone) freeDC(h);
}

void resetGdiState() {
    GdiState& g = gdi();
    std::vector<HDC> dcs;
    for (auto& [h, dc] : g.dcs) dcs.push_back(h);
    // Contexts go before objects, so that releasing their selections still finds the objects they
    // hold.
    for (HDC h : dcs) freeDC(h);
    for (auto it = g.objects.begin(); it != g.objects.end();) {
        // Stock objects survive a reset, as makeStockObjects would not make them again and their
        // handles may still be held.
        if (it->second->stock) {
            it->second->selectedCount = 0;
            ++it;
        } else {
            it = g.objects.erase(it);
        }
    }
}

// ---- Contexts and objects.

HDC CreateCompatibleDC(HDC) { return addDC(true, 0, false, false, nullptr); }

BOOL DeleteDC(HDC hdc) {
    if (deviceContext(hdc) == nullptr) return FALSE;
    freeDC(hdc);
    return TRUE;
}

// Returns the handle that was selected before, so the caller can put it back, which it must do
// before it can delete its own object. An unknown handle gives 0 and changes nothing.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    DeviceContext* dc = deviceContext(hdc);
    if (dc == nullptr) return 0;
    auto it = gdi().objects.find(object);
    if (it == gdi().objects.end()) return 0;
    GdiObject* o = it->second.get();
    HANDLE old = 0;
    switch (o->kind) {
    case GdiKind::BRUSH: old = dc->brush; select(&dc->brush, object); return old;
    case GdiKind::PEN: old = dc->pen; select(&dc->pen, object); return old;
    case GdiKind::FONT: old = dc->font; select(&dc->font, object); return old;
    case GdiKind::BITMAP:
        if (!dc->memory) return 0;
        // A bitmap is in at most one context at a time.
        if (!o->stock && o->selectedCount > 0 && dc->bitmap != object) return 0;
        old = dc->bitmap;
        select(&dc->bitmap, object);
        // The new bitmap may have another size, so the effective clip must be rebuilt from it.
        clipChanged(dc);
        return old;
    // For a region the result is the kind of the resulting clip, not a previous handle.
    case GdiKind::REGION: return (HGDIOBJ)SelectClipRgn(hdc, object);
    }
    return 0;
}

BOOL DeleteObject(HGDIOBJ object) {
    auto it = gdi().objects.find(object);
    if (it == gdi().objects.end()) return FALSE;
    // Stock objects and objects still selected stay alive and the call fails. A region used as a
    // clip can be deleted, because SelectClipRgn copies it.
    if (it->second->stock || it->second->selectedCount > 0) return FALSE;
    gdi().objects.erase(it);
    return TRUE;
}

HGDIOBJ GetStockObject(int which) {
    makeStockObjects();
    if (which < 0 || which >= STOCK_DEFAULT_BITMAP) return 0;
    return gdi().stock[which];
}

HBRUSH GetSysColorBrush(int index) {
    makeStockObjects();
    if (index < 0 || index > COLOR_MAX) return 0;
    return gdi().sysColorBrush[index];
}

// Returns the number of bytes written, or 0 when the buffer is too small or the kind is not a
// bitmap or font.
int GetObject(HGDIOBJ object, int size, void* out) {
    auto it = gdi().objects.find(object);
    if (it == gdi().objects.end() || out == nullptr) return 0;
    GdiObject* o = it->second.get();
    if (o->kind == GdiKind::BITMAP && size >= (int)sizeof(BITMAP)) {
        BITMAP b{};
        b.bmWidth = (int16_t)o->bitmap.width;
        b.bmHeight = (int16_t)o->bitmap.height;
        // Rows are one byte per pixel without padding, so the row size equals the width.
        b.bmWidthBytes = (int16_t)o->bitmap.width;
        b.bmPlanes = 1;
        b.bmBitsPixel = 8;
        // Points at the object's own pixels, not a copy: writes through it change the bitmap, and
        // it is invalid once the bitmap is deleted.
        b.bmBits = o->bitmap.pixels.data();
        memcpy(out, &b, sizeof b);
        return sizeof b;
    }
    if (o->kind == GdiKind::FONT && size >= (int)sizeof(LOGFONT)) {
        memcpy(out, &o->logfont, sizeof(LOGFONT));
        return sizeof(LOGFONT);
    }
    return 0;
}

HBRUSH classBackgroundBrush(const Window* w) {
    if (w == nullptr || w->windowClass == nullptr) return 0;
    return w->windowClass->wc.hbrBackground;
}

// Turns a brush into a palette index. On false, for a null brush or an unknown handle, the output
// is left untouched, and BitBlt counts on that.
bool brushIndex(HBRUSH brush, uint8_t* index) {
    // (HBRUSH)(COLOR_* + 1) names a system colour.
    if (brush >= 1 && brush <= (HBRUSH)(COLOR_MAX + 1)) {
        *index = nearestPaletteIndex(GetSysColor((int)brush - 1));
        return true;
    }
    GdiObject* o = gdiObject(brush, GdiKind::BRUSH);
    if (o == nullptr || o->nullDraw) return false;
    *index = o->index;
    return true;
}

// ---- Bitmaps.

Surface* bitmapSurface(HBITMAP bitmap) {
    GdiObject* o = gdiObject(bitmap, GdiKind::BITMAP);
    return o ? &o->bitmap : nullptr;
}

HBITMAP LoadBitmap(HINSTANCE, LPCSTR name) {
    if (name == nullptr) return 0;
    const BitmapResource* res =
        IS_INTRESOURCE(name) ? findBitmap((int)(uintptr_t)name) : findBitmap(name);
    if (res == nullptr || res->data == nullptr) return 0;
    // Each call decodes into a new object that the caller must delete, unlike the cached pictures
    // that the controls draw.
    auto o = newObject(GdiKind::BITMAP);
    if (!decodeBmp(res->data, res->size, &o->bitmap)) return 0;
    return addObject(std::move(o));
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    // Sides must be from 1 to 8192, which also keeps them within the 16-bit fields that GetObject
    // fills.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return 0;
    auto o = newObject(GdiKind::BITMAP);
    o->bitmap.resize(width, height, PAL_BLACK);
    return addObject(std::move(o));
}

HBITMAP CreateBitmap(int width, int height, UINT, UINT bitsPerPixel, const void* bits) {
    HBITMAP h = CreateCompatibleBitmap(0, width, height);
    if (h == 0) return 0;
    if (bits != nullptr && bitsPerPixel == 8) {
        Surface* s = bitmapSurface(h);
        const uint8_t* src = (const uint8_t*)bits;
        // The source must hold width * height bytes, packed without row padding. Only the low four
        // bits are kept, so 0x1F is stored as 15.
        for (size_t i = 0; i < s->pixels.size(); ++i) s->pixels[i] = src[i] & 0x0F;
    }
    return h;
}

// ---- Brushes and pens.

HBRUSH CreateSolidBrush(COLORREF colour) {
    auto o = newObject(GdiKind::BRUSH);
    o->index = nearestPaletteIndex(colour);
    return addObject(std::move(o));
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    auto o = newObject(GdiKind::PEN);
    o->index = nearestPaletteIndex(colour);
    o->penStyle = style;
    // Width 0 becomes 1, so drawLine always has at least one pixel to draw, and 100 becomes 64.
    o->penWidth = std::clamp(width, 1, 64);
    o->nullDraw = style == PS_NULL;
    return addObject(std::move(o));
}

namespace {

// Puts `value` in one drawing setting of the context and returns what the setting held; 0, and no
// change, for an unknown context or a value that is not `allowed`.
template <typename T>
T exchangeSetting(HDC hdc, T DeviceContext::*setting, T value, bool allowed = true) {
    DeviceContext* dc = deviceContext(hdc);
    if (dc == nullptr || !allowed) return 0;
    T old = dc->*setting;
    dc->*setting = value;
    return old;
}

template <typename T>
T readSetting(HDC hdc, T DeviceContext::*setting) {
    DeviceContext* dc = deviceContext(hdc);
    return dc ? dc->*setting : 0;
}

}  // namespace

COLORREF SetBkColor(HDC hdc, COLORREF colour) { return exchangeSetting(hdc, &DeviceContext::bkColor, colour); }
COLORREF GetBkColor(HDC hdc) { return readSetting(hdc, &DeviceContext::bkColor); }
COLORREF SetTextColor(HDC hdc, COLORREF colour) { return exchangeSetting(hdc, &DeviceContext::textColor, colour); }
COLORREF GetTextColor(HDC hdc) { return readSetting(hdc, &DeviceContext::textColor); }
int SetBkMode(HDC hdc, int mode) {
    return exchangeSetting(hdc, &DeviceContext::bkMode, mode, mode == TRANSPARENT || mode == OPAQUE);
}
int GetBkMode(HDC hdc) { return readSetting(hdc, &DeviceContext::bkMode); }
int SetROP2(HDC hdc, int mode) { return exchangeSetting(hdc, &DeviceContext::rop2, mode); }
int SetPolyFillMode(HDC hdc, int mode) {
    return exchangeSetting(hdc, &DeviceContext::polyFillMode, mode, mode == ALTERNATE || mode == WINDING);
}
UINT SetTextAlign(HDC hdc, UINT align) { return exchangeSetting(hdc, &DeviceContext::textAlign, align); }
COLORREF GetNearestColor(HDC, COLORREF colour) { return paletteColour(nearestPaletteIndex(colour)); }

// ---- Regions.

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    auto o = newObject(GdiKind::REGION);
    // Corners may be given in either order: 10,10,0,0 makes the region 0,0,10,10.
    o->region = Region::rect(std::min(left, right), std::min(top, bottom), std::max(left, right),
                             std::max(top, bottom));
    return addObject(std::move(o));
}

HRGN CreateRectRgnIndirect(const RECT* r) {
    if (r == nullptr) return 0;
    return CreateRectRgn(r->left, r->top, r->right, r->bottom);
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
    // A count of 0 is accepted here, while Polygon needs at least two points.
    if (points == nullptr || count < 0 || count > 65536) return 0;
    auto o = newObject(GdiKind::REGION);
    o->region = Region::polygon(points, count, fillMode == WINDING);
    return addObject(std::move(o));
}

void SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
    if (GdiObject* o = gdiObject(region, GdiKind::REGION))
        o->region = Region::rect(left, top, right, bottom);
}

// Stores the combination in an existing region object and returns its kind. The result is computed
// in full before it is assigned, so dest may also be one of the sources. On ERROR dest is
// unchanged.
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode) {
    GdiObject* d = gdiObject(dest, GdiKind::REGION);
    GdiObject* a = gdiObject(src1, GdiKind::REGION);
    GdiObject* b = gdiObject(src2, GdiKind::REGION);
    if (d == nullptr || a == nullptr) return ERROR;
    // Copying needs only the first source, so it is handled before the second one is checked.
    if (mode == RGN_COPY) {
        d->region = a->region;
        return d->region.kind();
    }
    if (b == nullptr) return ERROR;
    switch (mode) {
    case RGN_AND: d->region = a->region.intersected(b->region); break;
    case RGN_OR: d->region = a->region.united(b->region); break;
    case RGN_XOR: d->region = a->region.xored(b->region); break;
    case RGN_DIFF: d->region = a->region.subtracted(b->region); break;
    default: return ERROR;
    }
    return d->region.kind();
}

BOOL EqualRgn(HRGN a, HRGN b) {
    GdiObject* x = gdiObject(a, GdiKind::REGION);
    GdiObject* y = gdiObject(b, GdiKind::REGION);
    return x != nullptr && y != nullptr && x->region == y->region;
}

int OffsetRgn(HRGN region, int dx, int dy) {
    GdiObject* o = gdiObject(region, GdiKind::REGION);
    if (o == nullptr) return ERROR;
    o->region.offset(dx, dy);
    return o->region.kind();
}

int GetRgnBox(HRGN region, RECT* box) {
    GdiObject* o = gdiObject(region, GdiKind::REGION);
    if (o == nullptr || box == nullptr) return ERROR;
    *box = o->region.box();
    return o->region.kind();
}

BOOL PtInRegion(HRGN region, int x, int y) {
    GdiObject* o = gdiObject(region, GdiKind::REGION);
    return o != nullptr && o->region.contains(x, y);
}

BOOL RectInRegion(HRGN region, const RECT* r) {
    GdiObject* o = gdiObject(region, GdiKind::REGION);
    return o != nullptr && r != nullptr &&
           o->region.intersectsRect(r->left, r->top, r->right, r->bottom);
}

// Replaces the context's clip instead of narrowing it, and 0 removes it. An invalid handle leaves
// the old clip in force.
int SelectClipRgn(HDC hdc, HRGN region) {
    DeviceContext* dc = deviceContext(hdc);
    if (dc == nullptr) return ERROR;
    if (region == 0) {
        dc->hasClip = false;
        dc->clip.clear();
    } else {
        GdiObject* o = gdiObject(region, GdiKind::REGION);
        if (o == nullptr) return ERROR;
        dc->hasClip = true;
        // A copy in logical pixels, so later changes to the region object do not reach the
        // context.
        dc->clip = o->region;
    }
    clipChanged(dc);
    return clipKind(dc);
}

namespace {

// Narrowing a context without a clip starts from all it can draw on.
void clipFromExtentIfNone(DeviceContext* dc) {
    // An existing clip is kept, even an empty one. Without this start, excluding a rectangle from
    // a context with no clip would subtract from an empty region and leave nothing to draw on.
    if (dc->hasClip) return;
    RECT e = extentOf(dc);
    dc->clip = Region::rect(e.left, e.top, e.right, e.bottom);
    dc->hasClip = true;
}

}  // namespace

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = deviceContext(hdc);
    if (dc == nullptr) return ERROR;
    clipFromExtentIfNone(dc);
    // Can only shrink the clip: 0,0,100,50 cut with 20,10,200,30 gives 20,10,100,30.
    dc->clip = dc->clip.intersectedRect(left, top, right, bottom);
    clipChanged(dc);
    return clipKind(dc);
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = deviceContext(hdc);
    if (dc == nullptr) return ERROR;
    clipFromExtentIfNone(dc);
    // A rectangle in the middle leaves a clip with a hole. Excluding 0,0,100,20 from 0,0,100,50
    // leaves the plain rectangle 0,20,100,50.
    dc->clip = dc->clip.subtracted(Region::rect(left, top, right, bottom));
    clipChanged(dc);
    return clipKind(dc);
}

int GetClipBox(HDC hdc, RECT* box) {
    DeviceContext* dc = deviceContext(hdc);
    if (box == nullptr) return ERROR;
    *box = RECT{0, 0, 0, 0};
    DrawTarget t;
    if (!drawTarget(dc, &t)) return dc ? NULLREGION : ERROR;
    RECT b = t.clip->box();
    // The clip is in surface pixels, so its box is shifted back for the caller: with ox = 4,
    // 4..104 becomes 0..100. An empty box has no position to shift.
    if (!t.clip->empty()) OffsetRect(&b, -t.ox, -t.oy);
    *box = b;
    return t.clip->kind();
}

BOOL PtVisible(HDC hdc, int x, int y) {
    DrawTarget t;
    if (!drawTarget(deviceContext(hdc), &t)) return FALSE;
    return t.clip->contains(x + t.ox, y + t.oy);
}

BOOL RectVisible(HDC hdc, const RECT* rect) {
    DrawTarget t;
    // Empty rectangles are refused before the region test, so they never count as visible.
    if (rect == nullptr || IsRectEmpty(rect) || !drawTarget(deviceContext(hdc), &t)) return FALSE;
    return t.clip->intersectsRect(rect->left + t.ox, rect->top + t.oy, rect->right + t.ox,
                                  rect->bottom + t.oy);
}
