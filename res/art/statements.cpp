// The pictures behind the statements, the advisors, the zoom view and the hall of fame. The
// dialogs write their figures over these pictures and invert their bars inside them, so every
// label, field and bar box below stands where the dialog's items and bars are placed (dialog
// units converted at 7 x 14 base units, 1.75 pixels a unit).
#include <string>

#include "catalogue.h"
#include "style.h"

namespace {

int px(int units) { return unitsToPixelsX(units); }
int py(int units) { return unitsToPixelsY(units); }

void desk(Canvas& c) {
    c.fill(0, 0, c.width, c.height, TEAL);
    c.dither(0, 0, c.width, c.height, TEAL, GREEN);
}

void paper(Canvas& c, int x, int y, int w, int h) {
    c.fill(x + 3, y + 3, w, h, BLACK);  // its shadow
    c.fill(x, y, w, h, WHITE);
    c.frame(x, y, w, h, GREY);
}

// The statements: two sheets, income statement and balance sheet, with the line labels beside
// the items the dialog fills. The picture sits one pixel above the dialog's top.
Canvas statements() {
    Canvas c(px(264), py(173), TEAL);
    desk(c);
    const int rows[11] = {22, 33, 44, 55, 66, 85, 96, 107, 118, 129, 140};
    const char* income[11] = {"Sales",      "Cost of Goods", "Marketing", "Shipping",      "Gross Profit", "Management",
                              "Rent",       "Depreciation",  "Interest",  "Other Expense", "Profit/Loss"};
    const char* balance[11] = {"Cash",      "Accts Rec",   "Inventory", "Furn&Equip",   "Assets",     "Accts Pay",
                               "Credit Line", "Capital",   "Ret Earnings", "Profit/Loss", "Liab&Equity"};
    struct Sheet {
        int left, itemX;
        const char* title;
        const char** labels;
    };
    const Sheet sheets[2] = {{4, 65, "Income Statement", income}, {232, 195, "Balance Sheet", balance}};
    for (const Sheet& s : sheets) {
        paper(c, s.left, 4, 222, 288);
        c.fill(s.left, 4, 222, 24, NAVY);
        drawTextCentred(c, s.left + 111, 6, s.title, SERIF_BOLD, 16, WHITE);
        int itemLeft = px(s.itemX), itemRight = itemLeft + px(59);
        for (int i = 0; i < 11; ++i) {
            int y = py(rows[i]) + 1;  // the picture is placed at y -1 unit, one pixel up
            bool total = i == 4 || i == 10;
            c.hline(s.left + 4, s.left + 217, y + py(7) + 1, CYAN);
            drawText(c, s.left + 6, y - 2, s.labels[i], total ? SERIF_BOLD : SERIF, 12, total ? NAVY : BLACK);
            if (total) {
                c.hline(itemLeft + 40, itemRight, y - 2, BLACK);
                c.hline(itemLeft + 40, itemRight, y + py(7) + 1, BLACK);
                c.hline(itemLeft + 40, itemRight, y + py(7) + 3, BLACK);
            }
        }
        c.vline(itemLeft - 4, 30, 262, SILVER);  // stops above the footnote
    }
    drawTextCentred(c, 115, 268, "(amounts in thousands of dollars)", SERIF_ITALIC, 11, GREY);
    drawTextCentred(c, 343, 268, "(amounts in thousands of dollars)", SERIF_ITALIC, 11, GREY);
    return c;
}

// An advisor's picture: the portrait at the left, the name in a bar at the top right, a pale
// panel for the figures, and the Advice bar over the advice text at (2, 84) units.
Canvas advisorBase(int wUnits, int hUnits, const std::string& caption) {
    Canvas c(px(wUnits), py(hUnits), SILVER);
    c.bevel(0, 0, c.width, c.height, true);
    int adviceTop = py(84) - 16;
    c.fill(4, adviceTop, c.width - 8, 15, NAVY);
    drawText(c, 8, adviceTop + 1, "Advice", SANS_BOLD, 11, YELLOW);
    c.fill(2, py(84) - 1, c.width - 4, c.height - py(84) - 1, WHITE);
    c.frame(2, py(84) - 1, c.width - 4, c.height - py(84) - 1, GREY);
    c.fill(4, 4, 124, adviceTop - 8, CYAN);  // the portrait's backdrop
    c.frame(4, 4, 124, adviceTop - 8, BLACK);
    if (!caption.empty()) {
        c.fill(5, adviceTop - 20, 122, 15, NAVY);
        drawTextCentred(c, 66, adviceTop - 20, caption, SANS_BOLD, 11, WHITE);
    }
    return c;
}

void portrait(Canvas& c, Hair hair, uint8_t hairColour, uint8_t suit, uint8_t shade, bool glasses, bool woman) {
    int adviceTop = py(84) - 16;
    Canvas p(122, adviceTop - 10 - 16, CYAN);
    for (int y = 0; y < p.height; y += 4)
        for (int x = (y / 4) % 2 * 2; x < p.width; x += 4) p.set(x, y, WHITE);
    torso(p, 61, 64, 34, suit, shade);
    p.polygon({{52, 64}, {61, 80}, {70, 64}}, WHITE);
    if (!woman) p.polygon({{59, 67}, {63, 67}, {64, 84}, {61, 88}, {58, 84}}, RED);
    else p.ellipse(61, 72, 3, 3, YELLOW);
    head(p, 61, 38, Look{true, false}, hair, hairColour);
    if (glasses) {
        p.ellipseOutline(55, 36, 4, 3, BLACK);
        p.ellipseOutline(67, 36, 4, 3, BLACK);
        p.hline(59, 63, 36, BLACK);
    }
    c.blit(p, 5, 5);
}

// A white box whose inside is exactly the rectangle the dialog inverts.
void barBox(Canvas& c, int l, int t, int r, int b) {
    c.fill(l, t, r - l, b - t, WHITE);
    c.frame(l - 1, t - 1, r - l + 2, b - t + 2, BLACK);
}

// The advisors' props, in the lower corners of the portrait.
void addingMachine(Canvas& c, int x, int y) {
    c.fill(x, y, 30, 20, GREY);
    c.frame(x, y, 30, 20, BLACK);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j) c.fill(x + 3 + i * 7, y + 9 + j * 5, 4, 3, WHITE);
    c.fill(x + 4, y - 10, 20, 10, WHITE);  // its paper roll
    c.frame(x + 4, y - 10, 20, 10, SILVER);
    c.hline(x + 7, x + 20, y - 6, GREY);
}

void scalesOfJustice(Canvas& c, int x, int y) {
    c.vline(x + 15, y, y + 24, OLIVE);
    c.hline(x, x + 30, y + 4, OLIVE);
    c.fill(x + 9, y + 24, 13, 3, OLIVE);
    c.ellipse(x + 2, y + 14, 5, 2, YELLOW);
    c.ellipse(x + 28, y + 14, 5, 2, YELLOW);
    c.line(x, y + 4, x - 2, y + 13, OLIVE);
    c.line(x, y + 4, x + 5, y + 13, OLIVE);
    c.line(x + 30, y + 4, x + 25, y + 13, OLIVE);
    c.line(x + 30, y + 4, x + 32, y + 13, OLIVE);
}

void globe(Canvas& c, int x, int y) {
    c.ellipse(x, y, 11, 11, BLUE);
    c.ellipse(x - 3, y - 2, 4, 5, GREEN);
    c.ellipse(x + 5, y + 4, 3, 4, GREEN);
    c.ellipseOutline(x, y, 11, 11, BLACK);
    c.fill(x - 4, y + 12, 9, 3, OLIVE);
}

void megaphone(Canvas& c, int x, int y) {
    c.polygon({{x, y + 6}, {x + 10, y + 6}, {x + 26, y - 2}, {x + 26, y + 22}, {x + 10, y + 14}, {x, y + 14}}, RED, BLACK);
    c.fill(x + 4, y + 14, 4, 7, GREY);
    c.line(x + 30, y + 2, x + 34, y - 2, BLACK);
    c.line(x + 30, y + 10, x + 36, y + 10, BLACK);
    c.line(x + 30, y + 18, x + 34, y + 22, BLACK);
}

Canvas accountant() {
    Canvas c = advisorBase(251, 116, "");
    portrait(c, Hair::Bald, GREY, GREY, BLACK, true, false);
    // the green eyeshade, worn: its band round the head at the brow, its peak over the eyes
    c.fill(51, 29, 31, 3, GREEN);
    c.hline(51, 81, 29, BLACK);
    c.polygon({{50, 32}, {82, 32}, {86, 37}, {46, 37}}, GREEN, BLACK);
    c.hline(52, 80, 33, LIME);  // the light on the peak
    addingMachine(c, 92, 100);
    c.fill(134, 4, c.width - 138, 16, NAVY);
    drawText(c, 140, 4, "ACCOUNTANT", SANS_BOLD, 12, WHITE);
    // current ratio: items 3 (right-aligned to x 173 units) and 4 (from x 167 units)
    drawText(c, 140, 22, "Current Ratio", SANS_BOLD, 11, NAVY);
    int rowY = py(22);
    drawTextRight(c, px(140) - 4, rowY - 1, "Current Assets", SANS, 10, BLACK);
    drawTextCentred(c, (px(156) + px(167)) / 2, rowY - 1, "to", SANS, 10, BLACK);
    drawText(c, px(167) + px(15) + 2, rowY - 1, "Current Liabilities", SANS, 10, BLACK);
    drawTextRight(c, px(172) - 4, py(35), "Internal Control Problem:", SANS, 10, BLACK);
    drawTextRight(c, 227, 84, "Productivity", SANS, 10, BLACK);
    barBox(c, 231, 85, 384, 96);
    drawText(c, px(224) + px(14) + 1, py(47), "%", SANS, 10, BLACK);
    drawTextRight(c, px(151) - 4, py(61), "Public Offering", SANS, 10, BLACK);
    return c;
}

Canvas economist() {
    Canvas c = advisorBase(251, 117, "ECONOMIST");
    portrait(c, Hair::Short, MAROON, OLIVE, MAROON, false, false);
    globe(c, 106, 92);
    c.polygon({{58, 74}, {66, 78}, {58, 82}}, RED);  // a bow tie
    c.polygon({{74, 74}, {66, 78}, {74, 82}}, RED);
    // the chart: four columns 44 wide standing on y 97, from x 161
    c.fill(158, 0, 266, 98, WHITE);
    for (int y = 97 - 15; y > 0; y -= 15)
        for (int x = 158; x < 424; x += 3) c.set(x, y, SILVER);
    for (int x = 158; x < 424; x += 3)
        for (int y = 97 - 45; y < 97; y += 15) c.set(x, y, SILVER);
    c.hline(156, 423, 98, BLACK);
    c.vline(157, 0, 98, BLACK);
    c.hline(157, 423, 0, BLACK);  // the chart's top edge: the tallest column stops under it
    const int lefts[4] = {161, 234, 308, 376};
    const char* labels[4] = {"Prime", "Unemployment", "Inflation", "Market"};
    const int items[4] = {92, 138, 179, 216};
    for (int i = 0; i < 4; ++i) {
        int centre = px(items[i]) + px(22) / 2;
        drawTextCentred(c, centre, py(58) + 13, labels[i], SANS_BOLD, 9, NAVY);
        c.hline(lefts[i], lefts[i] + 43, 97, GREY);
    }
    return c;
}

Canvas lawyer() {
    Canvas c = advisorBase(251, 116, "");
    portrait(c, Hair::Short, SILVER, BLACK, GREY, true, false);
    scalesOfJustice(c, 88, 92);
    c.fill(134, 4, c.width - 138, 16, NAVY);
    drawText(c, 140, 4, "LAWYER", SANS_BOLD, 12, WHITE);
    drawText(c, 140, 24, "Lawsuits", SANS_BOLD, 11, NAVY);
    drawTextRight(c, 423, 24, "Exposure", SANS_BOLD, 11, NAVY);
    const char* labels[5] = {"Product Liability", "Environmental", "Employee Related", "Disasters", "Stockholders"};
    const int rows[5] = {25, 34, 44, 53, 62};
    for (int i = 0; i < 5; ++i) {
        int y = py(rows[i]);
        drawText(c, 140, y - 1, labels[i], SANS, 10, BLACK);
        for (int x = 140 + textWidth(labels[i], SANS, 10) + 3; x < 300; x += 3) c.set(x, y + 10, GREY);
    }
    return c;
}

Canvas prAgent() {
    Canvas c = advisorBase(250, 117, "");
    portrait(c, Hair::Long, OLIVE, PURPLE, BLACK, false, true);
    megaphone(c, 82, 96);
    c.fill(134, 2, 100, 16, NAVY);
    drawText(c, 140, 2, "PR AGENT", SANS_BOLD, 12, WHITE);
    drawTextRight(c, px(157) - 2, py(12) - 1, "Market Size", SANS, 10, BLACK);
    drawText(c, px(157) + px(61) + 3, py(12) - 1, "Million", SANS, 10, BLACK);
    const char* labels[4] = {"Penetration", "Market Share", "Competition", "Image"};
    const int tops[4] = {45, 67, 90, 113};
    for (int i = 0; i < 4; ++i) {
        drawTextRight(c, 239, tops[i] - 2, labels[i], SANS, 10, BLACK);
        barBox(c, 243, tops[i], 393, tops[i] + 10);
        if (i < 3) drawText(c, 416, tops[i] - 2, "%", SANS, 10, BLACK);
    }
    // the image box has its centre line and its minus and plus ends, drawn small enough to stay
    // clear of the Advice bar below
    c.vline(318, 111, 125, RED);
    c.fill(238, 127, 5, 1, RED);
    c.fill(388, 127, 5, 1, GREEN);
    c.fill(390, 125, 1, 5, GREEN);
    return c;
}

// The zoom view's frame: the close-up goes at (4, 4), 305 x 195; the Workload bar fills
// x 323 to 357 up from y 95, the Efficiency bar the same up from y 193.
Canvas zoomFrame() {
    Canvas c(px(214), py(137), SILVER);
    c.bevel(0, 0, c.width, c.height, true);
    c.fill(2, 2, 309, 199, BLACK);
    c.frame(1, 1, 311, 201, GREY);
    auto gauge = [&](int top, int bottom, const std::string& label) {
        drawTextCentred(c, 340, top - 16, label, SANS_BOLD, 10, NAVY);
        c.fill(323, top, 34, bottom - top, NAVY);  // inverted: yellow
        c.frame(322, top - 1, 36, bottom - top + 2, BLACK);
        for (int y = bottom - 13; y > top; y -= 13) {
            c.hline(318, 321, y, GREY);
            c.hline(358, 361, y, GREY);
        }
    };
    gauge(30, 95, "Workload");
    gauge(128, 193, "Efficiency");
    c.fill(4, 212, 305, 22, WHITE);  // the remark goes here, at (5, 125) units
    c.frame(3, 211, 307, 24, GREY);
    return c;
}

Canvas hallOfFameTitle() {
    Canvas c(px(112), py(15), SILVER);
    c.fill(0, 0, c.width, c.height, MAROON);
    c.frame(0, 0, c.width, c.height, YELLOW);
    const std::string t = "HALL OF FAME";
    int x = (c.width - textWidth(t, SERIF_BOLD, 18)) / 2;
    drawText(c, x + 1, 3, t, SERIF_BOLD, 18, BLACK);
    drawText(c, x, 2, t, SERIF_BOLD, 18, YELLOW);
    auto star = [&](int cx, int cy) {
        c.polygon({{cx, cy - 5}, {cx + 2, cy - 1}, {cx + 5, cy}, {cx + 2, cy + 2}, {cx + 3, cy + 5}, {cx, cy + 3},
                   {cx - 3, cy + 5}, {cx - 2, cy + 2}, {cx - 5, cy}, {cx - 2, cy - 1}},
                  YELLOW);
    };
    star(10, 13);
    star(c.width - 11, 13);
    return c;
}

}  // namespace

void drawStatementPictures(Catalogue& cat) {
    addNumbered(cat, 1801, statements());
    addNumbered(cat, 1601, accountant());
    addNumbered(cat, 1602, economist());
    addNumbered(cat, 1603, lawyer());
    addNumbered(cat, 1604, prAgent());
    addNumbered(cat, 1802, zoomFrame());
    addNumbered(cat, 1423, hallOfFameTitle());
}
