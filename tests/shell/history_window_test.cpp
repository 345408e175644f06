// The History window as the player opens it from "Extras": the charts of a company of a few years
// and of one that lived through the century, chosen with the keyboard, with the heartbeat stopped
// while it is open. The charts are held still as expected images.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "dialogs/history.h"
#include "platform/checksum.h"
#include "files/history_file.h"
#include "res/ids/dialog_history.h"
#include "res/ids/menu_main.h"
#include "shell/globals.h"
#include "shell/sim_events.h"
#include "shell/wndproc.h"
#include "shell_harness.h"
#include "tests/support/expected_image.h"
#include "sim/clock.h"
#include "sim/economy.h"
#include "sim/event_costs.h"
#include "sim/game_state.h"
#include "sim/history.h"
#include "sim/model.h"

namespace {

// The history of a company that played `years` from `firstYear` through the real quarter clock,
// with the model run between quarter ends and the year-end statements left out.
std::vector<HistoryRow> playedHistory(int firstYear, int years) {
    headlessReset();
    initGameState();
    simRun().noEvents = 1;
    game.year = firstYear;
    loadEconomy(0);
    for (int slot = 0; slot < 10; ++slot) {
        game.offices[0][slot] = {1, int16_t(slot % 4), 0, 0};
        game.staffCount[slot % 4] = game.staffCount[slot % 4] + 1;
    }
    game.speedLevel = 1;
    simRun().lastQuarterTick = 0;
    struct NoStatements : ShellListener {
        void yearClosing() override {}
    } noStatements;
    SimListener* program = installSimListener(&noStatements);
    DWORD now = 0;
    while (companyHistory.size() < size_t(years * 4)) {
        for (int tick = 0; tick < 30; ++tick) recomputeModel();
        now += 15100;
        headlessSetClock(now);
        quarterTick();
        if (game.quarter == 3 && game.year % 7 == 0) game.staffCount[1] = game.staffCount[1] + 2;
    }
    installSimListener(program);
    simRun().noEvents = 0;
    return companyHistory;
}

size_t colours(const HeadlessImage& image) {
    return std::set<uint8_t>(image.pixels.begin(), image.pixels.end()).size();
}

struct Views {
    std::vector<HeadlessImage> images;
    uint32_t ticksAtOpen = 0, ticksAtClose = 0;
};

// A fresh program past the setup dialog, whose company lived `history` (and whatever `alsoLived`
// adds to the record), with Extras > History asked for.
void toTheHistoryWindow(const std::vector<HistoryRow>& history, std::function<void()> alsoLived = {}) {
    freshProgram();
    closeStartupPicture();
    headlessKey("DIALOG_SETUP", VK_RETURN);
    headlessCall([history, alsoLived] {  // run later, inside the program's loop
        companyHistory = history;
        if (alsoLived) alsoLived();
    }, 500);
    headlessMenuCommand(MAIN_TITLE, CMD_EXTRAS_HISTORY);
}

// Opens Extras > History in the running program with `history`, takes the first chart (the focus
// starts on it; the window remembers the last chart shown) and captures it, then the next ones by
// the keyboard (Tab to the next choice, space to take it), and closes with Escape.
Views openHistory(const std::vector<HistoryRow>& history, int charts) {
    Views views;
    toTheHistoryWindow(history);
    headlessKey("DIALOG_HISTORY", VK_SPACE);
    headlessCall([&] {
        views.ticksAtOpen = app().heartbeatTicksRun;
        views.images.push_back(headlessCapture(headlessFindWindow("DIALOG_HISTORY"), true));
    });
    for (int chart = 1; chart < charts; ++chart) {
        headlessKey("DIALOG_HISTORY", VK_TAB);
        headlessKey("DIALOG_HISTORY", VK_SPACE);
        headlessCall([&] {
            views.images.push_back(headlessCapture(headlessFindWindow("DIALOG_HISTORY"), true));
        }, 100);
    }
    headlessCall([&] { views.ticksAtClose = app().heartbeatTicksRun; }, 3000);
    headlessKey("DIALOG_HISTORY", VK_ESCAPE);
    headlessCall([] { EXPECT_EQ(headlessFindWindow("DIALOG_HISTORY"), 0u); }, 300);
    closeWithoutSaving(300);
    EXPECT_EQ(runProgram(), 0);
    return views;
}

TEST(HistoryWindow, AFewYearsChartedWithTheHeartbeatStopped) {
    std::vector<HistoryRow> history = playedHistory(1926, 6);
    Views views = openHistory(history, 5);
    ASSERT_EQ(views.images.size(), 5u);
    EXPECT_EQ(views.ticksAtClose, views.ticksAtOpen);
    const char* names[] = {"history_value", "history_sales", "history_staff", "history_shares",
                           "history_economy"};
    for (size_t i = 0; i < views.images.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(views.images[i].width, dialogUnitsToPixelsX(292));
        EXPECT_GE(colours(views.images[i]), i == 3 ? 4u : 6u);  // a private company: no shares
        if (i > 0) {
            EXPECT_NE(views.images[i].pixels, views.images[i - 1].pixels);
        }
        expectImage(views.images[i], std::string(names[i]) + "_years");
    }
}

TEST(HistoryWindow, ACenturyCharted) {
    std::vector<HistoryRow> history = playedHistory(1901, 90);
    ASSERT_EQ(history.size(), 360u);
    EXPECT_EQ(history.front()[HISTORY_YEAR], 1901.0f);
    EXPECT_EQ(history.back()[HISTORY_YEAR], 1990.0f);
    Views views = openHistory(history, 1);
    ASSERT_EQ(views.images.size(), 1u);
    expectImage(views.images[0], "history_value_century");
}

// The quarters whose events cost money are marked on the value chart, with a legend entry.
TEST(HistoryWindow, EventCostsAreMarkedOnTheValueChart) {
    std::vector<HistoryRow> history = playedHistory(1926, 6);
    HeadlessImage chart;
    toTheHistoryWindow(history, [&] {
        companyEventCosts.assign(history.size(), QuarterEventCost{});
        companyEventCosts[5] = {250000.0f, CAUSE_FIRE};
        companyEventCosts[17] = {40000.0f, CAUSE_STOCKHOLDERS};
    });
    headlessKey("DIALOG_HISTORY", VK_SPACE);
    headlessCall([&] { chart = headlessCapture(headlessFindWindow("DIALOG_HISTORY"), true); });
    headlessKey("DIALOG_HISTORY", VK_ESCAPE);
    closeWithoutSaving(300);
    EXPECT_EQ(runProgram(), 0);
    expectImage(chart, "history_value_event_marks");
}

// The chart keeps inside its area whatever the figures: no pixel outside changes.
TEST(HistoryChart, StaysInsideItsArea) {
    headlessReset();
    std::vector<HistoryRow> rows(3);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i][HISTORY_YEAR] = 1950;
        rows[i][HISTORY_QUARTER] = float(i + 1);
        rows[i][HISTORY_COMPANY_VALUE] = i == 1 ? -3e9f : 2e9f;
        rows[i][HISTORY_CASH] = 1e30f;
        rows[i][HISTORY_DJIA] = 500;
    }
    HDC dc = CreateCompatibleDC(0);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 300, 200);
    SelectObject(dc, bitmap);
    RECT all = {0, 0, 300, 200};
    FillRect(dc, &all, (HBRUSH)GetStockObject(GRAY_BRUSH));
    COLORREF grey = GetPixel(dc, 0, 0);
    RECT area = {20, 20, 280, 180};
    for (HistoryChart chart : {HistoryChart::VALUE_AND_CASH, HistoryChart::ECONOMY})
        drawHistoryChart(dc, area, rows, chart, HistorySpan::WHOLE_LIFE);
    SelectClipRgn(dc, 0);  // the chart narrowed the clip; read every pixel
    int outside = 0, inside = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            bool in = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
            bool changed = GetPixel(dc, x, y) != grey;
            (in ? inside : outside) += changed;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 1000);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

}  // namespace

namespace {

// Tab held in the main window: the quarter passes in an eighth of its time, the mark shows above
// the date, and letting go brings the chosen speed back.
TEST(FastForward, HoldingTabInTheMainWindow) {
    freshProgram();
    closeStartupPicture();
    headlessKey("DIALOG_SETUP", VK_RETURN);
    int16_t quarterAtStart = 0;
    DWORD fastStart = 0, fastEnd = 0;
    bool markShown = false, markGone = false;
    HeadlessImage plain, marked;
    headlessCall([&] {
        quarterAtStart = game.quarter;
        plain = headlessCapture(app().mainWindow, true);
    }, 500);
    headlessKeyDown(MAIN_TITLE, VK_TAB);
    headlessCall([&] {
        fastStart = headlessNow();
        marked = headlessCapture(app().mainWindow, true);
        markShown = simRun().fastForwardHeld == 1;
    }, 200);
    headlessCall([&] { fastEnd = headlessNow(); }, 0);
    // The clock is run in steps so the quarter's close can be timed.
    for (int i = 0; i < 40; ++i)
        headlessCall([&] {
            if (game.quarter == quarterAtStart && simRun().fastForwardHeld) fastEnd = headlessNow();
        }, 100);
    headlessKeyUp(MAIN_TITLE, VK_TAB);
    headlessCall([&] { markGone = simRun().fastForwardHeld == 0; }, 200);
    closeWithoutSaving(300);
    EXPECT_EQ(runProgram(), 0);
    EXPECT_TRUE(markShown);
    EXPECT_TRUE(markGone);
    EXPECT_EQ(+game.speedLevel, 1);
    // A slow quarter is 15 s; held from about 0.7 s in, it closes about 1.8 s later.
    EXPECT_GT(fastEnd - fastStart, 1000u);
    EXPECT_LT(fastEnd - fastStart, 2600u);
    // The mark stands in the white band above the year; the date itself is drawn as without it.
    int differing = 0, inDate = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 40; x < 70; ++x) differing += plain.at(x, y) != marked.at(x, y);
    for (int y = 20; y < 40; ++y)
        for (int x = 40; x < 180; ++x) inDate += plain.at(x, y) != marked.at(x, y);
    EXPECT_GT(differing, 6) << "the mark above the date";
    EXPECT_EQ(inDate, 0) << "the mark squeezes the date";
    expectImage(marked, "history_fast_forward_mark");
}

}  // namespace

namespace {

// The played history of a company of two years, opened in the History window, whose button of
// Alt+`accelerator` asks for a name with the save dialog: the name offered is rubbed out, `typed`
// typed in its place and taken. The history and the bytes of the file `written` are returned,
// read from a scratch folder made current for the while.
struct Saved {
    std::vector<HistoryRow> history;
    std::vector<uint8_t> bytes;
};
Saved saveFromTheWindow(char accelerator, const std::string& typed, const std::string& written) {
    Saved saved;
    char pattern[] = "/tmp/quberon-history-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        ADD_FAILURE() << "no scratch folder";
        return saved;
    }
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(pattern);
    saved.history = playedHistory(1950, 2);
    toTheHistoryWindow(saved.history);
    headlessKey("DIALOG_HISTORY", accelerator, HEADLESS_ALT, 200);
    headlessKey("FILESAVE", VK_END, 0, 200);
    for (int i = 0; i < 64; ++i) headlessKey("FILESAVE", VK_BACK);  // the company's name offered
    headlessType("FILESAVE", typed);
    headlessKey("FILESAVE", VK_RETURN);
    headlessKey("DIALOG_HISTORY", VK_ESCAPE, 0, 300);
    closeWithoutSaving(300);
    EXPECT_EQ(runProgram(), 0);
    std::ifstream in(written, std::ios::binary);
    saved.bytes.assign(std::istreambuf_iterator<char>(in), {});
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(pattern);
    return saved;
}

// The window's Export button asks for a name with the save dialog and writes the CSV there.
TEST(HistoryWindow, ExportFromTheWindow) {
    Saved saved = saveFromTheWindow('X', "figures", "figures.CSV");
    EXPECT_EQ(std::string(saved.bytes.begin(), saved.bytes.end()), historyCsv(saved.history));
}

}  // namespace

namespace {

// Save Picture writes the chart shown as a PNG: its signature, a 640 x 400 RGB header, chunks
// whose checksums hold, the dialog's grey at its corner and the plot's white over most of it.
TEST(HistoryWindow, SavePictureWritesTheChartAsAPng) {
    std::vector<uint8_t> png = saveFromTheWindow('I', "chart.png", "chart.png").bytes;
    if (const char* shots = std::getenv("QUBERON_SHOTS"))
        std::ofstream(std::string(shots) + "/history-picture.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), long(png.size()));
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    auto be32 = [&](size_t at) {
        return uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 | png[at + 3];
    };
    EXPECT_EQ(be32(16), 640u);
    EXPECT_EQ(be32(20), 400u);
    EXPECT_EQ(png[24], 8);  // bits
    EXPECT_EQ(png[25], 2);  // RGB
    std::vector<uint8_t> image;
    std::vector<std::string> types;
    for (size_t at = 8; at + 12 <= png.size();) {
        uint32_t length = be32(at);
        ASSERT_LE(at + 12 + length, png.size());
        types.emplace_back(png.begin() + long(at + 4), png.begin() + long(at + 8));
        EXPECT_EQ(be32(at + 8 + length), crc32Of(png.data() + at + 4, length + 4)) << types.back();
        if (types.back() == "IDAT")
            image.insert(image.end(), png.begin() + long(at + 8), png.begin() + long(at + 8 + length));
        at += 12 + length;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    // The stored blocks put together: a filter byte and 640 RGB pixels a row.
    std::vector<uint8_t> raw;
    for (size_t at = 2; at + 5 <= image.size();) {
        bool last = image[at] & 1;
        size_t n = size_t(image[at + 1] | image[at + 2] << 8);
        raw.insert(raw.end(), image.begin() + long(at + 5), image.begin() + long(at + 5 + n));
        at += 5 + n;
        if (last) break;
    }
    ASSERT_EQ(raw.size(), size_t(400 * (1 + 640 * 3)));
    EXPECT_EQ(std::vector<int>(raw.begin() + 1, raw.begin() + 4), (std::vector<int>{192, 192, 192}))
        << "the dialog's grey at the corner";
    size_t white = 0;
    for (size_t i = 0; i + 3 <= raw.size(); i += 3)
        white += raw[i] == 255 && raw[i + 1] == 255 && raw[i + 2] == 255;
    EXPECT_GT(white, size_t(640 * 400 / 2)) << "the plot fills most of the picture";
}

}  // namespace
