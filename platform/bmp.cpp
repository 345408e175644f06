// Decoding BMP file images into palette indices. SDL reads the file; every colour of the file's
// palette (or every pixel of a true-colour file) is mapped to the nearest of the 16 colours, which
// keeps the indices of a file drawn in the standard palette as they are.
#include <SDL.h>

#include "platform/internal/core_state.h"

bool decodeBmp(const unsigned char* data, size_t size, Surface* out) {
    if (data == nullptr || size < 26 || size > (64u << 20) || data[0] != 'B' || data[1] != 'M')
        return false;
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
