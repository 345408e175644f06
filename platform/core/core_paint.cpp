// Update regions and painting: invalidation with or without erasing, the order in which windows
// are asked to paint, BeginPaint/EndPaint clipped to the update region, and window contexts.
#include <algorithm>

#include "platform/internal/gdi_state.h"

namespace {

Region clientRectRegion(Window* w) { return Region::rect(0, 0, w->clientWidth(), w->clientHeight()); }

Region regionOfRect(Window* w, const RECT* rect) {
    Region all = clientRectRegion(w);
    if (rect == nullptr) return all;
    return all.intersectedRect(rect->left, rect->top, rect->right, rect->bottom);
}

bool paintable(Window* w) {
    for (Window* p = w; p != nullptr; p = p->isChild() ? windowFromHandle(p->parent) : nullptr)
        if (!p->visible) return false;
    return true;
}

Window* findInTree(Window* w) {
    if (!w->visible) return nullptr;
    if (!w->update.empty()) return w;
    for (HWND k : w->children)
        if (Window* kw = windowFromHandle(k))
            if (Window* found = findInTree(kw)) return found;
    return nullptr;
}

}  // namespace

void invalidateWindowRegion(Window* w, const Region& region, bool erase, bool children) {
    if (w == nullptr) return;
    static Region cut;  // scratch kept between calls (`region` may be the caller's scratch)
    cut.copyFrom(region);
    cut.intersectRect(0, 0, w->clientWidth(), w->clientHeight());
    if (cut.empty()) return;
    const Region& r = cut;
    // The union is made in scratch kept between calls, and traded with the window's update area.
    static Region united;
    united.assignUnion(w->update, r);
    std::swap(united, w->update);
    if (erase) w->updateErase = true;
    if (!children || (w->style & WS_CLIPCHILDREN) || w->children.empty()) return;
    // A parent that does not clip its children paints over them, so they are repainted after it.
    const Region mine = r;  // the children's calls reuse the scratch
    for (HWND k : w->children) {
        Window* kw = windowFromHandle(k);
        if (kw == nullptr || !kw->visible) continue;
        if (!mine.intersectsRect(kw->x, kw->y, kw->x + kw->width, kw->y + kw->height)) continue;
        Region kr = mine;
        kr.offset(-kw->x, -kw->y);
        invalidateWindowRegion(kw, kr, erase, true);
    }
}

Window* findWindowToPaint() {
    for (HWND h : core().topLevels) {
        Window* w = windowFromHandle(h);
        if (w == nullptr) continue;
        if (Window* found = findInTree(w)) return found;
    }
    return nullptr;
}

void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return;
    static Region area;  // scratch kept between calls
    area.setRect(0, 0, w->clientWidth(), w->clientHeight());
    if (rect != nullptr) area.intersectRect(rect->left, rect->top, rect->right, rect->bottom);
    invalidateWindowRegion(w, area, erase != 0, true);
}

void InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return;
    if (region == 0) {
        InvalidateRect(hwnd, nullptr, erase);
        return;
    }
    GdiObject* r = gdiObject(region, GdiKind::REGION);
    if (r == nullptr) return;
    invalidateWindowRegion(w, r->region, erase != 0, true);
}

void ValidateRect(HWND hwnd, const RECT* rect) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return;
    ++w->validations;
    if (rect == nullptr) w->update.clear();
    else w->update = w->update.subtracted(regionOfRect(w, rect));
    if (w->update.empty()) w->updateErase = false;
}

void ValidateRgn(HWND hwnd, HRGN region) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return;
    if (region == 0) {
        ValidateRect(hwnd, nullptr);
        return;
    }
    GdiObject* r = gdiObject(region, GdiKind::REGION);
    if (r == nullptr) return;
    ++w->validations;
    w->update = w->update.subtracted(r->region);
    if (w->update.empty()) w->updateErase = false;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) {
        if (rect) *rect = RECT{0, 0, 0, 0};
        return FALSE;
    }
    if (rect) *rect = w->update.box();
    if (erase && w->updateErase && !w->update.empty()) {
        HDC dc = makeWindowDC(hwnd, false, true, &w->update);
        if (SendMessage(hwnd, WM_ERASEBKGND, dc, 0) != 0)
            if (Window* again = windowFromHandle(hwnd)) again->updateErase = false;
        freeDC(dc);
    }
    return !w->update.empty();
}

int GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase) {
    Window* w = windowFromHandle(hwnd);
    GdiObject* r = gdiObject(region, GdiKind::REGION);
    if (w == nullptr || r == nullptr) return ERROR;
    r->region = w->update;
    RECT dummy;
    GetUpdateRect(hwnd, &dummy, erase);
    return r->region.kind();
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return 0;
    PAINTSTRUCT local{};
    if (ps == nullptr) ps = &local;
    *ps = PAINTSTRUCT{};
    ++w->validations;
    static Region area;  // scratch kept between calls, traded with the window's update area
    std::swap(area, w->update);
    bool erase = w->updateErase;
    w->update.clear();
    w->updateErase = false;
    HDC dc = makeWindowDC(hwnd, false, true, &area);
    ps->hdc = dc;
    ps->rcPaint = area.box();
    ps->fErase = FALSE;
    if (erase && !area.empty()) ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, dc, 0) == 0;
    return dc;
}

void EndPaint(HWND, const PAINTSTRUCT* ps) {
    if (ps != nullptr) freeDC(ps->hdc);
}

HDC GetDC(HWND hwnd) {
    if (windowFromHandle(hwnd) == nullptr) return 0;
    return makeWindowDC(hwnd, false, false, nullptr);
}

HDC GetWindowDC(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return 0;
    return makeWindowDC(hwnd, !w->isChild(), false, nullptr);
}

int ReleaseDC(HWND, HDC hdc) {
    DeviceContext* dc = deviceContext(hdc);
    if (dc == nullptr || dc->memory) return 0;
    freeDC(hdc);
    return 1;
}

BOOL LockWindowUpdate(HWND) { return TRUE; }

// A paint handler that neither begins painting nor validates would be asked again for ever: its
// area counts as painted once the message was handled.
LRESULT sendPaint(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return 0;
    unsigned before = w->validations;
    LRESULT r = SendMessage(hwnd, WM_PAINT, 0, 0);
    if ((w = windowFromHandle(hwnd)) != nullptr && w->validations == before) ValidateRect(hwnd, nullptr);
    return r;
}

void UpdateWindow(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr || !paintable(w)) return;
    // The window and then its children, each painted now when something waits.
    if (w->children.empty()) {
        if (!w->update.empty()) sendPaint(hwnd);
        return;
    }
    std::vector<HWND> order{hwnd};
    for (size_t i = 0; i < order.size(); ++i) {
        Window* x = windowFromHandle(order[i]);
        if (x == nullptr) continue;
        for (HWND k : x->children) order.push_back(k);
    }
    for (HWND h : order) {
        Window* x = windowFromHandle(h);
        if (x == nullptr || !paintable(x) || x->update.empty()) continue;
        sendPaint(h);
    }
}
