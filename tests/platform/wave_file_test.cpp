// Wave files the layer must refuse before it converts them: rates, channel counts and lengths no
// wave of the time had, and waves too short to give one frame of the mix. A refused wave fails
// sndPlaySound as a missing one does, so the effect's fallback plays.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <unistd.h>

#include "platform/headless.h"
#include "platform/headless_sound.h"
#include "platform/mmsystem.h"
#include "tests/support/file_images.h"
#include "tests/support/sdl_allocations.h"

namespace {

class WaveFiles : public ::testing::Test {
protected:
    void SetUp() override {
        headlessReset();
        path = std::filesystem::temp_directory_path() / ("quberon_wave_" + std::to_string(getpid()) + ".wav");
    }
    void TearDown() override { std::filesystem::remove(path); }

    // Plays the bytes as a wave; true when sndPlaySound took it.
    bool plays(const testsupport::FileBytes& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc).write((const char*)bytes.data(), (std::streamsize)bytes.size());
        headlessClearSoundLog();
        BOOL played = sndPlaySound(path.c_str(), SND_ASYNC | SND_NODEFAULT);
        EXPECT_EQ(headlessSoundLog().size(), 1u);
        EXPECT_EQ(currentWaveName(), played ? path.string() : "");
        return played == TRUE;
    }
    std::filesystem::path path;
};

TEST_F(WaveFiles, OnlyWavesOfTheTimePlay) {
    struct Case {
        const char* what;
        uint32_t rate;
        int channels, bits;
        size_t frames;
        bool plays;
    } cases[] = {
        {"a 4 kHz telephone wave", 4000, 1, 8, 400, true},
        {"a 96 kHz stereo wave", 96000, 2, 16, 960, true},
        {"29 seconds", 4000, 1, 8, 4000 * 29, true},
        {"a rate of 1 Hz (a 5 KB file once took 3.4 GB)", 1, 1, 8, 5000, false},
        {"just below 4 kHz", 3999, 1, 8, 400, false},
        {"just above 96 kHz", 96001, 1, 16, 960, false},
        {"a rate of 4 GHz", 4000000000u, 1, 8, 400, false},
        {"three channels", 22050, 3, 16, 100, false},
        {"six channels", 22050, 6, 8, 100, false},
        {"31 seconds", 4000, 1, 8, 4000 * 31, false},
        {"one frame at 96 kHz, less than a frame of the mix", 96000, 1, 8, 1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(plays(testsupport::waveFile(1, (uint16_t)c.channels, c.rate, (uint16_t)c.bits, c.frames, 0x80)), c.plays) << c.what;
}

// SDL takes what a chunk header claims before it reads the chunk: such a header must not reach it.
TEST_F(WaveFiles, ChunksClaimingMoreThanTheFileAreRefusedBeforeDecoding) {
    testsupport::FileBytes good = testsupport::waveFile(1, 1, 8000, 8, 8, 0x80);  // 52 bytes
    struct Case {
        const char* what;
        uint32_t riffLength, formatLength, dataLength;  // what the three chunk headers claim
    } cases[] = {
        {"samples claiming 755 MB (found by the fuzzer in a 45-byte file)", 0x2D000025u, 16, 0x2D000001u},
        {"samples one byte longer than the file", 0x2D000025u, 16, 9},
        {"a format chunk claiming 4 GB", 0xFFFFFFFFu, 0xFFFFFFF0u, 8},
    };
    for (const Case& c : cases) {
        testsupport::FileBytes file = good;
        for (auto [at, value] : {std::pair<size_t, uint32_t>{4, c.riffLength}, {16, c.formatLength}, {40, c.dataLength}})
            for (int i = 0; i < 4; ++i) file[at + i] = (unsigned char)(value >> (8 * i));
        bool played = true;
        size_t largest = testsupport::largestSdlAllocationDuring([&] { played = plays(file); });
        EXPECT_FALSE(played) << c.what;
        EXPECT_LT(largest, 64u * 1024) << c.what;
    }
    EXPECT_TRUE(plays(good));
}

}  // namespace
