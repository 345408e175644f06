// The history rows: what each closed quarter leaves behind, read from the record.
#include "sim/history.h"

#include "sim/event_costs.h"
#include "sim/game_state.h"

std::vector<HistoryRow> companyHistory;

namespace {

const char* const COLUMN_NAMES[HISTORY_COLUMN_COUNT] = {
    "year",         "quarter",      "company_value", "cash",        "sales",       "gross_profit",
    "net_profit",   "inventory",    "orders",        "managers",    "sellers",     "assemblers",
    "shippers",     "floors",       "public",        "share_price", "shares",      "reputation",
    "service_score", "inflation",   "unemployment",  "prime_rate",  "market_size", "djia",
    "war_index",    "price_index",
};

}  // namespace

const char* historyColumnName(int column) {
    if (column < 0 || column >= HISTORY_COLUMN_COUNT) return "";
    return COLUMN_NAMES[column];
}

HistoryRow historyRowNow(int closedYear, int closedQuarter) {
    HistoryRow row{};
    const bool isPublic = game.isPublic != 0;
    row[HISTORY_YEAR] = float(closedYear);
    row[HISTORY_QUARTER] = float(closedQuarter);
    row[HISTORY_COMPANY_VALUE] = game.companyValue;
    row[HISTORY_CASH] = game.cash;
    row[HISTORY_SALES] = game.salesYtd;
    row[HISTORY_GROSS_PROFIT] = game.grossProfitYtd;
    row[HISTORY_NET_PROFIT] = game.profitYtd;
    row[HISTORY_INVENTORY] = game.inventory;
    row[HISTORY_ORDERS] = game.orders;
    for (int kind = 0; kind < 4; ++kind) row[HISTORY_MANAGERS + kind] = game.staffCount[kind];
    row[HISTORY_FLOORS] = float(game.topFloor + 1);
    row[HISTORY_PUBLIC] = isPublic ? 1.0f : 0.0f;
    row[HISTORY_SHARE_PRICE] = isPublic ? float(game.sharePrice) : 0.0f;
    row[HISTORY_SHARES] = isPublic ? float(game.sharesOutstanding) : 0.0f;
    row[HISTORY_REPUTATION] = game.reputation;
    row[HISTORY_SERVICE_SCORE] = game.serviceScore;
    row[HISTORY_INFLATION] = game.inflationRate;
    row[HISTORY_UNEMPLOYMENT] = game.unemploymentRate;
    row[HISTORY_PRIME_RATE] = game.primeRate;
    row[HISTORY_MARKET_SIZE] = game.marketSize;
    row[HISTORY_DJIA] = game.djia;
    row[HISTORY_WAR_INDEX] = game.warIndex;
    row[HISTORY_PRICE_INDEX] = game.priceIndex;
    return row;
}

void recordQuarterHistory(int closedYear, int closedQuarter) {
    companyHistory.push_back(historyRowNow(closedYear, closedQuarter));
    closeQuarterEventCosts();
}

void clearHistory() {
    companyHistory.clear();
    clearEventCosts();
}
