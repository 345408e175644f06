// The painted scene, pixel by pixel on the headless framebuffer: what is inverted, where the
// tower stands and where it is cut, the floor marker, the offices and the texts of the date strip.
#include <cstring>

#include "dialogs/format.h"
#include "sim/economy.h"
#include "shell/sim_events.h"
#include "sim/model.h"
#include "tests/view/view_fixture.h"

namespace {

class PaintTest : public ViewTest {};

constexpr int FLOOR_X = 1, FLOOR_Y = 20, FLOOR_W = 530, FLOOR_H = 300;

TEST_F(PaintTest, SelectedToolButtonIsInvertedAndNothingElseChanges) {
    HeadlessImage manager = paint();
    mainView().selectedToolRect = TOOL_BUTTONS[TOOL_DISMISS - 1];
    HeadlessImage dismiss = paint();
    // Between the two paints only the two buttons changed, each by inversion.
    for (int y = 0; y < manager.height; ++y)
        for (int x = 0; x < manager.width; ++x) {
            POINT p = {int16_t(x), int16_t(y)};
            bool inOne = PtInRect(&TOOL_BUTTONS[0], p) || PtInRect(&TOOL_BUTTONS[2], p);
            int expected = inOne ? (dismiss.at(x, y) ^ 15) : dismiss.at(x, y);
            ASSERT_EQ(manager.at(x, y), expected) << "at (" << x << ", " << y << ")";
        }
}

TEST_F(PaintTest, BothGaugesAreInverted) {
    HeadlessImage empty = paint();  // the gauges as the window's creation leaves them: empty
    loadEconomy(0);
    game.marketAwareness = 100;
    game.staffCount[1] = 2;  // sellers take the orders
    game.inventory = 2000;
    recomputeModel();
    RECT stock = mainView().stockGauge, orders = mainView().ordersGauge;
    ASSERT_LT(stock.top, stock.bottom);
    ASSERT_LT(orders.top, orders.bottom);
    HeadlessImage withGauges = paint();
    for (int y = 0; y < withGauges.height; ++y)
        for (int x = 0; x < withGauges.width; ++x) {
            POINT p = {int16_t(x), int16_t(y)};
            bool inGauge = PtInRect(&stock, p) || PtInRect(&orders, p);
            ASSERT_EQ(withGauges.at(x, y), inGauge ? (empty.at(x, y) ^ 15) : empty.at(x, y))
                << "at (" << x << ", " << y << ")";
        }
}

// The model's shares as the shell draws them: a pixel per 3.1 percent, at most 33 pixels, and only
// the strip between the old and the new top repainted.
TEST_F(PaintTest, GaugeTopsFollowTheSharesTheModelTells) {
    setGaugeRects();
    const struct {
        double stock, orders;
        int stockHeight, ordersHeight;
    } cases[] = {{0, 100, 0, 32}, {50, 50, 16, 16}, {3.09, 96.91, 0, 31}, {200, 0, 33, 0}};
    for (const auto& c : cases) {
        ValidateRect(window, nullptr);
        const RECT stockBefore = mainView().stockGauge, ordersBefore = mainView().ordersGauge;
        shellListener().gaugesMoved(c.stock, c.orders);
        EXPECT_EQ(mainView().stockGauge.bottom - mainView().stockGauge.top, c.stockHeight) << c.stock;
        EXPECT_EQ(mainView().ordersGauge.bottom - mainView().ordersGauge.top, c.ordersHeight) << c.orders;
        RECT dirty;
        const bool repainted = GetUpdateRect(window, &dirty, FALSE);
        EXPECT_EQ(repainted, stockBefore.top != mainView().stockGauge.top || ordersBefore.top != mainView().ordersGauge.top) << c.stock;
        if (repainted) {
            EXPECT_GE(dirty.top, mainView().stockGauge.bottom - GAUGE_MAX_HEIGHT);
            EXPECT_LE(dirty.bottom, mainView().stockGauge.bottom);
            EXPECT_GE(dirty.left, mainView().stockGauge.left);
            EXPECT_LE(dirty.right, mainView().ordersGauge.right);
        }
    }
}

// The tower with eighteen floors: its picture from y = 44 down to y = 319, the floor picture above
// it, nothing of it from y = 320 on.
TEST_F(PaintTest, TallestTowerStartsAtY44AndIsCutAt320) {
    game.topFloor = 17;
    EXPECT_EQ(buildingTopFor(17), 44);
    fillClient(RGB(255, 0, 255));
    HeadlessImage scene = paint();
    std::vector<int> building = drawnPicture(pictures().buildingPicture, 130, 278, PAL_DARKCYAN);
    std::vector<int> floor = drawnPicture(pictures().floorPicture, FLOOR_W, FLOOR_H);
    for (int x = 365; x < 486; ++x) {
        EXPECT_EQ(scene.at(x, 43), floor[size_t(43 - FLOOR_Y) * FLOOR_W + (x - FLOOR_X)]) << x;
        for (int y = 44; y < 320; ++y) {
            // The marker strips of the current floor (floor 0) are inverted.
            bool strip = y >= 305 && y < 319 && ((x >= 367 && x < 370) || (x >= 482 && x < 485));
            int expected = building[size_t(y - 44) * 130 + (x - 365)];
            if (strip) expected ^= 15;
            ASSERT_EQ(scene.at(x, y), expected) << "at (" << x << ", " << y << ")";
            continue;
        }
        for (int y = 320; y < scene.height; ++y) ASSERT_EQ(scene.at(x, y), PAL_MAGENTA) << x << "," << y;
    }
    // The cut corner at the top right shows the skyline, the wall below it the tower.
    EXPECT_EQ(scene.at(494, 45), floor[size_t(45 - FLOOR_Y) * FLOOR_W + (494 - FLOOR_X)]);
    EXPECT_EQ(scene.at(494, 60), building[size_t(60 - 44) * 130 + (494 - 365)]);
}

TEST_F(PaintTest, OneStoreyTowerShows38RowsOfItsPicture) {
    fillClient(RGB(255, 0, 255));
    HeadlessImage scene = paint();
    std::vector<int> building = drawnPicture(pictures().buildingPicture, 130, 278, PAL_DARKCYAN);
    std::vector<int> floor = drawnPicture(pictures().floorPicture, FLOOR_W, FLOOR_H);
    for (int x = 365; x < 367; ++x) {
        EXPECT_EQ(scene.at(x, 281), floor[size_t(281 - FLOOR_Y) * FLOOR_W + (x - FLOOR_X)]);
        for (int y = 282; y < 320; ++y) ASSERT_EQ(scene.at(x, y), building[size_t(y - 282) * 130 + (x - 365)]);
        EXPECT_EQ(scene.at(x, 320), PAL_MAGENTA);
    }
}

// The marker: 3-pixel strips just outside the ends of the current floor's band, nowhere else.
TEST_F(PaintTest, MarkerStripsStandBesideTheCurrentFloorOnly) {
    game.topFloor = 6;
    game.currentFloor = 2;
    HeadlessImage onTwo = paint();
    game.currentFloor = 5;
    HeadlessImage onFive = paint();
    // The office area and the floor label differ between floors (labels and offices), so compare
    // the tower only.
    for (int y = 0; y < 320; ++y)
        for (int x = 360; x < 500; ++x) {
            bool strip = (x >= 367 && x < 370) || (x >= 482 && x < 485);
            bool onFloor2 = y >= mainView().floorRects[2].top && y < mainView().floorRects[2].bottom;
            bool onFloor5 = y >= mainView().floorRects[5].top && y < mainView().floorRects[5].bottom;
            int expected = strip && (onFloor2 || onFloor5) ? (onFive.at(x, y) ^ 15) : onFive.at(x, y);
            ASSERT_EQ(onTwo.at(x, y), expected) << "at (" << x << ", " << y << ")";
        }
}

TEST_F(PaintTest, OfficeOfTheCurrentFloorIsDrawnAtItsSlotCorner) {
    game.topFloor = 1;
    HeadlessImage empty = paint();
    game.offices[0][5] = {2, KIND_SELLER, 0, 0};
    game.offices[1][6] = {1, KIND_SHIPPER, 0, 0};  // another floor: not shown
    HeadlessImage scene = paint();
    std::vector<int> office = drawnPicture(pictures().officePictures[KIND_SELLER][1], 53, 53, PAL_WHITE);
    const RECT& slot = mainView().officeSlotRects[5];
    for (int y = 0; y < 53; ++y)
        for (int x = 0; x < 53; ++x)
            ASSERT_EQ(scene.at(slot.left + x, slot.top + y), office[size_t(y) * 53 + x]) << x << "," << y;
    const RECT& other = mainView().officeSlotRects[6];
    for (int y = other.top; y < other.bottom; ++y)
        for (int x = other.left; x < other.right; ++x) ASSERT_EQ(scene.at(x, y), empty.at(x, y));
}

// The date strip as the paint must draw it: the floor picture with the year at (46, 23), the
// quarter at (83, 23), its suffix at (91, 23) and the value ending at x = 310, all in the window's
// own font, transparent.
struct StripCase {
    int32_t year;
    int16_t quarter;
    float value;
    const char* suffix;
};

class DateStripTest : public PaintTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(DateStripTest, TextsStandWhereTheyBelong) {
    const StripCase& c = GetParam();
    game.year = c.year;
    game.quarter = c.quarter;
    game.companyValue = c.value;
    HeadlessImage scene = paint();

    HDC windowDc = GetDC(window);
    HDC memory = CreateCompatibleDC(windowDc);
    HBITMAP canvas = CreateCompatibleBitmap(windowDc, 540, 60);
    HGDIOBJ previous = SelectObject(memory, canvas);
    ReleaseDC(window, windowDc);
    drawPicture(memory, FLOOR_X, FLOOR_Y, FLOOR_W, FLOOR_H, pictures().floorPicture);
    SetBkMode(memory, TRANSPARENT);
    char text[PADDED_INTEGER_SIZE];
    formatPaddedInteger(c.year, text);
    TextOut(memory, 46, 23, text, 4);
    formatPaddedInteger(c.quarter, text);
    TextOut(memory, 83, 23, text, 1);
    if (c.suffix) TextOut(memory, 91, 23, c.suffix, 2);
    char value[DOLLARS_TEXT_SIZE];
    formatDollars(int32_t(c.value), value);
    int width = LOWORD(GetTextExtent(memory, value, int(std::strlen(value))));
    TextOut(memory, 310 - width, 23, value, int(std::strlen(value)));

    for (int y = 20; y < 41; ++y)
        for (int x = 43; x < 330; ++x)
            ASSERT_EQ(scene.at(x, y), paletteIndexOf(GetPixel(memory, x, y))) << "at (" << x << ", " << y << ")";
    SelectObject(memory, previous);
    DeleteObject(canvas);
    DeleteDC(memory);
}

INSTANTIATE_TEST_SUITE_P(Cases, DateStripTest,
                         ::testing::Values(StripCase{1901, 1, 0.0f, "st"},
                                           StripCase{1929, 2, 1234567.9f, "nd"},
                                           StripCase{1950, 3, -250000.5f, "rd"},
                                           StripCase{2011, 4, 99.0f, "th"},
                                           StripCase{1990, 5, 7.0f, nullptr}));

// The value's right edge: the rightmost pixel that differs from the bare floor picture lies just
// left of x = 310, whatever the value's width.
TEST_F(PaintTest, ValueTextEndsAtX310) {
    std::vector<int> floor = drawnPicture(pictures().floorPicture, FLOOR_W, FLOOR_H);
    for (float value : {5.0f, 1234567.0f, -98765.0f}) {
        game.companyValue = value;
        HeadlessImage scene = paint();
        int rightmost = -1, leftmost = 1000;
        for (int y = 20; y < 40; ++y)
            for (int x = 182; x < 330; ++x)
                if (scene.at(x, y) != floor[size_t(y - FLOOR_Y) * FLOOR_W + (x - FLOOR_X)]) {
                    rightmost = std::max(rightmost, x);
                    leftmost = std::min(leftmost, x);
                }
        EXPECT_LE(rightmost, 309) << value;
        EXPECT_GE(rightmost, 305) << value;
        EXPECT_LT(leftmost, rightmost) << value;
    }
}

// Without any picture (all failed to load) the scene is drawn from placeholders of the pictures
// sizes, the elevator ride included.
TEST_F(PaintTest, MissingPicturesAreDrawnAsPlaceholders) {
    freePictures();
    game.offices[0][0] = {1, KIND_MANAGER, 0, 0};
    mainView().elevatorRidePending = 1;
    fillClient(RGB(255, 0, 255));
    HeadlessImage scene = paint();
    EXPECT_EQ(mainView().elevatorRidePending, 0);
    EXPECT_EQ(scene.at(1, 20), PAL_BLACK);      // the floor picture's frame
    EXPECT_EQ(scene.at(530, 319), PAL_BLACK);
    EXPECT_EQ(scene.at(531, 100), PAL_MAGENTA);  // nothing beyond it
    EXPECT_EQ(scene.at(300, 200), PAL_LIGHTGREY);
    EXPECT_EQ(scene.at(43, 43), PAL_BLACK);     // the office's frame at its slot corner
    EXPECT_EQ(scene.at(60, 60), PAL_WHITE);
    EXPECT_EQ(scene.at(400, 282), PAL_BLACK);   // the tower's frame at its top
    EXPECT_EQ(scene.at(400, 295), PAL_DARKCYAN);
    EXPECT_EQ(scene.at(400, 320), PAL_MAGENTA);
    EXPECT_EQ(countWave("elevator.wav"), 1);
}

// A record out of its ranges (a damaged file) still paints, drawing what it can, and never reads
// outside a table (the sanitizer build checks the reads).
TEST_F(PaintTest, RecordOutOfRangeStillPaints) {
    game.topFloor = 17;
    HeadlessImage tallest = paint();
    game.topFloor = 300;
    game.currentFloor = -7;
    game.quarter = 99;
    game.companyValue = 3.0e38f;
    std::memset(game.companyName, 'X', sizeof game.companyName);
    for (auto& floor : game.offices)
        for (OfficeSlot& office : floor) office = {int16_t(9), int16_t(-4), 0, 0};
    GameState before = game;
    HeadlessImage damaged = paint();
    EXPECT_EQ(std::memcmp(&before, &game, sizeof game), 0) << "painting changed the record";
    // The tower is drawn as the tallest one, from the same top.
    for (int x = 365; x < 480; ++x) EXPECT_EQ(damaged.at(x, 44 + 30), tallest.at(x, 44 + 30)) << x;
    game.currentFloor = 17;
    game.topFloor = -3;
    game.companyValue = -3.0e38f;
    HeadlessImage low = paint();
    EXPECT_EQ(low.width, 540);
}

// The name plate holds the name whole in its own face, a long one whole in the small face, and
// one too long even for that cut after a whole letter with an ellipsis: the letters always lie
// inside the plate, clear of its edges.
TEST_F(PaintTest, TheNameFitsItsPlateWithoutCuttingALetter) {
    game.topFloor = 17;
    const int top = 44;
    struct Ink {
        int left = 999, right = -1, rows = 0;
        std::vector<int> columns;  // ink per column from x 372
    };
    auto inkOf = [&](const char* name) {
        std::memset(game.companyName, 0, sizeof game.companyName);
        std::strncpy(game.companyName, name, sizeof game.companyName - 1);
        HeadlessImage scene = paint();
        Ink ink;
        ink.columns.assign(108, 0);
        int firstRow = 999, lastRow = -1;
        for (int y = top + 4; y < top + 20; ++y)
            for (int x = 372; x < 480; ++x)
                if (scene.at(x, y) != PAL_WHITE) {
                    ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                    firstRow = std::min(firstRow, y), lastRow = std::max(lastRow, y);
                    ink.columns[size_t(x - 372)]++;
                }
        ink.rows = lastRow - firstRow + 1;
        return ink;
    };
    Ink shortName = inkOf("Acme");
    Ink longName = inkOf("Pixel Towers Inc");
    Ink tooLong = inkOf("WWWWWWWWWWWWWWW");
    for (const Ink* ink : {&shortName, &longName, &tooLong}) {
        EXPECT_GT(ink->left, 372) << "touches the plate's left edge";
        EXPECT_LT(ink->right, 479) << "touches the plate's right edge";
    }
    EXPECT_GT(longName.right - longName.left, 60) << "the whole long name shows";
    EXPECT_LT(longName.rows, shortName.rows + 1) << "the long name is in the smaller face";
    // the ellipsis: the last ink is three dots, each a narrow column group with gaps between
    int groups = 0;
    for (int x = tooLong.right - 372; x >= 0 && groups < 3;) {
        if (tooLong.columns[size_t(x)] == 0) {
            --x;
            continue;
        }
        int width = 0;
        while (x >= 0 && tooLong.columns[size_t(x)] != 0) ++width, --x;
        EXPECT_LE(width, 2) << "the name ends in a letter, not an ellipsis";
        ++groups;
    }
    EXPECT_EQ(groups, 3);
}

}  // namespace
