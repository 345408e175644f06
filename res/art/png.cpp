// PNG encoding: signature, IHDR (8-bit palette indexes), PLTE, tRNS when a colour is transparent, one IDAT holding a zlib stream of
// stored deflate blocks, and IEND; every chunk with its CRC.
#include "png.h"

#include <algorithm>

#include "bmp.h"

namespace {

// Turns a canvas of palette indexes into a complete PNG in memory. encodePng builds each chunk's
// body and passes it to chunk, which frames it with length, type and checksum; pixel rows go
// through zlibStored first. Output is only ever appended, so the order of the calls is the chunk
// order, which PNG fixes.
uint32_t crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void putBig32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
    putBig32(out, uint32_t(body.size()));
    std::vector<uint8_t> typed(type, type + 4);
    // The CRC covers type and body together, while the length written above counts the body alone.
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    putBig32(out, crc32(typed.data(), typed.size()));
}

std::vector<uint8_t> zlibStored(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> z{0x78, 0x01};
    size_t pos = 0;
    // Runs at least once, so empty input still yields a final block. A stored block's length has
    // 16 bits: 70000 bytes become blocks of 65535 and 4465.
    do {
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(uint8_t(n));
        z.push_back(uint8_t(n >> 8));
        z.push_back(uint8_t(~n));
        z.push_back(uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + long(pos), raw.begin() + long(pos + n));
        pos += n;
    } while (pos < raw.size());
    uint32_t a = 1, b = 0;
    // Adler-32 runs over the raw bytes, without the block headers.
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    putBig32(z, b << 16 | a);
    return z;
}

}  // namespace

std::vector<uint8_t> encodePng(const Canvas& canvas, int transparent) {
    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    putBig32(header, uint32_t(canvas.width));
    putBig32(header, uint32_t(canvas.height));
    header.insert(header.end(), {8, 3, 0, 0, 0});
    chunk(out, "IHDR", header);
    std::vector<uint8_t> palette;
    for (auto& rgb : STANDARD_PALETTE) palette.insert(palette.end(), rgb, rgb + 3);
    chunk(out, "PLTE", palette);
    if (transparent >= 0) {
        // Entries run from index 0 and missing ones count as opaque, so transparent = 3 needs just
        // 255, 255, 255, 0.
        std::vector<uint8_t> alpha(size_t(transparent) + 1, 255);
        alpha[size_t(transparent)] = 0;
        chunk(out, "tRNS", alpha);
    }
    std::vector<uint8_t> raw;
    for (int y = 0; y < canvas.height; ++y) {
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), canvas.pixels.begin() + long(y) * canvas.width,
                   canvas.pixels.begin() + long(y + 1) * canvas.width);
    }
    chunk(out, "IDAT", zlibStored(raw));
    chunk(out, "IEND", {});
    return out;
}
