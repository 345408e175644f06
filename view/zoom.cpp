// The office zoom view: the occupant's workload from the model's figures, the two gauges and the
// remark that follow from it, and the modal close-up that animates, shows the gauges once and
// closes at a key or button release or after ten seconds.
#include "view/zoom.h"

#include <cmath>

#include "dialogs/run_dialog.h"
#include "platform/win16.h"
#include "res/ids/dialog_zoom.h"
#include "sim/game_state.h"
#include "view/pictures.h"
#include "view/scene.h"

ZoomView& zoomView() {
    static ZoomView view;
    return view;
}

namespace {

constexpr UINT ANIMATION_MS = 100, GAUGE_MS = 100, TIMEOUT_MS = 10000;
constexpr double FULL_WORKLOAD = 65;

// Truncation toward zero into 16 bits. A divisor of 0 leaves the quotient at its limit: an
// infinite workload saturates (the occupant is swamped), 0 / 0 is no work at all.
int16_t truncateWorkload(double w) {
    if (std::isnan(w)) return 0;
    if (w >= 32767.0) return 32767;
    if (w <= -32768.0) return -32768;
    return int16_t(w);
}

double staff(int kind) { return double(game.staffCount[kind]); }

double managerWorkload() {
    return (staff(KIND_SELLER) + staff(KIND_ASSEMBLER) + staff(KIND_SHIPPER)) / (staff(KIND_MANAGER) + 1) * 13;
}

double sellerWorkload() { return double(game.rawDemand) / double(game.sellerCapacity) * FULL_WORKLOAD; }

double handled() { return double(game.workersOnJob) * double(game.orders); }

double assemblerWorkload() {
    return handled() / (staff(KIND_ASSEMBLER) * double(game.workerOutput)) * FULL_WORKLOAD;
}

double shipperWorkload() {
    double capacity = (100.0 - game.materialsShare) * 0.2 * staff(KIND_SHIPPER) * double(game.workerOutput);
    return handled() / capacity * FULL_WORKLOAD;
}

bool validSlot(int slot) {
    return slot >= 0 && slot < SLOTS_PER_FLOOR && game.currentFloor >= 0 && game.currentFloor < FLOOR_COUNT;
}

void drawFrame(HWND dialog) {
    if (zoomView().zoomFrame > 4) zoomView().zoomFrame = 1;
    HDC dc = GetDC(dialog);
    HBITMAP picture = 0;
    if (zoomView().zoomKind >= 0 && zoomView().zoomKind < ZOOM_KIND_COUNT) picture = pictures().zoomPictures[zoomView().zoomKind][zoomView().zoomFrame - 1];
    drawPicture(dc, ZOOM_CLOSEUP.left, ZOOM_CLOSEUP.top, ZOOM_CLOSEUP.right - ZOOM_CLOSEUP.left,
                ZOOM_CLOSEUP.bottom - ZOOM_CLOSEUP.top, picture);
    ReleaseDC(dialog, dc);
    ++zoomView().zoomFrame;
}

void drawGauges(HWND dialog) {
    HDC dc = GetDC(dialog);
    RECT efficiency = {GAUGE_LEFT, zoomView().efficiencyTop, GAUGE_RIGHT, EFFICIENCY_BOTTOM};
    RECT workload = {GAUGE_LEFT, zoomView().workloadTop, GAUGE_RIGHT, WORKLOAD_BOTTOM};
    InvertRect(dc, &efficiency);
    InvertRect(dc, &workload);
    ReleaseDC(dialog, dc);
    KillTimer(dialog, ZOOM_GAUGE_TIMER);
}

// The pointer is hidden and held still on one point of the view while it is open.
void holdPointer(HWND dialog) {
    ShowCursor(FALSE);
    GetCursorPos(&zoomView().savedCursorPos);
    POINT hold = ZOOM_POINTER_HOLD;
    ClientToScreen(dialog, &hold);
    RECT point = {hold.x, hold.y, int16_t(hold.x + 1), int16_t(hold.y + 1)};
    ClipCursor(&point);
}

void releasePointer() {
    ClipCursor(nullptr);
    SetCursorPos(zoomView().savedCursorPos.x, zoomView().savedCursorPos.y);
    ShowCursor(TRUE);
}

void openDialog(HWND dialog) {
    holdPointer(dialog);
    zoomView().zoomFrame = 1;
    SetDlgItemText(dialog, ZOOM_REMARK, zoomView().zoomRemark);
    SetTimer(dialog, ZOOM_ANIMATION_TIMER, ANIMATION_MS, nullptr);
    SetTimer(dialog, ZOOM_GAUGE_TIMER, GAUGE_MS, nullptr);
    SetTimer(dialog, ZOOM_TIMEOUT_TIMER, TIMEOUT_MS, nullptr);
}

void closeDialog(HWND dialog) {
    KillTimer(dialog, ZOOM_ANIMATION_TIMER);
    KillTimer(dialog, ZOOM_GAUGE_TIMER);
    KillTimer(dialog, ZOOM_TIMEOUT_TIMER);
    releasePointer();
    if (pictures().lowMemory) freeZoomFrames(zoomView().zoomKind);
    EndDialog(dialog, 1);
}

}  // namespace

int16_t zoomKindOf(int slot) {
    if (!validSlot(slot)) return ZOOM_MANAGER;
    const OfficeSlot& office = game.offices[game.currentFloor][slot];
    return office.embezzler ? int16_t(ZOOM_THIEF) : office.kind;
}

int16_t workloadFor(int16_t kind) {
    switch (kind) {
    case ZOOM_MANAGER: return truncateWorkload(managerWorkload());
    case ZOOM_SELLER: return truncateWorkload(sellerWorkload());
    case ZOOM_ASSEMBLER: return truncateWorkload(assemblerWorkload());
    case ZOOM_SHIPPER: return truncateWorkload(shipperWorkload());
    default: return 1;  // the thief, and any kind a damaged record may carry
    }
}

int16_t workloadTopFor(int16_t workload) {
    int top = WORKLOAD_BOTTOM - workload;
    if (top < 30) top = 30;
    if (top > WORKLOAD_BOTTOM) top = WORKLOAD_BOTTOM;
    return int16_t(top);
}

// The efficiency rises with the workload up to a full one and falls again beyond it: a top above
// the box is folded back down.
int16_t efficiencyTopFor(int16_t workload) {
    int top = EFFICIENCY_BOTTOM - workload;
    if (top < 1) top = 1;
    if (top < 128) top = 256 - top;
    if (top > EFFICIENCY_BOTTOM) top = EFFICIENCY_BOTTOM;
    return int16_t(top);
}

int remarkFor(int16_t kind, int16_t workload, int16_t efficiency) {
    if (kind == ZOOM_THIEF) return REMARK_INNOCENT;
    if (workload < 40 && efficiency < 147) return REMARK_NEED_HELP;
    if (workload > 62) return REMARK_BORED;
    if (workload < 40 && efficiency >= 160) return REMARK_NEW_JOB;
    if (workload < 40) return REMARK_STRESS;
    return REMARK_PLEASURE;
}

void openZoomView(int slot) {
    if (!validSlot(slot) || game.offices[game.currentFloor][slot].furnishing < 1) return;
    zoomView().zoomKind = zoomKindOf(slot);
    int16_t workload = workloadFor(zoomView().zoomKind);
    if (pictures().lowMemory) loadZoomFrames(zoomView().zoomKind);
    zoomView().workloadTop = workloadTopFor(workload);
    zoomView().efficiencyTop = efficiencyTopFor(workload);
    LoadString(app().instance, UINT(remarkFor(zoomView().zoomKind, zoomView().workloadTop, zoomView().efficiencyTop)), zoomView().zoomRemark, ZOOM_REMARK_SIZE);
    runDialog("DIALOG_ZOOM", app().mainWindow, ZOOMPROC);
}

BOOL ZOOMPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: openDialog(dialog); return TRUE;
    case WM_TIMER:
        if (wParam == ZOOM_ANIMATION_TIMER) drawFrame(dialog);
        else if (wParam == ZOOM_GAUGE_TIMER) drawGauges(dialog);
        else if (wParam == ZOOM_TIMEOUT_TIMER) closeDialog(dialog);
        return TRUE;
    case WM_KEYUP:
    case WM_LBUTTONUP: closeDialog(dialog); return TRUE;
    default: return FALSE;
    }
}
