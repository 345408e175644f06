// What the controls look like: pixel checks of the sample dialog with every control kind, saved
// as an image beside the test program so that a person can look at it.
#include <gtest/gtest.h>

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
    headlessSaveImage(image, imagePath("ui_sample_dialog.png"));
    // Rectangles and frame: the grey rect (140, 4) 20 x 20 units is light grey, the white one
    // white, the black frame black on its edge and see-through inside.
    EXPECT_EQ(image.at(245 + 17, 7 + 17), PAL_LIGHTGREY);
    EXPECT_EQ(image.at(287 + 17, 7 + 17), PAL_WHITE);
    EXPECT_EQ(image.at(245, 49 + 10), PAL_BLACK);
    EXPECT_EQ(image.at(245 + 30, 49 + 17), PAL_LIGHTGREY);
    // The edit field is white inside a black frame.
    EXPECT_EQ(image.at(84, 7 + 10), PAL_BLACK);
    EXPECT_EQ(image.at(84 + 136, 7 + 10), PAL_WHITE);
    // The missing bitmap 1050 shows its placeholder: a dark frame around a grey box.
    EXPECT_EQ(image.at(245, 91 + 3), PAL_DARKGREY);
    EXPECT_EQ(image.at(245 + 34, 91 + 30), PAL_DARKGREY);
    // The default button has the heavy black frame: two black pixel rows at its top.
    EXPECT_EQ(image.at(10 + 40, 227), PAL_BLACK);
    EXPECT_EQ(image.at(10 + 40, 228), PAL_BLACK);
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
    struct Probe { int x, y; uint8_t expected; };
    int w = whole.width, h = whole.height;
    const Probe probes[] = {
        {0, 0, PAL_BLACK},          {w - 1, h / 2, PAL_BLACK},    {w / 2, h - 1, PAL_BLACK},
        {1, h / 2, band},           {w / 2, 2, band},             {w - 3, h - 3, band},
        {frame - 1, h / 2, PAL_BLACK}, {w / 2, h - frame, PAL_BLACK},
        {frame + 2, frame + 2, PAL_LIGHTGREY},  // the face starts right inside
    };
    for (const Probe& p : probes)
        EXPECT_EQ(whole.at(p.x, p.y), p.expected) << "at " << p.x << ", " << p.y;
}

// An advisor's advice box is 248 x 32 units; a four-sentence advice must fit it in the
// template's Arial 8, which is sized as TrueType is (11 pixels at 96 dots per inch).
TEST(Look, AdvisorAdviceFitsItsBoxInTheTemplateFont) {
    resetUi();
    const char* advice =
        "Your Current Ratio is healthy. Be sure you have enough cash. There are no internal "
        "control problems at this time. Employees are unproductive. You must fire some of them to "
        "stay in business. You cannot go public without three years of profits.";
    RECT needed{};
    int boxWidth = dialogUnitsToPixelsX(248), boxHeight = dialogUnitsToPixelsY(32);
    runSample(
        [&](HWND dlg) {
            HFONT font = (HFONT)SendDlgItemMessage(dlg, 2, WM_GETFONT, 0, 0);
            ASSERT_NE(font, (HFONT)0);
            HDC dc = GetDC(dlg);
            HGDIOBJ old = SelectObject(dc, font);
            needed = RECT{0, 0, (int16_t)boxWidth, 0};
            DrawText(dc, advice, -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
            SelectObject(dc, old);
            ReleaseDC(dlg, dc);
            EndDialog(dlg, 1);
        },
        0, "DIALOG_ACCT");
    EXPECT_GT(needed.bottom, 0);
    EXPECT_LE(needed.right, boxWidth);
    EXPECT_LE(needed.bottom, boxHeight);
}

}  // namespace
