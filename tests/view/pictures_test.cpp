// The picture catalogue: every entry filled from the picture of its name, the low-memory mode that
// keeps zoom frames 2 to 4 out of memory between zoom views, the release at the end, and the
// placeholder that stands in for a picture that failed to load.
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/win16.h"
#include "shell/globals.h"
#include "view/pictures.h"

#include <gtest/gtest.h>

namespace {

// Compares the live picture tables with an independently built list of names and sizes after
// loading, freeing and zoom views. Each entry of that list points at a table slot instead of
// copying its handle, so reading through it shows the state left by the latest call. A picture may
// be absent from the resources, so the load checks expect a nonzero handle exactly when findBitmap
// knows the name. The last test needs no loaded pictures and examines the substitute box pixel by
// pixel.
struct Entry {
    HBITMAP* handle;
    std::string name;
    int width, height;
};

// The format must take a string and then an int, in that order. Text beyond 63 characters is cut
// off; the result is copied into the returned string, so the local buffer may go.
std::string named(const char* format, const char* a, int b) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Every entry of the tables with the name and size the catalogue gives it.
std::vector<Entry> catalogue() {
    // The order must match the first index of the tables. The fifth name serves only the zoom
    // pictures; the other loops over kinds stop at four.
    const char* kinds[] = {"MANAGER", "SELLER", "ASSEMBLER", "SHIPPER", "THIEF"};
    const char* directions[] = {"UP", "RIGHT", "DOWN", "LEFT"};
    std::vector<Entry> all = {{&pictures().floorPicture, "FLOOR_PICT", 530, 300},
                              {&pictures().buildingPicture, "BUILD_PICT", 130, 277},
                              {&pictures().boxPicture, "BOX_PICT", 13, 12},
                              {&pictures().emailPicture, "EMAIL", 6, 5}};
    for (int k = 0; k < 4; ++k) {
        for (int f = 0; f < 3; ++f)
            all.push_back({&pictures().officePictures[k][f], named("%s_OFFICE_%d", kinds[k], f + 1), 53, 53});
        // The first bomb picture has no number and the later ones count from 2: BOMB_MANAGER,
        // BOMB_MANAGER_2, BOMB_MANAGER_3.
        for (int f = 0; f < 3; ++f)
            all.push_back({&pictures().bombPictures[k][f],
                           std::string("BOMB_") + kinds[k] + (f == 0 ? "" : "_" + std::to_string(f + 1)), 53, 53});
    }
    // No underscore stands before the frame number, as in ZOOM_SELLER1, and the thief's frames are
    // one pixel wider than the rest.
    for (int k = 0; k < 5; ++k)
        for (int f = 0; f < 4; ++f)
            all.push_back({&pictures().zoomPictures[k][f], named("ZOOM_%s%d", kinds[k], f + 1), k == 4 ? 306 : 305, 195});
    for (int d = 0; d < 4; ++d) {
        // Kind 0 has no prefix: MAN_UP_1 for it, but SELLER_MAN_UP_1 for kind 1. Even directions
        // (up, down) are 13 by 10, odd ones 10 by 13.
        for (int k = 0; k < 4; ++k)
            for (int p = 0; p < 6; ++p)
                all.push_back({&pictures().personPictures[k][d][p],
                               (k == 0 ? std::string() : std::string(kinds[k]) + "_") +
                                   named("MAN_%s_%d", directions[d], p + 1),
                               d % 2 == 0 ? 13 : 10, d % 2 == 0 ? 10 : 13});
        for (int s = 0; s < 3; ++s)
            all.push_back({&pictures().terroristPictures[d][s], named("TERROR_%s_%d", directions[d], s + 1), 22, 22});
    }
    for (int i = 0; i < 4; ++i) all.push_back({&pictures().elevatorPictures[i], "ELEVATOR_" + std::to_string(i + 1), 31, 46});
    for (int i = 0; i < 6; ++i) all.push_back({&pictures().firePictures[i], "FIRE" + std::to_string(i + 1), 28, 14});
    // The ashes take index 0, so here the number in the name equals the index, unlike the tables
    // whose names count from index + 1.
    all.push_back({&pictures().fireFloorPictures[0], "FIRE_ASHES", 27, 27});
    for (int i = 1; i < 7; ++i) all.push_back({&pictures().fireFloorPictures[i], "FIRE_FLOOR" + std::to_string(i), 27, 27});
    for (int s = 0; s < 4; ++s)
        for (int f = 0; f < 12; ++f)
            all.push_back({&pictures().scenePictures[s][f], "SCENE" + std::to_string(s + 1) + "_" + std::to_string(f + 1), 28, 14});
    return all;
}

class PicturesTest : public ::testing::Test {
protected:
    // The tables outlive a single test, so handles and the low-memory mode are cleared first; a
    // mode left switched on would change which zoom frames the next load brings in.
    void SetUp() override {
        headlessReset();
        freePictures();
        pictures().lowMemory = 0;
        app().instance = 0;
    }
    void TearDown() override {
        freePictures();
        pictures().lowMemory = 0;
    }
};

TEST_F(PicturesTest, CatalogueNames) {
    char name[PICTURE_NAME_SIZE];
    officePictureName(KIND_ASSEMBLER, 1, name);
    EXPECT_STREQ(name, "ASSEMBLER_OFFICE_2");
    // Kind 4 has zoom pictures but no office, and zoom frames end at index 3; an index past its
    // table yields an empty name.
    officePictureName(4, 0, name);
    EXPECT_STREQ(name, "");
    zoomPictureName(ZOOM_THIEF, 3, name);
    EXPECT_STREQ(name, "ZOOM_THIEF4");
    zoomPictureName(ZOOM_SELLER, 4, name);
    EXPECT_STREQ(name, "");
}

TEST_F(PicturesTest, EveryEntryHoldsThePictureOfItsName) {
    loadPictures(0);
    std::vector<Entry> all = catalogue();
    // The terms follow the order in which the list is built, except that offices and bombs
    // alternate there; the 96 are 4 kinds by 4 directions by 6 poses. Together they make 221.
    EXPECT_EQ(all.size(), 4u + 12 + 12 + 20 + 96 + 12 + 4 + 6 + 7 + 48);
    std::set<HBITMAP> distinct;
    for (const Entry& e : all) {
        bool exists = findBitmap(e.name.c_str()) != nullptr;
        EXPECT_EQ(*e.handle != 0, exists) << e.name;
        if (*e.handle == 0) continue;
        distinct.insert(*e.handle);
        BITMAP info{};
        // GetObject returns 0 for a handle that is no longer valid, so the test stops here before
        // comparing sizes that were never filled in.
        ASSERT_NE(GetObject(*e.handle, sizeof info, &info), 0) << e.name;
        EXPECT_EQ(info.bmWidth, e.width) << e.name;
        EXPECT_EQ(info.bmHeight, e.height) << e.name;
    }
    // Two entries sharing one handle would leave the set smaller than the number of loaded
    // entries.
    size_t loaded = 0;
    for (const Entry& e : all) loaded += *e.handle != 0;
    EXPECT_EQ(distinct.size(), loaded) << "every entry its own picture";
}

TEST_F(PicturesTest, LowMemoryKeepsZoomFramesOutBetweenViews) {
    // Must be set before loading, because loadPictures decides by it whether to take frames 2 to
    // 4.
    pictures().lowMemory = 1;
    loadPictures(0);
    for (int k = 0; k < 5; ++k) {
        char name[PICTURE_NAME_SIZE];
        zoomPictureName(k, 0, name);
        EXPECT_EQ(pictures().zoomPictures[k][0] != 0, findBitmap(name) != nullptr) << name;
        for (int f = 1; f < 4; ++f) EXPECT_EQ(pictures().zoomPictures[k][f], 0u) << k << " " << f;
    }
    EXPECT_EQ(pictures().floorPicture != 0, findBitmap("FLOOR_PICT") != nullptr) << "everything else loads";

    // The second round also proves that the first kind's frames are gone, since only the viewed
    // kind may hold any.
    for (int viewed : {int(ZOOM_SELLER), int(ZOOM_THIEF)}) {
        loadZoomFrames(viewed);
        for (int k = 0; k < 5; ++k)
            for (int f = 1; f < 4; ++f) {
                char name[PICTURE_NAME_SIZE];
                zoomPictureName(k, f, name);
                bool expected = k == viewed && findBitmap(name) != nullptr;
                EXPECT_EQ(pictures().zoomPictures[k][f] != 0, expected) << name;
            }
        // Keeps the handle before the free clears its entry, so that GetObject can tell a deleted
        // bitmap from one merely forgotten.
        HBITMAP frame2 = pictures().zoomPictures[viewed][1];
        freeZoomFrames(viewed);
        for (int f = 1; f < 4; ++f) EXPECT_EQ(pictures().zoomPictures[viewed][f], 0u);
        BITMAP info;
        if (frame2 != 0) {
            EXPECT_EQ(GetObject(frame2, sizeof info, &info), 0) << "deleted";
        }
        for (int k = 0; k < 5; ++k) {
            char name[PICTURE_NAME_SIZE];
            zoomPictureName(k, 0, name);
            EXPECT_EQ(pictures().zoomPictures[k][0] != 0, findBitmap(name) != nullptr) << "frame 1 stays";
        }
    }
    // The valid kinds are 0 to 4; these calls lie just outside on either side and further beyond,
    // and must return without harm.
    loadZoomFrames(-1);
    loadZoomFrames(5);
    freeZoomFrames(7);
}

TEST_F(PicturesTest, WithoutLowMemoryZoomViewsNeitherLoadNorDelete) {
    loadPictures(0);
    HBITMAP before[5][4];
    // Copies all twenty handles, so an entry cleared or given a different handle by either call
    // shows up in the comparison.
    std::memcpy(before, pictures().zoomPictures, sizeof before);
    loadZoomFrames(ZOOM_SELLER);
    freeZoomFrames(ZOOM_SELLER);
    EXPECT_EQ(std::memcmp(before, pictures().zoomPictures, sizeof before), 0);
    BITMAP info;
    // Equal handles alone would not reveal a bitmap deleted while its entry stayed, so one of the
    // seller's later frames is queried too.
    if (pictures().zoomPictures[1][2] != 0) {
        EXPECT_NE(GetObject(pictures().zoomPictures[1][2], sizeof info, &info), 0);
    }
}

TEST_F(PicturesTest, FreeingTwiceIsHarmless) {
    loadPictures(0);
    HBITMAP floor = pictures().floorPicture;
    freePictures();
    for (const Entry& e : catalogue()) EXPECT_EQ(*e.handle, 0u) << e.name;
    BITMAP info;
    if (floor != 0) {
        EXPECT_EQ(GetObject(floor, sizeof info, &info), 0) << "the picture is gone";
    }
    // The first call left every entry zero, so this one must cope with tables that hold nothing to
    // delete.
    freePictures();
    for (const Entry& e : catalogue()) EXPECT_EQ(*e.handle, 0u) << e.name;
}

// A picture that failed to load is drawn as a framed box of its size, so the scene keeps its
// layout; nothing outside the box is touched.
TEST_F(PicturesTest, MissingPictureDrawsAPlaceholderOfItsSize) {
    HDC memory = CreateCompatibleDC(0);
    HBITMAP canvas = CreateCompatibleBitmap(memory, 20, 20);
    HGDIOBJ previous = SelectObject(memory, canvas);
    RECT all = {0, 0, 20, 20};
    FillRect(memory, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    // At (2, 3) with size 10 by 8, the box covers columns 2 to 11 and rows 3 to 10.
    drawPicture(memory, 2, 3, 10, 8, 0, 0, 0, PAL_YELLOW);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // The right and bottom bounds are exclusive, which puts the black frame's last column
            // at 11 and last row at 10. So (2, 3) is black, (3, 4) yellow and (12, 5) still white.
            bool inside = x >= 2 && x < 12 && y >= 3 && y < 11;
            bool edge = inside && (x == 2 || x == 11 || y == 3 || y == 10);
            COLORREF expected = !inside ? RGB(255, 255, 255) : edge ? RGB(0, 0, 0) : RGB(255, 255, 0);
            ASSERT_EQ(GetPixel(memory, x, y), expected) << x << "," << y;
        }
    // The canvas has to be selected out first, as GDI does not delete a bitmap still selected into
    // a device context.
    SelectObject(memory, previous);
    DeleteObject(canvas);
    DeleteDC(memory);
}

}  // namespace
