#include "platform/sdl/palette_scaler.h"

#include <cstring>

namespace {

// One pair's output pixels, copied as a whole (the compiler moves it in vector registers).
template <int F>
struct Run {
    uint32_t p[2 * F];
};

template <int F>
void writeRows(const uint32_t* pairs, const uint32_t* colours, const uint8_t* src, size_t srcPitch,
               int width, int rows, uint32_t* dst, size_t dstPitch) {
    const size_t pitch = dstPitch / sizeof(uint32_t);  // in pixels
    for (int y = 0; y < rows; ++y, src += srcPitch, dst += pitch * F) {
        int x = 0;
        for (; x + 8 <= width; x += 8) {
            uint64_t eight;
            std::memcpy(&eight, src + x, sizeof eight);
            // Each byte's colour in its low nibble, then each even byte holds its pair's entry.
            eight &= 0x0F0F0F0F0F0F0F0FULL;
            eight |= eight >> 4;
            uint32_t* out = dst + (size_t)x * F;
            for (int k = 0; k < 4; ++k) {
                Run<F> run;
                std::memcpy(&run, pairs + ((eight >> (16 * k)) & 0xFF) * (2 * F), sizeof run);
                for (int r = 0; r < F; ++r) std::memcpy(out + r * pitch + 2 * F * k, &run, sizeof run);
            }
        }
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
    if (scale == scale_ && std::memcmp(colours, colours_, sizeof colours_) == 0) return;
    scale_ = scale;
    std::memcpy(colours_, colours, sizeof colours_);
    pairs_.assign((size_t)256 * 2 * scale, 0);
    for (int index = 0; index < 256; ++index) {
        uint32_t* e = pairs_.data() + (size_t)index * 2 * scale;
        for (int j = 0; j < scale; ++j) {
            e[j] = colours[index & 15];
            e[scale + j] = colours[index >> 4];
        }
    }
}

void PaletteScaler::write(const uint8_t* src, size_t srcPitch, int width, int rows, uint32_t* dst,
                          size_t dstPitch) const {
    if (width <= 0 || rows <= 0 || scale_ == 0) return;
    switch (scale_) {
    case 1: writeRows<1>(pairs_.data(), colours_, src, srcPitch, width, rows, dst, dstPitch); return;
    case 2: writeRows<2>(pairs_.data(), colours_, src, srcPitch, width, rows, dst, dstPitch); return;
    case 3: writeRows<3>(pairs_.data(), colours_, src, srcPitch, width, rows, dst, dstPitch); return;
    case 4: writeRows<4>(pairs_.data(), colours_, src, srcPitch, width, rows, dst, dstPitch); return;
    case 5: writeRows<5>(pairs_.data(), colours_, src, srcPitch, width, rows, dst, dstPitch); return;
    case 6: writeRows<6>(pairs_.data(), colours_, src, srcPitch, width, rows, dst, dstPitch); return;
    case 7: writeRows<7>(pairs_.data(), colours_, src, srcPitch, width, rows, dst, dstPitch); return;
    default: writeRows<8>(pairs_.data(), colours_, src, srcPitch, width, rows, dst, dstPitch); return;
    }
}

void plainScaledWrite(const uint32_t colours[16], int scale, const uint8_t* src, size_t srcPitch,
                      int width, int rows, uint32_t* dst, size_t dstPitch) {
    for (int y = 0; y < rows * scale; ++y) {
        uint32_t* out = (uint32_t*)((uint8_t*)dst + (size_t)y * dstPitch);
        const uint8_t* in = src + (size_t)(y / scale) * srcPitch;
        for (int x = 0; x < width * scale; ++x) out[x] = colours[in[x / scale] & 15];
    }
}
