// The hall of fame: the twenty most valuable companies, kept in the 722-byte file "QUBPEN" in the
// current directory and shown in "DIALOG_QUB_PEN" when the player clicks the company's value.
#pragma once

#include <cstdint>

#include "platform/file_io.h"
#include "platform/types.h"

constexpr int HALL_OF_FAME_ROWS = 20;
constexpr int HALL_NAME_SIZE = 22;
constexpr int HALL_VALUE_SIZE = 14;
constexpr int HALL_OF_FAME_SIZE = 722;
constexpr const char* HALL_OF_FAME_FILE = "QUBPEN";

// The table as it stands in the file: a 16-bit little-endian flag, then twenty names, then twenty
// value texts (thousands of dollars, "%-12.0f"), each field NUL-terminated within its size.
struct HallOfFame {
    int16_t filled;
    char entryNames[HALL_OF_FAME_ROWS][HALL_NAME_SIZE];
    char entryValues[HALL_OF_FAME_ROWS][HALL_VALUE_SIZE];
};

extern HallOfFame hallOfFame;

// Each returns 1 on success, 0 when the file cannot be opened (read) or written (write).
int16_t readHallOfFame(OFSTRUCT* record, const char* fileName);
int16_t writeHallOfFame(OFSTRUCT* record, const char* fileName);

// Enters the running company, shows the table and writes it back (the view's value click).
void showHallOfFame(HINSTANCE instance, HWND window);

// The dialog procedure of "DIALOG_QUB_PEN": shows the table, closes after 20 s or at a click.
BOOL QUBPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The file bytes of the table and back; decoding cuts every field at its size so that a field
// without its terminator never runs into the next.
void encodeHallOfFame(const HallOfFame& table, uint8_t out[HALL_OF_FAME_SIZE]);
void decodeHallOfFame(const uint8_t* bytes, long size, HallOfFame& table);
// The value of one row's text in dollars: strtod of the text (cut at its field) times 1000.
float hallRowValue(const char* valueText);
// Enters a company with its value into the table in memory, as the click does.
void enterHallOfFame(HallOfFame& table, const char* companyName, float companyValue);
