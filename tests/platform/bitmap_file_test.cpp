// Picture files whose header claims more than the file holds: the layer refuses them before SDL
// allocates what the header asks for, and still reads every honest picture, stored bottom up or
// top down, plain or run-length coded.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/internal/core_state.h"

namespace {

using Bytes = std::vector<unsigned char>;

void put(Bytes& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back((unsigned char)((value >> (8 * i)) & 0xFF));
}

uint32_t grey(int entry, int colours) {
    return colours > 1 ? (uint32_t)(entry * 255 / (colours - 1)) * 0x010101 : 0;
}

// "BM", file size, reserved, pixel offset; a 40-byte header (width, height, 1 plane, bits,
// compression, image size, 2835 pixels a metre both ways, colours used, important); for 8 bits
// and less a palette of 2^bits greys from black to white; then `pixels` as given.
Bytes bmp(int32_t width, int32_t height, int bits, uint32_t compression, const Bytes& pixels) {
    int colours = bits <= 8 ? 1 << bits : 0;
    uint32_t offset = 14 + 40 + 4 * (uint32_t)colours;
    Bytes out = {'B', 'M'};
    put(out, offset + (uint32_t)pixels.size(), 4);
    put(out, 0, 4);
    put(out, offset, 4);
    put(out, 40, 4);
    put(out, (uint32_t)width, 4);
    put(out, (uint32_t)height, 4);
    put(out, 1, 2);
    put(out, (uint32_t)bits, 2);
    put(out, compression, 4);
    put(out, (uint32_t)pixels.size(), 4);
    put(out, 2835, 4);
    put(out, 2835, 4);
    put(out, (uint32_t)colours, 4);
    put(out, 0, 4);
    for (int i = 0; i < colours; ++i) put(out, grey(i, colours), 4);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

// The old 12-byte header: 16-bit width and height, 1 plane, bits; the greys in 3 bytes each.
Bytes coreBmp(uint16_t width, uint16_t height, int bits, const Bytes& pixels) {
    int colours = 1 << bits;
    uint32_t offset = 14 + 12 + 3 * (uint32_t)colours;
    Bytes out = {'B', 'M'};
    put(out, offset + (uint32_t)pixels.size(), 4);
    put(out, 0, 4);
    put(out, offset, 4);
    put(out, 12, 4);
    put(out, width, 2);
    put(out, height, 2);
    put(out, 1, 2);
    put(out, (uint32_t)bits, 2);
    for (int i = 0; i < colours; ++i) put(out, grey(i, colours), 3);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

// The largest block SDL was asked for while the watch stood.
size_t largestRequest = 0;
SDL_malloc_func realMalloc;
SDL_calloc_func realCalloc;
SDL_realloc_func realRealloc;
SDL_free_func realFree;

void* watchedMalloc(size_t size) {
    largestRequest = std::max(largestRequest, size);
    return realMalloc(size);
}
void* watchedCalloc(size_t count, size_t size) {
    largestRequest = std::max(largestRequest, count * size);
    return realCalloc(count, size);
}
void* watchedRealloc(void* block, size_t size) {
    largestRequest = std::max(largestRequest, size);
    return realRealloc(block, size);
}

// Decodes with SDL's allocations watched; the watched functions hand every call on to SDL's own,
// so blocks may be freed on either side of the watch.
bool decodeWatched(const Bytes& file, Surface* out, size_t* largest) {
    SDL_GetMemoryFunctions(&realMalloc, &realCalloc, &realRealloc, &realFree);
    SDL_SetMemoryFunctions(watchedMalloc, watchedCalloc, watchedRealloc, realFree);
    largestRequest = 0;
    bool ok = decodeBmp(file.data(), file.size(), out);
    SDL_SetMemoryFunctions(realMalloc, realCalloc, realRealloc, realFree);
    *largest = largestRequest;
    return ok;
}

TEST(BitmapFiles, HeadersThatClaimMoreThanTheFileAreRefusedBeforeDecoding) {
    const Bytes row = {0, 15, 0, 0};  // one 8-bit row of four pixels, or two of two
    struct Case {
        const char* what;
        Bytes file;
    } cases[] = {
        {"46000 x 46000 at 32 bits in under a kilobyte", bmp(46000, 46000, 32, 0, Bytes(900))},
        {"8192 x 8192 at 24 bits in a kilobyte", bmp(8192, 8192, 24, 0, Bytes(1024))},
        {"one row short", bmp(4, 3, 8, 0, {0, 1, 2, 3, 4, 5, 6, 7})},
        {"wider than 8192", bmp(8193, 1, 8, 0, Bytes(8196))},
        {"no width", bmp(0, 1, 8, 0, row)},
        {"a negative width", bmp(-4, 1, 8, 0, row)},
        {"the most negative height", bmp(4, INT32_MIN, 8, 0, row)},
        {"7 bits a pixel", bmp(4, 1, 7, 0, row)},
        {"no bits a pixel", bmp(4, 1, 0, 0, row)},
        {"run-length coded, 8192 x 8192", bmp(8192, 8192, 8, 1, {0, 1})},
        {"run-length coded at 24 bits", bmp(4, 1, 24, 1, {0, 1})},
        {"an unknown compression", bmp(4, 1, 8, 9, row)},
        {"the old header, 8192 x 8192 in a few bytes", coreBmp(8192, 8192, 8, row)},
    };
    for (Case& c : cases) {
        Surface out;
        size_t largest = 0;
        EXPECT_FALSE(decodeWatched(c.file, &out, &largest)) << c.what;
        EXPECT_LT(largest, 64u * 1024) << c.what;
    }

    Bytes offsetBeyond = bmp(4, 1, 8, 0, row);
    offsetBeyond[10] = 0xFF;
    offsetBeyond[11] = 0xFF;
    Surface out;
    EXPECT_FALSE(decodeBmp(offsetBeyond.data(), offsetBeyond.size(), &out)) << "pixels beyond the end";
    Bytes headerTooLong = bmp(4, 1, 8, 0, row);
    headerTooLong[14] = 200;
    EXPECT_FALSE(decodeBmp(headerTooLong.data(), headerTooLong.size(), &out)) << "a 200-byte header";
}

TEST(BitmapFiles, HonestPicturesOfEveryLayoutDecode) {
    // Greys 0 and 255 map to black (0) and white (15) of the palette.
    struct Case {
        const char* what;
        Bytes file;
        int width, height;
        std::vector<uint8_t> pixels;  // top row first
    } cases[] = {
        {"8 bits, bottom row first", bmp(2, 2, 8, 0, {255, 0, 0, 0, 0, 255, 0, 0}), 2, 2, {0, 15, 15, 0}},
        {"8 bits, top row first", bmp(2, -2, 8, 0, {255, 0, 0, 0, 0, 255, 0, 0}), 2, 2, {15, 0, 0, 15}},
        {"1 bit", bmp(8, 1, 1, 0, {0xA5, 0, 0, 0}), 8, 1, {15, 0, 15, 0, 0, 15, 0, 15}},
        {"24 bits", bmp(2, 1, 24, 0, {255, 255, 255, 0, 0, 0, 0, 0}), 2, 1, {15, 0}},
        {"run-length, 8 bits", bmp(3, 1, 8, 1, {3, 255, 0, 1}), 3, 1, {15, 15, 15}},
        {"the old header", coreBmp(2, 1, 8, {0, 255, 0, 0}), 2, 1, {0, 15}},
    };
    for (Case& c : cases) {
        Surface out;
        ASSERT_TRUE(decodeBmp(c.file.data(), c.file.size(), &out)) << c.what;
        EXPECT_EQ(out.width, c.width) << c.what;
        EXPECT_EQ(out.height, c.height) << c.what;
        EXPECT_EQ(out.pixels, c.pixels) << c.what;
    }
}

}  // namespace
