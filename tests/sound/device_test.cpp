// The real backend's audio: with SDL's dummy audio driver a device opens and the effects play as
// always, and it rests while nothing sounds; with no usable audio driver at all the calls still
// return what they would and the held effects still hold for their wave's length. Each case runs in a child process of its own, as the
// real program would, since the device is opened once per process.
#include <cstdlib>

#include "platform/audio_mixer.h"
#include "platform/backend.h"
#include "platform/internal/core.h"
#include "platform/kernel.h"
#include "platform/mmsystem.h"
#include "platform/voice.h"
#include "sound/effects.h"
#include "sound_fixture.h"


namespace {

// In a child process: the SDL backend without a screen, on this audio driver, the voice driver
// open and the waves beside the test program.
void startSdlBackend(const char* audioDriver) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", audioDriver, 1);
    if (!selectSdlBackend()) std::exit(10);
    OpenSound();
    setWaveDirectory("");
}

// Plays the effects on the SDL backend and exits 0 when all went as expected, or with the number
// of the first check that failed.
[[noreturn]] void playOnSdlBackend(const char* audioDriver, bool expectDevice) {
    startSdlBackend(audioDriver);
    DWORD start = GetTickCount();
    playHammer();  // a 200 ms wave, held
    DWORD held = GetTickCount() - start;
    if (held < 190 || held > 1000) std::exit(11);
    if (audioDeviceIsOpen() != expectDevice) std::exit(12);
    playTheme();
    if (currentWaveName() != "theme.wav") std::exit(13);
    playClick();
    if (currentWaveName() != "click.wav") std::exit(14);
    // The voice driver answers as it does everywhere.
    StopSound();
    if (SetVoiceAccent(1, 240, 255, S_STACCATO, 0) != 0) std::exit(15);
    if (SetVoiceNote(1, 20, 16, 0) != 0 || StartSound() != 0) std::exit(16);
    start = GetTickCount();
    WaitSoundState(S_QUEUEEMPTY);  // a sixteenth note at 240: 62.5 ms
    held = GetTickCount() - start;
    if (held < 55 || held > 1000 || voiceNotesPlaying()) std::exit(17);
    // A missing wave is still refused.
    if (sndPlaySound("no_such_wave.wav", SND_ASYNC | SND_NODEFAULT)) std::exit(18);
    CloseSound();
    std::exit(0);
}

// The device's rest: asked for by a sound, opened at the next wait, paused once the mix is silent,
// resumed by the next sound, closed after a second of silence and opened again by a sound after.
[[noreturn]] void restOnSdlBackend() {
    startSdlBackend("dummy");
    playClick();
    if (!audioDevicePending() || audioDeviceIsOpen()) std::exit(11);
    platformHold(5);
    if (audioDevicePending() || !audioDeviceIsOpen() || audioDevicePaused()) std::exit(12);
    platformHold(400);  // the click is over
    if (!audioDeviceIsOpen() || !audioDevicePaused()) std::exit(13);
    playClick();
    if (!audioDeviceIsOpen() || audioDevicePaused()) std::exit(14);
    platformHold(1600);
    if (audioDeviceIsOpen() || audioDevicePending()) std::exit(15);
    playClick();
    if (!audioDevicePending()) std::exit(16);
    platformHold(5);
    if (!audioDeviceIsOpen() || audioDevicePaused()) std::exit(17);
    CloseSound();
    std::exit(0);
}

// Without any driver the device is asked for once, and the mix runs on the clock from then on.
[[noreturn]] void noDeviceOnSdlBackend() {
    startSdlBackend("no_such_audio_driver");
    playClick();
    platformHold(5);
    if (audioDeviceIsOpen() || audioDevicePending()) std::exit(11);
    playClick();
    if (audioDevicePending() || currentWaveName() != "click.wav") std::exit(12);
    platformHold(400);
    if (currentWaveName() != "") std::exit(13);
    std::exit(0);
}

}  // namespace

TEST(SoundDevice, RestsWhileNothingSoundsAndWakesForTheNextSound) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(restOnSdlBackend(), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(noDeviceOnSdlBackend(), ::testing::ExitedWithCode(0), "");
}

TEST(SoundDevice, PlaysThroughSdlDummyAudio) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(playOnSdlBackend("dummy", true), ::testing::ExitedWithCode(0), "");
}

TEST(SoundDevice, WithoutAnyAudioDeviceTheCallsStillAnswer) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(playOnSdlBackend("no_such_audio_driver", false), ::testing::ExitedWithCode(0), "");
}
