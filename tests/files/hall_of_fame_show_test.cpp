// The hall of fame as the player meets it: the first click shows the default table and then
// enters the company, later clicks show it with the company; the dialog closes by itself after
// 20 seconds or at a click, and "QUBPEN" is written to the current directory.
#include <cstring>
#include <string>

#include "files/hall_of_fame.h"
#include "tests/files/file_player.h"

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
                GetDlgItemText(d, 100 + row, text, sizeof text);
                shownNames.push_back(text);
                GetDlgItemText(d, 200 + row, text, sizeof text);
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
    ASSERT_EQ(shownNames.size(), 20u);
    EXPECT_EQ(shownNames[0], "UnNatural Toys");
    EXPECT_EQ(shownValues[0], "51,264,000");
    EXPECT_EQ(shownNames[1], "Format Computers");
    EXPECT_EQ(shownNames[9], "Format Computers");
    EXPECT_EQ(shownNames[19], "Sludge Pools");
    EXPECT_EQ(shownValues[19], "16,415,000");
    EXPECT_EQ(rowOf("Climbing Corp"), 0);

    std::vector<uint8_t> file = readBytes("QUBPEN");
    ASSERT_EQ(file.size(), (size_t)HALL_OF_FAME_SIZE);
    EXPECT_EQ(file[0], 1);
    EXPECT_STREQ((const char*)file.data() + 2 + 5 * HALL_NAME_SIZE, "Climbing Corp");
    EXPECT_STREQ((const char*)file.data() + 442 + 5 * HALL_VALUE_SIZE, "40000       ");
    EXPECT_STREQ((const char*)file.data() + 2 + 19 * HALL_NAME_SIZE, "Savory Flavory");

    watchDialog();
    showHallOfFame(0, window);
    EXPECT_EQ(rowOf("Climbing Corp"), 6);
    EXPECT_EQ(shownValues[5], "40,000,000");
    EXPECT_EQ(rowOf("Sludge Pools"), 0);
}

TEST_F(HallOfFameShow, AClickClosesTheDialogAndTheCompanyStaysOnce) {
    inDialog("DIALOG_QUB_PEN", [](HWND) { headlessClick("DIALOG_QUB_PEN", 20, 100); });
    DWORD start = headlessNow();
    showHallOfFame(0, window);
    EXPECT_LT(headlessNow() - start, 20000u);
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
