// The program's places on disk: the wave directory candidates and the player's data home. (The
// executable's directory comes from SDL, in executable_directory.cpp.)
#include "platform/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "quberon_config.h"

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Makes every missing directory of an absolute path, each with mode 0700.
bool makeDirectories(const std::string& path) {
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat s;
    if (stat(path.c_str(), &s) != 0) return false;
    if (!S_ISDIR(s.st_mode)) errno = ENOTDIR;
    return S_ISDIR(s.st_mode);
}

}  // namespace

std::vector<std::string> waveDirectoryCandidates() {
    std::vector<std::string> candidates;
    auto add = [&](std::string path) {
        if (path.empty()) return;
        path = std::filesystem::path(path).lexically_normal().string();
        while (path.size() > 1 && path.back() == '/') path.pop_back();
        for (const std::string& known : candidates)
            if (known == path) return;
        candidates.push_back(path);
    };
    // An install moved to another prefix keeps its layout, so the data lies where it lay from
    // the binary; then the directory the install was configured for.
    add(executableDirectory() + "/" + QUBERON_DATA_DIR_FROM_BINARY);
    add(QUBERON_INSTALL_DATA_DIR);
    add(executableDirectory());
    add(environment("QUBERON_DATA_DIR"));
    return candidates;
}

std::string firstDirectoryWithWaves(const std::vector<std::string>& candidates) {
    for (const std::string& directory : candidates) {
        std::error_code failed;
        for (std::filesystem::directory_iterator it(directory, failed), end; !failed && it != end;
             it.increment(failed)) {
            if (it->path().extension() == ".wav" && it->is_regular_file(failed)) return directory;
        }
    }
    return "";
}

// Tried by making a file, since access() says yes to root even where writes fail (a read-only
// mount, /proc). An unnamed file leaves nothing behind; where the file system cannot make one,
// a named file is made and removed.
bool currentDirectoryWritable() {
    int fd = open(".", O_TMPFILE | O_WRONLY, 0600);
    if (fd >= 0) {
        close(fd);
        return true;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR) return false;
    char name[] = "./.quberon-write-test-XXXXXX";
    fd = mkstemp(name);
    if (fd < 0) return false;
    close(fd);
    unlink(name);
    return true;
}

std::string dataHomeDirectory() {
    std::string base = environment("XDG_DATA_HOME");
    if (base.empty() || base[0] != '/') {
        std::string home = environment("HOME");
        if (home.empty() || home[0] != '/') return "";
        base = home + "/.local/share";
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/quberon";
}

bool enterDataHome() {
    std::string directory = dataHomeDirectory();
    if (directory.empty()) {
        std::fprintf(stderr, "quberon: neither XDG_DATA_HOME nor HOME names a directory; files stay in the current one\n");
        return false;
    }
    if (!makeDirectories(directory) || chdir(directory.c_str()) != 0) {
        std::fprintf(stderr, "quberon: cannot use %s (%s); files stay in the current directory\n",
                     directory.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}
