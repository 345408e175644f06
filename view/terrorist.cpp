// The terrorist's walk: seven legs round the central block of rooms, one 4-pixel step every eight
// sixtieths of a second, with the attacks on the rooms beside a leg once it is walked. His
// pictures have the corridor's grey behind them, so each step covers the last without a trail.
#include "view/terrorist.h"

#include <cmath>

#include "dialogs/run_dialog.h"
#include "platform/win16.h"
#include "sim/clock.h"
#include "sim/events.h"
#include "sim/game_state.h"
#include "sim/random.h"
#include "view/pictures.h"
#include "view/scene.h"

namespace {

constexpr int OFFICE_SIZE = 53;

struct Leg {
    Direction direction;
    int steps;
    int stepPictures;  // how many of the direction's pictures the steps choose from
    int attackCount;
    int attacks[4];
};

// The loop ends 4 pixels left of where it began.
constexpr Leg LEGS[] = {
    {DIR_UP, 8, 3, 2, {10, 9}},
    {DIR_LEFT, 20, 3, 3, {13, 12, 8}},
    {DIR_UP, 34, 3, 4, {5, 4, 0, 1}},
    {DIR_RIGHT, 34, 3, 4, {2, 6, 3, 7}},
    {DIR_DOWN, 34, 3, 3, {14, 11, 15}},
    {DIR_LEFT, 15, 2, 0, {}},
    {DIR_DOWN, 8, 2, 0, {}},
};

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
    HBITMAP picture = terroristPictures[leg.direction][randomBelow(leg.stepPictures)];
    if (walker.dc != 0) drawPicture(walker.dc, walker.x, walker.y, TERRORIST_SIZE, TERRORIST_SIZE, picture);
    walker.last = RECT{int16_t(walker.x), int16_t(walker.y), int16_t(walker.x + TERRORIST_SIZE),
                       int16_t(walker.y + TERRORIST_SIZE)};
    move(walker, leg.direction);
}

// The company side decides whether the occupant escapes; an office it empties shows the wreck.
void attack(const Walker& walker, int slot) {
    const OfficeSlot& office = game.offices[game.currentFloor][slot];
    bool wasOccupied = office.furnishing >= 1;
    int kind = office.kind;
    int furnishing = office.furnishing >= 1 && office.furnishing <= FURNISHING_COUNT ? office.furnishing - 1 : 0;
    attackSlot(slot);
    if (!wasOccupied || office.furnishing >= 1 || walker.dc == 0) return;
    if (kind < 0 || kind >= OFFICE_KIND_COUNT) return;
    const RECT& r = officeSlotRects[slot];
    drawPicture(walker.dc, r.left, r.top, OFFICE_SIZE, OFFICE_SIZE, bombPictures[kind][furnishing]);
}

void walkLeg(Walker& walker, const Leg& leg) {
    for (int i = 0; i < leg.steps; ++i) step(walker, leg);
    for (int i = 0; i < leg.attackCount; ++i) attack(walker, leg.attacks[i]);
}

}  // namespace

void terroristAttack() {
    Walker walker;
    bool floorValid = game.currentFloor >= 0 && game.currentFloor < FLOOR_COUNT;
    if (mainWindow != 0) walker.dc = GetDC(mainWindow);
    for (const Leg& leg : LEGS) {
        if (floorValid) walkLeg(walker, leg);
        else for (int i = 0; i < leg.steps; ++i) step(walker, leg);
    }
    if (walker.dc != 0) {
        ReleaseDC(mainWindow, walker.dc);
        InvalidateRect(mainWindow, &walker.last, FALSE);
    }
    postCorporateEvent(TERRORIST_EVENT, appInstance);
}
