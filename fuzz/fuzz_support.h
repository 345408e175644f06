// What every fuzz target shares: the entry libFuzzer calls, the seed writer of the replay program,
// a scratch directory for targets that go through files, the main window of the targets that go
// through the program's messages, and the check that stops a run at the first broken promise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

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

// The messages the harness's player has read: how many, and the text of the last.
struct MessagesRead {
    int shown = 0;
    std::string last;
};
extern MessagesRead messagesRead;
// The scratch directory made the current one and the headless layer reset there, then
// a main window of class `className` (with the menu resource `menu` when one is named) and a
// player who reads every message box the program shows ("Quberon") into `messagesRead` and
// confirms it with its OK button.
HWND harnessMainWindow(const char* className, const char* menu = nullptr);
