// The shared pieces of the fuzz targets: the scratch directory, whole-file reads and writes, the
// harness's main window, and stopping at a broken promise.
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/headless.h"
#include "platform/msgbox.h"
#include "platform/win16.h"

void broken(const std::string& promise) {
    std::fprintf(stderr, "fuzz: broken promise: %s\n", promise.c_str());
    std::abort();
}

// In memory where the system has such a file system: the targets write a file or two for every
// input, and the safe write flushes each to disk.
const std::string& scratchDirectory() {
    static const std::string directory = [] {
        struct stat info;
        bool memory = stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode) && access("/dev/shm", W_OK) == 0;
        std::string base = memory ? "/dev/shm" : "/tmp";
        std::string made = base + "/quberon-fuzz-XXXXXX";
        std::vector<char> pattern(made.begin(), made.end());
        pattern.push_back(0);
        require(mkdtemp(pattern.data()) != nullptr, "a scratch directory can be made");
        require(chdir(pattern.data()) == 0, "the scratch directory can be entered");
        // Gone again when the run ends normally; a run that stops at a finding leaves it. The
        // path is kept apart from the string, which may be destroyed before the handler runs.
        static char kept[64];
        std::snprintf(kept, sizeof kept, "%s", pattern.data());
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(kept, ignored);
        });
        return std::string(pattern.data());
    }();
    return directory;
}

void writeFileBytes(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write((const char*)data, (std::streamsize)size);
    require(out.good(), "the input can be written to " + path);
}

Bytes readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeSeed(const std::string& directory, const std::string& name, const Bytes& bytes) {
    writeFileBytes(directory + "/" + name, bytes.data(), bytes.size());
}

MessagesRead messagesRead;

HWND harnessMainWindow(const char* className, const char* menu) {
    scratchDirectory();
    headlessReset();
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = className;
    RegisterClass(&wc);
    HWND made = CreateWindow(className, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 540, 365, 0,
                             menu ? LoadMenu(0, menu) : 0, 0, nullptr);
    headlessOnWindow("Quberon", [](HWND box) {
        ++messagesRead.shown;
        char text[512] = "";
        messageBoxText(box, text, sizeof text);
        messagesRead.last = text;
        RECT r;
        require(messageBoxButtonRect(box, IDOK, &r) != 0, "the message has an OK button");
        headlessClick("Quberon", (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    });
    return made;
}
