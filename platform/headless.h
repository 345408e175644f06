// The test harness of the headless backend: a virtual clock, scripted input at client coordinates
// of a named window, reactions when a dialog opens, framebuffer capture, and running the program
// until a condition holds. A program that waits for input with nothing scripted and no timer left
// makes the run fail with HeadlessStall instead of hanging.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/types.h"

// Thrown out of the waiting call (GetMessage, a modal loop, a hold) when the program waits with
// nothing left to happen, or when a run passes its virtual time limit. what() says which windows
// were open and what the script still held.
struct HeadlessStall : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Selects the headless backend (if not yet) and resets every piece of layer state: windows,
// classes, timers, the queue, GDI objects, cursors, focus, capture, the script, the callbacks, the
// free-memory figure and the clock (back to 0). Registered resources stay. Call it at the start of
// every test.
void headlessReset();

// ---- The virtual clock, in milliseconds.
DWORD headlessNow();
void headlessSetClock(DWORD ms);
void headlessAdvance(DWORD ms);  // moves the clock on without running anything

// ---- The calendar time calendarSeconds reports (default: 1 January 1990, 00:00 UTC).
void headlessSetCalendar(DWORD secondsSince1970);

// ---- The user's data directory userDataDirectory reports (default: none, so no test touches the
// user's own files).
void headlessSetDataDirectory(const std::string& path);

// ---- The free-memory figure GetFreeSpace reports (default: 8 MB).
void headlessSetFreeMemory(DWORD bytes);

// ---- Finding windows. A target names a top-level window: a dialog by its template name (as the
// dialog manager records it), otherwise a window by its title. "" names the active window.
HWND headlessFindWindow(const std::string& target);
std::string headlessTemplateName(HWND hwnd);  // "" when the window has none
std::vector<HWND> headlessTopLevelWindows();  // in creation order, visible or not

// ---- Scripted input. Each action waits in the script until the program has nothing else to do
// (queue empty, nothing to paint, no timer due), after `delayMs` more virtual milliseconds, and
// until its target window exists. Then it is delivered as real input would be: the mouse message
// goes to the child window under the point (or the capture), keys to the focus.
// Coordinates are client pixels of the target's top-level window (negative y reaches the menu bar).
enum HeadlessButton { HEADLESS_LEFT = 0, HEADLESS_RIGHT = 1 };
void headlessClick(const std::string& target, int x, int y, DWORD delayMs = 0,
                   HeadlessButton button = HEADLESS_LEFT);  // move, down, up
void headlessDoubleClick(const std::string& target, int x, int y, DWORD delayMs = 0);
void headlessMouseMove(const std::string& target, int x, int y, DWORD delayMs = 0);
void headlessMouseDown(const std::string& target, int x, int y, DWORD delayMs = 0,
                       HeadlessButton button = HEADLESS_LEFT);
void headlessMouseUp(const std::string& target, int x, int y, DWORD delayMs = 0,
                     HeadlessButton button = HEADLESS_LEFT);
// Modifier flags for keys.
enum : unsigned { HEADLESS_SHIFT = 1, HEADLESS_CTRL = 2, HEADLESS_ALT = 4 };
void headlessKey(const std::string& target, UINT vk, unsigned modifiers = 0, DWORD delayMs = 0);
void headlessKeyDown(const std::string& target, UINT vk, unsigned modifiers = 0, DWORD delayMs = 0);
void headlessKeyUp(const std::string& target, UINT vk, unsigned modifiers = 0, DWORD delayMs = 0);
void headlessType(const std::string& target, const std::string& text, DWORD delayMs = 0);
// Chooses a menu command of the target's menu as the menu code would on a click (a grey item is
// refused by the menu code); without menu code, posts WM_COMMAND with the id.
void headlessMenuCommand(const std::string& target, UINT id, DWORD delayMs = 0);
// Runs fn when the script reaches this point (the program idle), e.g. to check a state mid-run.
void headlessCall(std::function<void()> fn, DWORD delayMs = 0);
// Asks the window to close as the native close button does (WM_SYSCOMMAND SC_CLOSE).
void headlessCloseWindow(const std::string& target, DWORD delayMs = 0);
size_t headlessPendingInput();  // actions still in the script
void headlessClearScript();

// ---- Reactions. fn runs each time a top-level window with this template name or title opens
// (for a dialog: once its controls exist and WM_INITDIALOG has run, before its modal loop). The
// reaction may script input or call into the window directly. `times` 0 means every time.
void headlessOnWindow(const std::string& nameOrTitle, std::function<void(HWND)> fn,
                      int times = 0);
void headlessClearReactions();

// ---- Running. Each returns true when it ended as asked, false when the limit of virtual time
// passed first (then nothing is thrown). A stall (nothing left to happen) throws HeadlessStall.
// The program's own code (WinMain, a modal dialog) runs its loops; these are for tests that
// drive windows they made themselves.
bool headlessRunUntil(const std::function<bool()>& done, DWORD virtualLimitMs = 3600000);
bool headlessRunFor(DWORD virtualMs);       // dispatches for that long, then returns true
bool headlessRunUntilQuit(int* exitCode = nullptr, DWORD virtualLimitMs = 3600000);
// Upper bound of virtual time for any wait of the program (default 48 hours): passing it throws
// HeadlessStall, so a program that never stops cannot hang a test.
void headlessSetTimeLimit(DWORD virtualMs);

// ---- Capture. The framebuffer of a top-level window as palette indices, row by row; `client`
// leaves out the non-client strip. Saving writes an 8-bit paletted BMP, or a paletted PNG when the
// name ends in ".png"; returns false on failure.
struct HeadlessImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    uint8_t at(int x, int y) const { return pixels[(size_t)y * width + x]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};
HeadlessImage headlessCapture(HWND hwnd, bool client = true);
// The whole screen as the display shows it: every visible window, their open menus, the desktop.
HeadlessImage headlessCaptureScreen();
bool headlessSaveImage(const HeadlessImage& image, const std::string& path);

// ---- Looking at what the layer shows.
HCURSOR headlessCurrentCursor();     // the cursor set last
int headlessCursorShowCount();       // the ShowCursor counter
POINT headlessCursorScreenPos();
size_t headlessPresentCount(HWND hwnd);  // how often the window was presented
DWORD headlessHeldMs();              // total virtual time spent in platformHold since the reset
