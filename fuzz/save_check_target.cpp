// Fuzz target of the examination of a saved game, without the File commands around it: any bytes
// are checked; an accepted file keeps the promises of an accepted save, a refused one is refused
// for its size or for damage, and the check decides the same way on the same bytes every time.
#include <cstring>
#include <string>

#include "files/save_check.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/save_promises.h"
#include "sim/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameState loaded;
    std::memset(&loaded, 0x5A, sizeof loaded);
    const char* refusal = checkSaveFile(data, (long)size, loaded);
    if (refusal == nullptr) {
        checkAcceptedSave(data, loaded);
        return 0;
    }
    std::string why = refusal;
    require(why == "Not A Game File %s" || why == "Damaged Game File %s", "a refusal names its reason");
    require((size == SAVE_FILE_SIZE) == (why == "Damaged Game File %s"), "only a whole file is called damaged");
    GameState again;
    require(checkSaveFile(data, (long)size, again) == refusal, "the check decides the same way again");
    return 0;
}

void writeSeeds(const std::string& corpus, const std::string&) {
    Bytes bytes(SAVE_FILE_SIZE);
    initGameState();
    encodeGameState(game, bytes.data());
    writeSeed(corpus, "new-game.QUB", bytes);
    // The last quarter of the year at the top of a full tower, the fire out on the top floor.
    game.year = 1991;
    game.quarter = 4;
    game.topFloor = FLOOR_COUNT - 1;
    game.currentFloor = FLOOR_COUNT - 1;
    std::memcpy(game.floorLabel, "18", 2);
    for (int slot = 0; slot < SLOTS_PER_FLOOR; ++slot)
        game.offices[FLOOR_COUNT - 1][slot] = OfficeSlot{3, (int16_t)(slot % 4), 39, (int16_t)(slot == 0)};
    for (int kind = 0; kind < 4; ++kind) game.staffCount[kind] = 4.0f;
    game.fireFloor = FLOOR_COUNT - 1;
    game.fireSlots[3][1] = 5;
    encodeGameState(game, bytes.data());
    writeSeed(corpus, "full-tower.QUB", bytes);
}
