// What tests see of the sound: a log of every wave and voice-note call with its arguments, result
// and virtual time, the wave directory they can point elsewhere, and the synthesiser rendered to
// samples. The log is kept while the headless backend runs; headlessReset empties it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

enum class SoundCall {
    WAVE,        // sndPlaySound: name ("" for none), flags, result
    OPEN,        // OpenSound: result
    CLOSE,       // CloseSound
    QUEUE_SIZE,  // SetVoiceQueueSize: a = voice, b = bytes
    ACCENT,      // SetVoiceAccent: a = voice, b = tempo, c = volume, d = mode; flags = pitch
    NOTE,        // SetVoiceNote: a = voice, b = value, c = length, d = dots
    NOISE,       // SetSoundNoise: a = source, b = duration
    START,       // StartSound
    STOP,        // StopSound
    WAIT,        // WaitSoundState: a = state
};

struct SoundLogEntry {
    SoundCall call;
    std::string name;
    UINT flags = 0;
    int a = 0, b = 0, c = 0, d = 0;
    int result = 0;
    DWORD time = 0;  // the clock when the call was made
};

const std::vector<SoundLogEntry>& headlessSoundLog();
void headlessClearSoundLog();

// Where bare wave names are looked up; "" (the default) means the wave directory found at run time.
void setWaveDirectory(const std::string& directory);
std::string waveDirectory();

// What plays now: the name given to sndPlaySound for the wave still sounding ("" when none), and
// whether voice notes are still to sound.
std::string currentWaveName();
bool voiceNotesPlaying();

// Makes SetSoundNoise fail (with S_SERDSR) while set, as a driver without noise hardware would.
void soundFailNoise(bool fail);

// Renders what would sound next, from the present on: `frames` frames of interleaved stereo at
// soundSampleRate(), from a copy of the mix (wave, notes and noise), leaving the live one as it is.
std::vector<int16_t> renderSound(size_t frames);
int soundSampleRate();
int soundChannels();
