// The ways the whole screen (531 x 340 pixels of 16 colours) can become a window's 32-bit pixels
// at scales 1 to 4, side by side, each writing the same pixels:
//   way 0: the conversion the backend had, a palette lookup per pixel with a loop over the scale,
//          each scaled row built once and copied to the scale's other rows;
//   way 1: the backend's conversion now (platform/sdl/palette_scaler.h), pairs of pixels by table;
//   way 2: SDL's own scaled blit from an 8-bit surface with the palette (SDL 2.26 cannot scale
//          while it converts: the 8-bit picture is stretched first, then blitted to 32 bits);
//   way 3: a streaming texture of the screen at scale 1 (converted by way 1), drawn scaled by
//          SDL's renderer into a window of SDL's offscreen driver and presented.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/bench_support.h"
#include "platform/internal/draw.h"
#include "platform/sdl/palette_scaler.h"

namespace {

constexpr int W = 531, H = 340;

std::vector<uint8_t> screenPixels() {
    std::vector<uint8_t> s((size_t)W * H);
    uint32_t seed = 12345;
    for (size_t i = 0; i < s.size(); ++i) {
        if (i % 7 == 0) seed = seed * 1103515245u + 12345u;  // runs of a colour, as pictures have
        s[i] = uint8_t((seed >> 16) & 15);
    }
    return s;
}

void colours(uint32_t out[16]) {
    for (int i = 0; i < 16; ++i)
        out[i] = 0xFF000000u | ((uint32_t)PALETTE_RGB[i][0] << 16) | ((uint32_t)PALETTE_RGB[i][1] << 8) |
                 PALETTE_RGB[i][2];
}

void oldWrite(const uint32_t* lut, const uint8_t* pixels, int f, uint32_t* dst, size_t pitch,
              std::vector<uint32_t>& line) {
    int width = W * f;
    if (line.size() < (size_t)width) line.resize((size_t)width);
    for (int y = 0; y < H; ++y) {
        const uint8_t* src = pixels + (size_t)y * W;
        uint32_t* out = (uint32_t*)((uint8_t*)dst + (size_t)(y * f) * pitch);
        uint32_t* build = f == 1 ? out : line.data();
        for (int x = 0; x < W; ++x) {
            uint32_t c = lut[src[x] & 15];
            for (int j = 0; j < f; ++j) *build++ = c;
        }
        if (f == 1) continue;
        for (int k = 0; k < f; ++k) memcpy((uint8_t*)out + (size_t)k * pitch, line.data(), (size_t)width * 4);
    }
}

void BM_PresentWays(benchmark::State& state) {
    const int way = int(state.range(0)), f = int(state.range(1));
    const std::vector<uint8_t> pixels = screenPixels();
    uint32_t lut[16];
    colours(lut);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, W * f, H * f, 32, SDL_PIXELFORMAT_ARGB8888);
    if (way == 0) {
        std::vector<uint32_t> line;
        for (auto _ : state) {
            oldWrite(lut, pixels.data(), f, (uint32_t*)out->pixels, (size_t)out->pitch, line);
            benchmark::ClobberMemory();
        }
    } else if (way == 1) {
        PaletteScaler scaler;
        scaler.configure(lut, f);
        for (auto _ : state) {
            scaler.write(pixels.data(), W, W, H, (uint32_t*)out->pixels, (size_t)out->pitch);
            benchmark::ClobberMemory();
        }
    } else if (way == 2) {
        SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, W, H, 8, SDL_PIXELFORMAT_INDEX8);
        SDL_Color palette[16];
        for (int i = 0; i < 16; ++i) palette[i] = {PALETTE_RGB[i][0], PALETTE_RGB[i][1], PALETTE_RGB[i][2], 255};
        SDL_SetPaletteColors(indexed->format->palette, palette, 0, 16);
        for (int y = 0; y < H; ++y) memcpy((uint8_t*)indexed->pixels + (size_t)y * indexed->pitch, &pixels[(size_t)y * W], W);
        SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, W * f, H * f, 8, SDL_PIXELFORMAT_INDEX8);
        SDL_SetPaletteColors(stretched->format->palette, palette, 0, 16);
        for (auto _ : state) {
            SDL_Rect dest{0, 0, W * f, H * f};
            bool done = f == 1 ? SDL_BlitSurface(indexed, nullptr, out, &dest) == 0
                               : SDL_SoftStretch(indexed, nullptr, stretched, &dest) == 0 &&
                                     SDL_BlitSurface(stretched, nullptr, out, &dest) == 0;
            if (!done) state.SkipWithError(SDL_GetError());
            benchmark::ClobberMemory();
        }
        SDL_FreeSurface(stretched);
        SDL_FreeSurface(indexed);
    } else {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            state.SkipWithError("SDL's offscreen driver is not available");
            SDL_FreeSurface(out);
            return;
        }
        SDL_Window* window = SDL_CreateWindow("bench", 0, 0, W * f, H * f, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, W, H);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        PaletteScaler scaler;
        scaler.configure(lut, 1);
        std::vector<uint32_t> stage((size_t)W * H);
        SDL_Rect dest{0, 0, W * f, H * f};
        for (auto _ : state) {
            scaler.write(pixels.data(), W, W, H, stage.data(), W * 4);
            SDL_UpdateTexture(texture, nullptr, stage.data(), W * 4);
            SDL_RenderCopy(renderer, texture, nullptr, &dest);
            SDL_RenderPresent(renderer);
        }
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_FreeSurface(out);
}
BENCHMARK(BM_PresentWays)
    ->ArgNames({"way", "scale"})
    ->ArgsProduct({{0, 1, 2, 3}, {1, 2, 3, 4}})
    ->Unit(benchmark::kMicrosecond)
    ->Apply(fixedIterations);

}  // namespace
