// The whole program on the headless backend, heard through the sound log: the theme at start-up
// stopped when the picture closes, the click of the setup dialog, a floor's construction, a fire,
// a tax audit that the company passes and the About picture with its theme, with the wave files
// beside the program and with none at all.
#include <algorithm>

#include "platform/voice.h"
#include "sim/game_state.h"
#include "sound_fixture.h"
#include "tests/shell/shell_harness.h"

using namespace soundtest;

namespace {

constexpr UINT CMD_EXPAND_OFFICE = 401;
constexpr UINT CMD_ABOUT = 100;
constexpr UINT CMD_FIRE = 403;
constexpr UINT CMD_TAX_AUDIT = 407;

// Starts the program, passes the start-up picture and the setup dialog, adds a floor, starts a
// fire, has the taxes audited (with payroll taxes that pass), looks at the About picture and
// closes the main window. Returns the exit code.
int playAShortGame() {
    CloseSound();  // the program opens the driver itself
    headlessClearSoundLog();
    closeStartupPicture();
    clickUnits("DIALOG_SETUP", SETUP_START);
    headlessMenuCommand(MAIN_TITLE, CMD_EXPAND_OFFICE, 200);
    headlessMenuCommand(MAIN_TITLE, CMD_FIRE, 200);
    headlessCall([] { game.payrollTaxes = 0; });
    headlessOnWindow("DIALOG_AUDIT", [](HWND dialog) { PostMessage(dialog, WM_COMMAND, IDOK, 0); }, 1);
    headlessMenuCommand(MAIN_TITLE, CMD_TAX_AUDIT, 200);
    headlessMenuCommand(MAIN_TITLE, CMD_ABOUT, 200);
    closeStartupPicture();
    closeWithoutSaving(300);
    return runProgram();
}

size_t indexOf(const std::vector<std::string>& lines, const std::string& line, size_t from = 0) {
    auto it = std::find(lines.begin() + (long)std::min(from, lines.size()), lines.end(), line);
    return (size_t)(it - lines.begin());
}

size_t countOf(const std::vector<std::string>& lines, const std::string& line) {
    return (size_t)std::count(lines.begin(), lines.end(), line);
}

}  // namespace

TEST_F(SoundTest, TheGamePlaysItsWavesAtTheirMoments) {
    EXPECT_EQ(playAShortGame(), 0);
    std::vector<std::string> lines = logLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "open");
    size_t theme = indexOf(lines, "wave theme.wav 3 ok");
    ASSERT_LT(theme, lines.size());
    EXPECT_LT(indexOf(lines, "wave - 1", theme + 1), indexOf(lines, "wave click.wav 3 ok"))
        << "the theme is stopped when the picture closes";
    EXPECT_EQ(countOf(lines, "wave hammer1.wav 2 ok"), 4u);
    EXPECT_EQ(countOf(lines, "wave chhhk.wav 2 ok"), 3u);
    EXPECT_EQ(countOf(lines, "wave onfire.wav 3 ok"), 1u);
    // The audit sounds before its notice, the tax office's all-clear after it.
    size_t audit = indexOf(lines, "wave audit.wav 3 ok");
    ASSERT_LT(audit, lines.size());
    EXPECT_EQ(indexOf(lines, "wave irs.wav 3 ok", audit), audit + 3);
    // The About picture plays the theme again and stops it when it closes.
    size_t about = indexOf(lines, "wave theme.wav 3 ok", theme + 1);
    ASSERT_LT(about, lines.size());
    EXPECT_GT(about, indexOf(lines, "wave chhhk.wav 2 ok"));
    EXPECT_LT(indexOf(lines, "wave - 1", about + 1), lines.size());
    EXPECT_LT(indexOf(lines, "close"), lines.size()) << "the driver is closed at the end";
    for (const std::string& line : lines) EXPECT_EQ(line.find("missing"), std::string::npos) << line;
}

TEST_F(SoundTest, TheGameRunsWithoutAnyWaveFiles) {
    useEmptyWaveDirectory();
    EXPECT_EQ(playAShortGame(), 0);
    std::vector<std::string> lines = logLines();
    // The theme falls back to its tune and the setup click to its note; the construction is
    // silent; the About picture's theme falls back again.
    size_t theme = indexOf(lines, "wave theme.wav 3 missing");
    EXPECT_EQ(indexOf(lines, "noise 2 800", theme), theme + 1);
    EXPECT_LT(indexOf(lines, "queue 1024", theme), lines.size());
    EXPECT_LT(indexOf(lines, "note 10 128"), lines.size()) << "the setup button's click";
    EXPECT_EQ(countOf(lines, "wave hammer1.wav 2 missing"), 4u);
    EXPECT_EQ(countOf(lines, "wave chhhk.wav 2 missing"), 3u);
    size_t siren = indexOf(lines, "wave onfire.wav 3 missing");
    EXPECT_EQ(indexOf(lines, "queue 8192", siren), siren + 1);
    size_t audit = indexOf(lines, "wave audit.wav 3 missing");
    EXPECT_EQ(indexOf(lines, "wave irs.wav 3 missing", audit), audit + 3);
    EXPECT_EQ(countOf(lines, "wave theme.wav 3 missing"), 2u);
    EXPECT_EQ(countOf(lines, "queue 1024"), 2u);
    EXPECT_LT(indexOf(lines, "close"), lines.size());
    for (const std::string& line : lines) EXPECT_EQ(line.find("fail"), std::string::npos) << line;
}
