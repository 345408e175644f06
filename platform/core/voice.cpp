// The voice-note driver's calls: they check their arguments as the old driver did, queue notes and
// accents for the synthesiser, and fail while the driver is closed.
#include "platform/audio_mixer.h"
#include "platform/headless_sound.h"
#include "platform/voice.h"

namespace {

// Queue sizes arrive in bytes and are divided by this, so MAX_QUEUE_BYTES allows 65536 / 6 = 10922
// entries.
constexpr int ENTRY_BYTES = 6;
constexpr int MAX_QUEUE_BYTES = 65536;

// Hands the result back unchanged, so a caller can log and return in one statement.
int logged(SoundCall call, int result, int a = 0, int b = 0, int c = 0, int d = 0,
           UINT flags = 0) {
    soundLogAdd((int)call, nullptr, flags, a, b, c, d, result);
    return result;
}

// The checks every voice call starts with.
int voiceError(int voice) {
    // A closed driver is reported before a bad voice number, whatever the other arguments are.
    if (!soundState().voiceOpen) return S_SERDVNA;
    if (voice != 1) return S_SERBVN;
    return 0;
}

// Needs checked arguments. The guard covers both the size test and the push, because render takes
// entries off the same queue. A full queue is left as it was.
int queueEntry(const VoiceEntry& entry) {
    AudioGuard guard;
    VoiceSynth& synth = audioMix().voice;
    if (synth.queue.size() >= synth.capacity) return S_SERQFUL;
    synth.queue.push_back(entry);
    return 0;
}

int noteError(int voice, int value, int length, int dots) {
    if (int e = voiceError(voice)) return e;
    // Value 0 is a rest: render gives it its full length but no sounding frames.
    if (value < 0 || value > 84) return S_SERBDNT;
    // The length divides a whole note, so it must not be 0. At tempo 120, length 4 lasts 240 /
    // (120 * 4) = 0.5 s.
    if (length < 1 || length > 256) return S_SERDLN;
    if (dots < 0 || dots > 2) return S_SERDCC;
    return 0;
}

int accentError(int voice, int tempo, int volume, int mode, int pitch) {
    if (int e = voiceError(voice)) return e;
    if (tempo < 32 || tempo > 255) return S_SERDTP;
    if (volume < 0 || volume > 255) return S_SERDVL;
    if (mode < S_NORMAL || mode > S_STACCATO) return S_SERDMD;
    // A pitch of 0 leaves notes alone; higher ones wrap within the 84 notes, so value 84 with
    // pitch 1 plays as 1.
    if (pitch < 0 || pitch > 83) return S_SERDPT;
    return 0;
}

}  // namespace

int OpenSound() {
    audioRegisterReset();
    // A second open fails without touching the notes already queued.
    if (soundState().voiceOpen) return logged(SoundCall::OPEN, S_SERDVNA);
    soundState().voiceOpen = true;
    {
        AudioGuard guard;
        // Every open starts from a fresh synthesiser, with the default accent and queue capacity.
        audioMix().voice.reset();
    }
    return logged(SoundCall::OPEN, 1);
}

void CloseSound() {
    audioRegisterReset();
    // Closing a closed driver changes nothing and is only logged.
    if (soundState().voiceOpen) {
        AudioGuard guard;
        audioMix().voice.reset();
    }
    soundState().voiceOpen = false;
    logged(SoundCall::CLOSE, 0);
}

int SetVoiceQueueSize(int voice, int bytes) {
    audioRegisterReset();
    int result = voiceError(voice);
    if (result == 0) {
        AudioGuard guard;
        VoiceSynth& synth = audioMix().voice;
        // Leftover bytes are dropped: 20 bytes hold 3 entries. Testing the sign first keeps a
        // negative size from becoming a huge size_t.
        size_t entries = bytes > 0 ? (size_t)bytes / ENTRY_BYTES : 0;
        // A busy voice is reported before a bad size. The new capacity may not be smaller than
        // what is already queued.
        if (synth.busy())
            result = S_SERMACT;
        else if (bytes < ENTRY_BYTES || bytes > MAX_QUEUE_BYTES || entries < synth.queue.size())
            result = S_SEROFM;
        else
            synth.capacity = entries;
    }
    return logged(SoundCall::QUEUE_SIZE, result, voice, bytes);
}

int SetVoiceNote(int voice, int value, int length, int dots) {
    audioRegisterReset();
    int result = noteError(voice, value, length, dots);
    if (result == 0) {
        VoiceEntry e;
        e.value = value, e.length = length, e.dots = dots;
        result = queueEntry(e);
    }
    return logged(SoundCall::NOTE, result, voice, value, length, dots);
}

int SetVoiceAccent(int voice, int tempo, int volume, int mode, int pitch) {
    audioRegisterReset();
    int result = accentError(voice, tempo, volume, mode, pitch);
    if (result == 0) {
        VoiceEntry e;
        // An accent takes a queue slot like a note and acts only when render reaches it, so notes
        // queued earlier keep their old tempo and volume.
        e.accent = true;
        e.tempo = tempo, e.volume = volume, e.mode = mode, e.pitch = pitch;
        result = queueEntry(e);
    }
    // The four number fields are taken by the other arguments, so the pitch is logged in the
    // flags.
    return logged(SoundCall::ACCENT, result, voice, tempo, volume, mode, (UINT)pitch);
}

int SetSoundNoise(int source, int duration) {
    audioRegisterReset();
    int result = 0;
    if (!soundState().voiceOpen)
        result = S_SERDVNA;
    else if (source < S_PERIOD512 || source > S_WHITEVOICE || soundState().failNoise)
        result = S_SERDSR;
    else if (duration < 1 || duration > 5000)
        result = S_SERDDR;
    if (result == 0) {
        audioEnsureDevice();
        AudioGuard guard;
        VoiceSynth& synth = audioMix().voice;
        synth.noiseSource = source;
        // Periodic noise circulates a single bit; white noise starts from a mixed pattern.
        synth.lfsr = source >= S_WHITE512 ? 0x5A3Cu : 1u;
        // The duration is in milliseconds, so 500 gives half of AUDIO_RATE in frames. noiseTotal
        // stays fixed while noiseLeft counts down, and their ratio sets the fade. A new call
        // replaces noise still sounding.
        synth.noiseTotal = synth.noiseLeft = (int64_t)duration * AUDIO_RATE / 1000;
    }
    return logged(SoundCall::NOISE, result, source, duration);
}

int StartSound() {
    audioRegisterReset();
    int result = soundState().voiceOpen ? 0 : S_SERDVNA;
    if (result == 0) {
        audioEnsureDevice();
        AudioGuard guard;
        // Until this is set, render leaves the queue waiting. Noise does not depend on it.
        audioMix().voice.started = true;
    }
    return logged(SoundCall::START, result);
}

int StopSound() {
    audioRegisterReset();
    int result = soundState().voiceOpen ? 0 : S_SERDVNA;
    if (result == 0) {
        AudioGuard guard;
        // Drops the queue and any noise, but the tempo, volume, mode and pitch last set stay in
        // force.
        audioMix().voice.stop();
    }
    return logged(SoundCall::STOP, result);
}

int WaitSoundState(int state) {
    audioRegisterReset();
    int result = soundState().voiceOpen ? 0 : S_SERDVNA;
    if (result == 0 && state != S_QUEUEEMPTY) result = S_SERDST;
    int64_t frames = 0;
    if (result == 0) {
        AudioGuard guard;
        // This is 0 before StartSound, so waiting on a queue that was never started returns at
        // once.
        frames = audioMix().voice.framesLeft();
    }
    logged(SoundCall::WAIT, result, state);
    // The guard is released by now, so the wait does not hold it while the notes play. The time is
    // rounded up, so a single frame still waits 1 ms.
    if (frames > 0)
        audioHold((DWORD)((frames * 1000 + AUDIO_RATE - 1) / AUDIO_RATE),
                  [] { return !audioMix().voice.busy(); });
    return result;
}
