// A 16-colour drawing surface for the picture generator: pixels are indexes into the standard
// palette of a 16-colour display, so what is drawn here is exactly what the game's screen shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The standard 16-colour palette, in its display order.
enum Colour : uint8_t {
    BLACK = 0, MAROON = 1, GREEN = 2, OLIVE = 3, NAVY = 4, PURPLE = 5, TEAL = 6, SILVER = 7,
    GREY = 8, RED = 9, LIME = 10, YELLOW = 11, BLUE = 12, MAGENTA = 13, CYAN = 14, WHITE = 15,
};

struct Point {
    int x, y;
};

struct Canvas {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;

    Canvas() = default;
    Canvas(int w, int h, uint8_t fill = WHITE);

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint8_t get(int x, int y) const { return inside(x, y) ? pixels[y * width + x] : 0; }
    void set(int x, int y, uint8_t c) {
        if (inside(x, y)) pixels[y * width + x] = c;
    }

    // Rectangles are given as left, top, width, height; everything is clipped to the canvas.
    void fill(int x, int y, int w, int h, uint8_t c);
    void frame(int x, int y, int w, int h, uint8_t c);
    void hline(int x0, int x1, int y, uint8_t c);
    void vline(int x, int y0, int y1, uint8_t c);
    void line(int x0, int y0, int x1, int y1, uint8_t c);
    void thickLine(int x0, int y0, int x1, int y1, int thickness, uint8_t c);
    // Filled and outlined ellipses by centre and radii (rx, ry >= 0).
    void ellipse(int cx, int cy, int rx, int ry, uint8_t c);
    void ellipseOutline(int cx, int cy, int rx, int ry, uint8_t c);
    void polygon(const std::vector<Point>& points, uint8_t c);
    // The polygon filled in `c` and outlined in `outline`.
    void polygon(const std::vector<Point>& points, uint8_t c, uint8_t outline);
    void polyline(const std::vector<Point>& points, uint8_t c);
    // Two colours in a checkerboard, the 16-colour way to mix a shade.
    void dither(int x, int y, int w, int h, uint8_t a, uint8_t b);
    // A raised (or sunken) 3-D edge of the given thickness around the rectangle's inside.
    void bevel(int x, int y, int w, int h, bool raised, int thickness = 1);
    // Replaces every pixel of colour `from` inside the rectangle by `to`.
    void recolour(int x, int y, int w, int h, uint8_t from, uint8_t to);
    void floodFill(int x, int y, uint8_t c);

    // Copies `src` with its top left at (x, y); pixels of colour `key` are skipped when key >= 0.
    void blit(const Canvas& src, int x, int y, int key = -1);
    Canvas crop(int x, int y, int w, int h) const;
    Canvas scaled(int factor) const;
    Canvas mirrored() const;     // left to right
    Canvas flipped() const;      // top to bottom
    Canvas rotatedLeft() const;  // a quarter turn counter-clockwise
    Canvas rotatedRight() const; // a quarter turn clockwise
};

// A small deterministic generator, so the same source always gives the same pictures.
struct Rng {
    uint32_t state;
    explicit Rng(uint32_t seed) : state(seed) {}
    int below(int n) {
        state = state * 1103515245u + 12345u;
        return n <= 0 ? 0 : int((state >> 16) % uint32_t(n));
    }
};
