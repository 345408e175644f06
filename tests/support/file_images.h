// Small wave and bitmap files laid out byte by byte, for the tests and the fuzz seeds that need a
// file of a given shape. Header-only: this folder is no test program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

using FileBytes = std::vector<unsigned char>;

inline void putLittle(FileBytes& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back((unsigned char)((value >> (8 * i)) & 0xFF));
}

inline void putText(FileBytes& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

// A wave: "RIFF" size "WAVE", a 16-byte "fmt " chunk (format tag, channels, rate, bytes a second,
// block align, bits), then "data" with `frames` frames of `fill` (silence in 8-bit PCM is 0x80).
inline FileBytes waveFile(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, size_t frames,
                          unsigned char fill) {
    uint32_t block = (uint32_t)channels * bits / 8u;
    uint32_t dataBytes = (uint32_t)frames * block;
    FileBytes file;
    putText(file, "RIFF");
    putLittle(file, 36 + dataBytes, 4);
    putText(file, "WAVEfmt ");
    putLittle(file, 16, 4);
    putLittle(file, tag, 2);
    putLittle(file, channels, 2);
    putLittle(file, rate, 4);
    putLittle(file, rate * block, 4);
    putLittle(file, block, 2);
    putLittle(file, bits, 2);
    putText(file, "data");
    putLittle(file, dataBytes, 4);
    file.insert(file.end(), dataBytes, fill);
    return file;
}

inline uint32_t greyEntry(int entry, int colours) {
    return colours > 1 ? (uint32_t)(entry * 255 / (colours - 1)) * 0x010101 : 0;
}

// A bitmap with the 40-byte header: "BM", file size, reserved, pixel offset; then width, height,
// 1 plane, bits, compression, image size, 2835 pixels a metre both ways, colours used, important;
// for 8 bits and less a palette of 2^bits greys from black to white; then `pixels` as given.
inline FileBytes bitmapFile(int32_t width, int32_t height, int bits, uint32_t compression, const FileBytes& pixels) {
    int colours = bits <= 8 ? 1 << bits : 0;
    uint32_t offset = 14 + 40 + 4 * (uint32_t)colours;
    FileBytes out = {'B', 'M'};
    for (uint32_t v : {offset + (uint32_t)pixels.size(), 0u, offset, 40u, (uint32_t)width, (uint32_t)height})
        putLittle(out, v, 4);
    putLittle(out, 1, 2);
    putLittle(out, (uint32_t)bits, 2);
    for (uint32_t v : {compression, (uint32_t)pixels.size(), 2835u, 2835u, (uint32_t)colours, 0u}) putLittle(out, v, 4);
    for (int i = 0; i < colours; ++i) putLittle(out, greyEntry(i, colours), 4);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

// The old 12-byte header: 16-bit width and height, 1 plane, bits; the greys in 3 bytes each.
inline FileBytes coreBitmapFile(uint16_t width, uint16_t height, int bits, const FileBytes& pixels) {
    int colours = 1 << bits;
    uint32_t offset = 14 + 12 + 3 * (uint32_t)colours;
    FileBytes out = {'B', 'M'};
    for (uint32_t v : {offset + (uint32_t)pixels.size(), 0u, offset, 12u}) putLittle(out, v, 4);
    for (uint32_t v : {(uint32_t)width, (uint32_t)height, 1u, (uint32_t)bits}) putLittle(out, v, 2);
    for (int i = 0; i < colours; ++i) putLittle(out, greyEntry(i, colours), 3);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

}  // namespace testsupport
