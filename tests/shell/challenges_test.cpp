// Challenges as the player meets them: Extras > Challenges lists them, Start founds a company in
// the chosen one's year with the setup's fixed fields greyed, the line beside the date shows the
// goal and the time left, a saved challenge comes back with its game, and the quarter that decides
// it shows its notice and keeps the result. The dialog, the setup, the line and both notices are
// held as expected images.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstring>
#include <string>
#include <vector>

#include "files/challenge_file.h"
#include "platform/msgbox.h"
#include "res/ids/challenges.h"
#include "res/ids/menu_main.h"
#include "shell/wndproc.h"
#include "shell_harness.h"
#include "sim/challenge.h"
#include "tests/support/expected_image.h"
#include "tests/support/record_edit.h"
#include "view/scene.h"

// The setup's control ids; the harness gives their names to the boxes' rectangles.
namespace setup_ids {
#include "res/ids/dialogs_startup.h"
}

namespace {

struct DataDir {
    std::string path;
    DataDir() {
        char pattern[] = "/tmp/quberon-challenges-XXXXXX";
        path = mkdtemp(pattern);
        headlessSetDataDirectory(path);
    }
    ~DataDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string results() const {
        std::ifstream in(path + "/challenges");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// The list item `index` of the dialog, clicked in its middle (items are one line of the dialog's
// font, 13 pixels, below the list's top border).
void clickListItem(int index) {
    const int x = dialogUnitsToPixelsX(6) + 40;
    const int y = dialogUnitsToPixelsY(30) + 2 + 13 * index + 6;
    headlessClick("DIALOG_CHALLENGES", x, y);
}

HeadlessImage topStrip(const HeadlessImage& client) {
    HeadlessImage strip;
    strip.width = 531;
    strip.height = 22;
    for (int y = 19; y < 19 + strip.height; ++y)
        for (int x = 0; x < strip.width; ++x) strip.pixels.push_back(client.at(x, y));
    return strip;
}

// Starts the program into an open game and then challenge `index` from the Extras menu, answering
// "No" to the save question; `inSetup` runs while the challenge's setup dialog is open.
void startChallengeFromMenu(int index, const std::function<void(HWND)>& inSetup,
                            const std::function<void(HWND)>& inList = nullptr) {
    closeStartupPicture();
    headlessKey("DIALOG_SETUP", VK_RETURN);
    headlessMenuCommand(MAIN_TITLE, CMD_EXTRAS_CHALLENGES, 500);
    clickListItem(index);
    if (inList) headlessCall([inList] { inList(headlessFindWindow("DIALOG_CHALLENGES")); }, 100);
    headlessClick("DIALOG_CHALLENGES", dialogUnitsToPixelsX(140) + 20, dialogUnitsToPixelsY(9) + 10);
    headlessKey("Quberon", 'N');
    headlessCall([inSetup] { inSetup(headlessFindWindow("DIALOG_SETUP")); });
    headlessKey("DIALOG_SETUP", VK_RETURN);
}

TEST(Challenges, StartedFromExtrasWithTheYearFixed) {
    freshProgram();
    DataDir data;
    HeadlessImage dialog, setup, line;
    std::string briefShown, yearShown;
    bool yearGrey = false, financingGrey = false;
    startChallengeFromMenu(2, [&](HWND d) {  // "Ticker Tape": 1950, stock financing fixed
        yearShown = itemText(d, setup_ids::SETUP_YEAR);
        yearGrey = !IsWindowEnabled(GetDlgItem(d, setup_ids::SETUP_YEAR));
        financingGrey = !IsWindowEnabled(GetDlgItem(d, setup_ids::SETUP_HOUSE)) && !IsWindowEnabled(GetDlgItem(d, setup_ids::SETUP_STOCK));
        setup = headlessCapture(d, true);
    }, [&](HWND d) {
        briefShown = itemText(d, CHALLENGES_BRIEF);
        dialog = headlessCapture(d, true);
    });
    bool active = false;
    headlessCall([&] {
        active = challengeRun.active;
        line = topStrip(headlessCapture(app().mainWindow, true));
    }, 300);
    closeWithoutSaving(300);
    EXPECT_EQ(runProgram(), 0);

    EXPECT_NE(briefShown.find("Make them, make the offering"), std::string::npos) << briefShown;
    EXPECT_EQ(yearShown.substr(0, 4), "1950");
    EXPECT_TRUE(yearGrey);
    EXPECT_TRUE(financingGrey);
    EXPECT_TRUE(active);
    EXPECT_EQ(int(game.year), 1950);  // the record is packed: a copy, not a reference
    EXPECT_EQ(+game.stockFinancing, 1);
    EXPECT_STREQ(challengeRun.challenge.key, "public");
    expectImage(dialog, "challenges_dialog");
    expectImage(setup, "challenges_setup");
    expectImage(line, "challenges_goal_line");
}

// The quarter that closes a challenge's deadline decides it: a game saved in the last quarter of
// "The War Years" is opened with its sidecar, plays on, and the notice tells the outcome; the
// result goes into the results file and the company plays on in the open game.
struct Decided {
    HeadlessImage notice;
    std::string text;
    bool activeAfter = true;
    std::string results;
};

Decided playLastQuarter(float retainedEarnings) {
    freshProgram();
    DataDir data;
    Decided decided;
    for (const char* name : {"DIALOG_CHALLENGE_WON", "DIALOG_CHALLENGE_LOST"})
        headlessOnWindow(name, [&decided](HWND d) {
            UpdateWindow(d);
            decided.text = itemText(d, CHALLENGE_NOTICE_TEXT);
            decided.notice = headlessCapture(d, true);
            headlessKey(headlessTemplateName(d), VK_RETURN, 0, 500);
        });
    closeStartupPicture();
    retype("DIALOG_SETUP", SETUP_COMPANY, "Victory Radio");
    headlessKey("DIALOG_SETUP", VK_RETURN);
    headlessCall([&] {
        uint8_t bytes[SAVE_FILE_SIZE];
        game.year = 1945;
        game.quarter = 4;
        game.retainedEarnings = retainedEarnings;
        encodeGameState(game, bytes);
        const std::string save = data.path + "/war.QUB";
        Challenge war;
        ASSERT_TRUE(challengeAt(findChallenge("war"), war));
        std::vector<uint8_t> sidecar = encodeChallengeSidecar(war, bytes);
        std::ofstream(challengeSidecarPath(save), std::ios::binary)
            .write(reinterpret_cast<const char*>(sidecar.data()), std::streamsize(sidecar.size()));
        ASSERT_TRUE(openSavedGame(save, bytes));
        EXPECT_TRUE(challengeRun.active);
    }, 300);
    // The quarter closes within a slow quarter's 15 s; the statements show and close.
    headlessCall([&] {
        decided.activeAfter = challengeRun.active;
        decided.results = data.results();
        closeWithoutSaving(1000);  // after the notice's Enter, scripted when it opened
    }, 40000);
    EXPECT_EQ(runProgram(), 0);
    return decided;
}

TEST(Challenges, WonAtTheDeadline) {
    Decided d = playLastQuarter(4600000);
    EXPECT_FALSE(d.activeAfter);
    EXPECT_NE(d.text.find("Victory Radio met the goal in the 4th quarter of 1945"), std::string::npos) << d.text;
    EXPECT_NE(d.results.find("war\twon\t1945\t4\t"), std::string::npos) << d.results;
    EXPECT_NE(d.results.find("\tVictory Radio\n"), std::string::npos) << d.results;
    expectImage(d.notice, "challenges_won");
}

TEST(Challenges, LostAtTheDeadline) {
    Decided d = playLastQuarter(0);
    EXPECT_FALSE(d.activeAfter);
    EXPECT_NE(d.text.find("Time ran out with the 4th quarter of 1945"), std::string::npos) << d.text;
    EXPECT_NE(d.results.find("war\tlost\t1945\t4\t"), std::string::npos) << d.results;
    expectImage(d.notice, "challenges_lost");
}

}  // namespace

// The line beside the date holds every challenge's goal and the time left whole, in every quarter
// from its start to its deadline, in the font the line is drawn in.
TEST(Challenges, EveryGoalLineFitsItsBox) {
    freshProgram();
    closeStartupPicture();
    headlessKey("DIALOG_SETUP", VK_RETURN);
    std::vector<std::string> tooWide;
    headlessCall([&] {
        HDC dc = GetDC(app().mainWindow);
        HGDIOBJ previous = SelectObject(dc, mainView().nameFont);
        const int room = CHALLENGE_LINE_AREA.right - 3 - (CHALLENGE_LINE_AREA.left + 4);
        for (int i = 0; i < challengeCount(); ++i) {
            Challenge c;
            ASSERT_TRUE(challengeAt(i, c));
            startChallenge(c);
            int widest = 0;
            std::string widestText;
            for (game.year = c.startYear, game.quarter = 1; quartersLeft(c, game.year, game.quarter) > 0;) {
                char text[160];
                challengeLineText(text, sizeof text);
                SIZE size = {};
                GetTextExtentPoint(dc, text, int(std::strlen(text)), &size);
                if (size.cx > widest) widest = size.cx, widestText = text;
                if (++game.quarter > 4) game.quarter = 1, ++game.year;
            }
            if (widest > room)
                tooWide.push_back(widestText + " (" + std::to_string(widest) + " of " + std::to_string(room) + " pixels)");
        }
        endChallenge();
        SelectObject(dc, previous);
        ReleaseDC(app().mainWindow, dc);
    }, 300);
    closeWithoutSaving(300);
    EXPECT_EQ(runProgram(), 0);
    EXPECT_TRUE(tooWide.empty()) << ::testing::PrintToString(tooWide);
}

// An autosave keeps the challenge beside its slot, and a run that ended out of order comes back
// from the offer at the next start as the challenge it was playing, its line beside the date.
TEST(Challenges, AResumedAutosaveComesBackAsTheChallenge) {
    freshProgram();
    DataDir data;
    std::string sidecarKey;
    // The newspaper of the year closes at once: the quarter's autosave waits for its notices.
    headlessOnWindow("DLG_HEADLINES", [](HWND d) { PostMessage(d, WM_LBUTTONDOWN, 0, MAKELONG(100, 100)); });
    startChallengeFromMenu(2, [](HWND) {});  // "Ticker Tape"
    headlessCall([] {}, 16000);              // a quarter closes and is autosaved
    headlessCall([&] {
        for (auto& entry : std::filesystem::recursive_directory_iterator(data.path)) {
            if (entry.path().extension() == ".QUC") {
                std::ifstream in(entry.path(), std::ios::binary);
                std::string bytes((std::istreambuf_iterator<char>(in)), {});
                sidecarKey = bytes.find("public") != std::string::npos ? "public" : "other";
            }
        }
    });
    headlessCall([] { throw std::runtime_error("killed"); });  // the run ends as a crash leaves it
    EXPECT_THROW(runProgram(), std::runtime_error);
    EXPECT_EQ(sidecarKey, "public");

    freshProgram();
    endChallenge();  // the new start knows nothing of the challenge but what the files keep
    headlessSetDataDirectory(data.path);
    std::vector<std::string> asked;
    headlessOnWindow("Quberon", [&](HWND box) {
        char text[256] = {};
        messageBoxText(box, text, sizeof text);
        asked.push_back(text);
        PostMessage(box, WM_COMMAND, asked.back().rfind("Resume", 0) == 0 ? IDYES : IDNO, 0);
    });
    closeStartupPicture();
    bool active = false;
    std::string key;
    char line[160] = {};
    headlessCall([&] {
        active = challengeRun.active;
        key = challengeRun.challenge.key;
        challengeLineText(line, sizeof line);
    }, 300);
    headlessCloseWindow(MAIN_TITLE, 100);
    EXPECT_EQ(runProgram(), 0);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front().rfind("Resume", 0), 0u) << asked.front();
    EXPECT_TRUE(active);
    EXPECT_EQ(key, "public");
    EXPECT_EQ(std::string(line).rfind("Public before 1956 - ", 0), 0u) << line;
}
