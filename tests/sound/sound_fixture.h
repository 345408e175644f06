// Shared pieces of the sound tests: a fresh headless layer with the voice driver open, a directory
// of the test's own into which waves are copied or planted, and a reader for the sound log.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/headless_sound.h"

namespace soundtest {

// Writes a PCM wave of `frames` frames of a square wave; `dataBytes` overrides the size the data
// chunk claims (for truncated files).
void writeWave(const std::filesystem::path& path, int rate, int channels, int bits, size_t frames,
               long dataBytes = -1);
// Raw bytes, for files that are not waves at all.
void writeBytes(const std::filesystem::path& path, const std::string& bytes);

// The log as a list of compact strings, one a call: "stop", "wave - 1", "wave click.wav 3 ok",
// "accent 240 10 2 10", "note 10 128", "noise 2 800", "start", "wait 0", "queue 1024".
// Failed voice calls carry " fail".
std::vector<std::string> logLines(size_t from = 0);
std::string join(const std::vector<std::string>& lines);

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // An empty wave directory of this test; waves from the build are copied in by name.
    void useEmptyWaveDirectory();
    void copyBuiltWave(const std::string& name);
    std::filesystem::path waveDir;
};

}  // namespace soundtest
