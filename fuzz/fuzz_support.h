// What every fuzz target shares: the entry libFuzzer calls, the seed writer of the replay program,
// a scratch directory for targets that go through files, and the check that stops a run at the
// first broken promise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// The target: takes one input, whatever its bytes; aborts (a finding) when a promise breaks.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Writes the target's seed corpus into `corpus` and the inputs that once broke the program into
// `regressions`, each a file, from the program's own data and hand-made fixtures.
void writeSeeds(const std::string& corpus, const std::string& regressions);

// Stops the run with the promise that broke; libFuzzer keeps the input as a crash.
[[noreturn]] void broken(const std::string& promise);
inline void require(bool holds, const std::string& promise) {
    if (!holds) broken(promise);
}

// A directory of the run's own, made once and made the current one; the targets that need the
// headless layer reset it there the first time.
const std::string& scratchDirectory();
void writeFileBytes(const std::string& path, const uint8_t* data, size_t size);
Bytes readFileBytes(const std::string& path);
// Writes one seed file `name` into `directory`.
void writeSeed(const std::string& directory, const std::string& name, const Bytes& bytes);
