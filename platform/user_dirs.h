// Where the program keeps what it adds beyond the original's files (autosaves, the resume mark):
// the user's data directory. The real program takes it from $XDG_DATA_HOME (or ~/.local/share);
// on the headless backend there is none unless a test gives one, so tests never touch the
// user's own files.
#pragma once

#include <cstdint>
#include <string>

// "<data home>/quberon", or "" when there is none. Not created by asking.
std::string userDataDirectory();

// Makes the directory and any missing parents, private to the user; true when it exists after.
bool makeDirectories(const std::string& path);
// The time a regular file was last written, in nanoseconds since 1970; FILE_MISSING when nothing
// is there, FILE_NOT_REGULAR when something that is no regular file is (a directory, a FIFO, a
// device, a link to one), which no write of the program may replace.
constexpr int64_t FILE_MISSING = -1;
constexpr int64_t FILE_NOT_REGULAR = -2;
int64_t fileModifiedTime(const std::string& path);
// Removes a regular file; true when it is gone afterwards.
bool removeFile(const std::string& path);
