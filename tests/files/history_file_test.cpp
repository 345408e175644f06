// The history beside a saved game and its export: a save and open round trip keeps the history, a
// sidecar of another game or a damaged one is refused while the save still loads, a failed sidecar
// never undoes the save, and the CSV reads back as the rows it was written from.
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <sstream>

#include "files/history_file.h"
#include "platform/checksum.h"
#include "sim/history.h"
#include "tests/files/file_player.h"

namespace {

HistoryRow row(float year, float quarter, float value, float cash, int isPublic = 0,
               float price = 0) {
    HistoryRow r{};
    r[HISTORY_YEAR] = year;
    r[HISTORY_QUARTER] = quarter;
    r[HISTORY_COMPANY_VALUE] = value;
    r[HISTORY_CASH] = cash;
    r[HISTORY_NET_PROFIT] = -1234.5f;
    r[HISTORY_PUBLIC] = float(isPublic);
    r[HISTORY_SHARE_PRICE] = price;
    r[HISTORY_MANAGERS] = 15.000001f;
    r[HISTORY_REPUTATION] = 1.5000001f;
    r[HISTORY_PRICE_INDEX] = 191;
    return r;
}

std::vector<HistoryRow> threeQuarters() {
    // The fractions .25, .125 and .5 are exact in binary, so these rows can be compared with ==
    // after a trip through a file or text.
    return {row(1929, 2, 611522.f, 80000.f), row(1929, 3, 500000.25f, -15258.f, 1, 101.5f),
            row(1929, 4, 15258.f, 0.125f, 1, 7.f)};
}

class HistoryFiles : public FilePlayer {
protected:
    // `company` with three quarters of history, saved as `name`: the history file written beside it.
    std::vector<uint8_t> saveThreeQuarters(const char* company, const std::string& name) {
        companyHistory = threeQuarters();
        setCompany(company);
        chooseName("FILESAVE", name);
        fileCommand(FILE_SAVE_AS, 0, window);
        return readBytes(name + ".QUH");
    }
    // `name` opened with `sidecar` as its history file: the question to save the game before
    // answered No, the message about the history file taken.
    void openWithSidecar(const std::string& name, const std::vector<uint8_t>& sidecar) {
        writeBytes(name + ".QUH", sidecar);
        seen.clear();
        answer(IDNO);
        chooseName("FILEOPEN", name);
        answer(IDOK);
        fileCommand(FILE_OPEN, 0, window);
    }
};

TEST_F(HistoryFiles, ASaveAndOpenRoundTripKeepsTheHistory) {
    setCompany("Chartered Co");
    companyHistory = threeQuarters();
    // The dialog's answer is queued before the command, because fileCommand runs the dialog to its
    // end before it returns.
    chooseName("FILESAVE", "chart");
    fileCommand(FILE_SAVE_AS, 0, window);
    ASSERT_TRUE(std::filesystem::exists("chart.QUH"));

    // Resetting the game empties the history, as the next line confirms, so the rows found after
    // opening must come from the sidecar.
    initGameState();
    ASSERT_TRUE(companyHistory.empty());
    // The save question comes up before the open dialog, so its answer is queued first.
    answer(IDNO);
    chooseName("FILEOPEN", "chart");
    fileCommand(FILE_OPEN, 0, window);
    EXPECT_EQ(companyHistory, threeQuarters());
    EXPECT_EQ(readBytes("chart.QUB").size(), size_t(SAVE_FILE_SIZE));  // the save stays plain
}

TEST_F(HistoryFiles, ASidecarOfAnotherGameOrNoneStartsTheHistoryAtTheLoadedQuarter) {
    companyHistory = threeQuarters();
    setCompany("First");
    chooseName("FILESAVE", "first");
    fileCommand(FILE_SAVE_AS, 0, window);
    setCompany("Second");
    chooseName("FILESAVE", "second");
    fileCommand(FILE_SAVE_AS, 0, window);
    std::filesystem::copy_file("first.QUH", "second.QUH",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove("first.QUH");

    for (const char* name : {"second", "first"}) {
        companyHistory = threeQuarters();
        answer(IDNO);
        if (std::string(name) == "second") answer(IDOK);
        chooseName("FILEOPEN", name);
        fileCommand(FILE_OPEN, 0, window);
        EXPECT_TRUE(companyHistory.empty()) << name;
        EXPECT_EQ(title(), std::string("Quberon - ") + name + ".QUB");
    }
    // One message for the sidecar of another game, none for a save without one.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "History File second.QUH Belongs To Another Game"), 1);
    EXPECT_EQ(seen.size(), 7u) << "no message beyond that, the save questions and the dialogs";
}

TEST_F(HistoryFiles, ADamagedSidecarIsIgnoredWithOneMessageAndTheSaveStillLoads) {
    std::vector<uint8_t> good = saveThreeQuarters("Damaged Co", "damaged");

    std::vector<std::vector<uint8_t>> damages;
    damages.push_back({});                                           // empty
    damages.push_back(good);
    damages.back()[20] ^= 0x40;                                      // one bit of a row
    damages.push_back(good);
    damages.back()[0] = 'X';                                         // not a history file
    for (size_t i = 0; i < damages.size(); ++i) {
        initGameState();
        companyHistory = threeQuarters();
        openWithSidecar("damaged", damages[i]);
        EXPECT_TRUE(companyHistory.empty()) << "damage " << i;
        EXPECT_STREQ(game.companyName, "Damaged Co") << "damage " << i;
        EXPECT_EQ(seen.back(), "Damaged History File damaged.QUH") << "damage " << i;
    }
}

TEST_F(HistoryFiles, ASidecarCutShortKeepsItsWholeRowsAndSaysItIsDamaged) {
    std::vector<uint8_t> good = saveThreeQuarters("Cut Co", "cut");
    const size_t rowSize = HISTORY_COLUMN_COUNT * 4;
    // Cut in the trailer, in the last row, and just after the first row: bytes cut, rows kept.
    const std::pair<size_t, size_t> cuts[] = {{2, 3}, {4 + 7, 2}, {4 + 2 * rowSize, 1}};
    for (auto [cut, whole] : cuts) {
        companyHistory.clear();
        openWithSidecar("cut", std::vector<uint8_t>(good.begin(), good.end() - long(cut)));
        std::vector<HistoryRow> expected = threeQuarters();
        expected.resize(whole);
        EXPECT_EQ(companyHistory, expected) << "cut " << cut;
        EXPECT_EQ(seen.back(), "Damaged History File cut.QUH") << "cut " << cut;
    }
}

TEST(HistorySidecar, ASidecarOfTheFirstVersionIsReadColumnByColumn) {
    uint8_t save[SAVE_FILE_SIZE] = {1, 2, 3};
    std::vector<HistoryRow> rows = threeQuarters();
    std::vector<uint8_t> bytes = encodeHistory(rows, save);
    // The first version: no tag, and the rows without the quarter's own figures.
    const int oldColumns = HISTORY_QUARTER_SALES;
    std::vector<uint8_t> first(bytes.begin(), bytes.begin() + 16);
    first[4] = 1;
    first[6] = uint8_t(oldColumns);
    for (size_t r = 0; r < rows.size(); ++r) {
        auto at = bytes.begin() + long(40 + r * HISTORY_COLUMN_COUNT * 4);
        first.insert(first.end(), at, at + oldColumns * 4);
    }
    uint32_t crc = crc32Of(first.data(), first.size());
    for (int i = 0; i < 4; ++i) first.push_back(uint8_t(crc >> (8 * i)));
    std::vector<HistoryRow> read;
    ASSERT_EQ(decodeHistory(first.data(), first.size(), save, read), HistoryReading::TAKEN);
    fillQuarterFigures(rows);
    EXPECT_EQ(read, rows);
}

TEST_F(HistoryFiles, AFailedSidecarIsToldButNeverUndoesTheSave) {
    std::filesystem::create_directory("blocked.QUH");  // nothing can be renamed over it
    companyHistory = threeQuarters();
    setCompany("Blocked Co");
    chooseName("FILESAVE", "blocked");
    answer(IDOK);
    fileCommand(FILE_SAVE_AS, 0, window);
    EXPECT_EQ(seen.back(), "Cannot Create File blocked.QUH");
    // The save has its full size and the title below has its new name, so the failed sidecar
    // stopped neither the write nor the change of title.
    EXPECT_EQ(readBytes("blocked.QUB").size(), size_t(SAVE_FILE_SIZE));
    EXPECT_EQ(title(), "Quberon - blocked.QUB");
}

TEST(HistorySidecar, SitsBesideTheSave) {
    // A .QUB ending is swapped for .QUH in the same letter case. Any other name gets .QUH added
    // behind it, so acme.SAV and acme.QUB in one directory have different sidecars.
    EXPECT_EQ(historySidecarPath("/games/ACME.QUB"), "/games/ACME.QUH");
    EXPECT_EQ(historySidecarPath("acme.qub"), "acme.quh");
    EXPECT_EQ(historySidecarPath("acme"), "acme.QUH");
    EXPECT_EQ(historySidecarPath("acme.SAV"), "acme.SAV.QUH");
}

// A CSV reader (RFC 4180): fields split at commas, records at line ends, quoted fields with
// doubled quotes inside; a record's last empty field is kept.
std::vector<std::vector<std::string>> fields(const std::string& csv) {
    std::vector<std::vector<std::string>> out;
    std::vector<std::string> record(1);
    bool quoted = false;
    for (size_t i = 0; i < csv.size(); ++i) {
        char c = csv[i];
        if (quoted) {
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') record.back() += csv[++i];
            else if (c == '"') quoted = false;
            else record.back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.emplace_back();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') ++i;
            out.push_back(record);
            record.assign(1, "");
        } else {
            record.back() += c;
        }
    }
    EXPECT_FALSE(quoted) << "a quoted field runs to the end";
    if (record.size() > 1 || !record[0].empty()) out.push_back(record);
    return out;
}

TEST(HistoryExport, TheCsvReadsBackAsItsRows) {
    std::vector<HistoryRow> rows = threeQuarters();
    std::string csv = historyCsv(rows);
    auto table = fields(csv);
    ASSERT_EQ(table.size(), rows.size() + 1);
    const std::vector<std::string> header = table[0];
    ASSERT_EQ(header.size(), size_t(HISTORY_COLUMN_COUNT));
    EXPECT_EQ(header[0], "year");
    EXPECT_EQ(header[1], "quarter");
    EXPECT_EQ(header[2], "company_value_usd");
    EXPECT_EQ(header[3], "cash_usd");
    EXPECT_EQ(header[7], "inventory_units");
    EXPECT_EQ(header.back(), "net_profit_quarter_usd");
    for (size_t r = 0; r < rows.size(); ++r) {
        ASSERT_EQ(table[r + 1].size(), size_t(HISTORY_COLUMN_COUNT));
        for (int c = 0; c < HISTORY_COLUMN_COUNT; ++c) {
            const std::string& cell = table[r + 1][c];
            EXPECT_EQ(cell.find_first_of("eE$(), "), std::string::npos) << cell;
            double value = 0;
            auto parsed = std::from_chars(cell.data(), cell.data() + cell.size(), value);
            EXPECT_EQ(parsed.ptr, cell.data() + cell.size()) << cell;
            EXPECT_NEAR(value, rows[r][c], 0.00501) << historyColumnName(c) << " of row " << r;
        }
    }
    // Money to the cent, whole numbers as such, other figures without noise.
    const struct {
        size_t row;
        int column;
        const char* text;
    } cells[] = {
        {1, HISTORY_YEAR, "1929"},          {1, HISTORY_COMPANY_VALUE, "611522.00"},
        {2, HISTORY_CASH, "-15258.00"},     {3, HISTORY_CASH, "0.13"},
        {2, HISTORY_COMPANY_VALUE, "500000.25"}, {1, HISTORY_NET_PROFIT, "-1234.50"},
        {2, HISTORY_SHARE_PRICE, "101.50"}, {1, HISTORY_MANAGERS, "15"},
        {1, HISTORY_REPUTATION, "1.5"},     {1, HISTORY_PRICE_INDEX, "191"},
        {1, HISTORY_INVENTORY, "0"},
    };
    for (const auto& c : cells) EXPECT_EQ(table[c.row][c.column], c.text) << historyColumnName(c.column);
}

TEST_F(HistoryFiles, ExportWritesTheCsvThroughTheSaveDialog) {
    companyHistory = threeQuarters();
    setCompany("Acme & Sons, Ltd.");
    std::string offered;
    inDialog("FILESAVE", [&](HWND dialog) {
        char text[128] = {};
        GetDlgItemText(dialog, 16, text, sizeof text);
        offered = text;
        SetDlgItemText(dialog, 16, "figures");
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    exportHistory(0, window);
    std::vector<uint8_t> bytes = readBytes("figures.CSV");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), historyCsv(companyHistory));
    EXPECT_EQ(offered, "Acme_Sons_Ltd.CSV") << "the company's name is offered";
}

}  // namespace
