// What the other parts of the layer (dialog manager, controls, menus, message boxes, sound, files)
// need from the core: the window object and its framebuffer, message fetching for modal loops,
// holding, the non-client strip hook for the menu bar, and notices to the test harness.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/hints.h"
#include "platform/user.h"
#include "platform/internal/region.h"

// A framebuffer of palette indices, one byte a pixel, row by row.
struct Surface {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    void resize(int w, int h, uint8_t fill = 0);
    uint8_t* row(int y) { return pixels.data() + (size_t)y * width; }
};

// A short list of changed rectangles: a new one that overlaps a kept one much is merged into it,
// and when the list grows past its limit the two that waste least when joined are merged.
struct DamageList {
    std::vector<RECT> rects;
    void add(int left, int top, int right, int bottom);
    void add(const RECT& r) { add(r.left, r.top, r.right, r.bottom); }
    void clear() { rects.clear(); }
    bool empty() const { return rects.empty(); }
};

// Data another part of the layer hangs on a window (a dialog's state, a control's state). The
// core deletes it after WM_NCDESTROY.
struct WindowExtension {
    virtual ~WindowExtension() = default;
};

struct WindowClassInfo;

struct Window {
    HWND hwnd = 0;
    const WindowClassInfo* windowClass = nullptr;
    WNDPROC_FN proc = nullptr;
    DWORD style = 0, exStyle = 0;
    std::string title;
    HWND parent = 0;  // child windows
    HWND owner = 0;   // top-level windows
    int id = 0;       // child windows: the control id
    HMENU menu = 0;   // top-level windows: for the menu code
    HINSTANCE instance = 0;
    // A child's rectangle is in its parent's client pixels; a top-level window's in screen pixels
    // (its outer size: non-client strip plus client area).
    int x = 0, y = 0, width = 0, height = 0;
    // Non-client insets of a top-level window (the menu bar is the top one).
    int ncLeft = 0, ncTop = 0, ncRight = 0, ncBottom = 0;
    std::vector<HWND> children;  // creation order; later ones lie on top
    Region update;               // client pixels
    bool updateErase = false;
    unsigned validations = 0;    // counts BeginPaint and ValidateRect/Rgn calls
    bool visible = false;
    bool enabled = true;
    bool destroying = false;
    std::vector<uint8_t> extraBytes;
    LONG userData = 0;
    std::unique_ptr<WindowExtension> extension;
    std::string templateName;  // set by the dialog manager
    HintSource hintSource = nullptr;
    // Top-level windows only:
    std::unique_ptr<Surface> surface;
    bool surfaceDirty = false;   // something was drawn since the window was last presented
    DamageList damage;           // framebuffer pixels drawn since then
    // A picture lying over the window that is not part of it (an open menu's popup): window
    // pixels, with pixels of its own, shown above the window and dropped without touching it.
    std::unique_ptr<Surface> overlay;
    RECT overlayRect{0, 0, 0, 0};
    bool openedNotified = false;
    size_t presentCount = 0;
    void* native = nullptr;  // the backend's window

    bool isChild() const { return (style & WS_CHILD) != 0; }
    int clientWidth() const { return isChild() ? width : width - ncLeft - ncRight; }
    int clientHeight() const { return isChild() ? height : height - ncTop - ncBottom; }
};

// nullptr for a handle that was never made or whose window is gone.
Window* windowFromHandle(HWND hwnd);
Window* topLevelOf(Window* window);
std::vector<HWND> allTopLevelWindows();  // creation order
// Where the client area's (0, 0) lies in the top-level framebuffer.
POINT clientOriginInSurface(Window* window);
// The client area in framebuffer pixels, cut to every ancestor's client area.
Region visibleClientRegion(Window* window);
void visibleClientRegion(Window* window, Region& into);  // the same into a region's storage
void markSurfaceDirty(Window* top);  // the whole framebuffer needs presenting
void markSurfaceDirtyRect(Window* top, int left, int topY, int right, int bottom);

// ---- The screen: every visible top-level window (creation order, later ones on top) and their
// overlays composed into one surface of palette indices, over a plain desktop colour.
int screenWidth();
int screenHeight();
const Surface& screenSurface();
// Screen pixels whose composition may have changed (a window moved, hid or went).
void damageScreen(int left, int top, int right, int bottom);
// The overlay of a top-level window: `rect` in window pixels, the pixels left as they were when
// the rectangle did not change. Drawing goes through overlayDC.
Surface* showOverlay(HWND hwnd, const RECT& rect);
void hideOverlay(HWND hwnd);
HDC overlayDC(HWND hwnd);  // window pixels; release with ReleaseDC(hwnd, dc)
// The window framed by the desktop (a top-level window with a sizing frame: the main window), or
// null before there is one. The display shows it; its title is the program's.
Window* desktopWindow();

// ---- Hover hints (platform/hints.h): what input tells them, and what the message loop asks.
void hintPointerMoved(Window* top, int x, int y);  // window pixels of top
void hintInput();                                  // a key or a click
// Shows the hint whose rest is over; gives the time it is due (true) while one waits.
bool hintDue(DWORD* due);

// ---- Messages for modal loops (dialogs, message boxes, menus).
// Fetches the next message as GetMessage does, waiting when nothing is ready. WM_QUIT is never
// returned here and stays pending for the program's own loop.
void fetchMessage(MSG* msg);
// Runs messages (translate + dispatch, after `filter` when given: a filter answering true has
// handled the message) until `done` holds; `done` is checked before each message. Nests freely:
// timers and paints of every window keep being dispatched. WM_QUIT stays pending (see
// quitPending) and does not end the loop on its own.
void runModalLoop(const std::function<bool()>& done,
                  const std::function<bool(MSG&)>& filter = nullptr);
bool quitPending();
int quitExitCode();

// platformHold (platform/user.h) presents what has been drawn and waits.
// Presents every window drawn into since it was last presented.
void presentDirtyWindows();

// ---- The non-client strip of top-level windows (the menu bar lives in it). One table for the
// whole layer, set by the menu code.
struct NonClientHooks {
    // A top-level window was made: `menu` is the menu handle given to CreateWindow, `classMenu`
    // the class's menu name (either may be 0). Called before WM_NCCREATE; the hook may call
    // setNonClientTop so that WM_CREATE already sees the final client size.
    void (*created)(HWND hwnd, HMENU menu, LPCSTR classMenu) = nullptr;
    // Paints the strip: hdc covers the whole window (GetWindowDC), the strip is y < ncTop.
    void (*paint)(HWND hwnd, HDC windowDC) = nullptr;
    // WM_NCMOUSEMOVE, WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_NCLBUTTONDBLCLK at window pixels.
    void (*mouse)(HWND hwnd, UINT message, int x, int y) = nullptr;
    // WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCHAR reaching DefWindowProc of a top-level window (Alt
    // combinations and F10). Answer true when handled.
    bool (*key)(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) = nullptr;
    // The harness chooses a menu command; answer false when it cannot be chosen (grey, absent).
    bool (*command)(HWND hwnd, UINT id) = nullptr;
    // The window is being destroyed (after WM_DESTROY).
    void (*destroyed)(HWND hwnd) = nullptr;
};
void setNonClientHooks(const NonClientHooks& hooks);
const NonClientHooks& nonClientHooks();
// Sets the height of the strip above the client area; the outer size stays, the client area
// changes (WM_SIZE is sent) and the whole window is repainted.
void setNonClientTop(HWND hwnd, int pixels);
void setNonClientInsets(HWND hwnd, int left, int top, int right, int bottom);
void redrawNonClient(HWND hwnd);  // sends WM_NCPAINT now

// ---- The test harness.
// Records the template a dialog was made from, so scripts can name it.
void setWindowTemplateName(HWND hwnd, const char* name);
// Tells the harness a window is open and ready for input (the dialog manager calls it after
// WM_INITDIALOG, message boxes once built). The core calls it itself for other top-level windows
// the first time they are shown.
void notifyWindowOpened(HWND hwnd);
// Functions the headless reset calls (after all windows are gone), so every part of the layer can
// drop its state between tests.
void addResetHook(void (*fn)());

// ---- Classes. Classes registered with CS_GLOBALCLASS (the layer's controls and dialogs) survive
// a headless reset; the others are removed with the windows.
struct WindowClassInfo {
    std::string name;
    WNDCLASS wc{};
    std::string menuName;  // copy of wc.lpszMenuName when it is a name
};
const WindowClassInfo* findWindowClass(LPCSTR name);
