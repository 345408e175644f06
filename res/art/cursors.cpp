// The program's cursors, 32 x 32 with light magenta as the transparent colour, each with its hot
// spot where it acts; and the program icon (registered as the bitmap "APP_ICON").
#include <cmath>

#include "catalogue.h"
#include "icons.h"
#include "style.h"

namespace {

constexpr uint8_t CLEAR = MAGENTA;  // transparent in a cursor

Canvas blank() { return Canvas(32, 32, CLEAR); }

// The extinguisher held at an angle, its nozzle at the top left (the hot spot).
Canvas extinguisher(bool spraying) {
    Canvas c = blank();
    c.thickLine(4, 3, 12, 9, 2, BLACK);  // the hose and nozzle
    c.line(12, 9, 16, 12, BLACK);
    c.fill(1, 1, 4, 3, BLACK);
    c.set(1, 1, GREY);
    c.polygon({{14, 12}, {22, 8}, {31, 26}, {23, 30}}, RED, BLACK);  // the cylinder
    c.line(17, 14, 23, 11, WHITE);
    c.fill(16, 7, 5, 4, BLACK);  // the valve
    c.line(19, 6, 24, 3, BLACK);
    if (spraying) {
        Rng rng(2);
        for (int i = 0; i < 60; ++i) {
            int d = rng.below(12), s = rng.below(9) - 4;
            c.set(2 + d / 3 + s / 2 - (d > 6 ? 2 : 0), 8 + d + s / 3, rng.below(3) ? WHITE : CYAN);
        }
        c.ellipse(4, 16, 3, 5, WHITE);
        c.ellipseOutline(4, 16, 3, 5, CYAN);
        c.ellipse(8, 24, 4, 4, WHITE);
        c.ellipseOutline(8, 24, 4, 4, CYAN);
    }
    return c;
}

// A face in a frame: the cursor for placing an office; the hot spot at its centre.
Canvas framedFace() {
    Canvas c = blank();
    c.fill(4, 4, 24, 24, WHITE);
    c.frame(4, 4, 24, 24, BLACK);
    c.frame(5, 5, 22, 22, BLACK);
    c.ellipse(16, 16, 8, 8, YELLOW);
    c.ellipseOutline(16, 16, 8, 8, BLACK);
    c.fill(12, 13, 2, 2, BLACK);
    c.fill(19, 13, 2, 2, BLACK);
    c.hline(13, 19, 20, BLACK);
    c.set(12, 19, BLACK);
    c.set(20, 19, BLACK);
    return c;
}

// The magnifying glass; the hot spot at the centre of its lens.
Canvas magnifier() {
    Canvas c = blank();
    c.ellipse(11, 11, 9, 9, CYAN);
    c.ellipseOutline(11, 11, 9, 9, BLACK);
    c.ellipseOutline(11, 11, 8, 8, BLACK);
    c.line(7, 6, 9, 4, WHITE);
    c.line(6, 8, 6, 8, WHITE);
    c.thickLine(18, 18, 28, 28, 4, MAROON);
    c.line(18, 20, 27, 29, BLACK);
    return c;
}

// The pointing hand; the hot spot at the tip of its finger.
Canvas pointingHand() {
    Canvas c = blank();
    sprite(c, 6, 0,
           {"..oo.........",
            ".oyyo........",
            ".oyyo........",
            ".oyyo........",
            ".oyyo........",
            ".oyyoooo.....",
            ".oyyoyyoooo..",
            ".oyyoyyoyyoo.",
            "ooyyoyyoyyoyo",
            "oyyyyyyyyyoyo",
            "oyyyyyyyyyyyo",
            "oyyyyyyyyyyyo",
            ".oyyyyyyyyyyo",
            ".oyyyyyyyyyo.",
            "..oyyyyyyyyo.",
            "..oyyyyyyyo..",
            "...ooooooo...",
            "...obbbbbo...",
            "...obbbbbo...",
            "...ooooooo..."},
           "oyb", {BLACK, WHITE, BLUE});
    return c;
}

// A curved arrow sweeping round to point down-left: dismissing an office; hot spot at its tip.
Canvas curvedArrow() {
    Canvas c = blank();
    std::vector<Point> arc;  // from the right round the top to the left
    for (int a = 0; a <= 20; ++a) {
        double t = 3.14159 * (0.05 + 0.9 * a / 20.0);
        arc.push_back({16 + int(11 * std::cos(t) + 0.5), 16 - int(11 * std::sin(t) + 0.5)});
    }
    for (Point p : arc) c.ellipse(p.x, p.y, 2, 2, BLACK);
    for (Point p : arc) c.set(p.x, p.y, WHITE);
    c.polygon({{0, 14}, {11, 14}, {5, 22}}, BLACK);
    c.polygon({{2, 15}, {9, 15}, {5, 20}}, WHITE);
    return c;
}

// The program icon: the desktop icon's own 32-pixel drawing, its clear colour (magenta) left
// transparent by the window's icon.
Canvas appIcon() {
    for (const DesktopIcon& icon : drawDesktopIcons())
        if (icon.size == 32) return icon.canvas;
    return Canvas(32, 32, desktopIconClearColour());
}

}  // namespace

void drawCursorPictures(Catalogue& cat) {
    addCursor(cat, 1, extinguisher(false), 1, 1);
    addCursor(cat, 2, extinguisher(true), 1, 1);
    addCursor(cat, 3, framedFace(), 16, 16);
    addCursor(cat, 4, magnifier(), 11, 11);
    addCursor(cat, 133, pointingHand(), 8, 0);
    addCursor(cat, 134, curvedArrow(), 5, 22);
    addNamed(cat, "APP_ICON", appIcon());
}
