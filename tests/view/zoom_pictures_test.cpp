// The zoom view of a seller at work and of a thief, held still as expected images.
#include "scenes_fixture.h"
#include "tests/support/expected_image.h"
#include "view/zoom.h"

namespace {

TEST_F(ScenesTest, TheZoomViewOfASellerAndOfAThief) {
    game.currentFloor = 0;
    place(0, 5, KIND_SELLER);
    place(0, 6, KIND_ASSEMBLER, 1);
    game.rawDemand = 700;
    game.sellerCapacity = 1000;  // w = 45: content
    for (int slot : {5, 6}) {
        const char* name = slot == 5 ? "zoom_seller" : "zoom_thief";
        headlessOnWindow("DIALOG_ZOOM", [=](HWND dialog) {
            headlessCall([=] { expectImage(headlessCapture(dialog, true), name); }, 350);
            headlessKeyUp("DIALOG_ZOOM", VK_SPACE, 0, 10);
        }, 1);
        openZoomView(slot);
        headlessClearReactions();
    }
}

}  // namespace
