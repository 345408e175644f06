// The close-ups of the zoom view, 305 x 195 (the thief's 306 x 195): the manager on the
// telephone, the seller at her desk, the assembler at a robotic line, the shipper beside a crate
// and the thief slipping out with the money bags. Each kind's four frames share one drawing and
// differ only in the face: eyes open or closed, mouth shut or open.
#include <string>

#include "catalogue.h"
#include "style.h"

namespace {

// Frames 1 to 4: looking, talking, blinking, talking with the eyes shut.
const Look FRAMES[4] = {{true, false}, {true, true}, {false, false}, {false, true}};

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

void frameBorder(Canvas& c) {
    c.frame(0, 0, c.width, c.height, BLACK);
}

Canvas manager(Look f) {
    Canvas c(305, 195, TEAL);
    wallpaper(c, TEAL, CYAN);
    cityWindow(c, 18, 18, 88, 72);
    // a diploma on the wall
    c.fill(222, 22, 56, 40, WHITE);
    c.frame(222, 22, 56, 40, OLIVE);
    c.frame(224, 24, 52, 36, YELLOW);
    drawTextCentred(c, 250, 27, "DIPLOMA", SERIF_BOLD, 9, BLACK);
    c.hline(232, 268, 44, GREY);
    c.hline(232, 268, 49, GREY);
    c.ellipse(266, 54, 4, 4, RED);
    // the manager
    torso(c, 152, 118, 46, NAVY, BLACK);
    c.polygon({{140, 118}, {152, 142}, {164, 118}}, WHITE);  // shirt
    c.polygon({{149, 122}, {155, 122}, {157, 150}, {152, 156}, {147, 150}}, RED);  // tie
    c.polygon({{132, 120}, {150, 150}, {138, 170}}, BLUE);  // lapels
    c.polygon({{172, 120}, {154, 150}, {166, 170}}, BLUE);
    head(c, 152, 92, f, Hair::Short, GREY);
    // the telephone receiver at his ear, held up by his hand; the other arm on the desk
    arm(c, 196, 134, 214, 150, 184, 104, NAVY);
    c.thickLine(176, 76, 182, 112, 6, BLACK);
    c.ellipse(176, 76, 6, 5, BLACK);
    c.ellipse(182, 112, 6, 5, BLACK);
    c.ellipse(186, 100, 7, 8, SKIN);
    c.ellipseOutline(186, 100, 7, 8, BLACK);
    // the desk with the telephone, its cord and papers
    deskFront(c, 156, MAROON, MAROON);
    c.fill(220, 140, 40, 16, BLACK);
    c.fill(224, 136, 32, 6, GREY);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) c.fill(228 + i * 8, 144 + j * 4, 4, 2, WHITE);
    for (int x = 196; x < 222; x += 3) c.set(x, 150 + ((x / 3) % 2) * 2, BLACK);
    c.fill(40, 146, 42, 10, WHITE);
    c.frame(40, 146, 42, 10, GREY);
    c.fill(44, 142, 38, 8, WHITE);
    c.frame(44, 142, 38, 8, GREY);
    arm(c, 110, 134, 96, 150, 112, 158, NAVY);
    c.fill(100, 170, 104, 14, YELLOW);  // the brass name plate
    c.frame(100, 170, 104, 14, OLIVE);
    drawTextCentred(c, 152, 170, "MANAGER", SERIF_BOLD, 11, BLACK);
    frameBorder(c);
    return c;
}

Canvas seller(Look f) {
    Canvas c(305, 195, WHITE);
    wallpaper(c, SILVER, WHITE);
    // a sales chart on the wall, rising
    c.fill(18, 16, 96, 76, WHITE);
    c.frame(18, 16, 96, 76, BLACK);
    drawText(c, 24, 18, "SALES", SANS_BOLD, 10, NAVY);
    const int bars[5] = {12, 20, 26, 38, 50};
    for (int i = 0; i < 5; ++i) c.fill(28 + i * 16, 86 - bars[i], 10, bars[i], i == 4 ? RED : BLUE);
    c.hline(24, 108, 86, BLACK);
    c.line(30, 70, 98, 30, GREEN);
    c.polygon({{98, 26}, {102, 32}, {94, 32}}, GREEN);
    // a plant
    c.fill(258, 96, 22, 20, MAROON);
    c.frame(258, 96, 22, 20, BLACK);
    for (int i = 0; i < 7; ++i) c.ellipse(262 + i * 3, 72 + (i % 3) * 6, 6, 10, i % 2 ? GREEN : LIME);
    // the seller
    torso(c, 152, 116, 42, RED, MAROON);
    c.polygon({{142, 116}, {152, 134}, {162, 116}}, WHITE);
    c.ellipse(152, 126, 3, 3, YELLOW);  // a brooch
    head(c, 152, 90, f, Hair::Long, MAROON);
    c.ellipse(136, 96, 2, 2, YELLOW);  // earrings
    c.ellipse(168, 96, 2, 2, YELLOW);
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
    arm(c, 114, 130, 100, 144, 80, 146, RED);
    arm(c, 190, 130, 204, 146, 190, 154, RED);
    c.thickLine(72, 134, 82, 146, 2, BLUE);  // a pen
    c.fill(100, 168, 104, 14, YELLOW);
    c.frame(100, 168, 104, 14, OLIVE);
    drawTextCentred(c, 152, 168, "SALES", SERIF_BOLD, 11, BLACK);
    frameBorder(c);
    return c;
}

Canvas assembler(Look f) {
    Canvas c(305, 195, GREY);
    c.dither(0, 0, 305, 100, GREY, BLACK);
    // the factory wall: girders and a warning sign
    for (int x = 0; x < 305; x += 50) c.fill(x, 0, 6, 120, OLIVE);
    c.fill(0, 10, 305, 5, OLIVE);
    c.fill(226, 26, 50, 26, YELLOW);
    c.frame(226, 26, 50, 26, BLACK);
    drawTextCentred(c, 251, 27, "SAFETY", SANS_BOLD, 9, BLACK);
    drawTextCentred(c, 251, 38, "FIRST", SANS_BOLD, 9, BLACK);
    // the robot arm working over the line
    c.fill(30, 96, 30, 26, SILVER);
    c.frame(30, 96, 30, 26, BLACK);
    c.thickLine(45, 96, 70, 40, 7, YELLOW);
    c.thickLine(70, 40, 100, 78, 6, YELLOW);
    c.ellipse(45, 96, 6, 6, GREY);
    c.ellipse(70, 40, 6, 6, GREY);
    c.ellipseOutline(70, 40, 6, 6, BLACK);
    c.fill(94, 78, 14, 6, SILVER);
    c.vline(96, 84, 92, BLACK);
    c.vline(106, 84, 92, BLACK);
    c.set(101, 94, WHITE);
    c.set(103, 95, YELLOW);
    c.set(99, 96, YELLOW);
    // the assembler in blue overalls and a hard hat
    torso(c, 176, 118, 40, BLUE, NAVY);
    c.fill(160, 130, 6, 65, NAVY);  // braces
    c.fill(186, 130, 6, 65, NAVY);
    head(c, 176, 92, f, Hair::HardHat, YELLOW);
    // the assembly line in front, with products on it
    c.fill(0, 150, 305, 45, GREY);
    c.fill(0, 150, 305, 10, BLACK);
    for (int x = 4; x < 305; x += 12) c.ellipse(x, 155, 3, 3, SILVER);
    for (int i = 0; i < 5; ++i) {
        int x = 14 + i * 62;
        c.fill(x, 128, 30, 22, i % 2 ? CYAN : WHITE);
        c.frame(x, 128, 30, 22, BLACK);
        c.fill(x + 4, 132, 10, 6, NAVY);
        c.set(x + 22, 135, RED);
    }
    c.dither(0, 160, 305, 35, GREY, SILVER);
    for (int x = 0; x < 305; x += 20) c.polygon({{x, 186}, {x + 10, 186}, {x + 20, 195}, {x + 10, 195}}, YELLOW);
    // his gloved hands on a product
    arm(c, 142, 132, 134, 144, 150, 146, BLUE, LIME);
    arm(c, 210, 132, 218, 144, 202, 146, BLUE, LIME);
    frameBorder(c);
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
        drawTextCentred(c, x + w / 2, y + h / 2 - 8, "FRAGILE", SANS_BOLD, 11, RED);
    }
}

Canvas shipper(Look f) {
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
    // the shipper in green overalls and a cap
    torso(c, 110, 118, 40, GREEN, OLIVE);
    c.fill(94, 130, 6, 65, OLIVE);
    c.fill(120, 130, 6, 65, OLIVE);
    c.fill(126, 140, 12, 8, WHITE);  // a clipboard pocket
    head(c, 110, 92, f, Hair::Cap, RED);
    // the crate beside him, his hand resting on it
    crate(c, 166, 104, 118, 86, true);
    arm(c, 146, 132, 158, 128, 166, 116, GREEN);
    c.fill(62, 134, 26, 34, MAROON);  // his clipboard
    c.fill(65, 139, 20, 27, WHITE);
    for (int y = 143; y < 164; y += 4) c.hline(67, 82, y, GREY);
    c.fill(71, 132, 8, 4, SILVER);
    arm(c, 74, 132, 70, 150, 84, 152, GREEN);
    // a hand truck
    c.thickLine(30, 110, 40, 186, 3, RED);
    c.thickLine(40, 186, 70, 186, 3, RED);
    c.ellipse(42, 186, 6, 6, BLACK);
    frameBorder(c);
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

Canvas thief(Look f) {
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
    // the thief in his striped jumper, half out of the doorway, a bag in each hand
    const int tx = 226;
    torso(c, tx, 118, 40, WHITE, SILVER);
    for (int y = 140; y < 195; y += 8) c.fill(tx - 39, y, 79, 4, BLACK);
    for (int y = 118; y < 195; ++y) {
        c.set(tx - 40, y, BLACK);
        c.set(tx + 40, y, BLACK);
    }
    head(c, tx, 92, f, Hair::Mask, BLACK);
    moneyBag(c, tx - 56, 160);
    moneyBag(c, tx + 58, 162);
    c.thickLine(tx - 34, 128, tx - 52, 140, 8, BLACK);
    c.thickLine(tx + 34, 128, tx + 54, 142, 8, BLACK);
    // tiptoe marks on the floor
    for (int i = 0; i < 3; ++i) c.fill(120 - i * 28, 178 + (i % 2) * 6, 8, 3, BLACK);
    frameBorder(c);
    return c;
}

}  // namespace

void drawZoomPictures(Catalogue& cat) {
    const char* kinds[5] = {"MANAGER", "SELLER", "ASSEMBLER", "SHIPPER", "THIEF"};
    Canvas (*draw[5])(Look) = {manager, seller, assembler, shipper, thief};
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i < 4; ++i)
            addNamed(cat, std::string("ZOOM_") + kinds[k] + std::to_string(i + 1), draw[k](FRAMES[i]));
}
