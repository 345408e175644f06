// Reading wave files into the mix format. SDL decodes the file (PCM, ADPCM, float, any rate and
// channel count) and converts it; a truncated or damaged file is refused rather than played in
// part, so the effect that asked for it can fall back. Reading and checking a file is quick; the
// conversion (a resampling, mostly) is the costly part, and can be left for later.
#include <SDL.h>

#include <cstring>

#include "platform/audio_mixer.h"

struct RawWave {
    std::vector<Uint8> buffer;  // the file's samples, with room for the conversion
    Uint32 bytes = 0;           // of whole frames
    SDL_AudioCVT cvt{};
};

namespace {

struct LoadedWav {
    Uint8* data = nullptr;
    Uint32 length = 0;
    ~LoadedWav() {
        if (data) SDL_FreeWAV(data);
    }
};

}  // namespace

std::shared_ptr<RawWave> readWaveFile(const std::string& path) {
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    SDL_SetHint(SDL_HINT_WAVE_RIFF_CHUNK_SIZE, "force");
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    SDL_AudioSpec waveFormat{};
    LoadedWav wav;
    if (!SDL_LoadWAV_RW(file, 1, &waveFormat, &wav.data, &wav.length)) return nullptr;
    int frameBytes = SDL_AUDIO_BITSIZE(waveFormat.format) / 8 * waveFormat.channels;
    if (frameBytes <= 0 || wav.length < (Uint32)frameBytes) return nullptr;

    auto raw = std::make_shared<RawWave>();
    if (SDL_BuildAudioCVT(&raw->cvt, waveFormat.format, waveFormat.channels, waveFormat.freq,
                          AUDIO_S16SYS, AUDIO_CHANNELS, AUDIO_RATE) < 0)
        return nullptr;
    raw->bytes = wav.length - wav.length % (Uint32)frameBytes;
    raw->buffer.resize((size_t)raw->bytes * (raw->cvt.len_mult > 0 ? raw->cvt.len_mult : 1));
    std::memcpy(raw->buffer.data(), wav.data, raw->bytes);
    return raw;
}

std::shared_ptr<const WaveData> convertWave(RawWave& raw) {
    SDL_AudioCVT& cvt = raw.cvt;
    cvt.buf = raw.buffer.data();
    cvt.len = (int)raw.bytes;
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    int outBytes = cvt.needed ? cvt.len_cvt : (int)raw.bytes;

    auto wave = std::make_shared<WaveData>();
    wave->samples.resize((size_t)outBytes / sizeof(int16_t));
    std::memcpy(wave->samples.data(), raw.buffer.data(), wave->samples.size() * sizeof(int16_t));
    if (wave->frames() == 0) return nullptr;
    return wave;
}

std::shared_ptr<const WaveData> decodeWaveFile(const std::string& path) {
    std::shared_ptr<RawWave> raw = readWaveFile(path);
    return raw ? convertWave(*raw) : nullptr;
}
