// The generator's toolkit: simple, predictable signal building blocks.
#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
// Builds mono sounds in memory as float samples at RATE and converts them from and to 16-bit wave
// files. `tone` and `noise` make a buffer, the envelopes, filters and level functions rework it in
// place, and `mixAt` lays one over another, so the order of calls shapes the sound. Samples may
// pass 1 on the way; `writeWave` clips what is still outside, so `normalize` belongs after the
// last step that raises the level.
constexpr double TAU = 6.283185307179586;

// Expects `phase` from 0 up to but not including 1. PULSE25 peaks at 1.5, so a tone of amplitude 1
// can exceed full scale.
double shapeAt(Shape shape, double phase) {
    switch (shape) {
    case Shape::SINE: return std::sin(TAU * phase);
    case Shape::SQUARE: return phase < 0.5 ? 1.0 : -1.0;
    // Levels chosen so that the quarter-duty pulse averages zero: no offset under the tune.
    case Shape::PULSE25: return phase < 0.25 ? 1.5 : -0.5;
    case Shape::SAW: return 2.0 * phase - 1.0;
    case Shape::TRIANGLE: return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    }
    return 0;
}

void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
uint32_t get16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t get32(const uint8_t* p) { return get16(p) | (get16(p + 2) << 16); }
}  // namespace

float Random::next() {
    // Unsigned arithmetic wraps at 32 bits by definition, so a seed gives the same sequence
    // everywhere.
    state = state * 1664525u + 1013904223u;
    return (float)((state >> 8) & 0xFFFF) / 32768.0f - 1.0f;
}

Buffer tone(Shape shape, double from, double to, double seconds, double amplitude) {
    Buffer b(frames(seconds));
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        // A single-sample buffer would otherwise divide 0 by 0.
        double t = b.size() > 1 ? (double)i / (double)(b.size() - 1) : 0;
        b[i] = (float)(amplitude * shapeAt(shape, phase));
        // Adding up the phase step by step keeps a glide continuous; computing it afresh from the
        // current frequency would make it jump.
        phase += (from + (to - from) * t) / RATE;
        phase -= std::floor(phase);
    }
    return b;
}

Buffer noise(Random& random, double seconds, double amplitude) {
    Buffer b(frames(seconds));
    for (float& s : b) s = (float)(amplitude * random.next());
    return b;
}

void fadeOut(Buffer& b, double seconds) {
    size_t n = std::min(b.size(), frames(seconds));
    // Runs backwards from the end: with n = 4 the last sample gets 0, those before it 0.25, 0.5
    // and 0.75.
    for (size_t i = 0; i < n; ++i) b[b.size() - 1 - i] *= (float)i / (float)n;
}

void fadeIn(Buffer& b, double seconds) {
    size_t n = std::min(b.size(), frames(seconds));
    for (size_t i = 0; i < n; ++i) b[i] *= (float)i / (float)n;
}

void decay(Buffer& b, double halfLifeSeconds) {
    // The per-sample factor that multiplies up to 0.5 over the half-life: 0.1 seconds is 2205
    // samples.
    double k = std::pow(0.5, 1.0 / (halfLifeSeconds * RATE)), g = 1.0;
    for (float& s : b) {
        s *= (float)g;
        g *= k;
    }
}

void adsr(Buffer& b, double attack, double decaySeconds, double sustain, double release) {
    size_t a = frames(attack), d = frames(decaySeconds), r = frames(release);
    for (size_t i = 0; i < b.size(); ++i) {
        double g;
        if (i < a) g = (double)i / (double)std::max<size_t>(a, 1);
        else if (i < a + d) g = 1.0 - (1.0 - sustain) * (double)(i - a) / (double)std::max<size_t>(d, 1);
        else g = sustain;
        // The release lies inside the buffer and scales whichever stage is running, so a short
        // note fades even before reaching its sustain.
        size_t fromEnd = b.size() - i;
        if (fromEnd < r) g *= (double)fromEnd / (double)r;
        b[i] *= (float)g;
    }
}

// The gain swings between 1 and 1 - depth: depth 0.4 starts at 0.8 and moves between 0.6 and 1.
void tremolo(Buffer& b, double hz, double depth) {
    for (size_t i = 0; i < b.size(); ++i)
        b[i] *= (float)(1.0 - depth * 0.5 * (1.0 + std::sin(TAU * hz * (double)i / RATE)));
}

void lowPass(Buffer& b, double cutoff) {
    double a = 1.0 - std::exp(-TAU * cutoff / RATE), y = 0;
    for (float& s : b) {
        y += a * (s - y);
        s = (float)y;
    }
}

void highPass(Buffer& b, double cutoff) {
    // `lowPass` overwrites its input, so it works on a copy, which is then subtracted from the
    // original.
    Buffer low = b;
    lowPass(low, cutoff);
    for (size_t i = 0; i < b.size(); ++i) b[i] -= low[i];
}

void mixAt(Buffer& dst, const Buffer& src, double atSeconds, double gain) {
    size_t at = frames(atSeconds);
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[at + i] += (float)(gain * src[i]);
}

void normalize(Buffer& b, double peak) {
    float top = 0;
    for (float s : b) top = std::max(top, std::fabs(s));
    // Silence stays as it is; scaling it would divide by zero.
    if (top <= 0) return;
    for (float& s : b) s *= (float)(peak / top);
}

void trimSilence(Buffer& b, double threshold, double padSeconds) {
    size_t first = b.size(), last = 0;
    for (size_t i = 0; i < b.size(); ++i)
        if (std::fabs(b[i]) >= threshold) {
            first = std::min(first, i);
            last = i;
        }
    // `first` still at its starting value means that no sample reached the threshold, or that the
    // buffer was empty.
    if (first == b.size()) {
        b.clear();
        return;
    }
    size_t pad = frames(padSeconds);
    // The comparison keeps the unsigned subtraction from wrapping: with a pad of 30, a first of
    // 100 gives 70 and a first of 20 gives 0.
    size_t from = first > pad ? first - pad : 0, to = std::min(b.size(), last + 1 + pad);
    b = Buffer(b.begin() + (long)from, b.begin() + (long)to);
}

void drive(Buffer& b, double amount) {
    for (float& s : b) s = (float)std::tanh(amount * s);
}

Buffer readWave(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {};
    std::vector<uint8_t> data;
    uint8_t chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) data.insert(data.end(), chunk, chunk + n);
    std::fclose(f);
    if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) || std::memcmp(data.data() + 8, "WAVE", 4))
        return {};
    int channels = 0, rate = 0, bits = 0;
    for (size_t p = 12; p + 8 <= data.size();) {
        uint32_t size = get32(&data[p + 4]);
        // A chunk may claim more bytes than the file holds; `avail` limits reading to what is
        // there.
        size_t body = p + 8, avail = std::min<size_t>(size, data.size() - body);
        if (!std::memcmp(&data[p], "fmt ", 4) && avail >= 16) {
            if (get16(&data[body]) != 1) return {};
            channels = (int)get16(&data[body + 2]);
            rate = (int)get32(&data[body + 4]);
            bits = (int)get16(&data[body + 14]);
        } else if (!std::memcmp(&data[p], "data", 4)) {
            // `bits` is still 0 if no format chunk came first, so such a file is refused here as
            // well.
            if (bits != 16 || channels < 1 || channels > 2 || rate <= 0) return {};
            size_t count = avail / (2 * channels);
            Buffer in(count);
            for (size_t i = 0; i < count; ++i) {
                float sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += (float)(int16_t)get16(&data[body + (i * channels + c) * 2]) / 32768.0f;
                in[i] = sum / (float)channels;
            }
            if (rate == RATE) return in;
            Buffer out((size_t)((double)count * RATE / rate));
            for (size_t i = 0; i < out.size(); ++i) {
                // Position in the source: from 11025 Hz, output 1 falls at 0.5, halfway between
                // inputs 0 and 1.
                double x = (double)i * rate / RATE;
                size_t k = (size_t)x;
                double f2 = x - (double)k;
                float a = in[std::min(k, count - 1)], c2 = in[std::min(k + 1, count - 1)];
                out[i] = (float)(a + (c2 - a) * f2);
            }
            return out;
        }
        // RIFF pads odd-sized chunks with one byte that the size does not count.
        p = body + size + (size & 1);
    }
    return {};
}

bool writeWave(const std::string& path, const Buffer& b) {
    std::vector<uint8_t> out;
    uint32_t bytes = (uint32_t)b.size() * 2;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // Everything after the first eight bytes: 4 for WAVE, 24 for the format chunk, 8 for the data
    // header, then the samples. One second gives 36 + 44100 = 44136.
    put32(out, 36 + bytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);         // PCM
    put16(out, 1);         // mono
    put32(out, RATE);
    put32(out, RATE * 2);  // bytes a second
    put16(out, 2);         // bytes a frame
    put16(out, 16);        // bits
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, bytes);
    for (float s : b) {
        // Clamping first keeps the value within 16 bits: 2.0 becomes 32767 instead of wrapping.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, (uint32_t)(uint16_t)(int16_t)v);
    }
    // The target's name is given only to a completely written file, so a failed write leaves no
    // partial wave under `path`.
    std::string temporary = path + ".tmp";
    FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // `fclose` stands first so that it runs even after a short write; it can itself fail while
    // flushing buffered data.
    ok = (std::fclose(f) == 0) && ok;
    if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temporary.c_str());
    return ok;
}
