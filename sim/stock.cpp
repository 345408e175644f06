// Going public and the share price. The valuation terms that nothing ever sets stay in the
// formulas so a saved game's figures read the same.
#include "sim/stock.h"

#include <cstring>

#include "sim/arith.h"
#include "sim/events.h"
#include "sim/game_state.h"
#include "sim/listener.h"
#include "sim/runtime.h"

namespace {

// simRun().headlineText = the company name followed by `tail`, cut to the buffer.
void postCompanyHeadline(const char* tail) {
    size_t name = strnlen(game.companyName, sizeof game.companyName);
    size_t room = HEADLINE_TEXT_SIZE - 1;
    size_t nameLength = name < room ? name : room;
    std::memcpy(simRun().headlineText, game.companyName, nameLength);
    size_t tailLength = std::strlen(tail);
    if (tailLength > room - nameLength) tailLength = room - nameLength;
    std::memcpy(simRun().headlineText + nameLength, tail, tailLength);
    simRun().headlineText[nameLength + tailLength] = 0;
    simRun().headlinesPending = 1;
}

}  // namespace

void goPublic() {
    game.isPublic = 1;
    game.sharePrice = OFFERING_PRICE;
    game.sharesOutstanding =
        bounded(((1.0 + game.valuationGrowth) * game.valuationEarnings * (game.primeRate + 1.0) + game.capital +
                 game.retainedEarnings) /
                game.sharePrice);
    game.capital = bounded(game.capital + double(game.sharesOutstanding) * game.sharePrice);
    game.offeringMark = bounded(game.offeringMark - 25.0);
    game.companyValue = bounded(double(game.sharePrice) * game.sharesOutstanding);
    postCompanyHeadline(" MAKES INITIAL PUBLIC OFFERING");
    simListener().offeringAvailable(false);
}

void checkStockSplit() {
    double equity = (1.0 + game.valuationGrowth) * game.valuationEarnings * (game.primeRate / 100.0) + game.capital +
                    game.retainedEarnings;
    // A company without shares (only a hand-made record) has no price per share.
    game.sharePrice = bounded(quotient(equity, game.sharesOutstanding));
    if (game.sharePrice > SPLIT_THRESHOLD) announceSplit();
}

void announceSplit() {
    game.sharePrice = game.sharePrice / 2;
    game.sharesOutstanding = bounded(double(game.sharesOutstanding) * 2.0);
    postCompanyHeadline(" ANNOUNCES A TWO FOR ONE STOCK SPLIT!");
}
