// The main window's scene, redrawn whole on every WM_PAINT from the pictures and the game state:
// the floor picture with the date strip and the value, the selected tool and the gauges shown
// inverted, the offices of the current floor, the tower cut at y = 320 with the current floor
// marked, and the company name on its sign.
#include "shell/paint.h"

#include <cmath>
#include <cstring>

#include "dialogs/format.h"
#include "platform/win16.h"
#include "shell/globals.h"
#include "shell/mouse.h"
#include "sim/clock.h"
#include "sim/game_state.h"
#include "sim/runtime.h"
#include "sound/effects.h"
#include "view/floors.h"
#include "view/pictures.h"

namespace {

constexpr int SCENE_BOTTOM = 320;
constexpr int BUILDING_LEFT = 365, BUILDING_WIDTH = 130, BUILDING_HEIGHT = 278;
constexpr int STOREY = 14;

int clampFloor(int floor) { return floor < 0 ? 0 : (floor > TOP_FLOOR_MAX ? TOP_FLOOR_MAX : floor); }

// The outline of a one-storey tower: a rectangle with its top right corner cut at 45 degrees.
HRGN buildingRegion(int topFloor) {
    const POINT outline[] = {{365, 282}, {486, 282}, {495, 291}, {495, 559}, {365, 559}, {365, 282}};
    HRGN region = CreatePolygonRgn(outline, 6, ALTERNATE);
    OffsetRgn(region, 0, -STOREY * topFloor);
    return region;
}

void playElevatorRide(HDC dc) {
    static const int DOOR_STEPS[8] = {0, 1, 2, 3, 3, 2, 1, 0};
    playElevator();
    for (int step : DOOR_STEPS) {
        drawPicture(dc, ELEVATOR_PICTURE.left, ELEVATOR_PICTURE.top, 31, 46, elevatorPictures[step]);
        playStepClick();
    }
    elevatorRidePending = 0;
}

// The value truncated toward zero; a figure outside the 32-bit range shows its nearest end.
int32_t wholeDollars(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return int32_t(value);
}

// "»" in the gap between the quarter and the picture's "QTR" while the fast-forward key is held:
// two small chevrons drawn with the pen, so it reads the same in any face.
void drawFastForwardMark(HDC dc) {
    for (int x : {105, 108}) {
        MoveTo(dc, x, 28);
        LineTo(dc, x + 2, 30);
        LineTo(dc, x + 2, 31);
        LineTo(dc, x - 1, 34);
    }
}

void drawDateStrip(HDC dc) {
    TextOut(dc, 158, 297, game.floorLabel, 2);
    char text[PADDED_INTEGER_SIZE];
    formatPaddedInteger(game.year, text);
    TextOut(dc, 46, 23, text, 4);
    formatPaddedInteger(game.quarter, text);
    TextOut(dc, 83, 23, text, 1);
    static const char* const SUFFIXES[4] = {"st", "nd", "rd", "th"};
    if (game.quarter >= 1 && game.quarter <= 4) TextOut(dc, 91, 23, SUFFIXES[game.quarter - 1], 2);
    if (fastForwardHeld) drawFastForwardMark(dc);
}

void drawValue(HDC dc) {
    char text[DOLLARS_TEXT_SIZE];
    formatDollars(wholeDollars(game.companyValue), text);
    int length = int(std::strlen(text));
    int width = LOWORD(GetTextExtent(dc, text, length));
    TextOut(dc, 310 - width, 23, text, length);
}

void drawOffices(HDC dc) {
    if (game.currentFloor < 0 || game.currentFloor > TOP_FLOOR_MAX) return;
    for (int slot = 0; slot < OFFICE_SLOT_COUNT; ++slot) {
        const OfficeSlot& office = game.offices[game.currentFloor][slot];
        if (office.furnishing == 0) continue;
        // A furnishing or kind outside the tables (a damaged file) still shows an office.
        int kind = office.kind >= 0 && office.kind < OFFICE_KIND_COUNT ? office.kind : 0;
        int picture = office.furnishing >= 1 && office.furnishing <= FURNISHING_COUNT
                          ? office.furnishing - 1 : 0;
        const RECT& r = officeSlotRects[slot];
        drawPicture(dc, r.left, r.top, 53, 53, officePictures[kind][picture], 0, 0, PAL_WHITE);
    }
}

// Clips to the tower's outline above y = 320 and draws the tower picture from its top down.
void drawBuilding(HDC dc, HRGN building, int top) {
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    HRGN below = CreateRectRgn(0, SCENE_BOTTOM, 530, 600);
    CombineRgn(clip, building, below, RGN_DIFF);
    SelectClipRgn(dc, clip);
    drawPicture(dc, BUILDING_LEFT, top, BUILDING_WIDTH, BUILDING_HEIGHT, buildingPicture, 0, 0,
                PAL_DARKCYAN);
    DeleteObject(below);
    DeleteObject(clip);
}

// Two 3-pixel strips just outside the ends of the current floor's band.
void markCurrentFloor(HDC dc) {
    RECT band = floorRects[clampFloor(game.currentFloor)];
    RECT widened = band;
    InflateRect(&widened, 3, 0);
    InvertRect(dc, &widened);
    InvertRect(dc, &band);
}

void drawCompanyName(HDC dc, int top) {
    HGDIOBJ previous = nameFont != 0 ? SelectObject(dc, nameFont) : 0;
    int length = int(strnlen(game.companyName, sizeof game.companyName));
    int width = LOWORD(GetTextExtent(dc, game.companyName, length));
    TextOut(dc, 427 - width / 2, top + 4, game.companyName, length);
    if (previous != 0) SelectObject(dc, previous);
}

}  // namespace

int buildingTopFor(int topFloor) { return 282 - STOREY * clampFloor(topFloor); }

void paintMainWindow(HWND window) {
    int topFloor = clampFloor(game.topFloor);
    int top = buildingTopFor(topFloor);
    HRGN building = buildingRegion(topFloor);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    if (elevatorRidePending) playElevatorRide(dc);
    drawPicture(dc, 1, 20, 530, 300, floorPicture);
    SetBkMode(dc, TRANSPARENT);
    drawDateStrip(dc);
    drawValue(dc);
    InvertRect(dc, &selectedToolRect);
    InvertRect(dc, &stockGauge);
    InvertRect(dc, &ordersGauge);
    drawOffices(dc);
    drawBuilding(dc, building, top);
    markCurrentFloor(dc);
    drawCompanyName(dc, top);
    SetBkMode(dc, OPAQUE);
    DeleteObject(building);
    EndPaint(window, &ps);
}
