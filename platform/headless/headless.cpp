// The headless backend and its test harness: a virtual clock that jumps to the next timer or
// scripted input when the program waits, the input script, reactions to opened windows, runs with
// limits, framebuffer capture and BMP output.
#include "platform/headless.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <deque>
#include <sstream>
#include <strings.h>

#include "platform/checksum.h"
#include "platform/headless_sound.h"
#include "platform/internal/gdi_state.h"

// Runs a program with no display by turning every wait into a step of a virtual clock. The harness
// calls append actions to a script in the shared HeadlessState, and HeadlessBackend::wait delivers
// the front action, moves the clock or throws a stall, one step per call. The run functions pump
// messages for tests that have no loop of their own, and look at the next event time first so that
// they can stop at their limit. Window openings come back through headlessWindowOpened to the
// registered reactions. Captures copy palette indices out of the surfaces, and the encoders write
// them as BMP or PNG bytes.
void headlessWindowOpened(HWND hwnd);
std::vector<SoundLogEntry>& soundLogEntries();  // headless_sound.cpp

namespace {

enum class ActionKind { MOVE, DOWN, UP, CLICK, DOUBLECLICK, KEYDOWN, KEYUP, KEY, TYPE, MENU, CALL,
                        CLOSE };

// One record serves every kind of action, and deliver reads just the fields that its kind needs.
struct Action {
    ActionKind kind;
    std::string target;
    // Client pixels of the target window; deliver adds the non-client offset.
    int x = 0, y = 0;
    int button = 0;
    // The key code, or the command id for a MENU action.
    UINT vk = 0;
    unsigned modifiers = 0;
    std::string text;
    std::function<void()> fn;
    // Counted from the moment the action is first seen at the front of the script, not from when
    // it was queued.
    DWORD delay = 0;
    bool timed = false;  // readyAt is set
    DWORD readyAt = 0;
};

struct Reaction {
    std::string name;
    std::function<void(HWND)> fn;
    int remaining;  // 0: for ever
};

struct HeadlessState {
    DWORD now = 0;
    // A point on the virtual clock, not a duration: 172,800,000 ms after zero.
    DWORD timeLimit = 48u * 3600u * 1000u;
    DWORD calendar = 631152000u;  // 1 January 1990
    DWORD heldMs = 0;
    std::string dataDirectory;  // none unless a test gives one
    std::deque<Action> script;
    std::vector<Reaction> reactions;
};

HeadlessState& hs() {
    static HeadlessState s;
    return s;
}

// Prefers the template name to the title, as headlessFindWindow does, so the message shows the
// names that a script can use.
std::string describeWindow(HWND h) {
    Window* w = windowFromHandle(h);
    if (w == nullptr) return "?";
    std::ostringstream o;
    o << "\"" << (w->templateName.empty() ? w->title : w->templateName) << "\""
      << (w->visible ? "" : " (hidden)") << (w->enabled ? "" : " (disabled)");
    return o.str();
}

std::string describeState(const std::string& why) {
    std::ostringstream o;
    o << "headless: " << why << " at virtual time " << hs().now << " ms. Open windows:";
    if (core().topLevels.empty()) o << " none";
    for (HWND h : core().topLevels) o << " " << describeWindow(h);
    o << ". Timers: " << core().timers.size() << ". Script actions left: " << hs().script.size();
    if (!hs().script.empty()) o << " (next for \"" << hs().script.front().target << "\")";
    return o.str();
}

// Does not return, so callers need no code after it. The text is built before the throw, while the
// windows and the script are still as they were.
[[noreturn]] void stall(const std::string& why) { throw HeadlessStall(describeState(why)); }

// How long a scripted action, once due, waits for its target window to open. A dialog the
// program opens late in a run (a year-end statement) opens well within it; a window that has
// closed for good would otherwise be waited for as long as any timer keeps running.
constexpr DWORD TARGET_WAIT_MS = 10u * 60u * 1000u;

// The virtual time `ms` after `from`. The clock compares times by their signed difference, so a
// span of more than 2^31 ms would read as the past: it is held to the longest one that works.
DWORD later(DWORD from, DWORD ms) { return from + (ms > (DWORD)INT32_MAX ? (DWORD)INT32_MAX : ms); }

void advanceTo(DWORD t) {
    HeadlessState& s = hs();
    // The signed difference keeps the order right across a wrap of the 32-bit clock. A time that
    // is not ahead is ignored, so waiting cannot turn the clock back.
    if ((int32_t)(t - s.now) <= 0) return;
    if ((int32_t)(t - s.timeLimit) > 0) {
        // The clock is set to the limit first, so that the message reports that time.
        s.now = s.timeLimit;
        stall("the virtual time limit passed");
    }
    s.now = t;
}

Window* targetWindow(const std::string& target) { return windowFromHandle(headlessFindWindow(target)); }

UINT vkForChar(char c) {
    // The character functions of the C library need a non-negative value, and char may be signed.
    unsigned char u = (unsigned char)c;
    if (std::isalpha(u)) return (UINT)std::toupper(u);
    if (std::isdigit(u)) return u;
    if (c == ' ') return VK_SPACE;
    // 0 means that no key is known for the character; TYPE then sends the character alone.
    return 0;
}

void pressModifiers(Window* top, unsigned mods, bool down) {
    if (mods & HEADLESS_SHIFT) inputKey(top, VK_SHIFT, down);
    if (mods & HEADLESS_CTRL) inputKey(top, VK_CONTROL, down);
    if (mods & HEADLESS_ALT) inputKey(top, VK_MENU, down);
}

// The character a key gives when pressed alone (or with Shift).
unsigned charOfKey(UINT vk, unsigned mods) {
    // Control and Alt combinations give no character, so a KEY action sends just the key messages.
    if (mods & (HEADLESS_CTRL | HEADLESS_ALT)) return 0;
    if (vk >= 'A' && vk <= 'Z') return (mods & HEADLESS_SHIFT) ? vk : vk - 'A' + 'a';
    if (vk >= '0' && vk <= '9') return vk;
    if (vk == VK_SPACE) return ' ';
    return 0;
}

// For every kind but CALL the top window must exist, which wait ensures before it takes the action
// off the script.
void deliver(Action& a, Window* top) {
    // Turns client pixels into pixels of the whole window. With ncTop at 40, a y of -10 becomes
    // 30, which lies in the strip above the client area.
    int fx = a.x + (top ? top->ncLeft : 0), fy = a.y + (top ? top->ncTop : 0);
    switch (a.kind) {
    case ActionKind::MOVE: inputMouseMove(top, fx, fy); break;
    case ActionKind::DOWN:
        // The move comes first so that the pointer is already at the place where the button goes
        // down.
        inputMouseMove(top, fx, fy);
        inputMouseButton(top, fx, fy, a.button, true);
        break;
    case ActionKind::UP: inputMouseButton(top, fx, fy, a.button, false); break;
    case ActionKind::CLICK:
        inputMouseMove(top, fx, fy);
        inputMouseButton(top, fx, fy, a.button, true);
        inputMouseButton(top, fx, fy, a.button, false);
        break;
    case ActionKind::DOUBLECLICK:
        inputMouseMove(top, fx, fy);
        // Both presses happen at the same virtual time, since the clock does not move during a
        // delivery.
        for (int i = 0; i < 2; ++i) {
            inputMouseButton(top, fx, fy, 0, true);
            inputMouseButton(top, fx, fy, 0, false);
        }
        break;
    case ActionKind::KEYDOWN:
        pressModifiers(top, a.modifiers, true);
        inputKey(top, a.vk, true);
        break;
    case ActionKind::KEYUP:
        // The key is released before its modifiers, the mirror of KEYDOWN.
        inputKey(top, a.vk, false);
        pressModifiers(top, a.modifiers, false);
        break;
    case ActionKind::KEY: {
        pressModifiers(top, a.modifiers, true);
        inputKey(top, a.vk, true);
        // The character comes between press and release, after the modifiers have gone down.
        if (unsigned ch = charOfKey(a.vk, a.modifiers)) inputChar(top, ch);
        inputKey(top, a.vk, false);
        pressModifiers(top, a.modifiers, false);
        break;
    }
    case ActionKind::TYPE:
        // Sent byte by byte, all within one delivery. Shift is not pressed for capitals: 'A' sends
        // the same key as 'a' but its own character.
        for (char c : a.text) {
            UINT vk = vkForChar(c);
            if (vk) inputKey(top, vk, true);
            inputChar(top, (unsigned char)c);
            if (vk) inputKey(top, vk, false);
        }
        break;
    case ActionKind::MENU:
        // The hook gets the command when one is installed; otherwise it goes through the message
        // queue.
        if (core().hooks.command) core().hooks.command(top->hwnd, a.vk);
        else PostMessage(top->hwnd, WM_COMMAND, a.vk, 0);
        break;
    case ActionKind::CALL:
        if (a.fn) a.fn();
        break;
    case ActionKind::CLOSE:
        // The main window's close button is the native window's: it asks even under a dialog.
        if (top != nullptr && top == desktopWindow()) inputCloseRequest();
        else inputClose(top);
        break;
    }
}

bool needsTarget(const Action& a) { return a.kind != ActionKind::CALL; }

// The time at which the script's next action may go, if it is waiting for the clock.
void armHead() {
    HeadlessState& s = hs();
    if (s.script.empty()) return;
    Action& a = s.script.front();
    // The time is fixed once. wait and nextEventTime both come here repeatedly, and computing it
    // anew would keep pushing the action back. An action with a delay of 500 first seen at 2000 is
    // due at 2500.
    if (!a.timed) {
        a.timed = true;
        a.readyAt = s.now + a.delay;
    }
}

Action makeAction(ActionKind kind, const std::string& target) {
    Action a;
    a.kind = kind;
    a.target = target;
    return a;
}

void queueAction(Action a) { hs().script.push_back(std::move(a)); }

void queueMouseAction(ActionKind kind, const std::string& target, int x, int y, DWORD delayMs, int button = 0) {
    Action a = makeAction(kind, target);
    a.x = x; a.y = y; a.delay = delayMs; a.button = button;
    queueAction(std::move(a));
}

void queueKeyAction(ActionKind kind, const std::string& target, UINT vk, unsigned modifiers, DWORD delayMs) {
    Action a = makeAction(kind, target);
    a.vk = vk; a.modifiers = modifiers; a.delay = delayMs;
    queueAction(std::move(a));
}

struct HeadlessBackend : Backend {
    BackendKind kind() const override { return BackendKind::HEADLESS; }
    DWORD now() override { return hs().now; }
    DWORD calendarSeconds() override { return hs().calendar; }
    std::string dataDirectory() override { return hs().dataDirectory; }
    void windowOpened(HWND hwnd) override { headlessWindowOpened(hwnd); }
    void soundCalled(const SoundLogEntry& entry) override { soundLogEntries().push_back(entry); }

    // Takes a single step and returns, so that the caller can look at its queue and timers before
    // waiting again. Script actions are taken strictly in order: one that is not due, or whose
    // window is missing, holds up all those behind it.
    void wait(bool hasDeadline, DWORD deadline) override {
        HeadlessState& s = hs();
        DWORD now = s.now;
        if (!s.script.empty()) {
            armHead();
            Action& a = s.script.front();
            Window* top = needsTarget(a) ? targetWindow(a.target) : nullptr;
            bool ready = (int32_t)(now - a.readyAt) >= 0;
            if (ready && (top != nullptr || !needsTarget(a))) {
                // Taken out of the script before delivery, because delivering may run program code
                // that waits again, queues actions or clears the script.
                Action act = std::move(s.script.front());
                s.script.pop_front();
                deliver(act, top);
                return;
            }
            // The action comes before the deadline, so the clock jumps to it and the next call
            // delivers it. When both fall on the same time the deadline goes first.
            if (!ready && (!hasDeadline || (int32_t)(a.readyAt - deadline) < 0)) {
                advanceTo(a.readyAt);
                return;
            }
            // Either the action is later than the deadline, or it is due but its window is
            // missing; a timer may still open that window, for up to TARGET_WAIT_MS. An action due
            // at 1000 is given up at 601,000, or at once when there is no deadline.
            if (hasDeadline && (!ready || now - a.readyAt < TARGET_WAIT_MS)) {
                advanceTo(deadline);
                return;
            }
            stall("the script waits for window \"" + a.target + "\", which is not open");
        }
        if (hasDeadline) {
            advanceTo(deadline);
            return;
        }
        stall("the program waits for input with nothing scripted and no timer left");
    }

    // Moves the clock without delivering script actions. If that passes the time limit, the throw
    // leaves heldMs without this span.
    void hold(DWORD ms) override {
        advanceTo(hs().now + ms);
        hs().heldMs += ms;
    }
};

}  // namespace

// Sets a fixed free-memory figure of 8,388,608 bytes, so that a run does not depend on the
// machine.
std::unique_ptr<Backend> makeHeadlessBackend() {
    core().freeMemorySet = true;
    core().freeMemoryOverride = 8u << 20;
    return std::make_unique<HeadlessBackend>();
}

void headlessWindowOpened(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return;
    // Copied because a reaction may close the window, after which w must not be used.
    std::string name = w->templateName, title = w->title;
    auto& list = hs().reactions;
    // Goes by index, since a reaction may register others and so move the vector's storage.
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].name != name && list[i].name != title) continue;
        // Copied before the entry can be erased, and so that the function stays alive if it
        // changes the list while it runs.
        std::function<void(HWND)> fn = list[i].fn;
        // A count of 1 drops to 0 and the entry goes; an entry that starts at 0 skips this test
        // and stays.
        if (list[i].remaining > 0 && --list[i].remaining == 0) {
            list.erase(list.begin() + (long)i);
            // The next entry has moved into this slot. At index 0 the unsigned value wraps and the
            // loop's increment brings it back to 0.
            --i;
        }
        // An earlier reaction in this loop may have closed the window.
        if (!IsWindow(hwnd)) return;
        fn(hwnd);
    }
}

// ---- The harness API.

void headlessReset() {
    selectHeadlessBackend();
    HeadlessState& s = hs();
    // The script and reactions go before the windows, so that nothing left from the last test can
    // act during the teardown.
    s.script.clear();
    s.reactions.clear();
    soundLogEntries().clear();
    destroyAllWindowsForReset();
    resetMessageState();
    resetGdiState();
    resetCursorState();
    CoreState& c = core();
    c.hooks = NonClientHooks{};
    c.freeMemorySet = true;
    c.freeMemoryOverride = 8u << 20;
    ++c.geometryGeneration;
    // Runs over a copy of the list, so a hook may change the list itself.
    for (auto fn : std::vector<void (*)()>(c.resetHooks)) fn();
    // Hooks may have made windows or messages of their own; the test starts from nothing.
    resetMessageState();
    // Set after the hooks, so that whatever they did to the clock is undone as well.
    s.now = 0;
    s.heldMs = 0;
    s.timeLimit = 48u * 3600u * 1000u;
    s.calendar = 631152000u;
    s.dataDirectory.clear();
}

DWORD headlessNow() { return hs().now; }
// Sets the clock directly: unlike advanceTo it may go back, and it does not check the time limit.
void headlessSetClock(DWORD ms) { hs().now = ms; }
void headlessAdvance(DWORD ms) { hs().now += ms; }
void headlessSetCalendar(DWORD seconds) { hs().calendar = seconds; }
void headlessSetDataDirectory(const std::string& path) { hs().dataDirectory = path; }

void headlessSetFreeMemory(DWORD bytes) {
    core().freeMemorySet = true;
    core().freeMemoryOverride = bytes;
}

HWND headlessFindWindow(const std::string& target) {
    CoreState& c = core();
    if (target.empty()) return GetActiveWindow();
    // The newest window of that name wins: a dialog opened over another of the same name.
    for (auto it = c.topLevels.rbegin(); it != c.topLevels.rend(); ++it) {
        Window* w = windowFromHandle(*it);
        // All windows are tried by template name before any title is looked at, so a dialog wins
        // over a newer window whose title is the same.
        if (w != nullptr && !w->templateName.empty() && w->templateName == target) return *it;
    }
    for (auto it = c.topLevels.rbegin(); it != c.topLevels.rend(); ++it) {
        Window* w = windowFromHandle(*it);
        if (w != nullptr && w->title == target) return *it;
    }
    return 0;
}

std::string headlessTemplateName(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    return w ? w->templateName : std::string();
}

std::vector<HWND> headlessTopLevelWindows() { return core().topLevels; }

void headlessClick(const std::string& target, int x, int y, DWORD delayMs, HeadlessButton button) {
    queueMouseAction(ActionKind::CLICK, target, x, y, delayMs, button);
}
void headlessDoubleClick(const std::string& target, int x, int y, DWORD delayMs) {
    queueMouseAction(ActionKind::DOUBLECLICK, target, x, y, delayMs);
}
void headlessMouseMove(const std::string& target, int x, int y, DWORD delayMs) {
    queueMouseAction(ActionKind::MOVE, target, x, y, delayMs);
}
void headlessMouseDown(const std::string& target, int x, int y, DWORD delayMs, HeadlessButton button) {
    queueMouseAction(ActionKind::DOWN, target, x, y, delayMs, button);
}
void headlessMouseUp(const std::string& target, int x, int y, DWORD delayMs, HeadlessButton button) {
    queueMouseAction(ActionKind::UP, target, x, y, delayMs, button);
}
void headlessKey(const std::string& target, UINT vk, unsigned modifiers, DWORD delayMs) {
    queueKeyAction(ActionKind::KEY, target, vk, modifiers, delayMs);
}
void headlessKeyDown(const std::string& target, UINT vk, unsigned modifiers, DWORD delayMs) {
    queueKeyAction(ActionKind::KEYDOWN, target, vk, modifiers, delayMs);
}
void headlessKeyUp(const std::string& target, UINT vk, unsigned modifiers, DWORD delayMs) {
    queueKeyAction(ActionKind::KEYUP, target, vk, modifiers, delayMs);
}
void headlessType(const std::string& target, const std::string& text, DWORD delayMs) {
    Action a = makeAction(ActionKind::TYPE, target);
    a.text = text; a.delay = delayMs;
    queueAction(std::move(a));
}
void headlessMenuCommand(const std::string& target, UINT id, DWORD delayMs) {
    Action a = makeAction(ActionKind::MENU, target);
    // The command id travels in the vk field, where deliver's MENU case reads it.
    a.vk = id; a.delay = delayMs;
    queueAction(std::move(a));
}
void headlessCall(std::function<void()> fn, DWORD delayMs) {
    // The empty target is not looked up, because needsTarget exempts CALL.
    Action a = makeAction(ActionKind::CALL, "");
    a.fn = std::move(fn); a.delay = delayMs;
    queueAction(std::move(a));
}
void headlessCloseWindow(const std::string& target, DWORD delayMs) {
    Action a = makeAction(ActionKind::CLOSE, target);
    a.delay = delayMs;
    queueAction(std::move(a));
}
size_t headlessPendingInput() { return hs().script.size(); }
void headlessClearScript() { hs().script.clear(); }

void headlessOnWindow(const std::string& nameOrTitle, std::function<void(HWND)> fn, int times) {
    // A negative count is treated as 0 and so means every time.
    hs().reactions.push_back(Reaction{nameOrTitle, std::move(fn), times < 0 ? 0 : times});
}
void headlessClearReactions() { hs().reactions.clear(); }

namespace {

// When the program would wait next: the due timer or the script's next action. False when
// nothing is left to happen.
bool nextEventTime(DWORD* t) {
    // Moves nothing itself, so run can compare the time with its limit before it lets the clock
    // jump.
    HeadlessState& s = hs();
    DWORD due = 0;
    bool hasTimer = nextTimerDue(&due);
    if (!s.script.empty()) {
        armHead();
        Action& a = s.script.front();
        // An action whose window is missing does not count as an event, since only a timer could
        // still open the window.
        bool targetOk = !needsTarget(a) || targetWindow(a.target) != nullptr;
        if (targetOk) {
            // An overdue action counts as happening now, so the result does not lie in the past on
            // its account.
            DWORD r = (int32_t)(a.readyAt - s.now) < 0 ? s.now : a.readyAt;
            *t = hasTimer && (int32_t)(due - r) < 0 ? due : r;
            return true;
        }
    }
    if (hasTimer) *t = due;
    return hasTimer;
}

enum class RunEnd { DONE, LIMIT, QUIT };

// Dispatches messages until the queue is empty, then lets the clock jump to the next event. With
// idleIsEnd, having nothing left to do counts as reaching the limit; without it, that is a stall.
RunEnd run(const std::function<bool()>& done, DWORD limit, bool idleIsEnd, int* exitCode) {
    DWORD end = later(hs().now, limit);
    for (;;) {
        // Tested before every message, so a run stops right after the message that fulfils the
        // condition.
        if (done && done()) return RunEnd::DONE;
        MSG m;
        if (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
            if (m.message == WM_QUIT) {
                if (exitCode) *exitCode = (int)m.wParam;
                return RunEnd::QUIT;
            }
            TranslateMessage(&m);
            DispatchMessage(&m);
            continue;
        }
        DWORD t = 0;
        bool any = nextEventTime(&t);
        if (!any) {
            if (idleIsEnd) {
                hs().now = end;
                return RunEnd::LIMIT;
            }
            stall("the run waits with nothing scripted and no timer left");
        }
        // An event exactly at the end still takes place; only a later one ends the run.
        if ((int32_t)(t - end) > 0) {
            hs().now = end;
            return RunEnd::LIMIT;
        }
        WaitMessage();
    }
}

}  // namespace

bool headlessRunUntil(const std::function<bool()>& done, DWORD limit) {
    RunEnd r = run(done, limit, false, nullptr);
    if (r == RunEnd::QUIT) {
        // run has taken WM_QUIT out of the queue, so it is posted again for whichever loop comes
        // next.
        PostQuitMessage(core().quitCode);
        // The condition is checked once more, as the last messages before the quit may have
        // fulfilled it.
        return done && done();
    }
    return r == RunEnd::DONE;
}

bool headlessRunFor(DWORD virtualMs) {
    RunEnd r = run(nullptr, virtualMs, true, nullptr);
    if (r == RunEnd::QUIT) PostQuitMessage(core().quitCode);
    return true;
}

bool headlessRunUntilQuit(int* exitCode, DWORD limit) {
    // Here the quit is the awaited result, so it is not posted again.
    return run(nullptr, limit, false, exitCode) == RunEnd::QUIT;
}

// Counts from the present virtual time: 5000 given at 2000 sets the limit at 7000.
void headlessSetTimeLimit(DWORD virtualMs) { hs().timeLimit = later(hs().now, virtualMs); }

// ---- Capture.

HeadlessImage headlessCapture(HWND hwnd, bool client) {
    // An unknown handle or a window without a surface returns this empty image, which
    // headlessSaveImage refuses.
    HeadlessImage img;
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return img;
    Window* top = topLevelOf(w);
    if (top == nullptr || !top->surface) return img;
    int x0 = 0, y0 = 0, width = top->width, height = top->height;
    // A child window gives its client area even when client is false; the whole surface is for
    // top-level windows.
    if (client || w != top) {
        POINT o = clientOriginInSurface(w);
        x0 = o.x;
        y0 = o.y;
        width = w->clientWidth();
        height = w->clientHeight();
    }
    const Surface& s = *top->surface;
    // Cut to the surface, so the copy below stays inside it. A window that lies wholly beyond the
    // edge gives size 0.
    width = std::max(0, std::min(width, s.width - x0));
    height = std::max(0, std::min(height, s.height - y0));
    img.width = width;
    img.height = height;
    img.pixels.resize((size_t)width * height);
    for (int y = 0; y < height; ++y)
        std::copy(s.pixels.begin() + (size_t)(y + y0) * s.width + x0,
                  s.pixels.begin() + (size_t)(y + y0) * s.width + x0 + width,
                  img.pixels.begin() + (size_t)y * width);
    // An open menu's popup lies over the window: the picture shows it as the screen does.
    if (top->overlay) {
        const Surface& o = *top->overlay;
        // Moves the popup from window to picture coordinates: left edge 30 with x0 = 4 becomes 26.
        // The loops below then clip it to the picture.
        int ox = top->overlayRect.left - x0, oy = top->overlayRect.top - y0;
        for (int y = std::max(0, oy); y < std::min(height, oy + o.height); ++y)
            for (int x = std::max(0, ox); x < std::min(width, ox + o.width); ++x)
                img.pixels[(size_t)y * width + x] = o.pixels[(size_t)(y - oy) * o.width + (x - ox)];
    }
    return img;
}

HeadlessImage headlessCaptureScreen() {
    // The screen is composed first, so that the copy shows the present state of the windows.
    presentScreen();
    const Surface& s = screenSurface();
    HeadlessImage img;
    img.width = s.width;
    img.height = s.height;
    img.pixels = s.pixels;
    return img;
}

namespace {
// Low byte first, as BMP wants it: 0x1234 becomes 34 12.
void put16(std::vector<uint8_t>& b, unsigned v) { b.push_back(v & 255); b.push_back((v >> 8) & 255); }
void put32(std::vector<uint8_t>& b, unsigned v) { put16(b, v & 0xFFFF); put16(b, v >> 16); }

// High byte first, the order PNG uses for lengths, sizes and checksums.
void putBig32(std::vector<uint8_t>& b, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back((uint8_t)(v >> s));
}

void pngChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    putBig32(out, (uint32_t)data.size());
    // Marks where the type begins: the checksum covers type and data but not the length, while the
    // length counts the data alone.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBig32(out, crc32Of(out.data() + start, out.size() - start));
}

// A paletted PNG whose image data is stored uncompressed (deflate's stored blocks): no library is
// needed and every viewer reads it.
std::vector<uint8_t> encodePng(const HeadlessImage& image) {
    std::vector<uint8_t> raw;
    raw.reserve((size_t)(image.width + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        // Each PNG row starts with a filter byte; 0 means that the pixels follow unchanged.
        raw.push_back(0);
        for (int x = 0; x < image.width; ++x) raw.push_back(image.at(x, y) & 15);
    }
    std::vector<uint8_t> z{0x78, 0x01};
    for (size_t pos = 0; pos < raw.size() || pos == 0;) {
        // A stored block has a 16-bit length, so longer data is split. An image of 640 by 480 has
        // 307,680 bytes with its filter bytes and takes five blocks.
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + n >= raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(n & 255); z.push_back(n >> 8);
        // The format requires the complement of the length after it, as a check.
        z.push_back(~n & 255); z.push_back((~n >> 8) & 255);
        z.insert(z.end(), raw.begin() + (long)pos, raw.begin() + (long)(pos + n));
        pos += n;
        if (last) break;
    }
    // Adler-32 over the uncompressed rows, which closes the zlib stream.
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    putBig32(z, (b << 16) | a);
    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    putBig32(ihdr, (uint32_t)image.width);
    putBig32(ihdr, (uint32_t)image.height);
    // Eight bits a pixel and colour type 3, which means palette indices; the zeros are the
    // standard compression and filter methods and no interlacing.
    ihdr.insert(ihdr.end(), {8, 3, 0, 0, 0});
    pngChunk(out, "IHDR", ihdr);
    std::vector<uint8_t> plte;
    for (int i = 0; i < 16; ++i) plte.insert(plte.end(), PALETTE_RGB[i], PALETTE_RGB[i] + 3);
    pngChunk(out, "PLTE", plte);
    pngChunk(out, "IDAT", z);
    pngChunk(out, "IEND", {});
    return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing flushes buffered data and can fail when the disk is full, so its result counts too.
    // The file is closed even after a short write.
    ok = (fclose(f) == 0) && ok;
    return ok;
}

}  // namespace

bool headlessSaveImage(const HeadlessImage& image, const std::string& path) {
    // The size check keeps image.at within the pixels in both encoders.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != (size_t)image.width * image.height)
        return false;
    if (path.size() >= 4 && strcasecmp(path.c_str() + path.size() - 4, ".png") == 0)
        return writeFile(path, encodePng(image));
    // BMP rows are padded to a multiple of four bytes: a width of 13 takes 16.
    int stride = (image.width + 3) & ~3;
    unsigned dataSize = (unsigned)stride * image.height;
    // File header, info header and 16 palette entries of four bytes: the pixels start at 118.
    unsigned offset = 14 + 40 + 16 * 4;
    std::vector<uint8_t> b;
    b.reserve(offset + dataSize);
    b.push_back('B'); b.push_back('M');
    put32(b, offset + dataSize); put32(b, 0); put32(b, offset);
    put32(b, 40); put32(b, (unsigned)image.width); put32(b, (unsigned)image.height);
    put16(b, 1); put16(b, 8); put32(b, 0); put32(b, dataSize);
    put32(b, 2835); put32(b, 2835); put32(b, 16); put32(b, 16);
    for (int i = 0; i < 16; ++i) {
        // BMP stores palette entries as blue, green, red and a zero byte.
        b.push_back(PALETTE_RGB[i][2]); b.push_back(PALETTE_RGB[i][1]); b.push_back(PALETTE_RGB[i][0]);
        b.push_back(0);
    }
    // A positive height in the header means that the bottom row comes first.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) b.push_back(image.at(x, y) & 15);
        for (int x = image.width; x < stride; ++x) b.push_back(0);
    }
    return writeFile(path, b);
}

HCURSOR headlessCurrentCursor() { return core().cursor; }
int headlessCursorShowCount() { return core().cursorShowCount; }
POINT headlessCursorScreenPos() { return core().cursorPos; }
size_t headlessPresentCount(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    return w ? w->presentCount : 0;
}
DWORD headlessHeldMs() { return hs().heldMs; }
