// The hall of fame as the player meets it: the first click shows the default table and then
// enters the company, later clicks show it with the company; the dialog closes by itself after
// 20 seconds or at a click, and "QUBPEN" is written to the current directory. The table with the
// company in it is held still as an expected image.
#include <cstdio>
#include <cstring>
#include <string>

#include "files/hall_of_fame.h"
#include "res/ids/dialog_hall_of_fame.h"
#include "tests/files/file_player.h"
#include "tests/support/expected_image.h"

namespace {

class HallOfFameShow : public FilePlayer {
protected:
    void SetUp() override {
        FilePlayer::SetUp();
        std::memset(&hallOfFame, 0, sizeof hallOfFame);
        setCompany("Climbing Corp");
        game.companyValue = 40000000.0f;  // between rows 5 (41,219) and 6 (39,177)
    }
    // Remembers the rows as the dialog shows them and lets it close by itself.
    void watchDialog() {
        inDialog("DIALOG_QUB_PEN", [this](HWND d) {
            shownNames.clear();
            shownValues.clear();
            char text[64];
            for (int row = 1; row <= HALL_OF_FAME_ROWS; ++row) {
                GetDlgItemText(d, HALL_NAME + row, text, sizeof text);
                shownNames.push_back(text);
                GetDlgItemText(d, HALL_VALUE + row, text, sizeof text);
                shownValues.push_back(text);
            }
        });
    }
    int rowOf(const std::string& name) {
        for (size_t row = 0; row < shownNames.size(); ++row)
            if (shownNames[row] == name) return (int)row + 1;
        return 0;
    }
    std::vector<std::string> shownNames, shownValues;
};

TEST_F(HallOfFameShow, TheFirstOpeningShowsTheDefaultsThenEntersTheCompany) {
    watchDialog();
    DWORD start = headlessNow();
    showHallOfFame(0, window);
    EXPECT_GE(headlessNow() - start, 20000u);  // closed by its own timer
    const std::vector<std::string> defaultNames = {
        "UnNatural Toys", "Format Computers", "Sketchy Motors", "Fuzzy Optical", "Herb's Dairy",
        "Gnarly Ferns", "Snozzle Vacuum", "Toxic Chemicals", "Menagerie Glass", "Format Computers",
        "Mirage Air", "Homely Food", "Milk Cartoons", "Chemico Carpet", "Witch Plastics",
        "Appendix Paper", "Causemetic", "Garbanzo Travel", "Savory Flavory", "Sludge Pools"};
    // Every default is a whole number of thousands and shows with its last three digits zero.
    const std::vector<std::string> defaultValues = {
        "51,264,000", "45,721,000", "43,098,000", "43,021,000", "41,219,000",
        "39,177,000", "33,223,000", "32,190,000", "29,245,000", "28,099,000",
        "26,094,000", "22,233,000", "21,998,000", "19,471,000", "19,253,000",
        "18,522,000", "17,228,000", "17,195,000", "16,992,000", "16,415,000"};
    EXPECT_EQ(shownNames, defaultNames);
    EXPECT_EQ(shownValues, defaultValues);
    EXPECT_EQ(rowOf("Climbing Corp"), 0);

    std::vector<uint8_t> file = readBytes("QUBPEN");
    ASSERT_EQ(file.size(), (size_t)HALL_OF_FAME_SIZE);
    EXPECT_EQ(file[0], 1);
    EXPECT_STREQ((const char*)file.data() + 2 + 5 * HALL_NAME_SIZE, "Climbing Corp");
    EXPECT_STREQ((const char*)file.data() + 442 + 5 * HALL_VALUE_SIZE, "40000       ");
    EXPECT_STREQ((const char*)file.data() + 2 + 19 * HALL_NAME_SIZE, "Savory Flavory");

    watchDialog();
    HeadlessImage face;
    headlessOnWindow("DIALOG_QUB_PEN", [&face](HWND d) { headlessCall([&face, d] { face = headlessCapture(d, true); }, 100); }, 1);
    showHallOfFame(0, window);
    expectImage(face, "hall_of_fame");
    EXPECT_EQ(rowOf("Climbing Corp"), 6);
    EXPECT_EQ(shownValues[5], "40,000,000");
    EXPECT_EQ(rowOf("Sludge Pools"), 0);
    EXPECT_EQ(shownValues[4], "41,219,000");
    EXPECT_EQ(shownValues[6], "39,177,000");  // moved down a row, still whole thousands
}

// The value texts as the table may hold them, shown in whole dollars.
TEST_F(HallOfFameShow, ValueTextsShowInWholeDollars) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"99999999999  ", "99,999,999,999,000"}, {"45721", "45,721,000"}, {"1.5", "1,500"},
        {"0", "0"}, {"", "0"}, {"-5          ", "(5,000)"}, {"-0.0001", "(0)"}, {"abc", "0"},
        {"1e300", "0"},
    };
    hallOfFame.filled = 1;
    for (int row = 0; row < HALL_OF_FAME_ROWS; ++row) {
        std::snprintf(hallOfFame.entryNames[row], HALL_NAME_SIZE, "Row %d", row + 1);
        std::snprintf(hallOfFame.entryValues[row], HALL_VALUE_SIZE, "%s",
                      cases[row % (sizeof cases / sizeof cases[0])].text);
    }
    OFSTRUCT record;
    ASSERT_EQ(writeHallOfFame(&record, HALL_OF_FAME_FILE), 1);
    game.companyValue = -1.0e30f;  // enters nowhere
    watchDialog();
    showHallOfFame(0, window);
    ASSERT_EQ(shownValues.size(), 20u);
    for (size_t c = 0; c < sizeof cases / sizeof cases[0]; ++c)
        EXPECT_EQ(shownValues[c], cases[c].shown) << '"' << cases[c].text << '"';
}

TEST_F(HallOfFameShow, AClickClosesTheDialogAndTheCompanyStaysOnce) {
    inDialog("DIALOG_QUB_PEN", [](HWND) { headlessClick("DIALOG_QUB_PEN", 20, 100); });
    DWORD start = headlessNow();
    showHallOfFame(0, window);
    EXPECT_LT(headlessNow() - start, 20000u);
    // A click anywhere closes it: the title picture, a value, the margin below the rows.
    for (int place : {423, 210, 0}) {
        inDialog("DIALOG_QUB_PEN", [place](HWND d) {
            RECT r;
            if (place) {
                ASSERT_NE(GetDlgItem(d, place), 0u) << place;
                GetWindowRect(GetDlgItem(d, place), &r);
                POINT corner = {r.left, r.top};
                ScreenToClient(d, &corner);
                OffsetRect(&r, corner.x - r.left, corner.y - r.top);
            } else {
                GetClientRect(d, &r);
                r.top = r.bottom - 4;
            }
            headlessClick("DIALOG_QUB_PEN", (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        });
        DWORD opened = headlessNow();
        showHallOfFame(0, window);
        EXPECT_LT(headlessNow() - opened, 20000u) << "click on " << place;
    }
    for (int round = 0; round < 2; ++round) {
        watchDialog();
        showHallOfFame(0, window);
    }
    int count = 0;
    for (const std::string& name : shownNames) count += name == "Climbing Corp";
    EXPECT_EQ(count, 1);
}

TEST_F(HallOfFameShow, AnUnreadableFileIsReadFieldByField) {
    std::vector<uint8_t> bytes(HALL_OF_FAME_SIZE, 'Q');  // no terminators, no numbers
    bytes[0] = 1;
    bytes[1] = 0;
    writeBytes("QUBPEN", bytes);
    watchDialog();
    showHallOfFame(0, window);
    ASSERT_EQ(shownNames.size(), 20u);
    EXPECT_EQ(shownNames[0], "Climbing Corp");
    EXPECT_EQ(shownNames[1], std::string(HALL_NAME_SIZE - 1, 'Q'));
    EXPECT_EQ(shownValues[1], "0");
    EXPECT_EQ(readBytes("QUBPEN").size(), (size_t)HALL_OF_FAME_SIZE);
}

}  // namespace
