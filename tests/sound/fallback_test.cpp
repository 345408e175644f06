// The effects without their waves: the voice-note fallbacks call by call, the silent effects, the
// noise test, and waves that are broken rather than missing.
#include <algorithm>
#include <set>

#include "platform/mmsystem.h"
#include "platform/voice.h"
#include "sound/effects.h"
#include "res/data/theme_tune.h"
#include "sound_fixture.h"

using namespace soundtest;

namespace {

std::string missing(const std::string& wave, bool holds) {
    return "stop, wave - 1, wave " + wave + (holds ? " 2" : " 3") + " missing";
}

std::string clickCalls() { return "accent 240 10 2 10, note 10 128, start"; }

std::string sirenCalls() {
    std::string calls = "queue 8192, accent 255 255 1 70";
    for (int round = 0; round < 10; ++round) {
        for (int v = 33; v <= 72; ++v) calls += ", note " + std::to_string(v) + " 128";
        for (int v = 73; v >= 34; --v) calls += ", note " + std::to_string(v) + " 128";
    }
    return calls + ", start";
}

std::string twelveClicks() {
    std::string calls = "accent 120 255 2 80";
    for (int i = 0; i < 12; ++i) calls += ", " + clickCalls();
    return calls + ", wait 0";
}

std::string themeCalls() {
    std::string calls = "noise 2 800, accent 140 255 2 55, queue 1024";
    for (const TuneNote& n : THEME_TUNE)
        calls += ", note " + std::to_string(n.value) + " " + std::to_string(n.length);
    return calls + ", start";
}

struct Fallback {
    const char* name;
    void (*play)();
    std::string expected;
};

void PrintTo(const Fallback& e, std::ostream* os) { *os << e.name; }

class FallbackTest : public SoundTest, public ::testing::WithParamInterface<Fallback> {};

}  // namespace

TEST_P(FallbackTest, PlaysItsNotesOrNothing) {
    useEmptyWaveDirectory();
    GetParam().play();
    EXPECT_EQ(join(logLines()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    NoWaves, FallbackTest,
    ::testing::Values(
        Fallback{"click", playClick, missing("click.wav", false) + ", " + clickCalls()},
        Fallback{"stepClick", playStepClick, missing("click.wav", false) + ", " + twelveClicks()},
        Fallback{"elevator", playElevator,
                 missing("elevator.wav", true) + ", accent 120 255 2 80, note 55 4, start, " +
                     missing("click.wav", false) + ", " + twelveClicks()},
        Fallback{"spray", playSpray, missing("spray.wav", false) + ", accent 240 255 2 60, note 60 4, start"},
        Fallback{"fireAlarm", playFireAlarm, missing("onfire.wav", false) + ", " + sirenCalls()},
        Fallback{"theme", playTheme, missing("theme.wav", false) + ", " + themeCalls()},
        Fallback{"dismissal", playDismissal,
                 missing("fired.wav", false) + ", noise 2 800, accent 180 255 2 44, note 44 4, start"},
        Fallback{"terrorist", playTerrorist,
                 missing("terror.wav", true) +
                     ", noise 2 800, accent 140 255 2 55, note 44 12, note 40 12, note 39 12, "
                     "note 37 4, note 32 4, start"},
        Fallback{"strike", playStrike, missing("strike.wav", false)},
        Fallback{"taxOffice", playTaxOffice, missing("irs.wav", false)},
        Fallback{"gotcha", playGotcha, missing("gotcha.wav", true)},
        Fallback{"bankruptcy", playBankruptcy, missing("bankrupt.wav", false)},
        Fallback{"audit", playAudit, missing("audit.wav", false)},
        Fallback{"hammer", playHammer, missing("hammer1.wav", true)},
        Fallback{"chhhk", playChhhk, missing("chhhk.wav", true)},
        Fallback{"gunfire", playGunfire, missing("lowuzi.wav", true)},
        Fallback{"explosion", playExplosion, missing("explode.wav", true)}),
    [](const auto& info) { return std::string(info.param.name); });

// The theme's notes: 43 of them, values from 44 to 68 and lengths of 3, 4, 8 and 16 only, all of
// which the tune uses.
TEST(ThemeTune, FortyThreeNotesWithinTheirValuesAndLengths) {
    ASSERT_EQ(THEME_TUNE_NOTES, 43);
    int lowest = 1000, highest = -1;
    std::set<int> lengths;
    for (const TuneNote& n : THEME_TUNE) {
        lowest = std::min(lowest, n.value);
        highest = std::max(highest, n.value);
        lengths.insert(n.length);
    }
    EXPECT_EQ(lowest, 44);
    EXPECT_EQ(highest, 68);
    EXPECT_EQ(lengths, (std::set<int>{3, 4, 8, 16}));
}

// Every note the fallbacks queue must fit in the queue they set up: none of them may fail.
TEST_F(SoundTest, FallbackNotesAllFitTheirQueues) {
    useEmptyWaveDirectory();
    for (void (*play)() : {playTheme, playFireAlarm, playStepClick, playElevator, playTerrorist,
                           playClick, playSpray, playDismissal}) {
        headlessClearSoundLog();
        play();
        for (const std::string& line : logLines()) EXPECT_EQ(line.find("fail"), std::string::npos) << line;
        EXPECT_TRUE(voiceNotesPlaying() || play == playStepClick || play == playElevator);
    }
}

TEST_F(SoundTest, NoiseTestFailingLeavesThemeDismissalAndTerrorSilent) {
    useEmptyWaveDirectory();
    soundFailNoise(true);
    struct Case { void (*play)(); std::string expected; };
    for (const Case& c : {Case{playTheme, missing("theme.wav", false) + ", noise 2 800 fail"},
                          Case{playDismissal, missing("fired.wav", false) + ", noise 2 800 fail"},
                          Case{playTerrorist, missing("terror.wav", true) + ", noise 2 800 fail"}}) {
        headlessClearSoundLog();
        c.play();
        EXPECT_EQ(join(logLines()), c.expected);
        EXPECT_FALSE(voiceNotesPlaying());
    }
    // The other fallbacks do not test the noise and still sound.
    headlessClearSoundLog();
    playSpray();
    EXPECT_TRUE(voiceNotesPlaying());
}

// With the twelve clicks the step click holds until they have sounded, which paces the elevator
// door; each click is a 128th note at 240 quarter notes a minute.
TEST_F(SoundTest, FallbackStepClickWaitsForItsTwelveClicks) {
    useEmptyWaveDirectory();
    DWORD before = headlessNow();
    playStepClick();
    DWORD held = headlessNow() - before;
    EXPECT_NEAR((double)held, 12 * 1000.0 / 128, 2.0);
    EXPECT_FALSE(voiceNotesPlaying());
    // The elevator's own note does not hold: the step click after it stops it at once and holds
    // only for its own clicks.
    before = headlessNow();
    playElevator();
    EXPECT_NEAR((double)(headlessNow() - before), 12 * 1000.0 / 128, 2.0);
}

TEST_F(SoundTest, WithoutTheDriverTheFallbacksFailQuietly) {
    useEmptyWaveDirectory();
    CloseSound();
    headlessClearSoundLog();
    DWORD before = headlessNow();
    playStepClick();
    playFireAlarm();
    playTheme();
    EXPECT_EQ(headlessNow(), before);
    EXPECT_FALSE(voiceNotesPlaying());
    for (const SoundLogEntry& e : headlessSoundLog()) {
        if (e.call != SoundCall::WAVE) {
            EXPECT_EQ(e.result, S_SERDVNA);
        }
    }
}

// A wave that is there but broken plays nothing, and the effect falls back as if it were missing.
TEST_F(SoundTest, BrokenWavesFallBack) {
    useEmptyWaveDirectory();
    struct Case { const char* what; std::function<void()> plant; };
    const Case cases[] = {
        {"truncated", [&] { writeWave(waveDir / "click.wav", 22050, 1, 16, 1000, 20000); }},
        {"text", [&] { writeBytes(waveDir / "click.wav", "this is not a wave file at all\n"); }},
        {"empty file", [&] { writeBytes(waveDir / "click.wav", ""); }},
        {"no samples", [&] { writeWave(waveDir / "click.wav", 22050, 1, 16, 0); }},
        {"riff only", [&] { writeBytes(waveDir / "click.wav", "RIFF\x04\0\0\0WAVE"); }},
        {"directory", [&] { std::filesystem::create_directory(waveDir / "click.wav"); }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(waveDir / "click.wav");
        c.plant();
        headlessClearSoundLog();
        playClick();
        EXPECT_EQ(join(logLines()), missing("click.wav", false) + ", " + clickCalls()) << c.what;
        EXPECT_EQ(currentWaveName(), "") << c.what;
    }
}

// Waves of any of the old formats play, and a held one holds for exactly its length.
TEST_F(SoundTest, HeldWaveHoldsForItsLength) {
    useEmptyWaveDirectory();
    struct Case { int rate, channels, bits; size_t frames; DWORD ms; };
    for (const Case& c : {Case{22050, 1, 16, 11025, 500}, Case{11025, 1, 8, 11025, 1000},
                          Case{44100, 2, 16, 4410, 100}, Case{8000, 2, 8, 2000, 250}}) {
        writeWave(waveDir / "hammer1.wav", c.rate, c.channels, c.bits, c.frames);
        DWORD before = headlessNow();
        DWORD heldBefore = headlessHeldMs();
        playHammer();
        EXPECT_EQ(headlessNow() - before, c.ms) << c.rate << " Hz, " << c.bits << " bit";
        EXPECT_EQ(headlessHeldMs() - heldBefore, c.ms) << "the wait is a hold, not a spin";
        EXPECT_EQ(headlessSoundLog().back().result, TRUE);
    }
}

TEST_F(SoundTest, WavesAreFoundByPathAndByBareName) {
    useEmptyWaveDirectory();
    writeWave(waveDir / "elsewhere.wav", 22050, 1, 16, 2205);
    EXPECT_TRUE(sndPlaySound((waveDir / "elsewhere.wav").c_str(), SND_ASYNC | SND_NODEFAULT));
    EXPECT_TRUE(sndPlaySound("elsewhere.wav", SND_ASYNC | SND_NODEFAULT));
    EXPECT_FALSE(sndPlaySound("nowhere.wav", SND_ASYNC | SND_NODEFAULT));
    EXPECT_TRUE(sndPlaySound(nullptr, SND_ASYNC));
    // Back to the directory of the executable, where the build put the game's waves.
    setWaveDirectory("");
    EXPECT_TRUE(sndPlaySound("click.wav", SND_ASYNC | SND_NODEFAULT));
}
