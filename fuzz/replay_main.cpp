// The replay program of a fuzz target, for builds without libFuzzer: runs the target once on every
// file it is given (directories are read whole), so the normal test run keeps the seed corpus and
// the regression inputs passing. With --write-seeds it writes the target's corpus instead.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"

namespace {

std::vector<std::string> inputsOf(const std::string& path) {
    std::vector<std::string> files;
    if (std::filesystem::is_directory(path)) {
        for (const auto& entry : std::filesystem::directory_iterator(path))
            if (entry.is_regular_file()) files.push_back(entry.path().string());
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(path);
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "--write-seeds") {
        std::filesystem::create_directories(args[1]);
        std::filesystem::create_directories(args[2]);
        writeSeeds(std::filesystem::absolute(args[1]).string(), std::filesystem::absolute(args[2]).string());
        return 0;
    }
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        std::vector<std::string> more = inputsOf(std::filesystem::absolute(arg).string());
        files.insert(files.end(), more.begin(), more.end());
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR_OR_FILE... | --write-seeds CORPUS_DIR REGRESSION_DIR\n", argv[0]);
        return 2;
    }
    for (const std::string& file : files) {
        Bytes bytes = readFileBytes(file);
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::printf("replayed %zu inputs\n", files.size());
    return 0;
}
