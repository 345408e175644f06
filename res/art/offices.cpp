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

// Where the last room drawn has its letter plate, so that its wreck can keep the plate legible.
struct Plate {
    int x, y, w, h;
};
Plate lastPlate{0, 0, 0, 0};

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
    lastPlate = {x, y, w, 10};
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

// A colour's darker partner, as soot leaves it: white and silver go grey, the bright colours their
// dark partners, the dark ones black.
uint8_t darker(uint8_t colour) {
    switch (colour) {
    case WHITE: case SILVER: return GREY;
    case RED: return MAROON;
    case LIME: return GREEN;
    case YELLOW: return OLIVE;
    case BLUE: return NAVY;
    case MAGENTA: return PURPLE;
    case CYAN: return TEAL;
    default: return BLACK;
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
            // the soot darkens what lies there, one step at a time: black at the heart, black over
            // half the floor further out, a grey checker at the fringe over the room's own colours
            if (d2 < edge * edge / 4) c.set(x, y, BLACK);
            else if (d2 < edge * edge * 2 / 3) c.set(x, y, (x + y) % 2 ? uint8_t(BLACK) : darker(c.get(x, y)));
            else if (d2 < edge * edge && (x + y) % 2 == 0) c.set(x, y, darker(c.get(x, y)));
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

// The terrorist's work, drawn over each furnishing's own room, which keeps its colours: the
// manager's and the seller's rooms shot up (a trail of bullet holes, a little soot, papers blown
// about, splinters of the furniture), the assembler's and the shipper's blown up (a wide scorch
// with its embers and the room's own things thrown about as debris). The letter plate is left
// legible.
Canvas bombedOffice(int kind, int n) {
    Canvas c = office(kind, n);
    const Plate plate = lastPlate;
    const Canvas before = c;
    Rng rng(4242 + kind * 3 + n);
    // the splinters are of what the room is made of
    std::vector<uint8_t> stuff;
    for (uint8_t col : before.pixels)
        if (col != uint8_t(CORRIDOR) && col != WHITE && col != BLACK &&
            std::find(stuff.begin(), stuff.end(), col) == stuff.end())
            stuff.push_back(col);
    if (stuff.empty()) stuff.push_back(GREY);
    bool shot = kind <= 1;
    if (shot) {
        scorch(c, 20 + rng.below(12), 18 + rng.below(14), 8, rng);
        debris(c, 14, stuff, rng);
        scatteredPapers(c, 8, rng);
        bulletHoles(c, 3, 8 + rng.below(6), 50, 40 + rng.below(8), 12, rng);
        embers(c, 3, rng, 18, 16, 16, 16);
    } else {
        int cx = 22 + rng.below(9), cy = 22 + rng.below(9);
        scorch(c, cx, cy, 16, rng);
        if (kind == 3) {  // a belt torn through, its ends bent back
            int x = n == 1 ? 38 : 7, y = 18 + rng.below(10);
            c.fill(x + 1, y, 8, 10, CORRIDOR);
            c.line(x + 2, y - 1, x + 6, y + 3, GREY);
            c.line(x + 7, y + 10, x + 3, y + 6, GREY);
        }
        debris(c, 30, stuff, rng);
        embers(c, 12, rng, cx - 6, cy - 6, 13, 13);  // still glowing in the heart of the blast
    }
    for (int y = plate.y; y < plate.y + plate.h; ++y)
        for (int x = plate.x; x < plate.x + plate.w; ++x) c.set(x, y, before.get(x, y));
    return c;
}

// One tongue of flame standing on (x, base), `h` high and `w` wide at its foot, leaning `lean`
// pixels at its tip: a dark-red edge, red inside it, a red and yellow checker, a yellow core.
void flameTongue(Canvas& c, int x, int base, int w, int h, int lean) {
    for (int t = 0; t <= h; ++t) {
        double up = double(t) / h;
        double half = w / 2.0 * std::pow(1.0 - up, 0.6);
        double mid = x + lean * up * up;
        int y = base - t;
        for (int xx = int(std::floor(mid - half)); xx <= int(std::ceil(mid + half)); ++xx) {
            double d = std::abs(xx - mid) / std::max(half, 0.5);
            if (d > 1.0) continue;
            uint8_t col;
            if (d > 0.75 || t >= h - 1) col = MAROON;
            else if (d > 0.5 || up > 0.7) col = RED;
            else if (d > 0.25 || up > 0.45) col = (xx + y) % 2 ? RED : YELLOW;
            else col = YELLOW;
            c.set(xx, y, col);
        }
    }
}

// A quarter of a room on fire: 0 the ashes, 1 to 6 flames, fiercer from 4 on. The flames are
// tongues standing on the glowing floor; the ashes are the bombed rooms' soot, edge to edge so
// that neighbouring quarters run together, with charred bits and a few embers.
Canvas floorFire(int n) {
    Rng rng(900 + n);
    if (n == 0) {
        Canvas c(27, 27, SILVER);
        c.dither(0, 0, 27, 27, GREY, SILVER);
        scorch(c, 11 + rng.below(5), 12 + rng.below(4), 14, rng);
        debris(c, 10, {GREY, BLACK, MAROON}, rng);
        for (int i = 0; i < 10; ++i) c.set(rng.below(27), rng.below(27), SILVER);  // ash
        embers(c, 3, rng, 4, 4, 19, 19);
        return c;
    }
    // the floor under the fire: scorched, glowing dark red toward the flames' feet
    Canvas c(27, 27, BLACK);
    for (int y = 0; y < 14; y += 2)
        for (int x = (y / 2) % 2 * 2; x < 27; x += 4) c.set(x, y, GREY);  // smoke, a quarter grey
    c.dither(0, 14, 27, 13, BLACK, MAROON);
    bool fierce = n >= 4;
    int tongues = fierce ? 6 : 4;
    for (int i = 0; i < tongues; ++i) {
        int x = 3 + (i * 21) / std::max(1, tongues - 1) + rng.below(3) - 1;
        int base = 24 - rng.below(5);
        int h = (fierce ? 16 : 10) + rng.below(fierce ? 7 : 5);
        int w = (fierce ? 8 : 6) + rng.below(3);
        flameTongue(c, x, base, w, h, rng.below(5) - 2);
    }
    for (int i = 0; i < (fierce ? 6 : 3); ++i) c.set(rng.below(27), rng.below(12), YELLOW);  // sparks
    return c;
}

}  // namespace

void drawOfficePictures(Catalogue& cat) {
    const char* kinds[4] = {"MANAGER", "SELLER", "ASSEMBLER", "SHIPPER"};
    for (int k = 0; k < 4; ++k)
        for (int n = 0; n < 3; ++n)
            addNamed(cat, std::string(kinds[k]) + "_OFFICE_" + std::to_string(n + 1), office(k, n));
    for (int k = 0; k < 4; ++k)
        for (int n = 0; n < 3; ++n)
            addNamed(cat, std::string("BOMB_") + kinds[k] + (n == 0 ? "" : "_" + std::to_string(n + 1)),
                     bombedOffice(k, n));
    addNamed(cat, "FIRE_ASHES", floorFire(0));
    for (int n = 1; n <= 6; ++n) addNamed(cat, "FIRE_FLOOR" + std::to_string(n), floorFire(n));
    (void)SEATS;
}
