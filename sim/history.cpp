// The history rows: what each closed quarter leaves behind, read from the record.
#include "sim/history.h"

#include "sim/accounts.h"
#include "sim/event_costs.h"
#include "sim/game_state.h"

// Keeps the list of quarterly rows and works out, for each, the sales and profit of that quarter
// alone. A row is copied from the global record, completed by comparing its year-to-date figures
// with the row before it, and then appended. Rows must therefore stay in date order. Event costs
// are closed and cleared in step with the rows.
std::vector<HistoryRow> companyHistory;

namespace {

// Each name carries its unit: dollars, units of the product, percent, points; a count has none.
const char* const COLUMN_NAMES[HISTORY_COLUMN_COUNT] = {
    "year",
    "quarter",
    "company_value_usd",
    "cash_usd",
    "sales_ytd_usd",
    "gross_profit_ytd_usd",
    "net_profit_ytd_usd",
    "inventory_units",
    "orders_units",
    "managers",
    "sellers",
    "assemblers",
    "shippers",
    "floors",
    "public",
    "share_price_usd",
    "shares",
    "reputation_points",
    "service_score_points",
    "inflation_pct",
    "unemployment_pct",
    "prime_rate_pct",
    "market_size_units",
    "djia_points",
    "war_index_points",
    "price_index_points",
    "sales_quarter_usd",
    "net_profit_quarter_usd",
};

}  // namespace

namespace {

// The quarter's own figures of `row`, with the row before it (nullptr when there is none).
void quarterFigures(HistoryRow& row, const HistoryRow* before) {
    // The year-to-date figures serve as the answer whenever the test below finds no usable
    // predecessor.
    row[HISTORY_QUARTER_SALES] = row[HISTORY_SALES];
    row[HISTORY_QUARTER_PROFIT] = row[HISTORY_NET_PROFIT];
    // Subtracting is right only for the directly preceding quarter of the same year, as the totals
    // restart each year; a gap in the rows also ends here.
    if (!before || row[HISTORY_QUARTER] == 1 || (*before)[HISTORY_YEAR] != row[HISTORY_YEAR] ||
        (*before)[HISTORY_QUARTER] != row[HISTORY_QUARTER] - 1)
        return;
    // Sales of 250000 after quarter 1 and 600000 after quarter 2 give 350000 for quarter 2.
    // Subtracting in double rounds just once, on the way back to float.
    row[HISTORY_QUARTER_SALES] = float(double(row[HISTORY_SALES]) - (*before)[HISTORY_SALES]);
    row[HISTORY_QUARTER_PROFIT] = float(double(row[HISTORY_NET_PROFIT]) - (*before)[HISTORY_NET_PROFIT]);
}

}  // namespace

const char* historyColumnName(int column) {
    if (column < 0 || column >= HISTORY_COLUMN_COUNT) return "";
    return COLUMN_NAMES[column];
}

// Call it before the quarter's row is appended, since it takes the last stored row as the
// preceding quarter.
HistoryRow historyRowNow(int closedYear, int closedQuarter) {
    HistoryRow row{};
    const bool isPublic = game.isPublic != 0;
    row[HISTORY_YEAR] = float(closedYear);
    row[HISTORY_QUARTER] = float(closedQuarter);
    row[HISTORY_COMPANY_VALUE] = game.companyValue;
    row[HISTORY_CASH] = deriveBalanceSheet().cash;
    row[HISTORY_SALES] = game.salesYtd;
    row[HISTORY_GROSS_PROFIT] = game.grossProfitYtd;
    row[HISTORY_NET_PROFIT] = game.profitYtd;
    row[HISTORY_INVENTORY] = game.inventory;
    row[HISTORY_ORDERS] = game.orders;
    // Relies on the four staff columns being consecutive and in the order of OfficeKind.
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
    quarterFigures(row, companyHistory.empty() ? nullptr : &companyHistory.back());
    return row;
}

// The row is built while the last stored row is still the previous quarter's; the event costs are
// closed after that.
void recordQuarterHistory(int closedYear, int closedQuarter) {
    companyHistory.push_back(historyRowNow(closedYear, closedQuarter));
    closeQuarterEventCosts();
}

// Rows before `from` are not changed, though the one just before it is read. Only the two quarter
// columns are written and only other columns are read, so repeating the call gives the same
// result.
void fillQuarterFigures(std::vector<HistoryRow>& rows, size_t from) {
    for (size_t i = from; i < rows.size(); ++i) quarterFigures(rows[i], i ? &rows[i - 1] : nullptr);
}

void clearHistory() {
    companyHistory.clear();
    clearEventCosts();
}
