// Cursors: the system arrow and wait cursors and the program's own cursors, the show counter,
// confining the pointer and moving it.
#include <algorithm>
#include <unordered_map>

#include "platform/internal/core_state.h"
#include "platform/resource.h"

namespace {

// `cursors` holds the data, while the other two maps lead from a number or a resource to its
// handle, so loading the same cursor twice gives the same handle.
struct CursorTable {
    std::unordered_map<HCURSOR, CursorInfo> cursors;
    std::unordered_map<int, HCURSOR> system;                       // by IDC_ number
    std::unordered_map<const CursorResource*, HCURSOR> program;    // one handle per resource
};

CursorTable& table() {
    static CursorTable t;
    return t;
}

// The entry is made on first request and carries only the system id, with no image decoded.
HCURSOR systemCursor(int id) {
    CursorTable& t = table();
    auto it = t.system.find(id);
    if (it != t.system.end()) return it->second;
    HCURSOR h = allocateObjectHandle();
    CursorInfo info;
    info.systemId = id;
    t.cursors[h] = info;
    t.system[id] = h;
    return h;
}

}  // namespace

// The pointer stays valid when more cursors are loaded, as an unordered_map does not move its
// elements.
const CursorInfo* cursorInfo(HCURSOR cursor) {
    auto& m = table().cursors;
    auto it = m.find(cursor);
    return it == m.end() ? nullptr : &it->second;
}

// Needs both a show count of 0 or more and a known cursor; setting cursor 0 hides the pointer
// whatever the count.
bool cursorVisible() { return core().cursorShowCount >= 0 && cursorInfo(core().cursor) != nullptr; }

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
    if (name == nullptr) return 0;
    if (instance == 0) {
        // Without an instance only the numbered system cursors can be loaded, so a string name
        // fails.
        if (!IS_INTRESOURCE(name)) return 0;
        int id = (int)(uintptr_t)name;
        if (id < 32512 || id > 32516) return 0;
        return systemCursor(id);
    }
    const CursorResource* res =
        IS_INTRESOURCE(name) ? findCursor((int)(uintptr_t)name) : findCursor(name);
    if (res == nullptr) return 0;
    CursorTable& t = table();
    auto it = t.program.find(res);
    if (it != t.program.end()) return it->second;
    CursorInfo info;
    // Nothing has been recorded yet, so a failed decode leaves no handle behind and a later call
    // tries again.
    if (!decodeBmp(res->data, res->size, &info.image)) return 0;
    // Keeps the hot spot inside the image: 40 in a 32 wide image becomes 31. The inner max keeps
    // the bounds in order for an image of width 0.
    info.hotX = std::clamp(res->hotX, 0, std::max(0, info.image.width - 1));
    info.hotY = std::clamp(res->hotY, 0, std::max(0, info.image.height - 1));
    HCURSOR h = allocateObjectHandle();
    t.cursors[h] = std::move(info);
    t.program[res] = h;
    return h;
}

HICON LoadIcon(HINSTANCE, LPCSTR) { return 0; }

HCURSOR SetCursor(HCURSOR cursor) {
    CoreState& c = core();
    HCURSOR old = c.cursor;
    // An unknown handle leaves the cursor as it is, while 0 is accepted and means no cursor.
    if (cursor != 0 && cursorInfo(cursor) == nullptr) return old;
    if (cursor == old) return old;
    c.cursor = cursor;
    backend()->cursorChanged();
    return old;
}

HCURSOR GetCursor() { return core().cursor; }

int ShowCursor(BOOL show) {
    CoreState& c = core();
    bool before = cursorVisible();
    c.cursorShowCount += show ? 1 : -1;
    // Calls nest: from 0, two hides give -2 and one show gives -1, still hidden. The backend hears
    // only of a real change.
    if (before != cursorVisible()) backend()->cursorChanged();
    return c.cursorShowCount;
}

void ClipCursor(const RECT* r) {
    CoreState& c = core();
    if (r == nullptr || IsRectEmpty(r)) {
        // An empty rectangle still pins the pointer to its corner, as a 1-pixel area would.
        if (r != nullptr) {
            c.cursorClip = true;
            c.cursorClipRect = RECT{r->left, r->top, (int16_t)(r->left + 1), (int16_t)(r->top + 1)};
        } else {
            c.cursorClip = false;
        }
    } else {
        c.cursorClip = true;
        c.cursorClipRect = *r;
    }
    backend()->cursorClipped();
    if (c.cursorClip) {
        POINT p = c.cursorPos;
        const RECT& cr = c.cursorClipRect;
        // The right edge is exclusive: a clip from 10 to 20 allows 10 to 19. The max keeps the
        // upper bound from falling below the lower one.
        int x = std::clamp<int>(p.x, cr.left, std::max<int>(cr.left, cr.right - 1));
        int y = std::clamp<int>(p.y, cr.top, std::max<int>(cr.top, cr.bottom - 1));
        if (x != p.x || y != p.y) SetCursorPos(x, y);
    }
}

void GetClipCursor(RECT* r) {
    if (r == nullptr) return;
    CoreState& c = core();
    if (c.cursorClip) *r = c.cursorClipRect;
    else SetRect(r, 0, 0, screenWidth(), screenHeight());
}

void SetCursorPos(int x, int y) {
    CoreState& c = core();
    if (c.cursorClip) {
        const RECT& cr = c.cursorClipRect;
        x = std::clamp<int>(x, cr.left, std::max<int>(cr.left, cr.right - 1));
        y = std::clamp<int>(y, cr.top, std::max<int>(cr.top, cr.bottom - 1));
    }
    c.cursorPos = POINT{(int16_t)x, (int16_t)y};
    // The backend is told on each call, even when clamping left the pointer where it was.
    backend()->cursorWarped();
}

void GetCursorPos(POINT* p) {
    if (p) *p = core().cursorPos;
}

BOOL DestroyCursor(HCURSOR cursor) {
    // Cursors loaded from resources are shared and live as long as the program.
    return cursorInfo(cursor) != nullptr;
}

// The cursor table is not cleared, so handles loaded earlier still resolve after a reset.
void resetCursorState() {
    CoreState& c = core();
    c.cursor = 0;
    c.cursorShowCount = 0;
    c.cursorClip = false;
    c.cursorPos = POINT{0, 0};
}
