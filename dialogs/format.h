// The four number formats through which figures reach dialog items and the main window: money in
// thousands, plain whole numbers, padded integers and whole dollars.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Text sizes, terminator included, large enough for any value of the argument's type: the largest
// float in thousands with its commas, parentheses and dollar sign; any 32-bit integer.
constexpr int THOUSANDS_TEXT_SIZE = 64;
constexpr int WHOLE_TEXT_SIZE = 48;
constexpr int PADDED_INTEGER_SIZE = 12;
constexpr int DOLLARS_TEXT_SIZE = 16;

// Money in thousands: "1,235", "$1,235" with the dollar flag, "(1,235)" when negative (never a
// dollar sign then). Sets the text of the dialog item.
void formatThousands(float value, HWND dialog, int itemId, int16_t dollarFlag);

// The value rounded to a whole number, with its minus sign, no separators.
void formatWhole(float value, HWND dialog, int itemId);

// The value in decimal, left-justified and padded with blanks to eight columns. `buffer` holds at
// least PADDED_INTEGER_SIZE characters.
void formatPaddedInteger(int32_t value, char* buffer);

// Whole dollars: "$1,234,567", "(5)" when negative. `buffer` holds at least DOLLARS_TEXT_SIZE
// characters.
void formatDollars(int32_t value, char* buffer);

// The texts the two item formatters set, for callers that draw them themselves. `out` holds at
// least THOUSANDS_TEXT_SIZE / WHOLE_TEXT_SIZE characters.
void thousandsText(float value, int16_t dollarFlag, char* out);
void wholeText(float value, char* out);
