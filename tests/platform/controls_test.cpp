// Each control class's messages and notifications, driven by scripted mouse and keyboard input
// as a player would give it.
#include <gtest/gtest.h>

#include "ui_fixtures.h"

namespace {

// Commands from control `id` as (notification code) in arrival order.
std::vector<WORD> notificationsOf(int id) {
    // A command is packed in the 16-bit way here: the control's id in wParam, its handle in the
    // low word of lParam and the notification code in the high word.
    std::vector<WORD> codes;
    for (const Recorded& r : recorder().of(WM_COMMAND))
        if (LOWORD(r.wParam) == id) codes.push_back(HIWORD(r.lParam));
    return codes;
}

// One WM_HSCROLL as the dialog received it: the scroll code from wParam and the position from the
// low word of lParam.
struct Scroll {
    WORD code;
    int pos;
};
// Picks the messages of one bar by the handle in the high word of lParam. The cast to int16_t
// keeps negative positions: -25 travels as 65511 and would be read so without it. The handle
// serves as a plain value, so it may belong to a bar already destroyed.
std::vector<Scroll> scrollsOf(HWND bar) {
    std::vector<Scroll> out;
    for (const Recorded& r : recorder().of(WM_HSCROLL))
        if ((HWND)HIWORD(r.lParam) == bar) out.push_back(Scroll{(WORD)r.wParam, (int16_t)LOWORD(r.lParam)});
    return out;
}

std::vector<WORD> codes(const std::vector<Scroll>& s) {
    std::vector<WORD> c;
    for (const Scroll& x : s) c.push_back(x.code);
    return c;
}

// ---- Buttons.

TEST(Buttons, ClickSendsClickedWithTheControlAndPlainBoxesDoNotCheckThemselves) {
    resetUi();
    HWND check = 0;
    runSample([&](HWND dlg) {
        // Kept outside the script because the dialog is gone when the recorded handle is compared
        // below.
        check = GetDlgItem(dlg, ID_CHECK);
        clickItem(SAMPLE, dlg, ID_CHECK);
        clickItem(SAMPLE, dlg, ID_AUTOCHECK);
        // The clicks above are queued, so the states are read in a queued call too; read directly,
        // they would be those before the clicks.
        headlessCall([dlg] {
            EXPECT_EQ(IsDlgButtonChecked(dlg, ID_CHECK), 0u);     // plain: the procedure decides
            EXPECT_EQ(IsDlgButtonChecked(dlg, ID_AUTOCHECK), 1u);  // automatic: checks itself
            EndDialog(dlg, 1);
        });
    });
    EXPECT_EQ(notificationsOf(ID_CHECK), std::vector<WORD>{BN_CLICKED});
    auto commands = recorder().of(WM_COMMAND);
    // Stays false when no command of the box arrives, so a missing message fails the test as a
    // wrong handle does.
    bool fromCheck = false;
    for (const Recorded& r : commands)
        if (LOWORD(r.wParam) == ID_CHECK) fromCheck = (HWND)LOWORD(r.lParam) == check;
    EXPECT_TRUE(fromCheck);
}

TEST(Buttons, ReleasingOutsideTheButtonCancelsTheClick) {
    resetUi();
    runSample([](HWND dlg) {
        POINT p = pressItem(SAMPLE, dlg, IDCANCEL);
        // The state is masked with BST_PUSHED because the button may carry other bits, such as the
        // focus, while it is held.
        headlessCall([dlg] {
            EXPECT_EQ(SendDlgItemMessage(dlg, IDCANCEL, BM_GETSTATE, 0, 0) & BST_PUSHED, (LONG)BST_PUSHED);
        });
        // The button is still held when the mouse leaves it: the pressed look must go at once,
        // before the release at that same outside point.
        headlessMouseMove(SAMPLE, p.x, p.y + 60);
        headlessCall([dlg] {
            EXPECT_EQ(SendDlgItemMessage(dlg, IDCANCEL, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
        });
        headlessMouseUp(SAMPLE, p.x, p.y + 60);
        // No command comes of a cancelled click, so the script ends the dialog itself.
        headlessCall([dlg] { EndDialog(dlg, 9); });
    });
    EXPECT_TRUE(notificationsOf(IDCANCEL).empty());
}

TEST(Buttons, SpaceBarPressesTheFocusedButtonOrBox) {
    struct Case {
        int id;
    } cases[] = {{ID_CHECK}, {ID_RADIO1}, {IDCANCEL}, {ID_PICTURE_BUTTON}};
    for (const Case& c : cases) {
        resetUi();
        runSample([&](HWND dlg) {
            // The focus moves at once while the key is queued, so the space reaches this control
            // and not the edit that has the focus at the start.
            SetFocus(GetDlgItem(dlg, c.id));
            headlessKey(SAMPLE, VK_SPACE);
            headlessCall([dlg] { EndDialog(dlg, 1); });
        });
        // The whole list is compared, so a second click from the same key or a focus notification
        // would fail as well.
        EXPECT_EQ(notificationsOf(c.id), std::vector<WORD>{BN_CLICKED}) << c.id;
    }
}

TEST(Buttons, SetStyleMakesADefaultButtonWithoutChangingTheDefaultCommand) {
    resetUi();
    // This script has no EndDialog: the dialog must end through the command that Enter raises, and
    // the result tells which command that was.
    int result = runSample([](HWND dlg) {
        SendDlgItemMessage(dlg, ID_PICTURE_BUTTON, BM_SETSTYLE, BS_DEFPUSHBUTTON, FALSE);
        EXPECT_EQ(GetWindowLong(GetDlgItem(dlg, ID_PICTURE_BUTTON), GWL_STYLE) & BS_TYPEMASK,
                  (LONG)BS_DEFPUSHBUTTON);
        headlessKey(SAMPLE, VK_RETURN);  // the focus is in the edit: Enter is still command 1
    });
    EXPECT_EQ(result, IDOK);
}

TEST(BitmapButtons, PushButtonLooksPressedWhileHeldAndSendsItsCommand) {
    resetUi();
    runSample([](HWND dlg) {
        POINT p = pressItem(SAMPLE, dlg, ID_PICTURE_BUTTON);
        headlessCall([dlg] {
            // Compared without a mask, unlike the push button above: a focus or check bit beside
            // BST_PUSHED would fail here.
            EXPECT_EQ(SendDlgItemMessage(dlg, ID_PICTURE_BUTTON, BM_GETSTATE, 0, 0), (LONG)BST_PUSHED);
            EXPECT_TRUE(notificationsOf(ID_PICTURE_BUTTON).empty());
        });
        headlessMouseUp(SAMPLE, p.x, p.y);
        clickItem(SAMPLE, dlg, ID_PICTURE);  // the bitmap static sends nothing
        headlessCall([dlg] { EndDialog(dlg, 1); });
    });
    EXPECT_EQ(notificationsOf(ID_PICTURE_BUTTON), std::vector<WORD>{BN_CLICKED});
    EXPECT_TRUE(notificationsOf(ID_PICTURE).empty());
    EXPECT_EQ(recorder().of(WM_LBUTTONDOWN).size(), 1u);  // the static's click went to the dialog
}

// ---- Edit.

// Once the queued input is through, reads the name box of `dlg` into `text` and ends the dialog.
void readNameAndEnd(HWND dlg, std::string& text) {
    // This runs after the function has returned, so the handle is captured by value, while `text`
    // must be a variable of the caller that lives until the sample run is over.
    headlessCall([&text, dlg] {
        char buffer[32];
        GetDlgItemText(dlg, ID_NAME_EDIT, buffer, sizeof buffer);
        text = buffer;
        EndDialog(dlg, 1);
    });
}

TEST(Edit, TypingEditingKeysAndChangeNotifications) {
    resetUi();
    std::string text;
    runSample([&](HWND dlg) {
        // Drops what was recorded while the dialog opened, so that the count below covers the
        // typing alone.
        recorder().clear();
        headlessType(SAMPLE, "Acme");
        headlessKey(SAMPLE, VK_HOME);
        headlessKey(SAMPLE, VK_DELETE);           // "cme"
        headlessType(SAMPLE, "X");                // "Xcme"
        headlessKey(SAMPLE, VK_END);
        headlessKey(SAMPLE, VK_BACK);             // "Xcm"
        headlessKey(SAMPLE, VK_LEFT);
        headlessType(SAMPLE, "-");                // "Xc-m"
        readNameAndEnd(dlg, text);
    });
    EXPECT_EQ(text, "Xc-m");
    // Eight changes are due: four letters of "Acme", Delete, "X", Backspace and "-". Home, End and
    // Left move the caret without changing the text, so they must not count.
    size_t changes = 0;
    for (WORD c : notificationsOf(ID_NAME_EDIT)) changes += c == EN_CHANGE;
    EXPECT_EQ(changes, 4u + 1 + 1 + 1 + 1);
}

TEST(Edit, TypedTextLongerThanTheLimitIsCutAtTheLimit) {
    resetUi();
    std::string text;
    runSample([&](HWND dlg) {
        // Sent directly, so the limit holds before the first queued letter arrives; "E" to "H" are
        // then refused and do not replace earlier letters.
        SendDlgItemMessage(dlg, ID_NAME_EDIT, EM_LIMITTEXT, 4, 0);
        headlessType(SAMPLE, "ABCDEFGH");
        readNameAndEnd(dlg, text);
    });
    EXPECT_EQ(text, "ABCD");
}

TEST(Edit, UpperCaseStyleShowsCapitals) {
    resetUi();
    std::string text;
    runSample([&](HWND dlg) {
        HWND edit = GetDlgItem(dlg, ID_NAME_EDIT);
        // The new bit is added to the style read back, since writing ES_UPPERCASE alone would
        // clear WS_CHILD, WS_VISIBLE and the rest.
        SetWindowLong(edit, GWL_STYLE, GetWindowLong(edit, GWL_STYLE) | ES_UPPERCASE);
        headlessType(SAMPLE, "qub1");
        readNameAndEnd(dlg, text);
    });
    EXPECT_EQ(text, "QUB1");
}

TEST(Edit, TypingReplacesTheSelectionAndShiftArrowsExtendIt) {
    resetUi();
    std::string text;
    runSample([&](HWND dlg) {
        SetDlgItemText(dlg, ID_NAME_EDIT, "1901");
        // The 16-bit form of the message: lParam holds the start in its low word and the end in
        // its high word, where -1 means the end of the text.
        SendDlgItemMessage(dlg, ID_NAME_EDIT, EM_SETSEL, 0, MAKELONG(0, (WORD)-1));
        headlessType(SAMPLE, "19");               // the whole selection goes
        headlessKey(SAMPLE, VK_LEFT, HEADLESS_SHIFT);
        headlessType(SAMPLE, "5");                // replaces the "9" selected by Shift+Left
        readNameAndEnd(dlg, text);
    });
    EXPECT_EQ(text, "15");
}

// ---- Scroll bar.

struct BarGeometry {
    // The bar's edges and its middle height, in the coordinates the scripted mouse uses.
    RECT r;
    int y, left, right;
};
BarGeometry barOf(HWND dlg) {
    BarGeometry g;
    g.r = itemRect(dlg, ID_SCROLL);
    g.y = (g.r.top + g.r.bottom) / 2;
    g.left = g.r.left;
    g.right = g.r.right;
    return g;
}

// Gives the sample's scroll bar its range and position; returns the bar.
HWND prepareBar(HWND dlg, int minPos, int maxPos, int pos) {
    // The range comes before the position, because a position is cut to the range in force when it
    // is set. The range is set without a redraw, so the bar is drawn once, with both values.
    HWND bar = GetDlgItem(dlg, ID_SCROLL);
    SetScrollRange(bar, SB_CTL, minPos, maxPos, FALSE);
    SetScrollPos(bar, SB_CTL, pos, TRUE);
    return bar;
}

// The sample run afresh with its scroll bar at `pos` of its range, played by `script` (which ends
// the dialog) with the bar's geometry; returns the bar.
HWND playBar(int minPos, int maxPos, int pos, const std::function<void(HWND, HWND, const BarGeometry&)>& script) {
    resetUi();
    HWND bar = 0;
    runSample([&](HWND dlg) {
        bar = prepareBar(dlg, minPos, maxPos, pos);
        script(dlg, bar, barOf(dlg));
    });
    // The dialog has ended by now, so the handle is good just for picking the bar's messages with
    // scrollsOf.
    return bar;
}

TEST(ScrollBar, ArrowsGiveLineCodesAndTheShaftPageCodes) {
    HWND bar = playBar(1, 100, 50, [](HWND dlg, HWND, const BarGeometry& g) {
        headlessClick(SAMPLE, g.left + 3, g.y);    // left arrow
        headlessClick(SAMPLE, g.right - 3, g.y);   // right arrow
        // The arrows are 14 pixels wide, so 18 pixels from an edge is 4 pixels into the shaft. The
        // thumb stands near the middle, at 50 of 1 to 100, and the arrow clicks do not move it, so
        // both shaft points stay clear of it.
        headlessClick(SAMPLE, g.left + 18, g.y);   // shaft left of the thumb
        headlessClick(SAMPLE, g.right - 18, g.y);  // shaft right of the thumb
        headlessCall([dlg] { EndDialog(dlg, 1); });
    });
    std::vector<WORD> expected = {SB_LINELEFT, SB_ENDSCROLL, SB_LINERIGHT, SB_ENDSCROLL,
                                  SB_PAGELEFT, SB_ENDSCROLL, SB_PAGERIGHT, SB_ENDSCROLL};
    EXPECT_EQ(codes(scrollsOf(bar)), expected);
}

TEST(ScrollBar, DraggingTheThumbTracksAndReportsThePositionOnRelease) {
    int posAfter = 0;
    HWND bar = playBar(0, 100, 0, [&posAfter](HWND dlg, HWND scrollBar, const BarGeometry& g) {
        // 14 pixels of arrow and 7 more, to grip the thumb inside its edge.
        int thumb = g.left + 14 + 7;  // the thumb at position 0 sits right of the left arrow
        headlessMouseDown(SAMPLE, thumb, g.y);
        headlessMouseMove(SAMPLE, thumb + 20, g.y);
        headlessMouseMove(SAMPLE, thumb + 500, g.y);  // far past the end: the last position
        headlessMouseUp(SAMPLE, thumb + 500, g.y);
        headlessCall([&posAfter, dlg, scrollBar] {
            posAfter = GetScrollPos(scrollBar, SB_CTL);
            EndDialog(dlg, 1);
        });
    });
    std::vector<Scroll> s = scrollsOf(bar);
    // Guards the indexes counted from the end below: with fewer than three entries, size() - 3
    // would wrap round to a huge number.
    ASSERT_GE(s.size(), 4u);
    EXPECT_EQ(s[0].code, SB_THUMBTRACK);
    EXPECT_GT(s[0].pos, 0);
    EXPECT_LT(s[0].pos, 100);
    // The last three are counted from the end, so the number of tracking messages before them is
    // left open.
    EXPECT_EQ(s[s.size() - 3].code, SB_THUMBTRACK);
    EXPECT_EQ(s[s.size() - 3].pos, 100);
    EXPECT_EQ(s[s.size() - 2].code, SB_THUMBPOSITION);
    EXPECT_EQ(s[s.size() - 2].pos, 100);
    EXPECT_EQ(s.back().code, SB_ENDSCROLL);
    EXPECT_EQ(posAfter, 0);  // the bar moves only when its parent sets it
}

TEST(ScrollBar, HeldArrowRepeatsUntilReleased) {
    HWND bar = playBar(1, 100, 50, [](HWND dlg, HWND, const BarGeometry& g) {
        headlessMouseDown(SAMPLE, g.right - 3, g.y);
        headlessMouseUp(SAMPLE, g.right - 3, g.y, 600);
        headlessCall([dlg] { EndDialog(dlg, 1); });
    });
    size_t lines = 0;
    for (WORD c : codes(scrollsOf(bar))) lines += c == SB_LINERIGHT;
    // One at the press, the first repeat after 400 ms, then every 50 ms until 600 ms.
    EXPECT_GE(lines, 4u);
    // By that timing 5 or 6 codes are due, depending on whether the repeat at 600 ms comes before
    // the release; the bounds leave room for one fewer or one more.
    EXPECT_LE(lines, 7u);
}

TEST(ScrollBar, KeysMoveAFocusedBar) {
    struct Case {
        UINT key;
        WORD code;
    } cases[] = {{VK_LEFT, SB_LINELEFT}, {VK_RIGHT, SB_LINERIGHT}, {VK_PRIOR, SB_PAGELEFT},
                 {VK_NEXT, SB_PAGERIGHT}, {VK_HOME, SB_TOP}, {VK_END, SB_BOTTOM}};
    for (const Case& c : cases) {
        resetUi();
        HWND bar = 0;
        runSample([&](HWND dlg) {
            bar = GetDlgItem(dlg, ID_SCROLL);
            SetFocus(bar);
            headlessKey(SAMPLE, c.key);
            headlessCall([dlg] { EndDialog(dlg, 1); });
        });
        std::vector<WORD> got = codes(scrollsOf(bar));
        ASSERT_FALSE(got.empty()) << c.key;
        // The first code alone is checked, so an SB_ENDSCROLL after it does no harm.
        EXPECT_EQ(got.front(), c.code) << c.key;
    }
}

TEST(ScrollBar, PositionIsKeptInsideTheRange) {
    resetUi();
    runSample([](HWND dlg) {
        HWND bar = GetDlgItem(dlg, ID_SCROLL);
        SetScrollRange(bar, SB_CTL, -25, 25, FALSE);
        int minPos = 0, maxPos = 0;
        GetScrollRange(bar, SB_CTL, &minPos, &maxPos);
        EXPECT_EQ(minPos, -25);
        EXPECT_EQ(maxPos, 25);
        // SetScrollPos returns the position before the call: 0, which the new range of -25 to 25
        // left as it was.
        EXPECT_EQ(SetScrollPos(bar, SB_CTL, -24, TRUE), 0);
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), -24);
        SetScrollPos(bar, SB_CTL, 99, TRUE);
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), 25);
        SetScrollPos(bar, SB_CTL, -99, TRUE);
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), -25);
        // The frame bars of a window are not offered: the calls change nothing.
        EXPECT_EQ(SetScrollPos(dlg, SB_HORZ, 5, TRUE), 0);
        EXPECT_EQ(GetScrollPos(GetDlgItem(dlg, ID_NAME_EDIT), SB_CTL), 0);
        EndDialog(dlg, 1);
    });
}

// ---- List box.

TEST(ListBox, ItemsSelectionAndText) {
    resetUi();
    runSample([](HWND dlg) {
        auto send = [dlg](UINT m, WPARAM w, LPARAM l) { return SendDlgItemMessage(dlg, ID_LIST, m, w, l); };
        EXPECT_EQ(send(LB_GETCURSEL, 0, 0), LB_ERR);
        EXPECT_EQ(send(LB_ADDSTRING, 0, (LPARAM) "one"), 0);
        EXPECT_EQ(send(LB_ADDSTRING, 0, (LPARAM) "two"), 1);
        EXPECT_EQ(send(LB_GETCOUNT, 0, 0), 2);
        char buffer[16];
        // The result is the length without the closing null. The message carries no buffer size,
        // so the buffer must be large enough for the item.
        EXPECT_EQ(send(LB_GETTEXT, 1, (LPARAM)buffer), 3);
        EXPECT_STREQ(buffer, "two");
        EXPECT_EQ(send(LB_GETTEXT, 5, (LPARAM)buffer), LB_ERR);
        EXPECT_EQ(send(LB_SETCURSEL, 1, 0), 1);
        EXPECT_EQ(send(LB_GETCURSEL, 0, 0), 1);
        EXPECT_EQ(send(LB_SETCURSEL, 7, 0), LB_ERR);
        send(LB_RESETCONTENT, 0, 0);
        EXPECT_EQ(send(LB_GETCOUNT, 0, 0), 0);
        EXPECT_EQ(send(LB_GETCURSEL, 0, 0), LB_ERR);
        EndDialog(dlg, 1);
    });
    EXPECT_TRUE(notificationsOf(ID_LIST).size() <= 2u);  // focus changes only: no selection news
}

TEST(ListBox, ClickSelectsAndNotifiesDoubleClickNotifiesAgainAndKeysMove) {
    resetUi();
    int selectionAfterKeys = -1;
    runSample([&](HWND dlg) {
        // Seven items are more than the box shows at once, so End has to scroll and the top index
        // checked below rises above 0.
        for (const char* n : {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta"})
            SendDlgItemMessage(dlg, ID_LIST, LB_ADDSTRING, 0, (LPARAM)n);
        RECT r = itemRect(dlg, ID_LIST);
        int lineY = r.top + 2;  // first line
        recorder().clear();
        headlessClick(SAMPLE, r.left + 10, lineY);
        // The line is already selected, so the double click must give LBN_DBLCLK without another
        // LBN_SELCHANGE.
        headlessDoubleClick(SAMPLE, r.left + 10, lineY);
        headlessKey(SAMPLE, VK_DOWN);
        headlessKey(SAMPLE, VK_END);
        headlessCall([&, dlg] {
            selectionAfterKeys = (int)SendDlgItemMessage(dlg, ID_LIST, LB_GETCURSEL, 0, 0);
            EXPECT_GT(SendDlgItemMessage(dlg, ID_LIST, LB_GETTOPINDEX, 0, 0), 0);  // scrolled
            EndDialog(dlg, 1);
        });
    });
    // Focus notifications are left out, as they may fall anywhere among these. The selection goes
    // from 0 by the click to 1 by Down and 6 by End, which gives three LBN_SELCHANGE with the
    // double click after the first.
    std::vector<WORD> notes;
    for (WORD c : notificationsOf(ID_LIST))
        if (c == LBN_SELCHANGE || c == LBN_DBLCLK) notes.push_back(c);
    std::vector<WORD> expected = {LBN_SELCHANGE, LBN_DBLCLK, LBN_SELCHANGE, LBN_SELCHANGE};
    EXPECT_EQ(notes, expected);
    EXPECT_EQ(selectionAfterKeys, 6);
}

}  // namespace
