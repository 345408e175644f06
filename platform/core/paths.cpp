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

#include "platform/user_dirs.h"
#include "quberon_config.h"

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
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

bool enterDataHome() {
    std::string directory = userDataDirectory();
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
