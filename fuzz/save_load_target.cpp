// Fuzz target of loading a saved game as the File commands do it: any bytes as a ".QUB" file. An
// accepted file keeps the promises of an accepted save and is loaded without a word; a refused
// one leaves the running game byte for byte as it was and is told in exactly one message.
#include <cstring>
#include <string>

#include "files/save_check.h"
#include "files/saved_games.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/save_promises.h"
#include "platform/win16.h"
#include "shell/globals.h"
#include "sim/game_state.h"

namespace {

// A main window with the real menu, as the File commands need, and a player who reads and
// confirms every message box.
HWND harnessWindow() {
    static const HWND window = [] {
        HWND made = harnessMainWindow("FUZZSAVE", "MENU_MAIN");
        app().mainWindow = made;
        return made;
    }();
    return window;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HWND window = harnessWindow();
    GameState checked;
    const char* refusal = checkSaveFile(data, (long)size, checked);

    writeFileBytes("fuzz.QUB", data, size);
    initGameState();
    std::strcpy(game.companyName, "The Running Game");
    uint8_t before[SAVE_FILE_SIZE];
    encodeGameState(game, before);
    messagesRead.shown = 0;
    OFSTRUCT record;
    char name[DIALOG_FILE_NAME_SIZE] = "fuzz.QUB";
    int16_t loaded = loadGame(0, window, &record, name, 0);
    uint8_t after[SAVE_FILE_SIZE];
    encodeGameState(game, after);

    require((loaded == 1) == (refusal == nullptr), "the load takes exactly the files the check accepts");
    if (loaded) {
        require(messagesRead.shown == 0, "an accepted file is loaded without a message");
        checkAcceptedSave(data, game);
    } else {
        require(std::memcmp(before, after, SAVE_FILE_SIZE) == 0, "a refused file leaves the running game as it was");
        require(messagesRead.shown == 1, "a refused file is told in one message");
        char expected[256];
        std::snprintf(expected, sizeof expected, refusal, "fuzz.QUB");
        require(messagesRead.last == expected, "the message says why: " + messagesRead.last);
    }
    return 0;
}

void writeSeeds(const std::string& corpus, const std::string&) {
    harnessWindow();
    Bytes bytes(SAVE_FILE_SIZE);
    initGameState();
    encodeGameState(game, bytes.data());
    writeSeed(corpus, "new-game.QUB", bytes);

    // A company in 1950 on its third floor with one office of each kind and a fire out on it.
    std::strcpy(game.companyName, "Seed Holdings");
    game.year = 1950;
    game.topFloor = 2;
    game.currentFloor = 2;
    std::memcpy(game.floorLabel, " 3", 2);
    for (int kind = 0; kind < 4; ++kind) {
        game.offices[2][kind] = OfficeSlot{1, (int16_t)kind, 0, 0};
        game.staffCount[kind] = 1.0f;
    }
    game.fireFloor = 2;
    game.fireSlots[0][0] = 7;
    game.isPublic = 1;
    game.profitableYears = 4;
    encodeGameState(game, bytes.data());
    writeSeed(corpus, "offices-and-fire.QUB", bytes);

    Bytes shorter(bytes.begin(), bytes.end() - 1);
    writeSeed(corpus, "one-byte-short.QUB", shorter);
    Bytes longer = bytes;
    longer.push_back(0);
    writeSeed(corpus, "one-byte-long.QUB", longer);
    writeSeed(corpus, "empty.QUB", {});
}
