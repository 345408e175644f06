// The screen: the top-level windows and their overlays composed into one surface of palette
// indices, only where something changed, and the short lists of changed rectangles that say where.
#include <algorithm>
#include <cstring>

#include "platform/internal/gdi_state.h"

namespace {

// Cap on the rectangles a list holds; add() joins pairs once a ninth would stay.
constexpr size_t DAMAGE_LIMIT = 8;

long area(const RECT& r) { return (long)(r.right - r.left) * (r.bottom - r.top); }

RECT joined(const RECT& a, const RECT& b) {
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// Joining two rectangles is worth it when the joint one is hardly larger than the two together.
bool worthJoining(const RECT& a, const RECT& b) {
    // The overlap of a and b is subtracted twice here and added back below, leaving the pixels of
    // the joint rectangle that lie in neither. Two 10x10 squares with a gap of 2 waste 220 - 200 =
    // 20, within the limit of 100 / 4 = 25, and are joined; with a gap of 3 they waste 30 and stay
    // apart.
    long waste = area(joined(a, b)) - area(a) - area(b);
    RECT both;
    if (IntersectRect(&both, &a, &b)) waste += area(both);
    return waste <= std::max(area(a), area(b)) / 4;
}

// The surface gets its size on first use, a width of 0 meaning not yet made, so code here goes
// through this function rather than core().screen.
Surface& screen() {
    Surface& s = core().screen;
    if (s.width == 0) s.resize(SCREEN_WIDTH, SCREEN_HEIGHT, DESKTOP_INDEX);
    return s;
}

// Copies the part of `from` (placed with its top-left at screen point x, y) inside `box`.
void copyOnto(Surface& to, const Surface& from, int x, int y, const RECT& box) {
    // Clips to the box and to the source only, not to the target: the box must already lie inside
    // `to`.
    int l = std::max<int>(box.left, x), r = std::min<int>(box.right, x + from.width);
    int t = std::max<int>(box.top, y), b = std::min<int>(box.bottom, y + from.height);
    if (r <= l || b <= t) return;
    for (int row = t; row < b; ++row)
        std::memcpy(to.row(row) + l, from.pixels.data() + (size_t)(row - y) * from.width + (l - x),
                    (size_t)(r - l));
}

// Repaints one rectangle from back to front: the desktop colour, then the windows in list order,
// so later ones cover earlier ones. An overlay goes right after its own window and can be covered
// by the next. The box must lie within the screen, which the clamping in damageScreen ensures.
void compose(const RECT& box) {
    Surface& s = screen();
    for (int row = box.top; row < box.bottom; ++row)
        std::memset(s.row(row) + box.left, DESKTOP_INDEX, (size_t)(box.right - box.left));
    for (HWND h : core().topLevels) {
        Window* w = windowFromHandle(h);
        if (w == nullptr || !w->visible || !w->surface) continue;
        copyOnto(s, *w->surface, w->x, w->y, box);
        if (w->overlay) copyOnto(s, *w->overlay, w->x + w->overlayRect.left, w->y + w->overlayRect.top, box);
    }
}

}  // namespace

void DamageList::add(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    // Coordinates are narrowed to 16 bits, so callers must pass values that fit.
    RECT r{(int16_t)left, (int16_t)top, (int16_t)right, (int16_t)bottom};
    // Swallow every kept rectangle the new one is worth joining with, until none is left.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size(); ++i) {
            if (!worthJoining(rects[i], r)) continue;
            // The grown rectangle may now be worth joining with one that was passed over before,
            // so the scan starts again from the front.
            r = joined(rects[i], r);
            rects.erase(rects.begin() + (long)i);
            merged = true;
            break;
        }
    }
    rects.push_back(r);
    // Joining only ever enlarges the covered area: some pixels are repainted needlessly, but no
    // damage is lost.
    while (rects.size() > DAMAGE_LIMIT) {
        size_t bestA = 0, bestB = 1;
        long bestWaste = -1;
        for (size_t a = 0; a < rects.size(); ++a)
            for (size_t b = a + 1; b < rects.size(); ++b) {
                long waste = area(joined(rects[a], rects[b])) - area(rects[a]) - area(rects[b]);
                if (bestWaste < 0 || waste < bestWaste) {
                    bestWaste = waste;
                    bestA = a;
                    bestB = b;
                }
            }
        rects[bestA] = joined(rects[bestA], rects[bestB]);
        // bestB is always greater than bestA, so erasing it leaves the joined rectangle's index
        // valid.
        rects.erase(rects.begin() + (long)bestB);
    }
}

int screenWidth() { return screen().width; }
int screenHeight() { return screen().height; }
const Surface& screenSurface() { return screen(); }

// Takes screen coordinates and clamps them to the surface, since compose writes without checking.
// A rectangle wholly outside turns empty, as with left -20 and right -5 becoming 0 and -5, and
// add() drops it.
void damageScreen(int left, int top, int right, int bottom) {
    const Surface& s = screen();
    core().screenDamage.add(std::max(left, 0), std::max(top, 0), std::min(right, s.width),
                            std::min(bottom, s.height));
}

// The first window in list order that has a thick frame and is not being destroyed, or null when
// there is none.
Window* desktopWindow() {
    for (HWND h : core().topLevels) {
        Window* w = windowFromHandle(h);
        if (w != nullptr && (w->style & WS_THICKFRAME) && !w->destroying) return w;
    }
    return nullptr;
}

void presentScreen() {
    CoreState& c = core();
    for (HWND h : c.topLevels) {
        Window* w = windowFromHandle(h);
        // A hidden window keeps its dirty flag and damage until a call finds it visible.
        if (w == nullptr || !w->surfaceDirty || !w->visible) continue;
        ++w->presentCount;
        // Window damage is relative to the window's corner and is moved to screen coordinates
        // here.
        for (const RECT& r : w->damage.rects)
            damageScreen(w->x + r.left, w->y + r.top, w->x + r.right, w->y + r.bottom);
        w->surfaceDirty = false;
        w->damage.clear();
    }
    if (c.screenDamage.empty()) return;
    for (const RECT& r : c.screenDamage.rects) compose(r);
    // The list goes to the backend along with the pixels, so it is cleared only afterwards.
    backend()->presentScreen(screen(), c.screenDamage.rects);
    c.screenDamage.clear();
}

void presentDirtyWindows() { presentScreen(); }

// ---- Overlays.

Surface* showOverlay(HWND hwnd, const RECT& rect) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr || w->isChild() || IsRectEmpty(&rect)) return nullptr;
    // The same rectangle again keeps the surface and what was drawn on it.
    if (w->overlay && EqualRect(&w->overlayRect, &rect)) return w->overlay.get();
    // Damages the old overlay's area too, which the new rectangle may not cover.
    hideOverlay(hwnd);
    w->overlay = std::make_unique<Surface>();
    w->overlay->resize(rect.right - rect.left, rect.bottom - rect.top, PAL_WHITE);
    w->overlayRect = rect;
    damageScreen(w->x + rect.left, w->y + rect.top, w->x + rect.right, w->y + rect.bottom);
    return w->overlay.get();
}

void hideOverlay(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr || !w->overlay) return;
    const RECT& r = w->overlayRect;
    // Must come before the reset below: r refers to overlayRect itself, which is about to be
    // zeroed.
    damageScreen(w->x + r.left, w->y + r.top, w->x + r.right, w->y + r.bottom);
    w->overlay.reset();
    w->overlayRect = RECT{0, 0, 0, 0};
}

// Needs a prior showOverlay; without an overlay it returns 0.
HDC overlayDC(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr || !w->overlay) return 0;
    HDC hdc = makeWindowDC(hwnd, true, false, nullptr);
    if (DeviceContext* dc = deviceContext(hdc)) dc->overlay = true;
    return hdc;
}

// What a drawing call changed: the part of its rectangle that the clip let through.
void markDrawn(const DrawTarget& t, int left, int top, int right, int bottom) {
    if (t.top == nullptr && t.overlayOwner == nullptr) return;
    // The clip's bounding box stands for its exact shape, so the recorded area can be larger than
    // what was drawn. An empty clip gives an all-zero box and nothing is recorded.
    RECT box = t.clip->box();
    left = std::max<int>(left, box.left);
    top = std::max<int>(top, box.top);
    right = std::min<int>(right, box.right);
    bottom = std::min<int>(bottom, box.bottom);
    if (right <= left || bottom <= top) return;
    if (t.top != nullptr) {
        markSurfaceDirtyRect(t.top, left, top, right, bottom);
        return;
    }
    Window* w = t.overlayOwner;
    // Overlay drawing is relative to the overlay's corner, so both offsets are added. It goes
    // straight to the screen damage, not through the window's own list.
    int x = w->x + w->overlayRect.left, y = w->y + w->overlayRect.top;
    damageScreen(x + left, y + top, x + right, y + bottom);
}
