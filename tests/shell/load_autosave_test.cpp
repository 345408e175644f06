// "Load Autosave..." as the player meets it: the ring listed newest first with company, game date,
// value and the time written, a damaged file greyed and never opened, and the one chosen opened
// as an untitled company after the save question; the Open dialog leads to the same list.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <time.h>

#include "files/autosave.h"
#include "files/history_file.h"
#include "files/load_autosave.h"
#include "res/ids/dialogs_files.h"
#include "res/ids/menu_main.h"
#include "shell/globals.h"
#include "shell_harness.h"
#include "sim/game_state.h"
#include "tests/support/expected_image.h"
#include "tests/support/scratch_dir.h"

namespace {

class LoadAutosave : public ScratchDir {
protected:
    void SetUp() override {
        ScratchDir::SetUp();
        freshProgram();
        headlessSetDataDirectory(dir + "/data");
        std::filesystem::create_directories(autosaveRunDirectory(RUN));
        // Three autosaves written a minute apart (slot 2 the newest), and a damaged one between;
        // their sequence numbers follow the minutes.
        writeAutosave(0, "Acme Widgets", 1903, 3, 136204.0f, 10);
        writeAutosave(2, "Acme Widgets", 1904, 1, 152730.0f, 40);
        writeAutosave(5, "Bolt Brothers", 1922, 2, 48125.0f, 20);
        writeBytes(autosavePath(RUN, 7), std::vector<uint8_t>(100, 0x5A));
        stamp(autosavePath(RUN, 7), 30);
        std::vector<uint8_t> junk(SAVE_FILE_SIZE, 0x5A);
        writeBytes(historySidecarPath(autosavePath(RUN, 7)), encodeHistory({}, junk.data(), HistoryTag{30, RUN}));
    }
    static constexpr const char* RUN = "0123456789abcdef";

    // Written on 2 January 2027 at 9:00 and `minutes` after, read in UTC, so that the list's
    // picture holds still on every machine.
    static void stamp(const std::string& path, int minutes) {
        setenv("TZ", "UTC", 1);
        tzset();
        std::chrono::sys_seconds at{std::chrono::seconds(1798880400 + 60 * minutes)};
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::from_sys(at));
    }

    static void writeAutosave(int slot, const char* company, int year, int quarter, float value, int minutes) {
        GameState saved = game;
        initGameState();
        std::memset(game.companyName, 0, sizeof game.companyName);
        std::memcpy(game.companyName, company, std::strlen(company));
        game.year = year;
        game.quarter = int16_t(quarter);
        game.companyValue = value;
        uint8_t bytes[SAVE_FILE_SIZE];
        encodeGameState(game, bytes);
        game = saved;
        writeBytes(autosavePath(RUN, slot), std::vector<uint8_t>(bytes, bytes + SAVE_FILE_SIZE));
        stamp(autosavePath(RUN, slot), minutes);
        writeBytes(historySidecarPath(autosavePath(RUN, slot)), encodeHistory({}, bytes, HistoryTag{uint64_t(minutes), RUN}));
    }
};

TEST_F(LoadAutosave, TheRingNewestFirstWithTheDamagedOneGreyed) {
    std::vector<AutosaveListing> ring = listAutosaveRing();
    ASSERT_EQ(ring.size(), 4u);
    EXPECT_EQ(ring[0].company, "Acme Widgets");
    EXPECT_EQ(ring[0].year, 1904);
    EXPECT_TRUE(ring[1].damaged);
    EXPECT_EQ(ring[2].company, "Bolt Brothers");
    EXPECT_EQ(ring[3].year, 1903);
    std::vector<std::string> first = autosaveColumns(ring[0]);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[1], "1904 1st Qtr");
    EXPECT_EQ(first[2], "$152,730");
    EXPECT_EQ(first[3], "2027-01-02 09:40");
    EXPECT_EQ(autosaveColumns(ring[1])[1], "damaged");
}

TEST_F(LoadAutosave, OpensTheChosenOneAsAnUntitledCompany) {
    closeStartupPicture();
    headlessKey("DIALOG_SETUP", VK_RETURN);
    HeadlessImage list;
    bool openGreyOnDamaged = false;
    headlessMenuCommand(MAIN_TITLE, CMD_EXTRAS_LOAD_AUTOSAVE, 300);
    headlessKey("Quberon", 'N');  // the save question: No
    headlessCall([&] { list = headlessCapture(headlessFindWindow("DIALOG_LOAD_AUTOSAVE"), false); }, 100);
    headlessKey("DIALOG_LOAD_AUTOSAVE", VK_DOWN);  // the damaged one
    headlessCall([&] {
        openGreyOnDamaged = !IsWindowEnabled(GetDlgItem(headlessFindWindow("DIALOG_LOAD_AUTOSAVE"), IDOK));
    });
    headlessKey("DIALOG_LOAD_AUTOSAVE", VK_DOWN);  // Bolt Brothers
    headlessKey("DIALOG_LOAD_AUTOSAVE", VK_RETURN);
    std::string company, title;
    int year = 0;
    headlessCall([&] {
        company.assign(game.companyName, strnlen(game.companyName, sizeof game.companyName));
        year = game.year;
        char text[80] = {};
        GetWindowText(app().mainWindow, text, sizeof text);
        title = text;
    }, 300);
    closeWithoutSaving(300);
    EXPECT_EQ(runProgram(), 0);
    EXPECT_TRUE(openGreyOnDamaged);
    EXPECT_EQ(company, "Bolt Brothers");
    EXPECT_EQ(year, 1922);
    EXPECT_EQ(title, MAIN_TITLE);
    expectImage(list, "load_autosave");
}

TEST_F(LoadAutosave, TheOpenDialogLeadsToTheListAndCancelChangesNothing) {
    closeStartupPicture();
    headlessKey("DIALOG_SETUP", VK_RETURN);
    bool listed = false;
    int16_t yearBefore = 0, yearAfter = 0;
    headlessCall([&] { yearBefore = int16_t(game.year); }, 300);
    headlessMenuCommand(MAIN_TITLE, CMD_OPEN);
    headlessKey("Quberon", 'N');
    headlessKey("FILEOPEN", 'A', HEADLESS_ALT);  // "&Autosaves..."
    headlessCall([&] { listed = headlessFindWindow("DIALOG_LOAD_AUTOSAVE") != 0; }, 100);
    headlessKey("DIALOG_LOAD_AUTOSAVE", VK_ESCAPE);
    headlessCall([&] { yearAfter = int16_t(game.year); }, 100);
    closeWithoutSaving(300);
    EXPECT_EQ(runProgram(), 0);
    EXPECT_TRUE(listed);
    EXPECT_EQ(yearAfter, yearBefore);
}

}  // namespace
