// The core's own shared state and the narrow interface its two backends implement. Private to the
// core (windows, messages, painting, GDI, cursors and the backends); other parts of the layer use
// platform/internal/core.h and draw.h.
#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend.h"
#include "platform/internal/clock.h"
#include "platform/internal/core.h"
#include "platform/internal/draw.h"

struct SoundLogEntry;

// ---- The backend interface. The backend is also the kernel's clock; the calendar is the real one
// unless the backend keeps its own.
struct Backend : KernelClock {
    virtual BackendKind kind() const = 0;
    DWORD calendarSeconds() override { return (DWORD)std::time(nullptr); }
    // Native windows of top-level windows.
    virtual void windowCreated(Window&) {}
    virtual void windowDestroyed(Window&) {}
    virtual void windowShown(Window&) {}   // visibility changed
    virtual void windowMoved(Window&) {}   // position or outer size changed
    virtual void windowTitled(Window&) {}
    virtual void windowOpened(HWND) {}   // a window is ready: a dialog filled, another shown
    virtual void soundCalled(const SoundLogEntry&) {}  // a wave or voice call, for the sound log
    virtual void traceLine(const char*) {}  // a line for a watching script (platform/trace.h)
    // Shows the composed screen; `changed` lists the screen rectangles that changed since the
    // last call (all of it the first time).
    virtual void presentScreen(const Surface& screen, const std::vector<RECT>& changed) {
        (void)screen;
        (void)changed;
    }
    // Hands pending input to the core without waiting.
    virtual void pollInput() {}
    // Waits until input arrives (handing it to the core) or, when hasDeadline, until the clock
    // reaches deadline. The headless backend delivers script actions or moves the clock here.
    virtual void wait(bool hasDeadline, DWORD deadline) = 0;
    virtual void hold(DWORD ms) = 0;
    virtual void cursorChanged() {}  // image or visibility
    virtual void cursorWarped() {}   // the layer moved the pointer (SetCursorPos, clipping)
    virtual void cursorClipped() {}
    // The user's data directory (platform/user_dirs.h); by default the XDG one.
    virtual std::string dataDirectory();
};
Backend* backend();  // never null: a backend is chosen on first use if none was
void setBackend(std::unique_ptr<Backend> b);
std::unique_ptr<Backend> takeBackend();  // the current one, leaving none

// ---- Input from a backend, at framebuffer pixels of a top-level window.
void inputMouseMove(Window* top, int x, int y);
void inputMouseButton(Window* top, int x, int y, int button, bool down);  // 0 left, 1 right
void inputKey(Window* top, UINT vk, bool down);
void inputKeyStateOnly(UINT vk, bool down);  // the key state changes, no message is sent
void inputChar(Window* top, unsigned ch);
void inputClose(Window* top);
// The desktop asks the program to end (the native window's close button, a log-out): the
// desktop window is asked to close whether a dialog is open or not. False when there is no such
// window yet, and the program should then end at once.
bool inputCloseRequest();

// The screen of the display the program was made for: what its main window leaves inside the
// desktop's frame (menu bar and client area). The dialogs before the main window are centred on it.
constexpr int SCREEN_WIDTH = 531, SCREEN_HEIGHT = 340;
// What the desktop's caption and sizing border took from a framed window's outer size.
constexpr int DESKTOP_FRAME_LEFT = 4, DESKTOP_FRAME_TOP = 21, DESKTOP_FRAME_RIGHT = 5,
              DESKTOP_FRAME_BOTTOM = 4;
// The desktop colour around and under the windows.
constexpr uint8_t DESKTOP_INDEX = PAL_DARKCYAN;

// Composes the screen rectangles that changed and hands them to the backend.
void presentScreen();

// ---- Shared core state.
struct Timer {
    HWND hwnd;
    UINT id;
    UINT interval;
    DWORD due;
    TIMERPROC_FN proc;
};

struct CoreState {
    std::unordered_map<HWND, std::unique_ptr<Window>> windows;
    std::vector<HWND> topLevels;  // creation order
    std::vector<std::unique_ptr<WindowClassInfo>> classes;
    HWND nextWindowHandle = 0x0100;
    std::deque<MSG> queue;
    bool quit = false;
    int quitCode = 0;
    std::vector<Timer> timers;
    UINT nextAutoTimerId = 0x7F00;
    HWND focus = 0, active = 0, capture = 0;
    // The press in progress: the window that took the button-down gets the motion and the
    // matching button-up until the button comes up (0 while no button is down). A press whose
    // window closed, or that was refused, is spent: its release reaches nobody.
    HWND pressWindow = 0;
    int pressButton = -1;
    bool pressSpent = false;
    // The last click that closed its window: a second press close to it in place and time (the
    // rest of a double click) is spent too.
    DWORD spentClickTime = 0;
    POINT spentClickPos{0, 0};
    bool spentClickKnown = false;
    // The screen (screen.cpp) and the screen pixels to compose and show again.
    Surface screen;
    DamageList screenDamage;
    // A window being moved by its caption, and where in it the pointer holds it.
    HWND moving = 0;
    POINT moveGrab{0, 0};
    uint8_t keyDown[256] = {};
    POINT cursorPos{0, 0};  // screen pixels
    bool cursorClip = false;
    RECT cursorClipRect{};
    HCURSOR cursor = 0;
    int cursorShowCount = 0;
    DWORD lastMessageTime = 0;
    POINT lastMessagePos{0, 0};
    int sendDepth = 0;
    uint64_t geometryGeneration = 1;  // bumped whenever a window moves, shows, hides or goes
    NonClientHooks hooks;
    // Double clicks.
    HWND lastClickWindow = 0;
    DWORD lastClickTime = 0;
    POINT lastClickPos{0, 0};
    int lastClickButton = -1;
    DWORD freeMemoryOverride = 0;
    bool freeMemorySet = false;
    std::vector<void (*)()> resetHooks;
};
CoreState& core();

// Handles: windows take 16-bit numbers (they travel in the low word of WM_COMMAND's lParam),
// everything else 32-bit numbers from 0x10000 up, never reused.
HANDLE allocateObjectHandle();

// Paint bookkeeping.
void invalidateWindowRegion(Window* w, const Region& clientRegion, bool erase, bool children);
Window* findWindowToPaint();
LRESULT sendPaint(HWND hwnd);  // WM_PAINT now; validates when the handler did not
bool anyTimerDue(DWORD now);
bool nextTimerDue(DWORD* due);
void destroyAllWindowsForReset();
void resetGdiState();
void resetCursorState();
void resetMessageState();
void notifyTopLevelShown(Window* w);

// GDI pieces the window code needs.
HBRUSH classBackgroundBrush(const Window* w);
bool brushIndex(HBRUSH brush, uint8_t* index);  // false for a null brush or a bad handle
void releaseAllDCsOf(HWND hwnd);

// The pixels of a loaded bitmap, for the cursor code and the harness.
Surface* bitmapSurface(HBITMAP bitmap);
// Decodes a BMP file image into palette indices; false when it is not a readable BMP.
bool decodeBmp(const unsigned char* data, size_t size, Surface* out);

// Cursors (cursor.cpp): a system cursor by its IDC_ number, or a program cursor's image in
// palette indices with index 13 transparent.
struct CursorInfo {
    int systemId = 0;  // 32512... for system cursors, 0 for program cursors
    Surface image;
    int hotX = 0, hotY = 0;
};
const CursorInfo* cursorInfo(HCURSOR cursor);
bool cursorVisible();  // the show counter is >= 0 and a cursor is set
