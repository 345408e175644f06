// Reading and writing the remembered display and sound settings.
#include "platform/settings.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/file_io.h"

namespace {

constexpr size_t MOST_SETTINGS_BYTES = 4095;

// Accepts exactly "0" or "1"; on anything else `out` is left as it was.
bool parseFlag(const std::string& value, bool* out) {
    if (value != "0" && value != "1") return false;
    *out = value == "1";
    return true;
}

// Accepts 1 to 16 in one or two digits, so "07" gives 7 while "0", "17" and "+4" are refused. The
// length check also keeps atoi far from overflow.
bool parseScale(const std::string& value, int* out) {
    if (value.empty() || value.size() > 2) return false;
    for (char c : value)
        if (c < '0' || c > '9') return false;
    int n = std::atoi(value.c_str());
    if (n < 1 || n > 16) return false;
    *out = n;
    return true;
}

bool makeDirectory(const std::string& path) {
    // A path that already exists counts as success, even if it is not a directory; opening the
    // file inside it then fails.
    return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

}  // namespace

// All or nothing: one malformed line or unknown name rejects the whole text. Names that do not
// appear keep their defaults, and a repeated name takes its last value. Spaces are not trimmed, so
// "mute = 1" is refused.
std::optional<DisplaySettings> parseSettings(const std::string& text) {
    DisplaySettings s;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos) return std::nullopt;
        std::string name = line.substr(0, eq), value = line.substr(eq + 1);
        bool ok = name == "scale"        ? parseScale(value, &s.scale)
                  : name == "fullscreen" ? parseFlag(value, &s.fullscreen)
                  : name == "mute"       ? parseFlag(value, &s.mute)
                  : name == "hints"      ? parseFlag(value, &s.hints)
                                         : false;
        if (!ok) return std::nullopt;
    }
    return s;
}

std::string formatSettings(const DisplaySettings& s) {
    std::string text;
    // A scale of 0 must not be written: parseScale would refuse it and the whole file with it.
    if (s.scale > 0) text += "scale=" + std::to_string(s.scale) + "\n";
    text += std::string("fullscreen=") + (s.fullscreen ? "1" : "0") + "\n";
    text += std::string("mute=") + (s.mute ? "1" : "0") + "\n";
    if (!s.hints) text += "hints=0\n";
    return text;
}

// A variable that is unset or not an absolute path is passed over. With neither usable the result
// is empty, which loadSettings answers with defaults and saveSettings with false.
std::string settingsPath() {
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        base = std::string(home) + "/.config";
    } else {
        return "";
    }
    return base + "/quberon/settings";
}

DisplaySettings loadSettings(const std::string& path) {
    if (path.empty()) return DisplaySettings{};
    // A settings file is a few lines: anything much longer, or anything that is not a regular
    // file (a FIFO is never waited on), is none, and the defaults hold without a word.
    std::vector<uint8_t> bytes;
    if (readRegularFile(path.c_str(), MOST_SETTINGS_BYTES, bytes) != FileReading::READ) return DisplaySettings{};
    return parseSettings(std::string(bytes.begin(), bytes.end())).value_or(DisplaySettings{});
}

// Writes a temporary file beside the target and renames it over the old one, so a failed write
// leaves the earlier settings intact.
bool saveSettings(const std::string& path, const DisplaySettings& settings) {
    if (path.empty()) return false;
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return false;
    std::string dir = path.substr(0, slash);
    size_t parentSlash = dir.rfind('/');
    // The result is ignored because a missing parent makes the next call fail anyway. Only these
    // two levels are created.
    if (parentSlash != std::string::npos && parentSlash > 0) makeDirectory(dir.substr(0, parentSlash));
    if (!makeDirectory(dir)) return false;
    std::string temp = path + ".new";
    // Never blocks on a FIFO left in the temporary file's place.
    int fd = openRegularForWriting(temp.c_str());
    FILE* f = fd < 0 ? nullptr : fdopen(fd, "wb");
    if (f == nullptr) {
        // When fdopen fails the descriptor is still ours to close; once it succeeds, fclose does
        // that.
        if (fd >= 0) close(fd);
        return false;
    }
    std::string text = formatSettings(settings);
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Buffered data may reach the disk only at fclose, so its result counts too. It stands before
    // `ok` so that the file is closed even after a short write.
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}
