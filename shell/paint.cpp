// The main window's scene, redrawn on WM_PAINT from the pictures and the game state: the floor
// picture with the date strip and the value, the selected tool and the gauges shown inverted, the
// offices of the current floor, the tower cut at y = 320 with the current floor marked, and the
// company name on its sign. Each layer is drawn in its fixed order, and only when its area meets
// the update region: what it would draw elsewhere is clipped away in any case.
#include "shell/paint.h"

#include <cmath>
#include <cstring>

#include "dialogs/format.h"
#include "platform/win16.h"
#include "shell/globals.h"
#include "shell/mouse.h"
#include "sim/challenge.h"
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

constexpr RECT FLOOR_PICTURE_AREA = {1, 20, 531, 320};

// The outline of a one-storey tower: a rectangle with its top right corner cut at 45 degrees.
HRGN buildingRegion(int topFloor) {
    const POINT outline[] = {{365, 282}, {486, 282}, {495, 291}, {495, 559}, {365, 559}, {365, 282}};
    HRGN region = CreatePolygonRgn(outline, 6, ALTERNATE);
    OffsetRgn(region, 0, -STOREY * topFloor);
    return region;
}

// The tower's clip, the building region less the band from y = 320 down, kept from paint to paint
// and built again only for another `topFloor`. Handles are never reused, so one left over from
// objects that were all destroyed no longer selects and is replaced.
HRGN towerClip = 0;
int towerClipFloor = -1;

HRGN buildTowerClip(int topFloor) {
    HRGN building = buildingRegion(topFloor);
    HRGN below = CreateRectRgn(0, SCENE_BOTTOM, 530, 600);
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(clip, building, below, RGN_DIFF);
    DeleteObject(below);
    DeleteObject(building);
    return clip;
}

void selectTowerClip(HDC dc, int topFloor) {
    if (towerClipFloor == topFloor && SelectClipRgn(dc, towerClip) != ERROR) return;
    if (towerClip != 0) DeleteObject(towerClip);
    towerClip = buildTowerClip(topFloor);
    towerClipFloor = topFloor;
    SelectClipRgn(dc, towerClip);
}

// Where text in the context's font can put pixels: within its cell height below the top, no
// character wider than the font's widest, and a quarter of the cell height of slack on either side
// for glyphs that reach beyond their advance.
struct TextReach {
    int slack, widest, height;
};

TextReach textReach(HDC dc) {
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    return TextReach{tm.tmHeight / 4 + tm.tmOverhang, tm.tmMaxCharWidth, tm.tmHeight};
}

RECT textArea(const TextReach& reach, int x, int y, int count) {
    return RECT{int16_t(x - reach.slack), int16_t(y), int16_t(x + count * reach.widest + reach.slack),
                int16_t(y + reach.height)};
}

void textIfVisible(HDC dc, const TextReach& reach, int x, int y, const char* text, int count) {
    RECT area = textArea(reach, x, y, count);
    if (RectVisible(dc, &area)) TextOut(dc, x, y, text, count);
}

void playElevatorRide(HDC dc) {
    static const int DOOR_STEPS[8] = {0, 1, 2, 3, 3, 2, 1, 0};
    playElevator();
    for (int step : DOOR_STEPS) {
        drawPicture(dc, ELEVATOR_PICTURE.left, ELEVATOR_PICTURE.top, 31, 46, pictures().elevatorPictures[step]);
        playStepClick();
    }
    mainView().elevatorRidePending = 0;
}

// The value truncated toward zero; a figure outside the 32-bit range shows its nearest end.
int32_t wholeDollars(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return int32_t(value);
}

// "»" in the white band above the year while the quarters run faster (Tab held, a speed other
// than Pause): two chevrons drawn with the pen, so it reads the same in any face. The band is
// cleared first, since the mark's area is repainted without erasing.
void drawFastForwardMark(HDC dc) {
    FillRect(dc, &FAST_FORWARD_MARK_AREA, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    if (!simRun().fastForwardHeld || game.speedLevel == 0) return;
    for (int x : {47, 52}) {
        MoveTo(dc, x, 6);
        LineTo(dc, x + 4, 10);
        LineTo(dc, x + 4, 11);
        LineTo(dc, x - 1, 16);
    }
}

void drawDateStrip(HDC dc, const TextReach& reach) {
    textIfVisible(dc, reach, 158, 297, game.floorLabel, 2);
    char text[PADDED_INTEGER_SIZE];
    formatPaddedInteger(game.year, text);
    textIfVisible(dc, reach, 46, 23, text, 4);
    formatPaddedInteger(game.quarter, text);
    textIfVisible(dc, reach, 83, 23, text, 1);
    static const char* const SUFFIXES[4] = {"st", "nd", "rd", "th"};
    if (game.quarter >= 1 && game.quarter <= 4)
        textIfVisible(dc, reach, 91, 23, SUFFIXES[game.quarter - 1], 2);
    if (RectVisible(dc, &FAST_FORWARD_MARK_AREA)) drawFastForwardMark(dc);
}

// Right-aligned at x = 310; the text is measured only when its widest form could show.
void drawValue(HDC dc, const TextReach& reach) {
    char text[DOLLARS_TEXT_SIZE];
    formatDollars(wholeDollars(game.companyValue), text);
    int length = int(std::strlen(text));
    RECT widest = textArea(reach, 310 - length * reach.widest, 23, length);
    if (!RectVisible(dc, &widest)) return;
    int width = LOWORD(GetTextExtent(dc, text, length));
    TextOut(dc, 310 - width, 23, text, length);
}

// The challenge's goal and the time left, on a white strip framed as the value's, in the small
// face of the company's name, over the sky right of the value.
void drawChallengeLine(HDC dc) {
    if (!challengeRun.active || !RectVisible(dc, &CHALLENGE_LINE_AREA)) return;
    char text[160];
    challengeLineText(text, sizeof text);
    RECT box = CHALLENGE_LINE_AREA;
    FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    HGDIOBJ previous = mainView().nameFont != 0 ? SelectObject(dc, mainView().nameFont) : 0;
    RECT inside = {int16_t(box.left + 4), int16_t(box.top + 1), int16_t(box.right - 3), int16_t(box.bottom - 1)};
    DrawText(dc, text, -1, &inside, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (previous != 0) SelectObject(dc, previous);
}

void drawOffices(HDC dc, HDC memory) {
    if (game.currentFloor < 0 || game.currentFloor > TOP_FLOOR_MAX) return;
    for (int slot = 0; slot < OFFICE_SLOT_COUNT; ++slot) {
        const OfficeSlot& office = game.offices[game.currentFloor][slot];
        const RECT& r = mainView().officeSlotRects[slot];
        if (office.furnishing == 0 || !RectVisible(dc, &r)) continue;
        // A furnishing or kind outside the tables (a damaged file) still shows an office.
        int kind = office.kind >= 0 && office.kind < OFFICE_KIND_COUNT ? office.kind : 0;
        int picture = office.furnishing >= 1 && office.furnishing <= FURNISHING_COUNT
                          ? office.furnishing - 1 : 0;
        drawPictureThrough(memory, dc, r.left, r.top, 53, 53, pictures().officePictures[kind][picture], 0, 0,
                           PAL_WHITE);
    }
}

// Two 3-pixel strips just outside the ends of the current floor's band.
void markCurrentFloor(HDC dc) {
    RECT band = mainView().floorRects[clampFloor(game.currentFloor)];
    RECT widened = band;
    InflateRect(&widened, 3, 0);
    InvertRect(dc, &widened);
    InvertRect(dc, &band);
}

// The widest name the plate holds, centred at x 427 between its edges at 372 and 479.
constexpr int NAME_ROOM = 100;

int nameWidth(HDC dc, const char* text, int length) { return LOWORD(GetTextExtent(dc, text, length)); }

// The name as it fits the plate: whole in the plate's face when it fits, else whole in the small
// bitmap face, else in the small face cut after the last letter that leaves room for an ellipsis,
// so that no letter is ever cut through. `fitted` receives the text, the return value its length;
// `useSmall` says whether the small face is needed (it is then selected).
int fitCompanyName(HDC dc, HFONT small, char* fitted, size_t room, bool* useSmall) {
    int length = int(strnlen(game.companyName, sizeof game.companyName));
    if (length >= int(room)) length = int(room) - 1;
    std::memcpy(fitted, game.companyName, size_t(length));
    fitted[length] = 0;
    *useSmall = false;
    if (small == 0 || nameWidth(dc, fitted, length) <= NAME_ROOM) return length;
    SelectObject(dc, small);
    *useSmall = true;
    if (nameWidth(dc, fitted, length) <= NAME_ROOM) return length;
    while (length > 0) {
        --length;
        while (length > 0 && fitted[length - 1] == ' ') --length;
        if (length + 4 > int(room)) continue;
        std::memcpy(fitted + length, "...", 4);
        if (nameWidth(dc, fitted, length + 3) <= NAME_ROOM) return length + 3;
    }
    std::memcpy(fitted, "...", 4);
    return 3;
}

void drawCompanyName(HDC dc, int top) {
    HGDIOBJ previous = mainView().nameFont != 0 ? SelectObject(dc, mainView().nameFont) : 0;
    // the small bitmap face, made only for a name too long for the plate's own face
    int full = int(strnlen(game.companyName, sizeof game.companyName));
    HFONT small = 0;
    if (nameWidth(dc, game.companyName, full) > NAME_ROOM) {
        LOGFONT lf{};
        lf.lfHeight = 11;
        lf.lfCharSet = ANSI_CHARSET;
        lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        std::strcpy(lf.lfFaceName, "Small Fonts");
        small = CreateFontIndirect(&lf);
    }
    char fitted[sizeof game.companyName + 4];
    bool useSmall = false;
    HGDIOBJ plateFont = small != 0 ? SelectObject(dc, mainView().nameFont != 0 ? mainView().nameFont : small) : 0;
    int length = fitCompanyName(dc, small, fitted, sizeof fitted, &useSmall);
    int width = nameWidth(dc, fitted, length);
    TextOut(dc, 427 - width / 2, top + (useSmall ? 5 : 4), fitted, length);
    if (plateFont != 0) SelectObject(dc, plateFont);
    if (small != 0) DeleteObject(small);
    if (previous != 0) SelectObject(dc, previous);
}

// The tower picture from its top down, the floor marker and the name, all clipped to the tower's
// outline above y = 320, so that none of them draws outside the tower's box.
void drawTower(HDC dc, HDC memory, int topFloor) {
    int top = buildingTopFor(topFloor);
    RECT box = {BUILDING_LEFT, int16_t(top), BUILDING_LEFT + BUILDING_WIDTH, SCENE_BOTTOM};
    if (!RectVisible(dc, &box)) return;
    selectTowerClip(dc, topFloor);
    drawPictureThrough(memory, dc, BUILDING_LEFT, top, BUILDING_WIDTH, BUILDING_HEIGHT,
                       pictures().buildingPicture, 0, 0, PAL_DARKCYAN);
    markCurrentFloor(dc);
    drawCompanyName(dc, top);
}

}  // namespace

int buildingTopFor(int topFloor) { return 282 - STOREY * clampFloor(topFloor); }

void paintMainWindow(HWND window) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    if (mainView().elevatorRidePending) playElevatorRide(dc);
    HDC memory = CreateCompatibleDC(dc);
    if (RectVisible(dc, &FLOOR_PICTURE_AREA))
        drawPictureThrough(memory, dc, 1, 20, 530, 300, pictures().floorPicture);
    SetBkMode(dc, TRANSPARENT);
    TextReach reach = textReach(dc);
    drawDateStrip(dc, reach);
    drawValue(dc, reach);
    drawChallengeLine(dc);
    InvertRect(dc, &mainView().selectedToolRect);
    InvertRect(dc, &mainView().stockGauge);
    InvertRect(dc, &mainView().ordersGauge);
    drawOffices(dc, memory);
    drawTower(dc, memory, clampFloor(game.topFloor));
    SetBkMode(dc, OPAQUE);
    DeleteDC(memory);
    EndPaint(window, &ps);
}

void forgetTowerClip() {
    if (towerClip != 0) DeleteObject(towerClip);
    towerClip = 0;
    towerClipFloor = -1;
}
