// The 16-colour BMP encoder: a BITMAPFILEHEADER, a BITMAPINFOHEADER, 16 palette entries and the
// pixel rows, bottom row first, two pixels per byte with the left one in the high nibble.
#include "bmp.h"

// Builds a bitmap file in memory by appending bytes strictly front to back, with put16 and put32
// writing the little-endian header fields. The sizes are worked out first because the headers
// state them before the pixels follow. The palette order must match the Colour values in canvas.h,
// since pixels are stored as bare indexes into it.
const uint8_t STANDARD_PALETTE[16][3] = {
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

static void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

static void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

std::vector<uint8_t> encodeBmp(const Canvas& canvas) {
    // Eight pixels fill one 4-byte unit and a partial unit counts whole: a width of 31 gives 38 /
    // 8 = 4 units, or 16 bytes.
    const uint32_t rowBytes = ((uint32_t(canvas.width) + 7) / 8) * 4;
    const uint32_t headerBytes = 14 + 40 + 16 * 4;
    const uint32_t imageBytes = rowBytes * uint32_t(canvas.height);
    std::vector<uint8_t> out;
    out.reserve(headerBytes + imageBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, headerBytes + imageBytes);
    put32(out, 0);
    put32(out, headerBytes);
    put32(out, 40);
    put32(out, uint32_t(canvas.width));
    put32(out, uint32_t(canvas.height));
    put16(out, 1);   // planes
    put16(out, 4);   // bits per pixel
    put32(out, 0);   // BI_RGB
    put32(out, imageBytes);
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    put32(out, 16);
    put32(out, 16);
    for (auto& rgb : STANDARD_PALETTE) {
        // Palette entries are stored blue, green, red and a zero reserved byte.
        out.push_back(rgb[2]);
        out.push_back(rgb[1]);
        out.push_back(rgb[0]);
        out.push_back(0);
    }
    for (int y = canvas.height - 1; y >= 0; --y) {
        const uint8_t* row = &canvas.pixels[size_t(y) * canvas.width];
        for (uint32_t i = 0; i < rowBytes; ++i) {
            int x = int(i) * 2;
            // Columns past the right edge become zero padding; the mask keeps stray high bits out
            // of the neighbouring pixel's nibble.
            uint8_t hi = x < canvas.width ? row[x] & 15 : 0;
            uint8_t lo = x + 1 < canvas.width ? row[x + 1] & 15 : 0;
            out.push_back(uint8_t(hi << 4 | lo));
        }
    }
    return out;
}
