// The effects: each stops what sounds, starts its own wave with the right flags, and, with the wave
// missing, plays its voice-note fallback or nothing.
#include <functional>

#include "platform/mmsystem.h"
#include "platform/voice.h"
#include "sound/effects.h"
#include "sound_fixture.h"

using namespace soundtest;

namespace {

struct Effect {
    const char* name;
    void (*play)();
    const char* wave;
    bool holds;
};

const Effect EFFECTS[] = {
    {"theme", playTheme, "theme.wav", false},
    {"fireAlarm", playFireAlarm, "onfire.wav", false},
    {"strike", playStrike, "strike.wav", false},
    {"click", playClick, "click.wav", false},
    {"stepClick", playStepClick, "click.wav", false},
    {"taxOffice", playTaxOffice, "irs.wav", false},
    {"gotcha", playGotcha, "gotcha.wav", true},
    {"dismissal", playDismissal, "fired.wav", false},
    {"bankruptcy", playBankruptcy, "bankrupt.wav", false},
    {"audit", playAudit, "audit.wav", false},
    {"spray", playSpray, "spray.wav", false},
    {"hammer", playHammer, "hammer1.wav", true},
    {"chhhk", playChhhk, "chhhk.wav", true},
    {"terrorist", playTerrorist, "terror.wav", true},
    {"gunfire", playGunfire, "lowuzi.wav", true},
    {"explosion", playExplosion, "explode.wav", true},
};

std::string waveLine(const Effect& e) {
    UINT flags = e.holds ? SND_NODEFAULT : (SND_NODEFAULT | SND_ASYNC);
    return "wave " + std::string(e.wave) + " " + std::to_string(flags) + " ok";
}

void PrintTo(const Effect& e, std::ostream* os) { *os << e.name; }

class EffectTest : public SoundTest, public ::testing::WithParamInterface<Effect> {};

}  // namespace

// With the built waves beside the program, every effect is exactly the three steps: stop the
// notes, stop the wave, start its own wave (held or not), and nothing of its fallback.
TEST_P(EffectTest, StopsWhatSoundsAndStartsItsWave) {
    const Effect& e = GetParam();
    playTheme();  // something playing for the effect to cut off
    ASSERT_EQ(currentWaveName(), "theme.wav");
    size_t from = headlessSoundLog().size();
    DWORD before = headlessNow();
    e.play();
    std::vector<std::string> expected = {"stop", "wave - 1", waveLine(e)};
    EXPECT_EQ(join(logLines(from)), join(expected));
    if (e.holds) {
        EXPECT_GT(headlessNow(), before);
        EXPECT_EQ(currentWaveName(), "") << "a held wave has ended when the effect returns";
    } else {
        EXPECT_EQ(headlessNow(), before);
        EXPECT_EQ(currentWaveName(), e.wave) << "the wave plays on after the effect returns";
    }
}

INSTANTIATE_TEST_SUITE_P(Waves, EffectTest, ::testing::ValuesIn(EFFECTS),
                         [](const auto& info) { return std::string(info.param.name); });

// The elevator holds for its wave, then gives one step click that only starts.
TEST_F(SoundTest, ElevatorHoldsForItsWaveThenStartsAStepClick) {
    DWORD before = headlessNow();
    playElevator();
    EXPECT_EQ(join(logLines()), "stop, wave - 1, wave elevator.wav 2 ok, stop, wave - 1, wave click.wav 3 ok");
    EXPECT_GE(headlessNow() - before, 1000u);
    EXPECT_EQ(currentWaveName(), "click.wav");
    // The door steps that follow are not paced by anything of their own.
    DWORD afterRide = headlessNow();
    for (int i = 0; i < 8; ++i) playStepClick();
    EXPECT_EQ(headlessNow(), afterRide);
}

TEST_F(SoundTest, ConstructionHoldsForItsSevenPartsInOrder) {
    DWORD start = headlessNow();
    playConstruction();
    std::vector<std::string> waves;
    std::vector<DWORD> times;
    for (const SoundLogEntry& e : headlessSoundLog())
        if (e.call == SoundCall::WAVE && !e.name.empty()) {
            waves.push_back(e.name + (e.flags == SND_NODEFAULT ? " held" : " async"));
            times.push_back(e.time);
        }
    EXPECT_EQ(join(waves), "hammer1.wav held, hammer1.wav held, chhhk.wav held, hammer1.wav held, "
                           "hammer1.wav held, chhhk.wav held, chhhk.wav held");
    ASSERT_EQ(times.size(), 7u);
    // Each part starts when the one before has ended: a hammer blow and a saw stroke take their
    // own (different) times, and the whole takes four blows and three strokes.
    DWORD hammer = times[1] - times[0];
    DWORD chhhk = times[6] - times[5];
    EXPECT_GT(hammer, 0u);
    EXPECT_GT(chhhk, 0u);
    EXPECT_NE(hammer, chhhk);
    EXPECT_EQ(times[2] - times[1], hammer);
    EXPECT_EQ(times[3] - times[2], chhhk);
    EXPECT_EQ(headlessNow() - start, 4 * hammer + 3 * chhhk);
}

// Whatever plays asynchronously is cut off by the next effect, even one that is silent for want
// of its wave.
TEST_F(SoundTest, NextEffectCutsOffTheWaveAndTheNotes) {
    playFireAlarm();
    headlessAdvance(500);
    EXPECT_EQ(currentWaveName(), "onfire.wav");
    playClick();
    EXPECT_EQ(currentWaveName(), "click.wav");

    useEmptyWaveDirectory();
    playFireAlarm();  // the siren's notes
    EXPECT_TRUE(voiceNotesPlaying());
    playStrike();     // silent without its wave, yet it stops the siren
    EXPECT_FALSE(voiceNotesPlaying());
    EXPECT_EQ(currentWaveName(), "");
}

TEST_F(SoundTest, AsyncWaveEndsOnItsOwnAfterItsLength) {
    playSpray();
    headlessAdvance(700);
    EXPECT_EQ(currentWaveName(), "spray.wav");
    headlessAdvance(100);
    EXPECT_EQ(currentWaveName(), "");
}
