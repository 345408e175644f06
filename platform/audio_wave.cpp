// Reading wave files into the mix format. SDL decodes the file (PCM, ADPCM, float, any rate and
// channel count) and converts it; a truncated or damaged file is refused rather than played in
// part, so the effect that asked for it can fall back.
#include <SDL.h>

#include <cstring>

#include "platform/audio_mixer.h"

namespace {

struct LoadedWav {
    Uint8* data = nullptr;
    Uint32 length = 0;
    ~LoadedWav() {
        if (data) SDL_FreeWAV(data);
    }
};

}  // namespace

std::shared_ptr<const WaveData> decodeWaveFile(const std::string& path) {
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    SDL_SetHint(SDL_HINT_WAVE_RIFF_CHUNK_SIZE, "force");
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    SDL_AudioSpec waveFormat{};
    LoadedWav wav;
    if (!SDL_LoadWAV_RW(file, 1, &waveFormat, &wav.data, &wav.length)) return nullptr;
    int frameBytes = SDL_AUDIO_BITSIZE(waveFormat.format) / 8 * waveFormat.channels;
    if (frameBytes <= 0 || wav.length < (Uint32)frameBytes) return nullptr;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, waveFormat.format, waveFormat.channels, waveFormat.freq, AUDIO_S16SYS,
                          AUDIO_CHANNELS, AUDIO_RATE) < 0)
        return nullptr;
    Uint32 whole = wav.length - wav.length % (Uint32)frameBytes;
    std::vector<Uint8> buffer((size_t)whole * (cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(buffer.data(), wav.data, whole);
    cvt.buf = buffer.data();
    cvt.len = (int)whole;
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    int outBytes = cvt.needed ? cvt.len_cvt : (int)whole;

    auto wave = std::make_shared<WaveData>();
    wave->samples.resize((size_t)outBytes / sizeof(int16_t));
    std::memcpy(wave->samples.data(), buffer.data(), wave->samples.size() * sizeof(int16_t));
    if (wave->frames() == 0) return nullptr;
    return wave;
}
