// The challenges' pictures: the title of their dialog, lettered as the plans' titles are, and the
// two notices that end a challenge: a gold cup on a podium under GOAL REACHED, and a desk
// calendar torn to its last page under an hourglass run out, TIME'S UP.
#include <string>

#include "catalogue.h"
#include "style.h"

namespace {

int px(int units) { return unitsToPixelsX(units); }
int py(int units) { return unitsToPixelsY(units); }

// A banner across the top of a notice: lettering with a lower-right shadow on a bar.
void banner(Canvas& c, const std::string& text, uint8_t back, uint8_t fore) {
    c.fill(0, 0, c.width, 34, back);
    c.hline(0, c.width - 1, 34, BLACK);
    int size = 22;
    while (size > 10 && textWidth(text, SERIF_BOLD, size) > c.width - 12) --size;
    int x = (c.width - textWidth(text, SERIF_BOLD, size)) / 2, y = (34 - textHeight(SERIF_BOLD, size)) / 2;
    drawText(c, x + 1, y + 1, text, SERIF_BOLD, size, BLACK);
    drawText(c, x, y, text, SERIF_BOLD, size, fore);
}

// A gold cup on a three-step podium, lit from the top left, with streamers falling.
Canvas won() {
    Canvas c(px(149), py(92), NAVY);
    c.dither(0, 35, c.width, c.height - 35, NAVY, BLUE);
    banner(c, "GOAL REACHED", MAROON, YELLOW);
    Rng rng(1620);
    static const uint8_t STREAMERS[4] = {RED, LIME, CYAN, MAGENTA};
    for (int i = 0; i < 40; ++i) {
        int x = rng.below(c.width), y = 38 + rng.below(c.height - 60);
        uint8_t colour = STREAMERS[rng.below(4)];
        c.fill(x, y, 2, 3, colour);
        c.set(x + 2, y + 3, colour);
    }
    const int cx = c.width / 2;
    // the podium, its top lit, its right faces in the darker grey
    c.fill(cx - 60, 132, 120, 29, SILVER);
    c.fill(cx - 40, 120, 80, 12, SILVER);
    c.hline(cx - 60, cx + 59, 132, WHITE);
    c.hline(cx - 40, cx + 39, 120, WHITE);
    c.fill(cx + 52, 133, 8, 28, GREY);
    c.fill(cx + 33, 121, 7, 11, GREY);
    c.frame(cx - 60, 132, 120, 29, BLACK);
    c.frame(cx - 40, 120, 80, 13, BLACK);
    drawTextCentred(c, cx, 137, "No. 1", SANS_BOLD, 12, NAVY);
    // the cup: foot, stem, bowl and handles
    c.fill(cx - 18, 112, 36, 8, OLIVE);
    c.fill(cx - 18, 112, 30, 3, YELLOW);
    c.frame(cx - 18, 112, 36, 8, BLACK);
    c.fill(cx - 5, 96, 10, 16, YELLOW);
    c.fill(cx + 2, 96, 3, 16, OLIVE);
    c.frame(cx - 5, 96, 10, 16, BLACK);
    // the bowl: the lower half of an ellipse, yellow on the lit side and olive on the right,
    // outlined in black from its own shape
    auto inBowl = [&](int x, int y) {
        double dx = double(x - cx) / 30.0, dy = double(y - 46) / 50.0;
        return y >= 46 && dx * dx + dy * dy <= 1.0;
    };
    for (int y = 46; y < 97; ++y)
        for (int x = cx - 31; x <= cx + 31; ++x)
            if (inBowl(x, y)) {
                bool edge = !inBowl(x - 1, y) || !inBowl(x + 1, y) || !inBowl(x, y + 1);
                c.set(x, y, edge ? BLACK : (x > cx + 12 ? OLIVE : YELLOW));
            }
    c.ellipse(cx, 46, 30, 6, YELLOW);
    c.ellipse(cx, 46, 26, 4, OLIVE);
    c.ellipseOutline(cx, 46, 30, 6, BLACK);
    c.thickLine(cx - 18, 56, cx - 14, 76, 2, WHITE);  // the shine on the lit side
    for (int t = 0; t < 2; ++t) {  // the handles
        c.ellipseOutline(cx - 33, 62, 8 - t, 12 - t, t ? YELLOW : BLACK);
        c.ellipseOutline(cx + 33, 62, 8 - t, 12 - t, t ? OLIVE : BLACK);
    }
    c.fill(cx - 5, 92, 10, 5, YELLOW);
    drawTextCentred(c, cx, 58, "$", SERIF_BOLD, 22, MAROON);
    return c;
}

// A desk calendar at its last page beside an hourglass whose sand has all run down.
Canvas lost() {
    Canvas c(px(149), py(92), TEAL);
    c.dither(0, 35, c.width, c.height - 35, TEAL, GREY);
    banner(c, "TIME'S UP", NAVY, WHITE);
    // the desk
    c.fill(0, 138, c.width, 23, MAROON);
    c.hline(0, c.width - 1, 138, RED);
    c.hline(0, c.width - 1, 139, BLACK);
    // the calendar: torn pages on the desk, the last page standing
    const int left = 28, top = 52, w = 96, h = 84;
    c.polygon({{left - 14, 150}, {left + 10, 141}, {left + 30, 152}, {left + 6, 158}}, WHITE, BLACK);
    c.polygon({{left + 70, 146}, {left + 96, 142}, {left + 104, 154}, {left + 80, 157}}, WHITE, BLACK);
    c.fill(left + 3, top + 3, w, h, GREY);  // its shadow, down and right
    c.fill(left, top, w, h, WHITE);
    c.fill(left, top, w, 22, RED);
    c.fill(left, top + 18, w, 4, MAROON);
    c.frame(left, top, w, h, BLACK);
    drawTextCentred(c, left + w / 2, top + 3, "DEADLINE", SANS_BOLD, 12, WHITE);
    drawTextCentred(c, left + w / 2, top + 26, "31", SERIF_BOLD, 36, BLACK);
    drawTextCentred(c, left + w / 2, top + 66, "DECEMBER", SANS_BOLD, 9, MAROON);
    for (int x = left + 10; x < left + w; x += 16) c.fill(x, top - 4, 4, 8, GREY);  // the rings
    // the hourglass: wooden ends, the glass, and all the sand at the bottom
    const int hx = 176, hy = 56;
    c.fill(hx - 26, hy - 2, 52, 8, OLIVE);
    c.fill(hx - 26, hy + 76, 52, 8, OLIVE);
    c.hline(hx - 26, hx + 25, hy - 2, YELLOW);
    c.hline(hx - 26, hx + 25, hy + 76, YELLOW);
    c.frame(hx - 26, hy - 2, 52, 8, BLACK);
    c.frame(hx - 26, hy + 76, 52, 8, BLACK);
    c.fill(hx - 22, hy + 6, 4, 70, MAROON);
    c.fill(hx + 18, hy + 6, 4, 70, MAROON);
    std::vector<Point> upper = {{hx - 16, hy + 6}, {hx + 16, hy + 6}, {hx + 2, hy + 40}, {hx - 2, hy + 40}};
    std::vector<Point> lower = {{hx - 2, hy + 40}, {hx + 2, hy + 40}, {hx + 16, hy + 76}, {hx - 16, hy + 76}};
    c.polygon(upper, CYAN);
    c.polygon(lower, CYAN);
    c.polygon({{hx - 15, hy + 76}, {hx, hy + 58}, {hx + 15, hy + 76}}, YELLOW);  // the sand, all run down
    c.line(hx, hy + 58, hx + 15, hy + 76, OLIVE);
    c.polyline({{hx - 16, hy + 6}, {hx - 2, hy + 40}, {hx - 16, hy + 76}}, BLACK);
    c.polyline({{hx + 16, hy + 6}, {hx + 2, hy + 40}, {hx + 16, hy + 76}}, BLACK);
    c.line(hx - 12, hy + 10, hx - 4, hy + 30, WHITE);  // the glass's shine on the lit side
    return c;
}

}  // namespace

void drawChallengePictures(Catalogue& cat) {
    addNumbered(cat, 1701, dialogTitle("CHALLENGES"));
    addNumbered(cat, 1620, won());
    addNumbered(cat, 1621, lost());
}
