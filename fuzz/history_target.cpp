// Fuzz target of the history sidecar: any bytes as the ".QUH" beside a loaded game are read, and
// what is taken is drawn and exported. The first byte steers: bit 0 sets the save's checksum and
// the file's own before reading (so the rows themselves get fuzzed, not only the checksums), bit 1
// draws the bytes after the header as rows whatever they hold, bits 2 to 7 choose the chart and
// its span. A
// sidecar is taken whole with rows a game can hold, taken as far as its whole rows go when cut
// short and told, refused as damaged or as another game's in one message; the charts draw
// whatever rows they are given.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "dialogs/history.h"
#include "files/history_file.h"
#include "fuzz/fuzz_support.h"
#include "platform/checksum.h"
#include "platform/win16.h"
#include "sim/game_state.h"
#include "sim/history.h"

namespace {

constexpr size_t HEADER_SIZE = 16, TRAILER_SIZE = 4, ROW_SIZE = HISTORY_COLUMN_COUNT * 4;
constexpr size_t MOST_ROWS = 4000;
constexpr size_t MOST_DRAWN_RAW_ROWS = 400;

HWND harnessWindow() {
    static const HWND window = harnessMainWindow("FUZZHISTORY");
    return window;
}

const uint8_t* saveBytes() {
    static uint8_t bytes[SAVE_FILE_SIZE];
    static bool made = [] {
        initGameState();
        encodeGameState(game, bytes);
        return true;
    }();
    (void)made;
    return bytes;
}

void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

bool rowHolds(const HistoryRow& row) {
    for (float v : row)
        if (!std::isfinite(v)) return false;
    float year = row[HISTORY_YEAR], quarter = row[HISTORY_QUARTER];
    return year >= 1901 && year <= 1.0e8f && year == std::floor(year) &&
           (quarter == 1 || quarter == 2 || quarter == 3 || quarter == 4);
}

// The chart and span the steering byte names, into a memory picture the size of the window's chart.
void drawChart(const std::vector<HistoryRow>& rows, uint8_t steer) {
    HDC dc = CreateCompatibleDC(0);
    HBITMAP picture = CreateCompatibleBitmap(dc, 380, 280);
    HGDIOBJ previous = SelectObject(dc, picture);
    RECT area = {4, 4, 372, 272};
    drawHistoryChart(dc, area, rows, HistoryChart((steer >> 2) % 5), HistorySpan((steer >> 5) % 3));
    SelectObject(dc, previous);
    DeleteObject(picture);
    DeleteDC(dc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HWND window = harnessWindow();
    if (size == 0) return 0;
    const uint8_t steer = data[0];
    Bytes bytes(data + 1, data + size);
    if ((steer & 1) && bytes.size() >= HEADER_SIZE + TRAILER_SIZE) {
        put32(bytes.data() + 12, crc32Of(saveBytes(), SAVE_FILE_SIZE));
        put32(bytes.data() + bytes.size() - TRAILER_SIZE, crc32Of(bytes.data(), bytes.size() - TRAILER_SIZE));
    }

    // Reading the bytes.
    std::vector<HistoryRow> rows(1);
    rows[0].fill(-7.0f);
    const std::vector<HistoryRow> untouched = rows;
    HistoryReading reading = decodeHistory(bytes.data(), bytes.size(), saveBytes(), rows);
    const bool taken = reading == HistoryReading::TAKEN || reading == HistoryReading::CUT_SHORT;
    if (taken) {
        require(rows.size() <= MOST_ROWS, "a taken sidecar holds at most its bound of rows");
        require(bytes.size() >= HEADER_SIZE + rows.size() * ROW_SIZE / HISTORY_COLUMN_COUNT * 2,
                "a taken sidecar holds the bytes of its rows");
        for (const HistoryRow& row : rows) require(rowHolds(row), "every row taken is one a game can hold");
        Bytes written = encodeHistory(rows, saveBytes());
        std::vector<HistoryRow> again;
        require(decodeHistory(written.data(), written.size(), saveBytes(), again) == HistoryReading::TAKEN &&
                    again == rows,
                "the rows taken are written back and read again as they were");
    } else {
        require(rows == untouched, "rows refused leave the history as it was");
    }

    // The same bytes beside a loaded game, as the File commands read them.
    writeFileBytes("fuzz.QUH", bytes.data(), bytes.size());
    companyHistory.assign(3, untouched[0]);
    messagesRead.shown = 0;
    loadHistoryBeside(window, "fuzz.QUB", saveBytes());
    require(messagesRead.shown == (reading == HistoryReading::TAKEN ? 0 : 1),
            "a sidecar damaged, cut short or of another game is told once, a whole one not at all");
    if (taken)
        require(companyHistory == rows, "the loaded game takes the sidecar's rows");
    else
        require(companyHistory.empty(), "without a sidecar of its own the history starts empty");

    // Drawing and exporting what was taken, or (bit 1) whatever the bytes hold as rows.
    std::vector<HistoryRow> drawn = taken ? rows : std::vector<HistoryRow>{};
    if (steer & 2) {
        drawn.clear();
        for (size_t at = HEADER_SIZE; at + ROW_SIZE <= bytes.size() && drawn.size() < MOST_DRAWN_RAW_ROWS;
             at += ROW_SIZE) {
            HistoryRow row;
            std::memcpy(row.data(), bytes.data() + at, ROW_SIZE);
            drawn.push_back(row);
        }
    }
    drawChart(drawn, steer);
    std::string csv = historyCsv(drawn);
    size_t lines = 0;
    for (char c : csv) lines += c == '\n';
    require(lines == drawn.size() + 1, "the export holds a header and one line a row");
    return 0;
}

void writeSeeds(const std::string& corpus, const std::string& regressions) {
    harnessWindow();
    const uint8_t* save = saveBytes();
    auto withSteer = [](uint8_t steer, const Bytes& bytes) {
        Bytes out{steer};
        out.insert(out.end(), bytes.begin(), bytes.end());
        return out;
    };
    // A few years of a company as the quarter clock leaves them.
    initGameState();
    std::vector<HistoryRow> rows;
    for (int q = 0; q < 24; ++q) {
        game.companyValue = 1.0e6f + 2.5e5f * float(q);
        game.cash = 4.0e5f - 3.0e4f * float(q);
        game.staffCount[q % 4] = float(q);
        game.djia = 80.0f + float(q);
        rows.push_back(historyRowNow(1901 + q / 4, q % 4 + 1));
    }
    writeSeed(corpus, "six-years.QUH", withSteer(0, encodeHistory(rows, save)));
    writeSeed(corpus, "six-years-drawn-raw.QUH", withSteer(2, encodeHistory(rows, save)));
    writeSeed(corpus, "no-rows.QUH", withSteer(0, encodeHistory({}, save)));
    // The same rows beside another game: taken by none.
    uint8_t other[SAVE_FILE_SIZE];
    std::memcpy(other, save, SAVE_FILE_SIZE);
    other[0] ^= 1;
    writeSeed(corpus, "another-game.QUH", withSteer(0, encodeHistory(rows, other)));
    // Extremes a running game can reach: the largest reals, losses, the last year the record counts.
    std::vector<HistoryRow> extreme = rows;
    extreme[3][HISTORY_COMPANY_VALUE] = 3.4e38f;
    extreme[4][HISTORY_CASH] = -3.4e38f;
    extreme[5][HISTORY_SHARE_PRICE] = 3.0e38f;
    extreme[5][HISTORY_PUBLIC] = 1;
    extreme[6][HISTORY_INFLATION] = -1.0e30f;
    extreme.back()[HISTORY_YEAR] = float(99999999);  // 1e8 as a real
    writeSeed(corpus, "extremes.QUH", withSteer(0, encodeHistory(extreme, save)));
    writeSeed(corpus, "empty", {});

    // Found before: a right checksum on a year of 1.37e17, once drawn through a conversion out of
    // range in the year axis; and the same row drawn as it stands.
    std::vector<HistoryRow> hugeYear = rows;
    hugeYear[2][HISTORY_YEAR] = 1.37e17f;
    writeSeed(regressions, "year-1.37e17.QUH", withSteer(0, encodeHistory(hugeYear, save)));
    writeSeed(regressions, "year-1.37e17-drawn-raw.QUH", withSteer(3, encodeHistory(hugeYear, save)));
    // A sidecar longer than the reader's buffer of 4096 bytes, claiming more rows than any game.
    Bytes longer = encodeHistory(rows, save);
    longer.resize(6000, 0x42);
    put32(longer.data() + 8, uint32_t(MOST_ROWS + 2));
    writeSeed(regressions, "more-rows-than-any-game.QUH", withSteer(1, longer));
}
