// OpenFile and the low-level reads and writes of the layer over POSIX files, and the safe write
// that replaces a file only once its new contents are whole on disk.
#include "platform/file_io.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/file_io_internal.h"
#include "platform/internal/outside.h"

// A write beyond the file-size limit (ulimit -f) fails with EFBIG instead of ending the process,
// so that the game survives a save it cannot make.
void ignoreFileSizeSignal() {
    static const bool ignored = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

namespace {

// Open handles: the file descriptor of handle h is openFiles[h - 1], -1 once closed.
std::vector<int> openFiles;

// The injected failure: how many more bytes writes may put on disk; negative means no limit.
long writeBudget = -1;
bool renameFails = false;

// The injected failures of single steps: the nth call of the step fails with the error.
struct InjectedFailure {
    FileStep step;
    int nth;
    int error;
};
std::vector<InjectedFailure> injectedFailures;
int stepCalls[(int)FileStep::COUNT];

// The error the injected failures give this call of the step, or 0; counts the call.
int injectedError(FileStep step) {
    int call = stepCalls[(int)step]++;
    for (const InjectedFailure& f : injectedFailures)
        if (f.step == step && f.nth == call) return f.error;
    return 0;
}

ssize_t writeStep(int fd, const char* bytes, size_t count) {
    if (int error = injectedError(FileStep::WRITE)) {
        errno = error;
        return -1;
    }
    // A short write puts out half (at least one byte) and reports that much.
    if (count > 1 && injectedError(FileStep::SHORT_WRITE)) count /= 2;
    return write(fd, bytes, count);
}

bool fsyncStep(int fd) {
    if (int error = injectedError(FileStep::FSYNC)) {
        errno = error;
        return false;
    }
    return fsync(fd) == 0;
}

// The descriptor is closed either way, as close(2) does even when it reports an error.
bool closeStep(int fd) {
    bool closed = close(fd) == 0;
    if (int error = injectedError(FileStep::CLOSE)) {
        errno = error;
        return false;
    }
    return closed;
}

bool renameStep(const char* from, const char* to) {
    if (renameFails) {
        errno = EROFS;
        return false;
    }
    if (int error = injectedError(FileStep::RENAME)) {
        errno = error;
        return false;
    }
    return rename(from, to) == 0;
}

HFILE addHandle(int fd) {
    for (size_t i = 0; i < openFiles.size(); ++i) {
        if (openFiles[i] < 0) {
            openFiles[i] = fd;
            return (HFILE)(i + 1);
        }
    }
    openFiles.push_back(fd);
    return (HFILE)openFiles.size();
}

int descriptorOf(HFILE file) {
    if (file < 1 || (size_t)file > openFiles.size()) return -1;
    return openFiles[(size_t)file - 1];
}

HFILE failed(OFSTRUCT* record, int error) {
    record->nErrCode = (WORD)error;
    return HFILE_ERROR;
}

bool isRegularFile(const char* path) {
    struct stat info;
    return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

// Opens a path for reading without ever blocking on a pipe or device, and keeps it only when it
// is a regular file.
int openRegular(const char* path, int flags) {
    int fd = open(path, flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        errno = EISDIR;
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

int accessFlags(UINT mode) {
    if (mode & OF_READWRITE) return O_RDWR;
    if (mode & OF_WRITE) return O_WRONLY;
    return O_RDONLY;
}

HFILE openRecordPath(OFSTRUCT* record, UINT mode) {
    const char* path = record->szPathName;
    int fd;
    if (mode & OF_CREATE) {
        struct stat info;
        if (stat(path, &info) == 0 && !S_ISREG(info.st_mode)) return failed(record, EISDIR);
        int flags = (mode & (OF_WRITE | OF_READWRITE)) ? accessFlags(mode) : O_RDWR;
        fd = open(path, flags | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } else {
        fd = openRegular(path, accessFlags(mode));
    }
    if (fd < 0) return failed(record, errno);
    if (mode & OF_EXIST) {
        close(fd);
        return 0;
    }
    return addHandle(fd);
}

// How many of `count` bytes the injected failure lets through, and uses them up.
size_t allowedBytes(size_t count) {
    if (writeBudget < 0) return count;
    size_t allowed = count < (size_t)writeBudget ? count : (size_t)writeBudget;
    writeBudget -= (long)allowed;
    return allowed;
}

// Writes everything or reports failure; a failure part-way leaves `written` at what got out.
bool writeAll(int fd, const void* data, size_t size, size_t* written) {
    ignoreFileSizeSignal();
    size_t allowed = allowedBytes(size);
    const char* bytes = (const char*)data;
    size_t done = 0;
    while (done < allowed) {
        ssize_t n = writeStep(fd, bytes + done, allowed - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        done += (size_t)n;
    }
    if (written) *written = done;
    if (done < size && allowed < size) errno = ENOSPC;
    return done == size;
}

std::string directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

// The system calls behind the file services; the services themselves route them through the
// outside world, so a recorded run gets the same answers back.
static std::string currentDirectoryOnDisk();
static HFILE openOnDisk(LPCSTR fileName, OFSTRUCT* record, UINT mode);
static UINT readOnDisk(HFILE file, void* buffer, UINT count);
static UINT writeOnDisk(HFILE file, const void* buffer, UINT count);
static HFILE closeOnDisk(HFILE file);
static bool replaceOnDisk(const char* path, const void* data, size_t size);

bool resolveFilePath(const char* name, std::string& out) {
    if (!name || !*name) return false;
    std::string path;
    if (name[0] == '/') {
        path = name;
    } else {
        path = currentDirectoryPath();
        if (path.empty()) return false;
        path += '/';
        path += name;
    }
    out = normalizePath(path);
    return true;
}

std::string currentDirectoryPath() {
    OutsideAnswer a = askOutside(OutsideCall::DIRECTORY, [] {
        OutsideAnswer found;
        std::string path = currentDirectoryOnDisk();
        found.bytes.assign(path.begin(), path.end());
        return found;
    });
    return std::string(a.bytes.begin(), a.bytes.end());
}

static std::string currentDirectoryOnDisk() {
    std::vector<char> buffer(4096);
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE || buffer.size() > (1u << 20)) return std::string();
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.data());
}

// Lexical clean-up of an absolute path: no ".", no empty parts, ".." takes the part before it.
std::string normalizePath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string result;
    for (const std::string& part : parts) result += "/" + part;
    return result.empty() ? "/" : result;
}

HFILE OpenFile(LPCSTR fileName, OFSTRUCT* record, UINT mode) {
    if (!record) return HFILE_ERROR;
    OutsideAnswer a = askOutside(OutsideCall::OPEN, [&] {
        OutsideAnswer opened;
        opened.value = openOnDisk(fileName, record, mode);
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(record);
        opened.bytes.assign(bytes, bytes + offsetof(OFSTRUCT, szPathName) +
                                       strnlen(record->szPathName, sizeof record->szPathName));
        return opened;
    });
    // A recorded answer holds a record no longer than the record and a handle or the failure.
    if (a.bytes.size() > sizeof *record - 1 || a.value < HFILE_ERROR || a.value > INT32_MAX)
        contradictedAnswer("an open answer that no open gives");
    std::memset(record, 0, sizeof *record);
    if (!a.bytes.empty()) std::memcpy(record, a.bytes.data(), std::min(a.bytes.size(), sizeof *record - 1));
    return HFILE(a.value);
}

static HFILE openOnDisk(LPCSTR fileName, OFSTRUCT* record, UINT mode) {
    record->cBytes = (BYTE)sizeof(OFSTRUCT);
    record->fFixedDisk = 1;
    record->nErrCode = 0;
    if (!(mode & OF_REOPEN)) {
        size_t length = fileName ? std::strlen(fileName) : 0;
        std::string path;
        if (length == 0 || fileName[length - 1] == '/' || !resolveFilePath(fileName, path) ||
            path.size() >= sizeof(record->szPathName)) {
            record->szPathName[0] = 0;
            return failed(record, ENOENT);
        }
        std::memcpy(record->szPathName, path.c_str(), path.size() + 1);
    }
    if (!record->szPathName[0]) return failed(record, ENOENT);
    if (mode & OF_PARSE) return 0;
    if (mode & OF_DELETE) {
        if (!isRegularFile(record->szPathName) || unlink(record->szPathName) != 0)
            return failed(record, errno ? errno : ENOENT);
        return 0;
    }
    if ((mode & OF_EXIST) && !(mode & OF_CREATE) && !(mode & (OF_WRITE | OF_READWRITE))) {
        if (!isRegularFile(record->szPathName)) return failed(record, ENOENT);
        return 0;
    }
    return openRecordPath(record, mode);
}

UINT _lread(HFILE file, void* buffer, UINT count) {
    OutsideAnswer a = askOutside(OutsideCall::READ, [&] {
        OutsideAnswer got;
        UINT read = readOnDisk(file, buffer, count);
        got.value = read == (UINT)HFILE_ERROR ? -1 : (int64_t)read;  // an error is no 4 GB read
        if (got.value > 0) got.bytes.assign((uint8_t*)buffer, (uint8_t*)buffer + got.value);
        return got;
    });
    // A read gives at most what was asked, and the bytes it says it gave; a recorded answer
    // that claims more is no answer to this read.
    bool failed = a.value == -1 && a.bytes.empty();
    if (!failed && (a.value < 0 || uint64_t(a.value) > count || a.bytes.size() != uint64_t(a.value))) {
        contradictedAnswer("a read answered with more bytes than it asked for, or other bytes than it claims");
        return (UINT)HFILE_ERROR;
    }
    if (failed) return (UINT)HFILE_ERROR;
    if (!a.bytes.empty()) std::memcpy(buffer, a.bytes.data(), a.bytes.size());
    return UINT(a.value);
}

static UINT readOnDisk(HFILE file, void* buffer, UINT count) {
    int fd = descriptorOf(file);
    if (fd < 0 || !buffer) return (UINT)HFILE_ERROR;
    size_t done = 0;
    while (done < count) {
        ssize_t n = read(fd, (char*)buffer + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (done == 0) return (UINT)HFILE_ERROR;
            break;
        }
        if (n == 0) break;
        done += (size_t)n;
    }
    return (UINT)done;
}

UINT _lwrite(HFILE file, const void* buffer, UINT count) {
    return UINT(askOutside(OutsideCall::WRITE, [&] {
                    OutsideAnswer wrote;
                    wrote.value = writeOnDisk(file, buffer, count);
                    return wrote;
                }).value);
}

static UINT writeOnDisk(HFILE file, const void* buffer, UINT count) {
    int fd = descriptorOf(file);
    if (fd < 0 || (!buffer && count)) return (UINT)HFILE_ERROR;
    size_t written = 0;
    if (!writeAll(fd, buffer, count, &written) && written == 0 && count) return (UINT)HFILE_ERROR;
    return (UINT)written;
}

HFILE _lclose(HFILE file) {
    return HFILE(askOutside(OutsideCall::CLOSE, [&] {
                     OutsideAnswer closed;
                     closed.value = closeOnDisk(file);
                     return closed;
                 }).value);
}

static HFILE closeOnDisk(HFILE file) {
    int fd = descriptorOf(file);
    if (fd < 0) return HFILE_ERROR;
    openFiles[(size_t)file - 1] = -1;
    return close(fd) == 0 ? 0 : HFILE_ERROR;
}

bool writeFileReplacing(const char* path, const void* data, size_t size) {
    return askOutside(OutsideCall::REPLACE, [&] {
               OutsideAnswer replaced;
               replaced.value = replaceOnDisk(path, data, size) ? 1 : 0;
               return replaced;
           }).value != 0;
}

static bool replaceOnDisk(const char* path, const void* data, size_t size) {
    std::string target;
    if (!path || !resolveFilePath(path, target)) return false;
    struct stat info;
    bool exists = stat(target.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) return false;
    // A file the player made read-only stays as it is, as it would under a plain write.
    if (exists && access(target.c_str(), W_OK) != 0) return false;
    // Through a link, the file it names is replaced, and the link stays.
    if (exists) {
        char* real = realpath(target.c_str(), nullptr);
        if (!real) return false;
        target = real;
        std::free(real);
    }

    // A short name of its own, so that a target whose name takes the whole name limit still gets
    // a temporary file beside it.
    std::string temp = directoryOf(target) + "/.quberon-XXXXXX";
    std::vector<char> tempName(temp.begin(), temp.end());
    tempName.push_back(0);
    if (int error = injectedError(FileStep::CREATE)) {
        errno = error;
        return false;
    }
    int fd = mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0) return false;

    mode_t mask = umask(0);
    umask(mask);
    bool ok = fchmod(fd, exists ? (info.st_mode & 07777) : (0666 & ~mask)) == 0;
    ok = ok && writeAll(fd, data, size, nullptr);
    ok = ok && fsyncStep(fd);
    ok = closeStep(fd) && ok;
    ok = ok && renameStep(tempName.data(), target.c_str());
    if (!ok) {
        unlink(tempName.data());
        return false;
    }
    int dir = open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);  // the rename itself reaches the disk; a failure here loses nothing
        close(dir);
    }
    return true;
}

FileReading readRegularFile(const char* path, size_t most, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (!path || !*path) return FileReading::MISSING;
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? FileReading::MISSING : FileReading::FAILED;
    struct stat info;
    FileReading result = FileReading::READ;
    if (fstat(fd, &info) != 0) {
        result = FileReading::FAILED;
    } else if (!S_ISREG(info.st_mode)) {
        result = FileReading::NOT_REGULAR;
    } else if (info.st_size < 0 || uint64_t(info.st_size) > most) {
        result = FileReading::TOO_LARGE;
    } else {
        // Room for the size it has now and one byte more, which tells a file that grew past its
        // bound; a file that grows is followed up to that bound and no further.
        size_t room = size_t(info.st_size);
        size_t cap = most + 1;
        bytes.resize(std::min(room + 1, cap));
        size_t done = 0;
        for (;;) {
            if (done == bytes.size()) {
                if (bytes.size() >= cap) break;
                bytes.resize(std::min(cap, std::max<size_t>(done * 2, 4096)));
            }
            ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result = FileReading::FAILED;
                break;
            }
            if (n == 0) break;
            done += size_t(n);
        }
        if (result == FileReading::READ && done > most) result = FileReading::TOO_LARGE;
        bytes.resize(result == FileReading::READ ? done : 0);
    }
    close(fd);
    if (result != FileReading::READ) std::vector<uint8_t>().swap(bytes);
    return result;
}

int openRegularForWriting(const char* path) {
    if (!path || !*path) return -1;
    int fd = open(path, O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) return -1;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ftruncate(fd, 0) != 0) {
        close(fd);
        errno = EISDIR;
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

void filesFailWritesAfter(long bytes) { writeBudget = bytes < 0 ? -1 : bytes; }
void filesFailRename(bool fail) { renameFails = fail; }

void filesFailStep(FileStep step, int nth, int error) {
    injectedFailures.push_back(InjectedFailure{step, nth, error});
}

void filesClearStepFailures() {
    injectedFailures.clear();
    for (int& calls : stepCalls) calls = 0;
}
