// The drawing primitives of the picture generator, all on palette indexes.
#include "canvas.h"

#include <algorithm>
#include <cstdlib>

// Draws shapes, copies and turns on a row-by-row array of palette indexes. Most writing ends in
// set, which drops points off the canvas, so shapes may hang over its edges; fill instead clips
// its rectangle first and writes the array directly. Larger shapes are built from smaller ones:
// frames and bevels from hline and vline, polygons and thick lines from line. Nothing is layered,
// so a later call simply paints over an earlier one. Crops, scalings and turns leave their source
// alone and return a new canvas.
Canvas::Canvas(int w, int h, uint8_t fillColour) : width(w), height(h), pixels(size_t(w) * h, fillColour) {}

void Canvas::fill(int x, int y, int w, int h, uint8_t c) {
    // The loops below write without a bounds check, so the clipping must come first: x = -3 with w
    // = 10 leaves columns 0 to 6.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, width), y1 = std::min(y + h, height);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) pixels[yy * width + xx] = c;
}

void Canvas::frame(int x, int y, int w, int h, uint8_t c) {
    // Without this, a width of 0 would give hline the ends x and x - 1, which it would swap and
    // draw.
    if (w <= 0 || h <= 0) return;
    hline(x, x + w - 1, y, c);
    hline(x, x + w - 1, y + h - 1, c);
    vline(x, y, y + h - 1, c);
    vline(x + w - 1, y, y + h - 1, c);
}

void Canvas::hline(int x0, int x1, int y, uint8_t c) {
    if (x0 > x1) std::swap(x0, x1);
    for (int x = x0; x <= x1; ++x) set(x, y, c);
}

void Canvas::vline(int x, int y0, int y1, uint8_t c) {
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y) set(x, y, c);
}

void Canvas::line(int x0, int y0, int x1, int y1, uint8_t c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // One error term steers both axes. From (0,0) to (3,1) it starts at 3 - 1 = 2, and the pixels
    // are (0,0), (1,0), (2,1), (3,1).
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        // Tested after drawing, so a line whose ends coincide still gives one pixel.
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Canvas::thickLine(int x0, int y0, int x1, int y1, int thickness, uint8_t c) {
    // Thickness 3 spans offsets -1 to 1; thickness 2 spans 0 to 1, the extra pixel falling right
    // and below.
    int lo = -(thickness - 1) / 2, hi = thickness / 2;
    for (int oy = lo; oy <= hi; ++oy)
        for (int ox = lo; ox <= hi; ++ox) line(x0 + ox, y0 + oy, x1 + ox, y1 + oy, c);
}

// A point belongs to the ellipse when (dx/rx)^2 + (dy/ry)^2 <= 1, tested in integers with a
// half-pixel allowance so small circles come out round rather than diamond-shaped.
static bool inEllipse(int dx, int dy, int rx, int ry) {
    // Doubling keeps the half pixel whole: radius 2 becomes 5, so (2,1) is in (500 <= 625) and
    // (2,2) is out (800).
    long long a = 2LL * rx + 1, b = 2LL * ry + 1;
    long long X = 2LL * dx, Y = 2LL * dy;
    return X * X * b * b + Y * Y * a * a <= a * a * b * b;
}

void Canvas::ellipse(int cx, int cy, int rx, int ry, uint8_t c) {
    for (int dy = -ry; dy <= ry; ++dy)
        for (int dx = -rx; dx <= rx; ++dx)
            if (inEllipse(dx, dy, rx, ry)) set(cx + dx, cy + dy, c);
}

void Canvas::ellipseOutline(int cx, int cy, int rx, int ry, uint8_t c) {
    for (int dy = -ry; dy <= ry; ++dy)
        for (int dx = -rx; dx <= rx; ++dx) {
            if (!inEllipse(dx, dy, rx, ry)) continue;
            bool edge = !inEllipse(dx + 1, dy, rx, ry) || !inEllipse(dx - 1, dy, rx, ry) ||
                        !inEllipse(dx, dy + 1, rx, ry) || !inEllipse(dx, dy - 1, rx, ry);
            if (edge) set(cx + dx, cy + dy, c);
        }
}

// Scan-line fill with the even-odd rule, sampling each row at its pixel centre.
void Canvas::polygon(const std::vector<Point>& pts, uint8_t c) {
    if (pts.size() < 3) return;
    int ymin = pts[0].y, ymax = pts[0].y;
    for (auto& p : pts) { ymin = std::min(ymin, p.y); ymax = std::max(ymax, p.y); }
    std::vector<double> xs;
    for (int y = ymin; y <= ymax; ++y) {
        // Vertices have whole coordinates, so a row centre never meets one: horizontal edges give
        // no crossing and the crossings of a row come in pairs.
        double sy = y + 0.5;
        xs.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            Point a = pts[i], b = pts[(i + 1) % pts.size()];
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / double(b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Crossings at 2.0 and 6.0 fill columns 2 to 5; the right edge is left to the outline
            // below.
            int x0 = int(xs[i] + 0.5), x1 = int(xs[i + 1] + 0.5) - 1;
            for (int x = x0; x <= x1; ++x) set(x, y, c);
        }
    }
    // Adds the right edges and the bottom row, which the scan leaves out.
    polyline(pts, c);
}

void Canvas::polygon(const std::vector<Point>& pts, uint8_t c, uint8_t outline) {
    polygon(pts, c);
    polyline(pts, outline);
}

void Canvas::polyline(const std::vector<Point>& pts, uint8_t c) {
    for (size_t i = 0; i < pts.size(); ++i) {
        // The modulo joins the last point back to the first, so three points draw three sides.
        Point a = pts[i], b = pts[(i + 1) % pts.size()];
        line(a.x, a.y, b.x, b.y, c);
    }
}

void Canvas::dither(int x, int y, int w, int h, uint8_t a, uint8_t b) {
    // Parity comes from canvas coordinates, not the rectangle's corner, so adjoining dithers
    // continue one pattern.
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) set(xx, yy, ((xx + yy) & 1) ? b : a);
}

void Canvas::bevel(int x, int y, int w, int h, bool raised, int thickness) {
    uint8_t light = raised ? WHITE : GREY, dark = raised ? GREY : WHITE;
    for (int i = 0; i < thickness; ++i) {
        hline(x + i, x + w - 1 - i, y + i, light);
        vline(x + i, y + i, y + h - 1 - i, light);
        // Drawn after the light sides, so the top-right and bottom-left corners take the dark
        // colour.
        hline(x + i, x + w - 1 - i, y + h - 1 - i, dark);
        vline(x + w - 1 - i, y + i, y + h - 1 - i, dark);
    }
}

void Canvas::recolour(int x, int y, int w, int h, uint8_t from, uint8_t to) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            if (inside(xx, yy) && get(xx, yy) == from) set(xx, yy, to);
}

void Canvas::floodFill(int x, int y, uint8_t c) {
    if (!inside(x, y)) return;
    uint8_t from = get(x, y);
    // Needed for the loop to end: a painted pixel would otherwise still match and be pushed again
    // forever.
    if (from == c) return;
    std::vector<Point> stack{{x, y}};
    while (!stack.empty()) {
        Point p = stack.back();
        stack.pop_back();
        // A pixel can be stacked by several neighbours; the later copies stop here, already
        // painted.
        if (!inside(p.x, p.y) || get(p.x, p.y) != from) continue;
        set(p.x, p.y, c);
        stack.push_back({p.x + 1, p.y});
        stack.push_back({p.x - 1, p.y});
        stack.push_back({p.x, p.y + 1});
        stack.push_back({p.x, p.y - 1});
    }
}

void Canvas::blit(const Canvas& src, int x, int y, int key) {
    for (int yy = 0; yy < src.height; ++yy)
        for (int xx = 0; xx < src.width; ++xx) {
            uint8_t c = src.pixels[yy * src.width + xx];
            if (key >= 0 && c == key) continue;
            set(x + xx, y + yy, c);
        }
}

Canvas Canvas::crop(int x, int y, int w, int h) const {
    // Parts of the rectangle outside the source come out as 0, black, because get returns that
    // there.
    Canvas out(w, h, 0);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) out.set(xx, yy, get(x + xx, y + yy));
    return out;
}

Canvas Canvas::scaled(int factor) const {
    Canvas out(width * factor, height * factor, 0);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.pixels[y * out.width + x] = get(x / factor, y / factor);
    return out;
}

// A w x h copy of `src` with each of its pixels (x, y) moved to where(x, y).
template <typename Where>
static Canvas rearranged(const Canvas& src, int w, int h, Where where) {
    // The mapping must reach each target pixel once, since one that is missed stays 0.
    Canvas out(w, h, 0);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            Point p = where(x, y);
            out.set(p.x, p.y, src.get(x, y));
        }
    return out;
}

Canvas Canvas::mirrored() const {
    return rearranged(*this, width, height, [&](int x, int y) { return Point{width - 1 - x, y}; });
}

Canvas Canvas::flipped() const {
    return rearranged(*this, width, height, [&](int x, int y) { return Point{x, height - 1 - y}; });
}

Canvas Canvas::rotatedLeft() const {
    // Width and height swap: in a 3 x 2 source the top right (2,0) goes to (0,0) and the top left
    // to (0,2).
    return rearranged(*this, height, width, [&](int x, int y) { return Point{y, width - 1 - x}; });
}

Canvas Canvas::rotatedRight() const {
    return rearranged(*this, height, width, [&](int x, int y) { return Point{height - 1 - y, x}; });
}
