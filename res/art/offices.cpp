// The office rooms seen from above, 53 x 53: three furnishings for each kind of office, marked
// M, S, A or Sh; the rooms after the terrorist's visit; and the quarter-room fires. The seats
// lie on grey carpet exactly where the game draws its people, and the shippers' conveyors run
// where it moves the parcels (x 7 and x 38 from the room's left), so nothing it copies over a
// room leaves a seam.
#include <algorithm>
#include <string>

#include "catalogue.h"
#include "style.h"

namespace {

constexpr int ROOM = 53;

// The people's places, from the game's table: (x, y, facing up/down?) per kind.
struct Seat {
    int x, y;
    bool upDown;
};
const std::vector<Seat> SEATS[4] = {
    {{22, 12, true}},
    {{25, 6, true}, {15, 36, true}, {6, 15, false}, {37, 25, false}},
    {{9, 12, true}, {31, 15, false}, {31, 32, false}},
    {{29, 30, false}, {16, 12, false}},
};

void carpet(Canvas& c) {
    c.fill(0, 0, ROOM, ROOM, CORRIDOR);
}

// The room's letter on a little white plate, 10 pixels high; `x` < 0 puts its right edge at -x.
void label(Canvas& c, int x, int y, const std::string& text) {
    Canvas t = textCanvas(text, SANS_BOLD, 10, NAVY, WHITE);
    // trim the line box to the letters themselves
    int top = t.height, bottom = -1, left = t.width, right = -1;
    for (int yy = 0; yy < t.height; ++yy)
        for (int xx = 0; xx < t.width; ++xx)
            if (t.get(xx, yy) == NAVY) {
                top = std::min(top, yy), bottom = std::max(bottom, yy);
                left = std::min(left, xx), right = std::max(right, xx);
            }
    int w = right - left + 5;
    if (x < 0) x = -x - w + 1;
    c.fill(x, y, w, 10, WHITE);
    c.frame(x, y, w, 10, BLACK);
    c.blit(t.crop(left, top, right - left + 1, bottom - top + 1), x + 2, y + 1 + (8 - (bottom - top + 1)) / 2, WHITE);
}

void plant(Canvas& c, int x, int y, int r) {
    c.ellipse(x, y, r, r, GREEN);
    c.set(x - 1, y - 1, LIME);
    c.set(x + 1, y - r + 1, LIME);
    c.set(x + r - 1, y + 1, LIME);
    c.set(x - r + 1, y, LIME);
    c.ellipseOutline(x, y, r, r, BLACK);
}

void desk(Canvas& c, int x, int y, int w, int h, uint8_t top) {
    c.fill(x, y, w, h, top);
    c.frame(x, y, w, h, BLACK);
    c.hline(x + 1, x + w - 2, y + 1, top == MAROON ? RED : WHITE);
}

void papers(Canvas& c, int x, int y) {
    c.fill(x, y, 5, 4, WHITE);
    c.frame(x, y, 5, 4, GREY);
    c.hline(x + 1, x + 3, y + 1, GREY);
}

void phone(Canvas& c, int x, int y) {
    c.fill(x, y, 5, 3, BLACK);
    c.set(x + 2, y + 1, RED);
}

void computer(Canvas& c, int x, int y) {
    c.fill(x, y, 7, 5, GREY);
    c.frame(x, y, 7, 5, BLACK);
    c.fill(x + 1, y + 1, 5, 2, TEAL);
}

void cabinet(Canvas& c, int x, int y, int w, int h) {
    c.fill(x, y, w, h, GREY);
    c.frame(x, y, w, h, BLACK);
    for (int i = x + 2; i < x + w - 1; i += 3) c.vline(i, y + 1, y + h - 2, SILVER);
}

void bookshelf(Canvas& c, int x, int y, int w) {
    c.fill(x, y, w, 4, MAROON);
    c.frame(x, y, w, 4, BLACK);
    const uint8_t spines[] = {RED, BLUE, GREEN, YELLOW, WHITE, PURPLE};
    for (int i = 1; i < w - 1; ++i) c.vline(x + i, y + 1, y + 2, spines[(i * 7) % 6]);
}

void chairBack(Canvas& c, int x, int y, int w, int h) {
    c.fill(x, y, w, h, GREY);
    c.frame(x, y, w, h, BLACK);
}

// The back of the chair behind a seat, just outside the seat's rectangle, so an empty chair
// shows where somebody sits.
void chairBehind(Canvas& c, int x, int y, int dir) {
    switch (dir) {
    case 0: c.fill(x + 3, y + 10, 7, 2, GREY); c.hline(x + 3, x + 9, y + 11, BLACK); break;  // faces up
    case 1: c.fill(x - 2, y + 3, 2, 7, GREY); c.vline(x - 2, y + 3, y + 9, BLACK); break;   // faces right
    case 2: c.fill(x + 3, y - 2, 7, 2, GREY); c.hline(x + 3, x + 9, y - 2, BLACK); break;   // faces down
    default: c.fill(x + 10, y + 3, 2, 7, GREY); c.vline(x + 11, y + 3, y + 9, BLACK); break;
    }
}

void sofa(Canvas& c, int x, int y, int w, int h) {
    c.fill(x, y, w, h, NAVY);
    c.frame(x, y, w, h, BLACK);
    c.fill(x + 2, y + 2, w - 4, h - 3, BLUE);
    for (int i = x + w / 3; i < x + w - 2; i += w / 3) c.vline(i, y + 2, y + h - 2, NAVY);
}

// Manager: the person sits at (22, 12) facing down, at a desk below.
Canvas managerOffice(int n) {
    Canvas c(ROOM, ROOM, WHITE);
    carpet(c);
    c.fill(2, 2, 49, 49, n == 2 ? TEAL : n == 1 ? OLIVE : MAROON);  // a rug
    c.dither(3, 3, 47, 47, n == 2 ? TEAL : n == 1 ? OLIVE : MAROON, CORRIDOR);
    c.fill(20, 8, 17, 16, CORRIDOR);  // the seat area, carpet under the chair
    chairBack(c, 23, 9, 11, 3);
    desk(c, 13, 23, 31, 9, MAROON);
    papers(c, 16, 25);
    phone(c, 36, 25);
    if (n == 0) {
        bookshelf(c, 2, 1, 16);
        plant(c, 46, 6, 4);
        sofa(c, 8, 42, 26, 8);
        label(c, 40, 41, "M");
    } else if (n == 1) {
        cabinet(c, 2, 2, 10, 6);
        plant(c, 5, 46, 4);
        computer(c, 27, 25);
        c.fill(38, 2, 12, 7, WHITE);  // a painting on the wall
        c.frame(38, 2, 12, 7, OLIVE);
        c.fill(40, 4, 8, 2, BLUE);
        c.set(43, 5, GREEN);
        chairBack(c, 14, 40, 8, 6);
        chairBack(c, 30, 40, 8, 6);
        label(c, 41, 41, "M");
    } else {
        bookshelf(c, 36, 1, 16);
        desk(c, 2, 23, 11, 22, MAROON);  // an L-shaped desk
        computer(c, 3, 30);
        plant(c, 46, 46, 4);
        c.ellipse(27, 44, 7, 4, MAROON);  // a low round table
        c.ellipseOutline(27, 44, 7, 4, BLACK);
        label(c, 2, 2, "M");
    }
    return c;
}

// Seller: four people round a table, at (25, 6), (15, 36), (6, 15) and (37, 25).
Canvas sellerOffice(int n) {
    Canvas c(ROOM, ROOM, WHITE);
    carpet(c);
    chairBehind(c, 25, 6, 2);
    chairBehind(c, 15, 36, 0);
    chairBehind(c, 6, 15, 1);
    chairBehind(c, 37, 25, 3);
    if (n == 0) {
        c.ellipse(26, 26, 9, 8, MAROON);
        c.ellipseOutline(26, 26, 9, 8, BLACK);
        c.ellipse(26, 26, 7, 6, RED);
        phone(c, 21, 22);
        papers(c, 26, 27);
        plant(c, 5, 5, 4);
        label(c, 42, 42, "S");
    } else if (n == 1) {
        desk(c, 17, 17, 20, 18, OLIVE);
        phone(c, 19, 20);
        phone(c, 30, 30);
        papers(c, 24, 23);
        cabinet(c, 44, 2, 8, 12);
        plant(c, 5, 47, 4);
        label(c, 42, 42, "S");
    } else {
        desk(c, 17, 17, 20, 18, WHITE);
        computer(c, 19, 19);
        computer(c, 28, 28);
        phone(c, 29, 20);
        c.fill(2, 40, 10, 11, WHITE);  // a sales chart on an easel
        c.frame(2, 40, 10, 11, BLACK);
        c.line(3, 48, 6, 45, RED);
        c.line(6, 45, 10, 42, RED);
        plant(c, 47, 5, 4);
        label(c, 42, 42, "S");
    }
    return c;
}

// Assembler: one worker faces up to a machine at the top, two face right to the line.
Canvas assemblerOffice(int n) {
    Canvas c(ROOM, ROOM, WHITE);
    carpet(c);
    c.fill(0, 0, ROOM, ROOM, CORRIDOR);
    chairBehind(c, 9, 12, 0);
    chairBehind(c, 31, 15, 1);
    chairBehind(c, 31, 32, 1);
    // safety lines on the floor
    for (int x = 0; x < ROOM; x += 4) {
        c.set(x, 50, YELLOW);
        c.set(x + 1, 50, YELLOW);
    }
    // the machine at the top
    c.fill(5, 1, 22, 10, GREY);
    c.frame(5, 1, 22, 10, BLACK);
    c.fill(8, 3, 4, 3, n == 1 ? RED : LIME);
    c.ellipse(19, 5, 3, 3, SILVER);
    c.ellipseOutline(19, 5, 3, 3, BLACK);
    // the line on the right
    c.fill(42, 10, 9, 38, GREY);
    c.frame(42, 10, 9, 38, BLACK);
    for (int y = 12; y < 46; y += 4) c.hline(43, 49, y, BLACK);
    if (n == 0) {
        c.fill(44, 20, 5, 4, YELLOW);  // parts on the belt
        c.fill(44, 36, 5, 4, YELLOW);
        cabinet(c, 2, 28, 10, 14);
        label(c, 2, 43, "A");
    } else if (n == 1) {
        // a robot arm over the line
        c.ellipse(46, 5, 4, 4, YELLOW);
        c.ellipseOutline(46, 5, 4, 4, BLACK);
        c.thickLine(46, 5, 36, 9, 2, OLIVE);
        c.fill(34, 8, 3, 3, RED);
        c.fill(44, 28, 5, 5, CYAN);
        c.fill(3, 26, 12, 12, OLIVE);  // a pallet of parts
        c.frame(3, 26, 12, 12, BLACK);
        c.line(3, 26, 14, 37, MAROON);
        label(c, 2, 43, "A");
    } else {
        c.fill(44, 16, 5, 3, RED);
        c.fill(44, 30, 5, 3, BLUE);
        c.fill(44, 40, 5, 3, LIME);
        desk(c, 2, 26, 16, 9, GREY);  // a workbench with tools
        c.line(4, 28, 9, 33, BLACK);
        c.fill(12, 28, 4, 4, RED);
        plant(c, 24, 46, 3);
        label(c, 2, 43, "A");
    }
    return c;
}

// The conveyor's cross-section; the parcel picture's top row is the same, so the parcels leave
// no trail. Belts at x 7 and x 38, each eleven wide with its belt in the middle eight.
void conveyor(Canvas& c, int x) {
    c.vline(x + 1, 0, ROOM - 1, BLACK);
    c.vline(x + 8, 0, ROOM - 1, BLACK);
    c.fill(x + 2, 0, 6, ROOM, GREY);
}

void crate(Canvas& c, int x, int y, int w, int h) {
    c.fill(x, y, w, h, OLIVE);
    c.frame(x, y, w, h, BLACK);
    c.line(x + 1, y + 1, x + w - 2, y + h - 2, MAROON);
    c.line(x + w - 2, y + 1, x + 1, y + h - 2, MAROON);
}

// Shipper: two workers between two conveyors, facing them, crates about.
Canvas shipperOffice(int n) {
    Canvas c(ROOM, ROOM, WHITE);
    carpet(c);
    conveyor(c, 7);
    conveyor(c, 38);
    label(c, -37, 1, "Sh");  // clear of the right-hand conveyor at x 38
    if (n == 0) {
        crate(c, 18, 44, 10, 8);
        crate(c, 27, 45, 9, 7);
        crate(c, 49, 20, 4, 9);
    } else if (n == 1) {
        crate(c, 18, 28, 9, 9);
        crate(c, 18, 40, 9, 11);
        crate(c, 28, 46, 9, 6);
    } else {
        crate(c, 0, 4, 7, 8);
        crate(c, 0, 30, 7, 10);
        crate(c, 18, 44, 16, 8);
        c.hline(19, 32, 47, YELLOW);  // tape
    }
    return c;
}

Canvas office(int kind, int n) {
    switch (kind) {
    case 0: return managerOffice(n);
    case 1: return sellerOffice(n);
    case 2: return assemblerOffice(n);
    default: return shipperOffice(n);
    }
}

// The terrorist's work: offices shot up (bullet holes, furniture tipped over) or blown up
// (a scorched crater and debris).
Canvas bombedOffice(int kind) {
    Canvas c = office(kind, 0);
    Rng rng(4242 + kind);
    if (kind <= 1) {
        for (int i = 0; i < 60; ++i) {
            int x = rng.below(ROOM), y = rng.below(ROOM);
            c.set(x, y, BLACK);
            if (rng.below(3) == 0) c.set(x + 1, y, GREY);
        }
        for (int i = 0; i < 8; ++i) papers(c, rng.below(46), rng.below(46));
        c.line(0, 0, 52, 52, GREY);
        c.line(52, 0, 0, 52, GREY);
        c.ellipse(30, 34, 5, 3, MAROON);  // a spilled coffee
        label(c, kind == 0 ? 40 : 42, kind == 0 ? 41 : 42, kind == 0 ? "M" : "S");
    } else {
        c.ellipse(26, 26, 22, 22, GREY);
        c.ellipse(26, 26, 16, 16, BLACK);
        for (int i = 0; i < 160; ++i) {
            int x = rng.below(ROOM), y = rng.below(ROOM);
            int dx = x - 26, dy = y - 26;
            if (dx * dx + dy * dy < 500) c.set(x, y, rng.below(4) == 0 ? RED : (rng.below(2) ? MAROON : GREY));
        }
        for (int i = 0; i < 14; ++i) {
            int x = rng.below(ROOM - 4), y = rng.below(ROOM - 4);
            c.fill(x, y, 2 + rng.below(3), 2, rng.below(2) ? OLIVE : GREY);
        }
        c.ellipse(26, 26, 4, 4, YELLOW);
        c.ellipse(26, 26, 2, 2, WHITE);
    }
    return c;
}

// A quarter of a room on fire: 0 the ashes, 1 to 6 flames, fiercer from 4 on.
Canvas floorFire(int n) {
    Canvas c(27, 27, GREY);
    Rng rng(900 + n);
    c.dither(0, 0, 27, 27, GREY, BLACK);
    if (n == 0) {
        for (int i = 0; i < 90; ++i) c.set(rng.below(27), rng.below(27), rng.below(3) ? BLACK : SILVER);
        for (int i = 0; i < 6; ++i) c.set(rng.below(27), rng.below(27), RED);
        c.fill(5, 17, 7, 2, BLACK);
        c.fill(15, 6, 2, 8, BLACK);
        return c;
    }
    bool fierce = n >= 4;
    int tongues = fierce ? 9 : 5;
    for (int i = 0; i < tongues; ++i) {
        int x = 2 + rng.below(23), y = 3 + rng.below(21);
        int r = (fierce ? 5 : 3) + rng.below(3);
        c.ellipse(x, y, r, r, RED);
        c.ellipse(x, y, r * 2 / 3, r * 2 / 3, YELLOW);
        if (r > 4) c.ellipse(x, y, 1, 1, WHITE);
        c.set(x, y - r - 1, RED);
    }
    for (int i = 0; i < 12; ++i) c.set(rng.below(27), rng.below(27), YELLOW);
    return c;
}

}  // namespace

void drawOfficePictures(Catalogue& cat) {
    const char* kinds[4] = {"MANAGER", "SELLER", "ASSEMBLER", "SHIPPER"};
    for (int k = 0; k < 4; ++k)
        for (int n = 0; n < 3; ++n)
            addNamed(cat, std::string(kinds[k]) + "_OFFICE_" + std::to_string(n + 1), office(k, n));
    for (int k = 0; k < 4; ++k) addNamed(cat, std::string("BOMB_") + kinds[k], bombedOffice(k));
    addNamed(cat, "FIRE_ASHES", floorFire(0));
    for (int n = 1; n <= 6; ++n) addNamed(cat, "FIRE_FLOOR" + std::to_string(n), floorFire(n));
    (void)SEATS;
}
