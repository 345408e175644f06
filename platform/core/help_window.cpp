// The help window: a modal window built in code, the topic list on the left, the page on the right
// with its own vertical scroll bar, and a Close button. A page is laid out once into blocks
// (headings, paragraphs, list items, pictures) at the page's width; painting draws the blocks that
// lie in view at the scroll offset.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/controls/control_common.h"
#include "platform/dialog_internal.h"
#include "platform/gdi.h"
#include "platform/help.h"
#include "platform/resource.h"

namespace {

// Shows help topics in a modal window and blocks in showHelp until it is closed. That call holds
// the window's state on its stack and points `current` at it, which is how the window procedures
// and the query functions at the end reach it. Choosing a topic runs showTopic, which lays the
// text out into blocks, resets the scroll bar and asks for a repaint. Keys, scroll bar messages
// and outside calls all move the page through scrollTo, and painting only reads the blocks and the
// offset. Layout needs the page window to exist, because it wraps at that window's width.
constexpr const char* PAGE_CLASS = "QuberonHelpPage";
constexpr int CLIENT_WIDTH = 500, CLIENT_HEIGHT = 292;
constexpr int MARGIN = 6, LIST_WIDTH = 140, SCROLL_WIDTH = 16, BUTTON_WIDTH = 76,
              BUTTON_HEIGHT = 24;
// Layout and painting both use these steps, so a change applies to measured heights and drawn
// positions together. Body text advances by LINE_STEP, while headings advance by the height of the
// system font.
constexpr int PAGE_PAD = 6, LINE_STEP = 13, BULLET_INDENT = 12, BLOCK_GAP = 5;
enum : int { ID_TOPICS = 10, ID_PAGE = 11, ID_SCROLL = 12 };

enum class BlockKind { HEADING, TEXT, ITEM, PICTURE };

// One laid-out piece of the page. `y` counts from the top of the unscrolled page and leaves out
// the one-pixel frame, which painting adds. The struct has no destructor: a picture handle passes
// on with the block and is deleted by freeBlocks.
struct Block {
    BlockKind kind = BlockKind::TEXT;
    int y = 0, height = 0;
    std::vector<std::string> lines;
    HBITMAP picture = 0;
    RECT part{0, 0, 0, 0};  // the part of the picture shown
};

struct HelpState {
    HWND window = 0, list = 0, page = 0, scroll = 0;
    const HelpTopicResource* topic = nullptr;
    std::vector<Block> blocks;
    int height = 0;  // of the laid-out page, padding included
    int offset = 0;
    HFONT textFont = 0;
};

HelpState* current = nullptr;

// Drops the pointer and frees nothing, since the state belongs to the running showHelp call.
void forgetHelp() { current = nullptr; }

HFONT pageTextFont() {
    LOGFONT lf{};
    // A negative height asks for the character height rather than the cell height.
    lf.lfHeight = -13;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = ANSI_CHARSET;
    std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "MS Sans Serif");
    return CreateFontIndirect(&lf);
}

// ---- Laying out a page.

std::vector<std::string> paragraphsOf(const char* text) {
    std::vector<std::string> out;
    std::string all = text ? text : "", piece;
    size_t at = 0;
    // The test is <= so that an empty rest is still looked at; the last piece then sets `at` past
    // the size and ends the loop. Extra line breaks are stripped from the front of a piece:
    // "a\n\n\nb" splits into "a" and "\nb", and gives "a" and "b". Null text gives no paragraphs.
    while (at <= all.size()) {
        size_t end = all.find("\n\n", at);
        if (end == std::string::npos) end = all.size();
        piece = all.substr(at, end - at);
        while (!piece.empty() && piece.front() == '\n') piece.erase(piece.begin());
        if (!piece.empty()) out.push_back(piece);
        at = end + 2;
    }
    return out;
}

// Single line breaks inside a paragraph are blanks: the data is wrapped for reading, the page
// wraps it again at its own width.
std::string joined(const std::string& text) {
    std::string out = text;
    std::replace(out.begin(), out.end(), '\n', ' ');
    return out;
}

// Keeps empty lines, unlike paragraphsOf: "a\n" gives "a" and "", and empty text gives one empty
// line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// "@NAME x y w h": the part of a registered picture; the whole picture without numbers.
bool pictureBlock(const std::string& line, Block& block) {
    char name[64] = {};
    int x = 0, y = 0, w = 0, h = 0;
    // The caller has checked for the leading '@', which is skipped here. The limit of 63 leaves
    // room for the terminator in `name`.
    int got = std::sscanf(line.c_str() + 1, "%63s %d %d %d %d", name, &x, &y, &w, &h);
    if (got < 1) return false;
    HBITMAP bitmap = LoadBitmap(0, name);
    if (!bitmap) return false;
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    // Fewer than four numbers count as none, so a partly given rectangle also shows the whole
    // picture.
    if (got < 5) {
        x = 0, y = 0, w = info.bmWidth, h = info.bmHeight;
    }
    // The corner is clamped before the size, because the room left depends on it and must not be
    // negative. For a picture 100 wide, x 90 and w 30 give w 10, so the part spans 90 to 100.
    x = std::clamp(x, 0, (int)info.bmWidth);
    y = std::clamp(y, 0, (int)info.bmHeight);
    w = std::clamp(w, 0, (int)info.bmWidth - x);
    h = std::clamp(h, 0, (int)info.bmHeight - y);
    block.kind = BlockKind::PICTURE;
    block.picture = bitmap;
    block.part = RECT{(int16_t)x, (int16_t)y, (int16_t)(x + w), (int16_t)(y + h)};
    block.height = h;
    return true;
}

// Clearing the list along with the handles lets this run again, as it does before each layout and
// at the end of showHelp, without deleting a bitmap twice.
void freeBlocks(HelpState& s) {
    for (Block& b : s.blocks)
        if (b.picture) DeleteObject(b.picture);
    s.blocks.clear();
}

void layOut(HelpState& s) {
    freeBlocks(s);
    int width = clientWidth(s.page) - 2 * PAGE_PAD;
    int y = PAGE_PAD;
    if (!s.topic) return;
    // Places a block at the running `y` and moves on by its height and the gap, so the block's
    // height must be set before this is called.
    auto add = [&](Block b) {
        b.y = y;
        y += b.height + BLOCK_GAP;
        s.blocks.push_back(std::move(b));
    };
    for (const std::string& paragraph : paragraphsOf(s.topic->text)) {
        // A heading takes its whole paragraph: "# A\nB" becomes the heading "A B". Body text needs
        // a blank line before it.
        if (paragraph.rfind("# ", 0) == 0) {
            Block b;
            b.kind = BlockKind::HEADING;
            b.lines = wrapText(systemFont(), joined(paragraph.substr(2)), width, false);
            b.height = (int)b.lines.size() * fontHeight(systemFont());
            add(std::move(b));
            continue;
        }
        std::vector<std::string> lines = splitLines(paragraph);
        std::string text;
        // Turns the gathered text into one block and empties it; with nothing gathered it does
        // nothing, so a paragraph may open with a picture or an item. Items wrap narrower by the
        // indent that paintBlock adds.
        auto flushText = [&](BlockKind kind) {
            if (text.empty()) return;
            Block b;
            b.kind = kind;
            int w = kind == BlockKind::ITEM ? width - BULLET_INDENT : width;
            b.lines = wrapText(s.textFont, text, w, false);
            b.height = (int)b.lines.size() * LINE_STEP;
            add(std::move(b));
            text.clear();
        };
        BlockKind kind = BlockKind::TEXT;
        for (const std::string& line : lines) {
            if (!line.empty() && line[0] == '@') {
                flushText(kind);
                Block b;
                if (pictureBlock(line, b)) add(std::move(b));
                continue;
            }
            // The earlier text is flushed under its old kind before the kind changes. "Keys:\n-
            // Up\nmoves\n- Down" gives the text "Keys:" and the items "Up moves" and "Down".
            if (line.rfind("- ", 0) == 0) {
                flushText(kind);
                kind = BlockKind::ITEM;
                text = line.substr(2);
                continue;
            }
            if (!text.empty()) text += ' ';
            text += line;
        }
        flushText(kind);
    }
    // Takes back the gap after the last block and adds the bottom padding. A single block of two
    // text lines is 26 high: y goes from 6 to 37, and the page height is 37 - 5 + 6 = 38.
    s.height = y - BLOCK_GAP + PAGE_PAD;
}

// The frame takes one pixel at the top and one at the bottom.
int visibleHeight(const HelpState& s) { return clientHeight(s.page) - 2; }
int mostOffset(const HelpState& s) { return std::max(0, s.height - visibleHeight(s)); }

// Callers may pass any offset, as it is clamped here. An unchanged offset returns early and causes
// no repaint.
void scrollTo(HelpState& s, int offset) {
    offset = std::clamp(offset, 0, mostOffset(s));
    if (offset == s.offset) return;
    s.offset = offset;
    SetScrollPos(s.scroll, SB_CTL, offset, TRUE);
    InvalidateRect(s.page, nullptr, FALSE);
}

void showTopic(HelpState& s, const HelpTopicResource* topic) {
    // A null topic leaves the present page as it is.
    if (!topic) return;
    s.topic = topic;
    // Set directly rather than through scrollTo, which would return early at offset 0 and leave
    // the old page on screen.
    s.offset = 0;
    layOut(s);
    // Must follow layOut, since mostOffset reads the new height. A page that fits still gets the
    // range 0 to 1, and the bar is disabled instead.
    SetScrollRange(s.scroll, SB_CTL, 0, std::max(1, mostOffset(s)), FALSE);
    SetScrollPos(s.scroll, SB_CTL, 0, TRUE);
    EnableWindow(s.scroll, mostOffset(s) > 0);
    InvalidateRect(s.page, nullptr, FALSE);
    std::string caption = std::string("Help: ") + (topic->title ? topic->title : "");
    SetWindowText(s.window, caption.c_str());
    redrawNonClient(s.window);
    // Brings the list into step when the topic came from elsewhere. Row i is topic i, because
    // build adds the topics in this order to a list without a sort style.
    for (size_t i = 0; i < helpTopicCount(); ++i)
        if (helpTopicAt(i) == topic) SendMessage(s.list, LB_SETCURSEL, (WPARAM)i, 0);
}

// ---- The page.

void paintBlock(HDC hdc, const HelpState& s, const Block& b, int top) {
    int x = 1 + PAGE_PAD;
    switch (b.kind) {
    case BlockKind::HEADING:
        for (size_t i = 0; i < b.lines.size(); ++i)
            drawTextAt(hdc, x, top + (int)i * fontHeight(systemFont()), b.lines[i].c_str(),
                       (int)b.lines[i].size(), systemFont(), PAL_DARKBLUE);
        break;
    // Draws a square bullet of 3 by 3 pixels, then falls through to draw the text, shifted by the
    // indent its lines were wrapped for.
    case BlockKind::ITEM: {
        RECT bullet = {(int16_t)(x + 2), (int16_t)(top + 5), (int16_t)(x + 5), (int16_t)(top + 8)};
        drawFill(hdc, bullet, PAL_BLACK);
        x += BULLET_INDENT;
        [[fallthrough]];
    }
    case BlockKind::TEXT:
        for (size_t i = 0; i < b.lines.size(); ++i)
            drawTextAt(hdc, x, top + (int)i * LINE_STEP, b.lines[i].c_str(), (int)b.lines[i].size(),
                       s.textFont, PAL_BLACK);
        break;
    case BlockKind::PICTURE: {
        int w = b.part.right - b.part.left;
        // Centres the picture across the page. One wider than the page gets a negative px, and the
        // clip region trims both sides.
        int px = (clientWidth(s.page) - w) / 2;
        HDC memory = CreateCompatibleDC(hdc);
        HGDIOBJ old = SelectObject(memory, b.picture);
        BitBlt(hdc, px, top, w, b.height, memory, b.part.left, b.part.top, SRCCOPY);
        // The bitmap must be out of the memory DC before freeBlocks can delete it later.
        SelectObject(memory, old);
        DeleteDC(memory);
        break;
    }
    }
}

void paintPage(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT r{0, 0, (int16_t)clientWidth(hwnd), (int16_t)clientHeight(hwnd)};
    drawFill(hdc, r, PAL_WHITE);
    // A page painted before build has stored its handle, or after the state is forgotten, comes
    // out blank.
    if (current && current->page == hwnd) {
        // Keeps partly scrolled blocks off the frame's pixels; the clip is lifted again before the
        // frame is drawn.
        HRGN inside = CreateRectRgn(1, 1, r.right - 1, r.bottom - 1);
        SelectClipRgn(hdc, inside);
        for (const Block& b : current->blocks) {
            int top = 1 + b.y - current->offset;
            // Skips blocks out of view. With y 37, height 26 and offset 152, top is -114 and the
            // bottom -88, so nothing is drawn.
            if (top + b.height < 0 || top > r.bottom) continue;
            paintBlock(hdc, *current, b, top);
        }
        SelectClipRgn(hdc, 0);
        DeleteObject(inside);
    }
    drawFrame(hdc, r, GetFocus() == hwnd ? PAL_DARKBLUE : PAL_BLACK);
    EndPaint(hwnd, &ps);
}

bool pageKey(HelpState& s, UINT vk) {
    // A page step keeps one text line of overlap: with 248 pixels in view it moves 235. The lower
    // bound keeps the step positive on a very small page.
    int page = std::max(LINE_STEP, visibleHeight(s) - LINE_STEP);
    switch (vk) {
    case VK_UP: scrollTo(s, s.offset - LINE_STEP); return true;
    case VK_DOWN: scrollTo(s, s.offset + LINE_STEP); return true;
    case VK_PRIOR: scrollTo(s, s.offset - page); return true;
    case VK_NEXT: scrollTo(s, s.offset + page); return true;
    case VK_HOME: scrollTo(s, 0); return true;
    case VK_END: scrollTo(s, mostOffset(s)); return true;
    default: return false;
    }
}

LRESULT pageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: paintPage(hwnd); return 0;
    // Claims the erase as done, since paintPage fills the whole client area itself; this avoids
    // flicker.
    case WM_ERASEBKGND: return 1;
    // Asks the dialog's key handling to leave the arrow keys to the page, so that they scroll it
    // rather than move the focus.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    // The frame's colour shows the focus, so either change needs a repaint.
    case WM_KILLFOCUS: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case WM_LBUTTONDOWN: SetFocus(hwnd); return 0;
    case WM_KEYDOWN:
        if (current && pageKey(*current, (UINT)wParam)) return 0;
        break;
    default: break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void registerPageClass() {
    // Asks the class table instead of keeping a flag, so the class is registered again if it is no
    // longer there.
    if (findWindowClass(PAGE_CLASS)) return;
    WNDCLASS wc{};
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = pageProc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = PAGE_CLASS;
    RegisterClass(&wc);
}

// ---- The window's procedure.

void onScroll(HelpState& s, WPARAM code, int position) {
    int page = std::max(LINE_STEP, visibleHeight(s) - LINE_STEP);
    switch (code) {
    case SB_LINEUP: scrollTo(s, s.offset - LINE_STEP); break;
    case SB_LINEDOWN: scrollTo(s, s.offset + LINE_STEP); break;
    case SB_PAGEUP: scrollTo(s, s.offset - page); break;
    case SB_PAGEDOWN: scrollTo(s, s.offset + page); break;
    // The position matters for the two thumb codes alone; the other codes work from the current
    // offset.
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: scrollTo(s, position); break;
    case SB_TOP: scrollTo(s, 0); break;
    case SB_BOTTOM: scrollTo(s, mostOffset(s)); break;
    default: break;
    }
}

BOOL helpProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // While the window is being created, `current->window` is not yet set, so messages sent then
    // go unhandled here.
    if (!current || current->window != hwnd) return FALSE;
    HelpState& s = *current;
    switch (message) {
    case WM_INITDIALOG:
        SetFocus(s.list);
        // FALSE tells the dialog code that the focus has been set by hand and should stay on the
        // list.
        return FALSE;
    case WM_COMMAND: {
        int id = (int)LOWORD(wParam);
        if (id == IDOK || id == IDCANCEL) {
            EndDialog(hwnd, IDOK);
            return TRUE;
        }
        // Messages use the 16-bit packing: the notification code is in the high word of lParam,
        // and for WM_VSCROLL the position is in the low word.
        if (id == ID_TOPICS && HIWORD(lParam) == LBN_SELCHANGE) {
            LRESULT i = SendMessage(s.list, LB_GETCURSEL, 0, 0);
            // A negative index means that no row is selected.
            if (i >= 0) showTopic(s, helpTopicAt((size_t)i));
            return TRUE;
        }
        return FALSE;
    }
    case WM_VSCROLL:
        onScroll(s, wParam, (int16_t)LOWORD(lParam));
        return TRUE;
    default: return FALSE;
    }
}

void build(HelpState& s, HWND owner) {
    registerPageClass();
    POINT at = dialogScreenPosition(0, 0, 0, CLIENT_WIDTH, CLIENT_HEIGHT, false);
    s.window = createDialogWindow("Help", WS_POPUP | WS_CAPTION | DS_MODALFRAME, at.x, at.y,
                                  CLIENT_WIDTH, CLIENT_HEIGHT, owner, 0, helpProc);
    // The caller tests s.window, so a failed creation ends showHelp without a modal loop.
    if (!s.window) return;
    // The topic list runs the window's whole height, beside the page and the Close button beneath
    // it, so that every topic stands in view whole; one list grown longer still scrolls.
    int pageHeight = CLIENT_HEIGHT - 2 * MARGIN - BUTTON_HEIGHT - MARGIN;
    s.list = CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL |
                          LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, MARGIN, MARGIN, LIST_WIDTH,
                          CLIENT_HEIGHT - 2 * MARGIN, s.window, (HMENU)ID_TOPICS, 0, nullptr);
    int pageX = MARGIN + LIST_WIDTH + MARGIN;
    // The page starts at 6 + 140 + 6 = 152 and is 500 - 152 - 6 - 16 = 326 wide, which leaves 314
    // for text after the padding on both sides.
    int pageWidth = CLIENT_WIDTH - pageX - MARGIN - SCROLL_WIDTH;
    s.page = CreateWindow(PAGE_CLASS, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, pageX, MARGIN,
                          pageWidth, pageHeight, s.window, (HMENU)ID_PAGE, 0, nullptr);
    // Has no tab stop: the keyboard scrolls through the page window instead.
    s.scroll = CreateWindow("SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_VERT, pageX + pageWidth,
                            MARGIN, SCROLL_WIDTH, pageHeight, s.window, (HMENU)ID_SCROLL, 0, nullptr);
    CreateWindow("BUTTON", "Close", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                 CLIENT_WIDTH - MARGIN - BUTTON_WIDTH, CLIENT_HEIGHT - MARGIN - BUTTON_HEIGHT,
                 BUTTON_WIDTH, BUTTON_HEIGHT, s.window, (HMENU)IDOK, 0, nullptr);
    if (DialogState* d = dialogState(s.window)) d->defId = IDOK;
    SendMessage(s.list, WM_SETFONT, (WPARAM)s.textFont, FALSE);
    for (size_t i = 0; i < helpTopicCount(); ++i) {
        const HelpTopicResource* t = helpTopicAt(i);
        SendMessage(s.list, LB_ADDSTRING, 0, (LPARAM)(t->title ? t->title : t->name));
    }
}

}  // namespace

void showHelp(HWND owner, const char* topic) {
    static bool hooked = false;
    // The hook is added once, however often help is opened.
    if (!hooked) {
        addResetHook(forgetHelp);
        hooked = true;
    }
    if (current) {  // already open: show the page asked for
        // An unknown or missing topic leaves the open window on its present page, whereas a fresh
        // window falls back to the first topic.
        showTopic(*current, topic ? findHelpTopic(topic) : nullptr);
        return;
    }
    if (helpTopicCount() == 0) return;
    if (owner && !IsWindow(owner)) owner = 0;
    HelpState s;
    s.textFont = pageTextFont();
    // Set before build, because the window procedures find their state through it as soon as
    // windows exist.
    current = &s;
    // Forgotten however the modal loop ends, a replay's end thrown through it included, so that
    // nothing later reaches the state of this call.
    struct Forget {
        ~Forget() { current = nullptr; }
    } forget;
    build(s, owner);
    if (s.window) {
        const HelpTopicResource* first = topic ? findHelpTopic(topic) : nullptr;
        showTopic(s, first ? first : helpTopicAt(0));
        runModalDialog(s.window, owner, 0);
    }
    // Cleared before the blocks and the font are freed, so that no query or paint can reach them
    // half gone.
    current = nullptr;
    freeBlocks(s);
    if (s.textFont) DeleteObject(s.textFont);
}

const char* helpTopicOfWindow(HWND hwnd) {
    const char* name = dialogTemplateName(hwnd);
    const HelpTopicResource* topic = name ? helpTopicForDialog(name) : nullptr;
    return topic ? topic->name : nullptr;
}

HWND openHelpWindow() { return current ? current->window : 0; }
// Null while no window is open, and also before the first showTopic.
const char* helpWindowTopic() { return current && current->topic ? current->topic->name : nullptr; }

// Returns the offset in force after clamping, not the one asked for: on a page 400 high with 248
// in view, asking for 1000 gives 152.
int scrollHelpPage(int offset) {
    if (!current) return 0;
    scrollTo(*current, offset);
    return current->offset;
}

int helpPageHeight() { return current ? current->height : 0; }
