// The main window's pictures: the working area "FLOOR_PICT" (tool column, gauges, elevator
// panel, date strip, floor plan and skyline), the tower "BUILD_PICT", the parcel, the mail sign
// and the elevator door. The floor picture is drawn in the window's client coordinates and cut
// out at (1, 20), where the game copies it, so every position below is the one the game uses.
#include <algorithm>
#include <string>

#include "catalogue.h"
#include "pieces.h"
#include "style.h"

namespace {

// The sixteen office rooms (left, top), 53 x 53, in client coordinates.
const Point SLOTS[16] = {{43, 43},   {125, 43},  {180, 43},  {263, 43},  {43, 126},  {125, 126},
                         {180, 126}, {263, 126}, {43, 181},  {125, 181}, {180, 181}, {263, 181},
                         {43, 264},  {98, 264},  {208, 264}, {263, 264}};
constexpr int SLOT = 53;

void raisedButton(Canvas& c, int l, int t, int r, int b) {
    c.fill(l, t, r - l, b - t, SILVER);
    c.bevel(l, t, r - l, b - t, true);
    c.hline(l, r - 1, b - 1, BLACK);
    c.vline(r - 1, t, b - 1, BLACK);
    c.hline(l + 1, r - 2, b - 2, GREY);
    c.vline(r - 2, t + 1, b - 2, GREY);
}

void dollarIcon(Canvas& c) {
    raisedButton(c, 2, 21, 21, 38);
    drawTextCentred(c, 11, 21, "$", SANS_BOLD, 15, GREEN);
}

void computerIcon(Canvas& c) {
    raisedButton(c, 23, 21, 41, 38);
    c.fill(25, 23, 14, 11, GREY);      // casing
    c.frame(25, 23, 14, 11, BLACK);
    c.fill(27, 25, 10, 7, TEAL);       // screen; the mail sign lands at (29, 27)
    c.hline(28, 31, 26, CYAN);
    c.fill(29, 34, 6, 1, BLACK);       // stand
    c.fill(27, 35, 10, 1, GREY);
}

void pointingHandIcon(Canvas& c) {
    raisedButton(c, 2, 41, 21, 58);
    sprite(c, 3, 44,
           {"...ooooo........",
            "..oyyyyyooooooo.",
            "bboyyyyyyyyyyyyo",
            "bboyyyyyyooooooo",
            "bboyyyyyyyo.....",
            "bboyyyyyyo......",
            "bboyyyyyyyo.....",
            "bboyyyyyyo......",
            "...oyyyyo.......",
            "....oooo........"},
           "oyb", {BLACK, WHITE, BLUE});
}

void magnifierIcon(Canvas& c) {
    raisedButton(c, 23, 41, 41, 58);
    c.ellipse(30, 48, 4, 4, CYAN);
    c.ellipseOutline(30, 48, 4, 4, BLACK);
    c.set(29, 46, WHITE);
    c.set(28, 47, WHITE);
    c.thickLine(34, 52, 37, 55, 2, MAROON);
}

// Staff buttons, 39 x 39: a little scene of each kind of worker.
void managerIcon(Canvas& c, int t) {
    raisedButton(c, 2, t, 41, t + 39);
    c.fill(6, t + 5, 10, 12, MAROON);         // a framed picture on the wall
    c.frame(6, t + 5, 10, 12, OLIVE);
    c.fill(8, t + 8, 6, 4, GREEN);
    frontFigure(c, 24, t + 5, 5, NAVY, GREY, true);  // grey-haired, as at his desk and close up
    c.fill(5, t + 25, 31, 4, MAROON);         // the desk
    c.hline(5, 35, t + 25, RED);
    c.fill(7, t + 29, 3, 6, MAROON);
    c.fill(31, t + 29, 3, 6, MAROON);
    c.fill(9, t + 22, 6, 3, WHITE);           // papers
}

void sellerIcon(Canvas& c, int t) {
    raisedButton(c, 2, t, 41, t + 39);
    c.fill(5, t + 4, 18, 15, WHITE);          // the chart
    c.frame(5, t + 4, 18, 15, BLACK);
    c.fill(8, t + 13, 3, 5, BLUE);
    c.fill(12, t + 10, 3, 8, GREEN);
    c.fill(16, t + 7, 3, 11, RED);
    c.vline(13, t + 19, t + 34, GREY);        // its stand
    frontFigure(c, 30, t + 8, 4, RED, MAROON, false);
    c.line(25, t + 18, 20, t + 12, SKIN);     // the pointing arm
    c.fill(25, t + 27, 11, 8, RED);           // skirt
}

void assemblerIcon(Canvas& c, int t) {
    raisedButton(c, 2, t, 41, t + 39);
    frontFigure(c, 13, t + 6, 4, BLUE, MAROON, false);
    c.fill(9, t + 4, 9, 3, YELLOW);           // hard hat
    c.hline(8, 18, t + 7, OLIVE);
    c.fill(21, t + 10, 15, 24, GREY);         // the machine
    c.frame(21, t + 10, 15, 24, BLACK);
    c.ellipse(28, t + 18, 4, 4, SILVER);
    c.ellipseOutline(28, t + 18, 4, 4, BLACK);
    c.ellipse(28, t + 18, 1, 1, BLACK);
    c.fill(24, t + 26, 3, 3, RED);
    c.fill(30, t + 26, 3, 3, LIME);
    c.line(17, t + 20, 22, t + 22, SKIN);
}

void shipperIcon(Canvas& c, int t) {
    raisedButton(c, 2, t, 41, t + 39);
    frontFigure(c, 12, t + 6, 4, GREEN, BLACK, false);
    c.fill(8, t + 5, 9, 3, RED);  // his red cap, its peak to the front
    c.hline(8, 16, t + 7, MAROON);
    c.hline(13, 18, t + 8, MAROON);
    auto crate = [&](int x, int y, int w, int h) {
        c.fill(x, y, w, h, OLIVE);
        c.frame(x, y, w, h, BLACK);
        c.line(x, y, x + w - 1, y + h - 1, MAROON);
        c.line(x + w - 1, y, x, y + h - 1, MAROON);
    };
    crate(20, t + 22, 15, 13);
    crate(24, t + 10, 11, 12);
    crate(5, t + 26, 12, 9);
}

void toolColumn(Canvas& c) {
    c.fill(1, 20, 41, 240, SILVER);
    dollarIcon(c);
    computerIcon(c);
    pointingHandIcon(c);
    magnifierIcon(c);
    managerIcon(c, 61);
    sellerIcon(c, 101);
    assemblerIcon(c, 141);
    shipperIcon(c, 181);
}

// The largest size at which `s` fits in `room` pixels.
int fittingSize(const std::string& s, Face face, int room, int largest) {
    int size = largest;
    while (size > 5 && textWidth(s, face, size) > room) --size;
    return size;
}

// Supply and demand: two channels whose lit part the game inverts from the top it computes
// down to y 257; the labels run up beside them.
void gauges(Canvas& c) {
    c.fill(2, 222, 39, 37, SILVER);
    c.bevel(2, 222, 39, 37, false);
    c.fill(14, 224, 7, 34, BLACK);
    c.fill(22, 224, 7, 34, BLACK);
    c.fill(15, 225, 5, 32, NAVY);  // inverted: yellow
    c.fill(23, 225, 5, 32, NAVY);
    for (int y = 257 - 8; y > 225; y -= 8) {
        c.set(13, y, GREY);
        c.set(29, y, GREY);
    }
    int size = fittingSize("DEMAND", SANS_BOLD, 33, 9);
    Canvas supply = textCanvas("SUPPLY", SANS_BOLD, size, MAROON, SILVER).rotatedLeft();
    Canvas demand = textCanvas("DEMAND", SANS_BOLD, size, MAROON, SILVER).rotatedLeft();
    c.blit(supply, 13 - supply.width, 258 - supply.height + (supply.height - 33) / 2, SILVER);
    c.blit(demand, 30 + (11 - demand.width) / 2 + 1, 258 - demand.height + (demand.height - 33) / 2, SILVER);
}

void elevatorPanel(Canvas& c) {
    c.fill(1, 259, 41, 61, SILVER);
    c.bevel(1, 260, 40, 60, false);
    int size = fittingSize("ELEVATOR", SANS_BOLD, 37, 8);
    drawTextCentred(c, 21, 261, "ELEVATOR", SANS_BOLD, size, NAVY);
    c.blit(elevatorDoor(0), 10, 273);
    raisedButton(c, 3, 285, 11, 296);
    raisedButton(c, 3, 297, 11, 305);
    c.polygon({{6, 288}, {4, 292}, {8, 292}}, BLACK);  // up
    c.polygon({{4, 299}, {8, 299}, {6, 302}}, BLACK);  // down
}

// The strip along the top: the date and quarter (written by the game at (46, 23) and (83, 23)),
// the word QTR, and the value field the game right-aligns to x 310.
void dateStrip(Canvas& c) {
    c.fill(42, 20, 275, 21, SILVER);
    c.bevel(42, 20, 275, 21, true);
    field(c, 44, 21, 92, 19);
    // QTR stays clear of the field's right edge and of the quarter the game writes before it.
    drawText(c, std::max(111, 134 - textWidth("QTR", SANS_BOLD, 11)), 24, "QTR", SANS_BOLD, 11, NAVY);
    drawText(c, 141, 25, "VALUE", SANS_BOLD, 9, NAVY);
    c.polygon({{174, 27}, {178, 30}, {174, 33}}, NAVY);
    field(c, 181, 21, 132, 19);
}

// The walls lie outside the rooms, so every room is white right to the edge of its slot.
void wallsAround(Canvas& c, int l, int t, int r, int b) {
    c.frame(l - 1, t - 1, r - l + 2, b - t + 2, BLACK);
}

// A door: a gap in a wall with its jambs; the corridors stay bare for the people walking them.
void doorTop(Canvas& c, int x, int wallY, int) {
    c.hline(x, x + 9, wallY, CORRIDOR);
    c.set(x, wallY, GREY);
    c.set(x + 9, wallY, GREY);
}

void doorSide(Canvas& c, int wallX, int y, int) {
    c.vline(wallX, y, y + 9, CORRIDOR);
    c.set(wallX, y, GREY);
    c.set(wallX, y + 9, GREY);
}

void plant(Canvas& c, int x, int y) {
    c.ellipse(x, y, 4, 4, GREEN);
    c.set(x - 2, y - 1, LIME);
    c.set(x + 1, y - 3, LIME);
    c.set(x + 2, y + 1, LIME);
    c.set(x - 1, y + 2, LIME);
    c.ellipseOutline(x, y, 4, 4, BLACK);
    c.ellipse(x, y, 1, 1, OLIVE);
}

void waterCooler(Canvas& c, int x, int y) {
    c.fill(x, y, 8, 8, WHITE);
    c.frame(x, y, 8, 8, BLACK);
    c.ellipse(x + 4, y + 4, 2, 2, CYAN);
}

void copier(Canvas& c, int x, int y) {
    c.fill(x, y, 16, 10, SILVER);
    c.frame(x, y, 16, 10, BLACK);
    c.fill(x + 2, y + 2, 12, 5, GREY);
    c.hline(x + 3, x + 12, y + 4, CYAN);
    c.set(x + 13, y + 8, LIME);
}

void floorPlan(Canvas& c) {
    c.fill(42, 41, 275, 279, CORRIDOR);
    // outer wall of the storey, two pixels thick
    c.frame(41, 41, 277, 278, BLACK);
    c.frame(42, 42, 275, 276, BLACK);
    for (const Point& s : SLOTS) {
        wallsAround(c, s.x, s.y, s.x + SLOT, s.y + SLOT);
        c.fill(s.x, s.y, SLOT, SLOT, WHITE);
    }
    // the walls between neighbouring rooms are two pixels thick
    c.fill(178, 43, 2, 53, BLACK);
    c.fill(178, 126, 2, 108, BLACK);
    c.fill(125, 179, 108, 2, BLACK);
    c.fill(96, 264, 2, 53, BLACK);
    c.fill(261, 264, 2, 53, BLACK);
    // doors: the top row opens down into the upper corridor, the bottom row up into the lower
    // one, the central block to the corridors beside it
    for (int i = 0; i < 4; ++i) doorTop(c, SLOTS[i].x + 30, 96, 1);
    for (int i = 12; i < 16; ++i) doorTop(c, SLOTS[i].x + 13, 263, -1);
    doorSide(c, 96, 150, 1);    // slot 4, left column, to the left corridor
    doorSide(c, 96, 205, 1);    // slot 8
    doorSide(c, 124, 150, -1);  // slot 5
    doorSide(c, 124, 205, -1);  // slot 9
    doorSide(c, 233, 150, 1);   // slot 6
    doorSide(c, 233, 205, 1);   // slot 10
    doorSide(c, 262, 150, -1);  // slot 7
    doorSide(c, 262, 205, -1);  // slot 11
    // the corridor ends where nobody walks
    plant(c, 49, 102);
    waterCooler(c, 44, 117);
    plant(c, 310, 102);
    copier(c, 283, 114);
    plant(c, 49, 258);
    plant(c, 310, 258);
    waterCooler(c, 300, 236);
    // the lobby at the bottom: the elevator shaft and the floor number beside its door
    c.fill(152, 265, 25, 26, GREY);
    c.frame(152, 265, 25, 26, BLACK);
    c.line(153, 266, 175, 289, SILVER);
    c.line(175, 266, 153, 289, SILVER);
    c.fill(153, 289, 23, 2, YELLOW);  // the door sill
    c.hline(152, 176, 291, BLACK);
    c.fill(154, 295, 22, 19, WHITE);  // the game writes the floor number at (158, 297)
    c.frame(154, 295, 22, 19, BLACK);
    c.frame(153, 294, 24, 21, GREY);
}

// Sky, sun, clouds and the neighbouring towers; x 365 to 495 stays free for the company's tower.
void skyline(Canvas& c) {
    const int L = 317, R = 531;
    // one ordered ramp from blue overhead to cyan toward the horizon, in four even steps of the
    // 4 x 4 ordered pattern across the whole width; no haze
    c.fill(L, 20, R - L, 300, CYAN);
    static const int ORDER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const int rampTop = 20, stepRows = 24;
    for (int y = rampTop; y < rampTop + stepRows * 4; ++y) {
        int cyanSixteenths = ((y - rampTop) / stepRows + 1) * 4 - 4;  // 0, 4, 8, 12 of 16
        for (int x = L; x < R; ++x)
            if (ORDER[y % 4][x % 4] >= cyanSixteenths) c.set(x, y, BLUE);
    }
    // sun
    c.ellipse(512, 68, 9, 9, YELLOW);
    c.ellipseOutline(512, 68, 9, 9, OLIVE);
    // clouds
    auto cloud = [&](int x, int y, int w) {
        c.ellipse(x, y, w, 4, WHITE);
        c.ellipse(x - w / 2, y + 1, w / 2, 3, WHITE);
        c.ellipse(x + w / 2, y - 2, w / 2, 4, WHITE);
        c.hline(x - w, x + w, y + 4, SILVER);
    };
    cloud(340, 90, 12);
    cloud(430, 62, 16);
    cloud(470, 140, 11);
    cloud(505, 190, 10);
    cloud(395, 175, 9);
    // far towers in teal, near towers in grey with lit windows
    Rng rng(1991);
    auto tower = [&](int x, int w, int top, uint8_t body, uint8_t lit, uint8_t dark) {
        c.fill(x, top, w, 320 - top, body);
        c.frame(x, top, w, 320 - top, BLACK);
        for (int y = top + 4; y < 306; y += 6)
            for (int xx = x + 3; xx + 2 < x + w - 1; xx += 5) {
                uint8_t col = rng.below(3) == 0 ? lit : dark;
                c.fill(xx, y, 3, 3, col);
            }
    };
    tower(318, 22, 150, TEAL, CYAN, NAVY);
    c.fill(326, 138, 2, 12, BLACK);  // an antenna
    tower(336, 29, 205, GREY, YELLOW, BLACK);
    tower(496, 20, 118, TEAL, CYAN, NAVY);
    tower(510, 21, 196, GREY, YELLOW, BLACK);
    c.polygon({{510, 196}, {520, 184}, {530, 196}}, MAROON);
    // the street
    c.fill(L, 306, R - L, 14, GREY);
    c.hline(L, R - 1, 306, BLACK);
    for (int x = L + 2; x < R; x += 12) c.hline(x, x + 5, 313, YELLOW);
    c.fill(L, 300, R - L, 6, GREEN);
    for (int x = L; x < R; x += 3) c.set(x, 300, LIME);
    // trees and cars along the street, left and right of the company's tower
    auto tree = [&](int x) {
        c.fill(x - 1, 292, 3, 10, MAROON);
        c.ellipse(x, 288, 6, 6, GREEN);
        c.ellipseOutline(x, 288, 6, 6, BLACK);
        c.set(x - 2, 286, LIME);
        c.set(x + 2, 289, LIME);
    };
    tree(324);
    tree(354);
    tree(504);
    tree(524);
    auto car = [&](int x, uint8_t body) {
        c.fill(x, 309, 16, 5, body);
        c.fill(x + 3, 306, 9, 3, body);
        c.fill(x + 4, 307, 3, 2, CYAN);
        c.fill(x + 8, 307, 3, 2, CYAN);
        c.frame(x, 309, 16, 5, BLACK);
        c.fill(x + 2, 314, 3, 2, BLACK);
        c.fill(x + 11, 314, 3, 2, BLACK);
    };
    car(330, RED);
    car(506, BLUE);
}

Canvas floorPicture() {
    Canvas client(531, 320, SILVER);
    toolColumn(client);
    gauges(client);
    elevatorPanel(client);
    dateStrip(client);
    floorPlan(client);
    skyline(client);
    return client.crop(1, 20, 530, 300);
}

// The tower: the sign at the top and 18 rows of four windows below it, one row per floor, framed
// by the trim on which the current floor's marker shows;
// row k from the top shows floor topFloor - k, since the game draws the picture from the
// top of the tower down.
Canvas buildingPicture() {
    Canvas c(130, 277, SILVER);
    c.vline(0, 0, 276, BLACK);
    c.vline(129, 0, 276, BLACK);
    c.vline(1, 0, 276, WHITE);
    c.vline(128, 0, 276, GREY);
    // seen flat-on: one face, lit along its left edge and shaded along its right
    c.vline(127, 0, 276, GREY);
    // the sign
    c.fill(0, 0, 130, 3, GREY);
    c.hline(0, 129, 0, BLACK);
    c.fill(5, 2, 112, 20, NAVY);
    c.fill(7, 4, 108, 16, WHITE);
    c.frame(6, 3, 110, 18, BLACK);
    c.hline(2, 127, 22, BLACK);
    Canvas window = emptyWindow();
    for (int row = 0; row < 18; ++row)
        for (int w = 0; w < 4; ++w) c.blit(window, 5 + 28 * w, 23 + 14 * row);
    // navy trim down both sides of the windows, where the game marks the current floor by
    // inverting three columns each side: there the navy turns bright yellow
    c.fill(2, 23, 3, 18 * 14, NAVY);
    c.fill(117, 23, 3, 18 * 14, NAVY);
    // the stair bay at the right of the same face: a narrow window on every floor, so the strip
    // reads as facade seen flat-on, not as a side of the tower
    for (int row = 0; row < 18; ++row) {
        int y = 23 + 14 * row;
        c.fill(121, y + 3, 5, 8, CYAN);
        c.frame(120, y + 2, 7, 10, GREY);
        c.vline(125, y + 4, y + 10, TEAL);
        c.hline(121, 125, y + 10, TEAL);
    }
    c.fill(0, 275, 130, 2, GREY);
    return c;
}

// The parcel; its top row is the empty conveyor, so a parcel moving down leaves no trace.
Canvas boxPicture() {
    Canvas c(13, 12, CORRIDOR);
    // the belt's cross-section, the same on every row of the conveyor
    c.fill(1, 0, 8, 12, GREY);
    c.vline(1, 0, 11, BLACK);
    c.vline(8, 0, 11, BLACK);
    // a cardboard parcel like the crates about it: olive, lit along its top and left, shaded
    // along its right and bottom, with one strip of tape down the middle
    c.fill(2, 1, 6, 8, OLIVE);
    c.frame(2, 1, 6, 8, BLACK);
    c.hline(3, 6, 2, YELLOW);
    c.vline(3, 2, 7, YELLOW);
    c.vline(6, 3, 7, MAROON);
    c.hline(4, 6, 7, MAROON);
    c.vline(5, 2, 6, SILVER);
    c.set(11, 10, CORRIDOR);
    return c;
}

Canvas emailPicture() {
    Canvas c(6, 5, RED);
    c.frame(0, 0, 6, 5, MAROON);
    c.set(1, 1, WHITE);
    c.set(2, 2, WHITE);
    c.set(3, 2, WHITE);
    c.set(4, 1, WHITE);
    return c;
}

}  // namespace

// The door slides apart in four steps; the cab behind it is lit.
Canvas elevatorDoor(int step) {
    Canvas c(31, 46, GREY);
    c.fill(0, 0, 31, 46, SILVER);
    c.frame(0, 0, 31, 46, BLACK);
    c.fill(1, 1, 29, 5, GREY);
    for (int i = 0; i < 3; ++i) c.set(12 + 3 * i, 3, i == 1 ? LIME : OLIVE);
    c.fill(3, 7, 25, 38, OLIVE);   // the cab
    c.fill(5, 9, 21, 34, YELLOW);
    c.hline(5, 25, 38, OLIVE);
    // somebody riding up, seen through the opening door
    Canvas rider(21, 34, YELLOW);
    frontFigure(rider, 10, 6, 4, BLUE, BLACK, true);
    rider.hline(0, 20, 29, OLIVE);
    c.blit(rider, 5, 9);
    c.fill(5, 39, 21, 4, OLIVE);
    c.frame(2, 6, 27, 40, BLACK);
    const int open[4] = {0, 5, 9, 12};
    int leaf = 12 - open[step];
    auto drawLeaf = [&](int x, int w) {
        if (w <= 0) return;
        c.fill(x, 7, w, 38, SILVER);
        c.vline(x, 7, 44, WHITE);
        c.vline(x + w - 1, 7, 44, GREY);
        c.hline(x, x + w - 1, 44, GREY);
    };
    drawLeaf(3, leaf);
    drawLeaf(28 - leaf, leaf);
    if (step == 0) c.vline(15, 7, 44, BLACK);
    return c;
}

void drawFloorPictures(Catalogue& cat) {
    addNamed(cat, "FLOOR_PICT", floorPicture());
    addNamed(cat, "BUILD_PICT", buildingPicture());
    addNamed(cat, "BOX_PICT", boxPicture());
    addNamed(cat, "EMAIL", emailPicture());
    for (int i = 0; i < 4; ++i) addNamed(cat, "ELEVATOR_" + std::to_string(i + 1), elevatorDoor(i));
}
