// Partial paints against the full one: the paint leaves out the parts of the scene its update
// region does not reach, so every small tile of the window, spoiled and repainted alone, must come
// back exactly as the full paint drew it, for scenes that put every part in another place.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "shell/wndproc.h"
#include "sim/clock.h"
#include "view_fixture.h"

namespace {

struct SceneCase {
    const char* what;
    int16_t topFloor, currentFloor;
    int16_t quarter;
    float value;
    const char* name;
    bool nameFont;  // the name font the main window makes, or the system font
    int tool;
    bool fastForward;  // the fast-forward mark beside the quarter
};

const SceneCase SCENES[] = {
    {"one storey, first quarter", 0, 0, 1, 0.0f, "A", false, TOOL_MANAGER, false},
    {"eighteen floors, wide value", 17, 17, 2, -1234567.0f, "Wide Widgets Worldwide", true, TOOL_SHIPPER, true},
    {"middle floor shown", 11, 4, 3, 98765432.0f, "Quberon Corp", true, TOOL_DISMISS, false},
    {"quarter without suffix", 5, 5, 7, 7.0f, "WWWWWWWWWWWWWWWWWWWW", false, TOOL_ZOOM, true},
};

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.what; }

class PartialPaintTest : public ViewTest, public ::testing::WithParamInterface<SceneCase> {
protected:
    void setScene(const SceneCase& c) {
        game.topFloor = c.topFloor;
        game.currentFloor = c.currentFloor;
        game.quarter = c.quarter;
        game.year = 1987;
        game.companyValue = c.value;
        std::strncpy(game.companyName, c.name, sizeof game.companyName - 1);
        std::memcpy(game.floorLabel, "12", 2);
        for (int floor = 0; floor < FLOOR_COUNT; ++floor)
            for (int slot = 0; slot < OFFICE_SLOT_COUNT; ++slot)
                if ((floor + slot) % 3 != 0)
                    game.offices[floor][slot] = {int16_t(slot % 3 + 1), int16_t((slot + floor) % 4), 0, 0};
        mainView().selectedTool = int16_t(c.tool);
        mainView().selectedToolRect = TOOL_BUTTONS[c.tool - 1];
        mainView().stockGauge = {15, 120, 20, 257};
        mainView().ordersGauge = {23, 201, 28, 257};
        if (c.nameFont) createNameFont();
        simRun().fastForwardHeld = c.fastForward ? 1 : 0;
    }

    void TearDown() override {
        simRun().fastForwardHeld = 0;
        if (mainView().nameFont != 0) DeleteObject(mainView().nameFont);
        mainView().nameFont = 0;
        ViewTest::TearDown();
    }

    // Inverts the rectangle outside any paint, so that every pixel of it is wrong until repainted.
    void spoil(const RECT& r) {
        HDC dc = GetDC(window);
        InvertRect(dc, &r);
        ReleaseDC(window, dc);
    }

    // The full paint, and which pixels it draws at all: those it leaves alone (outside the floor
    // picture and the tower) keep whatever the window held, here an inverted copy.
    void paintFull() {
        full = paint();
        spoil({0, 0, int16_t(full.width), int16_t(full.height)});
        HeadlessImage again = paint();
        drawn.assign(full.pixels.size(), false);
        for (size_t i = 0; i < full.pixels.size(); ++i) drawn[i] = again.pixels[i] == full.pixels[i];
        full = again;
    }

    // Repaints just `areas`, each spoiled first, and says where the result differs from what the
    // full paint draws there (or, where it draws nothing, from what the window held).
    std::string repaintDiffers(std::initializer_list<RECT> areas) {
        for (const RECT& r : areas) spoil(r);
        HeadlessImage before = headlessCapture(window, true);
        for (const RECT& r : areas) InvalidateRect(window, &r, FALSE);
        UpdateWindow(window);
        HeadlessImage after = headlessCapture(window, true);
        for (const RECT& r : areas)
            for (int y = std::max<int>(r.top, 0); y < std::min<int>(r.bottom, after.height); ++y)
                for (int x = std::max<int>(r.left, 0); x < std::min<int>(r.right, after.width); ++x) {
                    size_t i = size_t(y) * after.width + x;
                    if (after.pixels[i] != (drawn[i] ? full.pixels[i] : before.pixels[i]))
                        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
        return "";
    }

    HeadlessImage full;
    std::vector<bool> drawn;
};

TEST_P(PartialPaintTest, EveryTileRepaintedAloneComesBackAsTheFullPaintDrewIt) {
    setScene(GetParam());
    paintFull();
    constexpr int TILE = 8;
    for (int top = 0; top < full.height; top += TILE)
        for (int left = 0; left < full.width; left += TILE) {
            RECT tile = {int16_t(left), int16_t(top), int16_t(left + TILE), int16_t(top + TILE)};
            std::string where = repaintDiffers({tile});
            ASSERT_EQ(where, "") << "tile at (" << left << ", " << top << ")";
        }
    // The partial paints left nothing behind: a full paint again draws the same picture.
    HeadlessImage again = paint();
    for (size_t i = 0; i < full.pixels.size(); ++i) {
        if (!drawn[i]) continue;
        ASSERT_EQ(again.pixels[i], full.pixels[i]) << "pixel " << i % full.width << ", " << i / full.width;
    }
}

// One row or one column at a time finds a part whose area is drawn a pixel short on any side.
TEST_P(PartialPaintTest, EveryRowAndEveryColumnRepaintedAloneComesBackAsTheFullPaintDrewIt) {
    setScene(GetParam());
    paintFull();
    for (int y = 0; y < full.height; ++y) {
        RECT row = {0, int16_t(y), int16_t(full.width), int16_t(y + 1)};
        ASSERT_EQ(repaintDiffers({row}), "") << "row " << y;
    }
    for (int x = 0; x < full.width; ++x) {
        RECT column = {int16_t(x), 0, int16_t(x + 1), int16_t(full.height)};
        ASSERT_EQ(repaintDiffers({column}), "") << "column " << x;
    }
}

// Update regions of several pieces, as a tick leaves them: the mail sign, a gauge strip, a
// conveyor parcel, the date area, the tower's storeys and the name plate.
TEST_P(PartialPaintTest, UpdateRegionsOfSeveralPiecesComeBackAsTheFullPaintDrewThem) {
    setScene(GetParam());
    paintFull();
    const RECT& storey = mainView().floorRects[GetParam().currentFloor];
    RECT plate = {365, int16_t(buildingTopFor(GetParam().topFloor)), 495,
                  int16_t(buildingTopFor(GetParam().topFloor) + 20)};
    EXPECT_EQ(repaintDiffers({{29, 27, 35, 32}, {15, 110, 20, 130}}), "");
    EXPECT_EQ(repaintDiffers({{125, 60, 131, 64}, {300, 20, 312, 40}}), "");
    EXPECT_EQ(repaintDiffers({{40, 20, 120, 40}, storey, plate}), "");
    EXPECT_EQ(repaintDiffers({{364, 0, 496, 330}}), "");
    EXPECT_EQ(repaintDiffers({{0, 0, 540, 345}}), "");
}

INSTANTIATE_TEST_SUITE_P(Scenes, PartialPaintTest, ::testing::ValuesIn(SCENES),
                         [](const ::testing::TestParamInfo<SceneCase>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 name += std::isalnum((unsigned char)*p) ? *p : '_';
                             return name;
                         });

}  // namespace
