// Loading the year's economy: table years copy their row, later years carry on from the figures
// last loaded with random steps.
#include "sim/economy.h"

#include <cstdlib>
#include <cstring>

#include "platform/resource.h"
#include "sim/arith.h"
#include "sim/game_state.h"
#include "sim/random.h"
#include "sim/runtime.h"

namespace {

// String ids are 16-bit: the key of column k is year * 10 + k modulo 65536.
int economyStringId(int32_t year, int column) { return int((uint32_t(year) * 10u + uint32_t(column)) & 0xFFFFu); }

float column(int32_t year, int k) {
    const char* text = findString(economyStringId(year, k));
    return text ? float(std::strtol(text, nullptr, 10)) : 0.0f;
}

// Only the years of the history have rows; the 16-bit key of a far year can meet another string
// of the table, which must not be read as an economy.
bool tableYear(int32_t year) {
    return year >= FIRST_ECONOMY_YEAR && year <= LAST_ECONOMY_YEAR && findString(economyStringId(year, 0));
}

void loadTableYear(int16_t withHeadline) {
    const int32_t year = game.year;
    game.inflationRate = column(year, 0);
    game.unemploymentRate = column(year, 1);
    game.primeRate = column(year, 2);
    game.marketSize = column(year, 3);
    game.djia = column(year, 4);
    game.warIndex = column(year, 5);
    game.priceIndex = column(year, 6);
    if (column(year, 8) == 0 || !withHeadline) return;
    const char* headline = findString(economyStringId(year, 9));
    std::strncpy(simRun().headlineText, headline ? headline : "", HEADLINE_TEXT_SIZE - 1);
    simRun().headlineText[HEADLINE_TEXT_SIZE - 1] = 0;
    simRun().headlinesPending = 1;
}

void inventYear() {
    const int32_t year = game.year;
    game.primeRate = float(randomBelow(9) + 1);
    game.inflationRate = float(randomBelow(9)) + game.primeRate - 2.0f;
    game.unemploymentRate = float(randomBelow(10) + 2);
    if (game.djia == 0) game.djia = float(int32_t(uint32_t(year - 1900) * 30u + 100u));
    game.djia = bounded(double(game.djia) * (1.0 + randomBelow(20) / 100.0));
    game.warIndex = float(randomBelow(9));
    if (game.marketSize == 0) game.marketSize = float(year - 1800);
    game.marketSize = bounded(double(game.marketSize) + randomBelow(3));
    if (game.priceIndex == 0) game.priceIndex = float((year - 1900) * 2 + 100);
    game.priceIndex = bounded(double(game.priceIndex) + double(game.priceIndex) * game.inflationRate / 100.0);
}

}  // namespace

void loadEconomy(int16_t withHeadline) {
    if (tableYear(game.year))
        loadTableYear(withHeadline);
    else
        inventYear();
}
