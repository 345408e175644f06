// The mix's own additions to what the program plays: the message beep, an eighth of a second over
// whatever sounds, and the player's mute, which silences everything while the sounds go on and end
// when they would.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio_mixer.h"
#include "platform/headless.h"
#include "platform/mmsystem.h"
#include "platform/msgbox.h"

namespace {

// Frames of `out` (interleaved stereo) that are not silent.
int64_t soundingFrames(const std::vector<int16_t>& out, int64_t from, int64_t to) {
    int64_t n = 0;
    for (int64_t f = from; f < to; ++f) n += out[(size_t)f * AUDIO_CHANNELS] != 0;
    return n;
}

TEST(Mix, TheBeepSoundsAnEighthOfASecondAndMuteSilencesAllButTheTime) {
    const struct {
        bool muted;
        bool heard;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.muted);
        headlessReset();
        setSoundMuted(c.muted);
        auto wave = std::make_shared<WaveData>();
        wave->samples.assign((size_t)AUDIO_RATE / 2 * AUDIO_CHANNELS, 1000);  // half a second
        std::vector<int16_t> out((size_t)AUDIO_RATE * AUDIO_CHANNELS);
        {
            AudioGuard guard;
            audioMix().wave = wave;
            audioMix().wavePos = 0;
        }
        MessageBeep(0);
        {
            AudioGuard guard;
            audioMix().render(out.data(), AUDIO_RATE);
            EXPECT_FALSE(audioMix().wavePlaying());  // it ran to its end all the same
        }
        const int64_t eighth = AUDIO_RATE / 8, half = AUDIO_RATE / 2;
        if (!c.heard) {
            EXPECT_EQ(soundingFrames(out, 0, AUDIO_RATE), 0);
            continue;
        }
        int64_t beepDiffers = 0;  // frames where the beep moved the wave's level
        for (int64_t f = 0; f < eighth; ++f) beepDiffers += out[(size_t)f * AUDIO_CHANNELS] != 1000;
        EXPECT_EQ(beepDiffers, eighth);
        EXPECT_EQ(soundingFrames(out, eighth, half), half - eighth);  // the wave alone
        EXPECT_EQ(out[(size_t)half / 2 * AUDIO_CHANNELS], 1000);
        EXPECT_EQ(soundingFrames(out, half, AUDIO_RATE), 0);
    }
    setSoundMuted(false);
}

}  // namespace
