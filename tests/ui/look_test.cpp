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
