// The four number formats, as one table of cases each: rounding, commas, parentheses and the
// dollar flag.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dialogs/format.h"

namespace {

// Checks four formatters by writing each value into a buffer of the formatter's own size constant
// and comparing the whole text. The tables concentrate on the edges: ties that round to even,
// values that round to zero, the point where a comma first appears, and the ends of the integer
// and float ranges.
struct ThousandsCase {
    float value;
    // Affects only figures that are not negative: -1234567 gives (1,235) with the flag or without
    // it.
    int16_t dollar;
    const char* text;
};

TEST(FormatThousands, RoundsGroupsAndMarksMoney) {
    const ThousandsCase cases[] = {
        {0.0f, 1, "$0"},
        {0.0f, 0, "0"},
        {1234567.0f, 1, "$1,235"},
        {999.0f, 0, "1"},
        {499.0f, 0, "0"},
        {500.0f, 0, "0"},          // 0.5 ties to even
        {1500.0f, 0, "2"},         // 1.5 ties to even
        {2500.0f, 0, "2"},         // 2.5 ties to even
        {-1234567.0f, 1, "(1,235)"},
        {-1234567.0f, 0, "(1,235)"},
        {-400.0f, 1, "(0)"},       // a small loss keeps its parentheses
        {-400.0f, 0, "(0)"},
        {-600.0f, 0, "(1)"},
        {3000000000.0f, 1, "$3,000,000"},
        {999499.0f, 0, "999"},
        {999500.0f, 0, "1,000"},   // 999.5 ties to even: 1000 gets its comma
        {123456789.0f, 0, "123,457"},
        {-0.0f, 1, "$0"},
    };
    for (const ThousandsCase& c : cases) {
        char text[THOUSANDS_TEXT_SIZE];
        thousandsText(c.value, c.dollar, text);
        EXPECT_STREQ(text, c.text) << "value " << c.value << " dollar " << c.dollar;
    }
}

TEST(FormatThousands, LargestFloatFitsTheBuffer) {
    char text[THOUSANDS_TEXT_SIZE];
    // Divided by 1000 this is about 3.4e35: 36 digits, 11 commas and two parentheses make 49
    // characters before the terminator.
    thousandsText(-3.4028235e38f, 1, text);
    const std::string shown(text);
    // Guards the front, back and substr calls below against a text that is too short.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), '(');
    EXPECT_EQ(shown.back(), ')');
    EXPECT_EQ(shown.substr(0, 5), "(340,");
    // Strictly less, because the terminating zero needs a place too.
    EXPECT_LT(shown.size(), static_cast<size_t>(THOUSANDS_TEXT_SIZE));
}

TEST(FormatWhole, RoundsAndKeepsTheSignOfAllButZero) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {-3.4f, "-3"}, {2.5f, "2"}, {3.5f, "4"}, {1234.0f, "1234"}, {0.0f, "0"},
        {-0.4f, "0"},  // a figure that rounds to zero prints without a sign
        {-0.6f, "-1"},
        {99.6f, "100"},
    };
    for (const auto& c : cases) {
        char text[WHOLE_TEXT_SIZE];
        wholeText(c.value, text);
        EXPECT_STREQ(text, c.text) << "value " << c.value;
    }
}

TEST(FormatPaddedInteger, LeftJustifiedInEightColumns) {
    // Eight columns are a minimum width, not a limit: 12345678 fills them without a space, and the
    // lowest integer runs to 11 characters uncut.
    const struct {
        int32_t value;
        const char* text;
    } cases[] = {
        {1901, "1901    "},
        {3, "3       "},
        {-12, "-12     "},
        {12345678, "12345678"},
        {-2147483647 - 1, "-2147483648"},
    };
    for (const auto& c : cases) {
        char text[PADDED_INTEGER_SIZE];
        // Filled with x first, so a missing terminator or missing padding shows up in the
        // comparison instead of being hidden by leftover zeros.
        std::memset(text, 'x', sizeof text);
        formatPaddedInteger(c.value, text);
        EXPECT_STREQ(text, c.text) << "value " << c.value;
    }
}

TEST(FormatDollars, CommasAndParentheses) {
    const struct {
        // The lowest value is the hard one: its magnitude 2,147,483,648 is one more than an
        // int32_t can hold, so plain negation would overflow. It is written as a subtraction
        // because the literal 2147483648 does not fit an int.
        int32_t value;
        const char* text;
    } cases[] = {
        {0, "$0"},
        {-5, "(5)"},
        {999, "$999"},
        {1000, "$1,000"},
        {1234567, "$1,234,567"},
        {-1234567, "(1,234,567)"},
        {2147483647, "$2,147,483,647"},
        {-2147483647 - 1, "(2,147,483,648)"},
    };
    for (const auto& c : cases) {
        char text[DOLLARS_TEXT_SIZE];
        formatDollars(c.value, text);
        EXPECT_STREQ(text, c.text) << "value " << c.value;
    }
}

}  // namespace
