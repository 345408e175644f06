// A run's identity, its lock and the names of a directory, straight from the system; and the
// steps a recorded run keeps as one answer.
#include "platform/run_files.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <ctime>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/internal/outside.h"

// Tells runs apart by a random identity, keeps a file locked for as long as its handle stays open,
// and lists or removes directories. These go directly to the system, while runStep passes a whole
// piece of work through askOutside as one value with its bytes. A handle from takeFileLock belongs
// to the caller, who gives it back through releaseFileLock.
std::string newRunIdentity() {
    uint8_t random[8] = {};
    int source = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    ssize_t got = source >= 0 ? ::read(source, random, sizeof random) : -1;
    if (source >= 0) ::close(source);
    if (got != ssize_t(sizeof random)) {
        // No random source: the process and the moment still tell runs apart.
        struct timespec now = {};
        clock_gettime(CLOCK_REALTIME, &now);
        uint64_t mixed = uint64_t(now.tv_nsec) ^ (uint64_t(now.tv_sec) << 20) ^ (uint64_t(getpid()) << 44);
        for (int i = 0; i < 8; ++i) random[i] = uint8_t(mixed >> (8 * i));
    }
    char text[17];
    // Each call writes two digits and a terminator that the next overwrites; the last terminator
    // lands in text[16].
    for (int i = 0; i < 8; ++i) std::snprintf(text + 2 * i, 3, "%02x", random[i]);
    return std::string(text, 16);
}

int takeFileLock(const std::string& path, LockTaken* taken) {
    // The lock belongs to the open file, so O_CLOEXEC keeps a program started by exec from
    // inheriting it.
    int handle = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    struct stat info;
    if (handle < 0 || fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (handle >= 0) ::close(handle);
        if (taken) *taken = LockTaken::FAILED;
        return -1;
    }
    int result;
    do {
        result = flock(handle, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Read before the close, which may change errno.
        bool held = errno == EWOULDBLOCK;
        ::close(handle);
        if (taken) *taken = held ? LockTaken::HELD_ELSEWHERE : LockTaken::FAILED;
        return -1;
    }
    if (taken) *taken = LockTaken::TAKEN;
    return handle;
}

void releaseFileLock(int handle) {
    if (handle < 0) return;
    flock(handle, LOCK_UN);
    ::close(handle);
}

// A directory that cannot be opened gives the same empty list as an empty one; names come
// unsorted.
std::vector<std::string> directoryNames(const std::string& path) {
    std::vector<std::string> names;
    DIR* directory = opendir(path.c_str());
    if (!directory) return names;
    while (dirent* entry = readdir(directory)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(directory);
    return names;
}

// A directory already gone counts as removed; one with entries left gives false.
bool removeEmptyDirectory(const std::string& path) {
    return ::rmdir(path.c_str()) == 0 || errno == ENOENT;
}

int64_t runStep(RunStep step, std::vector<uint8_t>& bytes,
                const std::function<int64_t(std::vector<uint8_t>&)>& work) {
    // Step value 1 maps to AUTOSAVE_STEP itself and 2 to the call after it, so both enums must
    // keep the same order.
    OutsideCall call = OutsideCall(uint8_t(OutsideCall::AUTOSAVE_STEP) + uint8_t(step) - 1);
    OutsideAnswer a = askOutside(call, [&] {
        OutsideAnswer done;
        done.value = work(done.bytes);
        return done;
    });
    bytes = std::move(a.bytes);
    return a.value;
}
