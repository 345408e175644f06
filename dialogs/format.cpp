// The number formats of the dialogs and the main window. Rounding is printf's "%.0f": the exact
// binary value rounded to the nearest whole number, ties to even.
#include "dialogs/format.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/win16.h"

namespace {

// printf of "%-12.0lf" with the trailing blanks cut off.
std::string roundedDigits(double value) {
    char text[WHOLE_TEXT_SIZE + 320];  // room for any double, should one arrive
    std::snprintf(text, sizeof text, "%-12.0f", value);
    std::string digits(text);
    while (!digits.empty() && digits.back() == ' ') digits.pop_back();
    return digits;
}

// A comma in front of every complete group of three digits counted from the right.
std::string withCommas(const std::string& digits) {
    const int count = static_cast<int>(digits.size());
    if (count < 4) return digits;
    std::string grouped;
    const int lead = count - 3 * ((count - 1) / 3);
    grouped.append(digits, 0, lead);
    for (int at = lead; at < count; at += 3) {
        grouped.push_back(',');
        grouped.append(digits, at, 3);
    }
    return grouped;
}

std::string signedMoney(bool negative, bool dollar, const std::string& grouped) {
    if (negative) return "(" + grouped + ")";
    return dollar ? "$" + grouped : grouped;
}

void copyOut(const std::string& text, char* out, size_t size) {
    const size_t length = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
}

}  // namespace

// A small loss keeps its parentheses, "(0)", as statements mark any negative amount; a negative
// zero is zero and shows as "$0", never "$-0".
void thousandsText(float value, int16_t dollarFlag, char* out) {
    double quotient = static_cast<double>(value) / 1000.0;
    const bool negative = quotient < 0;
    if (negative) quotient = -quotient;
    if (quotient == 0.0) quotient = 0.0;
    copyOut(signedMoney(negative, dollarFlag != 0, withCommas(roundedDigits(quotient))), out, THOUSANDS_TEXT_SIZE);
}

// A figure that rounds to zero prints without a sign: "0", never "-0".
void wholeText(float value, char* out) {
    std::string digits = roundedDigits(static_cast<double>(value));
    if (digits == "-0") digits = "0";
    copyOut(digits, out, WHOLE_TEXT_SIZE);
}

void formatPaddedInteger(int32_t value, char* buffer) {
    std::snprintf(buffer, PADDED_INTEGER_SIZE, "%-8ld", static_cast<long>(value));
}

void formatDollars(int32_t value, char* buffer) {
    int64_t amount = value;  // wide enough for the magnitude of the smallest 32-bit value
    const bool negative = amount < 0;
    if (negative) amount = -amount;
    const std::string digits = std::to_string(amount);
    copyOut(signedMoney(negative, true, withCommas(digits)), buffer, DOLLARS_TEXT_SIZE);
}

void formatThousands(float value, HWND dialog, int itemId, int16_t dollarFlag) {
    char text[THOUSANDS_TEXT_SIZE];
    thousandsText(value, dollarFlag, text);
    SetDlgItemText(dialog, itemId, text);
}

void formatWhole(float value, HWND dialog, int itemId) {
    char text[WHOLE_TEXT_SIZE];
    wholeText(value, text);
    SetDlgItemText(dialog, itemId, text);
}
