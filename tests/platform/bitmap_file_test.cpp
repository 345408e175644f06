// Picture files whose header claims more than the file holds: the layer refuses them before SDL
// allocates what the header asks for, and still reads every honest picture, stored bottom up or
// top down, plain or run-length coded.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/internal/core_state.h"
#include "tests/support/file_images.h"
#include "tests/support/sdl_allocations.h"

namespace {

using Bytes = testsupport::FileBytes;
using testsupport::bitmapFile;
using testsupport::coreBitmapFile;

// Decodes with SDL's allocations watched.
bool decodeWatched(const Bytes& file, Surface* out, size_t* largest) {
    // Both results leave by reference: the watched call sets ok, while the watcher's return value,
    // the largest single request, goes to largest whether or not the decode succeeds.
    bool ok = false;
    *largest = testsupport::largestSdlAllocationDuring([&] { ok = decodeBmp(file.data(), file.size(), out); });
    return ok;
}

// Each header fails on its own ground, such as size, depth, compression or sign. The row of four
// bytes would be enough for the small pictures, so those are refused for the field named and not
// for want of pixels.
TEST(BitmapFiles, HeadersThatClaimMoreThanTheFileAreRefusedBeforeDecoding) {
    const Bytes row = {0, 15, 0, 0};  // one 8-bit row of four pixels, or two of two
    struct Case {
        const char* what;
        Bytes file;
    } cases[] = {
        {"46000 x 46000 at 32 bits in under a kilobyte", bitmapFile(46000, 46000, 32, 0, Bytes(900))},
        {"8192 x 8192 at 24 bits in a kilobyte", bitmapFile(8192, 8192, 24, 0, Bytes(1024))},
        {"one row short", bitmapFile(4, 3, 8, 0, {0, 1, 2, 3, 4, 5, 6, 7})},
        {"wider than 8192", bitmapFile(8193, 1, 8, 0, Bytes(8196))},
        {"no width", bitmapFile(0, 1, 8, 0, row)},
        {"a negative width", bitmapFile(-4, 1, 8, 0, row)},
        {"the most negative height", bitmapFile(4, INT32_MIN, 8, 0, row)},
        {"7 bits a pixel", bitmapFile(4, 1, 7, 0, row)},
        {"no bits a pixel", bitmapFile(4, 1, 0, 0, row)},
        {"run-length coded, 8192 x 8192", bitmapFile(8192, 8192, 8, 1, {0, 1})},
        {"run-length coded at 24 bits", bitmapFile(4, 1, 24, 1, {0, 1})},
        {"an unknown compression", bitmapFile(4, 1, 8, 9, row)},
        {"the old header, 8192 x 8192 in a few bytes", coreBitmapFile(8192, 8192, 8, row)},
    };
    for (Case& c : cases) {
        Surface out;
        size_t largest = 0;
        EXPECT_FALSE(decodeWatched(c.file, &out, &largest)) << c.what;
        // The bound tells memory asked for by the header from memory the file can justify: 8192 x
        // 8192 at 8 bits would be 64 MB, while the largest file here holds about 8 KB of pixels.
        EXPECT_LT(largest, 64u * 1024) << c.what;
    }

    Bytes offsetBeyond = bitmapFile(4, 1, 8, 0, row);
    // Bytes 10 to 13 of a BMP hold the offset of the pixels, low byte first. With both low bytes
    // at 0xFF the offset is at least 65535, far past this one-row file.
    offsetBeyond[10] = 0xFF;
    offsetBeyond[11] = 0xFF;
    Surface out;
    EXPECT_FALSE(decodeBmp(offsetBeyond.data(), offsetBeyond.size(), &out)) << "pixels beyond the end";
    Bytes headerTooLong = bitmapFile(4, 1, 8, 0, row);
    // Byte 14 is the low byte of the info header's own size, right after the 14-byte file header.
    headerTooLong[14] = 200;
    EXPECT_FALSE(decodeBmp(headerTooLong.data(), headerTooLong.size(), &out)) << "a 200-byte header";
}

// Rows are padded to four bytes, so {255, 0, 0, 0, 0, 255, 0, 0} is the rows 255 0 and 0 255.
// Stored bottom up, the second is the top one: 0 15, then 15 0. At 1 bit, 0xA5 is 10100101, the
// highest bit leftmost. The run-length data {3, 255, 0, 1} is three pixels of 255 and the end
// mark.
TEST(BitmapFiles, HonestPicturesOfEveryLayoutDecode) {
    // Greys 0 and 255 map to black (0) and white (15) of the palette.
    struct Case {
        const char* what;
        Bytes file;
        int width, height;
        std::vector<uint8_t> pixels;  // top row first
    } cases[] = {
        {"8 bits, bottom row first", bitmapFile(2, 2, 8, 0, {255, 0, 0, 0, 0, 255, 0, 0}), 2, 2, {0, 15, 15, 0}},
        {"8 bits, top row first", bitmapFile(2, -2, 8, 0, {255, 0, 0, 0, 0, 255, 0, 0}), 2, 2, {15, 0, 0, 15}},
        {"1 bit", bitmapFile(8, 1, 1, 0, {0xA5, 0, 0, 0}), 8, 1, {15, 0, 15, 0, 0, 15, 0, 15}},
        {"24 bits", bitmapFile(2, 1, 24, 0, {255, 255, 255, 0, 0, 0, 0, 0}), 2, 1, {15, 0}},
        {"run-length, 8 bits", bitmapFile(3, 1, 8, 1, {3, 255, 0, 1}), 3, 1, {15, 15, 15}},
        {"the old header", coreBitmapFile(2, 1, 8, {0, 255, 0, 0}), 2, 1, {0, 15}},
    };
    for (Case& c : cases) {
        Surface out;
        // A failed decode ends the whole test here, as the size and pixels compared below would
        // mean nothing.
        ASSERT_TRUE(decodeBmp(c.file.data(), c.file.size(), &out)) << c.what;
        EXPECT_EQ(out.width, c.width) << c.what;
        EXPECT_EQ(out.height, c.height) << c.what;
        EXPECT_EQ(out.pixels, c.pixels) << c.what;
    }
}

}  // namespace
