// A review aid for the contact sheet: the main window put together the way the game paints and
// animates it, so the pictures can be judged side by side where they meet.
#include <map>
#include <string>

#include "catalogue.h"
#include "preview.h"
#include "style.h"

namespace {

// Top-left corners of the rooms in window pixels, four to a row. The last row has its own x
// positions, so a corner can't be worked out from row and column.
const Point SLOTS[16] = {{43, 43},   {125, 43},  {180, 43},  {263, 43},  {43, 126},  {125, 126},
                         {180, 126}, {263, 126}, {43, 181},  {125, 181}, {180, 181}, {263, 181},
                         {43, 264},  {98, 264},  {208, 264}, {263, 264}};

struct Seat {
    // Offset from the room's corner, and an index into the `dirs` of previewMainWindow.
    int x, y, dir;
};
// Indexed by kind, in the same order as `kinds` below.
const std::vector<Seat> SEATS[4] = {
    {{22, 12, 2}},
    {{25, 6, 2}, {15, 36, 0}, {6, 15, 1}, {37, 25, 3}},
    {{9, 12, 0}, {31, 15, 1}, {31, 32, 1}},
    {{29, 30, 1}, {16, 12, 3}},
};

// Flips each palette index to its complement among 16, so a second call over the same area
// restores it. The right and bottom bounds are exclusive.
void invert(Canvas& c, int l, int t, int r, int b) {
    for (int y = t; y < b; ++y)
        for (int x = l; x < r; ++x) c.set(x, y, c.get(x, y) ^ 15);
}

}  // namespace

Canvas previewMainWindow(const Catalogue& cat) {
    // Points into `cat` rather than copying, and a repeated name keeps its last picture.
    std::map<std::string, const Canvas*> byName;
    for (const Picture& p : cat)
        if (!p.name.empty()) byName[p.name] = &p.canvas;
    // A missing name throws from `at` instead of leaving a gap.
    auto pic = [&](const std::string& n) -> const Canvas& { return *byName.at(n); };
    const char* kinds[4] = {"MANAGER", "SELLER", "ASSEMBLER", "SHIPPER"};
    const char* dirs[4] = {"UP", "RIGHT", "DOWN", "LEFT"};

    Canvas w(540, 320, WHITE);
    w.blit(pic("FLOOR_PICT"), 1, 20);
    drawText(w, 46, 23, "1927", SANS_BOLD, 13, BLACK);
    drawText(w, 83, 23, "3", SANS_BOLD, 13, BLACK);
    drawText(w, 91, 23, "rd", SANS_BOLD, 13, BLACK);
    drawTextRight(w, 310, 23, "$1,234,567", SANS_BOLD, 13, BLACK);
    drawText(w, 158, 297, "10", SANS_BOLD, 13, BLACK);
    // These flip what is already drawn, so they must follow the floor plan.
    invert(w, 2, 61, 41, 100);
    invert(w, 15, 237, 20, 257);
    invert(w, 23, 230, 28, 257);
    Rng rng(5);
    for (int s = 0; s < 16; ++s) {
        // Slot 5, for example, gives kind 1 and n 0, hence SELLER_OFFICE_1.
        int kind = s % 4, n = (s / 4 + s) % 3;
        if (s == 6) continue;  // one empty room
        w.blit(pic(std::string(kinds[kind]) + "_OFFICE_" + std::to_string(n + 1)), SLOTS[s].x, SLOTS[s].y);
        // Each seat draws once from the shared `rng`, so adding a seat shifts the poses of those
        // after it.
        for (const Seat& seat : SEATS[kind])
            w.blit(pic(std::string(kind == 0 ? "" : std::string(kinds[kind]) + "_") + "MAN_" + dirs[seat.dir] + "_" +
                       std::to_string(1 + rng.below(6))),
                   SLOTS[s].x + seat.x, SLOTS[s].y + seat.y);
        if (kind == 3) {
            Canvas box = pic("BOX_PICT").crop(0, 0, 11, 10);
            w.blit(box, SLOTS[s].x + 7, SLOTS[s].y + 12 + s);
            w.blit(box, SLOTS[s].x + 38, SLOTS[s].y + 12 + s);
        }
    }
    // slot 10 held the assembler's first furnishing: its own wreck
    w.blit(pic("BOMB_ASSEMBLER"), SLOTS[10].x, SLOTS[10].y);
    // Drawn after the rooms so that the fire covers slot 15's furniture and people.
    w.blit(pic("FIRE_FLOOR2"), SLOTS[15].x, SLOTS[15].y);
    w.blit(pic("FIRE_FLOOR5"), SLOTS[15].x + 26, SLOTS[15].y);
    w.blit(pic("FIRE_ASHES"), SLOTS[15].x, SLOTS[15].y + 26);
    w.blit(pic("TERROR_LEFT_2"), 150, 239);
    // the tower, eleven floors high, clipped to its outline with the cut corner
    int top = 10, y0 = 282 - 14 * top;
    const Canvas& b = pic("BUILD_PICT");
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            int cx = 365 + x, cy = y0 + y;
            // The top row keeps 121 columns and each row below one more, which makes the slanted
            // corner.
            if (cy >= 320 || cx >= 486 + (cy - y0)) continue;
            w.set(cx, cy, b.get(x, y));
        }
    drawTextCentred(w, 427, y0 + 4, "Quberon Inc", SANS, 11, BLACK);
    for (int f = 0; f <= top; ++f)
        for (int win = 0; win < 4; ++win) {
            // Floor 2, window 3 gives frame 11 of the second scene, SCENE2_12.
            int frame = (f * 4 + win) % 12;
            const char* scene[4] = {"SCENE1_", "SCENE2_", "SCENE3_", "SCENE4_"};
            std::string name = std::string(scene[(f + win) % 4]) + std::to_string(frame + 1);
            if (f == 3) name = "FIRE" + std::to_string(1 + win);
            w.blit(pic(name), 370 + 28 * win, 305 - 14 * f);
        }
    int cur = 6;
    // The four windows span x 370 to 481, so these three-pixel strips flank floor `cur` exactly.
    invert(w, 367, 305 - 14 * cur, 370, 319 - 14 * cur);
    invert(w, 482, 305 - 14 * cur, 485, 319 - 14 * cur);
    w.blit(pic("EMAIL"), 29, 27);
    return w;
}
