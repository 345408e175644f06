// The office zoom view: the workload of each kind of occupant from the model's figures, the gauges
// and the remark that follow from it, the thief, and the modal view itself (frames, gauges drawn
// once, the remark, the held pointer, its three ways of closing, the low-memory frames).
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "scenes_fixture.h"
#include "platform/bwcc.h"
#include "res/ids/dialog_zoom.h"
#include "view/zoom.h"

namespace {

// Drives the modal zoom view through a headless window system and compares what it shows with
// tables of figures and with the bitmaps themselves. openZoomView does not return until the view
// closes, so a test first registers a reaction with headlessOnWindow; that reaction reads the
// dialog and queues captures and the closing input, and the expectations follow the call. A test
// that opens the view again with a new reaction clears the old one first. The workload, gauge and
// remark functions are also called directly, without a window, and the helpers here read the same
// resources that the view shows.
class ZoomTest : public ScenesTest {
protected:
    // A shown floor with one office of `kind` in slot 5; its figures are set by the test.
    void officeInView(int kind, int16_t embezzler = 0) {
        // The office is placed on floor 0, so floor 0 has to be the current one for
        // openZoomView(5) to find it.
        game.currentFloor = 0;
        place(0, 5, kind, embezzler);
    }

    // The buffer starts empty, so an id missing from the string table gives "" instead of leftover
    // bytes.
    static std::string remarkText(int id) {
        char text[ZOOM_REMARK_SIZE] = "";
        LoadString(0, UINT(id), text, sizeof text);
        return text;
    }

    static std::string dialogText(HWND dialog, int id) {
        char text[256] = "";
        GetDlgItemText(dialog, id, text, sizeof text);
        return text;
    }

    // Loads its own copy of the background and deletes the bitmap again, so callers have no handle
    // to free. The view draws its gauges by inverting this picture, which makes it the reference
    // for invertedRows.
    static HeadlessImage framePicture() {
        HBITMAP frame = LoadBitmap(0, MAKEINTRESOURCE(borBtnBitmapId(ZOOM_PICTURE)));
        HeadlessImage image = pictureImage(frame, 374, 239);
        DeleteObject(frame);
        return image;
    }

    // Rows of the gauge column at x that the view shows inverted against its frame picture.
    static int invertedRows(const HeadlessImage& view, const HeadlessImage& frame, int x, int top, int bottom) {
        int rows = 0;
        // XOR with 15 flips the four low bits of a pixel value, so 0 pairs with 15 and 7 with 8.
        // Inverting twice restores the frame's pixel, so a bar drawn a second time would count 0
        // rows, not 65. `top` is included and `bottom` is not.
        for (int y = top; y < bottom; ++y) rows += view.at(x, y) == (frame.at(x, y) ^ 15);
        return rows;
    }
};

// The expected values follow one scale on which 65 is a full load. Managers: others / (managers +
// 1) * 13, so ten others under one manager give 10 / 2 * 13 = 65. Sellers: demand / capacity * 65.
// Assemblers: orders / (count * output) * 65, so 200 / (4 * 50) * 65 = 65. Fractions are cut off,
// not rounded, and results too large for int16_t stop at 32767.
TEST_F(ZoomTest, WorkloadOfEachKindFromTheModelFigures) {
    struct Case {
        const char* what;
        int kind;
        float managers, sellers, assemblers, shippers;
        float rawDemand, sellerCapacity, orders, workerOutput;
        int16_t workersOnJob, materialsShare;
        int workload;
    } cases[] = {
        {"one manager, ten others", 0, 1, 4, 3, 3, 0, 1, 0, 1, 1, 50, 65},
        {"the first manager alone", 0, 1, 0, 0, 0, 0, 1, 0, 1, 1, 50, 0},
        {"three managers, twenty-three others", 0, 3, 13, 5, 5, 0, 1, 0, 1, 1, 50, 74},  // 23 / 4 * 13 = 74.75
        {"sellers taking exactly the demand", 1, 0, 2, 0, 0, 500, 500, 0, 1, 1, 50, 65},
        {"sellers at half the demand", 1, 0, 2, 0, 0, 300, 600, 0, 1, 1, 50, 32},  // 32.5 truncated
        {"assemblers making exactly the orders", 2, 0, 0, 4, 0, 0, 1, 200, 50, 1, 50, 65},
        {"assemblers on strike", 2, 0, 0, 4, 0, 0, 1, 200, 50, 0, 50, 0},
        {"shippers at twice the orders", 3, 0, 0, 0, 2, 0, 1, 400, 10, 1, 50, 130},  // 400/(50*.2*2*10)*65
        {"shippers on strike", 3, 0, 0, 0, 2, 0, 1, 400, 10, 0, 50, 0},
        // divisors of 0: no work at all stays 0, work for nobody swamps the occupant
        {"sellers without capacity or demand", 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 50, 0},
        {"sellers without capacity", 1, 0, 1, 0, 0, 100, 0, 0, 1, 1, 50, 32767},
        {"assemblers with no output", 2, 0, 0, 1, 0, 0, 1, 100, 0, 1, 50, 32767},
        {"shippers when materials are everything", 3, 0, 0, 0, 1, 0, 1, 100, 10, 1, 100, 32767},
        {"an overflowing quotient", 1, 0, 1, 0, 0, 1e30f, 1, 0, 1, 1, 50, 32767},
    };
    // Each case sets all the figures the table holds, so nothing carries over from the case
    // before.
    for (const Case& c : cases) {
        game.staffCount[0] = c.managers;
        game.staffCount[1] = c.sellers;
        game.staffCount[2] = c.assemblers;
        game.staffCount[3] = c.shippers;
        game.rawDemand = c.rawDemand;
        game.sellerCapacity = c.sellerCapacity;
        game.orders = c.orders;
        game.workerOutput = c.workerOutput;
        game.workersOnJob = c.workersOnJob;
        game.materialsShare = c.materialsShare;
        EXPECT_EQ(workloadFor(int16_t(c.kind)), c.workload) << c.what;
    }
    // The figures of the last case, an overflowing quotient, are still in place here; the thief's
    // workload of 1 does not depend on them.
    EXPECT_EQ(workloadFor(ZOOM_THIEF), 1);
}

// Tops are y coordinates, so a smaller top is a taller bar. The workload top is 95 - w, kept
// within 30..95. The efficiency top is 193 - w up to w = 65, then goes back down the gauge as 63 +
// w, at most 193: w = 66 gives 129 and w = 130 gives 193. The cases sit in pairs on both sides of
// each change of remark.
TEST_F(ZoomTest, GaugesAndRemarkFollowTheWorkload) {
    struct Case {
        int workload, workloadTop, efficiencyTop, remark;
    } cases[] = {
        {-40, 95, 193, REMARK_BORED},  // a negative workload shows no bars
        {0, 95, 193, REMARK_BORED},
        {32, 63, 161, REMARK_BORED},
        {33, 62, 160, REMARK_PLEASURE},
        {55, 40, 138, REMARK_PLEASURE},
        {56, 39, 137, REMARK_NEED_HELP},
        {65, 30, 128, REMARK_NEED_HELP},   // full: both bars 65 high
        {66, 30, 129, REMARK_NEED_HELP},   // beyond it the efficiency falls again
        {83, 30, 146, REMARK_NEED_HELP},
        {84, 30, 147, REMARK_STRESS},
        {96, 30, 159, REMARK_STRESS},
        {97, 30, 160, REMARK_NEW_JOB},
        {130, 30, 193, REMARK_NEW_JOB},
        {192, 30, 193, REMARK_NEW_JOB},
        {193, 30, 193, REMARK_NEW_JOB},    // raised to 1, folded to 255, lowered to 193
        {32767, 30, 193, REMARK_NEW_JOB},
    };
    for (const Case& c : cases) {
        int16_t w = int16_t(c.workload);
        EXPECT_EQ(workloadTopFor(w), c.workloadTop) << c.workload;
        EXPECT_EQ(efficiencyTopFor(w), c.efficiencyTop) << c.workload;
        // The remark needs both tops. Workloads 33 and 97 share the efficiency top 160, and only
        // the workload tops, 62 and 30, tell pleasure from a new job.
        for (int kind = ZOOM_MANAGER; kind <= ZOOM_SHIPPER; ++kind)
            EXPECT_EQ(remarkFor(int16_t(kind), workloadTopFor(w), efficiencyTopFor(w)), c.remark) << c.workload;
        EXPECT_EQ(remarkFor(ZOOM_THIEF, workloadTopFor(w), efficiencyTopFor(w)), REMARK_INNOCENT);
    }
}

TEST_F(ZoomTest, EveryRemarkIsInTheStringTable) {
    std::set<std::string> seen;
    for (int id : {REMARK_INNOCENT, REMARK_NEED_HELP, REMARK_BORED, REMARK_NEW_JOB, REMARK_STRESS, REMARK_PLEASURE}) {
        const std::string text = remarkText(id);
        EXPECT_FALSE(text.empty()) << id;
        EXPECT_LT(text.size(), size_t(ZOOM_REMARK_SIZE)) << id;
        // insert reports false in `second` when the set already holds the text, which catches two
        // ids with the same wording.
        EXPECT_TRUE(seen.insert(text).second) << id << " says what another remark says";
    }
}

TEST_F(ZoomTest, AManagerAtFullWorkloadShowsBothBarsAndAsksForHelp) {
    officeInView(KIND_MANAGER);
    // 1 + s % 3 gives kinds 1 to 3, so no second manager is added and the workload is 10 / 2 * 13
    // = 65.
    for (int s = 6; s < 16; ++s) place(0, s, 1 + s % 3);  // ten other offices
    HeadlessImage view;
    std::string remark;
    headlessOnWindow("DIALOG_ZOOM", [&](HWND dialog) {
        remark = dialogText(dialog, ZOOM_REMARK);
        // Delays add up: the key release comes 50 ms after the capture, not 50 ms after opening.
        // `dialog` is captured by value because this call runs after the reaction, and its
        // parameter, are gone; the locals of the test are still alive, since openZoomView is still
        // running.
        headlessCall([&, dialog] { view = headlessCapture(dialog, true); }, 150);
        headlessKeyUp("DIALOG_ZOOM", VK_SPACE, 0, 50);
    }, 1);
    openZoomView(5);
    EXPECT_EQ(remark, remarkText(REMARK_NEED_HELP));
    EXPECT_EQ(zoomView().zoomKind, ZOOM_MANAGER);
    EXPECT_EQ(zoomView().workloadTop, 30);
    EXPECT_EQ(zoomView().efficiencyTop, 128);
    // The columns read below go up to x = 357, so a narrower capture must stop the test here.
    ASSERT_GT(view.width, 357);
    HeadlessImage frame = framePicture();
    // Scanning from row 0 and still finding 65 shows that nothing above the bar's top at 30 is
    // inverted; the bar fills rows 30 to 94.
    EXPECT_EQ(invertedRows(view, frame, 340, 0, 95), 65);
    EXPECT_EQ(invertedRows(view, frame, 323, 30, 95), 65);
    EXPECT_EQ(invertedRows(view, frame, 356, 30, 95), 65);
    EXPECT_EQ(invertedRows(view, frame, 322, 30, 95), 0) << "the bar starts at x 323";
    EXPECT_EQ(invertedRows(view, frame, 357, 30, 95), 0) << "the bar ends before x 357";
    // The range reaches past both ends of the efficiency bar, rows 128 to 192, so stray inverted
    // rows around it would raise the count.
    EXPECT_EQ(invertedRows(view, frame, 340, 100, 200), 65);
    EXPECT_EQ(invertedRows(view, frame, 340, 128, 193), 65);
    HeadlessImage closeUp = pictureImage(pictures().zoomPictures[ZOOM_MANAGER][0], 305, 195);
    EXPECT_TRUE(shows(view, 4, 4, closeUp)) << "frame 1 at (4, 4) after the first animation step";
}

TEST_F(ZoomTest, TheFirstManagerIsBoredAndShowsNoBars) {
    officeInView(KIND_MANAGER);
    HeadlessImage view;
    std::string remark;
    headlessOnWindow("DIALOG_ZOOM", [&](HWND dialog) {
        remark = dialogText(dialog, ZOOM_REMARK);
        headlessCall([&, dialog] { view = headlessCapture(dialog, true); }, 150);
        headlessKeyUp("DIALOG_ZOOM", 'A', 0, 50);
    }, 1);
    openZoomView(5);
    EXPECT_EQ(remark, remarkText(REMARK_BORED));
    HeadlessImage frame = framePicture();
    // Workload 0 puts the tops at 95 and 193, which are also the bottoms of the bars, so the whole
    // column must match the frame.
    EXPECT_EQ(invertedRows(view, frame, 340, 0, 239), 0);
}

TEST_F(ZoomTest, AnEmbezzlerIsShownAsTheThiefWhateverTheKind) {
    for (int kind = KIND_MANAGER; kind <= KIND_SHIPPER; ++kind) {
        // Starts each kind from a fresh company, so the office and figures of the previous round
        // do not count.
        initGameState();
        officeInView(kind, 1);
        // As a seller this office would have a workload of 1000 / 10 * 65 = 6500 and full bars;
        // the thief's fixed workload of 1 must win.
        game.staffCount[1] = 40;  // whatever the figures say
        game.rawDemand = 1000;
        game.sellerCapacity = 10;
        HeadlessImage view;
        std::string remark;
        headlessOnWindow("DIALOG_ZOOM", [&](HWND dialog) {
            remark = dialogText(dialog, ZOOM_REMARK);
            headlessCall([&, dialog] { view = headlessCapture(dialog, true); }, 150);
            headlessKeyUp("DIALOG_ZOOM", VK_RETURN, 0, 50);
        }, 1);
        openZoomView(5);
        EXPECT_EQ(zoomView().zoomKind, ZOOM_THIEF) << kind;
        EXPECT_EQ(remark, remarkText(REMARK_INNOCENT)) << kind;
        HeadlessImage frame = framePicture();
        // Workload 1 gives the tops 94 and 192, so each gauge is a single row. The wide scan
        // counts it and the narrow one below fixes its place.
        EXPECT_EQ(invertedRows(view, frame, 340, 0, 95), 1) << kind;
        EXPECT_EQ(invertedRows(view, frame, 340, 94, 95), 1) << kind;
        EXPECT_EQ(invertedRows(view, frame, 340, 100, 239), 1) << kind;
        EXPECT_EQ(invertedRows(view, frame, 340, 192, 193), 1) << kind;
        EXPECT_TRUE(shows(view, 4, 4, pictureImage(pictures().zoomPictures[ZOOM_THIEF][0], 305, 195))) << kind;
        headlessClearReactions();
    }
}

TEST_F(ZoomTest, TheFourFramesCycleTenTimesASecond) {
    officeInView(KIND_SELLER);
    std::vector<HeadlessImage> views;
    headlessOnWindow("DIALOG_ZOOM", [&](HWND dialog) {
        // The captures fall at 150, 250, 350, 450 and 550 ms, midway between animation steps, so a
        // small shift in timing cannot change the frame seen. The first step shows frame 1 and the
        // fifth shows it again.
        headlessCall([&, dialog] { views.push_back(headlessCapture(dialog, true)); }, 150);
        for (int i = 0; i < 4; ++i)
            headlessCall([&, dialog] { views.push_back(headlessCapture(dialog, true)); }, 100);
        headlessKeyUp("DIALOG_ZOOM", VK_ESCAPE, 0, 10);
    }, 1);
    openZoomView(5);
    // Must stop the test when a capture is missing, because the loop below indexes five entries.
    ASSERT_EQ(views.size(), 5u);
    const int expected[5] = {0, 1, 2, 3, 0};
    for (int i = 0; i < 5; ++i) {
        HeadlessImage closeUp = pictureImage(pictures().zoomPictures[ZOOM_SELLER][expected[i]], 305, 195);
        EXPECT_TRUE(shows(views[size_t(i)], 4, 4, closeUp)) << "capture " << i << " should show frame " << expected[i] + 1;
    }
}

TEST_F(ZoomTest, ClosesAfterTenSecondsAndGivesThePointerBack) {
    officeInView(KIND_ASSEMBLER);
    SetCursorPos(250, 160);
    int shownBefore = headlessCursorShowCount();
    // 99 is not a count the test expects, so the check fails if the callback does not run.
    int shownDuring = 99;
    POINT during = {0, 0};
    RECT clip = {0, 0, 0, 0};
    POINT holdPoint = ZOOM_POINTER_HOLD;
    headlessOnWindow("DIALOG_ZOOM", [&](HWND dialog) {
        headlessCall([&, dialog] {
            shownDuring = headlessCursorShowCount();
            during = headlessCursorScreenPos();
            GetClipCursor(&clip);
            // The hold point is in the dialog's client coordinates and can be converted only while
            // the window exists, hence inside the callback.
            ClientToScreen(dialog, &holdPoint);
        }, 500);
    }, 1);
    DWORD opened = headlessNow();
    openZoomView(5);
    DWORD open = headlessNow() - opened;
    EXPECT_GE(open, 10000u);
    EXPECT_LT(open, 10200u);
    EXPECT_EQ(shownDuring, shownBefore - 1) << "the pointer is hidden while the view is open";
    EXPECT_EQ(during.x, holdPoint.x);
    EXPECT_EQ(during.y, holdPoint.y);
    // A clip rectangle of one pixel pins the pointer to the hold point.
    EXPECT_EQ(clip.right - clip.left, 1);
    EXPECT_EQ(clip.bottom - clip.top, 1);
    EXPECT_EQ(headlessCursorShowCount(), shownBefore);
    POINT after = headlessCursorScreenPos();
    EXPECT_EQ(after.x, 250);
    EXPECT_EQ(after.y, 160);
    EXPECT_EQ(headlessFindWindow("DIALOG_ZOOM"), HWND(0));
}

TEST_F(ZoomTest, ClosesAtAKeyReleaseOrALeftButtonRelease) {
    officeInView(KIND_SHIPPER);
    struct Case {
        const char* what;
        std::function<void()> input;
    } cases[] = {
        {"key release", [] { headlessKeyUp("DIALOG_ZOOM", 'Q', 0, 700); }},
        {"left button release over the picture", [] { headlessMouseUp("DIALOG_ZOOM", 150, 100, 700); }},
        {"left button release over the remark", [] { headlessMouseUp("DIALOG_ZOOM", 40, 222, 700); }},
        {"a whole click", [] { headlessClick("DIALOG_ZOOM", 340, 60, 700); }},
        // the dialog keys close it too, but only through the release, so the pointer comes back
        {"Escape pressed and released", [] { headlessKey("DIALOG_ZOOM", VK_ESCAPE, 0, 700); }},
        {"Enter pressed and released", [] { headlessKey("DIALOG_ZOOM", VK_RETURN, 0, 700); }},
    };
    for (const Case& c : cases) {
        int shownBefore = headlessCursorShowCount();
        headlessOnWindow("DIALOG_ZOOM", [&](HWND) { c.input(); }, 1);
        DWORD opened = headlessNow();
        openZoomView(5);
        DWORD open = headlessNow() - opened;
        // At least 700 ms means that the input, not the opening, ended the view; under 1000 ms
        // rules out the ten-second limit.
        EXPECT_GE(open, 700u) << c.what;
        EXPECT_LT(open, 1000u) << c.what;
        EXPECT_EQ(headlessCursorShowCount(), shownBefore) << c.what;
        RECT clip = {0, 0, 0, 0};
        GetClipCursor(&clip);
        EXPECT_GT(clip.right - clip.left, 1) << c.what << ": the pointer is free again";
        headlessClearReactions();
        // Drops input still queued from this case, so that it cannot reach the view opened by the
        // next one.
        headlessClearScript();
    }
}

TEST_F(ZoomTest, AKeyPressAloneDoesNotClose) {
    officeInView(KIND_MANAGER);
    headlessOnWindow("DIALOG_ZOOM", [](HWND) { headlessKeyDown("DIALOG_ZOOM", 'Q', 0, 300); }, 1);
    DWORD opened = headlessNow();
    openZoomView(5);
    EXPECT_GE(headlessNow() - opened, 10000u) << "only the release closes the view";
}

TEST_F(ZoomTest, AnEmptySlotOpensNothing) {
    game.currentFloor = 0;
    bool opened = false;
    headlessOnWindow("DIALOG_ZOOM", [&](HWND) { opened = true; }, 1);
    openZoomView(5);
    // Slots run from 0 to 15, so these two lie just outside each end, while slot 5 above is valid
    // but empty.
    openZoomView(-1);
    openZoomView(16);
    EXPECT_FALSE(opened);
}

TEST_F(ZoomTest, LowMemoryLoadsTheFramesOfTheKindShownAndFreesThemAfter) {
    freePictures();
    // Set between freeing and loading, because loadPictures decides by this flag whether to keep
    // only the first frame of each kind.
    pictures().lowMemory = 1;
    loadPictures(app().instance);
    officeInView(KIND_SHIPPER);
    game.offices[0][6] = {1, KIND_SELLER, 0, 1};  // an embezzling seller
    // Without this the later checks would prove nothing: the second frame has to be absent before
    // the view opens.
    ASSERT_EQ(pictures().zoomPictures[ZOOM_SHIPPER][1], HBITMAP(0));
    bool loadedDuring = false, secondFrameShown = false;
    headlessOnWindow("DIALOG_ZOOM", [&](HWND dialog) {
        loadedDuring = pictures().zoomPictures[ZOOM_SHIPPER][1] && pictures().zoomPictures[ZOOM_SHIPPER][2] && pictures().zoomPictures[ZOOM_SHIPPER][3];
        headlessCall([&, dialog] {
            // Read inside the callback, since the handle is freed and reset to 0 when the view
            // closes. At 250 ms the second animation step has passed, so frame 2 is on show.
            HeadlessImage second = pictureImage(pictures().zoomPictures[ZOOM_SHIPPER][1], 305, 195);
            secondFrameShown = shows(headlessCapture(dialog, true), 4, 4, second);
        }, 250);
        headlessKeyUp("DIALOG_ZOOM", 'X', 0, 10);
    }, 1);
    openZoomView(5);
    EXPECT_TRUE(loadedDuring);
    EXPECT_TRUE(secondFrameShown);
    for (int frame = 1; frame < 4; ++frame) EXPECT_EQ(pictures().zoomPictures[ZOOM_SHIPPER][frame], HBITMAP(0)) << frame;
    // Closing the view frees only what opening it loaded; the first frame of each kind stays.
    for (int kind = 0; kind < ZOOM_KIND_COUNT; ++kind) EXPECT_NE(pictures().zoomPictures[kind][0], HBITMAP(0)) << kind;

    headlessClearReactions();
    // Each flag starts at the value that fails its check, so a reaction that does not run cannot
    // pass.
    bool thiefLoaded = false, sellerLoaded = true;
    headlessOnWindow("DIALOG_ZOOM", [&](HWND) {
        thiefLoaded = pictures().zoomPictures[ZOOM_THIEF][1] != 0;
        sellerLoaded = pictures().zoomPictures[ZOOM_SELLER][1] != 0;
        headlessKeyUp("DIALOG_ZOOM", 'X', 0, 10);
    }, 1);
    openZoomView(6);
    EXPECT_TRUE(thiefLoaded);
    EXPECT_FALSE(sellerLoaded) << "a thief's view loads the thief's frames, not the seller's";
    EXPECT_EQ(pictures().zoomPictures[ZOOM_THIEF][1], HBITMAP(0));
}

TEST_F(ZoomTest, TheViewChangesNothingInTheCompany) {
    officeInView(KIND_SELLER, 1);
    place(0, 7, KIND_ASSEMBLER);
    // Copied after both offices are placed, so any difference comes from the two views, one of a
    // thief and one of an honest assembler.
    GameState before = game;
    headlessOnWindow("DIALOG_ZOOM", [](HWND) { headlessKeyUp("DIALOG_ZOOM", 'X', 0, 300); }, 2);
    openZoomView(5);
    openZoomView(7);
    EXPECT_EQ(std::memcmp(&before, &game, sizeof game), 0);
}

}  // namespace

namespace {

// The view's face as the template lays it out: the frame picture over the whole dialog and the
// remark's line along its bottom.
TEST(ZoomTemplate, TheFramePictureCoversTheViewAndTheRemarkRunsAlongTheBottom) {
    const DialogTemplate* t = findDialogTemplate("DIALOG_ZOOM");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->id, 15);
    EXPECT_EQ((std::vector<int>{t->x, t->y, t->cx, t->cy}), (std::vector<int>{19, 17, 214, 137}));
    EXPECT_EQ(t->fontSize, 8);
    ASSERT_NE(t->fontFace, nullptr);
    EXPECT_STREQ(t->fontFace, "MS Sans Serif");
    // Guards the loop below, which reads exactly two items.
    ASSERT_EQ(t->itemCount, 2u);
    struct Expected {
        const char* className;
        int id, x, y, cx, cy;
        bool bitmapStatic;
    } items[] = {{"BorBtn", 802, 0, 0, 214, 137, true}, {"STATIC", 2, 5, 125, 169, 8, false}};
    for (size_t i = 0; i < 2; ++i) {
        const DialogItemTemplate& item = t->items[i];
        const Expected& e = items[i];
        EXPECT_STREQ(item.className, e.className) << e.id;
        EXPECT_EQ(item.id, e.id);
        EXPECT_EQ((std::vector<int>{item.x, item.y, item.cx, item.cy}), (std::vector<int>{e.x, e.y, e.cx, e.cy})) << e.id;
        // Masks a single style bit, so the other style flags of the item are left unchecked.
        EXPECT_EQ((item.style & BBS_BITMAP) != 0, e.bitmapStatic) << e.id;
    }
}

}  // namespace
