// sndPlaySound: waves by name from beside the executable, one at a time, each new one cutting off
// the last; a wave played without SND_ASYNC holds the program, presenting first, for its length.
#include <unistd.h>

#include <climits>

#include "platform/audio_mixer.h"
#include "platform/headless_sound.h"
#include "platform/mmsystem.h"

namespace {

std::string executableDirectory() {
    static std::string directory = [] {
        char path[PATH_MAX];
        ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
        if (n <= 0) return std::string(".");
        std::string full(path, (size_t)n);
        size_t slash = full.rfind('/');
        return slash == std::string::npos ? std::string(".") : full.substr(0, slash);
    }();
    return directory;
}

std::string wavePath(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    return waveDirectory() + "/" + name;
}

BOOL logged(LPCSTR name, UINT flags, BOOL result) {
    soundLogAdd((int)SoundCall::WAVE, name, flags, 0, 0, 0, 0, result);
    return result;
}

}  // namespace

void setWaveDirectory(const std::string& directory) {
    audioRegisterReset();
    soundState().waveDirectory = directory;
}

std::string waveDirectory() {
    const std::string& set = soundState().waveDirectory;
    return set.empty() ? executableDirectory() : set;
}

BOOL sndPlaySound(LPCSTR soundName, UINT flags) {
    audioRegisterReset();
    if (!soundName) {
        AudioGuard guard;
        audioMix().wave.reset();
        soundState().waveName.clear();
        return logged(nullptr, flags, TRUE);
    }
    std::shared_ptr<const WaveData> wave = decodeWaveFile(wavePath(soundName));
    if (!wave) {
        // A wave that cannot be played still stops the one that plays, as the new effect would.
        AudioGuard guard;
        audioMix().wave.reset();
        soundState().waveName.clear();
        return logged(soundName, flags, FALSE);
    }
    audioEnsureDevice();
    {
        AudioGuard guard;
        audioMix().wave = wave;
        audioMix().wavePos = 0;
        soundState().waveName = soundName;
    }
    logged(soundName, flags, TRUE);
    if (!(flags & SND_ASYNC)) audioHold(wave->lengthMs(), [] { return !audioMix().wavePlaying(); });
    return TRUE;
}
