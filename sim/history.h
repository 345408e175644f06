// The company's whole history: one row of figures for every quarter that has closed, with the
// economy of its year beside it. Kept in memory for the History window and its export, and saved
// beside a game as a sidecar file; a saved game itself never holds it.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

// The columns of a history row, in the order of the export's header. Every figure is held as the
// record holds it (single-precision reals); the year and quarter are whole numbers.
enum HistoryColumn : int {
    HISTORY_YEAR,
    HISTORY_QUARTER,
    HISTORY_COMPANY_VALUE,
    HISTORY_CASH,
    HISTORY_SALES,         // year to date, as the statements show it
    HISTORY_GROSS_PROFIT,  // year to date
    HISTORY_NET_PROFIT,    // year to date
    HISTORY_INVENTORY,
    HISTORY_ORDERS,
    HISTORY_MANAGERS,
    HISTORY_SELLERS,
    HISTORY_ASSEMBLERS,
    HISTORY_SHIPPERS,
    HISTORY_FLOORS,
    HISTORY_PUBLIC,        // 1 once the company is public
    HISTORY_SHARE_PRICE,   // 0 while private
    HISTORY_SHARES,        // 0 while private
    HISTORY_REPUTATION,
    HISTORY_SERVICE_SCORE,
    HISTORY_INFLATION,     // the economy of the row's year, percent
    HISTORY_UNEMPLOYMENT,  // percent
    HISTORY_PRIME_RATE,    // percent
    HISTORY_MARKET_SIZE,
    HISTORY_DJIA,
    HISTORY_WAR_INDEX,
    HISTORY_PRICE_INDEX,   // 100 in 1901
    HISTORY_QUARTER_SALES,   // the quarter's own sales
    HISTORY_QUARTER_PROFIT,  // the quarter's own net profit
    HISTORY_COLUMN_COUNT
};

using HistoryRow = std::array<float, HISTORY_COLUMN_COUNT>;

// The header names of the columns ("year", "quarter", "company_value", ...).
const char* historyColumnName(int column);

// The rows of the running company, oldest first.
extern std::vector<HistoryRow> companyHistory;

// The row of the quarter that has just closed, taken from the record once its accounts are closed:
// `closedYear` and `closedQuarter` name it. The cash is what the statements would show, derived
// without changing the record.
HistoryRow historyRowNow(int closedYear, int closedQuarter);
// Appends the closed quarter's row. A company lives a few hundred quarters, so nothing is dropped.
void recordQuarterHistory(int closedYear, int closedQuarter);
// A new or loaded company starts without history.
void clearHistory();
// Works out the quarter's own sales and profit of `rows` from their year-to-date figures: the
// first quarter's are the year's so far, a later one's the growth since the quarter before it
// (or the year's so far, when that quarter is not among the rows).
void fillQuarterFigures(std::vector<HistoryRow>& rows, size_t from = 0);
