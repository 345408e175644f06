// Wave files the layer must refuse before it converts them: rates, channel counts and lengths no
// wave of the time had, and waves too short to give one frame of the mix. A refused wave fails
// sndPlaySound as a missing one does, so the effect's fallback plays.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/headless.h"
#include "platform/headless_sound.h"
#include "platform/mmsystem.h"
#include "tests/support/file_images.h"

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

}  // namespace
