// The History window: line charts of the company's figures over its whole life or a recent span,
// with the economy of the century on the same time axis.
#pragma once

#include <vector>

#include "platform/types.h"
#include "sim/history.h"

enum class HistoryChart { VALUE_AND_CASH, SALES_AND_PROFIT, STAFF, SHARE_PRICE, ECONOMY };
enum class HistorySpan { WHOLE_LIFE, TEN_YEARS, THREE_YEARS };

// Draws one chart of `rows` into `area` of the context: white plot, grid, axes with years and
// values, the lines and their legend. The context's clip is narrowed to `area`.
void drawHistoryChart(HDC dc, const RECT& area, const std::vector<HistoryRow>& rows,
                      HistoryChart chart, HistorySpan span);

// The procedure of "DIALOG_HISTORY"; Close, Escape and Enter end it.
BOOL HISTORYPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
