/*
 * Lends out pixel buffers in memory shared with the Wayland compositor and puts a drawn one on
 * screen. open must succeed first: until wl_ is set, freeBuffer gives null. A frame is then a
 * freeBuffer, the caller's drawing into that buffer's surface, and a show, which marks the buffer
 * busy until the compositor's release event clears the mark. The buffers share one size, and each
 * notes what it missed while another was shown, as a list of rectangles or as a demand to be drawn
 * whole.
 */
#include "platform/sdl/wayland_shm.h"

#include <SDL_syswm.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

#include <wayland-client.h>

namespace {

// Once this many exist and all are busy, freeBuffer waits for the compositor instead of making
// another.
constexpr size_t MOST_BUFFERS = 3;
constexpr size_t MOST_LACKING = 24;  // more rectangles than this: drawn whole instead

// Called while our own queue is dispatched, which freeBuffer does. The data is the Buffer's
// address given in makeBuffer, so a Buffer must not move: buffers_ holds pointers, and growing it
// leaves the objects in place.
void released(void* data, wl_buffer*) { static_cast<WaylandShm::Buffer*>(data)->busy = false; }
const wl_buffer_listener BUFFER_LISTENER = {released};

}  // namespace

struct WaylandShm::Wayland {
    wl_display* display = nullptr;
    wl_surface* surface = nullptr;
    wl_event_queue* queue = nullptr;  // our own, so that SDL's dispatching never runs our listeners
    wl_registry* registry = nullptr;
    wl_shm* shm = nullptr;

    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
        auto* self = static_cast<Wayland*>(data);
        if (self->shm == nullptr && std::strcmp(interface, wl_shm_interface.name) == 0)
            self->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    }
    static void globalRemoved(void*, wl_registry*, uint32_t) {}

    // The queue goes last, since the objects attached to it must be destroyed before it.
    ~Wayland() {
        if (shm != nullptr) wl_shm_destroy(shm);
        if (registry != nullptr) wl_registry_destroy(registry);
        if (queue != nullptr) wl_event_queue_destroy(queue);
    }
};

WaylandShm::WaylandShm() = default;

WaylandShm::~WaylandShm() {
    for (auto& b : buffers_) dropBuffer(b.get());
}

bool WaylandShm::open(SDL_Window* window, std::string* why) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) {
        *why = "not a Wayland window";
        return false;
    }
    static const wl_registry_listener listener = {Wayland::global, Wayland::globalRemoved};
    auto w = std::make_unique<Wayland>();
    w->display = info.info.wl.display;
    w->surface = info.info.wl.surface;
    w->queue = wl_display_create_queue(w->display);
    w->registry = wl_display_get_registry(w->display);
    // Objects made from the registry (wl_shm, then its pools and buffers) inherit this queue, so
    // their events wait until it is dispatched here.
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(w->registry), w->queue);
    wl_registry_add_listener(w->registry, &listener, w.get());
    // The roundtrip has run global for what the compositor advertises by the time it returns, so a
    // null shm here means none was offered. On failure w cleans up after itself and wl_ is left
    // alone.
    if (wl_display_roundtrip_queue(w->display, w->queue) < 0 || w->shm == nullptr) {
        *why = "the compositor offers no shared memory (wl_shm)";
        return false;
    }
    wl_ = std::move(w);
    return true;
}

bool WaylandShm::makeBuffer(Buffer* b, int width, int height) {
    const int stride = width * 4;
    b->bytes = (size_t)stride * height;
    int fd = memfd_create("quberon-window", MFD_CLOEXEC);
    if (fd < 0) return false;
    if (ftruncate(fd, (off_t)b->bytes) != 0) {
        close(fd);
        return false;
    }
    b->memory = mmap(nullptr, b->bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (b->memory == MAP_FAILED) {
        b->memory = nullptr;
        close(fd);
        return false;
    }
    wl_shm_pool* pool = wl_shm_create_pool(wl_->shm, fd, (int32_t)b->bytes);
    b->buffer = wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
    // The wl_buffer keeps the pool's memory alive, and the mapping does not need the descriptor,
    // so both can go at once.
    wl_shm_pool_destroy(pool);
    close(fd);
    wl_buffer_add_listener(b->buffer, &BUFFER_LISTENER, b);
    b->surface = SDL_CreateRGBSurfaceWithFormatFrom(b->memory, width, height, 32, stride, SDL_PIXELFORMAT_RGB888);
    b->owner = this;
    b->busy = false;
    b->whole = true;
    b->lacking.clear();
    return b->surface != nullptr;
}

// Also takes a half-made buffer, as freeBuffer hands over when makeBuffer fails: only the parts
// that exist are freed. The surface merely borrows the mapped memory, so it goes before the
// munmap.
void WaylandShm::dropBuffer(Buffer* b) {
    if (b->surface != nullptr) SDL_FreeSurface(b->surface);
    if (b->buffer != nullptr) wl_buffer_destroy(b->buffer);
    if (b->memory != nullptr) munmap(b->memory, b->bytes);
    b->surface = nullptr;
    b->buffer = nullptr;
    b->memory = nullptr;
}

WaylandShm::Buffer* WaylandShm::freeBuffer(int width, int height) {
    if (wl_ == nullptr || width <= 0 || height <= 0) return nullptr;
    if (width != width_ || height != height_) {
        // The compositor keeps its own mapping of a buffer it still shows.
        for (auto& b : buffers_) dropBuffer(b.get());
        buffers_.clear();
        width_ = width;
        height_ = height;
    }
    // Handles releases already read from the connection, without waiting for more.
    wl_display_dispatch_queue_pending(wl_->display, wl_->queue);
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (auto& b : buffers_)
            if (!b->busy) return b.get();
        if (buffers_.size() < MOST_BUFFERS) {
            auto b = std::make_unique<Buffer>();
            if (!makeBuffer(b.get(), width, height)) {
                dropBuffer(b.get());
                return nullptr;
            }
            buffers_.push_back(std::move(b));
            return buffers_.back().get();
        }
        // Every buffer is still read: the compositor answers once it has taken the last one.
        if (wl_display_roundtrip_queue(wl_->display, wl_->queue) < 0) return nullptr;
    }
    return nullptr;
}

void WaylandShm::show(Buffer* b, const std::vector<SDL_Rect>* damage, const std::vector<RECT>& changed,
                      bool whole) {
    wl_surface_attach(wl_->surface, b->buffer, 0, 0);
    if (damage == nullptr) {
        wl_surface_damage_buffer(wl_->surface, 0, 0, width_, height_);
    } else {
        for (const SDL_Rect& r : *damage) wl_surface_damage_buffer(wl_->surface, r.x, r.y, r.w, r.h);
    }
    wl_surface_commit(wl_->surface);
    wl_display_flush(wl_->display);
    b->busy = true;
    b->whole = false;
    b->lacking.clear();
    for (auto& other : buffers_) {
        if (other.get() == b || other->whole) continue;
        // With 20 rectangles noted and 5 more changed, 25 exceeds the limit of 24: the list is
        // dropped and the buffer is marked to be drawn whole.
        if (whole || other->lacking.size() + changed.size() > MOST_LACKING) {
            other->whole = true;
            other->lacking.clear();
        } else {
            other->lacking.insert(other->lacking.end(), changed.begin(), changed.end());
        }
    }
}
