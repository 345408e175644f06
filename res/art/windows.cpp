// Life behind the tower's windows: four little stories of twelve frames each (a man walks to his
// desk under a sign, a man bent over a machine, a meeting before a chart, a man and a woman
// crossing), the empty window they end on, and the flames of a burning floor. The game plays a
// story forward and back, so frame 1 is where it starts and ends.
#include <algorithm>
#include <string>

#include "catalogue.h"
#include "pieces.h"
#include "style.h"

namespace {

constexpr int FLOOR_Y = 11;  // the people stand on this row of the window

void windowFrame(Canvas& c) {
    c.fill(0, 0, 28, 14, SILVER);
    c.hline(0, 27, 13, GREY);
    c.hline(1, 26, 0, GREY);
}

// A standing person about nine pixels tall, feet on row `base`; `step` 0..3 swings the legs.
void person(Canvas& c, int x, int base, uint8_t shirt, uint8_t hair, int step, bool woman, bool bent = false) {
    int head = base - 9;
    if (bent) {
        c.fill(x + 1, head + 2, 2, 2, SKIN);
        c.hline(x + 1, x + 2, head + 1, hair);
        c.fill(x - 1, head + 3, 3, 3, shirt);
        c.fill(x - 1, head + 4, 2, 2, shirt);
    } else {
        c.fill(x, head, 2, 2, SKIN);
        c.hline(x, x + 1, head, hair);
        if (woman) c.vline(x - 1, head, head + 2, hair);
        c.fill(x - 1, head + 2, 4, 4, shirt);
    }
    uint8_t legs = woman ? shirt : uint8_t(NAVY);
    if (woman) c.fill(x - 1, head + 6, 4, 1, shirt);
    switch (step & 3) {
    case 0:
    case 2:
        c.vline(x, head + 6, base, legs);
        c.vline(x + 1, head + 6, base, legs);
        break;
    case 1:
        c.line(x, head + 6, x - 1, base, legs);
        c.line(x + 1, head + 6, x + 2, base, legs);
        break;
    case 3:
        c.line(x, head + 6, x + 1, base, legs);
        c.line(x + 1, head + 6, x, base, legs);
        break;
    }
    if (woman) c.set(x, base, SKIN), c.set(x + 1, base, SKIN);
}

void seatedPerson(Canvas& c, int x, int base, uint8_t shirt, uint8_t hair) {
    int head = base - 8;
    c.fill(x, head, 2, 2, SKIN);
    c.hline(x, x + 1, head, hair);
    c.fill(x - 1, head + 2, 4, 3, shirt);
    c.fill(x - 1, head + 5, 5, 1, NAVY);
    c.vline(x + 3, head + 6, base, NAVY);
    c.fill(x - 2, head + 5, 1, 4, MAROON);  // the chair back
}

// Whatever passes the glass's edge is hidden by the window frame.
void restoreFrame(Canvas& c) {
    Canvas frame = litWindow();
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 28; ++x)
            if (x < GLASS_LEFT || x > GLASS_RIGHT || y < GLASS_TOP || y > GLASS_BOTTOM) c.set(x, y, frame.get(x, y));
}

Canvas sceneDesk(int frame) {
    Canvas c = litWindow();
    // the sign over the desk
    c.fill(15, 2, 10, 4, RED);
    c.frame(15, 2, 10, 4, MAROON);
    c.hline(17, 22, 3, WHITE);
    c.set(19, 4, WHITE);
    // the desk
    c.fill(16, 8, 9, 1, MAROON);
    c.vline(16, 9, 11, MAROON);
    c.vline(24, 9, 11, MAROON);
    c.fill(21, 6, 3, 2, GREY);  // a terminal
    c.set(22, 6, CYAN);
    if (frame < 10) {
        int x = -2 + frame * 2;
        person(c, x, FLOOR_Y, NAVY, GREY, frame, false);  // the manager, as at his desk
        restoreFrame(c);
    } else {
        seatedPerson(c, 18, FLOOR_Y, NAVY, GREY);
        if (frame == 11) c.set(20, 6, SKIN);  // typing
    }
    return c;
}

Canvas sceneMachine(int frame) {
    Canvas c = litWindow();
    // the machine, with a blinking lamp and a turning wheel
    c.fill(12, 4, 11, 8, GREY);
    c.frame(12, 4, 11, 8, BLACK);
    c.fill(14, 6, 3, 2, frame % 2 ? LIME : GREEN);
    c.ellipse(19, 8, 2, 2, SILVER);
    const Point spoke[4] = {{0, -2}, {2, 0}, {0, 2}, {-2, 0}};
    c.line(19, 8, 19 + spoke[frame % 4].x, 8 + spoke[frame % 4].y, BLACK);
    if (frame < 4) {
        person(c, frame * 3 - 1, FLOOR_Y, BLUE, YELLOW, frame, false);
        restoreFrame(c);
    } else {
        bool bent = frame >= 6;
        person(c, 9, FLOOR_Y, BLUE, YELLOW, 0, false, bent);
        if (bent && frame % 3 == 0) {
            c.set(12, 4, YELLOW);  // sparks
            c.set(11, 3, WHITE);
        }
        if (frame >= 8) c.line(11, 7, 13, 7, SKIN);  // reaching into it
    }
    return c;
}

Canvas sceneMeeting(int frame) {
    Canvas c = litWindow();
    // the chart, whose bars rise as the presenter talks
    c.fill(2, 2, 10, 8, WHITE);
    c.frame(2, 2, 10, 8, BLACK);
    int grow = std::min(frame, 8) / 2;
    c.vline(4, 8 - grow / 2, 8, BLUE);
    c.vline(6, 7 - grow / 2 - 1, 8, GREEN);
    c.vline(8, 6 - grow, 8, RED);
    c.vline(10, 5 - grow / 2, 8, OLIVE);
    c.vline(7, 10, 11, GREY);
    // the table and the listeners
    c.fill(16, 8, 10, 1, MAROON);
    c.vline(17, 9, 11, MAROON);
    c.vline(24, 9, 11, MAROON);
    seatedPerson(c, 18, FLOOR_Y, frame >= 2 ? GREEN : MAROON, BLACK);
    if (frame >= 1) seatedPerson(c, 23, FLOOR_Y, PURPLE, OLIVE);
    // the presenter walks in and points
    int x = frame < 3 ? -1 + frame * 4 : 12;
    person(c, x, FLOOR_Y, RED, MAROON, frame < 3 ? frame : 0, true);  // the seller at her chart
    restoreFrame(c);
    if (frame >= 3) c.line(x - 1, FLOOR_Y - 6, 10 - (frame % 2), FLOOR_Y - 8 + (frame % 3), SKIN);
    return c;
}

Canvas sceneCrossing(int frame) {
    Canvas c = litWindow();
    c.fill(21, 5, 4, 6, GREEN);  // a potted plant at the back
    c.fill(22, 9, 2, 2, MAROON);
    int man = -3 + frame * 3, woman = -8 + frame * 3;
    person(c, man, FLOOR_Y, NAVY, BLACK, frame, false);
    person(c, woman, FLOOR_Y, RED, MAROON, frame + 1, true);
    restoreFrame(c);
    return c;
}

// Flames filling one window: tongues rising from the sill, yellow at the root, red above,
// smoke at the top; each of the six pictures licks differently.
Canvas windowFlames(int n) {
    Canvas c = litWindow();
    Rng rng(700 + n);
    c.fill(GLASS_LEFT, GLASS_TOP, 26, 12, MAROON);
    c.dither(GLASS_LEFT, GLASS_TOP, 26, 3, MAROON, GREY);
    int phase = n * 3;
    for (int x = GLASS_LEFT; x <= GLASS_RIGHT; ++x) {
        int wave = (x + phase) % 7;
        int h = 3 + 2 * (wave < 4 ? wave : 7 - wave) + rng.below(3);
        for (int d = 0; d < h; ++d) {
            int y = GLASS_BOTTOM - d;
            if (y < GLASS_TOP) break;
            c.set(x, y, d < h / 2 ? (d < 2 && wave == 3 ? WHITE : YELLOW) : (d < h - 1 ? RED : MAROON));
        }
        if (rng.below(4) == 0) c.set(x, GLASS_BOTTOM, WHITE);
    }
    return c;
}

}  // namespace

Canvas litWindow() {
    Canvas c(28, 14, SILVER);
    windowFrame(c);
    // the room behind the glass is darker than the sky the empty glass reflects
    c.fill(GLASS_LEFT, GLASS_TOP, 26, 12, TEAL);
    c.hline(GLASS_LEFT, GLASS_RIGHT, GLASS_BOTTOM, GREY);  // the floor inside
    c.hline(GLASS_LEFT, GLASS_RIGHT, GLASS_TOP, NAVY);     // shade under the lintel
    return c;
}

Canvas emptyWindow() {
    Canvas c(28, 14, SILVER);
    windowFrame(c);
    c.fill(GLASS_LEFT, GLASS_TOP, 26, 12, CYAN);
    c.hline(GLASS_LEFT, GLASS_RIGHT, GLASS_BOTTOM, TEAL);
    c.hline(GLASS_LEFT, GLASS_RIGHT, GLASS_TOP, TEAL);
    c.line(4, 10, 11, 3, WHITE);  // a glint on the glass
    c.line(7, 10, 14, 3, WHITE);
    c.line(18, 10, 21, 7, WHITE);
    return c;
}

void drawWindowPictures(Catalogue& cat) {
    for (int scene = 1; scene <= 4; ++scene)
        for (int frame = 0; frame < 12; ++frame) {
            Canvas pic;
            switch (scene) {
            case 1: pic = sceneDesk(frame); break;
            case 2: pic = sceneMachine(frame); break;
            case 3: pic = sceneMeeting(frame); break;
            default: pic = frame == 11 ? emptyWindow() : sceneCrossing(frame); break;
            }
            addNamed(cat, "SCENE" + std::to_string(scene) + "_" + std::to_string(frame + 1), pic);
        }
    for (int i = 1; i <= 6; ++i) addNamed(cat, "FIRE" + std::to_string(i), windowFlames(i));
}
