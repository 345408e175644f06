// The terrorist's walk: seven legs round the central block of rooms, one 4-pixel step every eight
// sixtieths of a second; the company attacks the rooms beside a leg once it is walked, and the
// walk shows the wreck of an office it lost. His pictures have the corridor's grey behind them, so
// each step covers the last without a trail.
#include "view/terrorist.h"

#include <cmath>

#include <iterator>

#include "dialogs/app.h"
#include "platform/win16.h"
#include "sim/clock.h"
#include "sim/events.h"
#include "sim/game_state.h"
#include "sim/random.h"
#include "view/pictures.h"
#include "view/scene.h"

namespace {

constexpr int OFFICE_SIZE = 53;

// The legs of the company's round (TERRORIST_LEGS), as walked. The loop ends 4 pixels left of
// where it began.
struct Leg {
    Direction direction;
    int steps;
    int stepPictures;  // how many of the direction's pictures the steps choose from
};
constexpr Leg LEGS[] = {
    {DIR_UP, 8, 3},   {DIR_LEFT, 20, 3}, {DIR_UP, 34, 3}, {DIR_RIGHT, 34, 3},
    {DIR_DOWN, 34, 3}, {DIR_LEFT, 15, 2}, {DIR_DOWN, 8, 2},
};
static_assert(std::size(LEGS) == TERRORIST_LEG_COUNT);

struct Walker {
    HDC dc = 0;
    int x = TERRORIST_START.x, y = TERRORIST_START.y;
    RECT last = {0, 0, 0, 0};
};

// Holds the program until the clock has advanced by one step's time; sleeps, never spins.
void waitOneStep() {
    uint32_t start = clockJiffies();
    while (clockJiffies() - start < uint32_t(TERRORIST_STEP_JIFFIES)) {
        double due = std::ceil(double(start + TERRORIST_STEP_JIFFIES) * JIFFY_MS);
        double now = double(GetTickCount());
        platformHold(due > now ? DWORD(due - now) + 1 : 1);
    }
}

void move(Walker& walker, Direction direction) {
    switch (direction) {
    case DIR_UP: walker.y -= TERRORIST_STRIDE; break;
    case DIR_RIGHT: walker.x += TERRORIST_STRIDE; break;
    case DIR_DOWN: walker.y += TERRORIST_STRIDE; break;
    case DIR_LEFT: walker.x -= TERRORIST_STRIDE; break;
    }
}

void step(Walker& walker, const Leg& leg) {
    waitOneStep();
    HBITMAP picture = pictures().terroristPictures[leg.direction][randomBelow(leg.stepPictures)];
    if (walker.dc != 0) drawPicture(walker.dc, walker.x, walker.y, TERRORIST_SIZE, TERRORIST_SIZE, picture);
    walker.last = RECT{int16_t(walker.x), int16_t(walker.y), int16_t(walker.x + TERRORIST_SIZE),
                       int16_t(walker.y + TERRORIST_SIZE)};
    move(walker, leg.direction);
}

// The walk under way (one at a time: the attack holds the program).
Walker walker;

}  // namespace

void beginTerroristWalk() {
    walker = Walker{};
    if (app().mainWindow != 0) walker.dc = GetDC(app().mainWindow);
}

void walkTerroristLeg(int leg) {
    if (leg < 0 || leg >= TERRORIST_LEG_COUNT) return;
    for (int i = 0; i < LEGS[leg].steps; ++i) step(walker, LEGS[leg]);
}

void showAttackedOffice(int slot, int kind, int furnishing) {
    if (walker.dc == 0 || slot < 0 || slot >= OFFICE_SLOT_COUNT || kind < 0 || kind >= OFFICE_KIND_COUNT) return;
    if (furnishing < 0 || furnishing >= FURNISHING_COUNT) furnishing = 0;
    const RECT& r = mainView().officeSlotRects[slot];
    drawPicture(walker.dc, r.left, r.top, OFFICE_SIZE, OFFICE_SIZE, pictures().bombPictures[kind][furnishing]);
}

void endTerroristWalk() {
    if (walker.dc != 0) {
        ReleaseDC(app().mainWindow, walker.dc);
        InvalidateRect(app().mainWindow, &walker.last, FALSE);
    }
    walker = Walker{};
}
