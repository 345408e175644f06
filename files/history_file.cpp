// The history sidecar: a small header, the rows as little-endian reals, and a checksum of it all;
// and the CSV export through the save dialog.
#include "files/history_file.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

#include "files/saved_games.h"
#include "platform/checksum.h"
#include "platform/win16.h"
#include "sim/game_state.h"

namespace {

constexpr char MAGIC[4] = {'Q', 'U', 'B', 'H'};
constexpr uint16_t VERSION = 1;
constexpr size_t HEADER_SIZE = 16;  // magic, version, columns, rows, checksum of the save
constexpr size_t TRAILER_SIZE = 4;  // checksum of everything before it
constexpr size_t ROW_SIZE = HISTORY_COLUMN_COUNT * 4;
// A thousand years of quarters: far more than any company lives, and a bound on what is read.
constexpr uint32_t MOST_ROWS = 4000;
constexpr size_t LARGEST_FILE = HEADER_SIZE + MOST_ROWS * ROW_SIZE + TRAILER_SIZE;

void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, uint16_t(v));
    put16(out, uint16_t(v >> 16));
}
uint16_t get16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t get32(const uint8_t* p) { return uint32_t(get16(p)) | uint32_t(get16(p + 2)) << 16; }

uint32_t saveChecksum(const uint8_t* saveBytes) { return crc32Of(saveBytes, SAVE_FILE_SIZE); }

// The calendar of a row is one a game can reach: a whole year from 1901 to the last the record
// counts, and a quarter of it.
constexpr float FIRST_YEAR = 1901, LAST_YEAR = 1.0e8f;  // 99999999 as a real

bool plausible(const HistoryRow& row) {
    for (float value : row)
        if (!std::isfinite(value)) return false;
    float year = row[HISTORY_YEAR], quarter = row[HISTORY_QUARTER];
    if (!(year >= FIRST_YEAR && year <= LAST_YEAR) || year != std::floor(year)) return false;
    return quarter == 1 || quarter == 2 || quarter == 3 || quarter == 4;
}

// The whole file, or an empty result with `found` false when it cannot be opened. Reads at most
// one byte past the largest sidecar, so a huge file is refused without being read.
std::vector<uint8_t> readWholeFile(const std::string& path, bool& found) {
    std::vector<uint8_t> bytes;
    OFSTRUCT record;
    HFILE file = OpenFile(path.c_str(), &record, OF_READ);
    found = file != HFILE_ERROR;
    if (!found) return bytes;
    uint8_t chunk[4096];
    while (bytes.size() <= LARGEST_FILE) {
        UINT got = _lread(file, chunk, sizeof chunk);
        if (got == 0 || got == (UINT)HFILE_ERROR) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    _lclose(file);
    return bytes;
}

const char* bareName(const std::string& path) {
    size_t slash = path.rfind('/');
    return path.c_str() + (slash == std::string::npos ? 0 : slash + 1);
}

void appendNumber(std::string& out, float value) {
    char text[64];
    auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    out.append(text, written.ec == std::errc() ? written.ptr : text);
}

}  // namespace

std::string historySidecarPath(const std::string& savePath) {
    size_t n = savePath.size();
    if (n >= 4 && savePath[n - 4] == '.' && std::toupper(savePath[n - 3]) == 'Q' &&
        std::toupper(savePath[n - 2]) == 'U' && std::toupper(savePath[n - 1]) == 'B')
        return savePath.substr(0, n - 1) + (savePath[n - 1] == 'b' ? "h" : "H");
    return savePath + ".QUH";
}

std::vector<uint8_t> encodeHistory(const std::vector<HistoryRow>& rows, const uint8_t* saveBytes) {
    std::vector<uint8_t> out(MAGIC, MAGIC + 4);
    put16(out, VERSION);
    put16(out, HISTORY_COLUMN_COUNT);
    put32(out, uint32_t(rows.size()));
    put32(out, saveChecksum(saveBytes));
    for (const HistoryRow& row : rows)
        for (float value : row) {
            uint32_t bits;
            std::memcpy(&bits, &value, 4);
            put32(out, bits);
        }
    put32(out, crc32Of(out.data(), out.size()));
    return out;
}

HistoryReading decodeHistory(const uint8_t* bytes, size_t size, const uint8_t* saveBytes,
                             std::vector<HistoryRow>& rows) {
    if (size < HEADER_SIZE + TRAILER_SIZE || std::memcmp(bytes, MAGIC, 4) != 0)
        return HistoryReading::DAMAGED;
    uint32_t count = get32(bytes + 8);
    if (get16(bytes + 4) != VERSION || get16(bytes + 6) != HISTORY_COLUMN_COUNT ||
        count > MOST_ROWS || size != HEADER_SIZE + count * ROW_SIZE + TRAILER_SIZE ||
        get32(bytes + size - TRAILER_SIZE) != crc32Of(bytes, size - TRAILER_SIZE))
        return HistoryReading::DAMAGED;
    std::vector<HistoryRow> read(count);
    const uint8_t* p = bytes + HEADER_SIZE;
    for (HistoryRow& row : read) {
        for (float& value : row) {
            uint32_t bits = get32(p);
            std::memcpy(&value, &bits, 4);
            p += 4;
        }
        if (!plausible(row)) return HistoryReading::DAMAGED;
    }
    if (get32(bytes + 12) != saveChecksum(saveBytes)) return HistoryReading::OTHER_GAME;
    rows = std::move(read);
    return HistoryReading::TAKEN;
}

bool saveHistoryBeside(HWND window, const char* savePath, const uint8_t* saveBytes) {
    std::string path = historySidecarPath(savePath);
    std::vector<uint8_t> bytes = encodeHistory(companyHistory, saveBytes);
    if (writeFileReplacing(path.c_str(), bytes.data(), bytes.size())) return true;
    showFileError(window, "Cannot Create File %s", bareName(path));
    return false;
}

void loadHistoryBeside(HWND window, const char* savePath, const uint8_t* saveBytes) {
    clearHistory();
    std::string path = historySidecarPath(savePath);
    bool found = false;
    std::vector<uint8_t> bytes = readWholeFile(path, found);
    if (!found) return;
    if (decodeHistory(bytes.data(), bytes.size(), saveBytes, companyHistory) ==
        HistoryReading::DAMAGED)
        showFileError(window, "Damaged History File %s", bareName(path));
}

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
            appendNumber(out, row[column]);
        }
        out += '\n';
    }
    return out;
}

void exportHistory(HINSTANCE instance, HWND window) {
    OFSTRUCT record;
    char name[DIALOG_FILE_NAME_SIZE] = "";
    int16_t existed = 0;
    if (!chooseFileToWrite(instance, window, "*.CSV", ".CSV", &record, name, &existed)) return;
    std::string text = historyCsv(companyHistory);
    writeChosenFile(window, &record, name, existed, text.data(), text.size());
}
