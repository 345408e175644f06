/*
 * Puts a 16-colour screen into an SDL window by one of three routes: the window's framebuffer,
 * Wayland shared memory where that is built in, or a renderer with a texture. open() settles the
 * route, and present() recognises it by which of renderer_ and shm_ is set, so open() must succeed
 * first. The first two routes share draw(), which scales on the CPU and leaves in sendRects_ the
 * window areas to send on. The texture route uploads at scale 1 and lets the renderer stretch. The
 * routes also share scaler_, whose set-up is remembered by formatOf_ and its own scale.
 */
#include "platform/sdl/sdl_present.h"

#include <algorithm>
#include <cstring>

#include <cstdlib>

#include "platform/internal/draw.h"
#ifdef QUBERON_WAYLAND_SHM
#include "platform/sdl/wayland_shm.h"
#else
// Destroying shm_ needs a complete type even in a build without shared memory. There shm_ stays
// null, since only the guarded part of open() fills it.
class WaylandShm {};
#endif

Presenter::Presenter() = default;
Presenter::~Presenter() = default;

bool Presenter::open(SDL_Window* window, std::string* why) {
    window_ = window;
    const char* asked = getenv("QUBERON_PRESENT");
    const bool texture = asked != nullptr && strcmp(asked, "texture") == 0;
    // The window's own framebuffer first: no renderer, nothing drawn but what changed.
    if (!texture && SDL_GetWindowSurface(window) != nullptr) return true;
    // The error text is copied now because later SDL calls may replace it; it ends up in the
    // message if the renderer fails too.
    std::string noSurface = texture ? "not asked for" : SDL_GetError();
#ifdef QUBERON_WAYLAND_SHM
    if (!texture) {
        auto shm = std::make_unique<WaylandShm>();
        std::string noShm;
        if (shm->open(window, &noShm)) {
            shm_ = std::move(shm);
            return true;
        }
        // Under another video driver the shared memory failure says nothing useful, so it is left
        // out.
        if (strcmp(SDL_GetCurrentVideoDriver(), "wayland") == 0) noSurface += "; " + noShm;
    }
#endif
    // Else a renderer, without waiting for the display's refresh.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    renderer_ = SDL_CreateRenderer(window, -1, 0);
    if (renderer_ == nullptr) {
        *why = "no window framebuffer (" + noSurface + ") and no renderer (" + SDL_GetError() + ")";
        return false;
    }
    return true;
}

void Presenter::close() {
    shm_.reset();
    // The texture goes before its renderer: destroying a renderer frees its textures, and the
    // pointer would then dangle.
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    texture_ = nullptr;
    renderer_ = nullptr;
}

std::string Presenter::way() const {
    if (shm_ != nullptr) return "Wayland shared memory";
    if (renderer_ == nullptr) return "window framebuffer";
    // Zeroed first, so that a failed query leaves the name null and the answer reads "texture
    // (?)".
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    return std::string("texture (") + (info.name != nullptr ? info.name : "?") + ")";
}

void Presenter::present(const Surface& screen, const std::vector<RECT>& changed, const Viewport& v,
                        bool whole) {
    if (window_ == nullptr) return;
    if (renderer_ != nullptr) {
        presentThroughTexture(screen, changed, v, whole);
        return;
    }
    if (shm_ != nullptr) {
        presentToShm(screen, changed, v, whole);
        return;
    }
    // Fetched anew for each frame, because SDL invalidates the window surface when the window is
    // resized.
    SDL_Surface* ws = SDL_GetWindowSurface(window_);
    if (ws == nullptr) return;
    if (draw(ws, screen, changed, v, whole)) SDL_UpdateWindowSurface(window_);
    else if (!sendRects_.empty()) SDL_UpdateWindowSurfaceRects(window_, sendRects_.data(), (int)sendRects_.size());
}

void Presenter::presentToShm(const Surface& screen, const std::vector<RECT>& changed, const Viewport& v,
                             bool whole) {
#ifdef QUBERON_WAYLAND_SHM
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    WaylandShm::Buffer* b = shm_->freeBuffer(w, h);
    if (b == nullptr) return;
    const bool all = whole || b->whole;
    // A reused buffer may lack areas from earlier frames, so those are painted first. The next
    // draw() clears sendRects_, so show() is given only the areas of this frame.
    if (!all && !b->lacking.empty()) draw(b->surface, screen, b->lacking, v, false);
    const bool drewWhole = draw(b->surface, screen, changed, v, all);
    shm_->show(b, drewWhole ? nullptr : &sendRects_, changed, whole);
#else
    (void)screen, (void)changed, (void)v, (void)whole;
#endif
}

// Writes screen pixels [x0, x1) x [y0, y1), scaled by f, into a 32-bit surface at (ox, oy), cut
// to the surface.
void Presenter::writeScaled(SDL_Surface* ws, const Surface& s, int ox, int oy, int f, int x0, int y0,
                            int x1, int y1) {
    // Rounds up at the left and top and down at the right and bottom, so only screen pixels that
    // fit whole are written. With ox = -5 and f = 2, x0 becomes (5 + 1) / 2 = 3, which lands at
    // window column 1. The cut is to the window only; the rectangle must already lie within the
    // screen.
    x0 = std::max(x0, (-ox + f - 1) / f);
    x1 = std::min(x1, (ws->w - ox) / f);
    y0 = std::max(y0, (-oy + f - 1) / f);
    y1 = std::min(y1, (ws->h - oy) / f);
    if (x1 <= x0 || y1 <= y0) return;
    // The pitch counts bytes, so the row is found through a byte pointer and the column added in
    // 32-bit pixels.
    uint32_t* out = (uint32_t*)((uint8_t*)ws->pixels + (size_t)(oy + y0 * f) * ws->pitch) + ox + x0 * f;
    scaler_.write(s.pixels.data() + (size_t)y0 * s.width + x0, (size_t)s.width, x1 - x0, y1 - y0, out,
                  (size_t)ws->pitch);
}

// Returns true when the whole surface must be sent, which happens even for a partial change if the
// scale or pixel format is not plain. On false, sendRects_ holds what to send.
bool Presenter::draw(SDL_Surface* ws, const Surface& s, const std::vector<RECT>& changed, const Viewport& v,
                     bool whole) {
    bool plain = v.scale >= 1 && v.scale <= PaletteScaler::MOST_SCALE && ws->format->BytesPerPixel == 4;
    // Blackens the borders around the viewport. A plain partial draw must skip this, or it would
    // wipe the unchanged pixels.
    if (whole || !plain) SDL_FillRect(ws, nullptr, SDL_MapRGB(ws->format, 0, 0, 0));
    sendRects_.clear();
    if (!plain) {
        presentShrunk(ws, s, v);
        return true;
    }
    // The colour table depends on both pixel format and scale, so a change in either rebuilds it.
    if (ws->format->format != formatOf_ || scaler_.scale() != v.scale) {
        uint32_t colours[16];
        for (int i = 0; i < 16; ++i)
            colours[i] = SDL_MapRGB(ws->format, PALETTE_RGB[i][0], PALETTE_RGB[i][1], PALETTE_RGB[i][2]);
        scaler_.configure(colours, v.scale);
        formatOf_ = ws->format->format;
    }
    const int f = v.scale;
    if (SDL_MUSTLOCK(ws)) SDL_LockSurface(ws);
    if (whole) {
        writeScaled(ws, s, v.r.x, v.r.y, f, 0, 0, s.width, s.height);
    } else {
        for (const RECT& r : changed) {
            writeScaled(ws, s, v.r.x, v.r.y, f, r.left, r.top, r.right, r.bottom);
            // At scale 3 with the viewport at x = 10, columns 4 to 6 of the screen become x = 22,
            // width 6.
            sendRects_.push_back(SDL_Rect{v.r.x + r.left * f, v.r.y + r.top * f, (r.right - r.left) * f,
                                          (r.bottom - r.top) * f});
        }
    }
    if (SDL_MUSTLOCK(ws)) SDL_UnlockSurface(ws);
    return whole;
}

// A screen shown other than at a whole scale of 32-bit pixels: the whole of it drawn at scale 1,
// then stretched into the viewport.
void Presenter::presentShrunk(SDL_Surface* ws, const Surface& s, const Viewport& v) {
    SDL_Surface* tmp = SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (tmp == nullptr) return;
    uint32_t colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = SDL_MapRGB(tmp->format, PALETTE_RGB[i][0], PALETTE_RGB[i][1], PALETTE_RGB[i][2]);
    SDL_LockSurface(tmp);
    // Writes with its own colours rather than through scaler_, whose set-up for plain drawing is
    // thus kept.
    plainScaledWrite(colours, 1, s.pixels.data(), (size_t)s.width, s.width, s.height, (uint32_t*)tmp->pixels,
                     (size_t)tmp->pitch);
    SDL_UnlockSurface(tmp);
    // A copy, because SDL_BlitScaled writes the clipped rectangle back into it.
    SDL_Rect dest = v.r;
    SDL_BlitScaled(tmp, nullptr, ws, &dest);
    SDL_FreeSurface(tmp);
}

void Presenter::presentThroughTexture(const Surface& s, const std::vector<RECT>& changed, const Viewport& v,
                                      bool whole) {
    if (texture_ == nullptr || textureW_ != s.width || textureH_ != s.height) {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s.width,
                                     s.height);
        if (texture_ == nullptr) return;
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        textureW_ = s.width;
        textureH_ = s.height;
        // A new texture has undefined contents, so a partial upload would leave rubbish around the
        // changed areas.
        whole = true;
    }
    // Scale stays 1 here whatever the viewport's scale. A palette entry of 170, 0, 0 packs to
    // 0xFFAA0000, fully opaque.
    if (formatOf_ != SDL_PIXELFORMAT_ARGB8888 || scaler_.scale() != 1) {
        uint32_t colours[16];
        for (int i = 0; i < 16; ++i)
            colours[i] = 0xFF000000u | ((uint32_t)PALETTE_RGB[i][0] << 16) | ((uint32_t)PALETTE_RGB[i][1] << 8) |
                         PALETTE_RGB[i][2];
        scaler_.configure(colours, 1);
        formatOf_ = SDL_PIXELFORMAT_ARGB8888;
    }
    auto upload = [&](int x0, int y0, int x1, int y1) {
        // Cut to the screen, so a rectangle from -2 to 5 uploads columns 0 to 5, and one wholly
        // outside uploads nothing.
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, s.width);
        y1 = std::min(y1, s.height);
        if (x1 <= x0 || y1 <= y0) return;
        const int w = x1 - x0, h = y1 - y0;
        // The staging buffer only grows, and rows are packed at w * 4 bytes, whatever larger size
        // an earlier upload left.
        if (stage_.size() < (size_t)w * h) stage_.resize((size_t)w * h);
        scaler_.write(s.pixels.data() + (size_t)y0 * s.width + x0, (size_t)s.width, w, h, stage_.data(),
                      (size_t)w * 4);
        SDL_Rect r{x0, y0, w, h};
        SDL_UpdateTexture(texture_, &r, stage_.data(), w * 4);
    };
    if (whole) upload(0, 0, s.width, s.height);
    else
        for (const RECT& r : changed) upload(r.left, r.top, r.right, r.bottom);
    // A renderer's picture is drawn whole each time: black, then the screen in its viewport.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The viewport rectangle does the scaling, so shrinking and fractional sizes need no separate
    // path.
    SDL_RenderCopy(renderer_, texture_, nullptr, &v.r);
    SDL_RenderPresent(renderer_);
}
