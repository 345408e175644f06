// The History window and its charts. A chart is a few coloured lines over a white plot with a
// light grey grid: money in thousands as the statements show it, staff as whole numbers, the
// economy in percent; the Dow Jones runs behind every company chart in grey, on an axis of its
// own at the right, so the player sees the company against the century. A line that would hide
// under another one drawn before it is drawn dashed and one pixel above it.
#include "dialogs/history.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "dialogs/format.h"
#include "dialogs/host.h"
#include "platform/win16.h"
#include "res/ids/dialog_history.h"
#include "sim/event_costs.h"

namespace {

enum class ValueStyle { THOUSANDS, DOLLARS, WHOLE, PERCENT };

// `column` indexes a HistoryRow; label and colour serve both the line and its legend entry.
struct Series {
    int column;
    const char* label;
    COLORREF colour;
};

struct ChartLayout {
    const char* title;
    ValueStyle style;
    Series series[4];
    int seriesCount;
    bool withDjia;  // the Dow Jones behind the company's lines, on its own axis at the right
};

constexpr COLORREF BLUE = RGB(0, 0, 255);
constexpr COLORREF RED = RGB(255, 0, 0);
constexpr COLORREF GREEN = RGB(0, 128, 0);
constexpr COLORREF MAGENTA = RGB(128, 0, 128);
constexpr COLORREF GREY = RGB(128, 128, 128);
constexpr COLORREF LIGHT_GREY = RGB(192, 192, 192);
constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF WHITE = RGB(255, 255, 255);

const ChartLayout CHARTS[] = {
    {"Company value and cash, $ thousands", ValueStyle::THOUSANDS,
     {{HISTORY_COMPANY_VALUE, "Value", BLUE}, {HISTORY_CASH, "Cash", GREEN}}, 2, true},
    {"Sales and profit each quarter, $ thousands", ValueStyle::THOUSANDS,
     {{HISTORY_QUARTER_SALES, "Sales", BLUE}, {HISTORY_QUARTER_PROFIT, "Profit", RED}},
     2, true},
    {"Staff", ValueStyle::WHOLE,
     {{HISTORY_MANAGERS, "Managers", BLUE},
      {HISTORY_SELLERS, "Sellers", GREEN},
      {HISTORY_ASSEMBLERS, "Assemblers", RED},
      {HISTORY_SHIPPERS, "Shippers", MAGENTA}},
     4, true},
    {"Share price, $", ValueStyle::DOLLARS, {{HISTORY_SHARE_PRICE, "Price", BLUE}}, 1, true},
    {"The economy, percent", ValueStyle::PERCENT,
     {{HISTORY_INFLATION, "Inflation", RED},
      {HISTORY_UNEMPLOYMENT, "Unemployment", BLUE},
      {HISTORY_PRIME_RATE, "Prime rate", GREEN}},
     3, false},
};

constexpr int LEGEND_HEIGHT = 14;
constexpr int TITLE_HEIGHT = 14;
constexpr int YEAR_LABEL_HEIGHT = 12;

// Coordinates are narrowed to the 16 bits of the RECT fields, so they must lie within -32768 to
// 32767.
RECT rectOf(int left, int top, int right, int bottom) {
    return {int16_t(left), int16_t(top), int16_t(right), int16_t(bottom)};
}

// The quarters the span shows: the last 40 or 12 rows, or all of them.
size_t firstShownRow(size_t count, HistorySpan span) {
    // Rows are quarters, four to a year. With 50 rows, ten years start at row 10; with 8 rows,
    // three years start at row 0.
    size_t shown = span == HistorySpan::TEN_YEARS ? 40 : span == HistorySpan::THREE_YEARS ? 12 : count;
    return count > shown ? count - shown : 0;
}

// A step of 1, 2 or 5 times a power of ten that cuts the range into at most `most` parts.
double niceStep(double range, int most) {
    // Written as a negation so that a NaN range also ends here. A flat range of 0 gets step 1,
    // which keeps the logarithm below defined.
    if (!(range > 0)) return 1;
    double rough = range / most;
    // The power of ten at or below the rough step. Range 730 in 5 parts: rough 146, power 100; 1 x
    // 100 is too small, 2 x 100 is enough, so the step is 200.
    double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= rough) return m * power;
    // Reached only if rounding in the logarithm or the power leaves even ten times the power below
    // the rough step.
    return 10 * power;
}

void valueText(double value, ValueStyle style, char* out, size_t size) {
    char text[THOUSANDS_TEXT_SIZE];
    switch (style) {
    case ValueStyle::THOUSANDS: thousandsText(float(value), 0, text); break;
    case ValueStyle::DOLLARS: formatDollars(int32_t(std::lround(std::clamp(value, -2147483647.0, 2147483647.0))), text); break;
    case ValueStyle::WHOLE: wholeText(float(value), text); break;
    case ValueStyle::PERCENT:
        wholeText(float(value), text);
        std::strcat(text, "%");
        break;
    }
    std::snprintf(out, size, "%s", text);
}

void fill(HDC dc, const RECT& r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void line(HDC dc, int x0, int y0, int x1, int y1) {
    MoveTo(dc, x0, y0);
    LineTo(dc, x1, y1);
}

// The alignment decides whether x is the left edge, centre or right edge of the text. It is set on
// every call, so no caller depends on the previous one.
void text(HDC dc, int x, int y, const char* s, UINT align) {
    SetTextAlign(dc, align);
    TextOut(dc, x, y, s, int(std::strlen(s)));
}

// Maps rows and values to pixels. `y` divides by high - low, so fitValues must have set the range
// first; `box` must be set before either mapping is used.
struct Plot {
    RECT box;  // the white plot inside the axes
    size_t first, last;  // rows shown, last exclusive
    double low, high;

    int x(size_t row) const {
        size_t span = last - first;
        // A single row sits in the middle; the formula below would divide by zero for it.
        if (span <= 1) return (box.left + box.right) / 2;
        // The first row falls on the left edge and the last on the last pixel inside the box. Left
        // 40, right 240, five rows: row 2 is at 40 + int(99.5) = 139, row 4 at 239.
        return box.left + int(double(row - first) * (box.right - box.left - 1) / double(span - 1));
    }
    int y(double value) const {
        double t = (value - low) / (high - low);
        // Values outside the range are held at the plot's edge instead of running into the labels.
        t = std::clamp(t, 0.0, 1.0);
        // Pixels count downwards, so `low` lands on bottom - 1 and `high` on top.
        return box.bottom - 1 - int(std::lround(t * (box.bottom - box.top - 1)));
    }
};

void drawValueAxis(HDC dc, const Plot& plot, ValueStyle style, double step) {
    HPEN grid = CreatePen(PS_SOLID, 1, LIGHT_GREY);
    HGDIOBJ old = SelectObject(dc, grid);
    char label[THOUSANDS_TEXT_SIZE];
    // Starts at the first multiple of the step not below `low`. The thousandth of a step allows
    // for error built up by repeated addition, which could otherwise drop the top grid line.
    for (double v = std::ceil(plot.low / step) * step; v <= plot.high + step / 1000; v += step) {
        int y = plot.y(v);
        line(dc, plot.box.left, y, plot.box.right, y);
        // Repeated addition can leave a tiny remainder where zero belongs; it is labelled as a
        // plain 0, without a stray minus sign.
        valueText(std::fabs(v) < step / 1000 ? 0 : v, style, label, sizeof label);
        // Beside its grid line, but never down into the years under the plot.
        int top = std::min(y - 6, plot.box.bottom - 12);
        text(dc, plot.box.left - 3, top, label, TA_RIGHT | TA_TOP);
    }
    // The old pen goes back first, because a pen must not be deleted while selected into a device
    // context.
    SelectObject(dc, old);
    DeleteObject(grid);
}

// Years under the axis at a step that keeps the labels apart; a label at either end of the
// axis stays whole inside `area`.
void drawYearAxis(HDC dc, const Plot& plot, const std::vector<HistoryRow>& rows, const RECT& area) {
    size_t years = (plot.last - plot.first + 3) / 4;
    int width = plot.box.right - plot.box.left;
    int step = 100;
    for (int candidate : {1, 2, 5, 10, 20, 25, 50, 100}) {
        size_t labels = years / size_t(candidate) + 1;
        if (size_t(width) / labels >= 34) {
            step = candidate;
            break;
        }
    }
    char label[16];
    for (size_t row = plot.first; row < plot.last; ++row) {
        // Only a year a game can reach is labelled; whatever else a row holds is passed over.
        float yearValue = rows[row][HISTORY_YEAR];
        if (!(yearValue >= 0 && yearValue < 1e9f)) continue;
        int year = int(yearValue);
        bool firstOfYear = rows[row][HISTORY_QUARTER] == 1 || row == plot.first;
        if (!firstOfYear || year % step != 0) continue;
        if (row == plot.first && rows[row][HISTORY_QUARTER] != 1 && plot.last - plot.first > 8) continue;
        int x = plot.x(row);
        line(dc, x, plot.box.bottom, x, plot.box.bottom + 3);
        std::snprintf(label, sizeof label, "%d", year);
        int half = (LOWORD(GetTextExtent(dc, label, int(std::strlen(label)))) + 1) / 2;
        int centre = std::clamp(x, int(area.left) + half, int(area.right) - half);
        text(dc, centre, plot.box.bottom + 1, label, TA_CENTER | TA_TOP);
    }
}

void drawLine(HDC dc, const Plot& plot, const std::vector<HistoryRow>& rows, int column,
              COLORREF colour, double scale, double offset, int style, int raised = 0) {
    HPEN pen = CreatePen(style, 1, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    for (size_t row = plot.first; row < plot.last; ++row) {
        int x = plot.x(row), y = plot.y(rows[row][column] * scale + offset) - raised;
        if (row == plot.first) {
            MoveTo(dc, x, y);
            SetPixel(dc, x, y, colour);
        } else {
            LineTo(dc, x, y);
            SetPixel(dc, x, y, colour);
        }
    }
    SelectObject(dc, old);
    DeleteObject(pen);
}

// A quarter whose events cost money (a suit paid, a fire, a bomb) gets a small red mark under the
// top of the value chart; the events' costs stand beside the rows, the newest last.
bool drawEventMarks(HDC dc, const Plot& plot, size_t rowCount) {
    const std::vector<QuarterEventCost>& costs = companyEventCosts;
    size_t lead = rowCount > costs.size() ? rowCount - costs.size() : 0;
    HPEN pen = CreatePen(PS_SOLID, 1, RED);
    HGDIOBJ old = SelectObject(dc, pen);
    bool any = false;
    for (size_t row = std::max(plot.first, lead); row < plot.last; ++row) {
        if (costs[row - lead].cost < 1) continue;
        int x = plot.x(row), top = plot.box.top + 1;
        for (int i = 0; i < 4; ++i) line(dc, x - 3 + i, top + i, x + 4 - i, top + i);
        any = true;
    }
    SelectObject(dc, old);
    DeleteObject(pen);
    return any;
}

// Advances `x` past the entry for the next caller: 10 pixels of swatch, 3 of gap, the label, 8 of
// space. A label 30 pixels wide moves it by 51.
void drawLegendEntry(HDC dc, int& x, int y, const char* label, COLORREF colour) {
    RECT swatch = rectOf(x, y + 5, x + 10, y + 7);
    fill(dc, swatch, colour);
    text(dc, x + 13, y, label, TA_LEFT | TA_TOP);
    x += 13 + LOWORD(GetTextExtent(dc, label, int(std::strlen(label)))) + 8;
}

void drawMessage(HDC dc, const RECT& box, const char* message) {
    text(dc, (box.left + box.right) / 2, (box.top + box.bottom) / 2 - 6, message, TA_CENTER | TA_TOP);
}

// The value range of the shown rows, widened to whole steps, with zero always on the axis.
double fitValues(Plot& plot, const ChartLayout& layout, const std::vector<HistoryRow>& rows) {
    // Starting both ends at zero is what keeps zero on the axis. It also gives a defined range
    // when there are no rows, which matters because drawHistoryChart calls this before its empty
    // check.
    plot.low = 0;
    plot.high = 0;
    for (size_t row = plot.first; row < plot.last; ++row)
        for (int s = 0; s < layout.seriesCount; ++s) {
            double v = rows[row][layout.series[s].column];
            plot.low = std::min(plot.low, v);
            plot.high = std::max(plot.high, v);
        }
    // Values from -120 to 730 span 850, which gives step 200; the ends then widen to -200 and 800.
    double step = niceStep(plot.high - plot.low, 5);
    plot.low = std::floor(plot.low / step) * step;
    // When every value is zero both ends would be 0; the second term makes the plot one step high,
    // so Plot::y never divides by zero.
    plot.high = std::max(std::ceil(plot.high / step) * step, plot.low + step);
    return step;
}

// Room left of the plot for the widest value label.
int valueLabelWidth(HDC dc, const Plot& plot, ValueStyle style, double step) {
    int widest = 0;
    char label[THOUSANDS_TEXT_SIZE];
    for (double v : {plot.low, plot.high, plot.low + step}) {
        valueText(v, style, label, sizeof label);
        widest = std::max(widest, int(LOWORD(GetTextExtent(dc, label, int(std::strlen(label))))));
    }
    // drawValueAxis ends its labels 3 pixels left of the plot; the other 2 keep the widest one off
    // the area's edge.
    return widest + 5;
}

void drawPlotFrame(HDC dc, const RECT& box) {
    fill(dc, box, WHITE);
    HBRUSH frame = CreateSolidBrush(BLACK);
    // One pixel larger on each side, so the frame lies outside the box and covers none of the
    // plotted points.
    RECT outline = rectOf(box.left - 1, box.top - 1, box.right + 1, box.bottom + 1);
    FrameRect(dc, &outline, frame);
    DeleteObject(frame);
}

// One public quarter among the shown rows is enough. The answer depends on the span, not on the
// whole history.
bool everPublic(const Plot& plot, const std::vector<HistoryRow>& rows) {
    for (size_t row = plot.first; row < plot.last; ++row)
        if (rows[row][HISTORY_PUBLIC] != 0) return true;
    return false;
}

// The Dow Jones's own range, from 0 to whole steps above its highest point.
struct DjiaAxis {
    double high = 0, step = 1;
};

DjiaAxis fitDjia(const Plot& plot, const std::vector<HistoryRow>& rows) {
    DjiaAxis axis;
    for (size_t row = plot.first; row < plot.last; ++row)
        axis.high = std::max(axis.high, double(rows[row][HISTORY_DJIA]));
    if (axis.high <= 0) return axis;
    axis.step = niceStep(axis.high, 5);
    axis.high = std::ceil(axis.high / axis.step) * axis.step;
    return axis;
}

int djiaLabelWidth(HDC dc, const DjiaAxis& axis) {
    char label[THOUSANDS_TEXT_SIZE];
    valueText(axis.high, ValueStyle::WHOLE, label, sizeof label);
    return LOWORD(GetTextExtent(dc, label, int(std::strlen(label)))) + 6;
}

// The Dow Jones in grey behind the company's lines, its points marked on the right of the plot.
void drawDjiaBehind(HDC dc, const Plot& plot, const std::vector<HistoryRow>& rows, const DjiaAxis& axis,
                    int& legendX, int legendY) {
    if (axis.high <= 0) return;
    double scale = (plot.high - plot.low) / axis.high;
    SetTextColor(dc, GREY);
    char label[THOUSANDS_TEXT_SIZE];
    HPEN pen = CreatePen(PS_SOLID, 1, GREY);
    HGDIOBJ old = SelectObject(dc, pen);
    for (double v = 0; v <= axis.high + axis.step / 1000; v += axis.step) {
        int y = plot.y(plot.low + v * scale);
        line(dc, plot.box.right, y, plot.box.right + 3, y);
        valueText(v, ValueStyle::WHOLE, label, sizeof label);
        text(dc, plot.box.right + 4, std::min(y - 6, plot.box.bottom - 12), label, TA_LEFT | TA_TOP);
    }
    SelectObject(dc, old);
    DeleteObject(pen);
    SetTextColor(dc, BLACK);
    drawLine(dc, plot, rows, HISTORY_DJIA, GREY, scale, plot.low, PS_DOT);
    drawLegendEntry(dc, legendX, legendY, "Dow Jones (right)", GREY);
}

// Whether the line of `column` would lie on the line of `under` at every point shown.
bool hiddenUnder(const Plot& plot, const std::vector<HistoryRow>& rows, int column, int under) {
    for (size_t row = plot.first; row < plot.last; ++row)
        if (plot.y(rows[row][column]) != plot.y(rows[row][under])) return false;
    return true;
}

}  // namespace

void drawHistoryChart(HDC dc, const RECT& area, const std::vector<HistoryRow>& rows,
                      HistoryChart chart, HistorySpan span) {
    const ChartLayout& layout = CHARTS[int(chart)];
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, BLACK);

    Plot plot;
    plot.first = firstShownRow(rows.size(), span);
    plot.last = rows.size();
    double step = fitValues(plot, layout, rows);
    int labels = valueLabelWidth(dc, plot, layout.style, step);
    DjiaAxis djia;
    if (layout.withDjia) djia = fitDjia(plot, rows);
    int right = djia.high > 0 ? djiaLabelWidth(dc, djia) : 4;
    plot.box = rectOf(area.left + labels, area.top + TITLE_HEIGHT, area.right - right,
                      area.bottom - LEGEND_HEIGHT - YEAR_LABEL_HEIGHT);
    text(dc, plot.box.left, area.top, layout.title, TA_LEFT | TA_TOP);
    drawPlotFrame(dc, plot.box);
    if (plot.first == plot.last) return drawMessage(dc, plot.box, "No quarter has closed yet.");
    if (chart == HistoryChart::SHARE_PRICE && !everPublic(plot, rows))
        return drawMessage(dc, plot.box, "The company has not gone public.");

    drawValueAxis(dc, plot, layout.style, step);
    drawYearAxis(dc, plot, rows, area);
    int legendX = area.left + 4;
    int legendY = area.bottom - LEGEND_HEIGHT + 1;
    if (layout.withDjia) drawDjiaBehind(dc, plot, rows, djia, legendX, legendY);
    for (int s = 0; s < layout.seriesCount; ++s) {
        const Series& series = layout.series[s];
        // One pixel off for each line it would hide under; below them where the plot's top is near.
        int raised = 0;
        for (int before = 0; before < s; ++before)
            if (hiddenUnder(plot, rows, series.column, layout.series[before].column)) ++raised;
        for (size_t row = plot.first; raised > 0 && row < plot.last; ++row)
            if (plot.y(rows[row][series.column]) - raised < plot.box.top) {
                raised = -raised;
                break;
            }
        drawLine(dc, plot, rows, series.column, series.colour, 1, 0, raised ? PS_DASH : PS_SOLID, raised);
        drawLegendEntry(dc, legendX, legendY, series.label, series.colour);
    }
    if (chart == HistoryChart::VALUE_AND_CASH && drawEventMarks(dc, plot, rows.size()))
        drawLegendEntry(dc, legendX, legendY, "Event costs", RED);
}

namespace {

// The chosen chart and span live outside the dialog and are not reset on closing, so the window
// reopens with the last choice.
HistoryChart shownChart = HistoryChart::VALUE_AND_CASH;
HistorySpan shownSpan = HistorySpan::WHOLE_LIFE;
// Owned by the open dialog: made at WM_INITDIALOG, deleted and cleared in endHistory. At 0,
// painting keeps the context's own font.
HFONT chartFont = 0;

// The chart's place in the dialog: left of the choices, in client pixels.
RECT chartArea() {
    return rectOf(4, 4, dialogUnitsToPixelsX(222), dialogUnitsToPixelsY(160));
}

// Checks the chosen button and clears the rest of the range, which therefore must hold consecutive
// ids.
void checkOne(HWND dialog, int first, int last, int chosen) {
    for (int id = first; id <= last; ++id)
        SendDlgItemMessage(dialog, id, BM_SETCHECK, id == chosen ? 1 : 0, 0);
}

void showChoices(HWND dialog) {
    // The button is found by adding the enumeration value to the first id, so ids and enumerators
    // must run in the same order; HISTORYPROC subtracts to go back.
    checkOne(dialog, HISTORY_SHOW_VALUE, HISTORY_SHOW_ECONOMY, HISTORY_SHOW_VALUE + int(shownChart));
    checkOne(dialog, HISTORY_SPAN_WHOLE, HISTORY_SPAN_THREE_YEARS, HISTORY_SPAN_WHOLE + int(shownSpan));
    RECT area = chartArea();
    // The background has to be erased: the chart fills only its plot box, and the title, labels
    // and legend are drawn transparently, so old text would show through.
    InvalidateRect(dialog, &area, TRUE);
}

void paintChart(HWND dialog) {
    PAINTSTRUCT ps;
    // Pairs with EndPaint, which must run even when the chart ends early with a message; otherwise
    // the area would stay invalid and WM_PAINT would keep coming.
    HDC dc = BeginPaint(dialog, &ps);
    HGDIOBJ old = chartFont ? SelectObject(dc, chartFont) : 0;
    drawHistoryChart(dc, chartArea(), companyHistory, shownChart, shownSpan);
    // Takes the font out of the context again, so that endHistory can delete it.
    if (old) SelectObject(dc, old);
    EndPaint(dialog, &ps);
}

HFONT makeChartFont() {
    LOGFONT font = {};
    // A positive height means the whole character cell, so a line of text fits the 14-pixel title
    // and legend bands.
    font.lfHeight = 13;
    font.lfWeight = 400;
    font.lfCharSet = ANSI_CHARSET;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::strcpy(font.lfFaceName, "MS Sans Serif");
    return CreateFontIndirect(&font);
}

}  // namespace

bool renderHistoryChart(const std::vector<HistoryRow>& rows, HistoryChart chart, HistorySpan span,
                        int width, int height, std::vector<uint32_t>& pixels) {
    HDC dc = CreateCompatibleDC(0);
    if (!dc) return false;
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    if (!bitmap) {
        DeleteDC(dc);
        return false;
    }
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HFONT font = makeChartFont();
    HGDIOBJ oldFont = font ? SelectObject(dc, font) : 0;
    RECT all = rectOf(0, 0, width, height);
    fill(dc, all, LIGHT_GREY);
    drawHistoryChart(dc, rectOf(4, 4, width - 4, height - 4), rows, chart, span);
    SelectClipRgn(dc, 0);
    pixels.assign(size_t(width) * size_t(height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            COLORREF c = GetPixel(dc, x, y);
            pixels[size_t(y) * size_t(width) + size_t(x)] =
                uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
        }
    if (oldFont) SelectObject(dc, oldFont);
    if (font) DeleteObject(font);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return true;
}

namespace {

// The handle is cleared after deletion so that no later paint or second close uses a dead font.
void endHistory(HWND dialog) {
    if (chartFont) DeleteObject(chartFont);
    chartFont = 0;
    EndDialog(dialog, 1);
}

}  // namespace

BOOL HISTORYPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        chartFont = makeChartFont();
        showChoices(dialog);
        return TRUE;
    case WM_PAINT:
        paintChart(dialog);
        return TRUE;
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        if (id >= HISTORY_SHOW_VALUE && id <= HISTORY_SHOW_ECONOMY) {
            shownChart = HistoryChart(id - HISTORY_SHOW_VALUE);
            showChoices(dialog);
        } else if (id >= HISTORY_SPAN_WHOLE && id <= HISTORY_SPAN_THREE_YEARS) {
            shownSpan = HistorySpan(id - HISTORY_SPAN_WHOLE);
            showChoices(dialog);
        } else if (id == HISTORY_EXPORT) {
            dialogHost().exportHistory(dialog);
        } else if (id == HISTORY_SAVE_PICTURE) {
            dialogHost().saveHistoryPicture(dialog, int(shownChart), int(shownSpan));
        } else if (id == IDOK || id == IDCANCEL) {
            endHistory(dialog);
        }
        return TRUE;
    }
    default: return FALSE;
    }
}
