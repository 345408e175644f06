// The message queue: posting and sending, the order in which GetMessage hands out messages (posted
// messages and input, then the quit message, then paints, then timers), timers, modal loops and
// holding.
#include <algorithm>
#include <climits>

#include "platform/internal/core_state.h"

namespace {

// A window filter also lets through messages for the window's descendants. Both bounds are
// inclusive, and 0, 0 accepts every message number.
bool matchesFilter(const MSG& m, HWND hwnd, UINT lo, UINT hi) {
    if (hwnd != 0 && m.hwnd != hwnd && !IsChild(hwnd, m.hwnd)) return false;
    if (lo == 0 && hi == 0) return true;
    return m.message >= lo && m.message <= hi;
}

void stamp(MSG* m) {
    CoreState& c = core();
    m->time = backend()->now();
    m->pt = c.cursorPos;
}

// The earliest due timer that passes the filter, or nullptr.
Timer* dueTimer(DWORD now, HWND hwnd) {
    Timer* best = nullptr;
    for (Timer& t : core().timers) {
        // The signed difference keeps working when the 32-bit clock wraps: with now at 5 and due
        // at 0xFFFFFFFE it is 7, so the timer is due.
        if ((int32_t)(now - t.due) < 0) continue;
        if (hwnd != 0 && t.hwnd != hwnd && !IsChild(hwnd, t.hwnd)) continue;
        // The strict comparison lets the timer earlier in the list win a tie. The result points
        // into the timer list and must not be kept across a change to it.
        if (best == nullptr || (int32_t)(t.due - best->due) < 0) best = &t;
    }
    return best;
}

// Looks for the next message without waiting. The quit message is reported only when allowed.
bool takeMessage(MSG* out, HWND hwnd, UINT lo, UINT hi, bool remove, bool allowQuit) {
    CoreState& c = core();
    for (auto it = c.queue.begin(); it != c.queue.end();) {
        // Messages for windows that have closed are dropped as the scan meets them, even when the
        // caller only peeks. Messages without a window stay.
        if (it->hwnd != 0 && !IsWindow(it->hwnd)) {
            it = c.queue.erase(it);
            continue;
        }
        if (matchesFilter(*it, hwnd, lo, hi)) {
            *out = *it;
            if (remove) c.queue.erase(it);
            return true;
        }
        ++it;
    }
    // Reached only when no queued message passes the filter, so messages posted before the quit
    // still go out first. When quit is not allowed the flag stays set for a later call.
    if (c.quit && allowQuit && (lo == 0 || (WM_QUIT >= lo && WM_QUIT <= hi))) {
        *out = MSG{0, WM_QUIT, (WPARAM)c.quitCode, 0, 0, {0, 0}};
        stamp(out);
        if (remove) c.quit = false;
        return true;
    }
    if (lo == 0 || (WM_PAINT >= lo && WM_PAINT <= hi)) {
        // Paint messages are made up from the windows' state and do not sit in the queue, so
        // remove has no effect on them: nothing here marks the window as painted.
        Window* p = findWindowToPaint();
        if (p != nullptr && (hwnd == 0 || p->hwnd == hwnd || IsChild(hwnd, p->hwnd))) {
            *out = MSG{p->hwnd, WM_PAINT, 0, 0, 0, {0, 0}};
            stamp(out);
            return true;
        }
    }
    if (lo == 0 || (WM_TIMER >= lo && WM_TIMER <= hi)) {
        DWORD now = backend()->now();
        Timer* t = dueTimer(now, hwnd);
        if (t != nullptr) {
            *out = MSG{t->hwnd, WM_TIMER, t->id, t->proc != nullptr ? 1 : 0, 0, {0, 0}};
            stamp(out);
            // The next time counts from now, not from the missed time, so late ticks merge into
            // one: an interval of 100 due at 1000 but taken at 1350 fires next at 1450. A peek
            // leaves the timer due.
            if (remove) t->due = now + std::max<UINT>(1, t->interval);
            return true;
        }
    }
    return false;
}

// A hint waiting for the pointer's rest to end wakes the wait when its time comes.
void waitForSomething() {
    // Anything drawn so far must be shown before sleeping, or it would stay unseen for as long as
    // the wait lasts.
    presentDirtyWindows();
    DWORD due = 0;
    bool has = nextTimerDue(&due);
    DWORD hintAt = 0;
    if (hintDue(&hintAt) && (!has || (int32_t)(hintAt - due) < 0)) {
        due = hintAt;
        has = true;
    }
    backend()->wait(has, due);
}

// Feeds GetMessageTime and GetMessagePos, and is called only for messages actually taken, not for
// peeked ones.
void noteMessage(const MSG& m) {
    CoreState& c = core();
    c.lastMessageTime = m.time;
    c.lastMessagePos = m.pt;
}

// Mouse messages tell the window under the pointer to set its cursor as they are taken.
void beforeHandingOut(const MSG& m) {
    if (m.message == WM_MOUSEMOVE && IsWindow(m.hwnd))
        SendMessage(m.hwnd, WM_SETCURSOR, m.hwnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

// A program busy with a stream of messages still shows what it draws, some 30 times a second.
void presentWhenDue() {
    static DWORD lastPresent = 0;
    DWORD now = backend()->now();
    // Unsigned subtraction gives the right elapsed time across a wrap of the clock.
    if (now - lastPresent < 33) return;
    lastPresent = now;
    presentDirtyWindows();
}

bool getMessageImpl(MSG* msg, HWND hwnd, UINT lo, UINT hi, bool allowQuit) {
    for (;;) {
        backend()->pollInput();
        hintDue(nullptr);
        presentWhenDue();
        if (takeMessage(msg, hwnd, lo, hi, true, allowQuit)) {
            noteMessage(*msg);
            beforeHandingOut(*msg);
            return msg->message != WM_QUIT;
        }
        // Waking up does not prove that a message passes the filter, so the loop polls and looks
        // again.
        waitForSomething();
    }
}

}  // namespace

// ---- Posting and sending.

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A handle of 0 is accepted and the message queued, though DispatchMessage has no window to
    // give it to. Unlike postInput, posting does not merge pointer moves.
    if (hwnd != 0 && !IsWindow(hwnd)) return FALSE;
    MSG m{hwnd, message, wParam, lParam, 0, {0, 0}};
    stamp(&m);
    core().queue.push_back(m);
    return TRUE;
}

// Calls the window's procedure directly, past the queue, and returns its result. The procedure may
// destroy the window, so callers must check their handle before using it again.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr || w->proc == nullptr) return 0;
    // The depth stays right even when a stalled headless run unwinds through the procedure.
    struct Depth {
        int& d;
        explicit Depth(int& x) : d(x) { ++d; }
        ~Depth() { --d; }
    } depth(core().sendDepth);
    return w->proc(hwnd, message, wParam, lParam);
}

BOOL InSendMessage() { return core().sendDepth > 0; }

// Only sets a flag, which takeMessage turns into WM_QUIT later. A second call before that replaces
// the exit code.
void PostQuitMessage(int exitCode) {
    core().quit = true;
    core().quitCode = exitCode;
}

bool quitPending() { return core().quit; }
int quitExitCode() { return core().quitCode; }

BOOL GetMessage(MSG* msg, HWND hwnd, UINT lo, UINT hi) {
    MSG local;
    // Without a buffer the message is still taken from the queue, and its content is lost to the
    // caller.
    if (msg == nullptr) msg = &local;
    return getMessageImpl(msg, hwnd, lo, hi, true) ? TRUE : FALSE;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT lo, UINT hi, UINT flags) {
    MSG local;
    if (msg == nullptr) msg = &local;
    backend()->pollInput();
    bool remove = (flags & PM_REMOVE) != 0;
    if (!takeMessage(msg, hwnd, lo, hi, remove, true)) return FALSE;
    if (remove) {
        noteMessage(*msg);
        beforeHandingOut(*msg);
    }
    return TRUE;
}

void WaitMessage() {
    MSG m;
    backend()->pollInput();
    // Returns at once when something is already available, leaving it in place. After the wait it
    // returns without looking again, so the caller must fetch for itself.
    if (takeMessage(&m, 0, 0, 0, false, true)) return;
    waitForSomething();
}

// A pending quit is held back here, so a modal loop runs on until it is done and the GetMessage
// loop outside it then receives the quit.
void fetchMessage(MSG* msg) { getMessageImpl(msg, 0, 0, 0, false); }

void runModalLoop(const std::function<bool()>& done, const std::function<bool(MSG&)>& filter) {
    // The condition is tested only between messages, and fetchMessage blocks until there is one. A
    // filter that returns true has consumed the message, which is then neither translated nor
    // dispatched.
    while (!done()) {
        MSG m;
        fetchMessage(&m);
        if (filter && filter(m)) continue;
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
}

DWORD GetMessageTime() { return core().lastMessageTime; }

DWORD GetMessagePos() {
    POINT p = core().lastMessagePos;
    return (DWORD)MAKELONG(p.x, p.y);
}

BOOL TranslateMessage(const MSG* msg) {
    if (msg == nullptr) return FALSE;
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return FALSE;
    UINT vk = msg->wParam;
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    // Ordinary letters produce nothing here, as their WM_CHAR comes from inputChar. Control
    // letters map to 1 to 26, so Ctrl+C gives 67 - 65 + 1 = 3, and Alt+F gives a lower-case f.
    int ch = 0;
    if (vk == VK_RETURN) ch = '\r';
    else if (vk == VK_ESCAPE) ch = 27;
    else if (vk == VK_BACK) ch = 8;
    else if (vk == VK_TAB) ch = '\t';
    else if (ctrl && vk >= 'A' && vk <= 'Z') ch = (int)(vk - 'A' + 1);
    else if (msg->message == WM_SYSKEYDOWN && ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')))
        ch = (int)(vk >= 'A' && vk <= 'Z' ? vk - 'A' + 'a' : vk);
    if (ch == 0) return FALSE;
    UINT charMessage = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    MSG m{msg->hwnd, charMessage, (WPARAM)ch, msg->lParam, msg->time, msg->pt};
    // Put at the front so that the character comes right after its key press, ahead of input
    // already waiting. It carries the time and position of that press.
    core().queue.push_front(m);
    return TRUE;
}

// A press or release queued for a window that a modal dialog has disabled since (the dialog came up
// while the input waited) is not given to it: a disabled window takes no input.
static bool buttonToDisabledWindow(const MSG& m) {
    // Pointer moves lie outside both ranges and still reach a disabled window. The test below
    // looks at the top-level window, since that is what a modal dialog disables.
    bool button = (m.message >= WM_LBUTTONDOWN && m.message <= WM_MOUSELAST) ||
                  (m.message >= WM_NCLBUTTONDOWN && m.message <= WM_NCLBUTTONDBLCLK);
    if (!button || core().capture == m.hwnd) return false;
    Window* w = windowFromHandle(m.hwnd);
    Window* top = w != nullptr ? topLevelOf(w) : nullptr;
    return top != nullptr && !top->enabled;
}

LRESULT DispatchMessage(const MSG* msg) {
    if (msg == nullptr) return 0;
    if (buttonToDisabledWindow(*msg)) return 0;
    // A nonzero lParam only marks that the timer had a callback. The callback is looked up again
    // because the timer may have been killed or replaced since the message was taken; if it is
    // gone, nothing is called.
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        for (const Timer& t : core().timers) {
            if (t.hwnd == msg->hwnd && t.id == msg->wParam && t.proc != nullptr) {
                // The callback may set or kill timers and so change the list being walked, which
                // is why the pointer is copied and the loop left straight after the call.
                TIMERPROC_FN proc = t.proc;
                proc(msg->hwnd, WM_TIMER, msg->wParam, backend()->now());
                return 0;
            }
        }
        return 0;
    }
    if (msg->hwnd == 0) return 0;
    Window* w = windowFromHandle(msg->hwnd);
    if (w == nullptr) return 0;
    if (msg->message == WM_PAINT) return sendPaint(msg->hwnd);
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// ---- Timers.

UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs, TIMERPROC_FN callback) {
    CoreState& c = core();
    if (hwnd != 0 && !IsWindow(hwnd)) return 0;
    // A timer without a window needs a callback, and the id passed in is replaced by a fresh one.
    // The caller must keep the returned id to kill it.
    if (hwnd == 0) {
        if (callback == nullptr) return 0;
        id = ++c.nextAutoTimerId;
    }
    // An interval of 0 counts as 1 ms, so a new timer is not due in the same instant.
    DWORD due = backend()->now() + std::max<UINT>(1, elapseMs);
    for (Timer& t : c.timers) {
        // Setting a timer that already exists for this window and id restarts it with the new
        // interval and callback instead of adding a second one.
        if (t.hwnd == hwnd && t.id == id) {
            t.interval = elapseMs;
            t.due = due;
            t.proc = callback;
            // Because 0 means failure, a timer with id 0 reports 1. It is still stored under 0,
            // which is the id KillTimer needs.
            return hwnd == 0 ? id : (id == 0 ? 1 : id);
        }
    }
    c.timers.push_back(Timer{hwnd, id, elapseMs, due, callback});
    return hwnd == 0 ? id : (id == 0 ? 1 : id);
}

BOOL KillTimer(HWND hwnd, UINT id) {
    auto& t = core().timers;
    auto it = std::find_if(t.begin(), t.end(),
                           [&](const Timer& x) { return x.hwnd == hwnd && x.id == id; });
    if (it == t.end()) return FALSE;
    t.erase(it);
    return TRUE;
}

bool anyTimerDue(DWORD now) { return dueTimer(now, 0) != nullptr; }

bool nextTimerDue(DWORD* due) {
    bool any = false;
    DWORD best = 0;
    DWORD now = backend()->now();
    for (const Timer& t : core().timers) {
        if (!any || (int32_t)(t.due - best) < 0) best = t.due;
        any = true;
    }
    // An overdue timer is reported as due now, so the result is not in the past. Without timers
    // the time is 0 and the return value false.
    if (any && (int32_t)(best - now) < 0) best = now;
    if (due) *due = best;
    return any;
}

void resetMessageState() {
    CoreState& c = core();
    c.queue.clear();
    c.timers.clear();
    c.quit = false;
    c.quitCode = 0;
    // SetTimer increments before use, so the first automatic id after a reset is 0x7F01.
    c.nextAutoTimerId = 0x7F00;
    std::fill(std::begin(c.keyDown), std::end(c.keyDown), 0);
    c.lastClickWindow = 0;
    c.lastClickTime = 0;
    // No button has the number -1, so the first press after a reset cannot count as the second
    // half of a double click.
    c.lastClickButton = -1;
    c.sendDepth = 0;
}

// ---- Holding and presenting.

void platformHold(DWORD ms) {
    // Shown first so that the screen holds the latest drawing during the pause.
    presentDirtyWindows();
    backend()->hold(ms);
}
