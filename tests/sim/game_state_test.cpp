// The game record: its file layout, the field table's round trip and checks, the new-game state,
// and the random generator's sequence.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "sim/game_state.h"
#include "sim/random.h"
#include "tests/support/record_fields.h"

namespace {

// A record with every byte set to a pattern, as a previous game might leave it.
void dirty(GameState& state) {
    // Seven is odd, so the pattern runs through all 256 byte values before it repeats: 3, 10, 17
    // and so on, with byte 36 at 255 and byte 37 wrapping to 6. Neighbouring bytes differ, so a
    // field left untouched or shifted by a byte can be told apart.
    auto* bytes = reinterpret_cast<uint8_t*>(&state);
    for (int i = 0; i < SAVE_FILE_SIZE; ++i) bytes[i] = uint8_t(i * 7 + 3);
}

// Puts the number together from its bytes, lowest first, whatever the byte order of the machine:
// 04 03 02 01 gives 0x01020304. The casts come before the shifts because a top byte of 0x80 or
// more would not fit a signed int once shifted by 24.
int32_t fileInt32(const uint8_t* file, int offset) {
    return int32_t(uint32_t(file[offset]) | uint32_t(file[offset + 1]) << 8 | uint32_t(file[offset + 2]) << 16 |
                   uint32_t(file[offset + 3]) << 24);
}

// The bytes FE FF give 0xFFFE, which the cast turns into -2.
int16_t fileInt16(const uint8_t* file, int offset) { return int16_t(file[offset] | file[offset + 1] << 8); }

}  // namespace

TEST(GameStateLayout, FieldTableCoversEveryByteOnceInFileOrder) {
    // Each field must begin exactly where the one before it ended, which rules out gaps, overlaps
    // and fields out of order; ending at SAVE_FILE_SIZE rules out a missing tail.
    int next = 0;
    for (const FieldInfo& f : gameStateFields()) {
        EXPECT_EQ(f.offset, next) << f.name;
        next = f.offset + f.count * fieldTypeSize(f.type);
    }
    EXPECT_EQ(next, SAVE_FILE_SIZE);
}

TEST(GameStateLayout, NamedOffsetsLandOnTheirFileBytes) {
    GameState state{};
    // Each byte of the value is different, so a swapped byte order shows as well as a wrong
    // offset.
    state.year = 0x01020304;
    state.offices[17][15].embezzler = 0x0506;
    state.fireFloor = -2;
    state.cash = 1.5f;
    uint8_t file[SAVE_FILE_SIZE];
    encodeGameState(state, file);
    EXPECT_EQ(fileInt32(file, 766), 0x01020304);
    EXPECT_EQ(fileInt16(file, 3166), 0x0506);
    EXPECT_EQ(fileInt16(file, 3638), -2);
    uint32_t bits = uint32_t(fileInt32(file, 3274));
    float cash;
    // The bits are copied, not converted, to read the real exactly as stored; 1.5 has an exact
    // binary form, so plain equality holds.
    std::memcpy(&cash, &bits, 4);
    EXPECT_EQ(cash, 1.5f);
}

TEST(GameStateLayout, NewGameRoundTripsByteForByteIncludingBytesBehindTerminators) {
    dirty(game);
    initGameState();
    std::strcpy(game.companyName, "ACME");  // the old bytes after the terminator stay
    uint8_t file[SAVE_FILE_SIZE];
    encodeGameState(game, file);
    // The encoded file must equal the record's own memory, so the layout in memory is the layout
    // of the file, including the bytes that a new game leaves alone.
    EXPECT_EQ(std::memcmp(file, &game, SAVE_FILE_SIZE), 0);
    GameState back;
    dirty(back);
    // Filling the target with one value makes a byte that decoding fails to write stand out in the
    // comparisons below.
    std::memset(&back, 0xEE, sizeof back);
    decodeGameState(file, back);
    EXPECT_TRUE(differingGameStateFields(game, back).empty());
    EXPECT_EQ(std::memcmp(&back, &game, SAVE_FILE_SIZE), 0);
}

TEST(GameStateFields, DifferencesAreNamedPerElement) {
    GameState a{}, b{};
    b.offices[3][5].kind = 2;
    b.staffCount[2] = 1;
    b.fireSlots[15][3] = 7;
    b.reserved3448[7] = 1;
    b.year = 1950;
    // The names come in file order, not in the order of the changes: year was changed last but is
    // listed first. Array elements carry their indexes, while a reserved block is named as a whole
    // though only its byte 7 differs.
    EXPECT_EQ(differingGameStateFields(a, b),
              (std::vector<std::string>{"year", "offices[3][5].kind", "staffCount[2]", "reserved3448",
                                        "fireSlots[15][3]"}));
}

TEST(GameStateFields, LoadChecksFlagIndexesOutOfRangeAndNonFiniteReals) {
    // Fields that a new game does not name still hold the byte pattern, and the check must accept
    // them; the unspoilt record passes before any case is tried.
    dirty(game);
    initGameState();
    std::strcpy(game.companyName, "ACME");
    EXPECT_TRUE(invalidGameStateFields(game).empty());

    struct Case {
        const char* expected;
        void (*spoil)(GameState&);
    };
    const Case cases[] = {
        {"topFloor", [](GameState& s) { s.topFloor = 18; }},
        {"currentFloor", [](GameState& s) { s.currentFloor = -1; }},
        {"currentFloor", [](GameState& s) { s.topFloor = 2; s.currentFloor = 3; }},
        {"fireFloor", [](GameState& s) { s.fireFloor = -2; }},
        {"fireFloor", [](GameState& s) { s.fireFloor = 1; }},
        {"speedLevel", [](GameState& s) { s.speedLevel = 4; }},
        {"quarter", [](GameState& s) { s.quarter = 0; }},
        {"year", [](GameState& s) { s.year = 1900; }},
        {"offices[2][3].furnishing", [](GameState& s) { s.offices[2][3].furnishing = 4; }},
        {"offices[17][15].kind", [](GameState& s) { s.offices[17][15].kind = -1; }},
        {"offices[0][0].animationTicks", [](GameState& s) { s.offices[0][0].animationTicks = 40; }},
        {"fireSlots[4][2]", [](GameState& s) { s.fireSlots[4][2] = 8; }},
        {"fireSlots[0][1]", [](GameState& s) { s.fireSlots[0][1] = 6; }},
        {"stockSymbol", [](GameState& s) { std::memset(s.stockSymbol, 'A', sizeof s.stockSymbol); }},
        {"cash", [](GameState& s) { s.cash = std::numeric_limits<float>::quiet_NaN(); }},
        {"staffCount[1]", [](GameState& s) { s.staffCount[1] = std::numeric_limits<float>::infinity(); }},
    };
    for (const Case& c : cases) {
        // Every case spoils its own copy, and the result must be exactly one name, so a check that
        // also reports a healthy field fails. For example, fireFloor 1 is refused because only
        // floor 0 is built, while -1 would mean no fire.
        GameState spoilt = game;
        c.spoil(spoilt);
        EXPECT_EQ(invalidGameStateFields(spoilt), std::vector<std::string>{c.expected}) << c.expected;
    }
}

TEST(NewGame, ResetsADirtyRecordAndLeavesUnnamedFieldsAlone) {
    dirty(game);
    // Plans far from the defaults are put in place first. Shares worked out from these old plans,
    // before the reset, would miss the 16.67 percent expected below.
    game.embezzlerCount = 7;
    game.offices[4][4].embezzler = 1;
    game.salesEffort = 90;
    game.channelOutside = 1;
    game.managementPay = 25;
    const GameState before = game;
    initGameState();

    EXPECT_EQ(+game.embezzlerCount, 0);
    for (auto& floor : game.offices)
        for (auto& slot : floor) {
            EXPECT_EQ(slot.embezzler, 0);
            EXPECT_EQ(slot.furnishing, 0);
        }
    EXPECT_NEAR(+game.publicRelationsShare, 16.666667f, 1e-5);
    EXPECT_NEAR(+game.marketResearchShare, 16.666667f, 1e-5);
    EXPECT_NEAR(+game.salesShare, 16.666667f, 1e-5);
    EXPECT_EQ(+game.companyName[0], 0);
    EXPECT_EQ(std::memcmp(game.floorLabel, " 1", 2), 0);
    testsupport::expectFields(game, "sellerPayRate=30 channelReach=10 staffQuality=0 year=1901 quarter=1 "
                                    "speedLevel=1 fireFloor=-1 capital=1000000 priceIndex=1 marketAwareness=1 "
                                    "grossMargin=40 stockFinancing=1 homeFinancing=0 salesRecorded=1");

    // Fields a new game does not name keep what they held, byte for byte.
    for (const char* name : {"primeRate", "recessionIndex", "warIndex", "inflationRate", "boomIndex", "orders",
                             "unitPrice", "image", "competition", "unitCost", "managementPayroll",
                             "accountsReceivable", "reserved765", "reserved3254", "reserved3448"}) {
        for (const FieldInfo& f : gameStateFields())
            if (std::string(f.name) == name) {
                // The raw bytes are compared because the pattern need not be a sensible number
                // when read as a real, and a NaN would not equal even itself.
                EXPECT_EQ(std::memcmp(reinterpret_cast<const uint8_t*>(&game) + f.offset,
                                      reinterpret_cast<const uint8_t*>(&before) + f.offset,
                                      f.count * fieldTypeSize(f.type)),
                          0)
                    << name;
            }
    }
    // Clearing the name writes only its first byte; the other 254 keep their old contents.
    EXPECT_EQ(std::memcmp(game.companyName + 1, before.companyName + 1, 254), 0);
}

TEST(Random, FollowsTheGeneratorSequence) {
    seedRandom(12345);
    // The bounds of 1 and 0 both leave 0 as the only answer. Each result depends on the state left
    // by the draws before it, so the numbers hold only in this order.
    const int ns[] = {10, 100, 32768, 1, 0, 7, 1000};
    const int expected[] = {4, 76, 10921, 0, 0, 2, 670};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(randomBelow(ns[i]), expected[i]) << "draw " << i;
    // The 15-bit numbers of the state 1: 346, 130, 10982 (randomBelow(32768) returns r itself).
    seedRandom(1);
    EXPECT_EQ(randomBelow(32768), 346);
    EXPECT_EQ(randomBelow(32768), 130);
    EXPECT_EQ(randomBelow(32768), 10982);
}

TEST(Random, ZeroGivesZeroAndEveryDrawStaysBelowItsBound) {
    seedRandom(99);
    // No number from 0 up lies below a bound of 0, so this case is settled as 0 and kept out of
    // the loop.
    EXPECT_EQ(randomBelow(0), 0);
    for (int i = 0; i < 10000; ++i) {
        // The bounds run from 1 to 300 and start over: draw 299 has the bound 300 and draw 300 the
        // bound 1.
        int n = 1 + i % 300;
        int r = randomBelow(n);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, n);
    }
}
