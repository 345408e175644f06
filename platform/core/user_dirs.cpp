// The user's data directory from the XDG variables, and the few directory and file calls that
// the program's own extra files need.
#include "platform/user_dirs.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/internal/core_state.h"
#include "platform/internal/outside.h"

namespace {

// The system calls behind the calls below, which the outside world answers in a recorded run.
bool makeDirectoriesOnDisk(const std::string& path);
int64_t modifiedTimeOnDisk(const std::string& path);
bool removeOnDisk(const std::string& path);

}  // namespace

// The path travels through the recorded answer as raw bytes, so a replayed run gets the recorded
// directory whatever the environment holds.
std::string userDataDirectory() {
    OutsideAnswer a = askOutside(OutsideCall::DATA_DIRECTORY, [] {
        OutsideAnswer found;
        std::string path = backend()->dataDirectory();
        found.bytes.assign(path.begin(), path.end());
        return found;
    });
    return std::string(a.bytes.begin(), a.bytes.end());
}

bool makeDirectories(const std::string& path) {
    // The answer carries a number, so success is stored as 1 or 0 and turned back into a bool
    // here.
    return askOutside(OutsideCall::MAKE_DIRECTORIES, [&] {
               OutsideAnswer made;
               made.value = makeDirectoriesOnDisk(path) ? 1 : 0;
               return made;
           }).value != 0;
}

int64_t fileModifiedTime(const std::string& path) {
    return askOutside(OutsideCall::MODIFIED_TIME, [&] {
               OutsideAnswer written;
               written.value = modifiedTimeOnDisk(path);
               return written;
           }).value;
}

bool removeFile(const std::string& path) {
    return askOutside(OutsideCall::REMOVE, [&] {
               OutsideAnswer removed;
               removed.value = removeOnDisk(path) ? 1 : 0;
               return removed;
           }).value != 0;
}

namespace {

}  // namespace

std::string Backend::dataDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Only an absolute value counts; a relative or empty one falls through to HOME. "/data" gives
    // "/data/quberon".
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/quberon";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share/quberon";
    // With neither variable usable the result is empty, which makeDirectoriesOnDisk refuses.
    return "";
}

namespace {

bool makeDirectoriesOnDisk(const std::string& path) {
    if (path.empty()) return false;
    // Starting at 1 skips the root slash. "/a/b" makes "/a" first, then the whole path once no
    // slash is left.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        std::string part = path.substr(0, slash);
        // EEXIST lets existing parents pass, but a plain file of that name passes too, hence the
        // stat after the loop.
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int64_t modifiedTimeOnDisk(const std::string& path) {
    struct stat info;
    // stat follows links, so a dangling link fails it; lstat then tells that link from a path with
    // nothing there.
    if (stat(path.c_str(), &info) != 0) return lstat(path.c_str(), &info) == 0 ? FILE_NOT_REGULAR : FILE_MISSING;
    if (!S_ISREG(info.st_mode)) return FILE_NOT_REGULAR;
    // Nanoseconds since the epoch: 2 s and 5 ns give 2000000005.
    return int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

bool removeOnDisk(const std::string& path) {
    struct stat info;
    // A path that is already gone counts as removed. lstat looks at a link itself, so links are
    // refused below like directories.
    if (lstat(path.c_str(), &info) != 0) return true;
    if (!S_ISREG(info.st_mode)) return false;
    return unlink(path.c_str()) == 0;
}

}  // namespace
