// The History window: line charts of the company's figures over its whole life or a recent span,
// with the economy of the century on the same time axis.
#pragma once

#include <cstdint>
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
// The chart drawn alone on the dialog's grey, `width` by `height` pixels, into `pixels` (one
// 0x00RRGGBB value a pixel, rows from the top). False when no picture can be made.
bool renderHistoryChart(const std::vector<HistoryRow>& rows, HistoryChart chart, HistorySpan span,
                        int width, int height, std::vector<uint32_t>& pixels);
