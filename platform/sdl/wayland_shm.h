// The window's pixels handed to a Wayland compositor in shared memory, as X11 has its window
// framebuffer: SDL 2 offers no framebuffer on native Wayland, and its renderer there draws every
// frame whole through OpenGL (software OpenGL on a machine without a GPU, several per cent of a
// core). Buffers of the window's size are attached to the window's own surface with only the
// changed rectangles marked as damaged. A buffer the compositor still reads is never written: the
// next free one is, and it is first brought up to date with what changed while it was away.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

struct wl_buffer;

class WaylandShm {
public:
    struct Buffer {
        WaylandShm* owner = nullptr;
        wl_buffer* buffer = nullptr;
        SDL_Surface* surface = nullptr;  // its pixels, as an SDL surface (32-bit, XRGB)
        void* memory = nullptr;
        size_t bytes = 0;
        bool busy = false;               // the compositor still reads it
        bool whole = true;               // must be drawn whole before it is shown again
        std::vector<RECT> lacking;       // else: the screen rectangles it lacks
    };

    WaylandShm();
    WaylandShm(const WaylandShm&) = delete;
    WaylandShm& operator=(const WaylandShm&) = delete;
    ~WaylandShm();

    // False when the window is not on Wayland or the compositor has no shared memory for it.
    bool open(SDL_Window* window, std::string* why);
    // A buffer of the window's size that the compositor does not read, or null.
    Buffer* freeBuffer(int width, int height);
    // Shows `b`, damaged in `damage` (window pixels; all of it when null). What the screen
    // rectangles `changed` (all of it when `whole`) hold, the other buffers now lack.
    void show(Buffer* b, const std::vector<SDL_Rect>* damage, const std::vector<RECT>& changed, bool whole);

private:
    struct Wayland;
    bool makeBuffer(Buffer* b, int width, int height);
    void dropBuffer(Buffer* b);

    std::unique_ptr<Wayland> wl_;
    std::vector<std::unique_ptr<Buffer>> buffers_;
    int width_ = 0, height_ = 0;
};
