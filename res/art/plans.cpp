// The pictures of the start-up and setup dialogs and of the three plans: the title picture, the
// two financing buttons, the plan titles and the scales under the scroll bars. Each is exactly
// the size of its control (dialog units converted as the dialog manager converts them). A scale
// is marked under the thumb's positions and lettered with the values those positions stand for:
// 1102 under the bars of 1 (or 0) to 100, 1103 under Education's 0 to 16, 1104 under the cash-flow
// bars of 1 to 200 days.
#include <algorithm>
#include <string>

#include "catalogue.h"
#include "style.h"

namespace {

// A scroll bar of the plans is 64 x 8 units: 112 x 14 pixels with square arrows, so its thumb
// (14 wide) travels 70 pixels and its centre sits at 21 + (p - min) * 70 / (max - min). The scale
// sits 16 pixels right of its bar, so a mark for p lies at 5 + (p - min) * 70 / (max - min).
int markX(int p, int min, int max) { return 5 + (p - min) * 70 / (max - min); }

// A figure centred under its mark, moved in as far as needed to stay whole inside the picture
// with a pixel to spare at its edges.
void drawLabel(Canvas& c, int centreX, const std::string& text) {
    int width = textWidth(text, SANS, 9);
    int left = std::clamp(centreX - width / 2, 1, std::max(1, c.width - 2 - width));
    drawText(c, left, 2, text, SANS, 9, BLACK);
}

Canvas scale(int min, int max, int first, int last, int step, int labelEvery) {
    Canvas c(unitsToPixelsX(46), unitsToPixelsY(8), WHITE);
    c.hline(markX(first, min, max), markX(last, min, max), 0, GREY);
    int i = 0;
    for (int v = first; v <= last; v += step, ++i) {
        int x = markX(v, min, max);
        c.vline(x, 0, 2, BLACK);
        if (i % labelEvery == 0) drawLabel(c, x + 1, std::to_string(v));
    }
    return c;
}

Canvas house() {
    Canvas c(unitsToPixelsX(39), unitsToPixelsY(39), CYAN);
    c.fill(0, 44, 68, 24, GREEN);
    for (int x = 0; x < 68; x += 3) c.set(x, 44, LIME);
    c.ellipse(56, 10, 5, 5, YELLOW);
    c.fill(14, 26, 40, 22, WHITE);                       // the walls
    c.frame(14, 26, 40, 22, BLACK);
    c.polygon({{9, 27}, {34, 8}, {59, 27}}, RED, MAROON);  // the roof
    c.fill(44, 10, 5, 10, MAROON);                        // the chimney
    c.fill(29, 34, 9, 14, MAROON);                        // the door
    c.set(36, 41, YELLOW);
    c.fill(17, 31, 9, 8, CYAN);                           // windows
    c.frame(17, 31, 9, 8, BLACK);
    c.fill(41, 31, 9, 8, CYAN);
    c.frame(41, 31, 9, 8, BLACK);
    c.fill(2, 52, 64, 14, WHITE);
    c.frame(2, 52, 64, 14, BLACK);
    drawTextCentred(c, 34, 52, "$250,000", SANS_BOLD, 10, GREEN);
    return c;
}

Canvas certificate() {
    Canvas c(unitsToPixelsX(39), unitsToPixelsY(39), WHITE);
    c.fill(0, 0, 68, 68, SILVER);
    c.fill(3, 5, 62, 58, WHITE);
    c.frame(3, 5, 62, 58, GREEN);
    c.frame(5, 7, 58, 54, GREEN);
    for (int x = 7; x < 61; x += 2) {
        c.set(x, 9, LIME);
        c.set(x, 58, LIME);
    }
    drawTextCentred(c, 34, 10, "STOCK", SERIF_BOLD, 11, GREEN);
    c.ellipse(34, 33, 7, 7, YELLOW);  // the seal
    c.ellipseOutline(34, 33, 7, 7, OLIVE);
    c.set(34, 33, OLIVE);
    c.hline(12, 25, 38, GREY);
    c.hline(43, 56, 38, GREY);
    drawTextCentred(c, 34, 44, "$1,000,000", SANS_BOLD, 9, GREEN);
    return c;
}

// The title picture: the tower rising over the logo, and a credits line that names no one.
Canvas titlePicture() {
    Canvas c(unitsToPixelsX(212), unitsToPixelsY(134), NAVY);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < c.width; ++x)
            if ((y < 60 && (x + y) % 2 == 0 && y % 4 == 0) || (y >= 60 && (x + y) % 2 == 0 && y % 2 == 0))
                c.set(x, y, BLUE);
    Rng rng(1501);
    for (int i = 0; i < 40; ++i) c.set(rng.below(c.width), rng.below(100), rng.below(3) ? WHITE : YELLOW);
    // the skyline and the company tower
    for (int x = 0; x < c.width; x += 18 + rng.below(10)) {
        int h = 20 + rng.below(50);
        c.fill(x, 150 - h, 16, h, TEAL);
        for (int y = 150 - h + 3; y < 148; y += 5)
            for (int wx = x + 2; wx < x + 14; wx += 4)
                if (rng.below(3) == 0) c.fill(wx, y, 2, 2, YELLOW);
    }
    c.fill(150, 20, 70, 130, SILVER);
    c.frame(150, 20, 70, 130, BLACK);
    c.polygon({{150, 20}, {185, 4}, {220, 20}}, GREY);
    c.vline(185, 0, 4, RED);
    for (int y = 26; y < 146; y += 8)
        for (int x = 154; x < 214; x += 15) c.fill(x, y, 12, 5, rng.below(4) ? CYAN : YELLOW);
    // the logo
    c.fill(0, 112, c.width, 64, MAROON);
    c.hline(0, c.width - 1, 112, YELLOW);
    c.hline(0, c.width - 1, 175, YELLOW);
    const std::string logo = "QUBERON";
    int size = 52;
    int x = (c.width - textWidth(logo, SERIF_BOLD, size)) / 2;
    drawText(c, x + 3, 114, logo, SERIF_BOLD, size, BLACK);
    drawTextOutlined(c, x, 111, logo, SERIF_BOLD, size, YELLOW, RED);
    drawTextCentred(c, c.width / 2, 180, "The Business Simulation", SERIF_BOLD_ITALIC, 16, WHITE);
    drawTextCentred(c, 130, 204, "Created by the Quberon team", SANS, 10, CYAN);
    // the plate the dialog writes its version number on, at (266, 204) of the dialog
    c.fill(259, 200, 95, 19, SILVER);
    c.bevel(259, 200, 95, 19, true);
    return c;
}

}  // namespace

void drawPlanPictures(Catalogue& cat) {
    addNumbered(cat, 1501, titlePicture());
    addNumbered(cat, 1009, house());
    addNumbered(cat, 1010, certificate());
    addNumbered(cat, 1101, dialogTitle("BUSINESS PLAN"));
    addNumbered(cat, 1201, dialogTitle("MARKETING PLAN"));
    addNumbered(cat, 1301, dialogTitle("FINANCIAL PLAN"));
    addNumbered(cat, 1102, scale(1, 100, 10, 90, 10, 2));
    addNumbered(cat, 1103, scale(0, 16, 0, 16, 2, 2));
    addNumbered(cat, 1104, scale(1, 200, 20, 180, 20, 4));  // the 1-to-200 day bars
}
