// Small sound-making toolkit of the wave generator: mono float buffers at one rate, oscillators,
// noise, filters, envelopes, mixing, and reading and writing 16-bit PCM wave files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int RATE = 22050;

using Buffer = std::vector<float>;

inline size_t frames(double seconds) { return (size_t)(seconds * RATE + 0.5); }

// A deterministic random source, so the waves come out the same on every build.
struct Random {
    uint32_t state;
    explicit Random(uint32_t seed) : state(seed) {}
    float next();  // -1 to 1
};

enum class Shape { SINE, SQUARE, PULSE25, SAW, TRIANGLE };

// An oscillator whose frequency may glide from `from` to `to` Hz over the buffer.
Buffer tone(Shape shape, double from, double to, double seconds, double amplitude = 1.0);
Buffer noise(Random& random, double seconds, double amplitude = 1.0);

// Envelopes, applied in place.
void fadeOut(Buffer& b, double seconds);
void fadeIn(Buffer& b, double seconds);
void decay(Buffer& b, double halfLifeSeconds);                       // exponential decay
void adsr(Buffer& b, double attack, double decay, double sustain, double release);
void tremolo(Buffer& b, double hz, double depth);

// One-pole filters (cutoff in Hz), in place.
void lowPass(Buffer& b, double cutoff);
void highPass(Buffer& b, double cutoff);

// Adds `src` into `dst` at `atSeconds`, scaled, growing dst when needed.
void mixAt(Buffer& dst, const Buffer& src, double atSeconds, double gain = 1.0);
// Scales so that the loudest sample reaches `peak` (0 to 1).
void normalize(Buffer& b, double peak);
// Cuts the near-silence (below `threshold` of full scale) off both ends, keeping `padSeconds`.
void trimSilence(Buffer& b, double threshold, double padSeconds);
// Soft saturation, for a rougher, louder sound.
void drive(Buffer& b, double amount);

// Reads a 16-bit PCM mono or stereo wave (as espeak-ng writes them), mixed down to mono and
// resampled to RATE; empty on any failure.
Buffer readWave(const std::string& path);
// Writes 16-bit PCM mono; false on failure.
bool writeWave(const std::string& path, const Buffer& b);
