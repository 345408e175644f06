// Speed of the History window's chart: a company that lived ninety years (360 quarters) drawn
// whole, every line and label, into a context the size of the window's chart area.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/bench_support.h"
#include "dialogs/history.h"
#include "platform/headless.h"
#include "platform/win16.h"

namespace {

// Builds the rows by formula, so every run draws the same data. Index 5 gives year 1902, quarter
// 2; the last, 359, gives 1990, quarter 4.
std::vector<HistoryRow> centuryOfRows() {
    std::vector<HistoryRow> rows(360);
    for (size_t i = 0; i < rows.size(); ++i) {
        HistoryRow& r = rows[i];
        r[HISTORY_YEAR] = float(1901 + i / 4);
        r[HISTORY_QUARTER] = float(1 + i % 4);
        // A swing of one million either way on a line rising to about two million; around row 94
        // the sum falls below zero, so the values have both signs.
        r[HISTORY_COMPANY_VALUE] = float(1e6 * std::sin(double(i) / 20) + 2e5 * double(i) / 36);
        r[HISTORY_CASH] = float(3e5 * std::cos(double(i) / 9));
        r[HISTORY_SALES] = float(1e5 * double(i % 4 + 1));
        r[HISTORY_GROSS_PROFIT] = float(4e4 * double(i % 4 + 1));
        r[HISTORY_NET_PROFIT] = float(1e4 * (double(i % 7) - 3));
        r[HISTORY_DJIA] = float(80 + double(i) * 7);
        // The remainder is unsigned, so it becomes an int before 8 is taken off; otherwise small
        // ones would wrap. The range is -8 to 14.
        r[HISTORY_INFLATION] = float(int(i * 37 % 23) - 8);
        r[HISTORY_UNEMPLOYMENT] = float(int(i * 11 % 25));
        r[HISTORY_PRIME_RATE] = float(int(i * 5 % 19));
    }
    return rows;
}

void BM_HistoryChartOfACentury(benchmark::State& state) {
    headlessReset();
    std::vector<HistoryRow> rows = centuryOfRows();
    HDC dc = CreateCompatibleDC(0);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 392, 282);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HFONT font = CreateFont(13, 0, 0, 0, 400, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                            VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
    SelectObject(dc, font);
    RECT area = {4, 4, 388, 280};
    HistoryChart chart = HistoryChart(state.range(0));
    for (auto _ : state) {
        // Region 0 lifts any clip, so each pass starts with the whole bitmap open to drawing.
        SelectClipRgn(dc, 0);
        drawHistoryChart(dc, area, rows, chart, HistorySpan::WHOLE_LIFE);
        benchmark::ClobberMemory();
    }
    // The bitmap leaves the context before its deletion; the font is still selected, so the
    // context goes first.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    DeleteObject(font);
}
BENCHMARK(BM_HistoryChartOfACentury)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond)->Apply(fixedIterations);

}  // namespace
