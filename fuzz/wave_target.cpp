// Fuzz target of the sound: any bytes as a wave file go to sndPlaySound, played asynchronously and
// then held. A wave is played whole or refused (the effect's fallback would play); a played one
// is no longer than the longest wave the layer takes, and the program carries on either way.
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/headless.h"
#include "platform/headless_sound.h"
#include "platform/mmsystem.h"
#include "tests/support/file_images.h"

namespace {

// A played wave lasts at most the layer's limit of 30 seconds, and a little for rounding.
constexpr DWORD LONGEST_WAVE_MS = 30 * 1000 + 10;

const std::string& wavePath() {
    static const std::string path = [] {
        std::string made = scratchDirectory() + "/fuzz.wav";
        headlessReset();
        return made;
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = wavePath();
    writeFileBytes(path, data, size);
    headlessClearSoundLog();
    BOOL played = sndPlaySound(path.c_str(), SND_ASYNC | SND_NODEFAULT);
    require(currentWaveName() == (played ? path : std::string()), "a wave plays exactly when it is taken");
    DWORD start = headlessNow();
    BOOL held = sndPlaySound(path.c_str(), SND_NODEFAULT);
    require(held == played, "the same file is taken or refused again");
    require(headlessNow() - start <= LONGEST_WAVE_MS, "a held wave holds no longer than the longest wave");
    require(currentWaveName().empty(), "a held wave has ended when the call returns");
    sndPlaySound(nullptr, SND_ASYNC);
    return 0;
}

void writeSeeds(const std::string& corpus, const std::string& regressions) {
    // The program's own short waves.
    for (const char* name : {"click.wav", "hammer1.wav", "chhhk.wav"}) {
        Bytes wave = readFileBytes(waveDirectory() + "/" + name);
        if (!wave.empty()) writeSeed(corpus, name, wave);
    }
    // Waves by hand: PCM, IEEE float and mu-law.
    auto pcm = [](uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, uint32_t frames) {
        return testsupport::waveFile(tag, channels, rate, bits, frames, 0x80);
    };
    writeSeed(corpus, "pcm8-mono-11k.wav", pcm(1, 1, 11025, 8, 200));
    writeSeed(corpus, "pcm16-stereo-22k.wav", pcm(1, 2, 22050, 16, 100));
    writeSeed(corpus, "float32-mono-44k.wav", pcm(3, 1, 44100, 32, 50));
    writeSeed(corpus, "mulaw-8k.wav", pcm(7, 1, 8000, 8, 100));
    // A rate of 1 Hz: once 3.4 GB for this 5 KB file. One frame at 96 kHz: converts to nothing.
    writeSeed(regressions, "rate-1hz.wav", pcm(1, 1, 1, 8, 5000));
    writeSeed(regressions, "one-frame-96k.wav", pcm(1, 1, 96000, 8, 1));
}
