// Window classes and windows: creation and destruction, the parent/child tree, visibility,
// enabling, finding the window under a point, and window text.
#include <algorithm>
#include <cstring>
#include <strings.h>

#include "platform/internal/core_state.h"

namespace {

// Hands out handles in rising order, wraps to 0x0100 after 0xFFFE and skips those still in use, so
// a long-lived window keeps its number when the counter comes round. A return of 0 means 0x10000
// tries found nothing free; CreateWindowEx then fails.
HWND allocateWindowHandle() {
    CoreState& c = core();
    for (int tries = 0; tries < 0x10000; ++tries) {
        HWND h = c.nextWindowHandle;
        c.nextWindowHandle = (HWND)(h >= 0xFFFE ? 0x0100 : h + 1);
        if (c.windows.find(h) == c.windows.end()) return h;
    }
    return 0;
}

// Names match without regard to case, and a numeric resource id never matches. The pointer stays
// good while other classes are added, because the vector holds each record through a smart
// pointer; windows keep it in windowClass.
WindowClassInfo* findClassMutable(LPCSTR name) {
    if (name == nullptr || IS_INTRESOURCE(name)) return nullptr;
    for (auto& cls : core().classes)
        if (strcasecmp(cls->name.c_str(), name) == 0) return cls.get();
    return nullptr;
}

// Creation, destruction, ShowWindow and SetParent call this once the tree or the visibility has
// changed; a new operation of that kind has to do the same.
void bumpGeometry() { ++core().geometryGeneration; }

// `size` counts the terminating zero: "Window" with size 4 gives "Win" and a count of 3. With size
// 1 the buffer becomes an empty string.
void copyText(const std::string& text, LPSTR buffer, int size, int* copied) {
    *copied = 0;
    if (buffer == nullptr || size <= 0) return;
    int n = std::min<int>((int)text.size(), size - 1);
    memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    *copied = n;
}

// Climbs through parents only. An owner is not a parent, so hiding the owner does not make an
// owned top-level window count as hidden here.
bool ancestorsVisible(Window* w) {
    while (w != nullptr) {
        if (!w->visible) return false;
        w = w->isChild() ? windowFromHandle(w->parent) : nullptr;
    }
    return true;
}

// Takes the handle out of the parent's list but leaves w->parent as it was; SetParent overwrites
// it afterwards.
void removeFromParent(Window* w) {
    if (Window* p = windowFromHandle(w->parent)) {
        auto& ch = p->children;
        ch.erase(std::remove(ch.begin(), ch.end(), w->hwnd), ch.end());
    }
}

// Picks the visible owner of `gone` if there is one, otherwise the last visible entry of
// topLevels, whose back is the top of the stack. Windows being destroyed are passed over.
void activateSomeOtherWindow(HWND gone) {
    CoreState& c = core();
    Window* g = windowFromHandle(gone);
    HWND next = 0;
    if (g != nullptr && g->owner != 0) {
        Window* o = windowFromHandle(g->owner);
        if (o != nullptr && o->visible && !o->destroying) next = o->hwnd;
    }
    if (next == 0) {
        for (auto it = c.topLevels.rbegin(); it != c.topLevels.rend(); ++it) {
            Window* w = windowFromHandle(*it);
            if (*it != gone && w != nullptr && w->visible && !w->destroying) {
                next = *it;
                break;
            }
        }
    }
    // Cleared before the new activation, so with no successor the active handle does not go on
    // naming a hidden or destroyed window.
    c.active = 0;
    if (next != 0) SetActiveWindow(next);
}

void destroyTree(Window* w);

void destroyChildren(Window* w) {
    // Walks a copy, because destroyTree takes each child out of w->children. Each handle is looked
    // up again since a handler may already have destroyed a sibling.
    std::vector<HWND> kids = w->children;
    for (HWND k : kids)
        if (Window* kw = windowFromHandle(k)) destroyTree(kw);
}

// WM_DESTROY goes to the parent before its children; WM_NCDESTROY after them.
void destroyTree(Window* w) {
    CoreState& c = core();
    // The handle is kept because every message below may run code that ends the window; the
    // pointer is fetched again from it after each one.
    HWND h = w->hwnd;
    if (w->destroying) return;
    // Set before the first message, so a DestroyWindow call from inside a WM_DESTROY handler
    // returns at once instead of starting a second teardown.
    w->destroying = true;
    if (c.capture == h) c.capture = 0;
    SendMessage(h, WM_DESTROY, 0, 0);
    if ((w = windowFromHandle(h)) == nullptr) return;
    destroyChildren(w);
    if ((w = windowFromHandle(h)) == nullptr) return;
    // The hook runs for top-level windows only, after the children are gone and while the handle
    // still resolves.
    if (!w->isChild() && c.hooks.destroyed) c.hooks.destroyed(h);
    SendMessage(h, WM_NCDESTROY, 0, 0);
    if ((w = windowFromHandle(h)) == nullptr) return;
    if (c.focus == h) c.focus = 0;
    // Cleared a second time because handlers of the messages above may have captured the mouse
    // again.
    if (c.capture == h) c.capture = 0;
    // Timers and queued messages of the window go with it.
    auto& t = c.timers;
    t.erase(std::remove_if(t.begin(), t.end(), [h](const Timer& x) { return x.hwnd == h; }),
            t.end());
    auto& q = c.queue;
    q.erase(std::remove_if(q.begin(), q.end(), [h](const MSG& m) { return m.hwnd == h; }), q.end());
    releaseAllDCsOf(h);
    if (!w->isChild()) {
        if (w->visible) damageScreen(w->x, w->y, w->x + w->width, w->y + w->height);
        if (c.moving == h) c.moving = 0;
        // The backend receives the Window itself, so this has to come before the map entry is
        // erased.
        backend()->windowDestroyed(*w);
        auto& tl = c.topLevels;
        tl.erase(std::remove(tl.begin(), tl.end(), h), tl.end());
    } else {
        removeFromParent(w);
    }
    w->extension.reset();
    // The map owns the Window, so `w` dangles from here on; anything that needs its fields belongs
    // above.
    c.windows.erase(h);
    bumpGeometry();
}

// A window with a sizing frame is framed by the desktop, which keeps it at the top-left of the
// screen: the layer's window is what lies inside that frame. Other windows lie where they ask
// (centred when they leave it to the system).
void placeTopLevel(Window* w, int x, int y, int width, int height) {
    // The defaults are outer sizes: a framed window left at 400 by 300 still loses the frame's
    // share below.
    if (width == CW_USEDEFAULT) width = 400;
    if (height == CW_USEDEFAULT) height = 300;
    if (w->style & WS_THICKFRAME) {
        x = y = 0;
        width -= DESKTOP_FRAME_LEFT + DESKTOP_FRAME_RIGHT;
        height -= DESKTOP_FRAME_TOP + DESKTOP_FRAME_BOTTOM;
    } else if (x == CW_USEDEFAULT) {
        // Only x decides whether the window is centred; the y passed in is then ignored. A 400
        // wide window on a 640 wide screen gets x = 120, and one wider than the screen starts at
        // 0.
        x = std::max(0, (screenWidth() - width) / 2);
        y = std::max(0, (screenHeight() - height) / 2);
    }
    w->x = x;
    w->y = y;
    // Taking off the frame can make a small request negative, so the size stops at 0.
    w->width = std::max(0, width);
    w->height = std::max(0, height);
}

// The surface is at least 1 by 1 even when the window's size is 0. Earlier pixels are not kept:
// everything turns PAL_WHITE and the whole window counts as damaged.
void resizeSurface(Window* w) {
    if (!w->surface) w->surface = std::make_unique<Surface>();
    w->surface->resize(std::max(1, w->width), std::max(1, w->height), PAL_WHITE);
    markSurfaceDirty(w);
}

}  // namespace

CoreState& core() {
    static CoreState state;
    return state;
}

// Gives null for 0 and for destroyed windows. Since any message can destroy a window, callers keep
// the handle across SendMessage and ask here again rather than trusting an old pointer.
Window* windowFromHandle(HWND hwnd) {
    if (hwnd == 0) return nullptr;
    auto& m = core().windows;
    auto it = m.find(hwnd);
    return it == m.end() ? nullptr : it->second.get();
}

// Gives null when a parent handle on the way up no longer resolves.
Window* topLevelOf(Window* w) {
    while (w != nullptr && w->isChild()) w = windowFromHandle(w->parent);
    return w;
}

// Returns a copy, so the caller may create or destroy windows while walking it.
std::vector<HWND> allTopLevelWindows() { return core().topLevels; }

// Adds up child offsets to the top-level window, then its non-client margins. With margins 4 and
// 20, a child at (10, 30) and a grandchild at (5, 5), the grandchild's origin is (19, 55). The
// top-level window's own x and y stay out, as its surface begins there.
POINT clientOriginInSurface(Window* w) {
    int x = 0, y = 0;
    while (w != nullptr && w->isChild()) {
        x += w->x;
        y += w->y;
        w = windowFromHandle(w->parent);
    }
    if (w != nullptr) {
        x += w->ncLeft;
        y += w->ncTop;
    }
    return POINT{(int16_t)x, (int16_t)y};
}

// Fills the caller's region in surface coordinates, so its storage can be reused. It starts as the
// client rectangle, is cut to each ancestor's client area, and loses the visible children when the
// window has WS_CLIPCHILDREN. A null window or a hidden ancestor gives an empty region.
void visibleClientRegion(Window* w, Region& r) {
    if (w == nullptr || !ancestorsVisible(w)) {
        r.clear();
        return;
    }
    POINT o = clientOriginInSurface(w);
    r.setRect(o.x, o.y, o.x + w->clientWidth(), o.y + w->clientHeight());
    // The step to the parent is made inside the body, so the window itself is not intersected
    // again and the top-level window is the last one applied.
    for (Window* p = w; p != nullptr && p->isChild();) {
        p = windowFromHandle(p->parent);
        if (p == nullptr) break;
        POINT po = clientOriginInSurface(p);
        r.intersectRect(po.x, po.y, po.x + p->clientWidth(), po.y + p->clientHeight());
    }
    if (w->style & WS_CLIPCHILDREN) {
        for (HWND k : w->children) {
            Window* kw = windowFromHandle(k);
            if (kw == nullptr || !kw->visible) continue;
            // A child's position is relative to this client area, so `o` brings it into surface
            // coordinates.
            r = r.subtracted(Region::rect(o.x + kw->x, o.y + kw->y, o.x + kw->x + kw->width,
                                          o.y + kw->y + kw->height));
        }
    }
}

Region visibleClientRegion(Window* w) {
    Region r;
    visibleClientRegion(w, r);
    return r;
}

void markSurfaceDirty(Window* top) {
    if (top == nullptr) return;
    top->surfaceDirty = true;
    // One rectangle over the whole window covers all earlier damage, so the pieces are dropped
    // first.
    top->damage.clear();
    top->damage.add(0, 0, top->width, top->height);
}

// Edges are cut to the window: -5 to 10 on a width of 8 becomes 0 to 8. A rectangle that ends up
// empty changes neither the damage nor the dirty flag.
void markSurfaceDirtyRect(Window* top, int left, int topY, int right, int bottom) {
    if (top == nullptr) return;
    left = std::max(left, 0);
    topY = std::max(topY, 0);
    right = std::min(right, top->width);
    bottom = std::min(bottom, top->height);
    if (right <= left || bottom <= topY) return;
    top->damage.add(left, topY, right, bottom);
    top->surfaceDirty = true;
}

void Surface::resize(int w, int h, uint8_t fill) {
    width = w;
    height = h;
    // One byte per pixel. The cast comes before the product so that it is computed in size_t, and
    // assign overwrites what was there, including pixels that would still fit.
    pixels.assign((size_t)w * h, fill);
}

const WindowClassInfo* findWindowClass(LPCSTR name) { return findClassMutable(name); }

// ---- Classes.

WORD RegisterClass(const WNDCLASS* wc) {
    // A name that differs from a registered one only in case is a duplicate and fails too.
    if (wc == nullptr || wc->lpszClassName == nullptr || IS_INTRESOURCE(wc->lpszClassName) ||
        wc->lpfnWndProc == nullptr || findClassMutable(wc->lpszClassName) != nullptr)
        return 0;
    auto info = std::make_unique<WindowClassInfo>();
    info->name = wc->lpszClassName;
    info->wc = *wc;
    // Becomes the size of extraBytes in CreateWindowEx, where a negative count would turn into a
    // huge one.
    info->wc.cbWndExtra = std::clamp(wc->cbWndExtra, 0, 4096);
    // A menu named by a string is copied, since the caller's buffer need not outlive this call. A
    // numeric id stays in wc.lpszMenuName, and GetClassInfo chooses between the two.
    if (wc->lpszMenuName != nullptr && !IS_INTRESOURCE(wc->lpszMenuName))
        info->menuName = wc->lpszMenuName;
    info->wc.lpszClassName = nullptr;  // the name lives in info->name
    core().classes.push_back(std::move(info));
    // The number of classes, so 1 for the first. It tells success from 0; class lookup here goes
    // by name and does not accept it.
    return (WORD)core().classes.size();
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
    WindowClassInfo* cls = findClassMutable(className);
    if (cls == nullptr) return FALSE;
    // Windows hold a bare pointer to their class, so the class cannot go while one of them exists.
    for (auto& [h, w] : core().windows)
        if (w->windowClass == cls) return FALSE;
    auto& v = core().classes;
    v.erase(std::remove_if(v.begin(), v.end(), [cls](auto& p) { return p.get() == cls; }), v.end());
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* wc) {
    const WindowClassInfo* cls = findClassMutable(className);
    if (cls == nullptr || wc == nullptr) return FALSE;
    *wc = cls->wc;
    // Both strings point into the class record and are good only until the class is unregistered.
    wc->lpszClassName = cls->name.c_str();
    wc->lpszMenuName = cls->menuName.empty() ? cls->wc.lpszMenuName : cls->menuName.c_str();
    return TRUE;
}

// Returns the number of characters copied without the terminator, and 0 for an unknown window,
// whose buffer is left untouched.
int GetClassName(HWND hwnd, LPSTR buffer, int size) {
    Window* w = windowFromHandle(hwnd);
    int n = 0;
    if (w != nullptr && w->windowClass != nullptr) copyText(w->windowClass->name, buffer, size, &n);
    return n;
}

// ---- Creation and destruction.

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                    void* param) {
    CoreState& c = core();
    const WindowClassInfo* cls = findClassMutable(className);
    if (cls == nullptr) return 0;
    Window* parentWindow = windowFromHandle(parent);
    // A child needs a live parent. A top-level window may pass 0, but a handle that does not
    // resolve is refused in both cases.
    if ((style & WS_CHILD) && parentWindow == nullptr) return 0;
    if (parent != 0 && parentWindow == nullptr) return 0;
    HWND h = allocateWindowHandle();
    if (h == 0) return 0;

    auto owned = std::make_unique<Window>();
    Window* w = owned.get();
    w->hwnd = h;
    w->windowClass = cls;
    w->proc = cls->wc.lpfnWndProc;
    // The visible bit is held back and ShowWindow sets it at the end, so the creation messages run
    // while the window is still hidden.
    w->style = style & ~WS_VISIBLE;
    w->exStyle = exStyle;
    w->title = (title != nullptr && !IS_INTRESOURCE(title)) ? title : "";
    w->instance = instance;
    w->enabled = (style & WS_DISABLED) == 0;
    w->extraBytes.assign(cls->wc.cbWndExtra, 0);
    if (style & WS_CHILD) {
        w->parent = parent;
        // The same argument is the control's id for a child and the menu handle for a top-level
        // window.
        w->id = (int)menuOrId;
        w->x = x == CW_USEDEFAULT ? 0 : x;
        w->y = y == CW_USEDEFAULT ? 0 : y;
        w->width = std::max(0, width == CW_USEDEFAULT ? 0 : width);
        w->height = std::max(0, height == CW_USEDEFAULT ? 0 : height);
    } else {
        // An owner is always a top-level window: passing a control makes the window that contains
        // it the owner.
        w->owner = parentWindow != nullptr ? topLevelOf(parentWindow)->hwnd : 0;
        w->menu = menuOrId;
        placeTopLevel(w, x, y, width, height);
        resizeSurface(w);
    }
    // Entered before any message goes out, because messages find the window by handle. `w` stays
    // valid, as the map takes over the same object.
    c.windows[h] = std::move(owned);
    if (w->isChild()) parentWindow->children.push_back(h);
    else c.topLevels.push_back(h);
    bumpGeometry();

    if (!w->isChild()) {
        backend()->windowCreated(*w);
        if (c.hooks.created)
            c.hooks.created(h, menuOrId, cls->menuName.empty() ? nullptr : cls->menuName.c_str());
    }
    // The hook may have destroyed the window, so it is looked up before its fields are read.
    if ((w = windowFromHandle(h)) == nullptr) return 0;

    CREATESTRUCT cs{};
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menuOrId;
    cs.hwndParent = parent;
    // Position and size are the ones settled above, with CW_USEDEFAULT already replaced, while the
    // style is the caller's and still shows WS_VISIBLE.
    cs.x = w->x;
    cs.y = w->y;
    cs.cx = w->width;
    cs.cy = w->height;
    cs.style = (LONG)style;
    cs.lpszName = w->title.c_str();
    cs.lpszClass = cls->name.c_str();
    cs.dwExStyle = exStyle;
    SendMessage(h, WM_NCCREATE, 0, (LPARAM)&cs);
    if (windowFromHandle(h) == nullptr) return 0;
    LRESULT cr = SendMessage(h, WM_CREATE, 0, (LPARAM)&cs);
    if ((w = windowFromHandle(h)) == nullptr) return 0;
    // With -1 the handler refuses the window. DestroyWindow then undoes the registration and sends
    // WM_DESTROY and WM_NCDESTROY.
    if (cr == -1) {
        DestroyWindow(h);
        return 0;
    }
    // Carries the client size, not the outer size, and comes before showing, so a handler can lay
    // out its children first.
    SendMessage(h, WM_SIZE, 0, MAKELPARAM(w->clientWidth(), w->clientHeight()));
    if (windowFromHandle(h) == nullptr) return 0;
    if (style & WS_VISIBLE) ShowWindow(h, SW_SHOW);
    // Showing sends messages as well, so the handle is returned only if the window outlived them.
    return windowFromHandle(h) != nullptr ? h : 0;
}

HWND CreateWindow(LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menuOrId, HINSTANCE instance, void* param) {
    return CreateWindowEx(0, className, title, style, x, y, width, height, parent, menuOrId,
                          instance, param);
}

BOOL DestroyWindow(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr || w->destroying) return FALSE;
    CoreState& c = core();
    // Noted now because destroying owned windows below may move the activation.
    bool wasActive = c.active == hwnd;
    if (w->isChild() && w->visible) {
        Window* p = windowFromHandle(w->parent);
        if (p != nullptr) {
            // The rectangle is in the parent's client coordinates and has to be taken while the
            // child still has its place.
            RECT r{(int16_t)w->x, (int16_t)w->y, (int16_t)(w->x + w->width),
                   (int16_t)(w->y + w->height)};
            InvalidateRect(p->hwnd, &r, TRUE);
        }
    }
    // Owned top-level windows go first.
    if (!w->isChild()) {
        // Collected first, since each DestroyWindow edits topLevels. The recursion also takes
        // windows owned by the owned ones.
        std::vector<HWND> owned;
        for (HWND t : c.topLevels) {
            Window* tw = windowFromHandle(t);
            if (tw != nullptr && tw->owner == hwnd) owned.push_back(t);
        }
        for (HWND o : owned) DestroyWindow(o);
        // A handler already destroyed the window on the way, which still counts as success.
        if ((w = windowFromHandle(hwnd)) == nullptr) return TRUE;
    }
    if (c.focus != 0) {
        Window* f = windowFromHandle(c.focus);
        // Done before the teardown, while the parent links still stand for IsChild. The focus is
        // dropped directly, without going through SetFocus.
        if (f != nullptr && (c.focus == hwnd || IsChild(hwnd, c.focus))) c.focus = 0;
    }
    destroyTree(w);
    if (wasActive) activateSomeOtherWindow(hwnd);
    return TRUE;
}

void destroyAllWindowsForReset() {
    CoreState& c = core();
    std::vector<HWND> tops = c.topLevels;
    // Works on a copy from the top of the stack down. A window already gone along with its owner
    // just makes DestroyWindow return FALSE.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) DestroyWindow(*it);
    c.windows.clear();
    c.topLevels.clear();
    // The layer's own classes (controls, dialogs) are global and stay; the program's go.
    auto& cls = c.classes;
    // Comes after the windows are cleared, because they point at their classes.
    cls.erase(std::remove_if(cls.begin(), cls.end(),
                             [](auto& k) { return (k->wc.style & CS_GLOBALCLASS) == 0; }),
              cls.end());
    c.focus = c.active = c.capture = 0;
    c.pressWindow = 0;
    c.pressButton = -1;
    c.pressSpent = false;
    c.spentClickKnown = false;
    c.nextWindowHandle = 0x0100;
    c.screen = Surface();
    c.screenDamage.clear();
    c.moving = 0;
}

// ---- Visibility.

BOOL ShowWindow(HWND hwnd, int show) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return FALSE;
    bool was = w->visible;
    bool now = show != SW_HIDE;
    // Nothing changes in visibility, but showing a visible top-level window again still activates
    // it, unless the mode asks for no activation.
    if (was == now) {
        if (now && !w->isChild() && show != SW_SHOWNA && show != SW_SHOWNOACTIVATE &&
            core().active != hwnd)
            SetActiveWindow(hwnd);
        return was;
    }
    // Sent before `visible` changes, so the handler still finds the old state.
    SendMessage(hwnd, WM_SHOWWINDOW, now, 0);
    if ((w = windowFromHandle(hwnd)) == nullptr) return was;
    w->visible = now;
    if (now) w->style |= WS_VISIBLE;
    else w->style &= ~WS_VISIBLE;
    bumpGeometry();
    if (w->isChild()) {
        Window* p = windowFromHandle(w->parent);
        if (now) {
            InvalidateRect(hwnd, nullptr, TRUE);
        } else if (p != nullptr) {
            RECT r{(int16_t)w->x, (int16_t)w->y, (int16_t)(w->x + w->width),
                   (int16_t)(w->y + w->height)};
            // The child is already marked hidden, so the invalidation skips it and reaches the
            // parent and the siblings it covered.
            InvalidateRect(p->hwnd, &r, TRUE);
            // The focus may not stay on a window that can no longer be seen, nor on one inside it.
            if (core().focus == hwnd || IsChild(hwnd, core().focus)) SetFocus(0);
        }
    } else {
        backend()->windowShown(*w);
        if (now) {
            markSurfaceDirty(w);
            InvalidateRect(hwnd, nullptr, TRUE);
            redrawNonClient(hwnd);
            if (show != SW_SHOWNA && show != SW_SHOWNOACTIVATE && show != SW_SHOWMINNOACTIVE)
                SetActiveWindow(hwnd);
            // Looked up again because activation and the redraw before it may have run handlers
            // that destroyed the window.
            notifyTopLevelShown(windowFromHandle(hwnd));
        } else {
            damageScreen(w->x, w->y, w->x + w->width, w->y + w->height);
            // Hiding the active window passes the activation on, to its owner first.
            if (core().active == hwnd) activateSomeOtherWindow(hwnd);
        }
    }
    return was;
}

BOOL IsWindow(HWND hwnd) { return windowFromHandle(hwnd) != nullptr; }

// Unlike the window's own flag, this is false as soon as one ancestor is hidden.
BOOL IsWindowVisible(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    return w != nullptr && ancestorsVisible(w);
}

// Looks at the window's own flag only; a disabled parent does not make its children report
// disabled.
BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    return w != nullptr && w->enabled;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return FALSE;
    // The result is the former state, TRUE if the window was disabled, and not a sign of success.
    // When nothing changes, no WM_ENABLE is sent.
    bool wasDisabled = !w->enabled;
    bool now = enable != 0;
    if (w->enabled == now) return wasDisabled;
    w->enabled = now;
    if (now) w->style &= ~WS_DISABLED;
    else w->style |= WS_DISABLED;
    CoreState& c = core();
    if (!now) {
        // Input is taken away before WM_ENABLE, so the handler runs with the focus already
        // elsewhere.
        if (c.focus == hwnd || IsChild(hwnd, c.focus)) SetFocus(0);
        if (c.capture == hwnd) c.capture = 0;
    }
    SendMessage(hwnd, WM_ENABLE, now, 0);
    return wasDisabled;
}

BOOL IsIconic(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    return w != nullptr && (w->style & WS_MINIMIZE) != 0;
}

// A window is not its own child, which is why callers test for equality as well. Any depth counts,
// but ownership does not.
BOOL IsChild(HWND parent, HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr || windowFromHandle(parent) == nullptr) return FALSE;
    while (w != nullptr && w->isChild()) {
        if (w->parent == parent) return TRUE;
        w = windowFromHandle(w->parent);
    }
    return FALSE;
}

HWND GetParent(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return 0;
    // For a top-level window this is the owner, or 0 if it has none.
    return w->isChild() ? w->parent : w->owner;
}

HWND SetParent(HWND hwnd, HWND parent) {
    Window* w = windowFromHandle(hwnd);
    Window* p = windowFromHandle(parent);
    // Refuses top-level windows and any move that would put a window inside itself or its own
    // descendant; such a loop would make the climbs through parents endless.
    if (w == nullptr || p == nullptr || !w->isChild() || hwnd == parent || IsChild(hwnd, parent))
        return 0;
    HWND old = w->parent;
    removeFromParent(w);
    w->parent = parent;
    // The window joins at the back, on top of its new siblings. Its x and y are kept and now count
    // from the new parent's client area.
    p->children.push_back(hwnd);
    bumpGeometry();
    InvalidateRect(hwnd, nullptr, TRUE);
    return old;
}

// Siblings are the parent's children or, for a top-level window, topLevels. In a list A, B, C the
// next of B is C and the previous of A is 0.
HWND GetWindow(HWND hwnd, UINT relation) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return 0;
    if (relation == GW_CHILD) return w->children.empty() ? 0 : w->children.front();
    if (relation == GW_OWNER) return w->isChild() ? 0 : w->owner;
    const std::vector<HWND>* siblings = &core().topLevels;
    if (w->isChild()) {
        Window* p = windowFromHandle(w->parent);
        if (p == nullptr) return 0;
        siblings = &p->children;
    }
    auto it = std::find(siblings->begin(), siblings->end(), hwnd);
    if (it == siblings->end()) return 0;
    switch (relation) {
    case GW_HWNDFIRST: return siblings->front();
    case GW_HWNDLAST: return siblings->back();
    case GW_HWNDNEXT: return (it + 1) == siblings->end() ? 0 : *(it + 1);
    case GW_HWNDPREV: return it == siblings->begin() ? 0 : *(it - 1);
    default: return 0;
    }
}

HWND GetTopWindow(HWND hwnd) {
    if (hwnd == 0) return core().topLevels.empty() ? 0 : core().topLevels.back();
    return GetWindow(hwnd, GW_CHILD);
}

HWND GetDesktopWindow() { return 0; }

// A null class name or title matches anything. The class ignores case, the title must match
// exactly, and the search starts at the front of topLevels.
HWND FindWindow(LPCSTR className, LPCSTR title) {
    for (HWND h : core().topLevels) {
        Window* w = windowFromHandle(h);
        if (w == nullptr) continue;
        if (className != nullptr && !IS_INTRESOURCE(className) &&
            strcasecmp(w->windowClass->name.c_str(), className) != 0)
            continue;
        if (title != nullptr && w->title != title) continue;
        return h;
    }
    return 0;
}

// The deepest visible child under a client point; disabled windows pass the point to their parent.
static Window* childAt(Window* w, int x, int y, bool skipDisabled) {
    // Walks from the back, because later children lie on top of earlier ones.
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
        Window* k = windowFromHandle(*it);
        if (k == nullptr || !k->visible) continue;
        if (x >= k->x && x < k->x + k->width && y >= k->y && y < k->y + k->height) {
            // The search ends here with the parent; siblings beneath the disabled window are not
            // tried.
            if (skipDisabled && !k->enabled) return w;
            // The point is moved into the child's coordinates: (25, 40) over a child at (20, 30)
            // goes on as (5, 10).
            return childAt(k, x - k->x, y - k->y, skipDisabled);
        }
    }
    return w;
}

Window* deepestWindowAt(Window* top, int clientX, int clientY) {
    return childAt(top, clientX, clientY, true);
}

HWND WindowFromPoint(POINT screen) {
    CoreState& c = core();
    for (auto it = c.topLevels.rbegin(); it != c.topLevels.rend(); ++it) {
        Window* w = windowFromHandle(*it);
        if (w == nullptr || !w->visible) continue;
        if (screen.x < w->x || screen.x >= w->x + w->width || screen.y < w->y ||
            screen.y >= w->y + w->height)
            continue;
        int cx = screen.x - w->x - w->ncLeft, cy = screen.y - w->y - w->ncTop;
        // A point inside the window but outside its client area, such as on the frame, belongs to
        // the top-level window itself.
        if (cx < 0 || cy < 0 || cx >= w->clientWidth() || cy >= w->clientHeight()) return w->hwnd;
        return childAt(w, cx, cy, true)->hwnd;
    }
    return 0;
}

// Looks at direct children only and, unlike WindowFromPoint, also finds hidden and disabled ones.
// Over no child it gives the parent, and outside the client area 0.
HWND ChildWindowFromPoint(HWND parent, POINT client) {
    Window* w = windowFromHandle(parent);
    if (w == nullptr) return 0;
    if (client.x < 0 || client.y < 0 || client.x >= w->clientWidth() ||
        client.y >= w->clientHeight())
        return 0;
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
        Window* k = windowFromHandle(*it);
        if (k != nullptr && client.x >= k->x && client.x < k->x + k->width && client.y >= k->y &&
            client.y < k->y + k->height)
            return k->hwnd;
    }
    return parent;
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    return (w != nullptr && w->isChild()) ? w->id : 0;
}

// ---- Text.

void SetWindowText(HWND hwnd, LPCSTR text) {
    if (windowFromHandle(hwnd) == nullptr) return;
    // The text goes through the window procedure, so a control can treat it in its own way. Null
    // is sent as an empty string.
    SendMessage(hwnd, WM_SETTEXT, 0, (LPARAM)(text != nullptr ? text : ""));
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size) {
    Window* w = windowFromHandle(hwnd);
    // Emptied first, so the caller has a terminated string even if the handle is unknown or the
    // handler writes nothing.
    if (buffer != nullptr && size > 0) buffer[0] = 0;
    if (w == nullptr) return 0;
    if (buffer == nullptr || size <= 0) return 0;
    return (int)SendMessage(hwnd, WM_GETTEXT, (WPARAM)size, (LPARAM)buffer);
}

int GetWindowTextLength(HWND hwnd) {
    if (windowFromHandle(hwnd) == nullptr) return 0;
    return (int)SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0);
}
