// The symbols of the invented companies quoted on the stock ticker.
#include <iterator>

#include "platform/resource.h"
#include "res/ids/strings_ticker.h"

namespace {

// Pairs the twenty ids from 12700 to 12719 with four-letter ticker symbols and hands the table to
// the resource layer in one call.
const StringResource tickerStrings[] = {
    {TICKER_SYMBOL_FIRST + 0, "UNTY"}, {TICKER_SYMBOL_FIRST + 1, "FMTC"}, {TICKER_SYMBOL_FIRST + 2, "MIRA"},
    {TICKER_SYMBOL_FIRST + 3, "FZOP"}, {TICKER_SYMBOL_FIRST + 4, "APXP"}, {TICKER_SYMBOL_FIRST + 5, "HERB"},
    {TICKER_SYMBOL_FIRST + 6, "CERD"}, {TICKER_SYMBOL_FIRST + 7, "GNLF"}, {TICKER_SYMBOL_FIRST + 8, "CAUS"},
    {TICKER_SYMBOL_FIRST + 9, "HMLY"}, {TICKER_SYMBOL_FIRST + 10, "SZLV"}, {TICKER_SYMBOL_FIRST + 11, "TCHM"},
    {TICKER_SYMBOL_FIRST + 12, "SAVF"}, {TICKER_SYMBOL_FIRST + 13, "MILC"}, {TICKER_SYMBOL_FIRST + 14, "RBDP"},
    {TICKER_SYMBOL_FIRST + 15, "MLDS"}, {TICKER_SYMBOL_FIRST + 16, "SLDG"}, {TICKER_SYMBOL_FIRST + 17, "CHMC"},
    {TICKER_SYMBOL_FIRST + 18, "GRBL"}, {TICKER_SYMBOL_FIRST + 19, "INDG"},
};

}  // namespace

void registerStringsTicker() {
    // The length comes from the array, so a new row is registered without a change here.
    // TICKER_SYMBOL_COUNT is a separate number and has to grow with it.
    registerStrings(tickerStrings, std::size(tickerStrings));
}
