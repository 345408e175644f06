// Examining a saved game: its size, the ranges of every field that indexes or bounds something
// (the field table's), and the rules that tie fields together.
#include "files/save_check.h"

#include <cstring>

namespace {

bool floorLabelMatches(const GameState& state) {
    int number = state.currentFloor + 1;
    char expected[2] = {number < 10 ? ' ' : (char)('0' + number / 10), (char)('0' + number % 10)};
    return std::memcmp(state.floorLabel, expected, 2) == 0;
}

bool staffMatchesOffices(const GameState& state) {
    int occupied[4] = {0, 0, 0, 0};
    for (const auto& floor : state.offices)
        for (const OfficeSlot& slot : floor)
            if (slot.furnishing != 0) ++occupied[slot.kind];
    for (int kind = 0; kind < 4; ++kind) {
        float count = state.staffCount[kind];
        if (count != (float)occupied[kind]) return false;
    }
    return true;
}

// The fire pictures are drawn for a state and the one after it: only these states exist.
bool fireStatesKnown(const GameState& state) {
    for (const auto& slot : state.fireSlots)
        for (int16_t cell : slot)
            if (cell != 0 && cell != 1 && cell != 2 && cell != 5 && cell != 7) return false;
    return true;
}

}  // namespace

// Runs on a record whose indexing fields are already in range, so the slot kinds can count.
bool saveFieldsAgree(const GameState& state) {
    return floorLabelMatches(state) && staffMatchesOffices(state) && fireStatesKnown(state);
}

const char* checkSaveFile(const uint8_t* bytes, long size, GameState& loaded) {
    if (size != SAVE_FILE_SIZE) return "Not A Game File %s";
    decodeGameState(bytes, loaded);
    if (!invalidGameStateFields(loaded).empty() || !saveFieldsAgree(loaded))
        return "Damaged Game File %s";
    return nullptr;
}
