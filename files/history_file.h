// The company's history beside its saved game: "NAME.QUB" keeps its quarters in "NAME.QUH",
// written after the save itself and carrying the checksum of the save's bytes, so a history is
// only ever taken with the game it belongs to. And the export of the history as CSV.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"
#include "sim/history.h"

// The sidecar's path: a final ".QUB" (in any case) becomes ".QUH", any other name gets ".QUH".
std::string historySidecarPath(const std::string& savePath);

// What a sidecar says beyond its rows: an autosave's carries the run that wrote it and the
// sequence number that orders the autosaves (0 and "" beside a player's save).
struct HistoryTag {
    uint64_t sequence = 0;
    std::string run;  // sixteen hexadecimal digits, or ""
};

// The sidecar's bytes for `rows`, belonging to the save whose SAVE_FILE_SIZE bytes are given.
std::vector<uint8_t> encodeHistory(const std::vector<HistoryRow>& rows, const uint8_t* saveBytes,
                                   const HistoryTag& tag = {});

// TAKEN: whole, and of the save. CUT_SHORT: of the save, but the file ends early; the whole rows
// before the cut are kept. OTHER_GAME: a whole sidecar of another save. DAMAGED: anything else.
enum class HistoryReading { TAKEN, CUT_SHORT, OTHER_GAME, DAMAGED };
// Reads sidecar bytes; `rows` (and `tag`, when given) are filled only for TAKEN and CUT_SHORT.
// A sidecar of an earlier version or with more or fewer columns is read column by column: a
// column it does not hold is 0, the quarter's own sales and profit are worked out from the
// year-to-date figures.
HistoryReading decodeHistory(const uint8_t* bytes, size_t size, const uint8_t* saveBytes,
                             std::vector<HistoryRow>& rows, HistoryTag* tag = nullptr);
// Reads the sidecar at `path`; `found` says whether there was a file.
HistoryReading readHistoryFile(const std::string& path, const uint8_t* saveBytes,
                               std::vector<HistoryRow>& rows, HistoryTag* tag, bool& found);

// After a save was written to `savePath`: writes its sidecar the safe way. A failure is told in
// one message and leaves the save as it is. Returns whether the sidecar was written.
bool saveHistoryBeside(HWND window, const char* savePath, const uint8_t* saveBytes);
// After a save was loaded from `savePath`: takes its sidecar's history, or starts the history at
// the loaded quarter when there is none. One belonging to another game is ignored with one
// message, as is a damaged one; one cut short keeps its whole rows and says it is damaged.
void loadHistoryBeside(HWND window, const char* savePath, const uint8_t* saveBytes);

// The history as CSV: a header row of the column names with their units, then one row per
// quarter, plain numbers with "." as the decimal point: whole numbers for the year, the quarter
// and the counts, money to the cent, other figures to two places.
std::string historyCsv(const std::vector<HistoryRow>& rows);
// The company's name as a file name with `extension` (".CSV"): letters and digits kept, spaces
// as "_", the rest left out; "History" for a company without a name.
std::string companyFileName(const char* extension);
// "Export History...": asks for a file name with the save dialog (the company's name offered)
// and writes the CSV there.
void exportHistory(HINSTANCE instance, HWND window);
