// The history sidecar: a small header, the rows as little-endian reals, and a checksum of it all;
// and the CSV export through the save dialog.
#include "files/history_file.h"

#include <cctype>
#include <cstdio>
#include <cmath>
#include <cstring>

#include "files/file_bytes.h"
#include "files/saved_games.h"
#include "platform/checksum.h"
#include "platform/win16.h"
#include "sim/game_state.h"

namespace {

constexpr char MAGIC[4] = {'Q', 'U', 'B', 'H'};
constexpr uint16_t VERSION = 2;             // the first had no tag
// 4 + 2 + 2 + 4 + 4 bytes. These fields lie at the same offsets in both versions.
constexpr size_t FIRST_HEADER_SIZE = 16;    // magic, version, columns, rows, checksum of the save
// The sequence number lies at byte 16 and the run at byte 24, so the rows start at byte 40.
constexpr size_t HEADER_SIZE = 16 + 8 + 16; // and the sequence number and the run
constexpr size_t TRAILER_SIZE = 4;          // checksum of everything before it
constexpr uint16_t MOST_COLUMNS = 64;
// A thousand years of quarters: far more than any company lives, and a bound on what is read.
constexpr uint32_t MOST_ROWS = 4000;
// 40 + 4000 * 64 * 4 + 4 = 1,024,044 bytes.
constexpr size_t LARGEST_FILE = HEADER_SIZE + MOST_ROWS * MOST_COLUMNS * 4 + TRAILER_SIZE;

// Ties a sidecar to one save: a change in any of the SAVE_FILE_SIZE bytes, all of which must be
// readable, makes it count as another game's.
uint32_t saveChecksum(const uint8_t* saveBytes) { return crc32Of(saveBytes, SAVE_FILE_SIZE); }

// The calendar of a row is one a game can reach: a whole year from 1901 to the last the record
// counts, and a quarter of it.
constexpr float FIRST_YEAR = 1901, LAST_YEAR = 1.0e8f;  // 99999999 as a real

// Guards against bits that are no sensible row: one infinite or NaN value refuses the row, as does
// a year of 1987.5 or a quarter of 0 or 5.
bool plausible(const HistoryRow& row) {
    for (float value : row)
        if (!std::isfinite(value)) return false;
    float year = row[HISTORY_YEAR], quarter = row[HISTORY_QUARTER];
    if (!(year >= FIRST_YEAR && year <= LAST_YEAR) || year != std::floor(year)) return false;
    return quarter == 1 || quarter == 2 || quarter == 3 || quarter == 4;
}

bool hexDigits(const uint8_t* p, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (!std::isxdigit(p[i])) return false;
    return true;
}

enum class CellKind { WHOLE, MONEY, FIGURE };

// A column not named here falls to FIGURE, so a new column of whole numbers or money needs its
// case.
CellKind kindOf(int column) {
    switch (column) {
    case HISTORY_YEAR: case HISTORY_QUARTER: case HISTORY_MANAGERS: case HISTORY_SELLERS:
    case HISTORY_ASSEMBLERS: case HISTORY_SHIPPERS: case HISTORY_FLOORS: case HISTORY_PUBLIC:
    case HISTORY_SHARES:
        return CellKind::WHOLE;
    case HISTORY_COMPANY_VALUE: case HISTORY_CASH: case HISTORY_SALES: case HISTORY_GROSS_PROFIT:
    case HISTORY_NET_PROFIT: case HISTORY_SHARE_PRICE: case HISTORY_QUARTER_SALES:
    case HISTORY_QUARTER_PROFIT:
        return CellKind::MONEY;
    default:
        return CellKind::FIGURE;
    }
}

// Whole numbers as such, money to the cent, other figures to two places without trailing zeros:
// what the record's single-precision reals hold beyond that is no figure of the game.
void appendCell(std::string& out, int column, float value) {
    char text[64];
    CellKind kind = kindOf(column);
    // Rounded before printing so that the zero test sees the final figure: -0.001 rounds to a
    // negative zero, which the next line replaces with a plain 0.
    double v = kind == CellKind::WHOLE ? std::round(double(value)) : std::round(double(value) * 100) / 100;
    if (v == 0) v = 0;  // no "-0"
    std::snprintf(text, sizeof text, kind == CellKind::WHOLE ? "%.0f" : "%.2f", v);
    std::string cell = text;
    if (kind == CellKind::FIGURE) {
        // "%.2f" always prints a point, so the stripping cannot reach the whole part: "12.50"
        // becomes "12.5", and "100.00" becomes "100." and then "100".
        cell.erase(cell.find_last_not_of('0') + 1);
        if (cell.back() == '.') cell.pop_back();
    }
    out += cell;
}

}  // namespace

// Keeps letters and digits, turns a run of spaces into one underscore and drops everything else:
// "A & B  Co." with ".CSV" gives "A_B_Co.CSV". The loop is bounded by the field's size in case the
// name has no terminator.
std::string companyFileName(const char* extension) {
    std::string name;
    for (size_t i = 0; i < sizeof game.companyName && game.companyName[i]; ++i) {
        unsigned char c = uint8_t(game.companyName[i]);
        if (std::isalnum(c)) name += char(c);
        else if (c == ' ' && !name.empty() && name.back() != '_') name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    // The cut to 60 characters comes before the extension is added, so a long name never loses it.
    return (name.empty() ? std::string("History") : name.substr(0, 60)) + extension;
}

std::string historySidecarPath(const std::string& savePath) { return sidecarPathBeside(savePath, 'H'); }

std::vector<uint8_t> encodeHistory(const std::vector<HistoryRow>& rows, const uint8_t* saveBytes,
                                   const HistoryTag& tag) {
    std::vector<uint8_t> out(MAGIC, MAGIC + 4);
    put16(out, VERSION);
    put16(out, HISTORY_COLUMN_COUNT);
    put32(out, uint32_t(rows.size()));
    put32(out, saveChecksum(saveBytes));
    put32(out, uint32_t(tag.sequence));
    put32(out, uint32_t(tag.sequence >> 32));
    // A run that is not exactly 16 characters long is written as sixteen '0' characters, which
    // decodeHistory reads back as no run.
    char run[16];
    std::memset(run, '0', sizeof run);
    if (tag.run.size() == sizeof run) std::memcpy(run, tag.run.data(), sizeof run);
    out.insert(out.end(), run, run + sizeof run);
    for (const HistoryRow& row : rows)
        for (float value : row) {
            // The float's bits go through an integer so that put32 writes them little-endian on
            // any machine.
            uint32_t bits;
            std::memcpy(&bits, &value, 4);
            put32(out, bits);
        }
    // Must stay the last thing appended, as it covers every byte before it.
    put32(out, crc32Of(out.data(), out.size()));
    return out;
}

// `rows` and `tag` are changed only for TAKEN and CUT_SHORT; the other results leave the caller's
// data as it was.
HistoryReading decodeHistory(const uint8_t* bytes, size_t size, const uint8_t* saveBytes,
                             std::vector<HistoryRow>& rows, HistoryTag* tag) {
    if (size < FIRST_HEADER_SIZE || std::memcmp(bytes, MAGIC, 4) != 0) return HistoryReading::DAMAGED;
    const uint16_t version = get16(bytes + 4), columns = get16(bytes + 6);
    const uint32_t count = get32(bytes + 8);
    const size_t header = version == 1 ? FIRST_HEADER_SIZE : HEADER_SIZE;
    // These bounds come before any size is worked out from the header, and they keep the products
    // below small.
    if ((version != 1 && version != VERSION) || size < header || columns < 2 ||
        columns > MOST_COLUMNS || count > MOST_ROWS)
        return HistoryReading::DAMAGED;
    const size_t rowSize = size_t(columns) * 4;
    const size_t wholeSize = header + count * rowSize + TRAILER_SIZE;
    if (size > wholeSize) return HistoryReading::DAMAGED;
    const bool cutShort = size < wholeSize;
    // A whole file proves itself by its checksum; one cut short has none left, and is taken only
    // when its header names this save.
    if (!cutShort && get32(bytes + size - TRAILER_SIZE) != crc32Of(bytes, size - TRAILER_SIZE))
        return HistoryReading::DAMAGED;
    // Bytes 12 to 15 hold the checksum of the save the rows were written with.
    const bool ofThisSave = get32(bytes + 12) == saveChecksum(saveBytes);
    if (cutShort && !ofThisSave) return HistoryReading::DAMAGED;
    if (version == VERSION && !hexDigits(bytes + 24, 16)) return HistoryReading::DAMAGED;
    // Only complete rows count. With 10 columns a row takes 40 bytes, so a version 2 file of two
    // rows is 124 bytes whole; cut to 100 bytes it still holds (100 - 40) / 40 = 1 row.
    const size_t present = cutShort ? (size - header) / rowSize : count;
    std::vector<HistoryRow> read;
    read.reserve(present);
    const uint8_t* p = bytes + header;
    for (size_t i = 0; i < present && size_t(p + rowSize - bytes) <= size; ++i, p += rowSize) {
        HistoryRow row{};
        // Columns beyond the known ones are skipped and columns the file lacks stay 0, so files
        // with fewer or more columns can still be read.
        for (int column = 0; column < columns && column < HISTORY_COLUMN_COUNT; ++column) {
            uint32_t bits = get32(p + 4 * column);
            std::memcpy(&row[size_t(column)], &bits, 4);
        }
        if (!plausible(row)) {
            if (cutShort) break;  // the rows before it are whole
            return HistoryReading::DAMAGED;
        }
        read.push_back(row);
    }
    // Told only now, so OTHER_GAME means an intact file; a damaged one is reported as damaged
    // whichever save it names.
    if (!ofThisSave) return HistoryReading::OTHER_GAME;
    // With this few columns the file has no quarter sales, and they would stand at 0; they are
    // filled in before the rows are handed over.
    if (columns <= HISTORY_QUARTER_SALES) fillQuarterFigures(read);
    rows = std::move(read);
    if (tag) {
        *tag = HistoryTag{};
        if (version == VERSION) {
            tag->sequence = uint64_t(get32(bytes + 16)) | uint64_t(get32(bytes + 20)) << 32;
            tag->run.assign(reinterpret_cast<const char*>(bytes + 24), 16);
            if (tag->run == std::string(16, '0')) tag->run.clear();
        }
    }
    return cutShort ? HistoryReading::CUT_SHORT : HistoryReading::TAKEN;
}

// A missing file also gives DAMAGED, so callers must look at `found` first. A file above
// LARGEST_FILE comes back longer than any header allows and is refused by its size.
HistoryReading readHistoryFile(const std::string& path, const uint8_t* saveBytes,
                               std::vector<HistoryRow>& rows, HistoryTag* tag, bool& found) {
    std::vector<uint8_t> bytes = readBounded(path, LARGEST_FILE, found);
    if (!found) return HistoryReading::DAMAGED;
    return decodeHistory(bytes.data(), bytes.size(), saveBytes, rows, tag);
}

// `saveBytes` must be the bytes of the save just written; with others, the sidecar would later be
// taken for another game's.
bool saveHistoryBeside(HWND window, const char* savePath, const uint8_t* saveBytes) {
    std::string path = historySidecarPath(savePath);
    std::vector<uint8_t> bytes = encodeHistory(companyHistory, saveBytes);
    if (writeFileReplacing(path.c_str(), bytes.data(), bytes.size())) return true;
    showFileError(window, "Cannot Create File %s", bareName(path));
    return false;
}

void loadHistoryBeside(HWND window, const char* savePath, const uint8_t* saveBytes) {
    // Cleared first, so that a missing or refused sidecar does not leave the previous company's
    // rows in place.
    clearHistory();
    std::string path = historySidecarPath(savePath);
    bool found = false;
    // A file cut short still fills companyHistory with its complete rows, though the player is
    // told it is damaged.
    HistoryReading reading = readHistoryFile(path, saveBytes, companyHistory, nullptr, found);
    if (!found) return;
    if (reading == HistoryReading::OTHER_GAME)
        showFileError(window, "History File %s Belongs To Another Game", bareName(path));
    else if (reading == HistoryReading::DAMAGED || reading == HistoryReading::CUT_SHORT)
        showFileError(window, "Damaged History File %s", bareName(path));
}

// Without rows the text is just the line of column names.
std::string historyCsv(const std::vector<HistoryRow>& rows) {
    std::string out;
    for (int column = 0; column < HISTORY_COLUMN_COUNT; ++column) {
        if (column) out += ',';
        out += historyColumnName(column);
    }
    out += '\n';
    for (const HistoryRow& row : rows) {
        for (int column = 0; column < HISTORY_COLUMN_COUNT; ++column) {
            if (column) out += ',';
            appendCell(out, column, row[column]);
        }
        out += '\n';
    }
    return out;
}

void exportHistory(HINSTANCE instance, HWND window) {
    OFSTRUCT record;
    char name[DIALOG_FILE_NAME_SIZE] = "";
    int16_t existed = 0;
    const std::string suggested = companyFileName(".CSV");
    if (!chooseFileToWrite(instance, window, suggested.c_str(), ".CSV", &record, name, &existed)) return;
    // The text is made only once a file has been chosen, so a cancelled dialog costs nothing.
    std::string text = historyCsv(companyHistory);
    writeChosenFile(window, &record, name, existed, text.data(), text.size());
}
