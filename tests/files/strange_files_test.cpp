// Strange files in the places where the program looks for its own: for each reader (recordings,
// history sidecars, the settings, the resume mark and the autosave ring, the hall of fame, a saved
// game the player chose, the waves, the font files) a table of what a careless user or an attacker may leave there:
// nothing, a file cut short at each of its sections, huge counts and sizes, a directory, a FIFO, a
// link to /dev/zero, a file of another version or of another save. Each case runs in a process of
// its own under a time limit, so a reader that blocks or spins fails instead of hanging the test,
// and that process's peak memory (getrusage of the child) stays within a few tens of megabytes.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "files/autosave.h"
#include "files/hall_of_fame.h"
#include "files/history_file.h"
#include "files/saved_games.h"
#include "platform/audio_mixer.h"
#include "platform/file_io.h"
#include "platform/headless.h"
#include "platform/internal/font_cache.h"
#include "platform/msgbox.h"
#include "platform/recording.h"
#include "platform/settings.h"
#include "platform/user_dirs.h"
#include "platform/win16.h"
#include "shell/run_recording.h"
#include "sim/game_state.h"
#include "sim/history.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/windows.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

constexpr unsigned CASE_SECONDS = 20;        // far beyond any case's need; a hang ends here
// Each case's process at its largest; under AddressSanitizer its shadow and the quarantine of
// freed memory come on top.
#if defined(__SANITIZE_ADDRESS__)
constexpr long MOST_PEAK_KB = 512 * 1024;
#else
constexpr long MOST_PEAK_KB = 64 * 1024;
#endif

// What a case leaves at the reader's path.
enum class Shape { BYTES, DIRECTORY, FIFO, DEV_ZERO, SPARSE };

struct StrangeFile {
    std::string name;
    Shape shape;
    Bytes bytes;  // for BYTES
};

// Lays the case out at `path`.
void layOut(const std::string& path, const StrangeFile& file) {
    fs::create_directories(fs::path(path).parent_path());
    switch (file.shape) {
    case Shape::BYTES: {
        int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(write(fd, file.bytes.data(), file.bytes.size()), ssize_t(file.bytes.size()));
        close(fd);
        break;
    }
    case Shape::DIRECTORY: ASSERT_TRUE(fs::create_directory(path)); break;
    case Shape::FIFO: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
    case Shape::DEV_ZERO: ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); break;
    case Shape::SPARSE: {  // a terabyte of nothing, which takes no room on the disk
        int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, off_t(1) << 40), 0);
        close(fd);
        break;
    }
    }
}

// The shapes every reader meets, beside the byte cases of its own.
std::vector<StrangeFile> withCommonShapes(std::vector<StrangeFile> cases) {
    cases.push_back({"empty", Shape::BYTES, {}});
    cases.push_back({"a directory", Shape::DIRECTORY, {}});
    cases.push_back({"a FIFO", Shape::FIFO, {}});
    cases.push_back({"a link to /dev/zero", Shape::DEV_ZERO, {}});
    cases.push_back({"a sparse terabyte", Shape::SPARSE, {}});
    return cases;
}

Bytes cut(const Bytes& bytes, size_t size) { return Bytes(bytes.begin(), bytes.begin() + long(std::min(size, bytes.size()))); }

struct Outcome {
    std::string report;  // what the case said it saw, "" when the child did not finish
    long peakKb = 0;
    bool timedOut = false;
};

// Runs `work` in a forked child under the time limit, and takes back its report and peak memory.
Outcome inChild(const std::function<std::string()>& work) {
    Outcome outcome;
    int channel[2];
    if (pipe(channel) != 0) return outcome;
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        alarm(CASE_SECONDS);
        std::string report = work();
        ssize_t sent = write(channel[1], report.data(), report.size());
        _exit(sent == ssize_t(report.size()) ? 0 : 1);
    }
    close(channel[1]);
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) outcome.report.append(buffer, size_t(n));
    close(channel[0]);
    int status = 0;
    struct rusage usage {};
    wait4(child, &status, 0, &usage);
    outcome.peakKb = usage.ru_maxrss;
    outcome.timedOut = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) outcome.report.clear();
    return outcome;
}

class StrangeFiles : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quberon-strange-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        previous = fs::current_path();
        fs::current_path(dir);
    }
    void TearDown() override {
        fs::current_path(previous);
        fs::remove_all(dir);
    }

    // Lays out each case at `path` (relative to the scratch directory) and runs `read` on it in a
    // child; `expect` judges the report the child gave.
    void runTable(const std::string& path, const std::vector<StrangeFile>& cases,
                  const std::function<std::string(const std::string& path)>& read,
                  const std::function<void(const StrangeFile&, const std::string& report)>& expect) {
        long peak = 0;
        for (const StrangeFile& file : cases) {
            SCOPED_TRACE(path + ": " + file.name);
            std::error_code ignored;
            fs::remove_all(dir + "/case", ignored);
            std::string full = dir + "/case/" + path;
            layOut(full, file);
            Outcome outcome = inChild([&] { return read(full); });
            EXPECT_FALSE(outcome.timedOut) << "the reader did not return within " << CASE_SECONDS << " s";
            ASSERT_FALSE(outcome.report.empty()) << "the reader's process died";
            EXPECT_LT(outcome.peakKb, MOST_PEAK_KB) << "peak memory of the reader's process";
            expect(file, outcome.report);
            peak = std::max(peak, outcome.peakKb);
        }
        std::printf("strange files at %s: %zu cases, peak memory of a case %ld KB\n", path.c_str(), cases.size(), peak);
    }

    std::string dir;
    fs::path previous;
};

// A window for the messages, and the messages a reader showed, each confirmed at once.
struct Messages {
    std::vector<std::string> shown;
    HWND window = 0;
    Messages() {
        headlessReset();
        testsupport::registerTestClass("STRANGE", DefWindowProc);
        window = CreateWindow("STRANGE", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 540, 365, 0, 0, 0, nullptr);
        headlessOnWindow("Quberon", [this](HWND box) {
            char text[512] = "";
            messageBoxText(box, text, sizeof text);
            shown.push_back(text);
            PostMessage(box, WM_COMMAND, IDOK, 0);
        });
    }
    std::string said() const {
        std::string all;
        for (const std::string& m : shown) all += "[" + m + "]";
        return all;
    }
};

Bytes saveOf(const char* company) {
    initGameState();
    std::strcpy(game.companyName, company);
    Bytes bytes(SAVE_FILE_SIZE);
    encodeGameState(game, bytes.data());
    return bytes;
}

Bytes fileBytes(const std::string& path) {
    Bytes bytes;
    EXPECT_EQ(readRegularFile(path.c_str(), size_t(1) << 20, bytes), FileReading::READ) << path;
    return bytes;
}

bool refusedShape(const StrangeFile& file) {
    return file.shape == Shape::DIRECTORY || file.shape == Shape::FIFO || file.shape == Shape::DEV_ZERO;
}

TEST_F(StrangeFiles, ARecordingIsRefusedOrPlayedWithinItsBounds) {
    Bytes played = fileBytes(std::string(QUBERON_SOURCE_DIR) + "/tests/replays/several_years.qrec");
    // Where its sections start: the magic, its first input, answer and quarter's end, and the end.
    auto offsetOf = [&](uint8_t tag) {
        for (size_t at = 8; at < played.size(); ++at)
            if (played[at] == tag) return at;
        return played.size();
    };
    std::vector<StrangeFile> cases = {{"the magic cut short", Shape::BYTES, cut(played, 5)},
                                      {"the magic alone", Shape::BYTES, cut(played, 8)}};
    for (size_t at : {offsetOf(6), offsetOf(7), offsetOf(7) + 3, offsetOf(8), offsetOf(8) + 2, offsetOf(8) + 40,
                      played.size() - 1})
        cases.push_back({"cut at byte " + std::to_string(at), Shape::BYTES, cut(played, at)});
    for (const char* name : {"checkpoint-claims-2^32.qrec", "checkpoint-claims-2^63.qrec", "checkpoint-runs-wrap.qrec",
                             "clock-steps-by-int64-min.qrec", "open-answer-without-bytes.qrec",
                             "read-answers-more-than-asked.qrec", "another-version.qrec"})
        cases.push_back({name, Shape::BYTES, fileBytes(std::string(QUBERON_SOURCE_DIR) + "/fuzz/regressions/replay/" + name)});
    runTable("run-01.qrec", withCommonShapes(cases),
             [](const std::string& path) {
                 freshProgram();
                 std::string report;
                 int status = replayRecording(path, false, 0, report);
                 return std::to_string(status) + " " + report;
             },
             [](const StrangeFile& file, const std::string& report) {
                 bool refused = file.shape != Shape::BYTES || file.name == "empty" || file.name == "another-version.qrec" ||
                                file.name == "the magic cut short";
                 if (refused) {
                     EXPECT_EQ(report.substr(0, 2), "2 ") << report;
                 } else if (file.name.rfind("checkpoint-claims", 0) == 0) {
                     EXPECT_NE(report.find("1 replay: quarter 1 holds a record of another size"), std::string::npos) << report;
                 } else if (file.name.rfind("cut at", 0) == 0 || file.name == "the magic alone") {
                     // Played as far as it goes: a recording that ends early, every quarter it holds matched.
                     EXPECT_EQ(report.substr(0, 10), "3 replay: ") << report;
                 } else if (file.name == "read-answers-more-than-asked.qrec") {
                     EXPECT_NE(report.find("1 replay: the program took another path"), std::string::npos) << report;
                     EXPECT_NE(report.find("the recording holds a read answered with more bytes than it asked for"),
                               std::string::npos) << report;
                 } else {
                     // Played as far as it goes, or another path named: never a crash.
                     EXPECT_TRUE(report.rfind("0 replay: ", 0) == 0 || report.rfind("1 replay: ", 0) == 0 ||
                                 report.rfind("3 replay: ", 0) == 0)
                         << report;
                 }
             });
}

TEST_F(StrangeFiles, ARecordingIsNeverWrittenIntoWhatIsNoRegularFile) {
    runTable("recordings/run-01.qrec", withCommonShapes({}),
             [](const std::string& path) {
                 freshProgram();
                 bool started = startRecording(path);
                 stopRecording();
                 return std::string(started ? "started" : "refused");
             },
             [](const StrangeFile& file, const std::string& report) {
                 EXPECT_EQ(report, refusedShape(file) ? "refused" : "started");
             });
}

TEST_F(StrangeFiles, ASidecarIsTakenWholeOrRefusedInOneMessage) {
    Bytes save = saveOf("Sidecar Co");
    std::vector<HistoryRow> rows;
    for (int q = 0; q < 50; ++q) rows.push_back(historyRowNow(1901 + q / 4, q % 4 + 1));
    Bytes sidecar = encodeHistory(rows, save.data());
    ASSERT_GT(sidecar.size(), 4096u);  // longer than the reader's buffer
    auto withCount = [&](uint32_t count) {
        Bytes b = sidecar;
        for (int i = 0; i < 4; ++i) b[8 + i] = uint8_t(count >> (8 * i));
        return b;
    };
    Bytes otherSave = saveOf("Another Co");
    std::vector<StrangeFile> cases = {{"whole", Shape::BYTES, sidecar},
                                      {"of another save", Shape::BYTES, encodeHistory(rows, otherSave.data())},
                                      {"claiming 2^32 - 1 rows", Shape::BYTES, withCount(UINT32_MAX)},
                                      {"claiming one row more", Shape::BYTES, withCount(uint32_t(rows.size() + 1))}};
    HistoryRow farYear = rows[0];
    farYear[HISTORY_YEAR] = 1.37e17f;
    cases.push_back({"with a year of 1.37e17", Shape::BYTES, encodeHistory({farYear}, save.data())});
    for (size_t at : {size_t(3), size_t(4), size_t(8), size_t(12), size_t(16), size_t(16 + 50), sidecar.size() - 4,
                      sidecar.size() - 1})
        cases.push_back({"cut at byte " + std::to_string(at), Shape::BYTES, cut(sidecar, at)});
    runTable("saves/game.QUH", withCommonShapes(cases),
             [&](const std::string& path) {
                 Messages messages;
                 std::string savePath = path.substr(0, path.size() - 1) + "B";
                 loadHistoryBeside(messages.window, savePath.c_str(), save.data());
                 return std::to_string(companyHistory.size()) + " rows " + messages.said();
             },
             [&](const StrangeFile& file, const std::string& report) {
                 // A file cut short keeps the whole rows before the cut (its header is 40 bytes).
                 const size_t rowSize = HISTORY_COLUMN_COUNT * 4;
                 size_t kept = 0;
                 if (file.name == "claiming one row more") kept = rows.size();
                 if (file.name.rfind("cut at byte ", 0) == 0) {
                     size_t at = std::stoul(file.name.substr(12));
                     kept = at < 40 ? 0 : std::min(rows.size(), (at - 40) / rowSize);
                 }
                 if (file.name == "whole")
                     EXPECT_EQ(report, std::to_string(rows.size()) + " rows ");
                 else if (refusedShape(file))
                     EXPECT_EQ(report, "0 rows ");  // the program looked on its own: not a word
                 else if (file.name == "of another save")
                     EXPECT_EQ(report, "0 rows [History File game.QUH Belongs To Another Game]");
                 else
                     EXPECT_EQ(report, std::to_string(kept) + " rows [Damaged History File game.QUH]");
             });
}

TEST_F(StrangeFiles, SettingsThatCannotBeReadGiveTheDefaultsAtOnce) {
    std::string written = formatSettings(DisplaySettings{3, true, true});
    std::vector<StrangeFile> cases = {{"whole", Shape::BYTES, Bytes(written.begin(), written.end())},
                                      {"a line cut short", Shape::BYTES, Bytes(written.begin(), written.begin() + 11)},
                                      {"a megabyte of blank lines", Shape::BYTES, Bytes(1 << 20, '\n')}};
    runTable("config/quberon/settings", withCommonShapes(cases),
             [](const std::string& path) { return formatSettings(loadSettings(path)); },
             [&](const StrangeFile& file, const std::string& report) {
                 EXPECT_EQ(report, file.name == "whole" ? written : formatSettings(DisplaySettings{}));
             });
    // Nor does saving wait on a FIFO left where its temporary file goes.
    runTable("config/quberon/settings.new", {{"a FIFO", Shape::FIFO, {}}},
             [](const std::string& path) {
                 return std::string(saveSettings(path.substr(0, path.size() - 4), DisplaySettings{}) ? "saved" : "refused");
             },
             [](const StrangeFile&, const std::string& report) { EXPECT_EQ(report, "refused"); });
}

TEST_F(StrangeFiles, AStrangeMarkOffersNothing) {
    std::vector<StrangeFile> cases = {{"a megabyte", Shape::BYTES, Bytes(1 << 20, 'q')},
                                      {"one byte", Shape::BYTES, Bytes{'q'}}};
    runTable("data/quberon/autosave/run-0123456789abcdef/running", withCommonShapes(cases),
             [&](const std::string& path) {
                 Messages messages;
                 headlessSetDataDirectory(fs::path(path).parent_path().parent_path().parent_path().string());
                 fs::path slot = autosavePath("0123456789abcdef", 0);
                 std::ofstream(slot, std::ios::binary).write((const char*)saveOf("Marked Co").data(), SAVE_FILE_SIZE);
                 GameState offered;
                 std::vector<HistoryRow> history;
                 std::string challengeKey;
                 bool offers = resumeOffer(offered, history, challengeKey);
                 return std::string(offers ? "offered " : "nothing ") + messages.said();
             },
             [](const StrangeFile&, const std::string& report) { EXPECT_EQ(report, "nothing "); });
}

TEST_F(StrangeFiles, AnAutosaveSlotThatCannotBeWrittenIsPassedOver) {
    runTable("data/quberon/autosave/run-0123456789abcdef/autosave-01.QUB", withCommonShapes({}),
             [&](const std::string& path) {
                 Messages messages;
                 headlessSetDataDirectory(fs::path(path).parent_path().parent_path().parent_path().string());
                 int written = 0;
                 startAutosaveRun();
                 setNextAutosaveRunIdentity("0123456789abcdef");
                 for (int quarter = 0; quarter < 14; ++quarter) written += autosaveNow(messages.window);
                 int regular = 0;
                 for (int slot = 0; slot < AUTOSAVE_RING; ++slot)
                     regular += fileModifiedTime(autosavePath("0123456789abcdef", slot)) >= 0;
                 startAutosaveRun();
                 return std::to_string(written) + " of 14 written, " + std::to_string(regular) + " slots " + messages.said();
             },
             [](const StrangeFile& file, const std::string& report) {
                 // Thirteen slots hold autosaves when the first cannot; all twelve otherwise.
                 EXPECT_EQ(report, std::string("14 of 14 written, ") + (refusedShape(file) ? "11" : "12") + " slots ");
             });
}

TEST_F(StrangeFiles, TheHallOfFameReadsWithinItsSize) {
    std::vector<StrangeFile> cases = {{"a megabyte", Shape::BYTES, Bytes(1 << 20, 'Z')},
                                      {"cut in its first name", Shape::BYTES, Bytes(10, 'A')}};
    runTable("QUBPEN", withCommonShapes(cases),
             [](const std::string& path) {
                 headlessReset();
                 std::memset(&hallOfFame, 0, sizeof hallOfFame);
                 OFSTRUCT record;
                 int16_t read = readHallOfFame(&record, path.c_str());
                 bool terminated = true;
                 for (int row = 0; row < HALL_OF_FAME_ROWS; ++row)
                     terminated = terminated && std::memchr(hallOfFame.entryNames[row], 0, HALL_NAME_SIZE) &&
                                  std::memchr(hallOfFame.entryValues[row], 0, HALL_VALUE_SIZE);
                 return std::to_string(read) + (terminated ? " terminated" : " unterminated");
             },
             [](const StrangeFile& file, const std::string& report) {
                 EXPECT_EQ(report, std::string(refusedShape(file) ? "0" : "1") + " terminated");
             });
}

TEST_F(StrangeFiles, ASavedGameThePlayerChoseIsRefusedInOneMessage) {
    Bytes save = saveOf("Chosen Co");
    std::vector<StrangeFile> cases = {{"whole", Shape::BYTES, save},
                                      {"cut at its year", Shape::BYTES, cut(save, 766)},
                                      {"a megabyte", Shape::BYTES, Bytes(1 << 20, 0)}};
    runTable("chosen.QUB", withCommonShapes(cases),
             [](const std::string& path) {
                 Messages messages;
                 app().mainWindow = messages.window;
                 initGameState();
                 OFSTRUCT record;
                 // Chosen in the file dialog: the bare name in the current directory.
                 if (chdir(fs::path(path).parent_path().c_str()) != 0) return std::string("no directory");
                 char name[DIALOG_FILE_NAME_SIZE] = "chosen.QUB";
                 int16_t loaded = loadGame(0, messages.window, &record, name, 0);
                 return std::to_string(loaded) + " " + messages.said();
             },
             [](const StrangeFile& file, const std::string& report) {
                 if (file.name == "whole")
                     EXPECT_EQ(report, "1 ");
                 else if (refusedShape(file))
                     EXPECT_EQ(report, "0 [Cannot Open File chosen.QUB]");
                 else
                     EXPECT_EQ(report.substr(0, 3), "0 [") << report;  // told why, in one message
             });
}

TEST_F(StrangeFiles, AWaveThatIsNoWaveIsNotPlayed) {
    runTable("THEME.WAV", withCommonShapes({{"a megabyte of noise", Shape::BYTES, Bytes(1 << 20, 0x5A)}}),
             [](const std::string& path) { return std::string(readWaveFile(path) ? "taken" : "refused"); },
             [](const StrangeFile&, const std::string& report) { EXPECT_EQ(report, "refused"); });
}

TEST_F(StrangeFiles, AFontFileThatIsNoFileIsPassedOver) {
    runTable("fonts/sserife.fon", withCommonShapes({{"a megabyte of noise", Shape::BYTES, Bytes(1 << 20, 0x5A)}}),
             [](const std::string& path) {
                 headlessReset();
                 setFontDirs({fs::path(path).parent_path().string()});
                 LOGFONT font = {};
                 font.lfHeight = 13;
                 std::strcpy(font.lfFaceName, "MS Sans Serif");
                 fontFaceFor(font);  // found or not, it returns
                 setFontDirs({});
                 return std::string("returned");
             },
             [](const StrangeFile&, const std::string& report) { EXPECT_EQ(report, "returned"); });
}

}  // namespace
