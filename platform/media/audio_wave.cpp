// Reading wave files into the mix format. SDL decodes the file (PCM, ADPCM, float) and converts
// it; a truncated or damaged file, or one no wave of the time could be (a rate, a channel count or
// a length far outside theirs), is refused rather than played in part, so the effect that asked
// for it can fall back. Reading and checking a file is quick; the conversion (a resampling,
// mostly) is the costly part, and can be left for later.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "platform/audio_mixer.h"
#include "platform/file_io.h"

struct RawWave {
    std::vector<Uint8> samples;  // the file's samples, whole frames
    SDL_AudioCVT cvt{};
};

namespace {

// What a wave may be: the rates and channel counts of the sound cards of the time, and a length
// well beyond the longest effect (13 s), so that a header cannot make the conversion take more
// than a few megabytes.
constexpr int MIN_WAVE_RATE = 4000;
constexpr int MAX_WAVE_RATE = 96000;
constexpr int MAX_WAVE_CHANNELS = 2;
constexpr uint64_t MAX_WAVE_SECONDS = 30;
// The largest file such a wave can be: 30 s of 32-bit stereo at the highest rate, and room for
// the chunks around it.
constexpr long MAX_WAVE_FILE_BYTES = (long)MAX_WAVE_SECONDS * MAX_WAVE_RATE * MAX_WAVE_CHANNELS * 4 + (1L << 20);

struct FreeMemory {
    void operator()(void* p) const { std::free(p); }
};

struct LoadedWav {
    Uint8* data = nullptr;
    Uint32 length = 0;
    ~LoadedWav() {
        if (data) SDL_FreeWAV(data);
    }
};

// The sample formats SDL hands back for the wave encodings it reads: 8-bit unsigned and 16-bit
// PCM (ADPCM, A-law and mu-law decode to 16-bit), and 32-bit PCM or float.
bool knownSampleFormat(SDL_AudioFormat format) {
    switch (format) {
    case AUDIO_U8:
    case AUDIO_S8:
    case AUDIO_S16LSB:
    case AUDIO_S32LSB:
    case AUDIO_F32LSB:
        return true;
    }
    return false;
}

bool plausibleWave(const SDL_AudioSpec& format, Uint32 frames) {
    if (!knownSampleFormat(format.format)) return false;
    if (format.channels < 1 || format.channels > MAX_WAVE_CHANNELS) return false;
    if (format.freq < MIN_WAVE_RATE || format.freq > MAX_WAVE_RATE) return false;
    return (uint64_t)frames <= MAX_WAVE_SECONDS * (uint64_t)format.freq;
}

// The whole file, or nothing when it cannot be read, is no regular file (a FIFO is never waited
// on) or is larger than any wave we take.
bool readWholeFile(const std::string& path, std::vector<Uint8>& bytes) {
    return readRegularFile(path.c_str(), (size_t)MAX_WAVE_FILE_BYTES, bytes) == FileReading::READ;
}

Uint32 little32(const Uint8* p) { return (Uint32)p[0] | (Uint32)p[1] << 8 | (Uint32)p[2] << 16 | (Uint32)p[3] << 24; }

// SDL takes the memory a chunk header claims before it reads the chunk, so every chunk until both
// the format and the samples have come must lie within the file: a 45-byte file claiming 755 MB
// of samples is refused here.
bool chunksFitFile(const std::vector<Uint8>& bytes) {
    bool format = false, samples = false;
    size_t at = 12;  // after "RIFF", its size and "WAVE"
    while (at + 8 <= bytes.size() && !(format && samples)) {
        Uint32 length = little32(&bytes[at + 4]);
        if (length > bytes.size() - at - 8) return false;
        format = format || std::memcmp(&bytes[at], "fmt ", 4) == 0;
        samples = samples || std::memcmp(&bytes[at], "data", 4) == 0;
        at += 8 + (size_t)length + (length & 1);
    }
    return format && samples;
}

}  // namespace

std::shared_ptr<RawWave> readWaveFile(const std::string& path) {
    std::vector<Uint8> bytes;
    if (!readWholeFile(path, bytes) || !chunksFitFile(bytes)) return nullptr;
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    SDL_SetHint(SDL_HINT_WAVE_RIFF_CHUNK_SIZE, "force");
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), (int)bytes.size());
    if (!file) return nullptr;
    SDL_AudioSpec waveFormat{};
    LoadedWav wav;
    if (!SDL_LoadWAV_RW(file, 1, &waveFormat, &wav.data, &wav.length)) return nullptr;
    int frameBytes = SDL_AUDIO_BITSIZE(waveFormat.format) / 8 * waveFormat.channels;
    if (frameBytes <= 0 || wav.length < (Uint32)frameBytes) return nullptr;
    if (!plausibleWave(waveFormat, wav.length / (Uint32)frameBytes)) return nullptr;

    auto raw = std::make_shared<RawWave>();
    if (SDL_BuildAudioCVT(&raw->cvt, waveFormat.format, waveFormat.channels, waveFormat.freq,
                          AUDIO_S16SYS, AUDIO_CHANNELS, AUDIO_RATE) < 0)
        return nullptr;
    Uint32 whole = wav.length - wav.length % (Uint32)frameBytes;
    raw->samples.assign(wav.data, wav.data + whole);
    // A wave this short converts to no whole frame of the mix: refused now, even when the
    // conversion is left for later.
    double converted = raw->cvt.needed ? whole * raw->cvt.len_ratio : whole;
    if (converted < AUDIO_CHANNELS * sizeof(int16_t)) return nullptr;
    return raw;
}

std::shared_ptr<const WaveData> convertWave(RawWave& raw) {
    SDL_AudioCVT& cvt = raw.cvt;
    const Uint8* out = raw.samples.data();
    int outBytes = (int)raw.samples.size();
    // The conversion works in place, in room len_mult times the samples: 16 times for a mono wave
    // at half the mix's rate. The room is made only now and left uninitialised, so that only the
    // part the conversion writes takes memory, and it is cut to the converted samples before they
    // are copied out, so that the two copies are never held at their largest together.
    std::unique_ptr<Uint8, FreeMemory> work;
    if (cvt.needed) {
        work.reset((Uint8*)std::malloc(raw.samples.size() * (size_t)std::max(1, cvt.len_mult)));
        if (!work) throw std::bad_alloc();
        std::memcpy(work.get(), raw.samples.data(), raw.samples.size());
        cvt.buf = work.get();
        cvt.len = (int)raw.samples.size();
        if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
        outBytes = cvt.len_cvt;
        if (outBytes > 0)
            if (Uint8* cut = (Uint8*)std::realloc(work.get(), (size_t)outBytes)) {
                (void)work.release();
                work.reset(cut);
            }
        out = work.get();
    }
    if (outBytes < (int)(AUDIO_CHANNELS * sizeof(int16_t))) return nullptr;  // no whole frame

    auto wave = std::make_shared<WaveData>();
    wave->samples.resize((size_t)outBytes / sizeof(int16_t));
    std::memcpy(wave->samples.data(), out, wave->samples.size() * sizeof(int16_t));
    if (wave->frames() == 0) return nullptr;
    return wave;
}

std::shared_ptr<const WaveData> decodeWaveFile(const std::string& path) {
    std::shared_ptr<RawWave> raw = readWaveFile(path);
    return raw ? convertWave(*raw) : nullptr;
}
