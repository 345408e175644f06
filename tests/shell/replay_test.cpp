// Recording a run and playing it back. A run is recorded and played in processes of their own, as
// the real program does: a test program that has run other tests carries their run-time state,
// which no recording holds. The recording child plays a few years with the mouse and the keyboard
// (a click on offices, an advisor, Save As, the Quit question); the real binary replays it headless
// with every quarter matching; a child that changes a rule before replaying fails naming the
// quarter and the field.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/msgbox.h"
#include "platform/recording.h"
#include "shell/run_recording.h"
#include "shell/sim_events.h"
#include "shell_harness.h"
#include "sim/clock.h"
#include "sim/game_state.h"

namespace {

namespace fs = std::filesystem;

const char* const RECORD_TO = "QUBERON_TEST_RECORD_TO";
const char* const REPLAY_CHANGED = "QUBERON_TEST_REPLAY_CHANGED";

// Plays about three years as a player would, with the mouse and the keyboard only, and quits
// without saving at the question.
void playAndRecord(const std::string& path) {
    freshProgram();
    ASSERT_TRUE(startRecording(path));
    closeStartupPicture();
    headlessType("DIALOG_SETUP", "Replay Widgets");
    headlessKey("DIALOG_SETUP", VK_RETURN);
    for (int i = 0; i < 6; ++i) headlessClick(MAIN_TITLE, 120 + 40 * i, 140, 700);
    headlessKey(MAIN_TITLE, 'A', HEADLESS_ALT, 2000);  // Advisors, then the economist
    headlessKey(MAIN_TITLE, 'E', 0, 200);
    headlessClick("DIALOG_ECON", 20, 20, 500);
    headlessKey(MAIN_TITLE, 'F', HEADLESS_ALT, 3000);  // File, Save: untitled, so Save As
    headlessKey(MAIN_TITLE, 'S', 0, 200);
    headlessKey("FILESAVE", VK_END, 0, 200);
    for (int i = 0; i < 8; ++i) headlessKey("FILESAVE", VK_BACK);
    headlessType("FILESAVE", "replayed");
    headlessKey("FILESAVE", VK_RETURN);
    for (int q = 0; q < 14; ++q) headlessCall([] {}, 15000);  // statements close by themselves
    // Speed, Pause (the first item), then, once any statements have closed, File, Quit (the
    // window is titled with the save now): the question, answered No.
    headlessKey("Quberon - replayed.QUB", 'S', HEADLESS_ALT, 500);
    headlessKey("Quberon - replayed.QUB", VK_RETURN, 0, 200);
    headlessKey("Quberon - replayed.QUB", 'F', HEADLESS_ALT, 25000);
    headlessKey("Quberon - replayed.QUB", 'Q', 0, 200);
    headlessCall([] {
        RECT no;
        ASSERT_TRUE(messageBoxButtonRect(headlessFindWindow("Quberon"), IDNO, &no));
        headlessClick("Quberon", (no.left + no.right) / 2, (no.top + no.bottom) / 2);
    }, 300);
    EXPECT_EQ(runProgram(), 0);
    stopRecording();
    EXPECT_GE(checkpointsSeen(), 10);
    std::printf("recorded %d quarters up to %d Q%d\n", checkpointsSeen(), int(game.year),
                int(game.quarter));
}

// A rule changed after the recording: the year end books one dollar more.
// The program's listener with a changed rule: a dollar more in the cash at every year end.
struct YearEndWithAnExtraDollar : ShellListener {
    void yearClosing() override {
        ShellListener::yearClosing();
        game.cash = game.cash + 1;
    }
};

// ---- What the children run, each alone in its own process.

TEST(ReplayChild, Record) {
    const char* path = std::getenv(RECORD_TO);
    if (!path) GTEST_SKIP() << "run by the Replay tests in a process of its own";
    playAndRecord(path);
}

TEST(ReplayChild, ReplayWithAChangedRule) {
    const char* path = std::getenv(REPLAY_CHANGED);
    if (!path) GTEST_SKIP() << "run by the Replay tests in a process of its own";
    YearEndWithAnExtraDollar changedRule;
    SimListener* program = installSimListener(&changedRule);
    std::string report;
    EXPECT_EQ(replayRecording(path, false, 0, report), 1);
    installSimListener(program);
    std::printf("%s\n", report.c_str());
}

// ---- The tests.

class Replay : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quberon-replay-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        recording = dir + "/game.qrec";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs a command in the scratch directory; returns its exit status and its output.
    int run(const std::string& command, std::string& output) {
        std::string line = "cd '" + dir + "' && " + command + " 2>&1";
        FILE* pipe = popen(line.c_str(), "r");
        if (!pipe) return -1;
        char chunk[4096];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) output.append(chunk, got);
        int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int runChild(const char* variable, const char* test, std::string& output) {
        return run(std::string(variable) + "='" + recording + "' '" +
                       fs::read_symlink("/proc/self/exe").string() +
                       "' --gtest_filter=ReplayChild." + test,
                   output);
    }
    void record() {
        std::string output;
        ASSERT_EQ(runChild(RECORD_TO, "Record", output), 0) << output;
        ASSERT_TRUE(fs::exists(dir + "/replayed.QUB")) << output;
        fs::remove(dir + "/replayed.QUB");  // a replay takes the disk's answers from the recording
    }

    std::string dir, recording;
};

TEST_F(Replay, ARecordedGameReplaysHeadlessWithEveryQuarterMatching) {
    record();
    std::string output;
    int status = run("'" + std::string(QUBERON_BIN_DIR) + "/quberon' --replay '" + recording +
                         "' --headless",
                     output);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("quarters matched"), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(dir + "/replayed.QUB")) << "a replay writes nothing";
}

TEST_F(Replay, AChangedRuleFailsNamingTheQuarterAndTheField) {
    record();
    std::string output;
    EXPECT_EQ(runChild(REPLAY_CHANGED, "ReplayWithAChangedRule", output), 0) << output;
    EXPECT_NE(output.find("replay: quarter 4 (1901 4th) differs in cash"), std::string::npos)
        << output;
}

std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}
void writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
}
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// What --replay --headless tells of a whole recording, of one cut short (a crash, a kill, a full
// disk), of a damaged one, of one the rules no longer play the same way and of a file that is not
// a recording: each its own status and words.
TEST_F(Replay, TheExitStatusTellsWholeCutDamagedDivergedAndNotARecordingApart) {
    record();
    const std::vector<uint8_t> whole = fileBytes(recording);
    ASSERT_EQ(std::string(whole.begin(), whole.begin() + 8), "QUBREC4\n");
    // The chunks: after the 20-byte header, each a length, a checksum and the bytes.
    std::vector<size_t> chunks;
    for (size_t at = 20; at + 8 <= whole.size(); at += 8 + le32(whole, at)) chunks.push_back(at);
    ASSERT_GE(chunks.size(), 6u);
    const size_t damagedChunk = chunks[chunks.size() / 2];

    struct Case {
        const char* what;
        std::function<std::vector<uint8_t>()> file;
        int status;
        std::string says;
    } cases[] = {
        {"whole", [&] { return whole; }, 0, "the run ended in order"},
        {"cut in the middle of a chunk",
         [&] { return std::vector<uint8_t>(whole.begin(), whole.begin() + long(chunks[chunks.size() / 2] + 20)); },
         3, "ends early"},
        {"a byte damaged",
         [&] {
             std::vector<uint8_t> bytes = whole;
             bytes[damagedChunk + 8 + 3] ^= 0x10;
             return bytes;
         },
         2, "is damaged at byte " + std::to_string(damagedChunk)},
        {"a damaged length",
         [&] {
             std::vector<uint8_t> bytes = whole;
             bytes[chunks[1] + 3] = 0xFF;
             return bytes;
         },
         2, "is damaged at byte " + std::to_string(chunks[1])},
        {"not a recording", [] { return std::vector<uint8_t>{'n', 'o', 't', ' ', 'o', 'n', 'e'}; }, 2,
         "is not a recording"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFileBytes(dir + "/case.qrec", c.file());
        std::string output;
        int status = run("'" + std::string(QUBERON_BIN_DIR) + "/quberon' --replay case.qrec --headless", output);
        EXPECT_EQ(status, c.status) << output;
        EXPECT_NE(output.find(c.says), std::string::npos) << output;
        if (c.status == 3) {
            EXPECT_NE(output.find("quarters matched, every one the recording holds"), std::string::npos) << output;
            EXPECT_EQ(output.find("; 0 quarters"), std::string::npos) << output;
        }
    }
    // And a rule changed since: a divergence, with the quarter that closed.
    std::string output;
    EXPECT_EQ(runChild(REPLAY_CHANGED, "ReplayWithAChangedRule", output), 0) << output;
}

TEST_F(Replay, HeadlessWithoutARecordingIsRefused) {
    std::string output;
    EXPECT_EQ(run("'" + std::string(QUBERON_BIN_DIR) + "/quberon' --headless", output), 2);
    EXPECT_NE(output.find("--headless plays a recording back: it needs --replay FILE"), std::string::npos)
        << output;
}

}  // namespace
