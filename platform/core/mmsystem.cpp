// sndPlaySound: waves by name from the wave directory, one at a time, each new one cutting off
// the last; a wave played without SND_ASYNC holds the program, presenting first, for its length.
// A wave started before the audio device is open is converted to the mix format when it opens.
#include <cstdio>
#include <vector>

#include "platform/audio_mixer.h"
#include "platform/headless_sound.h"
#include "platform/mmsystem.h"
#include "platform/paths.h"

namespace {

// The first wave directory found, looked for once. Without one, a line on stderr says where the
// waves were looked for, and the effects fall back to their voice notes.
std::string installedWaveDirectory() {
    static const std::string directory = [] {
        std::vector<std::string> candidates = waveDirectoryCandidates();
        std::string found = firstDirectoryWithWaves(candidates);
        if (!found.empty()) return found;
        std::string tried;
        for (const std::string& c : candidates) tried += (tried.empty() ? "" : ", ") + c;
        std::fprintf(stderr, "quberon: no wave files in %s; the sounds fall back to voice notes\n", tried.c_str());
        return executableDirectory();
    }();
    return directory;
}

std::string wavePath(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    return waveDirectory() + "/" + name;
}

// An asynchronous wave started before the audio device opened: read and checked, and converted
// only when the device opens, after the program has shown its first frame.
std::shared_ptr<RawWave> deferredWave;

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
    return set.empty() ? installedWaveDirectory() : set;
}

BOOL sndPlaySound(LPCSTR soundName, UINT flags) {
    audioRegisterReset();
    deferredWave.reset();
    if (!soundName) {
        AudioGuard guard;
        audioMix().wave.reset();
        soundState().waveName.clear();
        return logged(nullptr, flags, TRUE);
    }
    std::shared_ptr<RawWave> raw = readWaveFile(wavePath(soundName));
    std::shared_ptr<const WaveData> wave;
    audioEnsureDevice();
    bool defer = raw && (flags & SND_ASYNC) && audioDevicePending();
    if (raw && !defer) wave = convertWave(*raw);
    if (!wave && !defer) {
        // A wave that cannot be played still stops the one that plays, as the new effect would.
        AudioGuard guard;
        audioMix().wave.reset();
        soundState().waveName.clear();
        return logged(soundName, flags, FALSE);
    }
    {
        AudioGuard guard;
        audioMix().wave = wave;  // none yet for a deferred wave: the one that played stops
        audioMix().wavePos = 0;
        soundState().waveName = soundName;
    }
    if (defer) deferredWave = std::move(raw);
    logged(soundName, flags, TRUE);
    if (!(flags & SND_ASYNC)) audioHold(wave->lengthMs(), [] { return !audioMix().wavePlaying(); });
    return TRUE;
}

void startDeferredWave() {
    if (!deferredWave) return;
    std::shared_ptr<RawWave> raw = std::move(deferredWave);
    deferredWave.reset();
    std::shared_ptr<const WaveData> wave = convertWave(*raw);
    AudioGuard guard;
    audioMix().wave = wave;
    audioMix().wavePos = 0;
}
