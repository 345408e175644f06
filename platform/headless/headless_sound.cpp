// What the tests see of the sound, part of the headless library: the log of the sound calls, what
// plays now, the switch that fails the noise, and the mix rendered to samples.
#include "platform/audio_mixer.h"
#include "platform/headless_sound.h"

std::vector<SoundLogEntry>& soundLogEntries() {
    static std::vector<SoundLogEntry> log;
    return log;
}

const std::vector<SoundLogEntry>& headlessSoundLog() { return soundLogEntries(); }
void headlessClearSoundLog() { soundLogEntries().clear(); }

std::string currentWaveName() {
    AudioGuard guard;
    return audioMix().wavePlaying() ? soundState().waveName : std::string();
}

bool voiceNotesPlaying() {
    AudioGuard guard;
    return audioMix().voice.busy();
}

void soundFailNoise(bool fail) {
    audioRegisterReset();
    soundState().failNoise = fail;
}

int soundSampleRate() { return AUDIO_RATE; }
int soundChannels() { return AUDIO_CHANNELS; }

std::vector<int16_t> renderSound(size_t frames) {
    AudioMix copy;
    {
        AudioGuard guard;
        copy = audioMix();
    }
    std::vector<int16_t> out(frames * AUDIO_CHANNELS, 0);
    copy.render(out.data(), (int64_t)frames);
    return out;
}
