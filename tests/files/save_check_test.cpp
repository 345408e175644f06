// Examining a save file before it replaces the running game: a hand-made file of the right
// layout passes, and every size or field that could index or bound something wrongly is refused.
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "files/save_check.h"
#include "tests/files/save_bytes.h"
#include "tests/support/record_fields.h"

namespace {

using namespace save_offsets;

// A company of five floors, shown on the third, with one seller on floor 2 and one shipper on
// floor 4, laid out byte by byte.
std::vector<uint8_t> handMadeFile() {
    // Floors count from 0, so a top floor of 4 means five floors, and current floor 2 gets the
    // label " 3". The label has to match the floor, or the check refuses the file.
    std::vector<uint8_t> b = handMadeFrame("Acme Widgets", "ACME", 1950, 3, 4, 2, 2, 3);
    putText(b, PRODUCT, "Widget");
    // Slot 5 of floor 2 starts at byte 864 + 128*2 + 8*5 = 1160. putOffice also raises the staff
    // count of kind 1 to 1, which keeps the counts equal to the offices present.
    putOffice(b, 2, 5, 2, 1);
    putOffice(b, 4, 15, 3, 3);
    // 39 is the highest tick count known to pass here; the table of damages below has 40 refused.
    put16(b, slot(4, 15, 2), 39);
    put16(b, WORKERS_ON_JOB, 1);
    putFloat(b, CAPITAL, 1000000.0f);
    putFloat(b, COMPANY_VALUE, 2500000.0f);
    return b;
}

TEST(SaveCheck, AHandMadeFileLaidOutByteByBytePasses) {
    std::vector<uint8_t> b = handMadeFile();
    GameState loaded;
    ASSERT_EQ(checkSaveFile(b.data(), (long)b.size(), loaded), nullptr);
    EXPECT_STREQ(loaded.companyName, "Acme Widgets");
    EXPECT_STREQ(loaded.stockSymbol, "ACME");
    testsupport::expectFields(loaded, "year=1950 topFloor=4 currentFloor=2 offices[2][5].furnishing=2 "
                                      "offices[2][5].kind=1 offices[4][15].animationTicks=39 companyValue=2500000");
}

TEST(SaveCheck, AFreshGameAndABurningFloorPass) {
    initGameState();
    uint8_t bytes[SAVE_FILE_SIZE];
    encodeGameState(game, bytes);
    GameState loaded;
    EXPECT_EQ(checkSaveFile(bytes, SAVE_FILE_SIZE, loaded), nullptr);

    std::vector<uint8_t> b = handMadeFile();
    put16(b, FIRE_FLOOR, 3);
    // These fire states are accepted. The damages below cover refused ones around them: -1, 3, 6
    // and 8.
    const int states[] = {0, 1, 2, 5, 7};
    for (int cell = 0; cell < 64; ++cell) put16(b, FIRE_SLOTS + 2 * cell, states[cell % 5]);
    EXPECT_EQ(checkSaveFile(b.data(), (long)b.size(), loaded), nullptr);
    b[FLOOR_LABEL] = '1';  // floor 10 ...
    b[FLOOR_LABEL + 1] = '0';
    // 17 is the last floor a building may have, and the label "10" belongs to floor index 9, so
    // this tries the upper bound and a label of two digits together.
    put16(b, TOP_FLOOR, 17);
    put16(b, CURRENT_FLOOR, 9);
    EXPECT_EQ(checkSaveFile(b.data(), (long)b.size(), loaded), nullptr);
}

TEST(SaveCheck, WrongSizesAreRefused) {
    std::vector<uint8_t> b = handMadeFile();
    // The extra byte gives the buffer SAVE_FILE_SIZE + 1 bytes, so the longest size tried below
    // still lies inside it. The shorter sizes describe a prefix of the same buffer.
    b.push_back(0);
    GameState loaded;
    for (long size : {0L, 1L, 765L, (long)SAVE_FILE_SIZE - 1, (long)SAVE_FILE_SIZE + 1})
        EXPECT_STREQ(checkSaveFile(b.data(), size, loaded), "Not A Game File %s") << size;
}

TEST(SaveCheck, EveryFieldThatIndexesOrBoundsSomethingIsChecked) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // An entry breaks one rule and leaves the others intact where they could interfere. Current
    // floor 5 above top floor 4, for instance, also gets the label '6', so that a label mismatch
    // cannot be what refuses it. The staff counts are moved in both directions against the single
    // office of kinds 1 and 3.
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    } cases[] = {
        {"topFloor 18", [](auto& b) { put16(b, TOP_FLOOR, 18); }},
        {"topFloor -1", [](auto& b) { put16(b, TOP_FLOOR, -1); }},
        {"currentFloor above topFloor", [](auto& b) { put16(b, CURRENT_FLOOR, 5); b[FLOOR_LABEL + 1] = '6'; }},
        {"currentFloor -1", [](auto& b) { put16(b, CURRENT_FLOOR, -1); }},
        {"quarter 0", [](auto& b) { put16(b, QUARTER, 0); }},
        {"quarter 6", [](auto& b) { put16(b, QUARTER, 6); }},
        {"speedLevel 4", [](auto& b) { put16(b, SPEED, 4); }},
        {"speedLevel -1", [](auto& b) { put16(b, SPEED, -1); }},
        {"furnishing 4", [](auto& b) { put16(b, slot(2, 5, 0), 4); }},
        {"furnishing -1", [](auto& b) { put16(b, slot(0, 0, 0), -1); }},
        {"kind 4 of an office", [](auto& b) { put16(b, slot(2, 5, 1), 4); }},
        {"kind 9 of an empty slot", [](auto& b) { put16(b, slot(17, 15, 1), 9); }},
        {"animationTicks 40", [](auto& b) { put16(b, slot(4, 15, 2), 40); }},
        {"fireFloor 18", [](auto& b) { put16(b, FIRE_FLOOR, 18); }},
        {"fireFloor -2", [](auto& b) { put16(b, FIRE_FLOOR, -2); }},
        {"fireFloor above topFloor", [](auto& b) { put16(b, FIRE_FLOOR, 5); }},
        {"fire state 6", [](auto& b) { put16(b, FIRE_FLOOR, 1); put16(b, FIRE_SLOTS + 2 * 63, 6); }},
        {"fire state 3", [](auto& b) { put16(b, FIRE_SLOTS, 3); }},
        {"fire state -1", [](auto& b) { put16(b, FIRE_SLOTS + 20, -1); }},
        {"fire state 8", [](auto& b) { put16(b, FIRE_SLOTS + 2, 8); }},
        {"floorLabel of another floor", [](auto& b) { b[FLOOR_LABEL + 1] = '4'; }},
        {"floorLabel unpadded", [](auto& b) { b[FLOOR_LABEL] = '3'; b[FLOOR_LABEL + 1] = 0; }},
        {"staffCount above the offices", [](auto& b) { putFloat(b, STAFF_COUNT, 1.0f); }},
        {"staffCount below the offices", [](auto& b) { putFloat(b, STAFF_COUNT + 4, 0.0f); }},
        {"staffCount fractional", [](auto& b) { putFloat(b, STAFF_COUNT + 12, 1.5f); }},
        {"companyValue NaN", [nan](auto& b) { putFloat(b, COMPANY_VALUE, nan); }},
        {"cash infinite", [inf](auto& b) { putFloat(b, CASH, -inf); }},
        {"companyName without terminator", [](auto& b) { std::fill(b.begin(), b.begin() + 255, 'x'); }},
        {"year 0", [](auto& b) { put32(b, YEAR, 0); }},
    };
    for (const Case& c : cases) {
        // A fresh file for each case keeps damages from piling up, so a refusal can come only from
        // the case named.
        std::vector<uint8_t> b = handMadeFile();
        c.damage(b);
        GameState loaded;
        // The checker returns the message with its %s still open; the caller puts the file name
        // in.
        EXPECT_STREQ(checkSaveFile(b.data(), (long)b.size(), loaded), "Damaged Game File %s") << c.what;
    }
}

}  // namespace
