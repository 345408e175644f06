// The hall of fame's table: entering a company, its 722 file bytes, and files that are damaged.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "files/hall_of_fame.h"
#include "tests/support/scratch_dir.h"

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// A filled table whose rows are given top down; rows not given are empty with value text "0".
HallOfFame makeTable(const Rows& rows) {
    // Every field of the result starts as zero bytes, so a copied text is terminated and the bytes
    // behind it are known. The memcmp checks further down compare whole tables and need that.
    HallOfFame table;
    std::memset(&table, 0, sizeof table);
    table.filled = 1;
    for (int row = 0; row < HALL_OF_FAME_ROWS; ++row) {
        std::string name = row < (int)rows.size() ? rows[row].first : "";
        std::string value = row < (int)rows.size() ? rows[row].second : "0";
        // At most HALL_NAME_SIZE - 1 bytes are copied, which leaves the last byte of the field at
        // the zero from the memset. A longer name is therefore cut but still ends inside its
        // field.
        std::memcpy(table.entryNames[row], name.c_str(), std::min(name.size(), size_t(HALL_NAME_SIZE - 1)));
        std::memcpy(table.entryValues[row], value.c_str(),
                    std::min(value.size(), size_t(HALL_VALUE_SIZE - 1)));
    }
    return table;
}

std::vector<std::string> names(const HallOfFame& table, int count) {
    std::vector<std::string> result;
    for (int row = 0; row < count; ++row) result.push_back(table.entryNames[row]);
    return result;
}

int rowsNamed(const HallOfFame& table, const std::string& name) {
    int count = 0;
    // The comparison reads each row as a C string up to its terminator, so a row counts when its
    // text matches, whatever bytes follow it.
    for (const auto& entry : table.entryNames) count += name == entry;
    return count;
}

const Rows THREE = {{"Alpha", "5000"}, {"Beta", "3000"}, {"Gamma", "1000"}};

TEST(HallOfFameEntry, TheSameCompanyTwiceStandsOnce) {
    // In thousands these are 3400, 3600, 3000 and 0.123. The first two fall between Alpha and
    // Beta, the third ties with Beta, and the last lands below Gamma, above the empty rows worth
    // 0. That one is stored as "0", so the second entry meets its own row at slightly less than
    // the value it brings.
    for (float value : {3400000.0f, 3600000.0f, 3000000.0f, 123.0f}) {
        HallOfFame table = makeTable(THREE);
        enterHallOfFame(table, "Acme", value);
        enterHallOfFame(table, "Acme", value);
        EXPECT_EQ(rowsNamed(table, "Acme"), 1) << value;
        EXPECT_EQ(rowsNamed(table, "Gamma"), 1) << value;
    }
}

TEST(HallOfFameEntry, PlacesAboveTheFirstRowWorthNoMoreAndShiftsTheRest) {
    HallOfFame table = makeTable(THREE);
    enterHallOfFame(table, "Acme", 3400000.0f);
    EXPECT_EQ(names(table, 5), (std::vector<std::string>{"Alpha", "Acme", "Beta", "Gamma", ""}));
    // 3,400,000 / 1000 gives the four characters 3400, and eight spaces pad them to twelve. With
    // the terminator that takes 13 of the field's 14 bytes.
    EXPECT_STREQ(table.entryValues[1], "3400        ");  // "%-12.0f" in thousands

    HallOfFame tie = makeTable(THREE);
    enterHallOfFame(tie, "Acme", 3000000.0f);  // a tie places the newcomer above
    EXPECT_EQ(names(tie, 4), (std::vector<std::string>{"Alpha", "Acme", "Beta", "Gamma"}));
}

TEST(HallOfFameEntry, AFallenValueKeepsTheEarlierHigherEntry) {
    HallOfFame table = makeTable(THREE);
    enterHallOfFame(table, "Acme", 4000000.0f);
    HallOfFame before = table;
    // Acme stands at 4000 above Beta. At 2000 it would belong below Beta, so a second row or an
    // overwritten value would show up in the comparison of the whole table.
    enterHallOfFame(table, "Acme", 2000000.0f);
    EXPECT_EQ(std::memcmp(&before, &table, sizeof table), 0);
}

TEST(HallOfFameEntry, ANegativeValueEntersOnlyAboveALowerOrEqualRow) {
    Rows full;
    // The rows run from 1000 down to 981, so a company worth -5 thousand finds no row it equals or
    // exceeds and the table must stay as it was.
    for (int row = 0; row < HALL_OF_FAME_ROWS; ++row)
        full.push_back({"Row" + std::to_string(row), std::to_string(1000 - row)});
    HallOfFame positive = makeTable(full);
    HallOfFame before = positive;
    enterHallOfFame(positive, "Broke", -5000.0f);
    EXPECT_EQ(std::memcmp(&before, &positive, sizeof positive), 0);

    // -5000 dollars is -5 thousand, a tie with this last row. The newcomer goes above a tie, and
    // the old row is pushed off the end of the twenty.
    full[19] = {"Sinking", "-5"};
    HallOfFame withLow = makeTable(full);
    enterHallOfFame(withLow, "Broke", -5000.0f);
    EXPECT_STREQ(withLow.entryNames[19], "Broke");
    EXPECT_STREQ(withLow.entryValues[19], "-5          ");
}

TEST(HallOfFameEntry, ANameStandingTwiceKeepsItsLowerRow) {
    HallOfFame table = makeTable({{"Alpha", "5000"}, {"Acme", "3000"}, {"Beta", "2000"},
                                  {"Acme", "1000"}});
    // At 4000 the entry belongs in row 2, where the 3000 Acme stands. That old row is used up, so
    // Beta stays third; had it moved down instead, the names would read Alpha, Acme, Acme, Beta.
    // The 1000 Acme further down is left alone.
    enterHallOfFame(table, "Acme", 4000000.0f);
    EXPECT_EQ(names(table, 5), (std::vector<std::string>{"Alpha", "Acme", "Beta", "Acme", ""}));
}

TEST(HallOfFameEntry, AValueTooWideForItsFieldIsKeptInExponentForm) {
    HallOfFame table = makeTable({});
    // 3.0e19 dollars is 3e16 thousands, which takes 17 digits, while the field holds 13 characters
    // and a terminator.
    enterHallOfFame(table, "Giant", 3.0e19f);
    EXPECT_LT(std::strlen(table.entryValues[0]), (size_t)HALL_VALUE_SIZE);
    // The shorter exponent text may lose digits, so the value read back is compared as a ratio
    // with a small tolerance instead of exactly.
    EXPECT_NEAR(hallRowValue(table.entryValues[0]) / 3.0e19f, 1.0f, 1e-5f);
}

TEST(HallOfFameEntry, ALongCompanyNameIsCutToItsFieldAndStillFoundAgain) {
    HallOfFame table = makeTable(THREE);
    // Forty characters become 21 in the table. The second entry has to be matched in its cut form;
    // compared at full length it would miss its own row and stand twice.
    std::string longName(40, 'L');
    enterHallOfFame(table, longName.c_str(), 4000000.0f);
    enterHallOfFame(table, longName.c_str(), 4000000.0f);
    EXPECT_EQ(rowsNamed(table, std::string(HALL_NAME_SIZE - 1, 'L')), 1);
}

TEST(HallOfFameBytes, LayoutAndRoundTrip) {
    HallOfFame table = makeTable(THREE);
    uint8_t bytes[HALL_OF_FAME_SIZE];
    encodeHallOfFame(table, bytes);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 0);
    // The filled mark takes 2 bytes, then come 20 names of 22 bytes, so the values start at 2 +
    // 440 = 442. Twenty values of 14 bytes end the file at 722.
    EXPECT_STREQ((const char*)bytes + 2 + 22, "Beta");
    EXPECT_STREQ((const char*)bytes + 442 + 2 * 14, "1000");
    HallOfFame back;
    // The target is filled with a value that the source table does not contain, so any byte
    // decoding leaves unwritten makes the memcmp fail.
    std::memset(&back, 0x77, sizeof back);
    decodeHallOfFame(bytes, HALL_OF_FAME_SIZE, back);
    EXPECT_EQ(std::memcmp(&back, &table, sizeof table), 0);
}

TEST(HallOfFameBytes, FieldsWithoutTerminatorsOrNumbersReadFieldByField) {
    uint8_t bytes[HALL_OF_FAME_SIZE];
    std::memset(bytes, 'A', sizeof bytes);  // no terminator anywhere, no number anywhere
    // Fourteen digits fill the field with no room for a terminator. Decoding gives up the last
    // one, so thirteen nines remain, and hallRowValue turns these thousands into dollars.
    std::memcpy(bytes + 442 + 14, "99999999999999", 14);  // a number running to the field's end
    // Four bytes are copied so that the text ends right after "nan"; otherwise it would run on
    // into the letters behind it. The next line does the same with six bytes.
    std::memcpy(bytes + 442 + 28, "nan\0", 4);
    std::memcpy(bytes + 442 + 42, "1e300\0", 6);
    HallOfFame table;
    decodeHallOfFame(bytes, sizeof bytes, table);
    for (int row = 0; row < HALL_OF_FAME_ROWS; ++row) {
        EXPECT_EQ(std::string(table.entryNames[row]), std::string(HALL_NAME_SIZE - 1, 'A'));
        EXPECT_LT(std::strlen(table.entryValues[row]), (size_t)HALL_VALUE_SIZE);
    }
    EXPECT_EQ(hallRowValue(table.entryValues[0]), 0.0f);
    EXPECT_FLOAT_EQ(hallRowValue(table.entryValues[1]), (float)(9999999999999.0 * 1000.0));  // cut at 13
    EXPECT_EQ(hallRowValue(table.entryValues[2]), 0.0f);
    EXPECT_EQ(hallRowValue(table.entryValues[3]), 0.0f);  // too large for a float

    // The first row reads as 0, so a company worth 1 thousand finds its place at the top.
    enterHallOfFame(table, "Acme", 1000.0f);
    EXPECT_EQ(rowsNamed(table, "Acme"), 1);
}

using HallOfFameFile = ScratchDir;

TEST_F(HallOfFameFile, WritesAndReadsTheFileInTheCurrentDirectory) {
    OFSTRUCT record;
    EXPECT_EQ(readHallOfFame(&record, HALL_OF_FAME_FILE), 0);
    hallOfFame = makeTable(THREE);
    EXPECT_EQ(writeHallOfFame(&record, HALL_OF_FAME_FILE), 1);
    std::vector<uint8_t> bytes = readBytes("QUBPEN");
    ASSERT_EQ(bytes.size(), (size_t)HALL_OF_FAME_SIZE);
    EXPECT_STREQ((const char*)bytes.data() + 2, "Alpha");

    HallOfFame written = hallOfFame;
    // The table in memory is wiped first, so the comparison after reading can succeed only with
    // what came from the file.
    std::memset(&hallOfFame, 0, sizeof hallOfFame);
    EXPECT_EQ(readHallOfFame(&record, HALL_OF_FAME_FILE), 1);
    EXPECT_EQ(std::memcmp(&hallOfFame, &written, sizeof written), 0);

    // A short file replaces only the first part of the table.
    writeBytes("QUBPEN", {1, 0, 'Z', 0});
    // The four bytes cover the filled mark and the name "Z" with its terminator. Row 2's name
    // starts at byte 24, beyond the end of the file, so Beta remains from the earlier read.
    EXPECT_EQ(readHallOfFame(&record, HALL_OF_FAME_FILE), 1);
    EXPECT_STREQ(hallOfFame.entryNames[0], "Z");
    EXPECT_STREQ(hallOfFame.entryNames[1], "Beta");
}

TEST_F(HallOfFameFile, AFailedWriteKeepsTheOldFile) {
    hallOfFame = makeTable(THREE);
    OFSTRUCT record;
    ASSERT_EQ(writeHallOfFame(&record, HALL_OF_FAME_FILE), 1);
    std::vector<uint8_t> old = readBytes("QUBPEN");
    enterHallOfFame(hallOfFame, "Acme", 9000000.0f);
    // 300 of the 722 bytes go through, so the write breaks off among the names, after part of the
    // new table has been written.
    filesFailWritesAfter(300);
    EXPECT_EQ(writeHallOfFame(&record, HALL_OF_FAME_FILE), 0);
    filesFailWritesAfter(-1);
    EXPECT_EQ(readBytes("QUBPEN"), old);
    // The directory must hold nothing but the old file, so a partly written helper file left
    // behind would be noticed here.
    EXPECT_EQ(entries(), std::vector<std::string>{"QUBPEN"});
}

}  // namespace
