// What the controls look like: the sample dialog with every control kind held still as an expected
// image, and pixel checks of the parts the controls must get right.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/controls/control_common.h"
#include "platform/internal/draw.h"
#include "res/ids/dialogs_advisors.h"
#include "tests/support/pixel_probes.h"
#include "ui_fixtures.h"

namespace {

HeadlessImage captureSample(const std::function<void(HWND)>& prepare) {
    HeadlessImage image;
    runSample([&](HWND dlg) {
        prepare(dlg);
        headlessCall([&, dlg] {
            image = headlessCapture(dlg);
            EndDialog(dlg, 1);
        });
    });
    return image;
}

void fillSample(HWND dlg) {
    SetDlgItemText(dlg, ID_NAME_EDIT, "Acme Widgets");
    CheckDlgButton(dlg, ID_CHECK, 1);
    CheckDlgButton(dlg, ID_RADIO2, 1);
    SetScrollRange(GetDlgItem(dlg, ID_SCROLL), SB_CTL, 1, 100, FALSE);
    SetScrollPos(GetDlgItem(dlg, ID_SCROLL), SB_CTL, 50, TRUE);
    const char* names[] = {"ACME.QUB", "BETA.QUB", "[..]", "[games]", "GAMMA.QUB", "ZETA.QUB",
                           "OMEGA.QUB"};
    for (const char* n : names) SendDlgItemMessage(dlg, ID_LIST, LB_ADDSTRING, 0, (LPARAM)n);
    SendDlgItemMessage(dlg, ID_LIST, LB_SETCURSEL, 1, 0);
}

TEST(Look, SampleDialogShowsEveryControlKind) {
    resetUi();
    HeadlessImage image = captureSample(fillSample);
    ASSERT_EQ(image.width, 350);
    ASSERT_EQ(image.height, 262);
    expectImage(image, "sample_dialog");
    // Rectangles and frame: the grey rect (140, 4) 20 x 20 units is light grey, the white one
    // white, the black frame black on its edge and see-through inside. The edit field is white
    // inside a black frame. The missing bitmap 1050 shows its placeholder: a dark frame around a
    // grey box. The default button has the heavy black frame: two black pixel rows at its top.
    testsupport::expectPixels(image, {{245 + 17, 7 + 17, PAL_LIGHTGREY, "the grey rectangle"},
                                      {287 + 17, 7 + 17, PAL_WHITE, "the white rectangle"},
                                      {245, 49 + 10, PAL_BLACK, "the black frame's edge"},
                                      {245 + 30, 49 + 17, PAL_LIGHTGREY, "inside the black frame"},
                                      {84, 7 + 10, PAL_BLACK, "the edit field's frame"},
                                      {84 + 136, 7 + 10, PAL_WHITE, "inside the edit field"},
                                      {245, 91 + 3, PAL_DARKGREY, "the placeholder's frame"},
                                      {245 + 34, 91 + 30, PAL_DARKGREY, "the placeholder's frame"},
                                      {10 + 40, 227, PAL_BLACK, "the default button's frame"},
                                      {10 + 40, 228, PAL_BLACK, "the default button's frame"}});
}

}  // namespace

namespace {

// A dialog frame without a caption is drawn in the dialog's own pixels, outside the client area
// the template gives: black outline, a band in the title-bar colour, a black line at the face.
TEST(Look, CaptionlessDialogFrameSurroundsTheClientArea) {
    resetUi();
    HeadlessImage whole;
    POINT client{0, 0};
    RECT outer{};
    runSample([&](HWND dlg) {
        headlessCall([&, dlg] {
            whole = headlessCapture(dlg, false);
            ClientToScreen(dlg, &client);
            GetWindowRect(dlg, &outer);
            EndDialog(dlg, 1);
        });
    });
    int frame = GetSystemMetrics(SM_CXDLGFRAME);
    ASSERT_EQ(whole.width, 350 + 2 * frame);
    ASSERT_EQ(whole.height, 262 + 2 * frame);
    EXPECT_EQ(client.x - outer.left, frame);
    EXPECT_EQ(client.y - outer.top, frame);
    uint8_t band = PAL_DARKBLUE;
    int w = whole.width, h = whole.height;
    testsupport::expectPixels(whole, {
        {0, 0, PAL_BLACK, "outline"},          {w - 1, h / 2, PAL_BLACK, "outline"},    {w / 2, h - 1, PAL_BLACK, "outline"},
        {1, h / 2, band, "band"},              {w / 2, 2, band, "band"},                {w - 3, h - 3, band, "band"},
        {frame - 1, h / 2, PAL_BLACK, "line at the face"}, {w / 2, h - frame, PAL_BLACK, "line at the face"},
        {frame + 2, frame + 2, PAL_LIGHTGREY, "the face, right inside"},
    });
}

// While a dialog opened over it is active, the dialog beneath shows its frame's band in the
// inactive title bar's colour, and takes the active colour back when it is active again.
TEST(Look, DialogFrameTurnsInactiveUnderAnotherDialog) {
    resetUi();
    HWND outer = 0;
    uint8_t whileCovered = 0, afterwards = 0;
    recorder().onMessage = [&](HWND dlg, UINT message, WPARAM wParam, LPARAM) -> BOOL {
        if (message == WM_INITDIALOG) return TRUE;
        if (message == WM_COMMAND && wParam == 777 && dlg == outer) {
            DialogBox(0, SAMPLE_PLAIN, outer, recordingProcInstance());
            headlessCall([&] {
                afterwards = headlessCapture(outer, false).at(1, 40);
                EndDialog(outer, 1);
            });
            return TRUE;
        }
        return FALSE;
    };
    headlessOnWindow(SAMPLE_PLAIN, [&](HWND inner) {
        headlessCall([&, inner] {
            whileCovered = headlessCapture(outer, false).at(1, 40);
            EndDialog(inner, 1);
        });
    }, 1);
    headlessOnWindow(SAMPLE, [&](HWND dlg) {
        outer = dlg;
        PostMessage(dlg, WM_COMMAND, 777, 0);
    }, 1);
    DialogBox(0, SAMPLE, 0, recordingProcInstance());
    EXPECT_EQ(whileCovered, PAL_WHITE);
    EXPECT_EQ(afterwards, PAL_DARKBLUE);
}

// An advisor's advice box is 248 x 32 units, and the advisor's picture frames it at the foot of
// the dialog; a four-sentence advice must fit the white field, wrapped as the static wraps it, in
// the template's Arial 8 (sized as TrueType is: 11 pixels at 96 dots per inch).
TEST(Look, AdvisorAdviceFitsItsBoxInTheTemplateFont) {
    resetUi();
    // The accountant's four sentences of a healthy ratio, no embezzlement, unproductive staff and
    // too few profitable years, joined as the advice joins them.
    std::string advice;
    for (UINT id : {13002u, 13005u, 13008u, 13013u}) {
        char sentence[256] = "";
        ASSERT_GT(LoadString(0, id, sentence, sizeof sentence), 0) << id;
        advice += sentence;
    }
    size_t lines = 0;
    int lineHeight = 0, widest = 0;
    HeadlessImage empty;
    int boxLeft = dialogUnitsToPixelsX(2), boxTop = dialogUnitsToPixelsY(84);
    int boxWidth = dialogUnitsToPixelsX(248);
    runSample(
        [&](HWND dlg) {
            HFONT font = (HFONT)SendDlgItemMessage(dlg, ADVISOR_ADVICE, WM_GETFONT, 0, 0);
            std::vector<std::string> wrapped = wrapText(font, advice, boxWidth, false);
            lines = wrapped.size();
            lineHeight = fontHeight(font);
            for (const std::string& line : wrapped)
                widest = std::max(widest, (int)measureText(font, line.c_str(), (int)line.size()).cx);
            SetDlgItemText(dlg, ADVISOR_ADVICE, "");
            headlessCall([&, dlg] {
                empty = headlessCapture(dlg);
                EndDialog(dlg, 1);
            });
        },
        0, "DIALOG_ACCT");
    // The white field the text can show in: rows from the box's top down the middle column.
    int field = 0;
    for (int y = boxTop; empty.inside(boxLeft + boxWidth / 2, y) &&
                         empty.at(boxLeft + boxWidth / 2, y) == PAL_WHITE;
         ++y)
        ++field;
    EXPECT_GT(field, 2 * lineHeight);
    EXPECT_GE(lines, 2u);
    EXPECT_LE(widest, boxWidth);
    EXPECT_LE((int)lines * lineHeight, field) << lines << " lines of " << lineHeight;
}

}  // namespace

namespace {

// The scale picture 1102 is drawn on a white ground. On the business plan's white panels it shows
// as drawn; on the financial plan's grey shade the ground takes the shade's grey, while its ticks
// and figures stay black. The gross-margin scale sits at (18, 65) units, Age Range's at (18, 69).
TEST(Look, ScaleGroundTakesThePanelBeneath) {
    struct Case {
        const char* plan;
        int x, y;
        uint8_t ground;
    };
    const Case cases[] = {{"FINANCIAL_PLAN", 18, 65, PAL_LIGHTGREY}, {"BUSINESS_PLAN", 18, 69, PAL_WHITE}};
    for (const Case& c : cases) {
        resetUi();
        HeadlessImage image;
        runSample(
            [&](HWND dlg) {
                headlessCall([&, dlg] {
                    image = headlessCapture(dlg);
                    EndDialog(dlg, 1);
                });
            },
            0, c.plan);
        int left = dialogUnitsToPixelsX(c.x), top = dialogUnitsToPixelsY(c.y);
        int right = left + dialogUnitsToPixelsX(46) - 1, bottom = top + dialogUnitsToPixelsY(8) - 1;
        ASSERT_TRUE(image.inside(right, bottom)) << c.plan;
        EXPECT_EQ(image.at(left, bottom), c.ground) << c.plan;
        EXPECT_EQ(image.at(right, top), c.ground) << c.plan;
        int black = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) black += image.at(x, y) == PAL_BLACK;
        EXPECT_GT(black, 30) << c.plan << ": the ticks and figures";
    }
}

}  // namespace
