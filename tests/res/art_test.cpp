// The pictures the build draws and embeds: every catalogue entry and every dialog picture is a
// valid 16-colour BMP at its exact size, and the pictures agree with the coordinates the game
// draws and clicks at (rooms under the office slots, windows under the floor bands, bar boxes
// under the bars, corridor grey behind the people and the terrorist).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/bwcc.h"
#include "platform/headless.h"
#include "platform/resource.h"
#include "platform/win16.h"
#include "shell/globals.h"
#include "shell/mouse.h"
#include "res/ids/dialog_finance.h"
#include "res/ids/dialog_hall_of_fame.h"
#include "res/ids/dialog_zoom.h"
#include "res/ids/dialogs_advisors.h"
#include "res/ids/dialogs_notices.h"
#include "res/ids/dialogs_plans.h"
#include "res/ids/dialogs_startup.h"

namespace {

constexpr uint8_t WHITE = 15, CORRIDOR = 7, GREY = 8, TRANSPARENT = 13;

const uint8_t PALETTE[16][3] = {
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},   {0, 0, 128},   {128, 0, 128},
    {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

// A decoded 16-colour BMP: palette indexes, top row first. `error` says what is wrong, if anything.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    std::string error;
    uint8_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

Image decode(const unsigned char* data, size_t size) {
    Image img;
    if (size < 14 + 40 + 64 || data[0] != 'B' || data[1] != 'M') return img.error = "not a BMP", img;
    if (le32(data + 2) != size) return img.error = "file size field differs from the data", img;
    uint32_t offset = le32(data + 10);
    const unsigned char* info = data + 14;
    if (le32(info) != 40) return img.error = "not a BITMAPINFOHEADER", img;
    int32_t w = int32_t(le32(info + 4)), h = int32_t(le32(info + 8));
    if (w <= 0 || h <= 0) return img.error = "not a bottom-up bitmap of positive size", img;
    if (le16(info + 12) != 1 || le16(info + 14) != 4) return img.error = "not 4 bits per pixel", img;
    if (le32(info + 16) != 0) return img.error = "compressed", img;
    uint32_t colours = le32(info + 32);
    if (colours != 0 && colours != 16) return img.error = "palette is not 16 colours", img;
    for (int i = 0; i < 16; ++i) {
        const unsigned char* q = info + 40 + 4 * i;
        if (q[2] != PALETTE[i][0] || q[1] != PALETTE[i][1] || q[0] != PALETTE[i][2])
            return img.error = "not the standard palette at entry " + std::to_string(i), img;
    }
    size_t row = ((size_t(w) + 7) / 8) * 4;
    if (offset + row * h > size) return img.error = "pixel data cut short", img;
    img.width = w;
    img.height = h;
    img.pixels.resize(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const unsigned char* src = data + offset + row * (h - 1 - y);
        for (int x = 0; x < w; ++x) img.pixels[size_t(y) * w + x] = (src[x / 2] >> (x % 2 ? 0 : 4)) & 15;
    }
    return img;
}

Image named(const char* name) {
    const BitmapResource* r = findBitmap(name);
    if (!r) {
        Image missing;
        missing.error = std::string("no bitmap ") + name;
        return missing;
    }
    return decode(r->data, r->size);
}

Image numbered(int id) {
    const BitmapResource* r = findBitmap(id);
    if (!r) {
        Image missing;
        missing.error = "no bitmap " + std::to_string(id);
        return missing;
    }
    return decode(r->data, r->size);
}

struct Size {
    std::string name;
    int width, height;
};

// The picture catalogue: every name the game loads and the size the game copies.
std::vector<Size> catalogue() {
    std::vector<Size> all = {{"FLOOR_PICT", 530, 300}, {"BUILD_PICT", 130, 277}, {"BOX_PICT", 13, 12}, {"EMAIL", 6, 5}};
    const char* kinds[4] = {"MANAGER", "SELLER", "ASSEMBLER", "SHIPPER"};
    const char* dirs[4] = {"UP", "RIGHT", "DOWN", "LEFT"};
    for (auto k : kinds) {
        for (int n = 1; n <= 3; ++n) all.push_back({std::string(k) + "_OFFICE_" + std::to_string(n), 53, 53});
        all.push_back({std::string("BOMB_") + k, 53, 53});
        for (int n = 2; n <= 3; ++n) all.push_back({std::string("BOMB_") + k + "_" + std::to_string(n), 53, 53});
    }
    for (int d = 0; d < 4; ++d) {
        bool upDown = d % 2 == 0;
        for (const char* job : {"", "SELLER_", "ASSEMBLER_", "SHIPPER_"})
            for (int p = 1; p <= 6; ++p)
                all.push_back({std::string(job) + "MAN_" + dirs[d] + "_" + std::to_string(p), upDown ? 13 : 10,
                               upDown ? 10 : 13});
        for (int s = 1; s <= 3; ++s) all.push_back({std::string("TERROR_") + dirs[d] + "_" + std::to_string(s), 22, 22});
    }
    for (int i = 1; i <= 4; ++i) all.push_back({"ELEVATOR_" + std::to_string(i), 31, 46});
    for (int i = 1; i <= 6; ++i) all.push_back({"FIRE" + std::to_string(i), 28, 14});
    all.push_back({"FIRE_ASHES", 27, 27});
    for (int i = 1; i <= 6; ++i) all.push_back({"FIRE_FLOOR" + std::to_string(i), 27, 27});
    for (int s = 1; s <= 4; ++s)
        for (int f = 1; f <= 12; ++f) all.push_back({"SCENE" + std::to_string(s) + "_" + std::to_string(f), 28, 14});
    const char* zoom[5] = {"MANAGER", "SELLER", "ASSEMBLER", "SHIPPER", "THIEF"};
    for (int k = 0; k < 5; ++k)
        for (int f = 1; f <= 4; ++f) all.push_back({std::string("ZOOM_") + zoom[k] + std::to_string(f), k == 4 ? 306 : 305, 195});
    all.push_back({"APP_ICON", 32, 32});
    return all;
}

// The dialog pictures by number, at their controls' sizes in dialog units (x * 7 / 4, y * 14 / 8).
struct Units {
    int id, cx, cy;
};
const Units DIALOG_PICTURES[] = {
    {borBtnBitmapId(STARTUP_PICTURE), 212, 134},
    {borBtnBitmapId(SETUP_HOUSE), 39, 39},
    {borBtnBitmapId(SETUP_STOCK), 39, 39},
    {borBtnBitmapId(BUSINESS_TITLE_PICTURE), 121, 18},
    {borBtnBitmapId(MARKET_TITLE_PICTURE), 121, 18},
    {borBtnBitmapId(FINANCIAL_TITLE_PICTURE), 121, 18},
    {borBtnBitmapId(FINANCE_SHEETS_PICTURE), 264, 173},
    {borBtnBitmapId(ACCOUNTANT_PICTURE), 251, 116},
    {borBtnBitmapId(ECONOMIST_PICTURE), 251, 117},
    {borBtnBitmapId(LAWYER_PICTURE), 251, 116},
    {borBtnBitmapId(PR_AGENT_PICTURE), 250, 117},
    {borBtnBitmapId(MEMO_PICTURE), 144, 110},
    {borBtnBitmapId(HEADLINE_PICTURE), 114, 128},
    {borBtnBitmapId(STRIKE_PICTURE), 102, 103},
    {borBtnBitmapId(BANKRUPT_PICTURE), 149, 93},
    {borBtnBitmapId(AUDIT_PICTURE), 149, 92},
    {borBtnBitmapId(ZOOM_PICTURE), 214, 137},
    {borBtnBitmapId(HALL_TITLE_PICTURE), 112, 15},
    {borBtnBitmapId(PLAN_SCALE_PICTURE), 46, 8},
    {borBtnBitmapId(PLAN_EDUCATION_SCALE_PICTURE), 46, 8},
    {borBtnBitmapId(PLAN_DAYS_SCALE_PICTURE), 46, 8},
};

TEST(ArtCatalogue, EveryNamedPictureIsAValidBmpAtItsSize) {
    for (const Size& s : catalogue()) {
        Image img = named(s.name.c_str());
        ASSERT_EQ(img.error, "") << s.name;
        EXPECT_EQ(img.width, s.width) << s.name;
        EXPECT_EQ(img.height, s.height) << s.name;
    }
}

TEST(ArtCatalogue, EveryDialogPictureIsAValidBmpAtItsControlsSize) {
    for (const Units& u : DIALOG_PICTURES) {
        Image img = numbered(u.id);
        ASSERT_EQ(img.error, "") << u.id;
        EXPECT_EQ(img.width, u.cx * 7 / 4) << u.id;
        EXPECT_EQ(img.height, u.cy * 14 / 8) << u.id;
    }
}

TEST(ArtCatalogue, CursorsAreTransparentWhereTheyShouldBeAndSolidAtTheirHotSpots) {
    for (int id : {1, 2, 3, 4, 133, 134}) {
        const CursorResource* c = findCursor(id);
        ASSERT_NE(c, nullptr) << id;
        Image img = decode(c->data, c->size);
        ASSERT_EQ(img.error, "") << id;
        ASSERT_EQ(img.width, 32);
        ASSERT_EQ(img.height, 32);
        ASSERT_TRUE(c->hotX >= 0 && c->hotX < 32 && c->hotY >= 0 && c->hotY < 32) << id;
        EXPECT_NE(img.at(c->hotX, c->hotY), TRANSPARENT) << "cursor " << id << " has a hole at its hot spot";
        int clear = 0;
        for (uint8_t p : img.pixels) clear += p == TRANSPARENT;
        EXPECT_GT(clear, 100) << "cursor " << id << " is a solid block";
        EXPECT_LT(clear, 1000) << "cursor " << id << " is empty";
    }
}

// The floor picture is copied to (1, 20); client point (x, y) is its pixel (x - 1, y - 20).
uint8_t floorAt(const Image& floor, int x, int y) { return floor.at(x - 1, y - 20); }

TEST(ArtCoordinates, TheFloorPlanHasAWhiteRoomUnderEveryOfficeSlot) {
    setOfficeSlotRects();
    Image floor = named("FLOOR_PICT");
    ASSERT_EQ(floor.error, "");
    for (int s = 0; s < OFFICE_SLOT_COUNT; ++s) {
        const RECT& r = mainView().officeSlotRects[s];
        int notWhite = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) notWhite += floorAt(floor, x, y) != WHITE;
        EXPECT_EQ(notWhite, 0) << "slot " << s;
        // and a wall, not more room, just outside it
        EXPECT_NE(floorAt(floor, r.left - 1, r.top + 20), WHITE) << "slot " << s;
        EXPECT_NE(floorAt(floor, r.right, r.top + 20), WHITE) << "slot " << s;
    }
}

// However tall the tower, every built floor's band on the tower shows four windows exactly where
// the window scenes are copied, each looking like the resting scene frame.
TEST(ArtCoordinates, TheTowerHasFourWindowsUnderEveryFloorBand) {
    setFloorRects();
    Image tower = named("BUILD_PICT"), empty = named("SCENE4_12");
    ASSERT_EQ(tower.error, "");
    ASSERT_EQ(empty.error, "");
    for (int top = 0; top < FLOOR_RECT_COUNT; ++top) {
        int y0 = 282 - 14 * top;
        for (int f = 0; f <= top; ++f) {
            const RECT& band = mainView().floorRects[f];
            ASSERT_EQ(band.right - band.left, 4 * 28);
            ASSERT_EQ(band.bottom - band.top, 14);
            for (int w = 0; w < 4; ++w) {
                int differ = 0;
                for (int y = 0; y < 14; ++y)
                    for (int x = 0; x < 28; ++x)
                        differ += tower.at(band.left + 28 * w + x - 365, band.top - y0 + y) != empty.at(x, y);
                EXPECT_EQ(differ, 0) << "tower " << top << " floor " << f << " window " << w;
            }
        }
    }
}

TEST(ArtCoordinates, TheElevatorDoorOfTheFloorPictureIsTheClosedDoor) {
    Image floor = named("FLOOR_PICT"), door = named("ELEVATOR_1");
    ASSERT_EQ(door.error, "");
    int differ = 0;
    for (int y = 0; y < 46; ++y)
        for (int x = 0; x < 31; ++x) differ += floorAt(floor, 10 + x, 273 + y) != door.at(x, y);
    EXPECT_EQ(differ, 0);
}

// The gauge bars are inverted from their top down to y 257: the channels under them are one colour.
TEST(ArtCoordinates, TheGaugeChannelsAreEven) {
    Image floor = named("FLOOR_PICT");
    for (int left : {15, 23}) {
        uint8_t colour = floorAt(floor, left, 256);
        for (int y = 257 - 32; y < 257; ++y)
            for (int x = left; x < left + 5; ++x) EXPECT_EQ(floorAt(floor, x, y), colour) << x << "," << y;
    }
}

TEST(ArtCoordinates, PeopleAndTheTerroristStandOnCorridorGrey) {
    for (const Size& s : catalogue()) {
        if (s.name.rfind("MAN_", 0) != 0 && s.name.rfind("TERROR_", 0) != 0) continue;
        Image img = named(s.name.c_str());
        // the corners are background
        EXPECT_EQ(img.at(0, 0), CORRIDOR) << s.name;
        EXPECT_EQ(img.at(img.width - 1, img.height - 1), CORRIDOR) << s.name;
        EXPECT_EQ(img.at(0, img.height - 1), CORRIDOR) << s.name;
    }
}

// The terrorist's walk from (182, 271): every square he is drawn on is bare corridor.
TEST(ArtCoordinates, TheTerroristsPathRunsOverBareCorridor) {
    Image floor = named("FLOOR_PICT");
    struct Leg {
        int dx, dy, steps;
    };
    const Leg legs[7] = {{0, -4, 8}, {-4, 0, 20}, {0, -4, 34}, {4, 0, 34}, {0, 4, 34}, {-4, 0, 15}, {0, 4, 8}};
    int x = 182, y = 271;
    for (const Leg& leg : legs)
        for (int i = 0; i < leg.steps; ++i) {
            for (int yy = y; yy < y + 22; ++yy)
                for (int xx = x; xx < x + 22; ++xx)
                    ASSERT_EQ(floorAt(floor, xx, yy), CORRIDOR) << "terrorist at " << x << "," << y << " over " << xx << "," << yy;
            x += leg.dx;
            y += leg.dy;
        }
    EXPECT_EQ(x, 178);
    EXPECT_EQ(y, 271);
}

// The seats of every office lie on corridor grey, so a person copied there leaves no seam.
TEST(ArtCoordinates, EverySeatOfEveryOfficeIsCarpetGrey) {
    struct Seat {
        int x, y, w, h;
    };
    const std::vector<Seat> seats[4] = {
        {{22, 12, 13, 10}},
        {{25, 6, 13, 10}, {15, 36, 13, 10}, {6, 15, 10, 13}, {37, 25, 10, 13}},
        {{9, 12, 13, 10}, {31, 15, 10, 13}, {31, 32, 10, 13}},
        {{29, 30, 10, 13}, {16, 12, 10, 13}},
    };
    const char* kinds[4] = {"MANAGER", "SELLER", "ASSEMBLER", "SHIPPER"};
    for (int k = 0; k < 4; ++k)
        for (int n = 1; n <= 3; ++n) {
            std::string name = std::string(kinds[k]) + "_OFFICE_" + std::to_string(n);
            Image room = named(name.c_str());
            for (const Seat& s : seats[k])
                for (int y = s.y; y < s.y + s.h; ++y)
                    for (int x = s.x; x < s.x + s.w; ++x)
                        ASSERT_EQ(room.at(x, y), CORRIDOR) << name << " seat at " << s.x << "," << s.y;
        }
}

// The parcels run at x 7 and x 38 from row 1 to row 49; the parcel's top row is the empty
// conveyor there, so a moving parcel leaves no trail.
TEST(ArtCoordinates, TheShippersConveyorsMatchTheParcelsTopRow) {
    Image box = named("BOX_PICT");
    for (int n = 1; n <= 3; ++n) {
        std::string name = "SHIPPER_OFFICE_" + std::to_string(n);
        Image room = named(name.c_str());
        for (int left : {7, 38})
            for (int y = 1; y < 50; ++y)
                for (int x = 0; x < 11; ++x)
                    ASSERT_EQ(room.at(left + x, y), box.at(x, 0)) << name << " at " << left + x << "," << y;
    }
}

// Inside every bar box of the advisors and of the zoom frame the picture is one colour, so the
// inverted bar shows evenly; the advisors' pictures sit at the dialog's top left.
TEST(ArtCoordinates, TheBarBoxesLieUnderTheBars) {
    struct Box {
        int id;
        RECT r;
    };
    const Box boxes[] = {
        {borBtnBitmapId(ACCOUNTANT_PICTURE), {231, 85, 384, 96}},
        {borBtnBitmapId(PR_AGENT_PICTURE), {243, 45, 393, 55}},
        {borBtnBitmapId(PR_AGENT_PICTURE), {243, 67, 393, 77}},
        {borBtnBitmapId(PR_AGENT_PICTURE), {243, 90, 393, 100}},
        {borBtnBitmapId(PR_AGENT_PICTURE), {243, 113, 318, 123}},
        {borBtnBitmapId(PR_AGENT_PICTURE), {319, 113, 393, 123}},
        {borBtnBitmapId(ZOOM_PICTURE), {323, 30, 357, 95}},
        {borBtnBitmapId(ZOOM_PICTURE), {323, 128, 357, 193}},
    };
    for (const Box& b : boxes) {
        Image img = numbered(b.id);
        uint8_t colour = img.at(b.r.left, b.r.top);
        int differ = 0;
        for (int y = b.r.top; y < b.r.bottom; ++y)
            for (int x = b.r.left; x < b.r.right; ++x) differ += img.at(x, y) != colour;
        EXPECT_EQ(differ, 0) << b.id << " box at " << b.r.left << "," << b.r.top;
        EXPECT_NE(img.at(b.r.left - 1, b.r.top), colour) << b.id << ": the box has no left edge";
    }
    // the economist's four columns stand on y 97 inside a chart of paper and dots only, under the
    // chart's top edge at y 0
    Image econ = numbered(borBtnBitmapId(ECONOMIST_PICTURE));
    for (int left : {161, 234, 308, 376})
        for (int y = 1; y < 97; ++y)
            for (int x = left; x < left + 44; ++x) {
                uint8_t p = econ.at(x, y);
                ASSERT_TRUE(p == WHITE || p == CORRIDOR) << "economist chart at " << x << "," << y;
            }
    for (int x = 158; x < 424; ++x) ASSERT_EQ(econ.at(x, 0), 0) << "the chart's top edge at " << x;
    for (int id : {ACCOUNTANT_PICTURE, ECONOMIST_PICTURE, LAWYER_PICTURE, PR_AGENT_PICTURE}) {
        bool found = false;
        for (size_t i = 0; i < dialogTemplateCount(); ++i) {
            const DialogTemplate* t = dialogTemplateAt(i);
            for (size_t j = 0; j < t->itemCount; ++j)
                if (t->items[j].id == id && t->items[j].className && std::strcmp(t->items[j].className, "BorBtn") == 0) {
                    found = true;
                    EXPECT_EQ(t->items[j].x, 0) << id;
                    EXPECT_EQ(t->items[j].y, 0) << id;
                }
        }
        if (!found) ADD_FAILURE() << "no advisor template shows picture " << borBtnBitmapId(id);
    }
}

// The platform layer loads the embedded pictures as the game does.
TEST(ArtLoading, LoadBitmapGivesThePictureAtItsSize) {
    headlessReset();
    HBITMAP floor = LoadBitmap(app().instance, "FLOOR_PICT");
    ASSERT_NE(floor, HBITMAP(0));
    BITMAP info{};
    ASSERT_NE(GetObject(floor, sizeof info, &info), 0);
    EXPECT_EQ(info.bmWidth, 530);
    EXPECT_EQ(info.bmHeight, 300);
    DeleteObject(floor);
    HBITMAP memo = LoadBitmap(app().instance, MAKEINTRESOURCE(borBtnBitmapId(MEMO_PICTURE)));
    ASSERT_NE(memo, HBITMAP(0));
    DeleteObject(memo);
}

std::string generatedDir() { return std::string(QUBERON_BIN_DIR) + "/../generated"; }

std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// ImageMagick reads every written file as a 16-colour BMP of the same size.
TEST(ArtFiles, IdentifyReadsEveryPictureFile) {
    if (std::system("command -v identify >/dev/null 2>&1") != 0) GTEST_SKIP() << "ImageMagick is not installed";
    std::string cmd = "identify -format '%f %m %w %h %k\\n' " + generatedDir() + "/art/*.bmp 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::map<std::string, std::vector<std::string>> seen;
    char line[512];
    while (std::fgets(line, sizeof line, p)) {
        std::istringstream in(line);
        std::string file, format, w, h, colours;
        in >> file >> format >> w >> h >> colours;
        seen[file] = {format, w, h, colours};
    }
    pclose(p);
    for (const Size& s : catalogue()) {
        auto it = seen.find(s.name + ".bmp");
        ASSERT_NE(it, seen.end()) << s.name;
        EXPECT_EQ(it->second[0].rfind("BMP", 0), 0u) << s.name;
        EXPECT_EQ(it->second[1], std::to_string(s.width)) << s.name;
        EXPECT_EQ(it->second[2], std::to_string(s.height)) << s.name;
        EXPECT_LE(std::stoi(it->second[3]), 16) << s.name;
    }
    for (const Units& u : DIALOG_PICTURES) EXPECT_TRUE(seen.count(std::to_string(u.id) + ".bmp")) << u.id;
    // the desktop icon
    std::string cmdPng = "identify -format '%m %w %h' " + generatedDir() + "/art/quberon.png 2>&1";
    FILE* q = popen(cmdPng.c_str(), "r");
    ASSERT_NE(q, nullptr);
    char buf[128] = {0};
    ASSERT_NE(std::fgets(buf, sizeof buf, q), nullptr);
    pclose(q);
    EXPECT_EQ(std::string(buf), "PNG 64 64");
}

// The same source gives the same bytes: drawing everything again reproduces every file, and the
// files are what the game embeds.
TEST(ArtFiles, TheGeneratorIsDeterministic) {
    std::string again = generatedDir() + "/determinism_check";
    std::string cmd = "rm -rf '" + again + "' && mkdir -p '" + again + "/art' && '" + std::string(QUBERON_BIN_DIR) +
                      "/art_generator' --out '" + again + "' >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    for (const Size& s : catalogue()) {
        std::string first = slurp(generatedDir() + "/art/" + s.name + ".bmp");
        ASSERT_FALSE(first.empty()) << s.name;
        EXPECT_EQ(first, slurp(again + "/art/" + s.name + ".bmp")) << s.name;
        const BitmapResource* r = findBitmap(s.name.c_str());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(first, std::string(reinterpret_cast<const char*>(r->data), r->size)) << s.name;
    }
    EXPECT_EQ(slurp(generatedDir() + "/art_resources.cpp"), slurp(again + "/art_resources.cpp"));
}

}  // namespace

namespace {

// A damaged picture must not bring the program down: LoadBitmap refuses it, leaving the entry
// empty (the game then draws its placeholder), and goes on loading the others.
std::vector<unsigned char> damagedCopies[5];
BitmapResource damaged[5];

TEST(ArtLoading, DamagedPicturesAreRefusedWithoutHarm) {
    headlessReset();
    const BitmapResource* good = findBitmap("BOX_PICT");
    ASSERT_NE(good, nullptr);
    std::vector<unsigned char> whole(good->data, good->data + good->size);
    damagedCopies[0].assign(whole.begin(), whole.begin() + 10);                 // cut inside the header
    damagedCopies[1].assign(whole.begin(), whole.end() - 20);                   // pixel rows cut short
    damagedCopies[2] = whole;
    damagedCopies[2][28] = 8;                                                   // claims 8 bits per pixel
    damagedCopies[3] = whole;
    damagedCopies[3][0] = 'X';                                                  // not a BMP at all
    damagedCopies[4] = whole;
    damagedCopies[4][18] = 0xFF, damagedCopies[4][19] = 0xFF, damagedCopies[4][20] = 0xFF;  // absurd width
    const char* names[5] = {"ART_TEST_HEADER_CUT", "ART_TEST_ROWS_CUT", "ART_TEST_8BIT", "ART_TEST_NOT_BMP",
                            "ART_TEST_HUGE"};
    for (int i = 0; i < 5; ++i) damaged[i] = {names[i], 0, damagedCopies[i].data(), damagedCopies[i].size()};
    registerBitmaps(damaged, 5);
    for (int i = 0; i < 5; ++i) {
        HBITMAP h = LoadBitmap(app().instance, names[i]);
        EXPECT_EQ(h, HBITMAP(0)) << names[i];
        if (h) DeleteObject(h);
    }
    HBITMAP stillFine = LoadBitmap(app().instance, "BOX_PICT");
    EXPECT_NE(stillFine, HBITMAP(0));
    DeleteObject(stillFine);
    EXPECT_EQ(LoadBitmap(app().instance, "NO_SUCH_PICTURE"), HBITMAP(0));
}

}  // namespace

#include "platform/core/controls/control_common.h"

namespace {

// The scales under the plans' bars: every tick stands under the centre of the bar's thumb at
// the value it marks, as the scroll bar draws it: 1102 marks 10 to 90 under the bars of 1 (or 0)
// to 100, 1103 marks 0 to 16 under Education, 1104 marks 20 to 180 under the 1-to-200 day bars.
TEST(ArtCoordinates, TheScaleMarksLineUpWithTheThumbs) {
    struct Range {
        const char* plan;
        int bar, min, max;
    };
    const Range ranges[] = {
        {"BUSINESS_PLAN", 2, 1, 100},   {"BUSINESS_PLAN", 3, 1, 100},   {"BUSINESS_PLAN", 5, 0, 16},
        {"BUSINESS_PLAN", 8, 1, 100},   {"BUSINESS_PLAN", 6, 1, 100},   {"FINANCIAL_PLAN", 5, 0, 100},
        {"FINANCIAL_PLAN", 6, 1, 200},  {"FINANCIAL_PLAN", 7, 1, 200},  {"FINANCIAL_PLAN", 8, 1, 200},
        {"FINANCIAL_PLAN", 9, 0, 100},
    };
    struct Marks {
        int first, last, step;
    };
    std::map<int, Marks> marks = {{PLAN_SCALE_PICTURE, {10, 90, 10}},
                                  {PLAN_EDUCATION_SCALE_PICTURE, {0, 16, 2}},
                                  {PLAN_DAYS_SCALE_PICTURE, {20, 180, 20}}};
    int pairs = 0;
    for (const char* planName : {"BUSINESS_PLAN", "FINANCIAL_PLAN"}) {
        const DialogTemplate* plan = findDialogTemplate(planName);
        ASSERT_NE(plan, nullptr) << planName;
        for (size_t i = 0; i < plan->itemCount; ++i) {
            const DialogItemTemplate& scale = plan->items[i];
            if (!scale.className || std::strcmp(scale.className, "BorBtn") != 0 || !marks.count(scale.id)) continue;
            for (size_t j = 0; j < plan->itemCount; ++j) {
                const DialogItemTemplate& bar = plan->items[j];
                if (!bar.className || std::strcmp(bar.className, "SCROLLBAR") != 0) continue;
                if (bar.x != scale.x - 9 || bar.y != scale.y - 8) continue;
                const Range* range = nullptr;
                for (const Range& r : ranges)
                    if (std::strcmp(r.plan, planName) == 0 && r.bar == bar.id) range = &r;
                ASSERT_NE(range, nullptr) << planName << " bar " << bar.id << " has a scale but no known range";
                Image img = numbered(borBtnBitmapId(scale.id));
                ASSERT_EQ(img.error, "") << borBtnBitmapId(scale.id);
                const Marks& m = marks[scale.id];
                for (int v = m.first; v <= m.last; v += m.step) {
                    ScrollParts p = scrollParts(bar.cx * 7 / 4, bar.cy * 14 / 8, range->min, range->max, v);
                    ASSERT_TRUE(p.hasThumb);
                    int thumbCentre = bar.x * 7 / 4 + p.thumbStart + p.thumbLength / 2;
                    int tick = thumbCentre - scale.x * 7 / 4;
                    bool found = false;
                    for (int dx = -1; dx <= 1; ++dx)
                        if (tick + dx >= 0 && tick + dx < img.width && img.at(tick + dx, 1) == 0) found = true;
                    EXPECT_TRUE(found) << planName << " bar " << bar.id << " value " << v << ": no tick of "
                                       << borBtnBitmapId(scale.id) << " at x " << tick;
                }
                ++pairs;
            }
        }
    }
    EXPECT_EQ(pairs, 10);  // every bar of the two plans that has a scale under it
}

// Every figure of a scale is whole: no ink in the picture's outer columns, where a figure centred
// under an end mark would be cut off ("16" at the right end of the Education scale).
TEST(ArtCoordinates, TheScaleFiguresStayInsideThePicture) {
    for (int id : {borBtnBitmapId(PLAN_SCALE_PICTURE), borBtnBitmapId(PLAN_EDUCATION_SCALE_PICTURE),
                   borBtnBitmapId(PLAN_DAYS_SCALE_PICTURE)}) {
        Image img = numbered(id);
        ASSERT_TRUE(img.error.empty()) << img.error;
        int inkAtEdges = 0, ink = 0;
        for (int y = 3; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                bool black = img.at(x, y) == 0;
                ink += black;
                inkAtEdges += black && (x == 0 || x == img.width - 1);
            }
        EXPECT_GT(ink, 20) << id;
        EXPECT_EQ(inkAtEdges, 0) << id;
    }
}

// Above the lowest tower top the company's place in the skyline is open sky, so a tower of any
// height stands free.
TEST(ArtCoordinates, TheTowersPlaceInTheSkylineIsOpenSky) {
    Image floor = named("FLOOR_PICT");
    const uint8_t sky[] = {14, 12, 15, 7};  // cyan, blue, white and the clouds' grey
    for (int y = 20; y < 282; ++y)
        for (int x = 365; x < 495; ++x) {
            uint8_t p = floorAt(floor, x, y);
            ASSERT_TRUE(std::find(std::begin(sky), std::end(sky), p) != std::end(sky)) << x << "," << y;
        }
}

// The four frames of a close-up are a loop of work at ten frames a second: every frame differs
// from the one before it (the fourth from the first, as the loop wraps), and not just in the face:
// the changes reach well beyond a head's 40 x 40 pixels and cover more than a blink would.
TEST(ArtCatalogue, TheZoomFramesMoveTheBodyNotJustTheFace) {
    for (const char* kind : {"MANAGER", "SELLER", "ASSEMBLER", "SHIPPER", "THIEF"}) {
        Image frames[4];
        for (int f = 0; f < 4; ++f) {
            frames[f] = named((std::string("ZOOM_") + kind + std::to_string(f + 1)).c_str());
            ASSERT_EQ(frames[f].error, "") << kind << f + 1;
        }
        for (int f = 0; f < 4; ++f) {
            const Image& a = frames[f];
            const Image& b = frames[(f + 1) % 4];
            int l = a.width, t = a.height, r = -1, bottom = -1, changed = 0;
            for (int y = 0; y < a.height; ++y)
                for (int x = 0; x < a.width; ++x)
                    if (a.at(x, y) != b.at(x, y)) {
                        ++changed;
                        l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), bottom = std::max(bottom, y);
                    }
            std::string step = std::string(kind) + " frame " + std::to_string(f + 1) + " to " + std::to_string((f + 1) % 4 + 1);
            EXPECT_GT(changed, 400) << step;
            EXPECT_GT(std::max(r - l, bottom - t), 60) << step << ": only a small patch changes";
        }
    }
}

}  // namespace

namespace {

// The largest 4-connected patch of one colour other than the carpet grey, in pixels.
int largestPatch(const Image& img) {
    std::vector<int> seen(img.pixels.size(), 0);
    int largest = 0;
    for (int start = 0; start < int(img.pixels.size()); ++start) {
        if (seen[start] || img.pixels[start] == CORRIDOR) continue;
        uint8_t colour = img.pixels[start];
        std::vector<int> stack{start};
        seen[start] = 1;
        int size = 0;
        while (!stack.empty()) {
            int i = stack.back();
            stack.pop_back();
            ++size;
            int x = i % img.width, y = i / img.width;
            const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (const auto& n : next) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= img.width || n[1] >= img.height) continue;
                int j = n[1] * img.width + n[0];
                if (!seen[j] && img.pixels[j] == colour) seen[j] = 1, stack.push_back(j);
            }
        }
        largest = std::max(largest, size);
    }
    return largest;
}

double agreement(const Image& a, const Image& b) {
    int same = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) same += a.pixels[i] == b.pixels[i];
    return double(same) / double(a.pixels.size());
}

// A wreck is its own furnishing's room after the blast: it keeps more of that room than of any
// other room, the blast changed a good part of it, and no solid blot (a disc of soot) covers it.
TEST(ArtCatalogue, EveryWreckIsItsOwnRoomAfterTheBlast) {
    const char* kinds[4] = {"MANAGER", "SELLER", "ASSEMBLER", "SHIPPER"};
    Image rooms[4][3];
    for (int k = 0; k < 4; ++k)
        for (int n = 0; n < 3; ++n) rooms[k][n] = named((std::string(kinds[k]) + "_OFFICE_" + std::to_string(n + 1)).c_str());
    for (int k = 0; k < 4; ++k)
        for (int n = 0; n < 3; ++n) {
            std::string name = std::string("BOMB_") + kinds[k] + (n == 0 ? "" : "_" + std::to_string(n + 1));
            Image bomb = named(name.c_str());
            ASSERT_EQ(bomb.error, "") << name;
            double own = agreement(bomb, rooms[k][n]);
            EXPECT_GE(own, 0.5) << name << ": too little of the room is left";
            EXPECT_LE(own, 0.92) << name << ": the blast left hardly a mark";
            for (int o = 0; o < 4; ++o)
                for (int m = 0; m < 3; ++m) {
                    if (o == k && m == n) continue;
                    if (o != k) {
                        EXPECT_GT(own, agreement(bomb, rooms[o][m]) + 0.05)
                            << name << " looks like " << kinds[o] << "_OFFICE_" << m + 1;
                        continue;
                    }
                    // the same kind's other furnishings share most of the room: where the two
                    // rooms differ, the wreck shows its own
                    const Image& mine = rooms[k][n];
                    const Image& other = rooms[o][m];
                    int ownOnly = 0, otherOnly = 0;
                    for (size_t i = 0; i < bomb.pixels.size(); ++i) {
                        if (mine.pixels[i] == other.pixels[i]) continue;
                        ownOnly += bomb.pixels[i] == mine.pixels[i];
                        otherOnly += bomb.pixels[i] == other.pixels[i];
                    }
                    EXPECT_GT(ownOnly, otherOnly * 2) << name << " shows the furniture of " << kinds[o] << "_OFFICE_" << m + 1;
                }
            EXPECT_LT(largestPatch(bomb), 53 * 53 / 8) << name << ": one solid blot covers the room";
        }
}

}  // namespace

namespace {

struct Extent {
    int left = 99, top = 99, right = -1, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

Extent figureExtent(const Image& img) {
    Extent e;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.at(x, y) != CORRIDOR)
                e.left = std::min(e.left, x), e.right = std::max(e.right, x), e.top = std::min(e.top, y),
                e.bottom = std::max(e.bottom, y);
    return e;
}

// The terrorist is seen from above at the people's scale: his coat (the grey of him) spans at most
// 13 pixels across his way and the whole of him fits 18 pixels along it; the four rows or columns
// behind him are bare corridor (the next step, four pixels on, covers the rest, so the walk leaves
// no trail); and his first two steps put different feet forward, ahead of him and behind him.
TEST(ArtCatalogue, TheTerroristWalksSeenFromAboveWithoutATrailAlternatingHisFeet) {
    const char* dirs[4] = {"UP", "RIGHT", "DOWN", "LEFT"};
    for (int d = 0; d < 4; ++d) {
        Image steps[3];
        bool across = d == 0 || d == 2;  // walking up or down, his shoulders lie along x
        for (int s = 0; s < 3; ++s) {
            std::string name = std::string("TERROR_") + dirs[d] + "_" + std::to_string(s + 1);
            steps[s] = named(name.c_str());
            ASSERT_EQ(steps[s].error, "") << name;
            Extent e = figureExtent(steps[s]);
            EXPECT_LE(across ? e.height() : e.width(), 18) << name;
            Extent coat;
            for (int y = 0; y < 22; ++y)
                for (int x = 0; x < 22; ++x)
                    if (steps[s].at(x, y) == GREY)
                        coat.left = std::min(coat.left, x), coat.right = std::max(coat.right, x),
                        coat.top = std::min(coat.top, y), coat.bottom = std::max(coat.bottom, y);
            EXPECT_LE(across ? coat.width() : coat.height(), 13) << name << " is larger than the people";
            EXPECT_GE(across ? coat.width() : coat.height(), 9) << name << " is smaller than the people";
            for (int i = 0; i < 22; ++i)
                for (int k = 0; k < 4; ++k) {
                    int x = d == 1 ? k : d == 3 ? 21 - k : i;
                    int y = d == 0 ? 21 - k : d == 2 ? k : i;
                    ASSERT_EQ(steps[s].at(x, y), CORRIDOR) << name << " leaves a trail at " << x << "," << y;
                }
        }
        // the feet: the first two steps differ in the rows (or columns) ahead of and behind his body
        int differ = 0;
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 22; ++x) differ += steps[0].at(x, y) != steps[1].at(x, y);
        EXPECT_GE(differ, 16) << dirs[d] << ": the first two steps have the same feet";
    }
}

}  // namespace
