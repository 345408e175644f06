// The conversion of the screen's 16-colour pixels into a window's 32-bit pixels at a whole scale,
// nearest neighbour. Two screen pixels at a time are looked up in a table of pixel pairs (each entry
// the 2 x scale output pixels of one pair); sixteen pixels are read with one vector load and their
// eight entry numbers made in the vector's lanes at once; each looked-up run is stored into the
// scale's rows straight from registers, so no output row is built twice.
// Without SDL, so that a test can hold it against the plain conversion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class PaletteScaler {
public:
    static constexpr int MOST_SCALE = 8;

    // The 16 output colours (as the window's pixel format has them) and the scale, 1 to MOST_SCALE.
    void configure(const uint32_t colours[16], int scale);
    int scale() const { return scale_; }

    // Writes `width` x `rows` screen pixels from `src` (rows `srcPitch` bytes apart) into `dst`,
    // (rows `dstPitch` bytes apart), each pixel as scale x scale output pixels.
    void write(const uint8_t* src, size_t srcPitch, int width, int rows, uint32_t* dst,
               size_t dstPitch) const;

private:
    int scale_ = 0;
    uint32_t colours_[16] = {};
    std::vector<uint32_t> pairs_;  // [256][2 * scale]: entry (a | b << 4) is a's run, then b's
};

// The plain conversion the table must match: one pixel at a time, each row of the scale written
// anew. Kept for the test and the benchmark that compare against it.
void plainScaledWrite(const uint32_t colours[16], int scale, const uint8_t* src, size_t srcPitch,
                      int width, int rows, uint32_t* dst, size_t dstPitch);
