// Menus: built from the flat resource, item states read and changed, and commands chosen as a
// player chooses them, by mouse and by keyboard; grey items are refused.
#include <gtest/gtest.h>

#include "ui_fixtures.h"
#include "tests/support/windows.h"

namespace {

// The tests queue mouse and keyboard input against a window whose menu is built from this table,
// run the harness until the menu is closed, then compare the commands the window procedure logged.
// The table is flat: a MENU_POPUP row starts a popup, and the rows after it belong to it until the
// next such row. Separators take a position too, so "&Quit" is at position 3 of "&File". The ids,
// the order and the starting flags are all repeated as literals in the tests below.
const MenuItemTemplate testMenuItems[] = {
    {"&File", 0, MENU_POPUP},
    {"&New", 101, 0},
    {"&Open ...", 102, 0},
    {nullptr, 0, MENU_SEPARATOR},
    {"&Quit", 107, 0},
    {"&Events", 0, MENU_POPUP},
    {"Expand Office", 401, 0},
    {"Public Offering", 402, MF_GRAYED},
    {"No Events", 408, 0},
    {"&Speed", 0, MENU_POPUP},
    {"Pause", 501, 0},
    {nullptr, 0, MENU_SEPARATOR},
    {"Slow", 502, 0},
    {"Fast", 504, MF_CHECKED},
};
const MenuTemplate testMenus[] = {{"UI_MENU", testMenuItems, sizeof testMenuItems / sizeof testMenuItems[0]}};
REGISTER_RESOURCES(registerMenuTemplates, testMenus);

// The log outlives a single test because it is a function-local static. makeMenuWindow empties it,
// and a test that builds its own window must do the same before it compares the log.
std::vector<UINT>& commands() {
    static std::vector<UINT> c;
    return c;
}
int& ticks() {
    static int t = 0;
    return t;
}

// Stores the id of each WM_COMMAND in arrival order, so comparing with a one-element vector checks
// both that the right item was chosen and that it was sent exactly once.
LRESULT menuWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        commands().push_back((UINT)wParam);
        return 0;
    }
    if (message == WM_TIMER) {
        ++ticks();
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

const char* const TITLE = "Menu Test";

// The reset comes first so that no window or menu from an earlier test or case is left to answer
// to the same title. The outer size 540 x 365 and the grey class brush are relied on by the client
// size, capture and erase checks.
HWND makeMenuWindow() {
    resetUi();
    commands().clear();
    ticks() = 0;
    WNDCLASS wc{};
    wc.lpfnWndProc = menuWindowProc;
    wc.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    wc.lpszMenuName = "UI_MENU";
    wc.lpszClassName = "UiMenuTest";
    RegisterClass(&wc);
    HWND w = CreateWindow("UiMenuTest", TITLE, WS_OVERLAPPEDWINDOW, 0, 0, 540, 365, 0, 0, 0, nullptr);
    ShowWindow(w, SW_SHOWNORMAL);
    UpdateWindow(w);
    return w;
}

POINT centreOf(const RECT& r) { return POINT{(int16_t)((r.left + r.right) / 2), (int16_t)((r.top + r.bottom) / 2)}; }

// The bar is there as soon as the window is, so its rectangle can be read at once; only the click
// is queued. A failed ASSERT leaves this helper, not the test that called it.
void clickTitle(HWND w, int position) {
    RECT r;
    ASSERT_TRUE(getMenuBarItemRect(w, position, &r));
    POINT p = centreOf(r);
    headlessClick(TITLE, p.x, p.y);
}

// An item has a rectangle only while its popup is open, and the click that opens it is still
// queued when the test calls this. The lookup therefore runs as a queued call, after that click
// has been handled.
void clickItem(UINT id) {
    headlessCall([id] {
        RECT r;
        ASSERT_TRUE(getOpenMenuItemRect(id, &r)) << id;
        POINT p = centreOf(r);
        headlessClick(TITLE, p.x, p.y);
    });
}

// Both conditions are needed: input may be used up while a popup is still showing, and such a menu
// must run into the limit and fail the test. A logged command is not part of the condition, which
// is why callers run 10 ms more before they read the log.
bool runUntilIdle() {
    return headlessRunUntil([] { return headlessPendingInput() == 0 && menuOpenWindow() == 0; }, 60000);
}

TEST(Menus, ResourceBuildsPopupsWithTheirStartingStates) {
    HWND w = makeMenuWindow();
    HMENU menu = GetMenu(w);
    ASSERT_NE(menu, 0u);
    RECT client;
    GetClientRect(w, &client);
    // The desktop's frame and caption take 9 x 25 of the outer 540 x 365, the bar the rest.
    EXPECT_EQ(client.right, 531);
    EXPECT_EQ(client.bottom, 365 - 25 - MENU_BAR_HEIGHT);
    EXPECT_EQ(GetMenuItemCount(menu), 3);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(menu, 0)), 4);
    // Position 3 holds 107 because the separator counts: 101 is at 0, 102 at 1 and the separator
    // at 2.
    EXPECT_EQ(GetMenuItemID(GetSubMenu(menu, 0), 3), 107u);
    EXPECT_EQ(GetMenuState(menu, 2, MF_BYPOSITION) & MF_POPUP, (int)MF_POPUP);
    EXPECT_EQ(GetMenuState(menu, 402, MF_BYCOMMAND) & MF_GRAYED, (int)MF_GRAYED);
    EXPECT_EQ(GetMenuState(menu, 504, MF_BYCOMMAND) & MF_CHECKED, (int)MF_CHECKED);
    EXPECT_EQ(GetMenuState(menu, 501, MF_BYCOMMAND) & (MF_CHECKED | MF_GRAYED), 0);
    // Compared without a mask, since -1 has every bit set and would look like an item with any
    // flag asked for.
    EXPECT_EQ(GetMenuState(menu, 999, MF_BYCOMMAND), -1);
    char text[32];
    // The length counts the ampersand and the three dots but not the terminating zero: "&Open" is
    // 5, the space 1 and the dots 3.
    EXPECT_EQ(GetMenuString(menu, 102, text, sizeof text, MF_BYCOMMAND), 9);
    EXPECT_STREQ(text, "&Open ...");
    EXPECT_EQ(LoadMenu(0, "NO_SUCH_MENU"), 0u);
}

TEST(Menus, EnableAndCheckReturnThePreviousState) {
    HWND w = makeMenuWindow();
    HMENU menu = GetMenu(w);
    // The result is the state before the call: 504 starts checked in the table, so unchecking it
    // returns MF_CHECKED.
    EXPECT_EQ(CheckMenuItem(menu, 504, MF_BYCOMMAND | MF_UNCHECKED), (int)MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(menu, 502, MF_BYCOMMAND | MF_CHECKED), (int)MF_UNCHECKED);
    EXPECT_EQ(GetMenuState(menu, 502, MF_BYCOMMAND) & MF_CHECKED, (int)MF_CHECKED);
    EXPECT_EQ(GetMenuState(menu, 504, MF_BYCOMMAND) & MF_CHECKED, 0);
    EXPECT_EQ(EnableMenuItem(menu, 402, MF_BYCOMMAND | MF_ENABLED), (int)MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(menu, 401, MF_BYCOMMAND | MF_GRAYED), (int)MF_ENABLED);
    EXPECT_EQ(GetMenuState(menu, 401, MF_BYCOMMAND) & MF_GRAYED, (int)MF_GRAYED);
    // An unknown id must give -1 rather than 0, because 0 is a valid earlier state, enabled or
    // unchecked.
    EXPECT_EQ(EnableMenuItem(menu, 999, MF_BYCOMMAND | MF_GRAYED), -1);
    EXPECT_EQ(CheckMenuItem(menu, 999, MF_BYCOMMAND | MF_CHECKED), -1);
    EXPECT_EQ(EnableMenuItem(12345, 401, MF_BYCOMMAND | MF_GRAYED), -1);
}

TEST(Menus, ClickTitleThenItemChoosesTheCommand) {
    HWND w = makeMenuWindow();
    clickTitle(w, 2);
    // Queued between the two clicks, so it sees the menu after the title click was released and
    // before an item is chosen.
    headlessCall([w] { EXPECT_EQ(menuOpenWindow(), w); });
    clickItem(502);
    ASSERT_TRUE(runUntilIdle());
    headlessRunFor(10);
    EXPECT_EQ(commands(), std::vector<UINT>{502});
    EXPECT_EQ(menuOpenWindow(), 0u);
}

TEST(Menus, PressOnTitleDragToItemAndReleaseChoosesIt) {
    HWND w = makeMenuWindow();
    RECT title;
    ASSERT_TRUE(getMenuBarItemRect(w, 0, &title));
    POINT t = centreOf(title);
    headlessMouseDown(TITLE, t.x, t.y);
    // The button is still down here. The move and the release are queued from inside the call
    // because the position of 102 is known only once the press has opened the popup.
    headlessCall([] {
        RECT r;
        ASSERT_TRUE(getOpenMenuItemRect(102, &r));
        POINT p = centreOf(r);
        headlessMouseMove(TITLE, p.x, p.y);
        headlessMouseUp(TITLE, p.x, p.y);
    });
    ASSERT_TRUE(runUntilIdle());
    headlessRunFor(10);
    EXPECT_EQ(commands(), std::vector<UINT>{102});
}

TEST(Menus, GreyItemCannotBeChosen) {
    HWND w = makeMenuWindow();
    clickTitle(w, 1);
    clickItem(402);
    headlessCall([w] { EXPECT_EQ(menuOpenWindow(), w); });  // still open
    // Two Escapes are needed: the first closes the popup and leaves the bar active, the second
    // leaves the menu.
    headlessKey(TITLE, VK_ESCAPE);
    headlessKey(TITLE, VK_ESCAPE);
    ASSERT_TRUE(runUntilIdle());
    headlessRunFor(10);
    EXPECT_TRUE(commands().empty());
    // The harness's direct choice is refused the same way.
    headlessMenuCommand(TITLE, 402);
    // 401 is enabled in this window, so its arrival proves that the direct path works, and its
    // being alone in the log shows that 402 was dropped.
    headlessMenuCommand(TITLE, 401);
    ASSERT_TRUE(runUntilIdle());
    headlessRunFor(10);
    EXPECT_EQ(commands(), std::vector<UINT>{401});
}

// A popup opens on its first item. Alt+F then Down goes from 101 to 102; Alt+S then Up wraps from
// 501 to the last item, 504. F10 lights "File", Right moves to "Events", the first Enter opens it
// and the second takes 401.
TEST(Menus, KeyboardChoosesByMnemonicArrowsAndEnter) {
    struct Case {
        std::function<void()> keys;
        UINT expected;
    } cases[] = {
        {[] { headlessKey(TITLE, 'F', HEADLESS_ALT); headlessKey(TITLE, VK_DOWN); headlessKey(TITLE, VK_RETURN); }, 102},
        {[] { headlessKey(TITLE, 'S', HEADLESS_ALT); headlessKey(TITLE, VK_UP); headlessKey(TITLE, VK_RETURN); }, 504},
        {[] { headlessKey(TITLE, VK_F10); headlessKey(TITLE, VK_RIGHT); headlessKey(TITLE, VK_RETURN); headlessKey(TITLE, VK_RETURN); }, 401},
        {[] { headlessKey(TITLE, VK_MENU); headlessKey(TITLE, 'F'); headlessKey(TITLE, 'Q'); }, 107},
        // Right opens "Events" on its first item; Enter on the grey second item does nothing.
        {[] { headlessKey(TITLE, 'F', HEADLESS_ALT); headlessKey(TITLE, VK_RIGHT); headlessKey(TITLE, VK_DOWN);
              headlessKey(TITLE, VK_RETURN); headlessKey(TITLE, VK_DOWN); headlessKey(TITLE, VK_RETURN); }, 408},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        // A new window for each case gives an empty log and a closed menu, so one case cannot add
        // to the next one's result.
        makeMenuWindow();
        SCOPED_TRACE(i);
        cases[i].keys();
        ASSERT_TRUE(runUntilIdle()) << i;
        headlessRunFor(10);
        EXPECT_EQ(commands(), std::vector<UINT>{cases[i].expected}) << "case " << i;
    }
}

TEST(Menus, EscapeAndAClickOutsideCloseWithoutACommand) {
    HWND w = makeMenuWindow();
    clickTitle(w, 0);
    headlessKey(TITLE, VK_ESCAPE);  // back to the bar
    // After the first Escape the popup is gone, but menuOpenWindow still names the window, as the
    // bar keeps the menu active.
    headlessCall([w] { EXPECT_EQ(menuOpenWindow(), w); });
    headlessKey(TITLE, VK_ESCAPE);  // out of the menu
    headlessCall([] { EXPECT_EQ(menuOpenWindow(), 0u); });
    clickTitle(w, 0);
    headlessClick(TITLE, 400, 300);  // the client area, away from the popup
    ASSERT_TRUE(runUntilIdle());
    headlessRunFor(10);
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(menuOpenWindow(), 0u);
}

TEST(Menus, TimersKeepFiringWhileAMenuIsOpen) {
    HWND w = makeMenuWindow();
    SetTimer(w, 1, 100, nullptr);
    clickTitle(w, 0);
    int before = 0;
    // Read in a queued call, once the title click has been handled, so that only ticks from the
    // time the menu is open are counted.
    headlessCall([&] { before = ticks(); });
    headlessCall([&, w] {
        EXPECT_EQ(menuOpenWindow(), w);
        // A 100 ms timer fires about ten times in the 1000 ms delay; nine leaves room for a tick
        // that falls on the boundary.
        EXPECT_GE(ticks() - before, 9);
        closeMenus();
    }, 1000);
    ASSERT_TRUE(runUntilIdle());
    KillTimer(w, 1);
}

TEST(Menus, OpenPopupShowsCheckMarksGreyItemsAndStaysOnTopOfPainting) {
    HWND w = makeMenuWindow();
    HeadlessImage image;
    RECT fast{}, pub{};
    clickTitle(w, 2);
    headlessCall([&, w] {
        ASSERT_TRUE(getOpenMenuItemRect(504, &fast));
        InvalidateRect(w, nullptr, TRUE);  // a repaint of the window must not hide the popup
    });
    // The capture is a separate call so that the repaint asked for above can happen before it.
    headlessCall([&] {
        image = headlessCapture(w, false);
        closeMenus();
    });
    ASSERT_TRUE(runUntilIdle());
    ASSERT_GT(image.width, 0);
    expectImage(image, "open_menu");
    // The check mark: black pixels in the left column of the "Fast" line (window pixels).
    int blacks = 0;
    // Item rectangles are in client coordinates, but this capture includes the bar, so y is
    // shifted by MENU_BAR_HEIGHT. Only the first 14 columns are counted, to keep the black letters
    // of the text out.
    for (int y = fast.top; y < fast.bottom; ++y)
        for (int x = fast.left; x < fast.left + 14; ++x)
            blacks += image.at(x, y + MENU_BAR_HEIGHT) == PAL_BLACK;
    EXPECT_GE(blacks, 10);
    // The popup is white, not the window's grey face.
    EXPECT_EQ(image.at(fast.right - 3, fast.top + 1 + MENU_BAR_HEIGHT), PAL_WHITE);
    (void)pub;
    // The grey item's text is dark grey.
    makeMenuWindow();
    HWND w2 = headlessFindWindow(TITLE);
    clickTitle(w2, 1);
    headlessCall([&, w2] {
        ASSERT_TRUE(getOpenMenuItemRect(402, &pub));
        image = headlessCapture(w2, false);
        closeMenus();
    });
    ASSERT_TRUE(runUntilIdle());
    int greys = 0, blacksInGrey = 0;
    // Starts 16 pixels in, past the check mark column, so that only the text is judged. No pixel
    // there may be black, the colour of an enabled item's text.
    for (int y = pub.top; y < pub.bottom; ++y)
        for (int x = pub.left + 16; x < pub.right; ++x) {
            greys += image.at(x, y + MENU_BAR_HEIGHT) == PAL_DARKGREY;
            blacksInGrey += image.at(x, y + MENU_BAR_HEIGHT) == PAL_BLACK;
        }
    EXPECT_GT(greys, 20);
    EXPECT_EQ(blacksInGrey, 0);
}

TEST(Menus, ClosingAPopupGivesItsAreaBackToTheWindow) {
    // The test window paints nothing of its own: only the erase of its grey class brush can
    // remove the white popup from the framebuffer.
    HWND w = makeMenuWindow();
    RECT box{};
    clickTitle(w, 0);
    headlessCall([&] {
        // The rectangle must be taken before closeMenus, while there is still a popup to measure.
        ASSERT_TRUE(getOpenMenuRect(&box));
        closeMenus();
    });
    ASSERT_TRUE(runUntilIdle());
    headlessRunFor(10);
    // This capture is of the client area alone, so the popup's rectangle indexes it without the
    // bar's offset.
    HeadlessImage image = headlessCapture(w, true);
    int white = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) white += image.at(x, y) == PAL_WHITE;
    EXPECT_EQ(white, 0);
}

TEST(Menus, SetMenuGivesAndTakesTheBar) {
    resetUi();
    testsupport::registerTestClass("UiNoMenu", menuWindowProc);
    HWND w = CreateWindow("UiNoMenu", "Plain", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0, 0, 300, 200, 0, 0, 0, nullptr);
    EXPECT_EQ(GetMenu(w), 0u);
    RECT client;
    GetClientRect(w, &client);
    EXPECT_EQ(client.bottom, 200);
    HMENU menu = LoadMenu(0, "UI_MENU");
    ASSERT_TRUE(SetMenu(w, menu));
    EXPECT_EQ(GetMenu(w), menu);
    GetClientRect(w, &client);
    EXPECT_EQ(client.bottom, 200 - MENU_BAR_HEIGHT);
    // Taking the bar away does not destroy the menu: the handle is still valid for the first
    // DestroyMenu below, and only the second call is refused.
    EXPECT_TRUE(SetMenu(w, 0));
    EXPECT_EQ(GetMenu(w), 0u);
    EXPECT_TRUE(DestroyMenu(menu));
    EXPECT_FALSE(DestroyMenu(menu));
}

}  // namespace

namespace {

std::vector<POINT>& presses() {
    static std::vector<POINT> p;
    return p;
}

// Notes the press and then passes every message on, so commands are still logged. The casts to
// int16_t keep the sign of a coordinate: 0xFFFF is read as -1.
LRESULT pressRecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) presses().push_back(POINT{(int16_t)LOWORD(lParam), (int16_t)HIWORD(lParam)});
    return menuWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

// However the menu was left, each later click reaches the window once, where it was made; the
// bar still lit after Escape closed a popup looks closed and must not eat the click.
TEST(Menus, ClicksAfterAKeyboardMenuActOnceWhereTheyWereMade) {
    const struct {
        const char* keys;
        std::function<void()> press;
    } cases[] = {
        {"F10 Esc", [] { headlessKey(TITLE, VK_F10); headlessKey(TITLE, VK_ESCAPE); }},
        {"Alt Esc", [] { headlessKey(TITLE, VK_MENU); headlessKey(TITLE, VK_ESCAPE); }},
        {"Alt Down Esc", [] { headlessKey(TITLE, VK_MENU); headlessKey(TITLE, VK_DOWN); headlessKey(TITLE, VK_ESCAPE); }},
        {"F10 Down Esc Esc", [] {
             headlessKey(TITLE, VK_F10); headlessKey(TITLE, VK_DOWN);
             headlessKey(TITLE, VK_ESCAPE); headlessKey(TITLE, VK_ESCAPE);
         }},
        {"Alt+F Esc", [] { headlessKey(TITLE, 'F', HEADLESS_ALT); headlessKey(TITLE, VK_ESCAPE); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        resetUi();
        commands().clear();
        // Without this the two presses of the previous case would still be there, and the second
        // case would count four.
        presses().clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = pressRecordingProc;
        wc.lpszMenuName = "UI_MENU";
        wc.lpszClassName = "UiMenuPresses";
        RegisterClass(&wc);
        HWND w = CreateWindow("UiMenuPresses", TITLE, WS_OVERLAPPEDWINDOW, 0, 0, 540, 365, 0, 0, 0, nullptr);
        ShowWindow(w, SW_SHOWNORMAL);
        c.press();
        headlessClick(TITLE, 200, 150);
        headlessClick(TITLE, 300, 250, 300);
        ASSERT_TRUE(runUntilIdle());
        headlessRunFor(10);
        // A click eaten by the lit bar would leave one press, and one delivered twice would give
        // three. It is an ASSERT because the lines below index both entries.
        ASSERT_EQ(presses().size(), 2u);
        EXPECT_EQ(presses()[0].x, 200);
        EXPECT_EQ(presses()[0].y, 150);
        EXPECT_EQ(presses()[1].x, 300);
        EXPECT_EQ(presses()[1].y, 250);
        EXPECT_TRUE(commands().empty());
        EXPECT_EQ(menuOpenWindow(), 0u);
    }
}
