// Pictures of the setup dialog, the three plans and an open menu as the player sees them, checked
// for their size and for showing more than a blank face. With QUBERON_SHOTS set to a directory,
// each is also saved there to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "platform/menus.h"
#include "shell/globals.h"
#include "shell_harness.h"

namespace {

void keep(const HeadlessImage& image, const std::string& name) {
    const char* directory = std::getenv("QUBERON_SHOTS");
    if (directory == nullptr || *directory == '\0') return;
    EXPECT_TRUE(headlessSaveImage(image, std::string(directory) + "/" + name + ".bmp")) << name;
}

size_t colours(const HeadlessImage& image) {
    return std::set<uint8_t>(image.pixels.begin(), image.pixels.end()).size();
}

struct Shot {
    const char* templateName;
    int cx, cy;  // dialog units
};

TEST(Screenshots, SetupPlansAndMenu) {
    freshProgram();
    const Shot shots[] = {
        {"DIALOG_SETUP", 172, 116},
        {"BUSINESS_PLAN", 239, 176},
        {"MARKET_PLAN", 239, 176},
        {"FINANCIAL_PLAN", 239, 177},
    };
    std::vector<HeadlessImage> images(std::size(shots));
    auto capture = [&images](size_t i, const char* name) {
        headlessCall([&images, i, name] {
            images[i] = headlessCapture(headlessFindWindow(name), true);
        });
    };
    closeStartupPicture();
    headlessType("DIALOG_SETUP", "Acme Widgets");
    capture(0, "DIALOG_SETUP");
    clickUnits("DIALOG_SETUP", SETUP_BUSINESS);
    capture(1, "BUSINESS_PLAN");
    headlessKey("BUSINESS_PLAN", VK_RETURN);
    clickUnits("DIALOG_SETUP", SETUP_MARKETING);
    capture(2, "MARKET_PLAN");
    headlessKey("MARKET_PLAN", VK_RETURN);
    clickUnits("DIALOG_SETUP", SETUP_FINANCIAL);
    capture(3, "FINANCIAL_PLAN");
    headlessKey("FINANCIAL_PLAN", VK_RETURN);
    clickUnits("DIALOG_SETUP", SETUP_START);

    HeadlessImage menuImage;  // the main window with its strip, the Speed menu open
    headlessKey(MAIN_TITLE, 'S', HEADLESS_ALT, 500);  // opens "&Speed"
    RECT popup = {};
    headlessCall([&] {
        ASSERT_EQ(menuOpenWindow(), mainWindow);
        ASSERT_TRUE(getOpenMenuRect(&popup));
        menuImage = headlessCapture(mainWindow, false);
        closeMenus();
    }, 200);
    closeWithoutSaving(100);
    EXPECT_EQ(runProgram(), 0);

    for (size_t i = 0; i < std::size(shots); ++i) {
        SCOPED_TRACE(shots[i].templateName);
        EXPECT_EQ(images[i].width, dialogUnitsToPixelsX(shots[i].cx));
        EXPECT_EQ(images[i].height, dialogUnitsToPixelsY(shots[i].cy));
        EXPECT_GE(colours(images[i]), 3u);
        keep(images[i], shots[i].templateName);
    }
    EXPECT_GT(popup.right - popup.left, 20);
    EXPECT_GT(popup.bottom - popup.top, 40);
    keep(menuImage, "speed_menu");
}

}  // namespace
