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

// The sidecar's bytes for `rows`, belonging to the save whose SAVE_FILE_SIZE bytes are given.
std::vector<uint8_t> encodeHistory(const std::vector<HistoryRow>& rows, const uint8_t* saveBytes);

enum class HistoryReading { TAKEN, OTHER_GAME, DAMAGED };
// Reads sidecar bytes; `rows` is filled only when they are whole and belong to the save.
HistoryReading decodeHistory(const uint8_t* bytes, size_t size, const uint8_t* saveBytes,
                             std::vector<HistoryRow>& rows);

// After a save was written to `savePath`: writes its sidecar the safe way. A failure is told in
// one message and leaves the save as it is. Returns whether the sidecar was written.
bool saveHistoryBeside(HWND window, const char* savePath, const uint8_t* saveBytes);
// After a save was loaded from `savePath`: takes its sidecar's history, or starts the history at
// the loaded quarter when there is none or it belongs to another game; a damaged one is ignored
// with one message.
void loadHistoryBeside(HWND window, const char* savePath, const uint8_t* saveBytes);

// The history as CSV: a header row of the column names, then one row per quarter, plain numbers
// with "." as the decimal point.
std::string historyCsv(const std::vector<HistoryRow>& rows);
// "Export History...": asks for a file name with the save dialog and writes the CSV there.
void exportHistory(HINSTANCE instance, HWND window);
