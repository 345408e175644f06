// Pictures of the scenes for looking at: a floor on fire, the floor after the terrorist's walk and
// the zoom view of a seller and of a thief, saved as BMP under the build's screenshots/.
#include <cstring>

#include "scenes_fixture.h"
#include "view/fire.h"
#include "view/terrorist.h"
#include "view/zoom.h"

namespace {

class SceneScreenshots : public ScenesTest {
protected:
    void furnishFloor(int floor) {
        std::strcpy(game.companyName, "Quberon Widgets");
        game.topFloor = 3;
        game.currentFloor = int16_t(floor);
        for (int s = 0; s < 16; ++s) {
            game.offices[floor][s] = {int16_t(1 + s % 3), int16_t(s % 4), 0, 0};
            game.staffCount[s % 4] += 1;
        }
        game.floorLabel[0] = ' ';
        game.floorLabel[1] = char('1' + floor);
    }

    static void save(const HeadlessImage& image, const char* name) {
        ASSERT_GT(image.width, 0) << name;
        EXPECT_TRUE(headlessSaveImage(image, screenshotPath(name))) << name;
    }
};

TEST_F(SceneScreenshots, AFloorOnFire) {
    furnishFloor(0);
    paint();
    seedRandom(31);
    fireStep();
    for (int i = 0; i < 400 && game.fireFloor >= 0; ++i) fireStep();
    ASSERT_EQ(game.fireFloor, 0) << "still burning for the picture";
    save(capture(), "fire");
}

TEST_F(SceneScreenshots, AfterTheTerroristsWalk) {
    furnishFloor(1);
    paint();
    seedRandom(5);
    terroristAttack();
    save(capture(), "terrorist");
}

TEST_F(SceneScreenshots, TheZoomViewOfASellerAndOfAThief) {
    game.currentFloor = 0;
    place(0, 5, KIND_SELLER);
    place(0, 6, KIND_ASSEMBLER, 1);
    game.rawDemand = 700;
    game.sellerCapacity = 1000;  // w = 45: content
    for (int slot : {5, 6}) {
        const char* name = slot == 5 ? "zoom_seller" : "zoom_thief";
        headlessOnWindow("DIALOG_ZOOM", [=](HWND dialog) {
            headlessCall([=] { save(headlessCapture(dialog, true), name); }, 350);
            headlessKeyUp("DIALOG_ZOOM", VK_SPACE, 0, 10);
        }, 1);
        openZoomView(slot);
        headlessClearReactions();
    }
}

}  // namespace
