// The pictures as the game paints them: the mark of the current floor on an eighteen-floor tower
// must stand out from the tower around it. The painted window is held still as an expected image.
#include <cstdlib>
#include <string>

#include "tests/support/expected_image.h"
#include "tests/view/view_fixture.h"

namespace {

const int RGB16[16][3] = {
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},   {0, 0, 128},   {128, 0, 128},
    {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

int brightness(uint8_t index) {
    const int* c = RGB16[index & 15];
    return (299 * c[0] + 587 * c[1] + 114 * c[2]) / 1000;
}

using InGameArt = ViewTest;

// The marker is the three columns just outside each end of the current floor's band, inverted:
// on the tower's trim it must differ in brightness by at least 100 (of 255) from the same columns
// one floor away, at the bottom, the middle and the top of a full tower.
TEST_F(InGameArt, TheCurrentFloorMarkerStandsOutOnAFullTower) {
    game.topFloor = 17;
    for (int current : {0, 8, 17}) {
        game.currentFloor = int16_t(current);
        floorLabelFor(current, game.floorLabel);
        HeadlessImage shot = paint();
        ASSERT_GT(shot.width, 0);
        const RECT& band = mainView().floorRects[current];
        const RECT& neighbour = mainView().floorRects[current == 0 ? 1 : current - 1];
        int faint = 0;
        for (int y = 0; y < 14; ++y)
            for (int dx : {-3, -2, -1, 0, 1, 2}) {
                int x = dx < 0 ? band.left + dx : band.right + dx;
                int marked = brightness(shot.at(x, band.top + y)), plain = brightness(shot.at(x, neighbour.top + y));
                faint += std::abs(marked - plain) < 100;
            }
        EXPECT_EQ(faint, 0) << "floor " << current + 1 << ": " << faint << " marker pixels hardly differ from the tower";
        expectImage(shot, "tower18_floor" + std::to_string(current + 1));
    }
}

}  // namespace
