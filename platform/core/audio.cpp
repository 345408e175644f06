// The program's one sound mix and the state beside it: rendering the wave and the synthesiser
// together, advancing them on the clock when no device pulls the mix, the headless sound log and
// the reset between tests.
#include <algorithm>
#include <cstring>

#include "platform/audio_mixer.h"
#include "platform/backend.h"
#include "platform/headless_sound.h"
#include "platform/internal/core_state.h"
#include "platform/internal/outside.h"
#include "platform/kernel.h"
#include "platform/mmsystem.h"
#include "platform/recording.h"

namespace {

AudioMix mix;
SoundDriverState driverState;

// Clock-driven advance: the tick count when the mix was last brought up to date, and the
// thousandths of a frame left over.
DWORD lastTick = 0;
bool clockRunning = false;
int64_t frameRemainder = 0;

void resetSound() {
    mix = AudioMix();
    driverState = SoundDriverState();
    clockRunning = false;
    frameRemainder = 0;
}

}  // namespace

AudioMix& audioMix() { return mix; }
SoundDriverState& soundState() { return driverState; }

void AudioMix::render(int16_t* out, int64_t frames) {
    if (out) std::memset(out, 0, (size_t)frames * AUDIO_CHANNELS * sizeof(int16_t));
    if (wave) {
        size_t left = wave->frames() - std::min(wavePos, wave->frames());
        size_t n = (size_t)std::min<int64_t>(frames, (int64_t)left);
        if (out && n > 0)
            std::memcpy(out, wave->samples.data() + wavePos * AUDIO_CHANNELS,
                        n * AUDIO_CHANNELS * sizeof(int16_t));
        wavePos += n;
        if (wavePos >= wave->frames()) wave.reset();
    }
    voice.render(out, frames);
    // The beep: an 880 Hz square wave, quiet enough to lie over a wave.
    constexpr int64_t HALF_PERIOD = AUDIO_RATE / 880 / 2;
    int64_t beep = std::min(frames, beepLeft);
    for (int64_t f = 0; out && f < beep; ++f) {
        int16_t level = ((beepPhase + f) / HALF_PERIOD) % 2 ? 3000 : -3000;
        for (int c = 0; c < AUDIO_CHANNELS; ++c) {
            int16_t& sample = out[f * AUDIO_CHANNELS + c];
            sample = (int16_t)std::clamp(sample + level, -32768, 32767);
        }
    }
    beepLeft -= beep;
    beepPhase += beep;
    if (out && muted) std::memset(out, 0, (size_t)frames * AUDIO_CHANNELS * sizeof(int16_t));
}

void startBeep() {
    audioEnsureDevice();
    AudioGuard guard;
    mix.beepLeft = AUDIO_RATE / 8;
    mix.beepPhase = 0;
}

void setSoundMuted(bool muted) {
    AudioGuard guard;
    mix.muted = muted;
}

bool soundMuted() {
    AudioGuard guard;
    return mix.muted;
}

// Brings the mix up to the clock's present when no device is pulling it. The clock may have been
// set back (a test resetting it); the mix then just takes the new time as its present. While a
// device is asked for but not yet open the mix stands still.
void audioCatchUp() {
    DWORD now = clockForPlayingOut();
    if (audioDevicePending()) {
        clockRunning = false;
        return;
    }
    if (!clockRunning || now < lastTick) {
        clockRunning = true;
        lastTick = now;
        return;
    }
    int64_t elapsed = (int64_t)(now - lastTick) * AUDIO_RATE + frameRemainder;
    lastTick = now;
    frameRemainder = elapsed % 1000;
    int64_t frames = elapsed / 1000;
    if (frames > 0) mix.render(nullptr, frames);
}

void audioHold(DWORD ms, bool (*done)()) {
    platformHold(ms);
    // When the device has played it out depends on the machine: a recorded run keeps the answer.
    auto playedOut = [done] {
        return askOutside(OutsideCall::SOUND_DONE, [done] {
                   OutsideAnswer a;
                   AudioGuard guard;
                   a.value = done() ? 1 : 0;
                   return a;
               }).value != 0;
    };
    for (int extra = 0; extra < 50; ++extra) {
        if (playedOut()) return;
        platformHold(5);
    }
}

// Every backend is told, so a run reads the clock here the same way whichever backend it runs on
// (a recording made on one replays on another); only the headless one keeps a log.
void soundLogAdd(int call, const char* name, UINT flags, int a, int b, int c, int d, int result) {
    SoundLogEntry e;
    e.call = (SoundCall)call;
    e.name = name ? name : "";
    e.flags = flags;
    e.a = a, e.b = b, e.c = c, e.d = d;
    e.result = result;
    e.time = GetTickCount();
    backend()->soundCalled(e);
}

void audioRegisterReset() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    addResetHook(resetSound);
}

