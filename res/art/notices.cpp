// The notices' pictures: the memo form, the newspaper front page, the strike, the padlocked door
// of a bankrupt company and the tax audit. The memo and the newspaper leave white room where
// their dialogs write the sender, the message and the headline.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "catalogue.h"
#include "style.h"

namespace {

int px(int units) { return unitsToPixelsX(units); }
int py(int units) { return unitsToPixelsY(units); }

// A grey form headed MEMO, a FROM: line for the sender at (33, 16) units and a white box for
// the message at (7, 42) units.
Canvas memo() {
    Canvas c(px(144), py(110), SILVER);
    c.bevel(0, 0, c.width, c.height, true);
    c.fill(3, 3, c.width - 6, 22, NAVY);
    drawText(c, 8, 4, "MEMO", SERIF_BOLD, 18, WHITE);
    int stampW = textWidth("URGENT", SANS_BOLD, 8) + 6;  // a stamp
    c.fill(c.width - 8 - stampW, 7, stampW, 14, YELLOW);
    drawTextCentred(c, c.width - 8 - stampW / 2, 7 + (14 - textHeight(SANS_BOLD, 8)) / 2, "URGENT", SANS_BOLD, 8, RED);
    drawText(c, 8, py(16), "FROM:", SANS_BOLD, 11, BLACK);
    field(c, px(33) - 3, py(16) - 2, px(103) + 5, py(10) + 3);
    drawText(c, 8, py(42) - 17, "MESSAGE:", SANS_BOLD, 10, BLACK);
    field(c, px(7) - 3, py(42) - 2, px(132) + 6, py(55) + 4);
    for (int y = py(42) + 15; y < py(97); y += 15) c.hline(px(7), px(139), y, CYAN);
    return c;
}

void textLines(Canvas& c, int x, int y, int w, int h, Rng& rng) {
    for (int yy = y; yy < y + h; yy += 4) {
        int len = w - rng.below(w / 4);
        for (int xx = x; xx < x + len; ++xx)
            if (rng.below(6)) c.set(xx, yy, GREY);
    }
}

// The news photograph, printed as a halftone: a scene of brightness 0 (black) to 1 (white) is
// screened through a clustered-dot matrix onto the four greys, so the shades come out as dots
// that grow, as on newsprint. It shows a crowd in front of a factory and the city behind, a
// picture that suits any headline.
double newsScene(int x, int y, int w, int h) {
    const int horizon = h * 3 / 5;
    // the sky lightens toward the horizon in four even steps: flat silver, then a quarter, a half
    // and three quarters of white dots
    double sky = 0.67 + 0.33 * std::min(3, 4 * y / horizon) / 4.0;
    // smoke from the factory's two chimneys drifting to the right
    auto puff = [&](int cx, int cy, int rx, int ry) {
        double dx = double(x - cx) / rx, dy = double(y - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
    bool smoke = false;
    for (int i = 0; i < 4; ++i)
        smoke = smoke || puff(14 + i * 7, 9 - i * 2, 4 + i * 2, 3 + i) || puff(30 + i * 8, 13 - i * 2, 3 + i * 2, 2 + i);
    double shade = smoke ? 0.95 : sky;
    // the skyline: towers of different greys with rows of lit windows
    Rng rng(1200);
    for (int bx = 44; bx < w; bx += 9 + rng.below(6)) {
        int top = 6 + rng.below(horizon - 10), bw = 8 + rng.below(6);
        double tone = 0.3 + 0.07 * rng.below(4);
        if (x >= bx && x < bx + bw && y >= top && y < horizon + 6) {
            bool window = (x - bx) % 3 == 1 && (y - top) % 4 == 2 && x < bx + bw - 1;
            shade = window ? 0.8 : tone;
        }
    }
    // the factory at the left: a saw-tooth roof and its chimneys, dark against the smoke
    if (x < 46 && y >= horizon - 8 + (x % 9) * 4 / 9 && y < horizon + 6) shade = 0.42 - 0.12 * ((x % 9) < 2);
    if ((x >= 12 && x < 16 && y >= 12 && y < horizon) || (x >= 28 && x < 31 && y >= 16 && y < horizon)) shade = 0.0;
    // the pale street, and the crowd in front as dark heads and shoulders, the front row larger
    if (y >= horizon + 4) shade = 0.88;
    // each person of the crowd has a head and shoulders of his own size and a coat of his own
    // grey, seen against the light; now and then a hat; the back row smaller and paler, the front
    // row larger and darker
    Rng people(77);
    for (int row = 0; row < 2; ++row) {
        for (int px = 1 + row * 3 + people.below(4); px < w + 4; px += 6 + people.below(5) + row * 2) {
            int r = 2 + row + (people.below(3) == 0);
            int shoulders = r + 1 + people.below(3);
            double coat = row ? 0.08 * people.below(3) : 0.3 + 0.08 * people.below(3);
            double face = coat;
            bool hat = people.below(4) == 0;
            int headY = horizon + 8 + row * 7 + people.below(3) - 1, shoulderY = headY + r;
            int dx = x - px, dy = y - headY;
            if (dx * dx + dy * dy <= r * r + 1) shade = face;
            if (hat && dy < 0 && dy >= -r - 1 && std::abs(dx) <= r + (dy == -1)) shade = coat * 0.5;
            if (y >= shoulderY && std::abs(dx) <= std::min(shoulders + 2, r + 1 + (y - shoulderY))) shade = coat;
        }
    }
    return shade;
}

void newsPhoto(Canvas& c, int left, int top, int w, int h) {
    const int screen[4][4] = {{12, 5, 6, 13}, {4, 0, 1, 7}, {11, 3, 2, 8}, {15, 10, 9, 14}};
    const uint8_t greys[4] = {BLACK, GREY, SILVER, WHITE};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double level = std::clamp(newsScene(x, y, w, h), 0.0, 1.0) * 3;
            int base = std::min(2, int(level));
            bool up = (level - base) * 16 > screen[y % 4][x % 4];
            c.set(left + x, top + y, greys[base + up]);
        }
    c.frame(left - 1, top - 1, w + 2, h + 2, BLACK);
}

// The front page: the masthead, the white headline box at (8, 19) units of the dialog (the
// picture starts at (1, 1) units), and columns below.
Canvas newspaper() {
    Canvas c(px(114), py(128), WHITE);
    c.frame(0, 0, c.width, c.height, BLACK);
    // the nameplate between two boxed "ears" in the small font, over a double rule
    const char* ears[2][2] = {{"Vol.", "XCI"}, {"Price", "5 Cents"}};
    int earW = 0;
    for (auto& ear : ears)
        for (const char* line : ear) earW = std::max(earW, textWidth(line, SERIF, 8) + 5);
    int size = 20;
    while (size > 12 && textWidth("The Daily Times", SERIF_BOLD, size) > c.width - 2 * earW - 14) --size;
    drawTextCentred(c, c.width / 2, 1, "The Daily Times", SERIF_BOLD, size, BLACK);
    for (int side = 0; side < 2; ++side) {
        int left = side == 0 ? 4 : c.width - 4 - earW;
        c.frame(left, 3, earW, 20, BLACK);
        for (int line = 0; line < 2; ++line)
            drawTextCentred(c, left + earW / 2, 3 + line * 9, ears[side][line], SERIF, 8, BLACK);
    }
    c.hline(3, c.width - 4, 25, BLACK);
    c.hline(3, c.width - 4, 27, BLACK);
    int boxTop = py(19) - py(1) - 2, boxBottom = boxTop + py(38) + 4;
    c.hline(3, c.width - 4, boxBottom + 1, BLACK);
    Rng rng(1200);
    int colTop = boxBottom + 6;
    int colW = (c.width - 16) / 3;
    // the photograph across the first two columns, its caption under it
    int photoW = colW * 2 + 2, photoH = 50;
    newsPhoto(c, 6, colTop, photoW, photoH);
    int below = colTop + photoH + 3;
    textLines(c, 6, below, photoW * 2 / 3, 2, rng);
    for (int i = 0; i < 3; ++i) {
        int x = 6 + i * (colW + 2);
        int top = i < 2 ? below + 5 : colTop;
        drawText(c, x, top, i == 1 ? "MARKETS" : i == 2 ? "WORLD" : "CITY", SERIF_BOLD, 9, BLACK);
        textLines(c, x, top + 12, colW, c.height - top - 16, rng);
        if (i == 2) c.vline(x - 2, colTop, c.height - 4, SILVER);
        if (i == 1) c.vline(x - 2, below + 4, c.height - 4, SILVER);
    }
    return c;
}

// A placard on a pole, widened and moved in as needed so its slogan fits with room to spare.
void placard(Canvas& c, int x, int y, int w, int h, const std::string& text, uint8_t colour) {
    w = std::max(w, textWidth(text, SANS_BOLD, 9) + 6);
    x = std::clamp(x, 1, c.width - 1 - w);
    c.vline(x + w / 2, y + h, y + h + 26, MAROON);
    c.vline(x + w / 2 + 1, y + h, y + h + 26, MAROON);
    c.fill(x, y, w, h, WHITE);
    c.frame(x, y, w, h, BLACK);
    drawTextCentred(c, x + w / 2, y + (h - textHeight(SANS_BOLD, 9)) / 2, text, SANS_BOLD, 9, colour);
}

void worker(Canvas& c, int cx, int top, uint8_t shirt, bool mouthOpen) {
    Canvas w(40, 70, CYAN);
    torso(w, 20, 40, 16, shirt, BLACK);
    head(w, 20, 20, Look{true, mouthOpen}, Hair::Cap, shirt == BLUE ? RED : BLUE);
    w.hline(13, 18, 13, BLACK);  // angry brows
    w.hline(22, 27, 13, BLACK);
    c.blit(w, cx - 20, top, CYAN);
}

// Angry workers with placards under a big STRIKE sign.
Canvas strike() {
    Canvas c(px(102), py(103), CYAN);
    c.fill(0, 120, c.width, c.height - 120, GREY);
    c.dither(0, 150, c.width, c.height - 150, GREY, SILVER);
    // the factory behind them
    c.fill(0, 56, c.width, 66, MAROON);
    for (int x = 6; x < c.width; x += 22) c.fill(x, 70, 12, 10, YELLOW);
    c.fill(130, 20, 14, 40, MAROON);
    c.ellipse(137, 14, 8, 5, SILVER);
    // the sign
    c.fill(8, 4, 116, 34, RED);
    c.frame(8, 4, 116, 34, BLACK);
    c.frame(10, 6, 112, 30, WHITE);
    drawTextCentred(c, 66, 6, "STRIKE!", SANS_BOLD, 24, WHITE);
    placard(c, 2, 80, 50, 20, "UNFAIR!", RED);
    placard(c, 124, 76, 52, 20, "MORE PAY", NAVY);
    worker(c, 40, 110, BLUE, true);
    worker(c, 90, 104, GREEN, false);
    worker(c, 140, 110, RED, true);
    // fists in the air
    arm(c, 26, 162, 12, 148, 16, 126, BLUE);
    arm(c, 154, 162, 168, 148, 164, 126, RED);
    return c;
}

// A padlocked door under an OUT OF BUSINESS banner.
Canvas bankrupt() {
    Canvas c(px(149), py(93), SILVER);
    for (int y = 0; y < c.height; y += 8)
        for (int x = (y / 8) % 2 * 12; x < c.width; x += 24) c.frame(x, y, 24, 8, GREY);  // brick wall
    c.fill(0, 0, c.width, 34, NAVY);
    c.fill(4, 4, c.width - 8, 26, YELLOW);
    c.frame(4, 4, c.width - 8, 26, BLACK);
    drawTextCentred(c, c.width / 2, 5, "OUT OF BUSINESS", SANS_BOLD, 19, RED);
    // the door and its boards
    c.fill(90, 40, 80, 122, MAROON);
    c.frame(90, 40, 80, 122, BLACK);
    c.frame(96, 46, 68, 50, OLIVE);
    c.frame(96, 102, 68, 54, OLIVE);
    c.thickLine(84, 60, 176, 90, 6, OLIVE);
    c.thickLine(84, 120, 176, 100, 6, OLIVE);
    // the chain and the padlock
    for (int x = 92; x < 170; x += 6) c.ellipseOutline(x, 110, 3, 2, GREY);
    c.fill(120, 112, 20, 18, YELLOW);
    c.frame(120, 112, 20, 18, OLIVE);
    c.ellipseOutline(130, 111, 6, 7, GREY);
    c.fill(121, 112, 18, 4, YELLOW);
    c.fill(129, 118, 3, 6, BLACK);
    // a notice pinned beside the door
    c.fill(24, 60, 44, 52, WHITE);
    c.frame(24, 60, 44, 52, BLACK);
    drawTextCentred(c, 46, 63, "CLOSED", SANS_BOLD, 9, BLACK);  // clear of the notice's edges
    for (int y = 78; y < 106; y += 5) c.hline(29, 62, y, GREY);
    c.fill(194, 100, 40, 60, OLIVE);  // a rubbish bin with papers
    c.frame(194, 100, 40, 60, BLACK);
    c.ellipse(214, 100, 20, 4, GREY);
    c.fill(200, 92, 10, 8, WHITE);
    c.fill(216, 90, 8, 10, WHITE);
    return c;
}

// A ledger under a magnifying glass with the title TAX AUDIT.
Canvas audit() {
    Canvas c(px(149), py(92), TEAL);
    c.dither(0, 0, c.width, c.height, TEAL, GREEN);
    c.fill(0, 0, c.width, 30, MAROON);
    drawTextCentred(c, c.width / 2, 2, "TAX AUDIT", SERIF_BOLD, 22, YELLOW);
    // the open ledger
    c.fill(22, 40, 216, 114, WHITE);
    c.frame(22, 40, 216, 114, BLACK);
    c.vline(130, 40, 153, GREY);
    c.fill(20, 150, 220, 6, MAROON);
    Rng rng(1611);
    for (int y = 48; y < 148; y += 8) {
        c.hline(26, 126, y + 6, CYAN);
        c.hline(134, 234, y + 6, CYAN);
        for (int x = 30; x < 120; x += 1)
            if (rng.below(4) == 0) c.set(x, y + 3, GREY);
        for (int x = 180; x < 230; ++x)
            if (rng.below(3) == 0) c.set(x, y + 3, x > 215 && y > 100 ? RED : BLACK);
    }
    // the magnifying glass over a figure in red
    c.thickLine(196, 118, 232, 146, 6, MAROON);
    c.ellipse(176, 98, 27, 27, CYAN);
    for (int y = 72; y < 126; ++y)
        for (int x = 150; x < 204; ++x) {
            int dx = x - 176, dy = y - 98;
            if (dx * dx + dy * dy <= 27 * 27 && (y - 48) % 8 == 3 && x % 2) c.set(x, y, GREY);
        }
    drawTextCentred(c, 176, 88, "$$$?", SANS_BOLD, 16, RED);
    c.ellipseOutline(176, 98, 27, 27, BLACK);
    c.ellipseOutline(176, 98, 28, 28, BLACK);
    c.line(160, 82, 166, 76, WHITE);
    return c;
}

}  // namespace

void drawNoticePictures(Catalogue& cat) {
    addNumbered(cat, 1606, memo());
    addNumbered(cat, 1200, newspaper());
    addNumbered(cat, 1605, strike());
    addNumbered(cat, 1610, bankrupt());
    addNumbered(cat, 1611, audit());
}
