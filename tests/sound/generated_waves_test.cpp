// The wave files the build writes beside the program: each one is there, is a plain PCM wave the
// layer decodes, and the ones that hold the program are short.
#include <cmath>
#include <fstream>

#include "platform/audio_mixer.h"
#include "sound_fixture.h"

namespace {

struct Built {
    const char* name;
    DWORD maxMs;  // the longest it may take
};

// Held effects stay within two seconds; the click, which paces the elevator, is a blip.
const Built BUILT[] = {
    {"theme.wav", 20000},   {"onfire.wav", 8000},   {"strike.wav", 6000},  {"click.wav", 60},
    {"elevator.wav", 2000}, {"irs.wav", 5000},      {"gotcha.wav", 2000},  {"fired.wav", 4000},
    {"bankrupt.wav", 6000}, {"audit.wav", 5000},    {"spray.wav", 2000},   {"hammer1.wav", 400},
    {"chhhk.wav", 600},     {"terror.wav", 2000},   {"lowuzi.wav", 2000},  {"explode.wav", 2000},
};

uint32_t little(const std::string& bytes, size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | (uint8_t)bytes[at + i];
    return v;
}

}  // namespace

TEST(GeneratedWaves, EveryWaveIsThereDecodesAndFitsItsMoment) {
    for (const Built& b : BUILT) {
        std::string path = std::string(QUBERON_BIN_DIR) + "/" + b.name;
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GE(bytes.size(), 44u) << b.name;
        EXPECT_EQ(bytes.substr(0, 4), "RIFF") << b.name;
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << b.name;
        EXPECT_EQ(little(bytes, 20, 2), 1u) << b.name << ": PCM";
        uint32_t channels = little(bytes, 22, 2), bits = little(bytes, 34, 2);
        EXPECT_TRUE(channels == 1 || channels == 2) << b.name;
        EXPECT_TRUE(bits == 8 || bits == 16) << b.name;
        EXPECT_EQ(little(bytes, 4, 4), bytes.size() - 8) << b.name << ": RIFF size";

        std::shared_ptr<const WaveData> wave = decodeWaveFile(path);
        ASSERT_TRUE(wave) << b.name;
        EXPECT_GT(wave->lengthMs(), 0u) << b.name;
        EXPECT_LE(wave->lengthMs(), b.maxMs) << b.name;
        int peak = 0;
        for (int16_t s : wave->samples) peak = std::max(peak, std::abs((int)s));
        EXPECT_GT(peak, 8000) << b.name << " is audible";
        EXPECT_LT(peak, 32767) << b.name << " does not clip";
        double sum = 0;
        for (int16_t s : wave->samples) sum += s;
        EXPECT_LT(std::abs(sum / (double)wave->samples.size()), 0.01 * 32768) << b.name << ": no offset";
    }
}
