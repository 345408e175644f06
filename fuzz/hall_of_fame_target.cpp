// Fuzz target of the hall of fame: any bytes as "QUBPEN" are read, a company is entered, and the
// table is written and read back. Every field stays terminated within its size, the company
// gains at most one row (and in a table sorted from the highest value down stands no more often
// than before, or once), and what is written reads back whole.
#include <cstring>
#include <string>

#include "files/hall_of_fame.h"
#include "fuzz/fuzz_support.h"

namespace {

bool terminated(const HallOfFame& table) {
    for (int row = 0; row < HALL_OF_FAME_ROWS; ++row)
        if (!std::memchr(table.entryNames[row], 0, HALL_NAME_SIZE) ||
            !std::memchr(table.entryValues[row], 0, HALL_VALUE_SIZE))
            return false;
    return true;
}

// Rows from the highest value down, as the program writes them; a damaged file may be in any order.
bool sorted(const HallOfFame& table) {
    for (int row = 1; row < HALL_OF_FAME_ROWS; ++row)
        if (hallRowValue(table.entryValues[row]) > hallRowValue(table.entryValues[row - 1])) return false;
    return true;
}

int rowsNamed(const HallOfFame& table, const char* name) {
    int count = 0;
    for (const auto& row : table.entryNames) count += std::strcmp(row, name) == 0;
    return count;
}

// The values a company may bring: nothing, a middling fortune, a ruin, the largest float and one
// too wide for its field.
const float VALUES[] = {0.0f, 4.0e7f, -1.0e30f, 3.4e38f, 1.0e16f};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    scratchDirectory();
    writeFileBytes(HALL_OF_FAME_FILE, data, size);
    std::memset(&hallOfFame, 0, sizeof hallOfFame);
    OFSTRUCT record;
    require(readHallOfFame(&record, HALL_OF_FAME_FILE) == 1, "a file that is there is read");
    require(terminated(hallOfFame), "every field read ends within its size");

    // The company is a newcomer, or (for inputs of odd length) the company of the first row.
    char company[HALL_NAME_SIZE] = "Fuzzed Company";
    if (size % 2) std::memcpy(company, hallOfFame.entryNames[0], HALL_NAME_SIZE);
    int before = rowsNamed(hallOfFame, company);
    bool wasSorted = sorted(hallOfFame);
    enterHallOfFame(hallOfFame, company, VALUES[size % 5]);
    require(terminated(hallOfFame), "every field entered ends within its size");
    int after = rowsNamed(hallOfFame, company);
    require(after <= before + 1, "the company gains at most one row");
    require(!wasSorted || after <= (before > 1 ? before : 1), "in a sorted table the company stands once");

    uint8_t expected[HALL_OF_FAME_SIZE];
    encodeHallOfFame(hallOfFame, expected);
    require(writeHallOfFame(&record, HALL_OF_FAME_FILE) == 1, "the table is written");
    Bytes written = readFileBytes(HALL_OF_FAME_FILE);
    require(written.size() == HALL_OF_FAME_SIZE && std::memcmp(written.data(), expected, HALL_OF_FAME_SIZE) == 0,
            "the file holds the table's 722 bytes");
    HallOfFame entered = hallOfFame;
    std::memset(&hallOfFame, 0, sizeof hallOfFame);
    require(readHallOfFame(&record, HALL_OF_FAME_FILE) == 1, "the written table is read");
    require(std::memcmp(&entered, &hallOfFame, sizeof hallOfFame) == 0, "the table reads back as written");
    return 0;
}

void writeSeeds(const std::string& corpus, const std::string&) {
    HallOfFame table;
    std::memset(&table, 0, sizeof table);
    table.filled = 1;
    const char* names[] = {"UnNatural Toys", "Format Computers", "Sketchy Motors", "Format Computers"};
    const char* values[] = {"51264       ", "45721       ", "43098       ", "28099       "};
    for (int row = 0; row < 4; ++row) {
        std::strcpy(table.entryNames[row], names[row]);
        std::strcpy(table.entryValues[row], values[row]);
    }
    for (int row = 4; row < HALL_OF_FAME_ROWS; ++row) std::strcpy(table.entryValues[row], "0");
    enterHallOfFame(table, "Seed Company", 44000000.0f);
    Bytes bytes(HALL_OF_FAME_SIZE);
    encodeHallOfFame(table, bytes.data());
    writeSeed(corpus, "table", bytes);
    writeSeed(corpus, "first-rows", Bytes(bytes.begin(), bytes.begin() + 100));
    Bytes unterminated = bytes;
    std::memset(unterminated.data() + 2, 'X', HALL_NAME_SIZE * 2);
    std::memcpy(unterminated.data() + 2 + HALL_OF_FAME_ROWS * HALL_NAME_SIZE, "1e300 -nan 12345678901234", 25);
    writeSeed(corpus, "unterminated", unterminated);
    writeSeed(corpus, "empty", {});
}
