// The rectangles of the scene that the paint and the mouse share: the sixteen office slots of the
// floor plan and the eighteen storeys of the tower; and the two bars of the supply and demand gauge.
#include <algorithm>

#include "dialogs/app.h"
#include "platform/win16.h"
#include "shell/globals.h"
#include "shell/mouse.h"
#include "sim/arith.h"

namespace {

constexpr int SLOT_SIZE = 53;
constexpr int ROW_TOPS[4] = {43, 126, 181, 264};
// The bottom row leaves room for the elevator door in the middle of the plan.
constexpr int ROW_LEFTS[4][4] = {
    {43, 125, 180, 263}, {43, 125, 180, 263}, {43, 125, 180, 263}, {43, 98, 208, 263}};

constexpr int FLOOR_LEFT = 370, FLOOR_RIGHT = 482, GROUND_TOP = 305, STOREY = 14;

constexpr int GAUGE_BOTTOM = 257;
constexpr int STOCK_LEFT = 15, STOCK_RIGHT = 20, ORDERS_LEFT = 23, ORDERS_RIGHT = 28;

}  // namespace

void setOfficeSlotRects() {
    for (int slot = 0; slot < OFFICE_SLOT_COUNT; ++slot) {
        int left = ROW_LEFTS[slot / 4][slot % 4], top = ROW_TOPS[slot / 4];
        SetRect(&mainView().officeSlotRects[slot], left, top, left + SLOT_SIZE, top + SLOT_SIZE);
    }
}

void setFloorRects() {
    for (int floor = 0; floor < FLOOR_RECT_COUNT; ++floor) {
        int top = GROUND_TOP - STOREY * floor;
        SetRect(&mainView().floorRects[floor], FLOOR_LEFT, top, FLOOR_RIGHT, top + STOREY);
    }
}

void setGaugeRects() {
    SetRect(&mainView().stockGauge, STOCK_LEFT, GAUGE_BOTTOM, STOCK_RIGHT, GAUGE_BOTTOM);
    SetRect(&mainView().ordersGauge, ORDERS_LEFT, GAUGE_BOTTOM, ORDERS_RIGHT, GAUGE_BOTTOM);
}

namespace {

// Moves one gauge's top to show `percent`; invalidates the strip between the old and the new top
// (no erase).
void moveGauge(RECT& gauge, double percent) {
    int16_t oldTop = gauge.top;
    int32_t height = whole16(percent / 3.1);
    height = std::min(height, GAUGE_MAX_HEIGHT);
    gauge.top = int16_t(gauge.bottom - height);
    if (app().mainWindow == 0 || gauge.top == oldTop) return;
    RECT strip = gauge;
    strip.top = std::min(oldTop, gauge.top);
    strip.bottom = std::max(oldTop, gauge.top);
    InvalidateRect(app().mainWindow, &strip, FALSE);
}

}  // namespace

void moveGauges(double stockPercent, double ordersPercent) {
    moveGauge(mainView().stockGauge, stockPercent);
    moveGauge(mainView().ordersGauge, ordersPercent);
}

void layOutMainWindow() {
    setOfficeSlotRects();
    setFloorRects();
    setGaugeRects();
}

int slotAt(int x, int y) {
    POINT point = {int16_t(x), int16_t(y)};
    for (int slot = 0; slot < OFFICE_SLOT_COUNT; ++slot)
        if (PtInRect(&mainView().officeSlotRects[slot], point)) return slot;
    return -1;
}
