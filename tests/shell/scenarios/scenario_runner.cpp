// Whole-game regressions: the program started from its entry procedure on the headless backend, a
// new company made in the setup dialog (its year typed in when the scenario names one), the start
// record's edits loaded through the program's own load path, the generator seeded, and the given
// number of ticks of the main window's real heartbeat run, with menu commands chosen at given
// ticks. The end record is compared field by field with the stored one; QUBERON_UPDATE_EXPECTED=1
// stores it instead.
//
// Usage: scenario_runner NAME EXPECTED_FILE WORK_DIR SEED TICKS [YEAR=1929] [SET=field=value]...
//        [COMMAND=tick:CMD_EVENT_FIRE]...   (a menu command by its name in res/ids/menu_main.h)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "files/saved_games.h"
#include "res/ids/menu_main.h"
#include "shell/globals.h"
#include "shell/wndproc.h"
#include "sim/game_state.h"
#include "sim/random.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/record_diff.h"
#include "tests/support/record_edit.h"

namespace {

struct Scenario {
    std::string name, expectedFile, workDir;
    uint32_t seed = 0;
    uint32_t ticks = 0;
    std::string year;                                  // typed into the setup dialog; "" keeps its default
    std::vector<std::pair<std::string, std::string>> edits;  // element name, value
    std::multimap<uint32_t, int> commands;             // tick -> menu command
};

// The menu commands a scenario may choose, by their names.
#define MENU_COMMAND(id) {#id, id}
const std::map<std::string, int> MENU_COMMANDS = {
    MENU_COMMAND(CMD_EXPAND_OFFICE),   MENU_COMMAND(CMD_EVENT_PUBLIC_OFFERING), MENU_COMMAND(CMD_EVENT_FIRE),
    MENU_COMMAND(CMD_EVENT_EMBEZZLEMENT), MENU_COMMAND(CMD_EVENT_TERRORIST),    MENU_COMMAND(CMD_EVENT_SCANDAL),
    MENU_COMMAND(CMD_EVENT_TAX_AUDIT), MENU_COMMAND(CMD_EVENT_NO_EVENTS),       MENU_COMMAND(CMD_SPEED_PAUSE),
    MENU_COMMAND(CMD_SPEED_SLOW),      MENU_COMMAND(CMD_SPEED_MEDIUM),          MENU_COMMAND(CMD_SPEED_FAST),
};
#undef MENU_COMMAND

[[noreturn]] void usage(const std::string& why) {
    std::fprintf(stderr, "scenario_runner: %s\n", why.c_str());
    std::exit(2);
}

Scenario parse(int argc, char** argv) {
    if (argc < 6) usage("NAME EXPECTED_FILE WORK_DIR SEED TICKS [YEAR=y] [SET=field=value]... [COMMAND=tick:CMD_...]...");
    Scenario s;
    s.name = argv[1];
    s.expectedFile = argv[2];
    s.workDir = argv[3];
    s.seed = uint32_t(std::strtoul(argv[4], nullptr, 10));
    s.ticks = uint32_t(std::strtoul(argv[5], nullptr, 10));
    for (int i = 6; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t eq = arg.find('=');
        const std::string key = arg.substr(0, eq), value = eq == std::string::npos ? "" : arg.substr(eq + 1);
        if (key == "YEAR") {
            s.year = value;
        } else if (key == "SET" && value.find('=') != std::string::npos) {
            s.edits.emplace_back(value.substr(0, value.find('=')), value.substr(value.find('=') + 1));
        } else if (key == "COMMAND" && value.find(':') != std::string::npos) {
            const auto command = MENU_COMMANDS.find(value.substr(value.find(':') + 1));
            if (command == MENU_COMMANDS.end()) usage("no menu command " + value.substr(value.find(':') + 1));
            s.commands.emplace(uint32_t(std::strtoul(value.c_str(), nullptr, 10)), command->second);
        } else {
            usage("cannot read " + arg);
        }
    }
    return s;
}

std::string mainTitle() {
    char title[128] = {};
    GetWindowText(app().mainWindow, title, sizeof title);
    return title;
}

// The start record: the setup dialog's new company with the scenario's edits, written as a saved
// game and opened the way the File menu opens one.
bool loadStartRecord(const Scenario& s) {
    uint8_t bytes[SAVE_FILE_SIZE];
    encodeGameState(game, bytes);
    for (const auto& [element, value] : s.edits)
        if (!testsupport::editRecord(bytes, element, value)) {
            std::fprintf(stderr, "scenario %s: the record has no field %s\n", s.name.c_str(), element.c_str());
            return false;
        }
    return openSavedGame(s.workDir + "/" + s.name + ".QUB", bytes);
}

bool readRecord(const std::string& path, uint8_t bytes[SAVE_FILE_SIZE]) {
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes), SAVE_FILE_SIZE);
    return in.gcount() == SAVE_FILE_SIZE && in.peek() == EOF;
}

int compareOrStore(const Scenario& s, const uint8_t found[SAVE_FILE_SIZE]) {
    const char* update = std::getenv("QUBERON_UPDATE_EXPECTED");
    if (update != nullptr && std::strcmp(update, "1") == 0) {
        std::ofstream(s.expectedFile, std::ios::binary).write(reinterpret_cast<const char*>(found), SAVE_FILE_SIZE);
        std::printf("scenario %s: stored %s (%d, quarter %d, cash %.0f, sales this year %.0f)\n", s.name.c_str(),
                    s.expectedFile.c_str(), int(game.year), int(game.quarter), double(game.cash), double(game.salesYtd));
        return 0;
    }
    uint8_t expected[SAVE_FILE_SIZE];
    if (!readRecord(s.expectedFile, expected)) {
        std::fprintf(stderr, "scenario %s: no 3640-byte expected record at %s (QUBERON_UPDATE_EXPECTED=1 stores one)\n",
                     s.name.c_str(), s.expectedFile.c_str());
        return 1;
    }
    const std::vector<std::string> differences = testsupport::recordDifferences(expected, found);
    if (differences.empty()) {
        std::printf("scenario %s: the end record matches %s\n", s.name.c_str(), s.expectedFile.c_str());
        return 0;
    }
    std::fprintf(stderr, "scenario %s: %zu fields differ from %s\n", s.name.c_str(), differences.size(),
                 s.expectedFile.c_str());
    for (const std::string& d : differences) std::fprintf(stderr, "  %s\n", d.c_str());
    const std::string actual = s.workDir + "/" + s.name + ".actual";
    std::ofstream(actual, std::ios::binary).write(reinterpret_cast<const char*>(found), SAVE_FILE_SIZE);
    std::fprintf(stderr, "  the end record found is in %s\n", actual.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const Scenario s = parse(argc, argv);
    freshProgram();
    // The tax audit waits for its Continue button; a player reads it for a second.
    headlessOnWindow("DIALOG_AUDIT", [](HWND) { headlessKey("DIALOG_AUDIT", VK_RETURN, 0, 1000); });

    bool started = false;
    uint32_t firstTick = 0, ticksRun = 0;
    uint8_t endRecord[SAVE_FILE_SIZE] = {};
    std::multimap<uint32_t, int> commands = s.commands;

    // Runs again and again between heartbeat ticks until the scenario's ticks have run: chooses the
    // menu commands that are due, then waits until just before the next tick that matters. A tick
    // comes at most every 100 ms, so landing half a tick early never passes one.
    std::function<void()> step = [&] {
        ticksRun = app().heartbeatTicksRun - firstTick;
        while (!commands.empty() && commands.begin()->first <= ticksRun) {
            headlessMenuCommand(mainTitle(), UINT(commands.begin()->second));
            commands.erase(commands.begin());
        }
        uint32_t next = s.ticks;
        if (!commands.empty() && commands.begin()->first < next) next = commands.begin()->first;
        if (ticksRun >= s.ticks) {
            encodeGameState(game, endRecord);
            DestroyWindow(app().mainWindow);  // ends the program as its destruction does
            return;
        }
        headlessCall(step, DWORD(next > ticksRun ? (next - ticksRun) * HEARTBEAT_MS - HEARTBEAT_MS / 2 : 0));
    };

    closeStartupPicture();
    if (!s.year.empty()) retype("DIALOG_SETUP", SETUP_YEAR, s.year);
    headlessKey("DIALOG_SETUP", VK_RETURN);
    headlessCall([&] {
        started = app().mainWindow != 0 && (s.edits.empty() || loadStartRecord(s));
        if (!started) {
            DestroyWindow(app().mainWindow);
            return;
        }
        seedRandom(s.seed);
        firstTick = app().heartbeatTicksRun;
        step();
    });
    try {
        runProgram();
    } catch (const HeadlessStall& stall) {
        std::fprintf(stderr, "scenario %s: the program stalled after %u ticks: %s\n", s.name.c_str(), ticksRun, stall.what());
        return 1;
    }
    if (!started) {
        std::fprintf(stderr, "scenario %s: the start record could not be loaded\n", s.name.c_str());
        return 1;
    }
    if (ticksRun < s.ticks) ticksRun = app().heartbeatTicksRun - firstTick;  // the program ended on its own
    if (ticksRun != s.ticks) {
        std::fprintf(stderr, "scenario %s: the program ran %u of %u ticks (ended in %d, quarter %d, cash %.0f)\n",
                     s.name.c_str(), ticksRun, s.ticks, int(game.year), int(game.quarter), double(game.cash));
        return 1;
    }
    return compareOrStore(s, endRecord);
}
