// Decoding BMP file images into palette indices. SDL reads the file; every colour of the file's
// palette (or every pixel of a true-colour file) is mapped to the nearest of the 16 colours, which
// keeps the indices of a file drawn in the standard palette as they are. The header is checked
// against the file before SDL sees it, so that no header can make the decoding take more memory
// than the file's own pixels need.
#include <SDL.h>

#include <cstdint>

#include "platform/internal/core_state.h"

namespace {

constexpr int64_t MAX_SIDE = 8192;
// Run-length pictures may cover more pixels than their bytes; they are held to this many.
constexpr int64_t MAX_RLE_PIXELS = 4096 * 4096;

enum : uint32_t { BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3, BI_ALPHABITFIELDS = 6 };

uint32_t read16(const unsigned char* p) { return (uint32_t)p[0] | (uint32_t)p[1] << 8; }
uint32_t read32(const unsigned char* p) { return read16(p) | read16(p + 2) << 16; }

// Whether the header describes a picture of sane size whose pixel rows all lie in the file: the
// old 12-byte header or one of the 40-byte and longer ones, 1 to 8192 pixels each way, a depth
// of 1, 4, 8, 16, 24 or 32 bits, and for an uncompressed picture every row within the file.
bool headerFitsFile(const unsigned char* data, size_t size) {
    uint32_t offset = read32(data + 10);
    uint32_t headerSize = read32(data + 14);
    if (headerSize != 12 && (headerSize < 40 || headerSize > 124)) return false;
    if (size < 14 + (size_t)headerSize) return false;
    int64_t width, height;
    uint32_t bits, compression = BI_RGB;
    if (headerSize == 12) {
        width = read16(data + 18);
        height = read16(data + 20);
        bits = read16(data + 24);
    } else {
        width = (int32_t)read32(data + 18);
        height = (int32_t)read32(data + 22);
        bits = read16(data + 28);
        compression = read32(data + 30);
    }
    if (height < 0) height = -height;  // a picture stored top row first
    if (width < 1 || width > MAX_SIDE || height < 1 || height > MAX_SIDE) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    if (offset < 14 + headerSize || offset >= size) return false;
    switch (compression) {
    case BI_RLE8:
    case BI_RLE4:
        return bits == (compression == BI_RLE8 ? 8u : 4u) && width * height <= MAX_RLE_PIXELS;
    case BI_RGB:
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS: {
        int64_t rowBytes = (width * bits + 31) / 32 * 4;
        return rowBytes * height <= (int64_t)(size - offset);
    }
    }
    return false;
}

}  // namespace

bool decodeBmp(const unsigned char* data, size_t size, Surface* out) {
    if (data == nullptr || size < 26 || size > (64u << 20) || data[0] != 'B' || data[1] != 'M')
        return false;
    if (!headerFitsFile(data, size)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(data, (int)size);
    if (rw == nullptr) return false;
    SDL_Surface* s = SDL_LoadBMP_RW(rw, 1);
    if (s == nullptr) return false;
    bool ok = true;
    if (s->w <= 0 || s->h <= 0 || s->w > 8192 || s->h > 8192) ok = false;
    if (ok && s->format->BitsPerPixel == 8 && s->format->palette != nullptr) {
        uint8_t map[256];
        SDL_Palette* pal = s->format->palette;
        for (int i = 0; i < 256; ++i) {
            if (i < pal->ncolors)
                map[i] = nearestPaletteIndex(RGB(pal->colors[i].r, pal->colors[i].g, pal->colors[i].b));
            else
                map[i] = 0;
        }
        out->resize(s->w, s->h);
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y) {
            const uint8_t* src = (const uint8_t*)s->pixels + (size_t)y * s->pitch;
            uint8_t* dst = out->row(y);
            for (int x = 0; x < s->w; ++x) dst[x] = map[src[x]];
        }
        SDL_UnlockSurface(s);
    } else if (ok) {
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
        if (rgb == nullptr) {
            ok = false;
        } else {
            out->resize(rgb->w, rgb->h);
            SDL_LockSurface(rgb);
            for (int y = 0; y < rgb->h; ++y) {
                const uint8_t* src = (const uint8_t*)rgb->pixels + (size_t)y * rgb->pitch;
                uint8_t* dst = out->row(y);
                for (int x = 0; x < rgb->w; ++x)
                    dst[x] = nearestPaletteIndex(RGB(src[3 * x], src[3 * x + 1], src[3 * x + 2]));
            }
            SDL_UnlockSurface(rgb);
            SDL_FreeSurface(rgb);
        }
    }
    SDL_FreeSurface(s);
    return ok;
}
