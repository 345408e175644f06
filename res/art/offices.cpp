// The office rooms seen from above, 53 x 53: three furnishings for each kind of office, marked
// M, S, A or Sh; the rooms after the terrorist's visit; and the quarter-room fires. The seats
// lie on grey carpet exactly where the game draws its people, and the shippers' conveyors run
// where it moves the parcels (x 7 and x 38 from the room's left), so nothing it copies over a
// room leaves a seam.
#include <algorithm>
#include <cmath>
#include <string>

#include "catalogue.h"
#include "style.h"

namespace {

constexpr int ROOM = 53;
constexpr double PI = 3.14159265358979323846;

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
        c.ellipse(27, 44, 7, 4, MAROON);  // a low coffee table, lit along its far edge,
        c.ellipseOutline(27, 44, 7, 4, BLACK);  // with a magazine and a cup on it
        c.hline(23, 30, 41, RED);
        c.fill(22, 43, 5, 3, WHITE);
        c.set(23, 44, BLUE);
        c.set(30, 44, WHITE);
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
        // an eight-sided meeting table of wood, a sheet of paper at each place
        const std::vector<Point> table = {{21, 17}, {31, 17}, {36, 22}, {36, 30}, {31, 35}, {21, 35}, {16, 30}, {16, 22}};
        c.polygon(table, OLIVE);
        std::vector<Point> rim = table;
        rim.push_back(table[0]);
        c.polyline(rim, BLACK);
        c.hline(22, 30, 18, YELLOW);  // the light on its near edge
        c.line(17, 23, 20, 20, YELLOW);
        papers(c, 24, 19);
        papers(c, 24, 30);
        c.fill(18, 25, 3, 4, WHITE);
        c.fill(32, 24, 3, 4, WHITE);
        phone(c, 24, 25);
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

// Soot over the floor around (cx, cy): black at the heart, black and grey further out, a grey
// fringe at the edge; the edge wavers so the mark is a splash, not a disc.
void scorch(Canvas& c, int cx, int cy, int r, Rng& rng) {
    std::vector<int> reach(16);
    for (int& v : reach) v = r - 2 + rng.below(6);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            int dx = x - cx, dy = y - cy;
            int d2 = dx * dx + dy * dy;
            // the reach of the splash in this pixel's direction, one of sixteen sectors
            int sector = int((std::atan2(double(dy), double(dx)) + PI) / (2 * PI) * 16) % 16;
            int edge = reach[size_t(sector)];
            if (d2 < edge * edge / 4) c.set(x, y, BLACK);
            else if (d2 < edge * edge * 2 / 3) c.set(x, y, (x + y) % 2 ? BLACK : GREY);
            else if (d2 < edge * edge && (x + y) % 2 == 0) c.set(x, y, GREY);
        }
}

// Bits of the room thrown about: splinters of the given colours, dark-edged, 1 to 3 pixels long.
void debris(Canvas& c, int count, const std::vector<uint8_t>& colours, Rng& rng) {
    for (int i = 0; i < count; ++i) {
        int x = 1 + rng.below(ROOM - 3), y = 1 + rng.below(ROOM - 3);
        uint8_t col = colours[size_t(rng.below(int(colours.size())))];
        int len = 1 + rng.below(3);
        bool across = rng.below(2);
        for (int k = 0; k < len; ++k) c.set(across ? x + k : x, across ? y : y + k, col);
        c.set(across ? x : x + 1, across ? y + 1 : y, BLACK);
    }
}

// Embers still glowing in the soot.
void embers(Canvas& c, int count, Rng& rng, int x0, int y0, int w, int h) {
    for (int i = 0; i < count; ++i) {
        int x = x0 + rng.below(w), y = y0 + rng.below(h);
        c.set(x, y, rng.below(3) ? RED : YELLOW);
        if (rng.below(2)) c.set(x + 1, y, MAROON);
    }
}

// Bullet holes sprayed across the room from the door: a black hole with a chipped grey rim.
void bulletHoles(Canvas& c, int x0, int y0, int x1, int y1, int count, Rng& rng) {
    for (int i = 0; i < count; ++i) {
        int x = x0 + (x1 - x0) * i / (count - 1) + rng.below(5) - 2;
        int y = y0 + (y1 - y0) * i / (count - 1) + rng.below(5) - 2;
        c.set(x, y, BLACK);
        c.set(x + 1, y, BLACK);
        c.set(x, y + 1, BLACK);
        c.set(x + 1, y + 1, GREY);
        c.set(x - 1, y, WHITE);
    }
}

// Sheets of paper blown about, some on edge.
void scatteredPapers(Canvas& c, int count, Rng& rng) {
    for (int i = 0; i < count; ++i) {
        int x = 1 + rng.below(ROOM - 6), y = 1 + rng.below(ROOM - 6);
        bool tall = rng.below(2);
        c.fill(x, y, tall ? 3 : 4, tall ? 4 : 3, WHITE);
        c.set(x + (tall ? 2 : 3), y + (tall ? 3 : 2), GREY);
    }
}

// An overturned desk: its top tilted on the floor, two legs in the air.
void overturnedDesk(Canvas& c, int x, int y, int w, int h, uint8_t wood) {
    c.polygon({{x, y + 4}, {x + w - 3, y}, {x + w, y + h - 3}, {x + 3, y + h + 1}}, wood);
    c.polyline({{x, y + 4}, {x + w - 3, y}, {x + w, y + h - 3}, {x + 3, y + h + 1}, {x, y + 4}}, BLACK);
    c.fill(x + 3, y + 3, 2, 2, BLACK);            // the legs, seen end on
    c.fill(x + w - 5, y + h - 5, 2, 2, BLACK);
    c.line(x + w / 2 - 2, y + 2, x + w / 2 + 3, y + h - 1, BLACK);  // split down the middle
}

// A chair on its side.
void tippedChair(Canvas& c, int x, int y) {
    c.fill(x, y, 3, 7, GREY);
    c.frame(x, y, 3, 7, BLACK);
    c.hline(x + 3, x + 6, y + 1, BLACK);
    c.hline(x + 3, x + 6, y + 5, BLACK);
}

// A smashed pot: shards and spilt leaves.
void brokenPlant(Canvas& c, int x, int y) {
    c.fill(x - 3, y - 1, 4, 3, MAROON);
    c.set(x + 2, y + 2, MAROON);
    c.set(x - 4, y + 3, MAROON);
    for (Point p : {Point{0, -3}, Point{3, -1}, Point{-2, 3}, Point{4, 3}, Point{1, 4}}) {
        c.set(x + p.x, y + p.y, GREEN);
        c.set(x + p.x + 1, y + p.y, LIME);
    }
}

// A crate burst open: the planks splayed from the middle, a parcel fallen out.
void smashedCrate(Canvas& c, int x, int y) {
    c.thickLine(x, y, x + 8, y - 3, 2, OLIVE);
    c.thickLine(x + 1, y + 3, x + 9, y + 7, 2, OLIVE);
    c.thickLine(x - 2, y + 6, x + 1, y + 12, 2, OLIVE);
    c.line(x, y + 1, x + 8, y - 2, MAROON);
    c.fill(x + 4, y + 2, 4, 3, YELLOW);
    c.frame(x + 4, y + 2, 4, 3, BLACK);
}

// The terrorist's work, one room of each kind: the manager's and the seller's rooms shot up
// (bullet holes, furniture knocked over, papers everywhere), the assembler's and the shipper's
// blown up (a scorched floor, the machines and conveyors broken, debris). Each is still
// recognisably its own room.
Canvas bombedOffice(int kind) {
    Canvas c(ROOM, ROOM, WHITE);
    carpet(c);
    Rng rng(4242 + kind);
    switch (kind) {
    case 0:  // the manager's room: rug, toppled shelf, overturned desk, slashed sofa
        c.fill(2, 2, 49, 49, MAROON);
        c.dither(3, 3, 47, 47, MAROON, CORRIDOR);
        scorch(c, 30, 20, 9, rng);
        c.polygon({{2, 1}, {18, 1}, {14, 6}, {1, 6}}, MAROON);  // the shelf, fallen forward
        c.polyline({{2, 1}, {18, 1}, {14, 6}, {1, 6}, {2, 1}}, BLACK);
        for (int i = 0; i < 9; ++i) c.set(3 + rng.below(18), 7 + rng.below(5), i % 3 ? BLUE : RED);  // its books
        overturnedDesk(c, 13, 22, 30, 11, OLIVE);  // the raw wood of its underside
        tippedChair(c, 26, 8);
        brokenPlant(c, 46, 6);
        sofa(c, 8, 42, 26, 8);
        for (int x = 11; x < 32; x += 5) c.set(x, 45, WHITE);  // the stuffing out of the cushions
        scatteredPapers(c, 9, rng);
        bulletHoles(c, 4, 14, 49, 38, 11, rng);
        label(c, 40, 41, "M");
        break;
    case 1:  // the seller's room: the table split, its chairs thrown back, the phone on the floor
        scorch(c, 26, 26, 8, rng);
        c.polygon({{17, 19}, {25, 17}, {24, 35}, {16, 33}}, OLIVE);  // the two halves of the table
        c.polyline({{17, 19}, {25, 17}, {24, 35}, {16, 33}, {17, 19}}, BLACK);
        c.polygon({{28, 18}, {37, 21}, {36, 36}, {29, 34}}, OLIVE);
        c.polyline({{28, 18}, {37, 21}, {36, 36}, {29, 34}, {28, 18}}, BLACK);
        tippedChair(c, 26, 2);
        tippedChair(c, 12, 44);
        tippedChair(c, 1, 20);
        tippedChair(c, 46, 29);
        phone(c, 8, 38);
        c.line(10, 37, 18, 30, BLACK);  // its cord
        cabinet(c, 44, 2, 8, 12);
        c.line(45, 3, 50, 12, WHITE);  // its drawers burst
        brokenPlant(c, 5, 47);
        scatteredPapers(c, 12, rng);
        bulletHoles(c, 3, 8, 50, 44, 12, rng);
        label(c, 42, 42, "S");
        break;
    case 2:  // the assembler's shop: the machine burst open, the line broken, parts everywhere
        for (int x = 0; x < ROOM; x += 4) {
            c.set(x, 50, YELLOW);
            c.set(x + 1, 50, YELLOW);
        }
        scorch(c, 22, 26, 17, rng);
        c.fill(5, 1, 22, 10, GREY);  // the machine, its side blown in
        c.frame(5, 1, 22, 10, BLACK);
        c.polygon({{10, 10}, {14, 4}, {18, 7}, {22, 3}, {24, 10}}, BLACK);
        embers(c, 5, rng, 11, 5, 12, 5);
        c.ellipse(20, 16, 3, 3, SILVER);  // its wheel, rolled away
        c.ellipseOutline(20, 16, 3, 3, BLACK);
        c.fill(42, 10, 9, 16, GREY);  // the line, snapped and its lower part twisted aside
        c.frame(42, 10, 9, 16, BLACK);
        for (int y = 12; y < 25; y += 4) c.hline(43, 49, y, BLACK);
        c.polygon({{40, 31}, {48, 29}, {52, 47}, {44, 49}}, GREY);
        c.polyline({{40, 31}, {48, 29}, {52, 47}, {44, 49}, {40, 31}}, BLACK);
        for (int i = 0; i < 4; ++i) c.line(41 + i * 2, 34 + i * 4, 49 + i, 32 + i * 4, BLACK);
        cabinet(c, 2, 34, 14, 8);  // the parts cabinet on its back
        debris(c, 26, {SILVER, GREY, YELLOW, RED, LIME}, rng);
        embers(c, 8, rng, 12, 18, 20, 18);
        label(c, 2, 43, "A");
        break;
    default:  // the shipper's room: the conveyors torn apart, crates burst, parcels thrown about
        conveyor(c, 7);
        conveyor(c, 38);
        scorch(c, 27, 27, 18, rng);
        c.fill(7, 20, 11, 14, CORRIDOR);  // the belts torn through, their ends bent back
        c.fill(38, 24, 11, 12, CORRIDOR);
        scorch(c, 12, 27, 6, rng);
        scorch(c, 43, 29, 6, rng);
        c.line(9, 19, 14, 23, BLACK);
        c.line(15, 34, 19, 30, BLACK);
        c.line(40, 23, 36, 27, BLACK);
        c.line(46, 36, 50, 40, BLACK);
        smashedCrate(c, 20, 44);
        smashedCrate(c, 27, 9);
        for (Point p : {Point{1, 3}, Point{48, 6}, Point{31, 40}, Point{20, 18}}) {  // the parcels
            c.fill(p.x, p.y, 4, 3, YELLOW);
            c.frame(p.x, p.y, 4, 3, MAROON);
        }
        debris(c, 24, {OLIVE, MAROON, YELLOW, GREY}, rng);
        embers(c, 8, rng, 14, 16, 26, 22);
        label(c, -37, 1, "Sh");
        break;
    }
    return c;
}

// A quarter of a room on fire: 0 the ashes, 1 to 6 flames, fiercer from 4 on. The ashes are the
// bombed rooms' soot, charred planks and embers, so a fire and a blast leave the same marks.
Canvas floorFire(int n) {
    Canvas c(27, 27, GREY);
    Rng rng(900 + n);
    if (n == 0) {
        // burnt right to the edges, so neighbouring quarters run together: the soot's black and
        // grey all over, its black heart in the middle, charred boards, ash and a few embers
        c.dither(0, 0, 27, 27, BLACK, GREY);
        for (int y = 0; y < 27; ++y)
            for (int x = 0; x < 27; ++x)
                if ((x - 12) * (x - 12) + (y - 14) * (y - 14) < 12 + rng.below(30)) c.set(x, y, BLACK);
        for (int i = 0; i < 2; ++i) {
            int y = 7 + i * 11 + rng.below(3);
            c.thickLine(2 + rng.below(5), y, 19 + rng.below(6), y + rng.below(5) - 2, 2, i == 0 ? MAROON : GREY);
        }
        for (int i = 0; i < 24; ++i) c.set(rng.below(27), rng.below(27), SILVER);  // ash
        embers(c, 4, rng, 3, 3, 21, 21);
        return c;
    }
    c.dither(0, 0, 27, 27, GREY, BLACK);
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
