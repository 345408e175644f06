// The seeded monkey: the whole program from its entry procedure, played by random clicks (left,
// right, double, drags), keys with and without Shift, Ctrl and Alt, typing, menu commands, saves
// and opens, for a number of heartbeat ticks. After every action the record must be one the
// program could save and load again: every real finite, every index in range, the staff counts
// equal to the offices. Everything random comes from the seed, so a failing seed replays exactly:
//   QUBERON_MONKEY_SEED=<seed> QUBERON_MONKEY_TICKS=<ticks> test_shell --gtest_filter='Monkey.RandomPlay*'
// (scripts/monkey.sh does that; QUBERON_MONKEY_TRACE=1 prints every action). The program ending
// (Quit, bankruptcy) starts it again. It plays with a data folder, so the autosave ring, the resume
// mark and the recording of every run are written as it goes; one start in four finds a ring slot
// taken by a directory or a FIFO.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "files/autosave.h"
#include "files/save_check.h"
#include "platform/recording.h"
#include "platform/resource.h"
#include "res/ids/dialogs_files.h"
#include "shell/globals.h"
#include "shell/run_recording.h"
#include "sim/game_state.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/child_process.h"

namespace {

constexpr DWORD TICK_MS = 100;  // the heartbeat

unsigned long environmentNumber(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

// Thrown out of the program when the run has lasted its ticks or an invariant broke.
struct MonkeyStop {
    std::string failure;  // "" when the run simply ended
};

class Monkey {
public:
    Monkey(unsigned long seed, unsigned long ticks) : random(seed), seed(seed), ticks(ticks) {
        for (size_t i = 0; i < findMenuTemplate("MENU_MAIN")->itemCount; ++i) {
            const MenuItemTemplate& item = findMenuTemplate("MENU_MAIN")->items[i];
            if (item.id != 0) menuIds.push_back((UINT)item.id);
        }
    }

    // Runs the program until the ticks are played, starting it again whenever it ends; returns
    // the first broken invariant or stall, "" when none.
    std::string run() {
        home = std::filesystem::current_path();
        for (;;) {
            freshProgram();
            headlessSetCalendar(631152000u + (DWORD)(seed % 100000u) * 86400u);
            headlessSetTimeLimit(0xFFFFFFFFu);
            headlessSetDataDirectory((home / "data").string());  // autosaves and recordings
            reactToFileDialogs();
            headlessCall([this] { step(); });
            filesClearStepFailures();
            std::string broken = blockRingSlot();
            if (!broken.empty()) return report(broken);
            // Every run is recorded into the ring, as the program's own entry does it.
            bool recorded = !recordThisRun().empty();
            if (recorded) ++recordings;
            try {
                runProgram();
            } catch (const MonkeyStop& stop) {
                stopRecording();
                playedMs += headlessNow();
                return stop.failure.empty() ? ringsWhole() : stop.failure;
            } catch (const HeadlessStall& stall) {
                stopRecording();
                return report(stall.what());
            }
            stopRecording();
            playedMs += headlessNow();
            ++restarts;
            log("the program ended; it starts again");
        }
    }

    unsigned long actions = 0, restarts = 0, saves = 0, recordings = 0, blocked = 0;
    uint64_t playedMs = 0;
    std::deque<std::string> recent;  // the last actions, with their times

private:
    // Checks what holds after every action, then queues the next one and a step after it. The
    // file dialogs move the current directory; it goes back to the run's own after every action,
    // so that nothing the monkey saves lands anywhere else.
    void step() {
        ++actions;
        if (std::filesystem::current_path() != home) {
            log("back from " + std::filesystem::current_path().lexically_relative(home).string());
            std::filesystem::current_path(home);
        }
        std::string broken = brokenInvariant();
        if (!broken.empty()) throw MonkeyStop{report(broken)};
        if (playedMs + headlessNow() >= (uint64_t)ticks * TICK_MS) throw MonkeyStop{""};
        if (trace) std::printf("%s\n", recent.empty() ? "" : recent.back().c_str());
        queueAction();
        headlessCall([this] { step(); });
    }

    // The record is one the program could save and load again, and every game it saved loads. A
    // text file (no NUL byte, which every saved game holds) is a history the player exported under
    // a ".QUB" name, and a picture one the player saved so, and no game.
    std::string brokenInvariant() {
        std::vector<std::string> bad = invalidGameStateFields(game);
        if (!bad.empty()) return "field out of range or not finite: " + bad.front();
        if (!saveFieldsAgree(game)) return "the staff counts, the floor label or a fire state disagree with the offices";
        for (const auto& entry : std::filesystem::directory_iterator(".")) {
            if (entry.path().extension() != ".QUB") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
            if (!bytes.empty() && std::find(bytes.begin(), bytes.end(), 0) == bytes.end()) continue;
            // Nor is a picture the player saved under such a name (Save Picture).
            if (bytes.size() > 8 && (std::memcmp(bytes.data(), "\x89PNG", 4) == 0 || std::memcmp(bytes.data(), "BM", 2) == 0))
                continue;
            GameState loaded;
            if (checkSaveFile(bytes.data(), (long)bytes.size(), loaded) != nullptr)
                return "the saved game " + entry.path().filename().string() + " is refused";
        }
        return "";
    }

    int below(int n) { return (int)(random() % (unsigned)n); }

    // One start in four finds a slot of the autosave or the recordings ring taken by a directory
    // or a FIFO, as a careless user may leave one; the rings pass over it.
    std::string blockRingSlot() {
        if (below(4) != 0) return "";
        bool autosaves = below(2) == 0;
        int slot = below(autosaves ? AUTOSAVE_RING : RECORDING_RING);
        std::filesystem::path folder = home / "data" / "quberon" / (autosaves ? "autosave" : "recordings");
        char name[32];
        std::snprintf(name, sizeof name, autosaves ? "autosave-%02d.QUB" : "run-%02d.qrec", slot + 1);
        std::filesystem::path path = folder / name;
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        std::filesystem::remove_all(path, ignored);
        bool made = below(2) ? std::filesystem::create_directory(path, ignored) : mkfifo(path.c_str(), 0600) == 0;
        if (!made) return "cannot lay a strange slot out at " + path.string();
        ++blocked;
        log("a strange slot at " + path.lexically_relative(home).string());
        return "";
    }

    // The rings at the end: at most a ring's worth of regular files in each, every recording one.
    std::string ringsWhole() {
        for (const char* folder : {"autosave", "recordings"}) {
            std::filesystem::path path = home / "data" / "quberon" / folder;
            if (!std::filesystem::exists(path)) continue;
            int regular = 0;
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                if (!entry.is_regular_file()) continue;
                ++regular;
                if (std::string(folder) != "recordings") continue;
                std::ifstream in(entry.path(), std::ios::binary);
                char magic[8] = {};
                in.read(magic, sizeof magic);
                if (std::memcmp(magic, "QUBREC", 6) != 0) return report(entry.path().string() + " is no recording");
            }
            if (regular > (std::string(folder) == "autosave" ? AUTOSAVE_RING + 1 : RECORDING_RING))
                return report(std::string("more files than a ring holds in ") + folder);
        }
        return "";
    }

    // A point in the active window, now and then just outside it or on its menu bar.
    POINT somewhere() {
        RECT r{0, 0, 540, 365};
        if (HWND active = GetActiveWindow()) GetClientRect(active, &r);
        int width = std::max(1, (int)(r.right - r.left)), height = std::max(1, (int)(r.bottom - r.top));
        return POINT{(int16_t)(below(width + 20) - 10), (int16_t)(below(height + 30) - 20)};
    }

    void queueAction() {
        DWORD delay = below(10) == 0 ? (DWORD)below(60000) : (DWORD)below(1500);
        POINT p = somewhere();
        std::ostringstream what;
        int choice = below(100);
        if (choice < 30) {
            headlessClick("", p.x, p.y, delay);
            what << "click " << p.x << "," << p.y;
        } else if (choice < 36) {
            headlessClick("", p.x, p.y, delay, HEADLESS_RIGHT);
            what << "right click " << p.x << "," << p.y;
        } else if (choice < 42) {
            headlessDoubleClick("", p.x, p.y, delay);
            what << "double click " << p.x << "," << p.y;
        } else if (choice < 50) {
            POINT to = somewhere();
            HeadlessButton button = below(4) == 0 ? HEADLESS_RIGHT : HEADLESS_LEFT;
            headlessMouseDown("", p.x, p.y, delay, button);
            headlessMouseMove("", (p.x + to.x) / 2, (p.y + to.y) / 2, (DWORD)below(300));
            headlessMouseMove("", to.x, to.y, (DWORD)below(300));
            headlessMouseUp("", to.x, to.y, (DWORD)below(300), button);
            what << "drag " << p.x << "," << p.y << " to " << to.x << "," << to.y;
        } else if (choice < 68) {
            static const UINT KEYS[] = {VK_RETURN, VK_ESCAPE, VK_TAB, VK_SPACE, VK_BACK, VK_DELETE,
                                        VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END, VK_F1,
                                        'A', 'F', 'O', 'S', 'Q', 'N', 'Y', 'P', 'H', '1', '5', '9'};
            UINT vk = KEYS[below((int)(sizeof KEYS / sizeof KEYS[0]))];
            unsigned modifiers = below(3) == 0 ? (unsigned)below(8) : 0;
            headlessKey("", vk, modifiers, delay);
            what << "key " << vk << " with " << modifiers;
        } else if (choice < 76) {
            static const char LETTERS[] = "abcXYZ 0123456789.-,$%&'QUB";  // no slash: no path
            std::string text;
            for (int n = below(12) + 1; n > 0; --n) text += LETTERS[below((int)sizeof LETTERS - 1)];
            headlessType("", text, delay);
            what << "type \"" << text << "\"";
        } else if (GetActiveWindow() == app().mainWindow && app().mainWindow != 0) {
            // Saves and opens come more often than the rest of the menu.
            UINT id = below(3) == 0 ? (UINT)(below(2) ? 104 : below(2) ? 105 : 102) : menuIds[(size_t)below((int)menuIds.size())];
            headlessMenuCommand("", id, delay);
            what << "menu command " << id;
        } else {
            headlessKey("", below(2) ? VK_RETURN : VK_ESCAPE, 0, delay);
            what << "return or escape";
        }
        what << " after " << delay << " ms";
        log(what.str());
    }

    // The file dialogs get a name from a short list half of the time; otherwise the random input
    // plays with them. One save in four meets a disk that fails at some step of the write.
    void reactToFileDialogs() {
        static const char* const NAMES[] = {"one.QUB", "two", "three.QUB", "missing.QUB", "QUBPEN"};
        static const int ERRORS[] = {EIO, ENOSPC, EROFS, EDQUOT};
        for (const char* dialog : {"FILESAVE", "FILEOPEN"}) {
            headlessOnWindow(dialog, [this, dialog](HWND d) {
                if (below(2)) return;
                const char* name = NAMES[below(5)];
                log(std::string(dialog) + " takes " + name);
                ++saves;
                filesClearStepFailures();
                if (std::strcmp(dialog, "FILESAVE") == 0 && below(4) == 0) {
                    int step = below((int)FileStep::SHORT_WRITE + 1);
                    filesFailStep((FileStep)step, 0, ERRORS[below(4)]);
                    log("the write will fail at step " + std::to_string(step));
                }
                SetDlgItemText(d, FILE_NAME_BOX, name);
                PostMessage(d, WM_COMMAND, IDOK, 0);
            });
        }
    }

    void log(const std::string& line) {
        recent.push_back("t=" + std::to_string(playedMs + headlessNow()) + " " + line);
        if (recent.size() > 40) recent.pop_front();
    }

    std::string report(const std::string& what) {
        std::ostringstream out;
        out << "seed " << seed << ", action " << actions << ", tick " << (playedMs + headlessNow()) / TICK_MS
            << ": " << what << "\nreplay: scripts/monkey.sh --seed " << seed << " --ticks " << ticks
            << "\nlast actions:\n";
        for (const std::string& line : recent) out << "  " << line << "\n";
        return out.str();
    }

    std::mt19937 random;
    unsigned long seed, ticks;
    bool trace = std::getenv("QUBERON_MONKEY_TRACE") != nullptr;
    std::vector<UINT> menuIds;
    std::filesystem::path home;  // the run's own directory
};

// Runs the monkey in a directory of its own, which goes again afterwards.
std::string runInScratchDirectory(Monkey& monkey) {
    std::filesystem::path previous = std::filesystem::current_path();
    char pattern[] = "/tmp/quberon-monkey-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return "no scratch directory";
    std::filesystem::current_path(pattern);
    std::string failure = monkey.run();
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(pattern);
    return failure;
}

TEST(Monkey, RandomPlayKeepsTheRecordSaveable) {
    unsigned long seed = environmentNumber("QUBERON_MONKEY_SEED", 1);
    unsigned long ticks = environmentNumber("QUBERON_MONKEY_TICKS", 100000);
    Monkey monkey(seed, ticks);
    EXPECT_EQ(runInScratchDirectory(monkey), "");
    EXPECT_GE(monkey.playedMs, (uint64_t)ticks * TICK_MS);
    RecordProperty("actions", (int)monkey.actions);
    EXPECT_GT(monkey.recordings, 0u) << "every run is recorded";
    std::printf("monkey: seed %lu, %lu ticks, %lu actions, %lu file dialogs answered, %lu restarts, %lu runs "
                "recorded, %lu ring slots blocked\n",
                seed, (unsigned long)(monkey.playedMs / TICK_MS), monkey.actions, monkey.saves, monkey.restarts,
                monkey.recordings, monkey.blocked);
}

// What a run leaves to compare: its counts, its last actions with their times, the record at the
// end.
std::string runSummary(unsigned long seed, unsigned long ticks) {
    Monkey monkey(seed, ticks);
    std::string summary = runInScratchDirectory(monkey);
    summary += " actions " + std::to_string(monkey.actions) + " ms " + std::to_string(monkey.playedMs);
    for (const std::string& line : monkey.recent) summary += "\n" + line;
    std::vector<uint8_t> record(SAVE_FILE_SIZE);
    encodeGameState(game, record.data());
    summary.append(record.begin(), record.end());
    return summary;
}

// The same seed plays the same game: the same actions at the same times, the same record at the
// end. Each run has a process of its own, as a replayed seed has, so the program's globals start
// as they do when it is loaded. Anything that reads the wall clock or an unseeded random number
// breaks this.
TEST(Monkey, ASeedReplaysExactly) {
    std::string first = testsupport::reportFromChild([] { return runSummary(7, 5000); });
    EXPECT_NE(first.find(" actions "), std::string::npos) << first.substr(0, 200);
    EXPECT_EQ(first, testsupport::reportFromChild([] { return runSummary(7, 5000); }));
    EXPECT_NE(first, testsupport::reportFromChild([] { return runSummary(8, 5000); }));
}

}  // namespace
