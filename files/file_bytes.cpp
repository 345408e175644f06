// The bounded whole-file read, the bare name and the place of the sidecars' files.
#include "files/file_bytes.h"

#include <cctype>

#include "platform/win16.h"

// Reads sidecar files in 4096-byte chunks up to a bound and derives the names and paths that go
// with a save, keeping no state between calls.
std::vector<uint8_t> readBounded(const std::string& path, size_t largest, bool& found) {
    std::vector<uint8_t> bytes;
    OFSTRUCT record;
    HFILE file = OpenFile(path.c_str(), &record, OF_READ);
    found = file != HFILE_ERROR;
    if (!found) return bytes;
    uint8_t chunk[4096];
    // The bound is tested before each chunk, so the result can pass `largest` by up to one chunk;
    // a caller tells an oversized file by that.
    while (bytes.size() <= largest) {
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

std::string sidecarPathBeside(const std::string& savePath, char letter) {
    size_t n = savePath.size();
    // With letter 'H', "a.qub" gives "a.quh" and "a.QUB" gives "a.QUH".
    if (n >= 4 && savePath[n - 4] == '.' && std::toupper(savePath[n - 3]) == 'Q' &&
        std::toupper(savePath[n - 2]) == 'U' && std::toupper(savePath[n - 1]) == 'B')
        return savePath.substr(0, n - 1) + char(savePath[n - 1] == 'b' ? std::tolower(letter) : letter);
    return savePath + ".QU" + letter;
}
