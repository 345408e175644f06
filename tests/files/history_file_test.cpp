// The history beside a saved game and its export: a save and open round trip keeps the history, a
// sidecar of another game or a damaged one is refused while the save still loads, a failed sidecar
// never undoes the save, and the CSV reads back as the rows it was written from.
#include <charconv>
#include <filesystem>
#include <sstream>

#include "files/history_file.h"
#include "sim/history.h"
#include "tests/files/file_player.h"

namespace {

using HistoryFiles = FilePlayer;

HistoryRow row(float year, float quarter, float value, float cash, int isPublic = 0,
               float price = 0) {
    // The braces zero the columns that are not set below, so two rows built from the same
    // arguments compare equal in every column.
    HistoryRow r{};
    r[HISTORY_YEAR] = year;
    r[HISTORY_QUARTER] = quarter;
    r[HISTORY_COMPANY_VALUE] = value;
    r[HISTORY_CASH] = cash;
    // A negative figure with a fraction makes the CSV test cover both the minus sign and the
    // decimal point.
    r[HISTORY_NET_PROFIT] = -1234.5f;
    r[HISTORY_PUBLIC] = float(isPublic);
    r[HISTORY_SHARE_PRICE] = price;
    r[HISTORY_MANAGERS] = 3;
    r[HISTORY_PRICE_INDEX] = 191;
    return r;
}

std::vector<HistoryRow> threeQuarters() {
    // The fractions .25, .125 and .5 are exact in binary, so these rows can be compared with ==
    // after a trip through a file or text.
    return {row(1929, 2, 611522.f, 80000.f), row(1929, 3, 500000.25f, -15258.f, 1, 101.5f),
            row(1929, 4, 15258.f, 0.125f, 1, 7.f)};
}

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
    // After this copy and the removal below, second.QUB has the sidecar of another game and
    // first.QUB has none. The loop opens both.
    std::filesystem::copy_file("first.QUH", "second.QUH",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove("first.QUH");

    for (const char* name : {"second", "first"}) {
        // Rows are put back before each open, so an empty history afterwards shows that loading
        // cleared them.
        companyHistory = threeQuarters();
        answer(IDNO);
        chooseName("FILEOPEN", name);
        fileCommand(FILE_OPEN, 0, window);
        EXPECT_TRUE(companyHistory.empty()) << name;
        EXPECT_EQ(title(), std::string("Quberon - ") + name + ".QUB");
    }
    // The six are two save dialogs, then a save question and an open dialog for each of the two
    // files: 2 + 2 * 2. A message about the sidecar would make it seven.
    EXPECT_EQ(seen.size(), 6u) << "no message beyond the save questions and dialogs";
}

TEST_F(HistoryFiles, ADamagedSidecarIsIgnoredWithOneMessageAndTheSaveStillLoads) {
    companyHistory = threeQuarters();
    setCompany("Damaged Co");
    chooseName("FILESAVE", "damaged");
    fileCommand(FILE_SAVE_AS, 0, window);
    std::vector<uint8_t> good = readBytes("damaged.QUH");

    std::vector<std::vector<uint8_t>> damages;
    damages.push_back({});                                           // empty
    damages.push_back(std::vector<uint8_t>(good.begin(), good.end() - 5));  // cut short
    damages.push_back(good);
    // The length and the first byte remain right here, so this damage can be noticed only by
    // examining the content.
    damages.back()[20] ^= 0x40;                                      // one bit of a row
    damages.push_back(good);
    damages.back()[0] = 'X';                                         // not a history file
    for (size_t i = 0; i < damages.size(); ++i) {
        writeBytes("damaged.QUH", damages[i]);
        initGameState();
        companyHistory = threeQuarters();
        // The list is cleared each round, so the last entry checked below belongs to this damage
        // and not to the one before.
        seen.clear();
        answer(IDNO);
        chooseName("FILEOPEN", "damaged");
        // This closes the message about the history, which comes after the dialog.
        answer(IDOK);
        fileCommand(FILE_OPEN, 0, window);
        EXPECT_TRUE(companyHistory.empty()) << "damage " << i;
        EXPECT_STREQ(game.companyName, "Damaged Co") << "damage " << i;
        EXPECT_EQ(seen.back(), "Damaged History File damaged.QUH") << "damage " << i;
    }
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

// Splits CSV text into rows of fields.
std::vector<std::vector<std::string>> fields(const std::string& csv) {
    std::vector<std::vector<std::string>> out;
    std::istringstream lines(csv);
    for (std::string line; std::getline(lines, line);) {
        out.emplace_back();
        // Cells are split at each comma with no regard for quotes, and getline yields nothing for
        // an empty cell at the end of a line. A row whose last figure was missing would therefore
        // fail the column count in the export test.
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) out.back().push_back(cell);
    }
    return out;
}

TEST(HistoryExport, TheCsvReadsBackAsItsRows) {
    std::vector<HistoryRow> rows = threeQuarters();
    std::string csv = historyCsv(rows);
    auto table = fields(csv);
    ASSERT_EQ(table.size(), rows.size() + 1);
    EXPECT_EQ(table[0][0], "year");
    EXPECT_EQ(table[0][2], "company_value");
    EXPECT_EQ(table[0].back(), "price_index");
    for (size_t r = 0; r < rows.size(); ++r) {
        ASSERT_EQ(table[r + 1].size(), size_t(HISTORY_COLUMN_COUNT));
        for (int c = 0; c < HISTORY_COLUMN_COUNT; ++c) {
            const std::string& cell = table[r + 1][c];
            // Plain digits are required: an exponent, a currency sign, parentheses for a loss or a
            // space would be rejected here.
            EXPECT_EQ(cell.find_first_of("eE$(), "), std::string::npos) << cell;
            float value = 0;
            auto parsed = std::from_chars(cell.data(), cell.data() + cell.size(), value);
            // Parsing has to stop exactly at the end of the cell, so a number followed by other
            // characters does not pass.
            EXPECT_EQ(parsed.ptr, cell.data() + cell.size()) << cell;
            // The values must be equal, not merely close, so the text needs enough digits to give
            // back the same float.
            EXPECT_EQ(value, rows[r][c]) << historyColumnName(c) << " of row " << r;
        }
    }
    // Row 0 of the table is the heading, so table[2] is the second quarter of the rows, and column
    // 3 is its cash.
    EXPECT_EQ(table[2][3], "-15258");
    EXPECT_EQ(table[3][3], "0.125");
}

TEST_F(HistoryFiles, ExportWritesTheCsvThroughTheSaveDialog) {
    companyHistory = threeQuarters();
    chooseName("FILESAVE", "figures");
    exportHistory(0, window);
    std::vector<uint8_t> bytes = readBytes("figures.CSV");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), historyCsv(companyHistory));
}

}  // namespace
