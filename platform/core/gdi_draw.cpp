// Drawing on palette-index framebuffers: the palette, block transfers with raster operations,
// filling, framing and inverting, lines, polygons and ellipses, pixels, and the drawing helpers of
// the layer's own controls.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "platform/internal/gdi_state.h"
#include "platform/resource.h"

// Turns drawing requests in logical coordinates into palette indices written to a framebuffer of
// one byte per pixel. An entry point asks drawTarget for the surface, the offset from logical to
// surface pixels and the clip; the offset is then added once, and the primitive fills, putPixel or
// a run callback write inside the clip and report the touched area through dirty. Shapes are built
// as regions first, so filling and outlining share one path. The order of this table matters,
// because raster operations work on the index bits: inverting 1 (dark red) gives 14 (cyan), and 7
// (light grey) gives 8 (dark grey).
const uint8_t PALETTE_RGB[16][3] = {
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},     {128, 0, 128},
    {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

// Picks the entry with the smallest squared distance in RGB. The root is not needed, since only
// the order of the distances counts.
uint8_t nearestPaletteIndex(COLORREF colour) {
    int r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
    int best = 0;
    long bestDistance = 1L << 40;
    for (int i = 0; i < 16; ++i) {
        long dr = r - PALETTE_RGB[i][0], dg = g - PALETTE_RGB[i][1], db = b - PALETTE_RGB[i][2];
        long d = dr * dr + dg * dg + db * db;
        // The strict comparison lets the lower index win a tie: RGB(160,160,160) is 3072 away from
        // both entry 7 (192s) and entry 8 (128s), and 7 is returned.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return (uint8_t)best;
}

COLORREF paletteColour(uint8_t index) {
    // The mask keeps the lookup inside the table for a byte above 15: 0x1F reads entry 15.
    const uint8_t* c = PALETTE_RGB[index & 15];
    return RGB(c[0], c[1], c[2]);
}

namespace {

// Calls fn(row pointer, x0, x1) for every run of clip pixels inside the rectangle (surface pixels).
template <typename Fn>
void forEachRun(const DrawTarget& t, int left, int top, int right, int bottom, Fn fn) {
    if (right <= left) return;
    t.clip->forEachBand(top, bottom, [&](int y0, int y1, const std::vector<Span>& spans) {
        for (const Span& s : spans) {
            // Both ranges leave out their right end, so a span 10..50 cut by a rectangle 30..80
            // gives the run 30..50. The callback gets the start of the row, not of the run, and
            // indexes it with surface x from a up to b.
            int a = std::max(s.x0, left), b = std::min(s.x1, right);
            if (a >= b) continue;
            for (int y = y0; y < y1; ++y) fn(t.surface->row(y), y, a, b);
        }
    });
}

// Surface pixels drawn into a window's framebuffer, to be presented.
void dirty(const DrawTarget& t, int l, int tp, int r, int b) { markDrawn(t, l, tp, r, b); }
void dirty(const DrawTarget& t, const RECT& box) { dirty(t, box.left, box.top, box.right, box.bottom); }

// Combines source, destination and pattern indices bit by bit. Results of ~ are masked with 15,
// because the operand is widened to int and the high bits would otherwise leave the palette:
// NOTSRCERASE with d = 1 and s = 2 gives ~3 & 15 = 12.
uint8_t applyRop(DWORD rop, uint8_t s, uint8_t d, uint8_t p) {
    switch (rop) {
    case SRCCOPY: return s;
    case SRCPAINT: return d | s;
    case SRCAND: return d & s;
    case SRCINVERT: return d ^ s;
    case SRCERASE: return s & (~d & 15);
    case NOTSRCCOPY: return ~s & 15;
    case NOTSRCERASE: return ~(d | s) & 15;
    case DSTINVERT: return ~d & 15;
    case PATCOPY: return p;
    case PATINVERT: return d ^ p;
    case BLACKNESS: return 0;
    case WHITENESS: return 15;
    default: return d;
    }
}

// Lists the operations that work without a source, so an unknown code counts as using one. PatBlt
// relies on this to turn unknown codes away.
bool ropUsesSource(DWORD rop) {
    return rop != PATCOPY && rop != PATINVERT && rop != DSTINVERT && rop != BLACKNESS &&
           rop != WHITENESS;
}

// Must list the same codes as applyRop: one missing here makes BitBlt fail, and one missing there
// would leave the destination as it was.
bool knownRop(DWORD rop) {
    switch (rop) {
    case SRCCOPY: case SRCPAINT: case SRCAND: case SRCINVERT: case SRCERASE: case NOTSRCCOPY:
    case NOTSRCERASE: case DSTINVERT: case PATCOPY: case PATINVERT: case BLACKNESS: case WHITENESS:
        return true;
    default: return false;
    }
}

// Returns false for a null pen, and the outputs are then not set, so callers must stop before
// reading them.
bool penOf(DeviceContext* dc, uint8_t* index, int* width, int* style) {
    GdiObject* p = gdiObject(dc->pen, GdiKind::PEN);
    if (p == nullptr || p->nullDraw) return false;
    *index = p->index;
    *width = p->penWidth;
    *style = p->penStyle;
    return true;
}

// A line from (x0, y0) to (x1, y1), the end point left out, in logical pixels.
void drawLine(DeviceContext* dc, const DrawTarget& t, int x0, int y0, int x1, int y1) {
    uint8_t index;
    int width, style;
    if (!penOf(dc, &index, &width, &style)) return;
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int x = x0, y = y0, n = 0;
    // The square brush runs from -half to width - half - 1: width 3 covers -1..1, and an even
    // width such as 4 covers -1..2, with the extra pixel to the right and below.
    int half = (width - 1) / 2;
    while (x != x1 || y != y1) {
        // n counts steps along the line, drawn or not. A dot pen draws every second step; the
        // styles other than solid and dot draw four steps and skip two.
        bool on = style == PS_SOLID || (style == PS_DOT ? (n % 2) == 0 : (n % 6) < 4);
        if (on) {
            if (width == 1) putPixel(t, x + t.ox, y + t.oy, index, dc->rop2);
            else
                for (int py = -half; py < width - half; ++py)
                    for (int px = -half; px < width - half; ++px)
                        putPixel(t, x + px + t.ox, y + py + t.oy, index, dc->rop2);
        }
        ++n;
        // e2 is taken once, before either axis moves, so both tests judge the same error even
        // though the first one changes err.
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

// Works on a copy, so a region held by a GDI object or used again by the caller keeps its place.
Region offsetRegion(const Region& r, int dx, int dy) {
    Region o = r;
    o.offset(dx, dy);
    return o;
}

// The pixels of an ellipse inscribed in the rectangle, row by row.
Region ellipseRegion(int l, int t, int r, int b) {
    Region out;
    if (r <= l || b <= t) return out;
    double cx = (l + r) / 2.0, cy = (t + b) / 2.0, rx = (r - l) / 2.0, ry = (b - t) / 2.0;
    for (int y = t; y < b; ++y) {
        // Rows and columns are tested at pixel centres, hence the 0.5. For the box 0,0,4,4, row 0
        // gives v = -0.75 and a half width of about 1.32, so x runs from 1 up to 3; rows 1 and 2
        // run from 0 up to 4.
        double v = (y + 0.5 - cy) / ry;
        double k = 1.0 - v * v;
        if (k < 0) continue;
        double half = rx * std::sqrt(k);
        int x0 = (int)std::ceil(cx - half - 0.5), x1 = (int)std::ceil(cx + half - 0.5);
        if (x1 <= x0) continue;
        // Equal rows that touch are merged by extending the last band, so the 4 by 4 example ends
        // with three bands, not four. Each band here has exactly one span, which is why looking at
        // spans[0] is enough.
        if (!out.bands.empty() && out.bands.back().y1 == y && out.bands.back().spans[0].x0 == x0 &&
            out.bands.back().spans[0].x1 == x1)
            out.bands.back().y1 = y + 1;
        else
            out.bands.push_back(Band{y, y + 1, {Span{x0, x1}}});
    }
    return out;
}

// Draws the pen along the inner boundary of a region (logical pixels).
void outlineRegion(DeviceContext* dc, const DrawTarget& t, const Region& r) {
    uint8_t index;
    int width, style;
    if (!penOf(dc, &index, &width, &style)) return;
    Region inner = r;
    for (int i = 0; i < width; ++i) {
        // Intersecting a region with its four one-pixel shifts drops the pixels that have a
        // neighbour outside. For 0,0,10,10 and a pen of width 2, inner becomes 1,1,9,9 and then
        // 2,2,8,8, leaving a ring two pixels thick. When inner runs empty, the whole shape is
        // painted.
        Region shrunk = inner.intersected(offsetRegion(inner, 1, 0))
                            .intersected(offsetRegion(inner, -1, 0))
                            .intersected(offsetRegion(inner, 0, 1))
                            .intersected(offsetRegion(inner, 0, -1));
        inner = shrunk;
    }
    fillRegionIndex(t, offsetRegion(r.subtracted(inner), t.ox, t.oy), index);
}

bool brushOf(DeviceContext* dc, uint8_t* index) { return brushIndex(dc->brush, index); }

}  // namespace

// ---- Primitive fills, in surface pixels.

void fillRectIndex(const DrawTarget& t, int left, int top, int right, int bottom, uint8_t index) {
    forEachRun(t, left, top, right, bottom,
               [&](uint8_t* row, int, int a, int b) { std::fill(row + a, row + b, index); });
    dirty(t, left, top, right, bottom);
}

void fillRegionIndex(const DrawTarget& t, const Region& r, uint8_t index) {
    // Clipping the region up front lets the loops write without further tests, and the reported
    // box covers only what is left.
    Region c = r.intersected(*t.clip);
    for (const Band& b : c.bands)
        for (int y = b.y0; y < b.y1; ++y)
            for (const Span& s : b.spans) std::fill(t.surface->row(y) + s.x0, t.surface->row(y) + s.x1, index);
    dirty(t, c.box());
}

// XOR undoes itself, so a second call with the same rectangle, mask and clip restores the pixels.
void xorRect(const DrawTarget& t, int left, int top, int right, int bottom, uint8_t mask) {
    forEachRun(t, left, top, right, bottom, [&](uint8_t* row, int, int a, int b) {
        for (int x = a; x < b; ++x) row[x] ^= mask;
    });
    dirty(t, left, top, right, bottom);
}

void putPixel(const DrawTarget& t, int x, int y, uint8_t index, int rop2) {
    // The clip test comes before the row is addressed, so a point outside is never read or
    // written.
    if (!t.clip->contains(x, y)) return;
    uint8_t& p = t.surface->row(y)[x];
    switch (rop2) {
    case R2_BLACK: p = 0; break;
    case R2_WHITE: p = 15; break;
    case R2_NOT: p ^= 15; break;
    case R2_XORPEN: p ^= index; break;
    // Modes not listed above write the pen's index plainly. SetROP2 accepts any mode, so such
    // values can arrive here.
    default: p = index; break;
    }
    dirty(t, x, y, x + 1, y + 1);
}

// ---- Block transfers.

BOOL BitBlt(HDC destDC, int x, int y, int width, int height, HDC srcDC, int srcX, int srcY,
            DWORD rop) {
    DeviceContext* d = deviceContext(destDC);
    DrawTarget dt;
    // The arguments are checked before any pixel changes; an empty size fails just as an unknown
    // operation does.
    if (!drawTarget(d, &dt) || width <= 0 || height <= 0 || !knownRop(rop)) return FALSE;
    uint8_t pattern = 0;
    // The result is ignored on purpose: brushIndex leaves its output alone for a null brush, so
    // the pattern stays 0.
    brushOf(d, &pattern);
    // Operations without a source never look at srcDC, which is why PatBlt can pass 0 for it.
    if (!ropUsesSource(rop)) {
        int l = x + dt.ox, t = y + dt.oy;
        forEachRun(dt, l, t, l + width, t + height, [&](uint8_t* row, int, int a, int b) {
            for (int i = a; i < b; ++i) row[i] = applyRop(rop, 0, row[i], pattern);
        });
        dirty(dt, l, t, l + width, t + height);
        return TRUE;
    }
    DeviceContext* s = deviceContext(srcDC);
    DrawTarget st;
    if (!drawTarget(s, &st)) return FALSE;
    // Only source pixels that exist are copied; the rest of the destination is left alone.
    int sx0 = srcX + st.ox, sy0 = srcY + st.oy;
    // left, topSkip, right and bottom are offsets within the block. With sx0 = -3, a width of 10
    // and a source 5 wide, left is 3 and right is min(10, 8) = 8, so columns 3 to 7 read source
    // columns 0 to 4.
    int left = std::max(0, -sx0), topSkip = std::max(0, -sy0);
    int right = std::min(width, st.surface->width - sx0);
    int bottom = std::min(height, st.surface->height - sy0);
    // A block that lies wholly off the source counts as success, with nothing drawn.
    if (right <= left || bottom <= topSkip) return TRUE;
    int dl = x + dt.ox, dtp = y + dt.oy;
    // Copying within one surface must read the source before it is overwritten.
    Surface copy;
    const Surface* src = st.surface;
    if (st.surface == dt.surface) {
        copy = *st.surface;
        src = &copy;
    }
    forEachRun(dt, dl + left, dtp + topSkip, dl + right, dtp + bottom,
               [&](uint8_t* row, int py, int a, int b) {
                   // Shifted so that the destination's surface x also indexes the source: with dl
                   // = 20 and sx0 = -3, x = 23 reads source column 0.
                   const uint8_t* srow =
                       src->pixels.data() + (size_t)(py - dtp + sy0) * src->width + (sx0 - dl);
                   if (rop == SRCCOPY) {
                       std::copy(srow + a, srow + b, row + a);
                   } else {
                       for (int i = a; i < b; ++i) row[i] = applyRop(rop, srow[i], row[i], pattern);
                   }
               });
    dirty(dt, dl + left, dtp + topSkip, dl + right, dtp + bottom);
    return TRUE;
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
    // Unknown codes are refused here as well, because ropUsesSource answers true for them.
    if (ropUsesSource(rop)) return FALSE;
    return BitBlt(hdc, x, y, width, height, 0, 0, 0, rop);
}

// Returns the palette colour that was really stored, which may differ from the one asked for, or
// -1 when the point is clipped. The context's rop2 plays no part.
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour) {
    DeviceContext* dc = deviceContext(hdc);
    DrawTarget t;
    if (!drawTarget(dc, &t)) return (COLORREF)-1;
    uint8_t index = nearestPaletteIndex(colour);
    if (!t.clip->contains(x + t.ox, y + t.oy)) return (COLORREF)-1;
    putPixel(t, x + t.ox, y + t.oy, index, R2_COPYPEN);
    return paletteColour(index);
}

COLORREF GetPixel(HDC hdc, int x, int y) {
    DeviceContext* dc = deviceContext(hdc);
    DrawTarget t;
    if (!drawTarget(dc, &t)) return (COLORREF)-1;
    int sx = x + t.ox, sy = y + t.oy;
    // The clip limits reading as well as writing, and it also keeps the row access inside the
    // surface.
    if (!t.clip->contains(sx, sy)) return (COLORREF)-1;
    return paletteColour(t.surface->row(sy)[sx]);
}

// ---- Rectangles.

int FillRect(HDC hdc, const RECT* r, HBRUSH brush) {
    DrawTarget t;
    uint8_t index;
    if (r == nullptr || !drawTarget(deviceContext(hdc), &t) || !brushIndex(brush, &index)) return 0;
    fillRectIndex(t, r->left + t.ox, r->top + t.oy, r->right + t.ox, r->bottom + t.oy, index);
    return 1;
}

int FrameRect(HDC hdc, const RECT* r, HBRUSH brush) {
    DrawTarget t;
    uint8_t index;
    if (r == nullptr || !drawTarget(deviceContext(hdc), &t) || !brushIndex(brush, &index)) return 0;
    // An empty rectangle is success without drawing; the edges below would otherwise land outside
    // it.
    if (r->right <= r->left || r->bottom <= r->top) return 1;
    int l = r->left + t.ox, tp = r->top + t.oy, rt = r->right + t.ox, b = r->bottom + t.oy;
    // The four strips lie inside the rectangle, since right and bottom are exclusive. They overlap
    // at the corners, which does no harm as they write the same index.
    fillRectIndex(t, l, tp, rt, tp + 1, index);
    fillRectIndex(t, l, b - 1, rt, b, index);
    fillRectIndex(t, l, tp, l + 1, b, index);
    fillRectIndex(t, rt - 1, tp, rt, b, index);
    return 1;
}

void InvertRect(HDC hdc, const RECT* r) {
    DrawTarget t;
    if (r == nullptr || !drawTarget(deviceContext(hdc), &t)) return;
    xorRect(t, r->left + t.ox, r->top + t.oy, r->right + t.ox, r->bottom + t.oy, 15);
}

// Inverts every second pixel of the border, so drawing the same rectangle again removes it. That
// holds only while no pixel is inverted twice within one call, which the tests below see to.
void DrawFocusRect(HDC hdc, const RECT* r) {
    DrawTarget t;
    if (r == nullptr || !drawTarget(deviceContext(hdc), &t)) return;
    int l = r->left + t.ox, tp = r->top + t.oy, rt = r->right + t.ox - 1, b = r->bottom + t.oy - 1;
    if (rt < l || b < tp) return;
    for (int x = l; x <= rt; x += 2) {
        putPixel(t, x, tp, 15, R2_NOT);
        // In a rectangle one pixel high, top and bottom are the same row, and a second inversion
        // would cancel the first.
        if (b != tp) putPixel(t, x, b, 15, R2_NOT);
    }
    // Starts below the top row and stops before the bottom one, as the loop above has done both.
    // For 0,0,5,5 this loop handles only y = 2.
    for (int y = tp + 2; y < b; y += 2) {
        putPixel(t, l, y, 15, R2_NOT);
        if (rt != l) putPixel(t, rt, y, 15, R2_NOT);
    }
}

// ---- Lines and shapes.

DWORD MoveTo(HDC hdc, int x, int y) {
    DeviceContext* dc = deviceContext(hdc);
    if (dc == nullptr) return 0;
    POINT old = dc->pos;
    dc->pos = POINT{(int16_t)x, (int16_t)y};
    return (DWORD)MAKELONG(old.x, old.y);
}

BOOL MoveToEx(HDC hdc, int x, int y, POINT* old) {
    DeviceContext* dc = deviceContext(hdc);
    if (dc == nullptr) return FALSE;
    if (old) *old = dc->pos;
    dc->pos = POINT{(int16_t)x, (int16_t)y};
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
    DeviceContext* dc = deviceContext(hdc);
    if (dc == nullptr) return FALSE;
    DrawTarget t;
    if (drawTarget(dc, &t)) drawLine(dc, t, dc->pos.x, dc->pos.y, x, y);
    // The position moves even when there is nothing to draw on, so a chain of calls stays in step.
    dc->pos = POINT{(int16_t)x, (int16_t)y};
    return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* points, int count) {
    DeviceContext* dc = deviceContext(hdc);
    DrawTarget t;
    if (points == nullptr || count < 2 || !drawTarget(dc, &t)) return FALSE;
    // drawLine leaves out its end point, so each joint is drawn once, by the segment that starts
    // there, and the last point is not drawn. The context's current position is neither used nor
    // moved.
    for (int i = 0; i + 1 < count; ++i)
        drawLine(dc, t, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
    return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = deviceContext(hdc);
    DrawTarget t;
    if (!drawTarget(dc, &t)) return FALSE;
    Region r = Region::rect(left, top, right, bottom);
    uint8_t index;
    // The fill goes first so that the outline ends up on top. A null brush skips the fill, and a
    // null pen skips the outline inside outlineRegion.
    if (brushOf(dc, &index)) fillRegionIndex(t, offsetRegion(r, t.ox, t.oy), index);
    outlineRegion(dc, t, r);
    return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = deviceContext(hdc);
    DrawTarget t;
    if (!drawTarget(dc, &t)) return FALSE;
    Region r = ellipseRegion(left, top, right, bottom);
    uint8_t index;
    if (brushOf(dc, &index)) fillRegionIndex(t, offsetRegion(r, t.ox, t.oy), index);
    outlineRegion(dc, t, r);
    return TRUE;
}

// The brush fills exactly the pixels of the polygon's region; the pen then draws the edges.
BOOL Polygon(HDC hdc, const POINT* points, int count) {
    DeviceContext* dc = deviceContext(hdc);
    DrawTarget t;
    // drawTarget refuses a null context, so dc may be used freely after this line.
    if (points == nullptr || count < 2 || count > 65536 || !drawTarget(dc, &t)) return FALSE;
    Region r = Region::polygon(points, count, dc->polyFillMode == WINDING);
    uint8_t index;
    if (brushOf(dc, &index)) fillRegionIndex(t, offsetRegion(r, t.ox, t.oy), index);
    for (int i = 0; i < count; ++i) {
        const POINT& a = points[i];
        // The remainder leads the last point back to the first and closes the shape. If the caller
        // has already repeated the first point, the closing edge has no length and draws nothing.
        const POINT& b = points[(i + 1) % count];
        drawLine(dc, t, a.x, a.y, b.x, b.y);
    }
    return TRUE;
}

BOOL FillRgn(HDC hdc, HRGN region, HBRUSH brush) {
    DrawTarget t;
    uint8_t index;
    GdiObject* r = gdiObject(region, GdiKind::REGION);
    if (r == nullptr || !drawTarget(deviceContext(hdc), &t) || !brushIndex(brush, &index))
        return FALSE;
    // The region is in logical pixels; it is shifted as a copy, so the caller's object stays
    // unchanged.
    fillRegionIndex(t, offsetRegion(r->region, t.ox, t.oy), index);
    return TRUE;
}

BOOL PaintRgn(HDC hdc, HRGN region) {
    DeviceContext* dc = deviceContext(hdc);
    if (dc == nullptr) return FALSE;
    return FillRgn(hdc, region, dc->brush);
}

BOOL InvertRgn(HDC hdc, HRGN region) {
    DrawTarget t;
    GdiObject* r = gdiObject(region, GdiKind::REGION);
    if (r == nullptr || !drawTarget(deviceContext(hdc), &t)) return FALSE;
    Region c = offsetRegion(r->region, t.ox, t.oy).intersected(*t.clip);
    for (const Band& b : c.bands)
        for (int y = b.y0; y < b.y1; ++y)
            for (const Span& s : b.spans)
                for (int x = s.x0; x < s.x1; ++x) t.surface->row(y)[x] ^= 15;
    dirty(t, c.box());
    return TRUE;
}

// ---- Rectangle helpers.

void SetRect(RECT* r, int left, int top, int right, int bottom) {
    // Coordinates are cut to 16 bits, so they must lie within -32768..32767: 40000 would be stored
    // as -25536.
    if (r) *r = RECT{(int16_t)left, (int16_t)top, (int16_t)right, (int16_t)bottom};
}
void SetRectEmpty(RECT* r) { SetRect(r, 0, 0, 0, 0); }
void CopyRect(RECT* dest, const RECT* src) {
    if (dest && src) *dest = *src;
}
// A null rectangle counts as empty, and so does one with its edges in reverse order.
BOOL IsRectEmpty(const RECT* r) { return r == nullptr || r->right <= r->left || r->bottom <= r->top; }
BOOL PtInRect(const RECT* r, POINT p) {
    // Left and top belong to the rectangle, right and bottom do not, so adjoining rectangles never
    // share a point.
    return r != nullptr && p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom;
}
void InflateRect(RECT* r, int dx, int dy) {
    // The new edges are computed before SetRect writes any of them. Negative amounts shrink, and
    // can turn a small rectangle inside out, which IsRectEmpty reports as empty.
    if (r) SetRect(r, r->left - dx, r->top - dy, r->right + dx, r->bottom + dy);
}
void OffsetRect(RECT* r, int dx, int dy) {
    if (r) SetRect(r, r->left + dx, r->top + dy, r->right + dx, r->bottom + dy);
}
BOOL IntersectRect(RECT* dest, const RECT* a, const RECT* b) {
    if (dest == nullptr || a == nullptr || b == nullptr) return FALSE;
    // The result is built in a local, so dest may be the same rectangle as a or b.
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(&r)) {
        SetRectEmpty(dest);
        return FALSE;
    }
    *dest = r;
    return TRUE;
}
BOOL UnionRect(RECT* dest, const RECT* a, const RECT* b) {
    if (dest == nullptr || a == nullptr || b == nullptr) return FALSE;
    // An empty operand is left out of the union; otherwise its position would stretch the result.
    if (IsRectEmpty(a)) { *dest = *b; return !IsRectEmpty(b); }
    if (IsRectEmpty(b)) { *dest = *a; return TRUE; }
    SetRect(dest, std::min(a->left, b->left), std::min(a->top, b->top),
            std::max(a->right, b->right), std::max(a->bottom, b->bottom));
    return TRUE;
}
BOOL SubtractRect(RECT* dest, const RECT* a, const RECT* b) {
    if (dest == nullptr || a == nullptr || b == nullptr) return FALSE;
    *dest = *a;
    RECT i;
    if (!IntersectRect(&i, a, b)) return !IsRectEmpty(a);
    // Only a cut that leaves a rectangle changes it.
    if (i.top == a->top && i.bottom == a->bottom) {
        // With a = 0,0,10,10 and b = 5,0,20,10 the overlap is 5,0,10,10, so right becomes 5. When
        // b covers a, left moves to i.right, the result is empty and FALSE is returned.
        if (i.left == a->left) dest->left = i.right;
        else if (i.right == a->right) dest->right = i.left;
    } else if (i.left == a->left && i.right == a->right) {
        if (i.top == a->top) dest->top = i.bottom;
        else if (i.bottom == a->bottom) dest->bottom = i.top;
    }
    return !IsRectEmpty(dest);
}
BOOL EqualRect(const RECT* a, const RECT* b) {
    return a != nullptr && b != nullptr && a->left == b->left && a->top == b->top &&
           a->right == b->right && a->bottom == b->bottom;
}

// ---- Helpers for the layer's controls.

namespace {
bool targetOf(HDC hdc, DrawTarget* t) { return drawTarget(deviceContext(hdc), t); }
}  // namespace

void drawFill(HDC hdc, const RECT& r, uint8_t index) {
    DrawTarget t;
    // The mask keeps an index passed by a control within the palette.
    if (targetOf(hdc, &t))
        fillRectIndex(t, r.left + t.ox, r.top + t.oy, r.right + t.ox, r.bottom + t.oy, index & 15);
}

void drawFrame(HDC hdc, const RECT& r, uint8_t index) { drawEdge3D(hdc, r, index, index, 1); }

void drawHLine(HDC hdc, int x0, int x1, int y, uint8_t index) {
    drawFill(hdc, RECT{(int16_t)x0, (int16_t)y, (int16_t)x1, (int16_t)(y + 1)}, index);
}

void drawVLine(HDC hdc, int x, int y0, int y1, uint8_t index) {
    drawFill(hdc, RECT{(int16_t)x, (int16_t)y0, (int16_t)(x + 1), (int16_t)y1}, index);
}

// Draws nested one-pixel rings, moving inwards by one each time, and stops when no room is left.
// The bottom and right strips come second, so they own the top-right and bottom-left corners of
// each ring.
void drawEdge3D(HDC hdc, const RECT& r, uint8_t topLeft, uint8_t bottomRight, int thickness) {
    for (int i = 0; i < thickness; ++i) {
        int l = r.left + i, t = r.top + i, rt = r.right - i, b = r.bottom - i;
        if (rt <= l || b <= t) return;
        drawHLine(hdc, l, rt, t, topLeft);
        drawVLine(hdc, l, t, b, topLeft);
        drawHLine(hdc, l, rt, b - 1, bottomRight);
        drawVLine(hdc, rt - 1, t, b, bottomRight);
    }
}

void drawPixel(HDC hdc, int x, int y, uint8_t index) {
    DrawTarget t;
    if (targetOf(hdc, &t)) putPixel(t, x + t.ox, y + t.oy, index & 15, R2_COPYPEN);
}

void invertPixels(HDC hdc, const RECT& r) { InvertRect(hdc, &r); }

// A bitmap resource decoded once, for drawing it and for its size (a control asks its picture's
// size, then draws it); null when it is missing or does not decode.
static const Surface* decodedResource(const BitmapResource* res) {
    if (res == nullptr) return nullptr;
    // Keyed by the address of the resource, so a resource's data must stay the same while the
    // program runs. Failures are not stored and are tried again on the next call.
    static std::unordered_map<const BitmapResource*, Surface> cache;
    auto it = cache.find(res);
    if (it == cache.end()) {
        Surface s;
        if (!decodeBmp(res->data, res->size, &s)) return nullptr;
        it = cache.emplace(res, std::move(s)).first;
    }
    // The pointer stays valid as the cache grows, because an unordered_map does not move its
    // elements when it rehashes, and none are removed here.
    return &it->second;
}

static bool blitResource(HDC hdc, int x, int y, const BitmapResource* res) {
    const Surface* decoded = decodedResource(res);
    if (decoded == nullptr) return false;
    DrawTarget t;
    // The result tells whether the picture exists and decodes, not whether anything was drawn, so
    // a context that cannot be drawn on still gives true.
    if (!targetOf(hdc, &t)) return true;
    const Surface& s = *decoded;
    int dl = x + t.ox, dt = y + t.oy;
    forEachRun(t, dl, dt, dl + s.width, dt + s.height, [&](uint8_t* row, int py, int a, int b) {
        // Moved back by dl so that surface x can index it: with dl = 40, x = 43 reads column 3.
        // The runs never leave the picture's own rectangle, so no separate source clipping is
        // needed.
        const uint8_t* srow = s.pixels.data() + (size_t)(py - dt) * s.width - dl;
        std::copy(srow + a, srow + b, row + a);
    });
    dirty(t, dl, dt, dl + s.width, dt + s.height);
    return true;
}

bool drawBitmapResource(HDC hdc, int x, int y, int id) { return blitResource(hdc, x, y, findBitmap(id)); }
bool drawBitmapResource(HDC hdc, int x, int y, const char* name) {
    return blitResource(hdc, x, y, findBitmap(name));
}

// Either output may be null, and both are left untouched on failure.
static bool resourceSize(const BitmapResource* res, int* w, int* h) {
    const Surface* s = decodedResource(res);
    if (s == nullptr) return false;
    if (w) *w = s->width;
    if (h) *h = s->height;
    return true;
}

bool bitmapResourceSize(int id, int* w, int* h) { return resourceSize(findBitmap(id), w, h); }
bool bitmapResourceSize(const char* name, int* w, int* h) { return resourceSize(findBitmap(name), w, h); }
