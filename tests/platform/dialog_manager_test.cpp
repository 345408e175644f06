// The dialog manager: templates to pixels, placement, the modal run with its owner disabled, the
// messages that reach the procedure, and the keyboard interface.
#include <gtest/gtest.h>

#include "platform/internal/core.h"
#include "ui_fixtures.h"
#include "tests/support/windows.h"

namespace {

// Checks the dialog manager by running real dialogs under a scripted, headless user. A typical
// test calls resetUi for a clean state, then runSample or DialogBox, which blocks until EndDialog
// and returns its value. While the dialog is open, a callback sends input through the headless
// helpers and queues its checks with headlessCall, so that each check runs after the input before
// it. Every message the procedure receives is logged in the shared recorder, whose onMessage hook
// lets a test answer messages itself, and the log is read once the dialog has closed.
TEST(DialogUnits, ConvertAtSevenQuartersOfAPixelTruncated) {
    struct Case {
        int units, pixels;
    } cases[] = {{0, 0}, {1, 1}, {2, 3}, {3, 5}, {4, 7}, {64, 112}, {8, 14}, {239, 418},
                 {176, 308}, {-4, -7}};
    // Seven quarters, cut to a whole pixel: 3 units are 5.25 and give 5, and 239 units are 418.25
    // and give 418. The negative case, -4 to -7, comes out exact, so it fixes the sign but not the
    // rounding of negative fractions.
    for (const Case& c : cases) {
        EXPECT_EQ(dialogUnitsToPixelsX(c.units), c.pixels) << c.units;
        EXPECT_EQ(dialogUnitsToPixelsY(c.units), c.pixels) << c.units;
    }
    // Each edge is converted on its own: 10 gives 17 (17.5 cut) and 74 gives 129 (129.5 cut),
    // while 20 and 28 come out exact at 35 and 49.
    RECT r = {10, 20, 74, 28};
    MapDialogRect(0, &r);
    EXPECT_EQ(r.left, 17);
    EXPECT_EQ(r.top, 35);
    EXPECT_EQ(r.right, 129);
    EXPECT_EQ(r.bottom, 49);
}

// A template can be missing by name, by integer id or as a null name. Each fails with -1 before
// any window is made or any message reaches the procedure, which the empty log and window list
// confirm.
TEST(DialogBox, MissingTemplateFailsWithMinusOne) {
    resetUi();
    EXPECT_EQ(DialogBox(0, "NO_SUCH_DIALOG", 0, recordingProcInstance()), -1);
    EXPECT_EQ(DialogBox(0, MAKEINTRESOURCE(4321), 0, recordingProcInstance()), -1);
    EXPECT_EQ(BWCCDialogBox(0, nullptr, 0, recordingProcInstance()), -1);
    EXPECT_TRUE(recorder().log.empty());
    EXPECT_TRUE(headlessTopLevelWindows().empty());
}

TEST(DialogBox, ControlsAreMadeAtTheirPixelsWithTheirIdsAndTexts) {
    resetUi();
    runSample([](HWND dlg) {
        RECT client;
        GetClientRect(dlg, &client);
        EXPECT_EQ(client.right, 350);   // 200 units
        // 150 units are 262.5 pixels, so the half pixel is dropped.
        EXPECT_EQ(client.bottom, 262);  // 150 units
        RECT edit = itemRect(dlg, ID_NAME_EDIT);
        EXPECT_EQ(edit.left, 84);
        EXPECT_EQ(edit.top, 7);
        EXPECT_EQ(edit.right - edit.left, 140);
        EXPECT_EQ(edit.bottom - edit.top, 21);
        EXPECT_EQ(GetDlgCtrlID(GetDlgItem(dlg, ID_SCROLL)), ID_SCROLL);
        char text[32];
        GetDlgItemText(dlg, ID_CENTRE_TEXT, text, sizeof text);
        EXPECT_STREQ(text, "Centred");
        // An id that no control carries yields a null handle.
        EXPECT_EQ(GetDlgItem(dlg, 777), 0u);
        EndDialog(dlg, 5);
    });
}

TEST(DialogBox, ReturnsTheEndDialogValueAndRunsInitDialogFirst) {
    resetUi();
    // The dialog is closed by its own timer, so this also shows that the modal loop delivers
    // WM_TIMER. A run that never delivered it would not return.
    recorder().onMessage = [](HWND dlg, UINT message, WPARAM, LPARAM) -> BOOL {
        if (message == WM_INITDIALOG) {
            SetTimer(dlg, 1, 10000, nullptr);
            return TRUE;
        }
        if (message == WM_TIMER) {
            KillTimer(dlg, 1);
            EndDialog(dlg, 42);
            return TRUE;
        }
        return FALSE;
    };
    DWORD start = headlessNow();
    EXPECT_EQ(DialogBox(0, SAMPLE, 0, recordingProcInstance()), 42);
    // The equality is exact: the run must take the timer's 10000 and not a tick more on the
    // headless clock.
    EXPECT_EQ(headlessNow() - start, 10000u);
    ASSERT_FALSE(recorder().log.empty());
    EXPECT_EQ(recorder().log.front().message, (UINT)WM_INITDIALOG);
    EXPECT_EQ(recorder().of(WM_TIMER).size(), 1u);
    EXPECT_FALSE(IsWindow(recorder().dialog));
}

TEST(DialogBox, UnownedDialogIsCentredOnTheScreen) {
    resetUi();
    runSample([](HWND dlg) {
        POINT client{0, 0};
        ClientToScreen(dlg, &client);
        int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
        // It is the client area, not the outer frame, that is centred. On a 640 by 480 screen the
        // origin would be (640 - 350) / 2 = 145 and (480 - 262) / 2 = 109.
        EXPECT_EQ(client.x, (sw - 350) / 2);
        EXPECT_EQ(client.y, (sh - 262) / 2);
        EndDialog(dlg, 1);
    });
}

LRESULT plainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// Makes a shown, enabled top-level window to own dialogs. Call it after resetUi, as the tests here
// do. The title "Owner" is also the name by which headlessClick finds it.
HWND makeOwner() {
    testsupport::registerTestClass("UiTestOwner", plainWindowProc, (HBRUSH)GetStockObject(WHITE_BRUSH));
    HWND owner = CreateWindow("UiTestOwner", "Owner", WS_OVERLAPPEDWINDOW, 30, 40, 540, 365, 0, 0, 0,
                              nullptr);
    ShowWindow(owner, SW_SHOWNORMAL);
    return owner;
}

TEST(DialogBox, OwnedDialogSitsAtItsTemplatePositionInTheOwnersClientArea) {
    resetUi();
    HWND owner = makeOwner();
    POINT origin{0, 0};
    ClientToScreen(owner, &origin);
    runSample(
        [&](HWND dlg) {
            POINT client{0, 0};
            ClientToScreen(dlg, &client);
            // 10 units are 17.5 pixels, cut to 17, and are counted from the owner's client origin,
            // not from its frame or the screen.
            EXPECT_EQ(client.x, origin.x + 17);  // template x 10 units
            EXPECT_EQ(client.y, origin.y + 17);  // template y 10 units
            EndDialog(dlg, 1);
        },
        owner);
}

TEST(DialogBox, OwnerIsDisabledWhileOpenAndEnabledAfterwards) {
    resetUi();
    HWND owner = makeOwner();
    ASSERT_TRUE(IsWindowEnabled(owner));
    bool disabledInside = false;
    int result = runSample(
        [&](HWND dlg) {
            // Sampled here because the owner is enabled again by the time runSample returns.
            disabledInside = !IsWindowEnabled(owner);
            // A click on the disabled owner is refused: the dialog stays open and sees nothing.
            headlessClick("Owner", 100, 100);
            // Queued behind the click, so the dialog ends only after the click has been dealt
            // with. Calling EndDialog directly here would close it before the click was tried.
            headlessCall([dlg] {
                EXPECT_TRUE(IsWindow(dlg));
                EndDialog(dlg, 3);
            });
        },
        owner);
    EXPECT_EQ(result, 3);
    EXPECT_TRUE(disabledInside);
    EXPECT_TRUE(IsWindowEnabled(owner));
    // Closing the dialog must also hand activation back to its owner.
    EXPECT_EQ(GetActiveWindow(), owner);
}

// Closing restores the state the owner had before the dialog opened and does not simply enable it.
TEST(DialogBox, AnOwnerAlreadyDisabledStaysDisabled) {
    resetUi();
    HWND owner = makeOwner();
    EnableWindow(owner, FALSE);
    runSample([](HWND dlg) { EndDialog(dlg, 1); }, owner);
    EXPECT_FALSE(IsWindowEnabled(owner));
}

TEST(DialogBox, NestedDialogsDisableTheirOwnDialogAndUnwindInOrder) {
    resetUi();
    std::vector<int> results;
    HWND outer = 0;
    // One hook serves both dialogs, so the command is tied to the outer handle. The inner
    // DialogBox runs inside the outer dialog's WM_COMMAND: it returns 7, the outer is enabled
    // again, and only then is the outer ended with 8.
    recorder().onMessage = [&](HWND dlg, UINT message, WPARAM wParam, LPARAM) -> BOOL {
        if (message == WM_INITDIALOG) return TRUE;
        if (message == WM_COMMAND && wParam == 777 && dlg == outer) {
            results.push_back(DialogBox(0, SAMPLE_PLAIN, outer, recordingProcInstance()));
            EXPECT_TRUE(IsWindowEnabled(outer));
            EndDialog(outer, 8);
            return TRUE;
        }
        return FALSE;
    };
    // Both window hooks are set before the first DialogBox call, because that call does not return
    // until the outer dialog has closed.
    headlessOnWindow(SAMPLE_PLAIN, [&](HWND inner) {
        EXPECT_FALSE(IsWindowEnabled(outer));
        EXPECT_EQ(activeModalWindow(), inner);
        EndDialog(inner, 7);
    }, 1);
    headlessOnWindow(SAMPLE, [&](HWND dlg) {
        outer = dlg;
        // Posted, not sent, so this hook returns before the outer dialog's loop takes the command
        // and opens the inner one.
        PostMessage(dlg, WM_COMMAND, 777, 0);
    }, 1);
    results.push_back(DialogBox(0, SAMPLE, 0, recordingProcInstance()));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0], 7);
    EXPECT_EQ(results[1], 8);
    // With both dialogs gone, no modal window may be left on record.
    EXPECT_EQ(activeModalWindow(), 0u);
}

TEST(DialogBox, ClickOnAPictureOrLabelReachesTheProcedureInDialogCoordinates) {
    resetUi();
    recorder().onMessage = [](HWND dlg, UINT message, WPARAM, LPARAM) -> BOOL {
        if (message == WM_LBUTTONDOWN) EndDialog(dlg, 1);
        return message == WM_INITDIALOG || message == WM_LBUTTONDOWN;
    };
    int result = runSample([](HWND dlg) {
        clickItem(SAMPLE_PLAIN, dlg, 501);
    }, 0, SAMPLE_PLAIN);
    EXPECT_EQ(result, 1);
    // A static takes no clicks itself, so the press passes to the dialog with its point
    // translated. The picture's 60 by 40 units are 105 by 70 pixels, halved to 52 and 35, and its
    // corner at 2 units lies at pixel 3.
    auto downs = recorder().of(WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    // Bitmap static 501 at (2, 2) units, 60 x 40: its centre is (3 + 52, 3 + 35) in the dialog.
    EXPECT_EQ((int16_t)LOWORD(downs[0].lParam), 3 + 52);
    EXPECT_EQ((int16_t)HIWORD(downs[0].lParam), 3 + 35);
}

TEST(DialogBox, ButtonReleaseOverAPictureReachesTheProcedure) {
    resetUi();
    recorder().onMessage = [](HWND dlg, UINT message, WPARAM, LPARAM) -> BOOL {
        if (message == WM_LBUTTONUP) EndDialog(dlg, 6);
        return message == WM_INITDIALOG || message == WM_LBUTTONUP;
    };
    int result = runSample([](HWND dlg) {
        POINT p = pressItem(SAMPLE_PLAIN, dlg, 501);
        // Queued between press and release, so it sees the dialog after the press alone.
        headlessCall([dlg] { EXPECT_TRUE(IsWindow(dlg)); });  // the press alone closes nothing
        headlessMouseUp(SAMPLE_PLAIN, p.x, p.y);
    }, 0, SAMPLE_PLAIN);
    EXPECT_EQ(result, 6);
    EXPECT_EQ(recorder().of(WM_LBUTTONDOWN).size(), 1u);
}

// With no control to take the focus, key messages go to the dialog's own procedure. The result 4
// can come only from its WM_KEYUP branch.
TEST(DialogBox, KeyUpReachesTheProcedureOfADialogWithoutControls) {
    resetUi();
    recorder().onMessage = [](HWND dlg, UINT message, WPARAM, LPARAM) -> BOOL {
        if (message == WM_KEYUP) EndDialog(dlg, 4);
        return message == WM_INITDIALOG || message == WM_KEYUP;
    };
    EXPECT_EQ(runSample([](HWND) { headlessKey(SAMPLE_PLAIN, 'Q'); }, 0, SAMPLE_PLAIN), 4);
}

TEST(DialogBox, QuitWhileADialogIsOpenStaysPendingForTheProgramsLoop) {
    resetUi();
    int result = runSample([](HWND dlg) {
        PostQuitMessage(3);
        // The delay leaves the modal loop time to meet the quit message while the dialog is still
        // open. The loop must neither end the dialog early nor swallow the quit.
        headlessCall([dlg] { EndDialog(dlg, 2); }, 100);
    });
    EXPECT_EQ(result, 2);
    MSG msg;
    // GetMessage returns zero only for WM_QUIT, and wParam carries the 3 given to PostQuitMessage.
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.wParam, 3u);
}

// ---- Keyboard.

TEST(DialogKeys, EnterPressesTheDefaultButtonAndEscapeSendsCommandTwo) {
    struct Case {
        UINT key;
        int expectedResult;
        bool fromControl;
    } cases[] = {{VK_RETURN, IDOK, true}, {VK_ESCAPE, IDCANCEL, false}};
    for (const Case& c : cases) {
        resetUi();
        // The callback only presses the key. The run ends because the recording procedure answers
        // the resulting command, so the result is that command's id.
        int result = runSample([&](HWND) { headlessKey(SAMPLE, c.key); });
        EXPECT_EQ(result, c.expectedResult);
        // Controls may send other notifications through WM_COMMAND, so only the two closing ids
        // are kept before counting.
        std::vector<Recorded> commands;
        for (const Recorded& r : recorder().of(WM_COMMAND))
            if (LOWORD(r.wParam) == IDOK || LOWORD(r.wParam) == IDCANCEL) commands.push_back(r);
        ASSERT_EQ(commands.size(), 1u);
        // Escape carries no control, so a procedure can tell it from a click of control 2.
        EXPECT_EQ(LOWORD(commands[0].lParam) != 0, c.fromControl);
    }
}

TEST(DialogKeys, EnterOnAFocusedPushButtonPressesThatButton) {
    resetUi();
    int result = runSample([](HWND dlg) {
        // The focused push button takes over as the default, so Enter must give IDCANCEL here
        // although IDOK is the default otherwise.
        SetFocus(GetDlgItem(dlg, IDCANCEL));
        headlessKey(SAMPLE, VK_RETURN);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST(DialogKeys, EnterInAnEditPressesTheDefaultButton) {
    resetUi();
    int result = runSample([](HWND) {
        // The edit has the focus when the dialog opens, so the letters go there. Enter must still
        // reach the default button and not be kept by the edit.
        headlessType(SAMPLE, "abc");
        headlessKey(SAMPLE, VK_RETURN);
    });
    EXPECT_EQ(result, IDOK);
}

TEST(DialogKeys, TabAndShiftTabWalkTheTabStopsInOrder) {
    resetUi();
    std::vector<int> seen;
    runSample([&](HWND dlg) {
        seen.push_back(GetDlgCtrlID(GetFocus()));
        // Nine tabs go once round the eight stops and one step further: the eighth lands on
        // IDCANCEL and the ninth wraps to the name edit. Shift+Tab then wraps back to IDCANCEL.
        // ID_RADIO2 never appears, since Tab stops at the group's first button only.
        for (int i = 0; i < 9; ++i) {
            headlessKey(SAMPLE, VK_TAB);
            headlessCall([&] { seen.push_back(GetDlgCtrlID(GetFocus())); });
        }
        headlessKey(SAMPLE, VK_TAB, HEADLESS_SHIFT);
        // The handle is captured by value because this step runs after the callback, and its
        // parameter, are gone. The captured list belongs to the test itself and outlives the run.
        headlessCall([&, dlg] {
            seen.push_back(GetDlgCtrlID(GetFocus()));
            EndDialog(dlg, 1);
        });
    });
    std::vector<int> expected = {ID_NAME_EDIT, ID_CHECK,  ID_RADIO1,        ID_AUTOCHECK,
                                 ID_SCROLL,    ID_LIST,   ID_PICTURE_BUTTON, IDOK,
                                 IDCANCEL,     ID_NAME_EDIT, IDCANCEL};
    EXPECT_EQ(seen, expected);
}

TEST(DialogKeys, TabIntoAnEditSelectsItsText) {
    resetUi();
    runSample([](HWND dlg) {
        SetDlgItemText(dlg, ID_NAME_EDIT, "Acme");
        // Cancel is the last tab stop, so a single Tab wraps to the edit.
        SetFocus(GetDlgItem(dlg, IDCANCEL));
        headlessKey(SAMPLE, VK_TAB);
        headlessCall([dlg] {
            // EM_GETSEL packs the start in the low word and the end in the high word: 0 and 4
            // cover all of "Acme".
            LONG sel = SendDlgItemMessage(dlg, ID_NAME_EDIT, EM_GETSEL, 0, 0);
            EXPECT_EQ(LOWORD(sel), 0);
            EXPECT_EQ(HIWORD(sel), 4);
            EndDialog(dlg, 1);
        });
    });
}

TEST(DialogKeys, MnemonicsFocusTheControlAfterALabelOrClickAButton) {
    resetUi();
    runSample([](HWND dlg) {
        SetFocus(GetDlgItem(dlg, IDOK));
        headlessKey(SAMPLE, 'N', HEADLESS_ALT);  // "&Name:" labels the edit
        headlessCall([dlg] {
            EXPECT_EQ(GetFocus(), GetDlgItem(dlg, ID_NAME_EDIT));
            // Focus leaves the edit again, or the plain letter below would be typed into it and
            // not taken as a mnemonic.
            SetFocus(GetDlgItem(dlg, IDOK));
        });
        headlessType(SAMPLE, "a");  // "&Auto": plain letters are mnemonics outside an edit
        headlessCall([dlg] {
            EXPECT_EQ(IsDlgButtonChecked(dlg, ID_AUTOCHECK), 1u);
            EndDialog(dlg, 1);
        });
    });
}

TEST(DialogKeys, ArrowsMoveWithinARadioGroupAndChooseTheButton) {
    resetUi();
    std::vector<int> clicked;
    recorder().onMessage = [&](HWND dlg, UINT message, WPARAM wParam, LPARAM) -> BOOL {
        if (message == WM_COMMAND && HIWORD(0) == 0 &&
            (LOWORD(wParam) == ID_RADIO1 || LOWORD(wParam) == ID_RADIO2)) {
            clicked.push_back(LOWORD(wParam));
            // Checks the chosen button and clears the other in the range, which is the state
            // tested after the first arrow.
            CheckRadioButton(dlg, ID_RADIO1, ID_RADIO2, LOWORD(wParam));
        }
        return message == WM_INITDIALOG;
    };
    runSample([](HWND dlg) {
        SetFocus(GetDlgItem(dlg, ID_RADIO1));
        headlessKey(SAMPLE, VK_DOWN);
        headlessCall([dlg] {
            EXPECT_EQ(GetFocus(), GetDlgItem(dlg, ID_RADIO2));
            EXPECT_EQ(IsDlgButtonChecked(dlg, ID_RADIO2), 1u);
            EXPECT_EQ(IsDlgButtonChecked(dlg, ID_RADIO1), 0u);
        });
        headlessKey(SAMPLE, VK_DOWN);  // wraps within the group of two
        headlessCall([dlg] {
            EXPECT_EQ(GetFocus(), GetDlgItem(dlg, ID_RADIO1));
            EndDialog(dlg, 1);
        });
    });
    // One command for each arrow, in order. The SetFocus that starts the run adds none, so moving
    // the focus by code does not count as choosing a button.
    EXPECT_EQ(clicked, (std::vector<int>{ID_RADIO2, ID_RADIO1}));
}

TEST(DialogKeys, ClickOnAControlGivesItTheFocus) {
    struct Case {
        int id;
    } cases[] = {{ID_NAME_EDIT}, {ID_CHECK}, {ID_SCROLL}, {ID_LIST}, {ID_PICTURE_BUTTON}};
    for (const Case& c : cases) {
        resetUi();
        runSample([&](HWND dlg) {
            // Focus starts on a control outside the list. Otherwise the edit, focused when the
            // dialog opens, would pass without the click doing anything.
            SetFocus(GetDlgItem(dlg, IDCANCEL));
            clickItem(SAMPLE, dlg, c.id);
            headlessCall([&, dlg] {
                EXPECT_EQ(GetFocus(), GetDlgItem(dlg, c.id)) << c.id;
                EndDialog(dlg, 1);
            });
        });
    }
}

// ---- Items.

TEST(DialogItems, TextChecksAndMessagesAddressItemsById) {
    resetUi();
    runSample([](HWND dlg) {
        SetDlgItemText(dlg, ID_NAME_EDIT, "Quberon Inc");
        char buffer[8];
        // Eight bytes hold seven characters and the terminator, so "Quberon Inc" is cut to
        // "Quberon" and the count leaves out the terminator.
        EXPECT_EQ(GetDlgItemText(dlg, ID_NAME_EDIT, buffer, sizeof buffer), 7);
        EXPECT_STREQ(buffer, "Quberon");
        // A missing item still empties the buffer, so the previous text cannot be taken for its
        // own.
        EXPECT_EQ(GetDlgItemText(dlg, 999, buffer, sizeof buffer), 0);
        EXPECT_STREQ(buffer, "");
        SetDlgItemInt(dlg, ID_NAME_EDIT, (UINT)-12, TRUE);
        BOOL ok = FALSE;
        EXPECT_EQ((int)GetDlgItemInt(dlg, ID_NAME_EDIT, &ok, TRUE), -12);
        EXPECT_TRUE(ok);
        CheckDlgButton(dlg, ID_CHECK, 1);
        EXPECT_EQ(IsDlgButtonChecked(dlg, ID_CHECK), 1u);
        CheckDlgButton(dlg, ID_CHECK, 0);
        EXPECT_EQ(IsDlgButtonChecked(dlg, ID_CHECK), 0u);
        // The first string gets index 0. The next line expects 0 from a missing item too, so this
        // result alone does not tell success from a missing item.
        EXPECT_EQ(SendDlgItemMessage(dlg, ID_LIST, LB_ADDSTRING, 0, (LPARAM) "x"), 0);
        EXPECT_EQ(SendDlgItemMessage(dlg, 999, LB_ADDSTRING, 0, (LPARAM) "x"), 0);
        EndDialog(dlg, 1);
    });
}

TEST(DialogItems, TemplateNameIsRecordedForTheHarness) {
    resetUi();
    runSample([](HWND dlg) {
        EXPECT_STREQ(dialogTemplateName(dlg), SAMPLE);
        // Lookup by template name is what lets the other tests aim keys and clicks at SAMPLE
        // without a handle.
        EXPECT_EQ(headlessFindWindow(SAMPLE), dlg);
        EndDialog(dlg, 1);
    });
    EXPECT_EQ(dialogTemplateName(12345), nullptr);
}

}  // namespace

namespace {

TEST(DialogItems, HandlesThatAreGoneAreRefused) {
    resetUi();
    HWND gone = 0, goneItem = 0;
    runSample([&](HWND dlg) {
        gone = dlg;
        goneItem = GetDlgItem(dlg, ID_NAME_EDIT);
        EndDialog(dlg, 1);
    });
    ASSERT_NE(gone, 0u);
    // Three kinds of bad handle: one that was a dialog until just now, null, and a value that
    // names no window. The assertion above keeps the first from being merely a second null.
    for (HWND h : {gone, (HWND)0, (HWND)0xFFFF}) {
        EXPECT_EQ(GetDlgItem(h, ID_NAME_EDIT), 0u);
        SetDlgItemText(h, ID_NAME_EDIT, "x");
        // Filled beforehand, so an empty string afterwards proves that the failing call wrote the
        // terminator.
        char buffer[4] = "abc";
        EXPECT_EQ(GetDlgItemText(h, ID_NAME_EDIT, buffer, sizeof buffer), 0);
        EXPECT_STREQ(buffer, "");
        EXPECT_EQ(SendDlgItemMessage(h, ID_NAME_EDIT, EM_LIMITTEXT, 4, 0), 0);
        EXPECT_FALSE(CheckDlgButton(h, ID_CHECK, 1));
        EXPECT_EQ(IsDlgButtonChecked(h, ID_CHECK), 0u);
        EXPECT_FALSE(EndDialog(h, 1));
        EXPECT_EQ(dialogTemplateName(h), nullptr);
        // The handle must be refused before the message is read, since the message pointer is
        // null.
        EXPECT_FALSE(IsDialogMessage(h, nullptr));
    }
    // The edit went away with its dialog, so its own handle is dead as well.
    EXPECT_EQ(GetScrollPos(goneItem, SB_CTL), 0);
    EXPECT_EQ(SetScrollPos(goneItem, SB_CTL, 3, TRUE), 0);
    // Both start at 7, so the zeros show that the call writes its outputs even for a dead window.
    int lo = 7, hi = 7;
    GetScrollRange(goneItem, SB_CTL, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 0);
    EXPECT_EQ(GetMenu(gone), 0u);
    EXPECT_EQ(GetMenuState(0xF0FFFFFFu, 1, MF_BYCOMMAND), -1);
    EXPECT_FALSE(SetMenu(gone, 0));
    // A dead owner fails with the same -1 as a missing template; the dialog is not opened unowned
    // instead.
    EXPECT_EQ(DialogBox(0, SAMPLE, gone, recordingProcInstance()), -1);  // an owner that is gone
}

}  // namespace

namespace {

TEST(DialogKeys, EnterWithADisabledDefaultButtonBeepsAndSendsNothing) {
    resetUi();
    int beeps = 0;
    int result = runSample([&](HWND dlg) {
        EnableWindow(GetDlgItem(dlg, IDOK), FALSE);
        // Read just before the key, so beeps from earlier on do not count.
        beeps = messageBeepCount();
        headlessKey(SAMPLE, VK_RETURN);
        headlessCall([&, dlg] {
            EXPECT_EQ(messageBeepCount(), beeps + 1);
            EndDialog(dlg, 11);
        });
    });
    EXPECT_EQ(result, 11);
    // The result 11 already shows that the test's own step closed the dialog; this also rules out
    // an IDOK command that was sent without closing it.
    for (const Recorded& r : recorder().of(WM_COMMAND)) EXPECT_NE(LOWORD(r.wParam), IDOK);
}

TEST(DialogBox, ADisabledControlIgnoresClicksWhichGoToTheDialog) {
    resetUi();
    runSample([](HWND dlg) {
        EnableWindow(GetDlgItem(dlg, IDCANCEL), FALSE);
        clickItem(SAMPLE, dlg, IDCANCEL);
        // Queued after the click, so a wrongly accepted Cancel would have been logged before the
        // dialog ends.
        headlessCall([dlg] { EndDialog(dlg, 1); });
    });
    for (const Recorded& r : recorder().of(WM_COMMAND)) EXPECT_NE(LOWORD(r.wParam), IDCANCEL);
    // The click is not lost: it falls through the disabled button to the dialog's procedure,
    // exactly once.
    EXPECT_EQ(recorder().of(WM_LBUTTONDOWN).size(), 1u);
}

}  // namespace
