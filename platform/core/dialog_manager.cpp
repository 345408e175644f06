// The dialog manager: makes a dialog and its controls from a registered template (dialog units of
// 7 x 14 base units, 1.75 pixels a unit), runs it modally with its owner disabled, and gives the
// dialog procedure the messages a Windows dialog procedure gets, with the default handling of a
// dialog for whatever the procedure leaves alone.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <vector>

#include "platform/bwcc.h"
#include "platform/controls.h"
#include "platform/dialog_internal.h"
#include "platform/internal/draw.h"
#include "platform/menus.h"
#include "platform/resource.h"

namespace {

const char* const DIALOG_CLASS = "QuberonDialog";

std::vector<HWND>& modalStack() {
    static std::vector<HWND> stack;
    return stack;
}

void forgetModalStack() { modalStack().clear(); }

// ---- The dialog window's own procedure: the dialog procedure first, then the defaults.

void rememberFocus(HWND dialog, DialogState* s) {
    HWND f = GetFocus();
    if (f && IsChild(dialog, f)) s->lastFocus = f;
}

void restoreFocus(HWND dialog, DialogState* s) {
    if (s->lastFocus && IsWindow(s->lastFocus) && IsChild(dialog, s->lastFocus) &&
        IsWindowEnabled(s->lastFocus) && IsWindowVisible(s->lastFocus)) {
        SetFocus(s->lastFocus);
        return;
    }
    HWND first = firstTabStop(dialog);
    if (first)
        focusControl(first);
    else
        SetFocus(dialog);
}

LRESULT defaultDialogHandling(HWND hwnd, DialogState* s, UINT message, WPARAM wParam,
                              LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(hwnd, &r);
        drawFill((HDC)wParam, r, PAL_LIGHTGREY);
        return 1;
    }
    case WM_CLOSE:
        // The native close button answers as Escape does.
        PostMessage(hwnd, WM_COMMAND, IDCANCEL, 0);
        return 0;
    case WM_ACTIVATE:
        if (s) {
            if (LOWORD(wParam) == WA_INACTIVE)
                rememberFocus(hwnd, s);
            else
                restoreFocus(hwnd, s);
            s->frameActive = LOWORD(wParam) != WA_INACTIVE;
            redrawNonClient(hwnd);
        }
        return 0;
    case WM_SETFOCUS:
        // The dialog itself keeps the focus only when it has no control that can take it.
        if (s && firstTabStop(hwnd)) restoreFocus(hwnd, s);
        return 0;
    case WM_NCLBUTTONDOWN:
        // The frame of a dialog without a caption is part of its face: a press there reaches the
        // procedure as a press at the nearest point of the client area, so a dialog that closes
        // on a click closes wherever it is clicked.
        if (s && s->proc && (GetWindowLong(hwnd, GWL_STYLE) & WS_CAPTION) != WS_CAPTION) {
            RECT window, client;
            GetWindowRect(hwnd, &window);
            GetClientRect(hwnd, &client);
            POINT origin{0, 0};
            ClientToScreen(hwnd, &origin);
            int x = (int16_t)LOWORD(lParam) - (origin.x - window.left);
            int y = (int16_t)HIWORD(lParam) - (origin.y - window.top);
            x = std::clamp(x, 0, std::max(0, client.right - 1));
            y = std::clamp(y, 0, std::max(0, client.bottom - 1));
            if (s->proc(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM((WORD)x, (WORD)y))) return 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    case DM_GETDEFID: return s ? MAKELONG((WORD)s->defId, DC_HASDEFID) : 0;
    case DM_SETDEFID:
        if (s) s->defId = (int)wParam;
        return TRUE;
    case WM_NEXTDLGCTL: {
        HWND target = LOWORD(lParam) ? (HWND)wParam
                                     : GetNextDlgTabItem(hwnd, GetFocus(), wParam != 0);
        if (target) focusControl(target);
        return 0;
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

LRESULT dialogWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogState* s = dialogState(hwnd);
    if (s && s->proc && message != WM_NCDESTROY) {
        BOOL handled = s->proc(hwnd, message, wParam, lParam);
        if (handled) return handled;
        s = dialogState(hwnd);  // the procedure may have destroyed the dialog
    }
    return defaultDialogHandling(hwnd, s, message, wParam, lParam);
}

void registerDialogClass() {
    registerControlClasses();
    if (findWindowClass(DIALOG_CLASS)) return;
    WNDCLASS wc{};
    wc.lpfnWndProc = dialogWindowProc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    wc.lpszClassName = DIALOG_CLASS;
    RegisterClass(&wc);
}

// ---- Templates.

const DialogTemplate* findTemplate(LPCSTR name) {
    if (name == nullptr) return nullptr;
    if (!IS_INTRESOURCE(name)) return findDialogTemplate(name);
    int id = (int)(uintptr_t)name;
    for (size_t i = 0; i < dialogTemplateCount(); ++i) {
        const DialogTemplate* t = dialogTemplateAt(i);
        if (t && t->id == id) return t;
    }
    return nullptr;
}

// Points at 96 dots per inch, a little larger so that the text fills the 7 x 14 base units the
// layouts were made for, as "MS Sans Serif" 8 filled its own.
int fontPixels(int points) { return (points * 3 + 1) / 2; }

// The TrueType faces scale exactly, so they keep their true size at 96 dots per inch: the larger
// size is only for the bitmap faces, whose letters were wider than their nominal size, and made
// texts laid out for the true size overrun their boxes.
bool isTrueTypeFace(const char* face) {
    return strcasecmp(face, "Arial") == 0 || strcasecmp(face, "Times New Roman") == 0 ||
           strcasecmp(face, "Courier New") == 0;
}

int templateFontPixels(const DialogTemplate* t) {
    if (isTrueTypeFace(t->fontFace)) return (t->fontSize * 96 + 36) / 72;
    return fontPixels(t->fontSize);
}

// A dialog without a font of its own gets the bold system face at 7/8 of the system font's
// 16-pixel cell, as the 7 x 14 base units are 7/8 of the system font's own 8 x 16.
HFONT makeSystemDialogFont() {
    LOGFONT lf{};
    lf.lfHeight = 14;
    lf.lfWeight = FW_BOLD;
    lf.lfCharSet = ANSI_CHARSET;
    snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "System");
    return CreateFontIndirect(&lf);
}

HFONT makeTemplateFont(const DialogTemplate* t) {
    if (t->fontFace == nullptr || t->fontSize <= 0) return makeSystemDialogFont();
    LOGFONT lf{};
    lf.lfHeight = (int16_t)-templateFontPixels(t);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = ANSI_CHARSET;
    snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", t->fontFace);
    return CreateFontIndirect(&lf);
}

bool anyTabStop(const DialogTemplate* t) {
    for (size_t i = 0; i < t->itemCount; ++i)
        if (t->items[i].style & WS_TABSTOP) return true;
    return false;
}

// The template's default button: its first BUTTON with the default-push style, else IDOK.
int templateDefaultId(const DialogTemplate* t) {
    for (size_t i = 0; i < t->itemCount; ++i) {
        const DialogItemTemplate& item = t->items[i];
        if (item.className && strcasecmp(item.className, "BUTTON") == 0 &&
            (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return item.id;
    }
    return IDOK;
}

bool createItems(HWND dialog, const DialogTemplate* t, HINSTANCE instance, HFONT font) {
    for (size_t i = 0; i < t->itemCount; ++i) {
        const DialogItemTemplate& item = t->items[i];
        if (item.className == nullptr) continue;
        DWORD style = (item.style | WS_CHILD | WS_VISIBLE) & ~(DWORD)WS_POPUP;
        HWND control = CreateWindow(item.className, item.text ? item.text : "", style,
                                    dialogUnitsToPixelsX(item.x), dialogUnitsToPixelsY(item.y),
                                    dialogUnitsToPixelsX(item.cx), dialogUnitsToPixelsY(item.cy),
                                    dialog, (HMENU)(WORD)(int16_t)item.id, instance, nullptr);
        if (!control) {
            // A control of an unknown class is left out rather than losing the whole dialog.
            fprintf(stderr, "dialog %s: cannot make control %d of class %s\n",
                    t->name ? t->name : "?", item.id, item.className);
            continue;
        }
        if (font) SendMessage(control, WM_SETFONT, (WPARAM)font, FALSE);
    }
    return true;
}

HWND createFromTemplate(const DialogTemplate* t, HINSTANCE instance, HWND owner, DLGPROC_FN proc) {
    int width = dialogUnitsToPixelsX(t->cx), height = dialogUnitsToPixelsY(t->cy);
    POINT at = dialogScreenPosition(owner, dialogUnitsToPixelsX(t->x), dialogUnitsToPixelsY(t->y),
                                    width, height, (t->style & DS_ABSALIGN) != 0);
    HWND dialog = createDialogWindow(t->caption, t->style, at.x, at.y, width, height, owner,
                                     instance, nullptr);
    if (!dialog) return 0;
    DialogState* s = dialogState(dialog);
    s->templateName = t->name ? t->name : "";
    s->font = makeTemplateFont(t);
    s->defId = templateDefaultId(t);
    s->implicitTabStops = !anyTabStop(t);
    if (t->name) setWindowTemplateName(dialog, t->name);
    createItems(dialog, t, instance, s->font);
    s->proc = proc;
    return dialog;
}

}  // namespace

// ---- Units.

int dialogUnitsToPixelsX(int units) { return units * 7 / 4; }
int dialogUnitsToPixelsY(int units) { return units * 14 / 8; }
LONG GetDialogBaseUnits() { return MAKELONG(7, 14); }

void MapDialogRect(HWND, RECT* rect) {
    if (!rect) return;
    rect->left = (int16_t)dialogUnitsToPixelsX(rect->left);
    rect->right = (int16_t)dialogUnitsToPixelsX(rect->right);
    rect->top = (int16_t)dialogUnitsToPixelsY(rect->top);
    rect->bottom = (int16_t)dialogUnitsToPixelsY(rect->bottom);
}

// ---- Shared with the message boxes.

DialogState* dialogState(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    if (!w) return nullptr;
    return dynamic_cast<DialogState*>(w->extension.get());
}

POINT dialogScreenPosition(HWND owner, int x, int y, int width, int height, bool absolute) {
    POINT p{(int16_t)x, (int16_t)y};
    if (absolute) return p;
    Window* o = windowFromHandle(owner);
    if (!o) {
        p.x = (int16_t)((GetSystemMetrics(SM_CXSCREEN) - width) / 2);
        p.y = (int16_t)((GetSystemMetrics(SM_CYSCREEN) - height) / 2);
        return p;
    }
    ClientToScreen(owner, &p);
    return p;
}

HWND createDialogWindow(const char* caption, DWORD style, int x, int y, int width, int height,
                        HWND owner, HINSTANCE instance, DLGPROC_FN proc) {
    static bool hooked = false;
    if (!hooked) {
        addResetHook(forgetModalStack);
        hooked = true;
    }
    registerDialogClass();
    DWORD windowStyle = (style | WS_POPUP) & ~(DWORD)(WS_VISIBLE | WS_CHILD | WS_DISABLED);
    windowStyle &= 0xFFFF0000u;  // the low word holds the template's DS_* bits
    // A window owned by a child belongs to the child's top-level window.
    Window* o = windowFromHandle(owner);
    if (o) owner = topLevelOf(o)->hwnd;
    // The layer draws the frame (and the caption, when there is one) in the dialog's own
    // non-client pixels, outside the client area the template gives.
    int frame = hasOwnDialogFrame(windowStyle) ? GetSystemMetrics(SM_CXDLGFRAME) : 0;
    int bar = frame > 0 && (windowStyle & WS_CAPTION) == WS_CAPTION ? DIALOG_CAPTION_HEIGHT : 0;
    int outerWidth = width + 2 * frame, outerHeight = height + 2 * frame + bar;
    int left = x - frame, top = y - frame - bar;
    // A dialog lies on the screen where it fits; only one larger than the screen leaves it.
    left = std::max(0, std::min(left, GetSystemMetrics(SM_CXSCREEN) - outerWidth));
    top = std::max(0, std::min(top, GetSystemMetrics(SM_CYSCREEN) - outerHeight));
    HWND dialog = CreateWindow(DIALOG_CLASS, caption ? caption : "", windowStyle, left,
                               top, outerWidth, outerHeight, owner, 0, instance, nullptr);
    Window* w = windowFromHandle(dialog);
    if (!w) return 0;
    if (frame > 0) setNonClientInsets(dialog, frame, frame + bar, frame, frame);
    auto state = std::make_unique<DialogState>();
    state->proc = proc;
    w->extension = std::move(state);
    return dialog;
}

bool hasOwnDialogFrame(DWORD style) {
    bool framed = (style & WS_DLGFRAME) != 0 || (style & DS_MODALFRAME) != 0;
    return framed && (style & WS_CHILD) == 0;
}

// The thick frame of a dialog: a black outline, a band in the title bar's colour (the active or
// the inactive one, as the dialog is), and a black line against the face. A dialog with a caption
// has its title bar in the same colour under the band, the title centred in white.
bool paintDialogFrame(HWND hwnd, HDC windowDC) {
    Window* w = windowFromHandle(hwnd);
    if (!w || w->isChild() || !hasOwnDialogFrame(w->style) || w->ncLeft <= 0) return false;
    RECT outer = {0, 0, (int16_t)w->width, (int16_t)w->height};
    drawFrame(windowDC, outer, PAL_BLACK);
    DialogState* s = dialogState(hwnd);
    bool active = s == nullptr || s->frameActive;
    uint8_t band = nearestPaletteIndex(GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    for (int i = 1; i < w->ncLeft - 1; ++i) {
        RECT r = {(int16_t)i, (int16_t)i, (int16_t)(w->width - i), (int16_t)(w->height - i)};
        drawFrame(windowDC, r, band);
    }
    int inner = w->ncLeft - 1;
    if (w->ncTop > w->ncLeft) {
        RECT bar = {(int16_t)inner, (int16_t)inner, (int16_t)(w->width - inner), (int16_t)(w->ncTop - 1)};
        drawFill(windowDC, bar, band);
        uint8_t ink = nearestPaletteIndex(GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        SIZE size = measureText(systemFont(), w->title.c_str(), (int)w->title.size());
        int tx = (w->width - size.cx) / 2, ty = inner + (bar.bottom - inner - fontHeight(systemFont())) / 2;
        drawTextAt(windowDC, tx, ty, w->title.c_str(), (int)w->title.size(), systemFont(), ink);
    }
    if (inner > 0) {
        RECT r = {(int16_t)inner, (int16_t)(w->ncTop - 1), (int16_t)(w->width - inner),
                  (int16_t)(w->height - inner)};
        drawFrame(windowDC, r, PAL_BLACK);
        if (w->ncTop > w->ncLeft) {
            RECT top = {(int16_t)inner, (int16_t)inner, (int16_t)(w->width - inner), (int16_t)(inner + 1)};
            drawFill(windowDC, top, PAL_BLACK);
        }
    }
    return true;
}

HWND activeModalWindow() {
    std::vector<HWND>& stack = modalStack();
    while (!stack.empty() && !IsWindow(stack.back())) stack.pop_back();
    return stack.empty() ? 0 : stack.back();
}

const char* dialogTemplateName(HWND hwnd) {
    DialogState* s = dialogState(hwnd);
    if (!s || s->templateName.empty()) return nullptr;
    return s->templateName.c_str();
}

// ---- The modal run.

namespace {

void initialise(HWND dialog, DialogState* s, LPARAM initParam) {
    HWND first = firstTabStop(dialog);
    BOOL setDefaultFocus = s->proc ? s->proc(dialog, WM_INITDIALOG, first, initParam) : TRUE;
    if (!IsWindow(dialog)) return;
    if (setDefaultFocus) {
        if (first)
            focusControl(first);
        else
            SetFocus(dialog);
    }
    // Showing the dialog activates it, and activation gives the focus back to this control.
    HWND focus = GetFocus();
    if (focus && IsChild(dialog, focus)) s->lastFocus = focus;
}

// The owner and the windows it owns stay disabled while the dialog is up; each is given back in
// the state it had.
struct DisabledOwner {
    HWND hwnd = 0;
    bool wasDisabled = false;
};

DisabledOwner disableOwner(HWND owner) {
    DisabledOwner d;
    Window* o = windowFromHandle(owner);
    if (!o) return d;
    d.hwnd = topLevelOf(o)->hwnd;
    d.wasDisabled = !IsWindowEnabled(d.hwnd);
    if (!d.wasDisabled) EnableWindow(d.hwnd, FALSE);
    return d;
}

void giveBackOwner(const DisabledOwner& d) {
    if (!IsWindow(d.hwnd)) return;
    if (!d.wasDisabled) EnableWindow(d.hwnd, TRUE);
}

}  // namespace

int runModalDialog(HWND dialog, HWND owner, LPARAM initParam) {
    DialogState* s = dialogState(dialog);
    if (!s) return -1;
    ModalRun run;
    s->run = &run;
    // A dialog that opens while a menu is down (a timer tick may open one) closes the menu first,
    // and a hint over the window beneath is no longer about what the player looks at.
    if (menuOpenWindow()) closeMenus();
    HideHint();
    HWND focusBefore = GetFocus();
    HWND activeBefore = GetActiveWindow();
    DisabledOwner disabled = disableOwner(owner);
    modalStack().push_back(dialog);
    initialise(dialog, s, initParam);
    if (IsWindow(dialog) && !run.ended) {
        ShowWindow(dialog, SW_SHOW);
        UpdateWindow(dialog);
        notifyWindowOpened(dialog);
    }
    runModalLoop([&] { return run.ended || !IsWindow(dialog); },
                 [&](MSG& m) { return IsDialogMessage(dialog, &m) != 0; });
    giveBackOwner(disabled);
    if (DialogState* still = dialogState(dialog)) {
        still->run = nullptr;
        HFONT font = still->font;
        still->font = 0;
        DestroyWindow(dialog);
        if (font) DeleteObject(font);
    }
    std::vector<HWND>& stack = modalStack();
    stack.erase(std::remove(stack.begin(), stack.end(), dialog), stack.end());
    if (IsWindow(activeBefore)) SetActiveWindow(activeBefore);
    if (IsWindow(focusBefore) && IsWindowEnabled(focusBefore)) SetFocus(focusBefore);
    return run.ended ? run.result : -1;
}

BOOL EndDialog(HWND dialog, int result) {
    DialogState* s = dialogState(dialog);
    if (!s || !s->run) return FALSE;
    s->run->ended = true;
    s->run->result = result;
    // Wakes the modal loop, which may be waiting for a message.
    PostMessage(dialog, WM_NULL, 0, 0);
    return TRUE;
}

int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, FARPROC proc,
                   LPARAM initParam) {
    const DialogTemplate* t = findTemplate(templateName);
    if (!t) return -1;
    if (owner && !IsWindow(owner)) return -1;
    HWND dialog = createFromTemplate(t, instance, owner, reinterpret_cast<DLGPROC_FN>(proc));
    if (!dialog) return -1;
    return runModalDialog(dialog, owner, initParam);
}

int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, FARPROC proc) {
    return DialogBoxParam(instance, templateName, owner, proc, 0);
}

int BWCCDialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, FARPROC proc) {
    return DialogBoxParam(instance, templateName, owner, proc, 0);
}
