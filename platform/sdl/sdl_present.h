// How the SDL backend makes the screen visible in its native window: straight into the window's
// own framebuffer where the video driver has one (X11's shared memory, SDL's offscreen driver),
// only the changed rectangles converted, scaled and sent. On native Wayland, where SDL has no
// framebuffer, into buffers shared with the compositor the same way (wayland_shm.h). Else, and
// with QUBERON_PRESENT=texture, through a streaming texture of the screen at scale 1, updated in
// the changed rectangles only and drawn by SDL's renderer, nearest neighbour, into the viewport.
// Only a present with something changed reaches here.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/internal/core.h"
#include "platform/sdl/palette_scaler.h"

class WaylandShm;

// Where the screen lies in the native window: its rectangle and, when it is shown at a whole
// scale, that scale (0 when it had to be shrunk to fit a display smaller than the screen).
struct Viewport {
    SDL_Rect r{0, 0, 0, 0};
    int scale = 1;
};

class Presenter {
public:
    Presenter();
    ~Presenter();
    // Finds the way to the window's pixels. False when there is none, with the reason in `why`.
    bool open(SDL_Window* window, std::string* why);
    // Frees the renderer and the texture (not the window).
    void close();
    // Shows the changed rectangles of `screen` (all of it when `whole`: the window is cleared to
    // black around the viewport first), at viewport `v`.
    void present(const Surface& screen, const std::vector<RECT>& changed, const Viewport& v, bool whole);
    // "window framebuffer", "Wayland shared memory" or "texture (RENDERER)".
    std::string way() const;

private:
    // Draws into `ws` and leaves what changed in sendRects_; true when it drew the whole of it.
    bool draw(SDL_Surface* ws, const Surface& screen, const std::vector<RECT>& changed, const Viewport& v,
              bool whole);
    void presentToShm(const Surface& screen, const std::vector<RECT>& changed, const Viewport& v, bool whole);
    void presentShrunk(SDL_Surface* ws, const Surface& screen, const Viewport& v);
    void presentThroughTexture(const Surface& screen, const std::vector<RECT>& changed,
                               const Viewport& v, bool whole);
    void writeScaled(SDL_Surface* ws, const Surface& s, int ox, int oy, int f, int x0, int y0, int x1, int y1);

    SDL_Window* window_ = nullptr;
    std::unique_ptr<WaylandShm> shm_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
    PaletteScaler scaler_;
    uint32_t formatOf_ = 0;              // the pixel format the scaler's colours are for
    std::vector<SDL_Rect> sendRects_;    // window rectangles of one present
    std::vector<uint32_t> stage_;        // one changed rectangle at scale 1, for the texture
};
