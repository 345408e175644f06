/*
 * Turns rows of 4-bit colour indexes into enlarged 32-bit pixels. configure() must run first: it
 * fills the pair table that write() only reads. write() turns the run-time scale into a template
 * argument, and writeRows then takes each source row in blocks of sixteen, then eight, then single
 * pixels, with putPair copying table entries into the output rows. plainScaledWrite shares none of
 * this, which makes it an independent reference.
 */
#include "platform/sdl/palette_scaler.h"

#include <cstring>

namespace {

// Four 32-bit pixels, moved in one vector register; eight 16-bit lanes of one.
typedef uint32_t Four __attribute__((vector_size(16)));
typedef uint16_t Lanes __attribute__((vector_size(16)));

// One pair's 2 x F output pixels, loaded once into registers and stored into each of the F rows.
template <int F>
inline void putPair(const uint32_t* run, uint32_t* out, size_t pitch) {
    // A pair is 2 * F pixels, an even number, so whole vectors leave either nothing or two pixels.
    // F = 3 gives 6 pixels: one vector and a 64-bit half; F = 1 is the half alone.
    constexpr int FOURS = 2 * F / 4;
    constexpr bool HALF = (2 * F) % 4 != 0;
    Four v[FOURS > 0 ? FOURS : 1];
    uint64_t h = 0;
    // memcpy allows any alignment; with an odd F, entries do not all start on a 16-byte boundary.
    for (int i = 0; i < FOURS; ++i) std::memcpy(&v[i], run + 4 * i, sizeof(Four));
    if constexpr (HALF) std::memcpy(&h, run + 4 * FOURS, sizeof h);
    for (int r = 0; r < F; ++r) {
        uint32_t* o = out + r * pitch;
        for (int i = 0; i < FOURS; ++i) std::memcpy(o + 4 * i, &v[i], sizeof(Four));
        if constexpr (HALF) std::memcpy(o + 4 * FOURS, &h, sizeof h);
    }
}

template <int F>
void writeRows(const uint32_t* pairs, const uint32_t* colours, const uint8_t* src, size_t srcPitch,
               int width, int rows, uint32_t* dst, size_t dstPitch) {
    // Row steps are counted in whole pixels, so dstPitch must be a multiple of four bytes.
    const size_t pitch = dstPitch / sizeof(uint32_t);  // in pixels
    for (int y = 0; y < rows; ++y, src += srcPitch, dst += pitch * F) {
        int x = 0;
        uint32_t* out = dst;
        const uint8_t* table = reinterpret_cast<const uint8_t*>(pairs);
        // An entry is 8 F bytes: its number times 16, times F / 2.
        auto entry = [&](size_t sixteenths) {
            // Example: pair 0x21 is entry 33 and arrives as 528. For F = 3, 528 * 3 / 2 = 792 = 33
            // * 24 bytes; for F = 4, 528 * 2 = 1056 = 33 * 32.
            return reinterpret_cast<const uint32_t*>(table + (F % 2 == 0 ? sixteenths * (F / 2) : (sixteenths * F) >> 1));
        };
        // Sixteen pixels in a vector register: each 16-bit lane becomes its pair's entry number
        // times 16 (the first pixel's colour in bits 4-7, the second's in bits 8-11), read out
        // of the register lane by lane.
        for (; x + 16 <= width; x += 16, out += 16 * F) {
            Lanes sixteen;
            std::memcpy(&sixteen, src + x, sizeof sixteen);
            // Dropping the upper four bits of each byte keeps every entry number below 256, inside
            // the table.
            sixteen &= 0x0F0F;
            // Relies on little-endian order, the first pixel in the low byte. Pixels 5 and 10 load
            // as 0x0A05 and become 0x0A50, which is 16 * 0xA5.
            const Lanes lanes = ((sixteen << 4) & 0x00F0) | (sixteen & 0x0F00);
            putPair<F>(entry(lanes[0]), out, pitch);
            putPair<F>(entry(lanes[1]), out + 2 * F, pitch);
            putPair<F>(entry(lanes[2]), out + 4 * F, pitch);
            putPair<F>(entry(lanes[3]), out + 6 * F, pitch);
            putPair<F>(entry(lanes[4]), out + 8 * F, pitch);
            putPair<F>(entry(lanes[5]), out + 10 * F, pitch);
            putPair<F>(entry(lanes[6]), out + 12 * F, pitch);
            putPair<F>(entry(lanes[7]), out + 14 * F, pitch);
        }
        // Runs at most once, as fewer than sixteen pixels remain. A width of 27 is done as 16 + 8
        // + 3.
        for (; x + 8 <= width; x += 8, out += 8 * F) {
            uint64_t eight;
            std::memcpy(&eight, src + x, sizeof eight);
            // The same for eight pixels in a general register.
            eight &= 0x0F0F0F0F0F0F0F0FULL;
            const uint64_t lanes = ((eight << 4) & 0x00F000F000F000F0ULL) | (eight & 0x0F000F000F000F00ULL);
            for (int k = 0; k < 4; ++k) putPair<F>(entry((lanes >> (16 * k)) & 0xFFFF), out + 2 * F * k, pitch);
        }
        // The last pixels, seven at most, go one by one, so nothing is read or written past the
        // row's width.
        for (; x < width; ++x) {
            uint32_t c = colours[src[x] & 15];
            for (int r = 0; r < F; ++r)
                for (int j = 0; j < F; ++j) dst[r * pitch + (size_t)x * F + j] = c;
        }
    }
}

}  // namespace

void PaletteScaler::configure(const uint32_t colours[16], int scale) {
    if (scale < 1) scale = 1;
    if (scale > MOST_SCALE) scale = MOST_SCALE;
    // scale_ starts at 0, which no clamped scale equals, so the first call always builds the
    // table; later calls with the same values cost only a comparison.
    if (scale == scale_ && std::memcmp(colours, colours_, sizeof colours_) == 0) return;
    scale_ = scale;
    std::memcpy(colours_, colours, sizeof colours_);
    pairs_.assign((size_t)256 * 2 * scale, 0);
    for (int index = 0; index < 256; ++index) {
        uint32_t* e = pairs_.data() + (size_t)index * 2 * scale;
        for (int j = 0; j < scale; ++j) {
            // The low four bits are the pair's left pixel, matching the lane layout in writeRows.
            e[j] = colours[index & 15];
            e[scale + j] = colours[index >> 4];
        }
    }
}

void PaletteScaler::write(const uint8_t* src, size_t srcPitch, int width, int rows, uint32_t* dst,
                          size_t dstPitch) const {
    // A scale of 0 means configure() has not run and the table is empty.
    if (width <= 0 || rows <= 0 || scale_ == 0) return;
    switch (scale_) {
    case 1: writeRows<1>(pairs_.data(), colours_, src, srcPitch, width, rows, dst, dstPitch); return;
    case 2: writeRows<2>(pairs_.data(), colours_, src, srcPitch, width, rows, dst, dstPitch); return;
    case 3: writeRows<3>(pairs_.data(), colours_, src, srcPitch, width, rows, dst, dstPitch); return;
    case 4: writeRows<4>(pairs_.data(), colours_, src, srcPitch, width, rows, dst, dstPitch); return;
    case 5: writeRows<5>(pairs_.data(), colours_, src, srcPitch, width, rows, dst, dstPitch); return;
    case 6: writeRows<6>(pairs_.data(), colours_, src, srcPitch, width, rows, dst, dstPitch); return;
    case 7: writeRows<7>(pairs_.data(), colours_, src, srcPitch, width, rows, dst, dstPitch); return;
    // Only 8 can arrive here, because configure() clamps the scale; raising MOST_SCALE needs new
    // cases.
    default: writeRows<8>(pairs_.data(), colours_, src, srcPitch, width, rows, dst, dstPitch); return;
    }
}

void plainScaledWrite(const uint32_t colours[16], int scale, const uint8_t* src, size_t srcPitch,
                      int width, int rows, uint32_t* dst, size_t dstPitch) {
    for (int y = 0; y < rows * scale; ++y) {
        uint32_t* out = (uint32_t*)((uint8_t*)dst + (size_t)y * dstPitch);
        // Integer division repeats the source: at scale 3, output rows 0 to 2 read row 0 and row 3
        // reads row 1.
        const uint8_t* in = src + (size_t)(y / scale) * srcPitch;
        for (int x = 0; x < width * scale; ++x) out[x] = colours[in[x / scale] & 15];
    }
}
