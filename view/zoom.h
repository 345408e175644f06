// The office zoom view: a modal close-up of one office's occupant at work, with the Workload and
// Efficiency gauges and one remark, by which the player judges the staffing and finds embezzlers.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "res/ids/strings_remarks.h"

constexpr int ZOOM_REMARK_SIZE = 256;

// Timers of the view's dialog.
enum : UINT { ZOOM_ANIMATION_TIMER = 1, ZOOM_GAUGE_TIMER = 2, ZOOM_TIMEOUT_TIMER = 3 };

// Where the view draws, in its client pixels.
constexpr RECT ZOOM_CLOSEUP = {4, 4, 309, 199};
constexpr int GAUGE_LEFT = 323, GAUGE_RIGHT = 357;
constexpr int WORKLOAD_BOTTOM = 95, EFFICIENCY_BOTTOM = 193;
constexpr POINT ZOOM_POINTER_HOLD = {110, 110};  // client point at which the hidden pointer is held

// Run-time values of the open view; none is saved.
struct ZoomView {
    int16_t zoomKind = 0;            // ZoomKind: the office's kind, or the thief
    int16_t workloadTop = WORKLOAD_BOTTOM;      // 30..95
    int16_t efficiencyTop = EFFICIENCY_BOTTOM;  // 128..193
    int16_t zoomFrame = 1;           // 1..5, the frame the next animation step shows
    POINT savedCursorPos = {0, 0};   // screen position of the pointer when the view opened
    char zoomRemark[ZOOM_REMARK_SIZE] = "";
};
// The one zoom view.
ZoomView& zoomView();

// The steps of the opening, each from the game state or the previous step's result.
int16_t zoomKindOf(int slot);           // slot of the current floor
int16_t workloadFor(int16_t kind);      // 65 is a full workload
int16_t workloadTopFor(int16_t workload);
int16_t efficiencyTopFor(int16_t workload);
int remarkFor(int16_t kind, int16_t workload, int16_t efficiency);  // from the two gauge tops

// The zoom tool on slot `slot` of the current floor; an empty slot (or one outside 0..15) does
// nothing. Runs "DIALOG_ZOOM" modally over the main window.
void openZoomView(int slot);

BOOL ZOOMPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
