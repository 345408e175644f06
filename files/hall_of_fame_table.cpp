// The hall-of-fame table itself: its file bytes, reading and writing "QUBPEN", and entering a
// company into the sorted rows.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "files/hall_of_fame.h"
#include "platform/win16.h"

HallOfFame hallOfFame;

namespace {

constexpr int NAMES_OFFSET = 2;
constexpr int VALUES_OFFSET = NAMES_OFFSET + HALL_OF_FAME_ROWS * HALL_NAME_SIZE;
static_assert(VALUES_OFFSET + HALL_OF_FAME_ROWS * HALL_VALUE_SIZE == HALL_OF_FAME_SIZE);

// Copies text into a field of `size` bytes, cut so that no UTF-8 character is split and the
// terminator always fits.
void copyField(char* field, int size, const char* text) {
    int length = 0;
    while (text[length] && length < size - 1) ++length;
    if (text[length]) length = (int)(AnsiPrev(text, text + length + 1) - text);
    std::memcpy(field, text, (size_t)length);
    field[length] = 0;
}

// The value in thousands as "%-12.0f"; a value too wide for its field keeps its worth in the
// exponent form, which reads back the same way.
void writeRowValue(char* field, float dollars) {
    char text[64];
    std::snprintf(text, sizeof text, "%-12.0f", (double)(dollars / 1000.0f));
    if (std::strlen(text) >= (size_t)HALL_VALUE_SIZE)
        std::snprintf(text, sizeof text, "%.6e", (double)(dollars / 1000.0f));
    copyField(field, HALL_VALUE_SIZE, text);
}

}  // namespace

void encodeHallOfFame(const HallOfFame& table, uint8_t out[HALL_OF_FAME_SIZE]) {
    out[0] = (uint8_t)(table.filled & 0xFF);
    out[1] = (uint8_t)(((uint16_t)table.filled >> 8) & 0xFF);
    std::memcpy(out + NAMES_OFFSET, table.entryNames, sizeof table.entryNames);
    std::memcpy(out + VALUES_OFFSET, table.entryValues, sizeof table.entryValues);
}

// The bytes read lie over the table as it stands, so a short file replaces only its first part.
void decodeHallOfFame(const uint8_t* bytes, long size, HallOfFame& table) {
    uint8_t image[HALL_OF_FAME_SIZE];
    encodeHallOfFame(table, image);
    if (size > HALL_OF_FAME_SIZE) size = HALL_OF_FAME_SIZE;
    if (size > 0) std::memcpy(image, bytes, (size_t)size);
    table.filled = (int16_t)(uint16_t)(image[0] | (image[1] << 8));
    std::memcpy(table.entryNames, image + NAMES_OFFSET, sizeof table.entryNames);
    std::memcpy(table.entryValues, image + VALUES_OFFSET, sizeof table.entryValues);
    for (int row = 0; row < HALL_OF_FAME_ROWS; ++row) {
        table.entryNames[row][HALL_NAME_SIZE - 1] = 0;
        table.entryValues[row][HALL_VALUE_SIZE - 1] = 0;
    }
}

// A text that is no number reads as 0, as strtod makes it; one that reads as infinite or not a
// number also counts 0, so that the rows stay comparable.
float hallRowValue(const char* valueText) {
    char text[HALL_VALUE_SIZE];
    copyField(text, HALL_VALUE_SIZE, valueText);
    double value = std::strtod(text, nullptr) * 1000.0;
    return std::fabs(value) <= FLT_MAX ? (float)value : 0.0f;
}

int16_t readHallOfFame(OFSTRUCT* record, const char* fileName) {
    if (OpenFile(fileName, record, OF_PARSE) == HFILE_ERROR) return 0;
    HFILE file = OpenFile(nullptr, record, OF_REOPEN | OF_READ);
    if (file == HFILE_ERROR) return 0;
    uint8_t bytes[HALL_OF_FAME_SIZE];
    UINT got = _lread(file, bytes, sizeof bytes);
    _lclose(file);
    if (got != (UINT)HFILE_ERROR) decodeHallOfFame(bytes, (long)got, hallOfFame);
    return 1;
}

int16_t writeHallOfFame(OFSTRUCT* record, const char* fileName) {
    if (OpenFile(fileName, record, OF_PARSE) == HFILE_ERROR) return 0;
    uint8_t bytes[HALL_OF_FAME_SIZE];
    encodeHallOfFame(hallOfFame, bytes);
    return writeFileReplacing(record->szPathName, bytes, sizeof bytes) ? 1 : 0;
}

// The carried entry takes every row worth no more than it, pushing that row's entry on down, and
// the walk stops at the row that held the company, so that it stands in the table once.
void enterHallOfFame(HallOfFame& table, const char* companyName, float companyValue) {
    char company[HALL_NAME_SIZE];
    copyField(company, HALL_NAME_SIZE, companyName);
    float carriedValue = companyValue;
    char carriedName[HALL_NAME_SIZE];
    std::memcpy(carriedName, company, sizeof carriedName);
    for (int row = 0; row < HALL_OF_FAME_ROWS; ++row) {
        float rowValue = hallRowValue(table.entryValues[row]);
        char oldName[HALL_NAME_SIZE];
        copyField(oldName, HALL_NAME_SIZE, table.entryNames[row]);
        if (!(rowValue > carriedValue)) {
            writeRowValue(table.entryValues[row], carriedValue);
            copyField(table.entryNames[row], HALL_NAME_SIZE, carriedName);
            carriedValue = rowValue;
            std::memcpy(carriedName, oldName, sizeof carriedName);
        }
        if (std::strcmp(oldName, company) == 0) break;
    }
}
