// The close-ups of the zoom view, 305 x 195 (the thief's 306 x 195): the manager on the
// telephone, the seller pointing at her chart, the assembler at a robotic line, the shipper
// stacking parcels and the thief pocketing the cash. Each kind's four frames are one loop of work:
// arms, hands, tools and parcels move, the head nods or glances round, the mouth talks.
#include <string>

#include "catalogue.h"
#include "style.h"

namespace {

// The four frames of a close-up are one loop of work, shown at ten frames a second: the body
// swings out and back (phase 0, 1, 2, 1) and the mouth moves with the talk. The eyes stay open:
// the loop comes round two and a half times a second, and a blink in it would be a nervous one.
const int SWING[4] = {0, 1, 2, 1};
Look faceOf(int frame, int gaze = 0, bool talking = true) { return Look{true, talking && frame % 2 == 0, gaze}; }

void wallpaper(Canvas& c, uint8_t a, uint8_t b) {
    c.fill(0, 0, c.width, c.height, a);
    for (int y = 0; y < c.height; ++y)
        for (int x = (y % 8 < 4) ? 0 : 2; x < c.width; x += 8)
            if (y % 4 == 0) c.set(x, y, b);
}

void cityWindow(Canvas& c, int x, int y, int w, int h) {
    c.fill(x, y, w, h, CYAN);
    c.dither(x, y, w, h / 3, CYAN, WHITE);
    Rng rng(77);
    for (int bx = x + 2; bx < x + w - 4; bx += 9 + rng.below(5)) {
        int bh = 10 + rng.below(h / 2);
        c.fill(bx, y + h - bh, 8, bh, rng.below(2) ? GREY : TEAL);
        for (int wy = y + h - bh + 2; wy < y + h - 2; wy += 4) c.hline(bx + 2, bx + 5, wy, YELLOW);
    }
    c.frame(x, y, w, h, BLACK);
    c.frame(x - 1, y - 1, w + 2, h + 2, WHITE);
    c.vline(x + w / 2, y, y + h - 1, WHITE);
    c.hline(x, x + w - 1, y + h / 2, WHITE);
}

void deskFront(Canvas& c, int top, uint8_t wood, uint8_t dark) {
    c.fill(0, top, c.width, c.height - top, wood);
    c.hline(0, c.width - 1, top, BLACK);
    c.fill(0, top + 1, c.width, 3, dark == MAROON ? RED : WHITE);
    for (int y = top + 8; y < c.height; y += 9) c.hline(0, c.width - 1, y, dark);
}

// The brass name plate on the front of a desk, its top at `top`, centred under the figure.
void namePlate(Canvas& c, int top, const std::string& text) {
    c.fill(100, top, 104, 14, YELLOW);
    c.frame(100, top, 104, 14, OLIVE);
    drawTextCentred(c, 152, top + 1, text, SERIF_BOLD, 11, BLACK);
}

// An open hand with four fingers up and the thumb out to one side (-1 left, 1 right).
void openHand(Canvas& c, int x, int y, int thumbSide) {
    for (int i = 0; i < 4; ++i) {
        int fx = x - 5 + i * 3;
        c.fill(fx, y - 11 + (i == 0 || i == 3), 3, 8, BLACK);
        c.vline(fx + 1, y - 10 + (i == 0 || i == 3), y - 4, SKIN);
    }
    c.thickLine(x + thumbSide * 4, y + 1, x + thumbSide * 9, y - 4, 3, BLACK);
    c.line(x + thumbSide * 4, y + 1, x + thumbSide * 9, y - 4, SKIN);
    c.ellipse(x, y, 6, 5, SKIN);
    c.ellipseOutline(x, y, 6, 5, BLACK);
    c.line(x - 3, y + 1, x + 2, y + 1, OLIVE);
}

// A coiled cord from (x0, y0) to (x1, y1), sagging `sag` pixels below the straight line; its grey
// and black turns show over the dark sleeve it hangs across.
void cord(Canvas& c, int x0, int y0, int x1, int y1, int sag) {
    const int n = 24;
    for (int i = 0; i <= n; ++i) {
        int x = x0 + (x1 - x0) * i / n;
        int y = y0 + (y1 - y0) * i / n + sag * 4 * i * (n - i) / (n * n);
        c.set(x, y + (i % 2), SILVER);
        c.set(x + 1, y + 1 - (i % 2), BLACK);
    }
}

// The manager on the telephone, nodding as he talks and gesturing with his free hand.
Canvas manager(int frame) {
    int s = SWING[frame];
    Canvas c(305, 195, TEAL);
    wallpaper(c, TEAL, CYAN);
    cityWindow(c, 18, 18, 88, 72);
    // a diploma on the wall
    c.fill(222, 22, 56, 40, WHITE);
    c.frame(222, 22, 56, 40, OLIVE);
    c.frame(224, 24, 52, 36, YELLOW);
    drawTextCentred(c, 250, 26, "DIPLOMA", SERIF, 9, BLACK);
    c.hline(232, 268, 44, GREY);
    c.hline(232, 268, 49, GREY);
    c.ellipse(266, 54, 4, 4, RED);
    // the manager
    torso(c, 152, 118, 46, NAVY, BLACK);
    c.polygon({{140, 118}, {152, 142}, {164, 118}}, WHITE);  // shirt
    c.polygon({{149, 122}, {155, 122}, {157, 150}, {152, 156}, {147, 150}}, RED);  // tie
    c.polygon({{132, 120}, {150, 150}, {138, 170}}, BLUE);  // lapels
    c.polygon({{172, 120}, {154, 150}, {166, 170}}, BLUE);
    int nod = s;
    head(c, 152, 92 + nod, faceOf(frame), Hair::Short, GREY);
    // the desk with the telephone and papers
    deskFront(c, 156, MAROON, MAROON);
    c.fill(220, 140, 40, 16, BLACK);
    c.fill(224, 136, 32, 6, GREY);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) c.fill(228 + i * 8, 144 + j * 4, 4, 2, WHITE);
    c.fill(40, 146, 42, 10, WHITE);
    c.frame(40, 146, 42, 10, GREY);
    c.fill(44, 142, 38, 8, WHITE);
    c.frame(44, 142, 38, 8, GREY);
    // the receiver at his ear moves with his head; its cord swings
    arm(c, 196, 134, 214, 150, 184, 104 + nod, NAVY);
    c.thickLine(176, 76 + nod, 182, 112 + nod, 6, BLACK);
    c.ellipse(176, 76 + nod, 6, 5, BLACK);
    c.ellipse(182, 112 + nod, 6, 5, BLACK);
    c.ellipse(186, 100 + nod, 7, 8, SKIN);
    c.ellipseOutline(186, 100 + nod, 7, 8, BLACK);
    cord(c, 184, 117 + nod, 226, 140, 14 + 5 * s);
    // the free hand rises from the desk to make a point and comes down again
    const Point hands[3] = {{104, 138}, {94, 122}, {86, 104}};
    Point h = hands[s];
    arm(c, 112, 132, 98 - s * 2, 150, h.x, h.y, NAVY);
    openHand(c, h.x, h.y, 1);
    namePlate(c, 170, "MANAGER");
    return c;
}

// The seller talks the customer through her chart, her pointer running up the bars.
Canvas seller(int frame) {
    int s = SWING[frame];
    Canvas c(305, 195, WHITE);
    wallpaper(c, SILVER, WHITE);
    // a sales chart on the wall, rising
    c.fill(18, 16, 96, 76, WHITE);
    c.frame(18, 16, 96, 76, BLACK);
    drawText(c, 24, 18, "SALES", SANS_BOLD, 10, NAVY);
    const int bars[5] = {12, 20, 26, 38, 50};
    for (int i = 0; i < 5; ++i) c.fill(28 + i * 16, 86 - bars[i], 10, bars[i], i == 2 + s ? RED : BLUE);
    c.hline(24, 108, 86, BLACK);
    c.line(30, 70, 98, 30, GREEN);
    c.polygon({{98, 26}, {102, 32}, {94, 32}}, GREEN);
    // a plant
    c.fill(258, 96, 22, 20, MAROON);
    c.frame(258, 96, 22, 20, BLACK);
    for (int i = 0; i < 7; ++i) c.ellipse(262 + i * 3, 72 + (i % 3) * 6, 6, 10, i % 2 ? GREEN : LIME);
    // the seller, turned a little toward her chart
    torso(c, 152, 116, 42, RED, MAROON);
    c.polygon({{142, 116}, {152, 134}, {162, 116}}, WHITE);
    c.ellipse(152, 126, 3, 3, YELLOW);  // a brooch
    int lean = s == 2 ? -1 : 0;
    head(c, 152 + lean, 90, faceOf(frame, -1), Hair::Long, MAROON);
    c.ellipse(136 + lean, 96, 2, 2, YELLOW);  // earrings
    c.ellipse(168 + lean, 96, 2, 2, YELLOW);
    // her desk, a computer and an order book
    deskFront(c, 150, SILVER, GREY);
    c.fill(196, 96, 62, 48, SILVER);
    c.frame(196, 96, 62, 48, BLACK);
    c.fill(202, 101, 50, 36, NAVY);
    for (int y = 106; y < 132; y += 5) c.hline(206, 206 + ((y * 7) % 30) + 10, y, LIME);
    c.fill(216, 144, 22, 6, GREY);
    c.fill(40, 140, 50, 12, WHITE);
    c.frame(40, 140, 50, 12, BLACK);
    c.vline(65, 140, 151, BLACK);
    // the pointer's tip on the bar she is talking about, held up in her right hand
    Point tip{65 + 16 * s, 56 - 12 * s};
    Point h{tip.x + 30, tip.y + 30};
    c.thickLine(tip.x, tip.y, h.x, h.y, 2, BLACK);
    c.ellipse(tip.x, tip.y, 1, 1, WHITE);
    arm(c, 118, 128, (118 + h.x) / 2 - 4, (128 + h.y) / 2 + 12, h.x, h.y, RED);
    arm(c, 190, 130, 204, 146, 190 + s, 154 - s, RED);
    namePlate(c, 168, "SALES");
    return c;
}

// The assembler tightens a bolt with a wrench while the robot arm behind him works the line and
// the belt runs under the rollers.
Canvas assembler(int frame) {
    int s = SWING[frame];
    Canvas c(305, 195, GREY);
    c.dither(0, 0, 305, 100, GREY, BLACK);
    // the factory wall: girders and a warning sign
    for (int x = 0; x < 305; x += 50) c.fill(x, 0, 6, 120, OLIVE);
    c.fill(0, 10, 305, 5, OLIVE);
    c.fill(226, 26, 50, 26, YELLOW);
    c.frame(226, 26, 50, 26, BLACK);
    drawTextCentred(c, 251, 27, "SAFETY", SANS_BOLD, 9, BLACK);
    drawTextCentred(c, 251, 38, "FIRST", SANS_BOLD, 9, BLACK);
    // the robot arm dips its welder to the line and lifts it again
    Point elbow{70, 38 + 6 * s}, tool{100, 68 + 11 * s};
    c.fill(30, 96, 30, 26, SILVER);
    c.frame(30, 96, 30, 26, BLACK);
    c.thickLine(45, 96, elbow.x, elbow.y, 7, YELLOW);
    c.thickLine(elbow.x, elbow.y, tool.x, tool.y, 6, YELLOW);
    c.ellipse(45, 96, 6, 6, GREY);
    c.ellipse(elbow.x, elbow.y, 6, 6, GREY);
    c.ellipseOutline(elbow.x, elbow.y, 6, 6, BLACK);
    c.fill(tool.x - 6, tool.y, 14, 6, SILVER);
    c.frame(tool.x - 6, tool.y, 14, 6, BLACK);
    c.vline(tool.x + 1, tool.y + 6, tool.y + 12, BLACK);
    if (s == 2) {  // sparks where the welder touches
        const Point sparks[6] = {{-4, 14}, {5, 15}, {-7, 17}, {8, 12}, {0, 16}, {3, 18}};
        for (const Point& p : sparks) c.set(tool.x + 1 + p.x, tool.y + p.y, p.x % 2 ? WHITE : YELLOW);
    }
    // the assembler in blue overalls and a hard hat, looking down at his work
    torso(c, 176, 118, 40, BLUE, NAVY);
    c.fill(160, 130, 6, 65, NAVY);  // braces
    c.fill(186, 130, 6, 65, NAVY);
    head(c, 176, 92 + s, faceOf(frame, 0, false), Hair::HardHat, YELLOW);
    // the assembly line in front: the belt's marks run along, the rollers turn
    c.fill(0, 150, 305, 45, GREY);
    c.fill(0, 150, 305, 10, BLACK);
    for (int x = frame * 4 - 16; x < 305; x += 16) c.hline(x, x + 5, 151, GREY);
    const Point spoke[4] = {{0, -2}, {2, 0}, {0, 2}, {-2, 0}};
    for (int x = 4; x < 305; x += 12) {
        c.ellipse(x, 155, 3, 3, SILVER);
        c.set(x + spoke[frame].x, 155 + spoke[frame].y, BLACK);
    }
    for (int x : {14, 76, 160, 262}) {
        c.fill(x, 128, 32, 22, x == 160 ? WHITE : CYAN);
        c.frame(x, 128, 32, 22, BLACK);
        c.fill(x + 4, 132, 10, 6, NAVY);
        c.set(x + 24, 135, RED);
    }
    c.dither(0, 160, 305, 35, GREY, SILVER);
    for (int x = 0; x < 305; x += 20) c.polygon({{x, 186}, {x + 10, 186}, {x + 20, 195}, {x + 10, 195}}, YELLOW);
    // his left hand steadies the product; his right swings the wrench on its bolt (his shirt
    // sleeves are grey, so the arms stand out against the overalls)
    arm(c, 142, 132, 134, 146, 158 + (s == 1), 141, SILVER, LIME);
    const Point grip[3] = {{208, 118}, {214, 138}, {208, 157}};
    Point bolt{186, 140}, g = grip[s];
    c.ellipse(bolt.x, bolt.y, 3, 3, GREY);
    c.thickLine(bolt.x, bolt.y, g.x, g.y, 4, BLACK);
    c.thickLine(bolt.x, bolt.y, g.x, g.y, 2, SILVER);
    c.ellipse(bolt.x, bolt.y, 4, 4, SILVER);
    c.ellipseOutline(bolt.x, bolt.y, 4, 4, BLACK);
    c.ellipse(bolt.x, bolt.y, 1, 1, BLACK);
    arm(c, 210, 130, 224, 144 - s * 2, g.x, g.y, SILVER, LIME);
    return c;
}

void crate(Canvas& c, int x, int y, int w, int h, bool lettered) {
    c.fill(x, y, w, h, OLIVE);
    for (int yy = y + 8; yy < y + h; yy += 10) c.hline(x, x + w - 1, yy, MAROON);
    c.frame(x, y, w, h, BLACK);
    c.fill(x, y, 6, h, MAROON);
    c.fill(x + w - 6, y, 6, h, MAROON);
    c.thickLine(x + 6, y + h - 2, x + w - 7, y + 1, 3, MAROON);
    if (lettered) {
        c.fill(x + w / 2 - 26, y + h / 2 - 8, 52, 16, WHITE);
        drawTextCentred(c, x + w / 2, y + h / 2 - 7, "FRAGILE", SANS_BOLD, 11, RED);
    }
}

// A taped cardboard parcel.
void parcel(Canvas& c, int x, int y, int w, int h) {
    c.fill(x, y, w, h, YELLOW);
    c.dither(x + w - 6, y, 6, h, YELLOW, OLIVE);
    c.frame(x, y, w, h, BLACK);
    c.fill(x + w / 2 - 2, y + 1, 5, h - 2, OLIVE);  // the tape
    c.hline(x + 4, x + 12, y + h - 6, BLACK);        // the label's lines
    c.hline(x + 4, x + 10, y + h - 4, BLACK);
}

// The shipper heaves a parcel from the floor onto the stack and back for the next.
Canvas shipper(int frame) {
    int s = SWING[frame];
    Canvas c(305, 195, GREY);
    // warehouse shelves full of boxes
    c.fill(0, 0, 305, 195, SILVER);
    for (int y = 14; y < 140; y += 36) {
        c.fill(0, y + 28, 305, 4, BLUE);
        c.hline(0, 304, y + 32, NAVY);
        for (int x = 6; x < 300; x += 26) {
            int h = 16 + (x * y) % 10;
            c.fill(x, y + 28 - h, 22, h, OLIVE);
            c.frame(x, y + 28 - h, 22, h, MAROON);
            c.hline(x + 2, x + 19, y + 28 - h + 4, YELLOW);
        }
    }
    for (int x = 0; x < 305; x += 100) c.fill(x, 0, 4, 150, NAVY);
    c.fill(0, 150, 305, 45, GREY);
    c.dither(0, 150, 305, 45, GREY, SILVER);
    // the stack: a crate with a parcel already on it
    crate(c, 180, 124, 110, 66, true);
    parcel(c, 244, 100, 40, 24);
    // a hand truck
    c.thickLine(30, 110, 40, 186, 3, RED);
    c.thickLine(40, 186, 70, 186, 3, RED);
    c.ellipse(42, 186, 6, 6, BLACK);
    // the shipper in green overalls and a cap, bending low and straightening up; the parcel low
    // in his hands, at his chest, set on the stack
    const int cx = 112, bend = 8 - 4 * s;
    const Point at[3] = {{118, 146}, {136, 116}, {186, 96}};
    Point p = at[s];
    Point farHand{p.x + 2, p.y + 22};
    // his far arm crosses in front of him in every frame, so his body shows the same width
    auto farArm = [&] { arm(c, cx - 28, 134 + bend, cx - 26 + (p.x - cx) / 3, 152 + bend - s * 6, farHand.x, farHand.y, GREEN); };
    torso(c, cx, 118 + bend, 40, GREEN, OLIVE);
    c.fill(cx - 16, 130 + bend, 6, 65, OLIVE);
    c.fill(cx + 10, 130 + bend, 6, 65, OLIVE);
    head(c, cx, 92 + bend, faceOf(frame, 1), Hair::Cap, RED);
    parcel(c, p.x, p.y, 44, 28);
    farArm();
    // the near arm bends at the elbow, clear of his side, as it lifts the parcel
    arm(c, cx + 32, 138 + bend, cx + 46 + s * 6, 160 - s * 12, p.x + 42, p.y + 18, GREEN);
    return c;
}

void moneyBag(Canvas& c, int cx, int cy) {
    c.ellipse(cx, cy, 18, 20, OLIVE);
    c.ellipse(cx - 4, cy - 4, 8, 8, YELLOW);
    c.ellipse(cx, cy, 18, 20, OLIVE);
    c.ellipseOutline(cx, cy, 18, 20, BLACK);
    c.fill(cx - 6, cy - 26, 12, 8, OLIVE);
    c.frame(cx - 6, cy - 26, 12, 8, BLACK);
    c.hline(cx - 8, cx + 8, cy - 19, MAROON);
    drawTextCentred(c, cx, cy - 12, "$", SANS_BOLD, 22, GREEN);
}

// A fan of bank notes held at (x, y).
void notes(Canvas& c, int x, int y) {
    for (int i = 0; i < 3; ++i) {
        int nx = x - 10 + i * 3, ny = y - 10 - i * 3;
        c.fill(nx, ny, 17, 9, LIME);
        c.frame(nx, ny, 17, 9, GREEN);
        c.ellipse(nx + 8, ny + 4, 2, 2, GREEN);
    }
}

// The thief glances left and right as he stuffs notes from the bag into his pocket.
Canvas thief(int frame) {
    int s = SWING[frame];
    const int gazeOf[4] = {-1, 0, 1, 0};
    int gaze = gazeOf[frame];
    Canvas c(306, 195, TEAL);
    wallpaper(c, TEAL, CYAN);
    c.fill(0, 166, 306, 29, MAROON);  // the floor
    c.dither(0, 166, 306, 29, MAROON, OLIVE);
    // the door he is slipping out of, and the dark corridor behind it
    c.fill(196, 20, 84, 146, BLACK);
    c.fill(192, 16, 92, 4, OLIVE);
    c.fill(192, 16, 4, 150, OLIVE);
    c.fill(280, 16, 4, 150, OLIVE);
    c.polygon({{280, 20}, {300, 10}, {300, 176}, {280, 166}}, MAROON);  // the door leaf, swung open
    c.ellipse(294, 96, 2, 2, YELLOW);
    drawText(c, 206, 26, "EXIT", SANS_BOLD, 11, RED);
    // the safe he emptied
    c.fill(20, 90, 64, 76, GREY);
    c.frame(20, 90, 64, 76, BLACK);
    c.fill(26, 96, 52, 64, BLACK);
    c.polygon({{20, 96}, {2, 86}, {2, 170}, {20, 160}}, SILVER);
    c.ellipse(10, 128, 5, 5, GREY);
    for (int i = 0; i < 5; ++i) c.fill(30 + i * 9, 150, 6, 4, GREEN);
    // the thief in his striped jumper in the doorway, a bag in his left hand
    const int tx = 226;
    torso(c, tx, 118, 40, WHITE, SILVER);
    for (int y = 140; y < 195; y += 8) c.fill(tx - 39, y, 79, 4, BLACK);
    for (int y = 118; y < 195; ++y) {
        c.set(tx - 40, y, BLACK);
        c.set(tx + 40, y, BLACK);
    }
    c.fill(tx + 12, 168, 20, 16, GREY);  // his trouser pocket, gaping
    c.frame(tx + 12, 168, 20, 16, BLACK);
    c.fill(tx + 14, 170, 16, 4, BLACK);
    head(c, tx + 3 * gaze, 92, Look{true, false, gaze * 2}, Hair::Mask, BLACK);
    moneyBag(c, tx - 56, 160);
    arm(c, tx - 32, 128, tx - 48, 146, tx - 56, 134, WHITE);
    // the other bag stands open at his feet; his right hand carries the notes to his pocket
    moneyBag(c, tx + 60, 170);
    const Point hands[3] = {{tx + 58, 146}, {tx + 44, 160}, {tx + 26, 172}};
    Point h = hands[s];
    arm(c, tx + 32, 128, tx + 48 - s * 4, 140 + s * 6, h.x, h.y, WHITE);
    notes(c, h.x + 2, h.y + 2);
    // tiptoe marks on the floor
    for (int i = 0; i < 3; ++i) c.fill(120 - i * 28, 178 + (i % 2) * 6, 8, 3, BLACK);
    return c;
}

}  // namespace

void drawZoomPictures(Catalogue& cat) {
    const char* kinds[5] = {"MANAGER", "SELLER", "ASSEMBLER", "SHIPPER", "THIEF"};
    Canvas (*draw[5])(int) = {manager, seller, assembler, shipper, thief};
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i < 4; ++i) {
            Canvas c = draw[k](i);
            c.frame(0, 0, c.width, c.height, BLACK);  // every close-up framed in black
            addNamed(cat, std::string("ZOOM_") + kinds[k] + std::to_string(i + 1), std::move(c));
        }
}
