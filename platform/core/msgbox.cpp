// Message boxes: a modal window built in code with the caption passed in, a drawn icon, the text
// word-wrapped to a comfortable width and the buttons of the box's type, run through the dialog
// manager so that Enter, Escape, Tab and the Y/N mnemonics work as in any dialog.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio_mixer.h"
#include "platform/core/controls/control_common.h"
#include "platform/dialog_internal.h"
#include "platform/msgbox.h"

namespace {

constexpr int MARGIN = 16, ICON_SIZE = 32, ICON_GAP = 16, TEXT_MAX_WIDTH = 340,
              BUTTON_WIDTH = 76, BUTTON_HEIGHT = 24, BUTTON_GAP = 12;

// The window itself knows nothing of these. The procedure and the query functions find them by
// handle, and `buttons` holds the ids from left to right.
struct BoxInfo {
    HWND hwnd = 0;
    UINT type = 0;
    std::string caption, text;
    std::vector<int> buttons;
};

// A new box goes to the end, so nested boxes stand in the order they opened; openMessageBox counts
// on that.
std::vector<BoxInfo>& openBoxes() {
    static std::vector<BoxInfo> boxes;
    return boxes;
}

int beepCount = 0;

// Runs as a reset hook, which MessageBox registers on its first call.
void forgetBoxes() {
    openBoxes().clear();
    beepCount = 0;
}

// The pointer leads into the vector, so it is good only until a box is added or erased.
BoxInfo* boxOf(HWND hwnd) {
    for (BoxInfo& b : openBoxes())
        if (b.hwnd == hwnd) return &b;
    return nullptr;
}

// The order is that on screen, and MB_DEFBUTTON2 and 3 count along it. An unknown type still gets
// OK, so the list is never empty, which defaultButton needs.
std::vector<int> buttonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

const char* buttonText(int id) {
    switch (id) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDABORT: return "&Abort";
    case IDRETRY: return "&Retry";
    case IDIGNORE: return "&Ignore";
    case IDYES: return "&Yes";
    case IDNO: return "&No";
    default: return "";
    }
}

// What Escape (or the close button) answers: Cancel where there is one, else No, else OK.
int escapeAnswer(const std::vector<int>& buttons) {
    for (int id : {IDCANCEL, IDNO, IDOK})
        if (std::find(buttons.begin(), buttons.end(), id) != buttons.end()) return id;
    // Abort, Retry, Ignore has none of the three. 0 is no button's id, so WM_COMMAND then leaves
    // the box open.
    return 0;
}

// ---- Icons, 32 x 32, drawn from shapes so that they stay crisp in 16 colours.

void drawGlyph(HDC hdc, int x, int y, const char* const* rows, int count, int scale, uint8_t ink) {
    // A '#' becomes a square of `scale` pixels and anything else leaves the background. At scale
    // 2, column 3 of row 1 fills x + 6 to 7 and y + 2 to 3.
    for (int r = 0; r < count; ++r)
        for (int c = 0; rows[r][c]; ++c)
            if (rows[r][c] == '#')
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        drawPixel(hdc, x + c * scale + dx, y + r * scale + dy, ink);
}

void drawDisc(HDC hdc, int x, int y, uint8_t fill, uint8_t rim) {
    for (int py = 0; py < ICON_SIZE; ++py)
        for (int px = 0; px < ICON_SIZE; ++px) {
            // Measured from the pixel's centre, which keeps the disc symmetric: px 0 gives -15.5
            // and px 31 gives +15.5.
            double dx = px + 0.5 - ICON_SIZE / 2.0, dy = py + 0.5 - ICON_SIZE / 2.0;
            double d = std::sqrt(dx * dx + dy * dy);
            // Pixels farther out keep the box's background. The one at (0, 15) lies 15.51 from the
            // middle and is left out, so the disc spans columns 1 to 30.
            if (d <= 15.5) drawPixel(hdc, x + px, y + py, d > 14.2 ? rim : fill);
        }
}

void drawQuestionIcon(HDC hdc, int x, int y) {
    static const char* const mark[] = {".####.", "##..##", "....##", "...##.", "..##..",
                                       "..##..", "......", "..##.."};
    drawDisc(hdc, x, y, PAL_WHITE, PAL_BLACK);
    drawGlyph(hdc, x + 10, y + 7, mark, 8, 2, PAL_DARKBLUE);
}

void drawExclamationIcon(HDC hdc, int x, int y) {
    // A yellow warning triangle with a black rim and a black mark.
    for (int py = 0; py < ICON_SIZE - 2; ++py) {
        // The half width grows from 0 in the first row to 29 * 15 / 29 = 15 in the last.
        int half = (py * 15) / (ICON_SIZE - 3);
        int cx = x + ICON_SIZE / 2;
        for (int px = -half; px <= half; ++px) {
            // Two pixels on each slope and the two bottom rows are rim. Where `half` is 0 or 1
            // that takes in the whole row, so the top four rows are solid black.
            bool rim = px <= -half + 1 || px >= half - 1 || py >= ICON_SIZE - 4;
            drawPixel(hdc, cx + px, y + 1 + py, rim ? PAL_BLACK : PAL_YELLOW);
        }
    }
    static const char* const mark[] = {"##", "##", "##", "##", "##", "..", "##"};
    drawGlyph(hdc, x + 14, y + 9, mark, 7, 2, PAL_BLACK);
}

void drawStopIcon(HDC hdc, int x, int y) {
    static const char* const cross[] = {"##...##", ".##.##.", "..###..", ".##.##.", "##...##"};
    drawDisc(hdc, x, y, PAL_RED, PAL_BLACK);
    drawGlyph(hdc, x + 9, y + 11, cross, 5, 2, PAL_WHITE);
}

void drawInformationIcon(HDC hdc, int x, int y) {
    static const char* const mark[] = {"##", "..", "##", "##", "##", "##", "##"};
    drawDisc(hdc, x, y, PAL_WHITE, PAL_BLACK);
    drawGlyph(hdc, x + 14, y + 8, mark, 7, 2, PAL_DARKBLUE);
}

void drawIcon(HDC hdc, UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONQUESTION: drawQuestionIcon(hdc, MARGIN, MARGIN); break;
    case MB_ICONEXCLAMATION: drawExclamationIcon(hdc, MARGIN, MARGIN); break;
    case MB_ICONHAND: drawStopIcon(hdc, MARGIN, MARGIN); break;
    case MB_ICONASTERISK: drawInformationIcon(hdc, MARGIN, MARGIN); break;
    default: break;
    }
}

// Must name the same icons as drawIcon: layoutBox reserves the room by this answer, and an icon
// missing here would be painted where the text starts.
bool hasIcon(UINT type) {
    UINT icon = type & MB_ICONMASK;
    return icon == MB_ICONQUESTION || icon == MB_ICONEXCLAMATION || icon == MB_ICONHAND ||
           icon == MB_ICONASTERISK;
}

// ---- The box's procedure.

BOOL messageBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM) {
    BoxInfo* box = boxOf(hwnd);
    // There is no entry before buildBox adds it or after MessageBox erases it; messages at those
    // times are left unhandled.
    if (!box) return FALSE;
    switch (message) {
    case WM_INITDIALOG:
        // The default button has the focus, so Enter and the space bar both answer with it.
        if (DialogState* s = dialogState(hwnd)) SetFocus(GetDlgItem(hwnd, s->defId));
        // FALSE tells the dialog manager that the focus is already set; TRUE would let it choose
        // the first control instead.
        return FALSE;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        drawIcon(hdc, box->type);
        EndPaint(hwnd, &ps);
        return TRUE;
    }
    case WM_COMMAND: {
        int id = (int)LOWORD(wParam);
        // Escape arrives as IDCANCEL even where no such button exists. In a Yes/No box it turns
        // into IDNO, in a plain OK box into IDOK.
        if (id == IDCANCEL && std::find(box->buttons.begin(), box->buttons.end(), IDCANCEL) ==
                                  box->buttons.end())
            id = escapeAnswer(box->buttons);
        // Commands from anything but the box's own buttons end here without closing it.
        if (std::find(box->buttons.begin(), box->buttons.end(), id) != box->buttons.end())
            EndDialog(hwnd, id);
        return TRUE;
    }
    default: return FALSE;
    }
}

struct Layout {
    int width = 0, height = 0;
    RECT text{};
    int buttonsY = 0, buttonsX = 0;
};

Layout layoutBox(const std::string& text, UINT type, size_t buttonCount, HFONT font) {
    Layout l;
    std::vector<std::string> lines = wrapText(font, text, TEXT_MAX_WIDTH, false);
    int textWidth = 0;
    for (const std::string& line : lines)
        textWidth = std::max(textWidth, measureText(font, line.c_str(), (int)line.size()).cx);
    int textHeight = (int)lines.size() * fontHeight(font);
    int textX = MARGIN + (hasIcon(type) ? ICON_SIZE + ICON_GAP : 0);
    int top = MARGIN;
    int block = hasIcon(type) ? std::max(ICON_SIZE, textHeight) : textHeight;
    int textY = top + (block - textHeight) / 2;
    l.text = RECT{(int16_t)textX, (int16_t)textY, (int16_t)(textX + textWidth + 2),
                  (int16_t)(textY + textHeight)};
    // Three buttons take 3 * 76 + 2 * 12 = 252, so their box is at least 284 wide however short
    // the text.
    int buttonsWidth = (int)buttonCount * BUTTON_WIDTH + ((int)buttonCount - 1) * BUTTON_GAP;
    l.width = std::max(textX + textWidth + MARGIN + 2, buttonsWidth + 2 * MARGIN);
    l.width = std::max(l.width, 180);
    l.buttonsY = top + block + MARGIN;
    l.buttonsX = (l.width - buttonsWidth) / 2;
    l.height = l.buttonsY + BUTTON_HEIGHT + MARGIN - 4;
    return l;
}

// `count` must be at least 1, or count - 1 wraps round. A default beyond the last button falls
// back to the last: MB_DEFBUTTON3 in a Yes/No box picks No.
size_t defaultButton(UINT type, size_t count) {
    size_t which = (type & MB_DEFMASK) == MB_DEFBUTTON3 ? 2 : (type & MB_DEFMASK) == MB_DEFBUTTON2 ? 1 : 0;
    return std::min(which, count - 1);
}

HWND buildBox(HWND owner, const std::string& text, const std::string& caption, UINT type) {
    HFONT font = systemFont();
    std::vector<int> buttons = buttonsOf(type);
    Layout l = layoutBox(text, type, buttons.size(), font);
    POINT at = dialogScreenPosition(0, 0, 0, l.width, l.height, false);
    HWND box = createDialogWindow(caption.c_str(), WS_POPUP | WS_CAPTION | DS_MODALFRAME, at.x,
                                  at.y, l.width, l.height, owner, 0, messageBoxProc);
    if (!box) return 0;
    // The entry and `defId` below must both be set before WM_INITDIALOG is handled, since the
    // procedure reads them there.
    openBoxes().push_back(BoxInfo{box, type, caption, text, buttons});
    DialogState* s = dialogState(box);
    // The control gets the text unwrapped and breaks it again itself, so the rectangle must suit
    // the lines layoutBox measured. SS_NOPREFIX keeps an ampersand in the text as it is.
    CreateWindow("STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                 l.text.left, l.text.top, l.text.right - l.text.left, l.text.bottom - l.text.top,
                 box, (HMENU)0xFFFF, 0, nullptr);
    size_t def = defaultButton(type, buttons.size());
    s->defId = buttons[def];
    for (size_t i = 0; i < buttons.size(); ++i) {
        DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == def ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        // Only the first button starts a group, so the arrow keys move among all of them.
        if (i == 0) style |= WS_GROUP;
        CreateWindow("BUTTON", buttonText(buttons[i]), style,
                     l.buttonsX + (int)i * (BUTTON_WIDTH + BUTTON_GAP), l.buttonsY, BUTTON_WIDTH,
                     BUTTON_HEIGHT, box, (HMENU)(WORD)buttons[i], 0, nullptr);
    }
    return box;
}

}  // namespace

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    static bool hooked = false;
    if (!hooked) {
        addResetHook(forgetBoxes);
        hooked = true;
    }
    // A stale owner handle counts as no owner, and the box still opens.
    if (owner && !IsWindow(owner)) owner = 0;
    HWND box = buildBox(owner, text ? text : "", caption ? caption : "Error", type);
    if (!box) return 0;
    int result = runModalDialog(box, owner, 0);
    auto& boxes = openBoxes();
    // Erased by handle, not by position: the list may have changed while the box ran, and a reset
    // may have emptied it, in which case nothing is found.
    boxes.erase(std::remove_if(boxes.begin(), boxes.end(), [&](const BoxInfo& b) { return b.hwnd == box; }),
                boxes.end());
    // A negative result from the dialog is reported as 0, just like a box that could not be
    // created.
    return result < 0 ? 0 : result;
}

void MessageBeep(UINT) {
    // Counts calls, whether or not a sound is heard.
    ++beepCount;
    startBeep();
}
int messageBeepCount() { return beepCount; }

HWND openMessageBox() {
    auto& boxes = openBoxes();
    // Newest first, so of nested boxes the innermost is found. A closed window can still have its
    // entry until MessageBox erases it, hence the IsWindow check.
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
        if (IsWindow(it->hwnd)) return it->hwnd;
    return 0;
}

// Cuts to fit and still returns TRUE: "Hello" into a size of 4 gives "Hel" and the terminator,
// which std::string::copy does not write itself.
static BOOL copyOut(const std::string& s, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return FALSE;
    size_t n = std::min(s.size(), (size_t)size - 1);
    s.copy(buffer, n);
    buffer[n] = 0;
    return TRUE;
}

BOOL messageBoxCaption(HWND box, LPSTR buffer, int size) {
    BoxInfo* b = boxOf(box);
    return b ? copyOut(b->caption, buffer, size) : FALSE;
}

// Gives the text as passed in, without the line breaks of the wrapping.
BOOL messageBoxText(HWND box, LPSTR buffer, int size) {
    BoxInfo* b = boxOf(box);
    return b ? copyOut(b->text, buffer, size) : FALSE;
}

BOOL messageBoxButtonRect(HWND box, int id, RECT* rect) {
    // Other dialogs are refused even if they have a control with this id. `rect` is written only
    // when the answer is TRUE.
    if (!boxOf(box) || !rect) return FALSE;
    Window* button = windowFromHandle(GetDlgItem(box, id));
    if (!button) return FALSE;
    *rect = RECT{(int16_t)button->x, (int16_t)button->y, (int16_t)(button->x + button->width),
                 (int16_t)(button->y + button->height)};
    return TRUE;
}
