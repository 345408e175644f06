// The SDL2 backend: a native window per top-level window, each framebuffer presented scaled by a
// whole number with nearest-neighbour sampling (letterboxed in fullscreen), the pointer mapped back
// to framebuffer pixels by one function, waiting in SDL_WaitEventTimeout, and the backend's own
// keys (Alt+Enter and F11 fullscreen, Ctrl+Plus and Ctrl+Minus the scale) that never reach the
// program. QUBERON_SCALE=n fixes the scale; QUBERON_TRACE prints input events, windows and every
// present to stderr.
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>

#include "platform/audio_mixer.h"
#include "platform/internal/core_state.h"
#include "platform/resource.h"

namespace {

// Owned by the core window through its native pointer: made in windowCreated, deleted in
// windowDestroyed. The pointer stays unset when SDL could not open the window, so the methods here
// test it before use.
struct Native {
    SDL_Window* window = nullptr;
    bool fullscreen = false;
    bool needFull = true;  // the whole window surface must be drawn again (new, resized, exposed)
};

Native* nativeOf(Window& w) { return static_cast<Native*>(w.native); }

uint32_t paletteArgb(int i) {
    const uint8_t* c = PALETTE_RGB[i & 15];
    return 0xFF000000u | ((uint32_t)c[0] << 16) | ((uint32_t)c[1] << 8) | c[2];
}

// Gives the virtual key for an SDL key code, or 0 for a key the program is not told about. The
// ranges rely on SDL numbering letters, digits, F1 to F12 and keypad 1 to 9 consecutively; keypad
// 0 comes after 9 in SDL and so needs its own line.
UINT vkFromKeycode(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return (UINT)('A' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return (UINT)('0' + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return VK_F1 + (UINT)(k - SDLK_F1);
    switch (k) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL: case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT: return VK_MENU;
    case SDLK_RALT: return 0;  // AltGr types characters; only the left Alt opens menus
    case SDLK_PAUSE: return VK_PAUSE;
    case SDLK_CAPSLOCK: return VK_CAPITAL;
    case SDLK_KP_PLUS: return VK_ADD;
    case SDLK_KP_MINUS: return VK_SUBTRACT;
    case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
    case SDLK_KP_DIVIDE: return VK_DIVIDE;
    case SDLK_KP_PERIOD: return VK_DECIMAL;
    default: break;
    }
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return VK_NUMPAD1 + (UINT)(k - SDLK_KP_1);
    if (k == SDLK_KP_0) return VK_NUMPAD0;
    if (k > 0 && k < 128) return (UINT)k;  // punctuation keys keep their character code
    return 0;
}

struct SdlBackend : Backend {
    // Native pixels per framebuffer pixel for windows that are not fullscreen; kept at 1 or more,
    // since it is used as a divisor.
    int scale = 1;
    // Bounds of the first display in native pixels. Core window positions count from its corner in
    // framebuffer pixels, so x = 50 at scale 2 lies 100 native pixels right of desktop.x.
    SDL_Rect desktop{0, 0, 640, 480};
    // Set when Alt took part in one of the backend's own shortcuts, until the left Alt is
    // released.
    bool altUsedByBackend = false;
    bool trace = false;       // QUBERON_TRACE: print input events, windows and presents to stderr
    std::deque<SDL_Event> held;  // events that arrived while the program held
    // Keyed by scale as well as handle, because image cursors are drawn enlarged: a new scale
    // needs a new cursor.
    std::map<std::pair<HCURSOR, int>, SDL_Cursor*> cursors;
    SDL_Cursor* shownCursor = nullptr;

    // Sets the hints before SDL_Init, so that they are in place when the video driver starts.
    // Returns false only when SDL_Init fails; an unreadable desktop size falls back to 640 x 480.
    bool start() {
        // Frames go straight into the window's own framebuffer (shared memory on X11), and only the
        // part that changed is sent: an animation step costs next to nothing, on any display.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Otherwise SDL would add an SDL_QUIT when the last native window closes, which handle
        // would take for a request to close a window.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        // A signal ends the program as it would any other; it is not a click on a close button.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        trace = getenv("QUBERON_TRACE") != nullptr;
        // Video (with its events) only: the audio starts when the first sound does.
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            fprintf(stderr, "quberon: SDL cannot start: %s\n", SDL_GetError());
            return false;
        }
        if (SDL_GetDisplayBounds(0, &desktop) != 0) desktop = SDL_Rect{0, 0, 640, 480};
        SDL_Rect usable = desktop;
        SDL_GetDisplayUsableBounds(0, &usable);
        // The largest whole scale at which a 640 x 480 screen of the era fits on the desktop.
        scale = std::max(1, std::min(usable.w / 640, usable.h / 480));
        // A value that is no number reads as 0 and becomes 1; a value above 8 becomes 8.
        if (const char* env = getenv("QUBERON_SCALE")) scale = std::clamp(atoi(env), 1, 8);
        SDL_StartTextInput();
        return true;
    }

    BackendKind kind() const override { return BackendKind::SDL; }
    // Milliseconds in 32 bits, which wrap after about 49 days: compare times by their signed
    // difference, as wait and hold do.
    DWORD now() override { return SDL_GetTicks(); }
    // The program sees a desktop measured in framebuffer pixels, so its screen shrinks as the
    // scale grows: 1920 wide at scale 2 is 960.
    int screenWidth() override { return desktop.w / scale; }
    int screenHeight() override { return desktop.h / scale; }

    // Null for an id SDL no longer knows or a native window that belongs to no top-level window,
    // so late events for a destroyed window are dropped by callers that test for it.
    Window* windowOfId(Uint32 id) {
        SDL_Window* sw = SDL_GetWindowFromID(id);
        if (sw == nullptr) return nullptr;
        for (HWND h : core().topLevels) {
            Window* w = windowFromHandle(h);
            if (w != nullptr && w->native != nullptr && nativeOf(*w)->window == sw) return w;
        }
        return nullptr;
    }

    // Where the framebuffer lies in the native window, and at what scale.
    SDL_Rect viewport(Window& w, int* f) {
        Native* n = nativeOf(w);
        int ww = 0, wh = 0;
        SDL_GetWindowSize(n->window, &ww, &wh);
        int s = scale;
        // Fullscreen ignores the chosen scale and takes the largest whole one that fits. A 640 x
        // 480 framebuffer on 1920 x 1080 gets min(3, 2) = 2, so 1280 x 960 pixels at offset
        // 320,60. When not even scale 1 fits, the offset is 0 and the right and bottom edges are
        // cut off.
        if (n->fullscreen) s = std::max(1, std::min(ww / std::max(1, w.width), wh / std::max(1, w.height)));
        *f = s;
        return SDL_Rect{(ww - w.width * s) / 2 > 0 && n->fullscreen ? (ww - w.width * s) / 2 : 0,
                        (wh - w.height * s) / 2 > 0 && n->fullscreen ? (wh - w.height * s) / 2 : 0,
                        w.width * s, w.height * s};
    }

    // The one mapping from native window points to framebuffer pixels, for every mouse path.
    void toFramebuffer(Window& w, int nx, int ny, int* x, int* y) {
        int f = 1;
        SDL_Rect v = viewport(w, &f);
        // Points left of or above the viewport are negative and must round down, not toward zero.
        // At f = 2, dx = -1 gives -((1 + 1) / 2) = -1; plain division would give 0 and place the
        // pointer in the first column.
        int dx = nx - v.x, dy = ny - v.y;
        *x = dx >= 0 ? dx / f : -((-dx + f - 1) / f);
        *y = dy >= 0 ? dy / f : -((-dy + f - 1) / f);
    }

    void fromFramebuffer(Window& w, int x, int y, int* nx, int* ny) {
        // Aims at the middle of the scaled pixel, so that toFramebuffer leads back to the same
        // one: x = 10 at f = 3 becomes 31 past the viewport's edge, and 31 / 3 is 10 again.
        int f = 1;
        SDL_Rect v = viewport(w, &f);
        *nx = v.x + x * f + f / 2;
        *ny = v.y + y * f + f / 2;
    }

    // Gives the native window the core window's size and place. In fullscreen it does nothing: the
    // core position is kept and applied when toggleFullscreen leaves that state.
    void placeNative(Window& w) {
        Native* n = nativeOf(w);
        if (n == nullptr || n->fullscreen) return;
        SDL_SetWindowSize(n->window, std::max(1, w.width * scale), std::max(1, w.height * scale));
        SDL_SetWindowPosition(n->window, desktop.x + w.x * scale, desktop.y + w.y * scale);
    }

    void setIcon(SDL_Window* window) {
        const BitmapResource* icon = findBitmap("APP_ICON");
        Surface s;
        if (icon == nullptr || !decodeBmp(icon->data, icon->size, &s)) return;
        SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (img == nullptr) return;
        SDL_LockSurface(img);
        for (int y = 0; y < s.height; ++y) {
            uint32_t* row = (uint32_t*)((uint8_t*)img->pixels + (size_t)y * img->pitch);
            for (int x = 0; x < s.width; ++x) {
                uint8_t i = s.row(y)[x];
                // Magenta marks the see-through pixels of an icon, as it does in makeCursor; 0 has
                // no alpha.
                row[x] = i == PAL_MAGENTA ? 0 : paletteArgb(i);
            }
        }
        SDL_UnlockSurface(img);
        SDL_SetWindowIcon(window, img);
        SDL_FreeSurface(img);
    }

    // Opens the native window hidden; windowShown places it and makes it visible. When SDL fails,
    // w.native is not set and the core window goes on without a native one.
    void windowCreated(Window& w) override {
        if (trace) fprintf(stderr, "window: creating \"%s\" at %u ms\n", w.title.c_str(), SDL_GetTicks());
        Uint32 flags = SDL_WINDOW_HIDDEN;
        // All the bits of WS_CAPTION must be set to count as a title bar, since the style may hold
        // just some of them.
        if ((w.style & WS_CAPTION) != WS_CAPTION) flags |= SDL_WINDOW_BORDERLESS;
        auto* n = new Native;
        n->window = SDL_CreateWindow(w.title.c_str(), desktop.x + w.x * scale, desktop.y + w.y * scale,
                                     std::max(1, w.width * scale), std::max(1, w.height * scale), flags);
        if (n->window == nullptr) {
            fprintf(stderr, "quberon: cannot open a window: %s\n", SDL_GetError());
            delete n;
            return;
        }
        setIcon(n->window);
        w.native = n;
        if (trace) fprintf(stderr, "window: native window ready at %u ms\n", SDL_GetTicks());
    }

    void windowDestroyed(Window& w) override {
        Native* n = nativeOf(w);
        if (n == nullptr) return;
        if (n->window) SDL_DestroyWindow(n->window);
        delete n;
        w.native = nullptr;
    }

    void windowShown(Window& w) override {
        Native* n = nativeOf(w);
        if (n == nullptr) return;
        if (w.visible) {
            // Moves and sizes the window while it is still hidden, so that it does not appear in
            // an old place first.
            placeNative(w);
            SDL_ShowWindow(n->window);
            SDL_RaiseWindow(n->window);
        } else {
            SDL_HideWindow(n->window);
        }
    }

    void windowMoved(Window& w) override { placeNative(w); }

    void windowTitled(Window& w) override {
        if (Native* n = nativeOf(w)) SDL_SetWindowTitle(n->window, w.title.c_str());
    }

    // Writes framebuffer pixels [x0, x1) x [y0, y1), scaled by f, into a 32-bit window surface:
    // one scaled row is built, then copied to the f rows it covers.
    static void writeScaled32(SDL_Surface* ws, const Surface& s, const SDL_Rect& v, int f, int x0,
                              int y0, int x1, int y1, const uint32_t* lut) {
        // Keep to the pixels whose scaled copies lie inside the window surface.
        x0 = std::max(x0, (-v.x + f - 1) / f);
        // Rounds down, so a framebuffer column that fits only in part is left out: a surface 1001
        // wide at f = 2 from offset 0 takes 500 columns. The memcpy below relies on these limits
        // to stay inside the surface.
        x1 = std::min(x1, (ws->w - v.x) / f);
        y0 = std::max(y0, (-v.y + f - 1) / f);
        y1 = std::min(y1, (ws->h - v.y) / f);
        if (x1 <= x0 || y1 <= y0) return;
        int width = (x1 - x0) * f;
        std::vector<uint32_t> line((size_t)width);
        for (int y = y0; y < y1; ++y) {
            const uint8_t* src = s.pixels.data() + (size_t)y * s.width;
            uint32_t* out = line.data();
            for (int x = x0; x < x1; ++x) {
                // The mask keeps the index inside the 16 colours of the table.
                uint32_t c = lut[src[x] & 15];
                for (int j = 0; j < f; ++j) *out++ = c;
            }
            for (int k = 0; k < f; ++k) {
                uint8_t* row = (uint8_t*)ws->pixels + (size_t)(v.y + y * f + k) * ws->pitch;
                memcpy((uint32_t*)row + v.x + x0 * f, line.data(), (size_t)width * 4);
            }
        }
    }

    // Draws the dirty box of the framebuffer into the window surface and sends just that part.
    // Everything is drawn when needFull is set or the box is empty, so an empty box means "all",
    // not "nothing".
    void present(Window& w) override {
        Native* n = nativeOf(w);
        if (n == nullptr || !w.surface) return;
        // Fetched anew for each present, because a resize makes SDL's earlier window surface
        // invalid.
        SDL_Surface* ws = SDL_GetWindowSurface(n->window);
        if (ws == nullptr) return;
        const Surface& s = *w.surface;
        int f = 1;
        SDL_Rect v = viewport(w, &f);
        RECT box = w.dirtyBox;
        bool full = n->needFull || IsRectEmpty(&box);
        if (full) box = RECT{0, 0, (int16_t)s.width, (int16_t)s.height};
        // The dirty box may reach past the framebuffer, so it is cut to it before any pixel is
        // read.
        int x0 = std::max<int>(0, box.left), y0 = std::max<int>(0, box.top);
        int x1 = std::min<int>(s.width, box.right), y1 = std::min<int>(s.height, box.bottom);
        // The colours in the surface's own pixel layout, worked out once per present, so that
        // scaling only has to look them up.
        uint32_t lut[16];
        for (int i = 0; i < 16; ++i)
            lut[i] = SDL_MapRGB(ws->format, PALETTE_RGB[i][0], PALETTE_RGB[i][1], PALETTE_RGB[i][2]);
        // Blackens the bars around the viewport too, which writeScaled32 never touches.
        if (full) SDL_FillRect(ws, nullptr, SDL_MapRGB(ws->format, 0, 0, 0));
        if (ws->format->BytesPerPixel == 4) {
            SDL_LockSurface(ws);
            writeScaled32(ws, s, v, f, x0, y0, x1, y1, lut);
            SDL_UnlockSurface(ws);
        } else {
            // Other depths: draw through a 32-bit surface and let SDL convert.
            SDL_Surface* tmp = SDL_CreateRGBSurfaceWithFormat(0, ws->w, ws->h, 32, SDL_PIXELFORMAT_ARGB8888);
            // Leaves before needFull is cleared, so a full drawing that was due stays due.
            if (tmp == nullptr) return;
            // The table was made for the window's format and must be made again for the 32-bit
            // one.
            for (int i = 0; i < 16; ++i)
                lut[i] = SDL_MapRGB(tmp->format, PALETTE_RGB[i][0], PALETTE_RGB[i][1], PALETTE_RGB[i][2]);
            SDL_FillRect(tmp, nullptr, SDL_MapRGB(tmp->format, 0, 0, 0));
            writeScaled32(tmp, s, v, f, 0, 0, s.width, s.height, lut);
            SDL_BlitSurface(tmp, nullptr, ws, nullptr);
            SDL_FreeSurface(tmp);
            // The blit has replaced the whole window surface, so the whole of it must be sent,
            // whatever the dirty box was.
            full = true;
        }
        n->needFull = false;
        if (full) {
            SDL_UpdateWindowSurface(n->window);
        } else {
            // The same box in window pixels: 10,20-30,25 at f = 2 without an offset is sent as
            // 20,40 with size 40 x 10.
            SDL_Rect r{v.x + x0 * f, v.y + y0 * f, (x1 - x0) * f, (y1 - y0) * f};
            SDL_UpdateWindowSurfaceRects(n->window, &r, 1);
        }
        if (trace)
            fprintf(stderr, "present: \"%s\" pixels %d,%d-%d,%d%s at %u ms\n", w.title.c_str(), x0, y0,
                    x1, y1, full ? " (whole window)" : "", SDL_GetTicks());
    }

    // ---- Keys of the backend itself.

    bool backendKey(const SDL_KeyboardEvent& k) {
        SDL_Keymod mod = (SDL_Keymod)k.keysym.mod;
        SDL_Keycode code = k.keysym.sym;
        bool alt = (mod & KMOD_ALT) != 0, ctrl = (mod & KMOD_CTRL) != 0;
        bool fullscreenKey = (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER)) || code == SDLK_F11;
        // The equals key counts as plus, since on many layouts plus is its shifted character and
        // Ctrl is pressed without Shift.
        bool plus = ctrl && (code == SDLK_PLUS || code == SDLK_EQUALS || code == SDLK_KP_PLUS);
        bool minus = ctrl && (code == SDLK_MINUS || code == SDLK_KP_MINUS);
        // An Alt released after Alt+Enter must not look like an Alt tap, which opens the menu bar.
        if (k.type == SDL_KEYUP && code == SDLK_LALT && altUsedByBackend) {
            altUsedByBackend = false;
            inputKeyStateOnly(VK_MENU, false);
            return true;
        }
        if (!fullscreenKey && !plus && !minus) return false;
        if (alt) altUsedByBackend = true;
        // Releases and repeats of a shortcut are swallowed without acting, or holding F11 down
        // would flip the window back and forth.
        if (k.type != SDL_KEYDOWN || k.repeat) return true;
        if (fullscreenKey) toggleFullscreen(windowOfId(k.windowID));
        if (plus) changeScale(+1);
        if (minus) changeScale(-1);
        return true;
    }

    void toggleFullscreen(Window* w) {
        if (w == nullptr || w->native == nullptr) return;
        Native* n = nativeOf(*w);
        n->fullscreen = !n->fullscreen;
        SDL_SetWindowFullscreen(n->window, n->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // Works only because the flag is cleared above: placeNative does nothing while it is set.
        // It brings back the size and place from before, at the scale now in force.
        if (!n->fullscreen) placeNative(*w);
        n->needFull = true;
        markSurfaceDirty(w);
    }

    void changeScale(int delta) {
        // Up to the largest scale at which the main window still fits on the desktop.
        int most = std::max({1, scale, std::min(desktop.w / 540, desktop.h / 365)});
        int next = std::clamp(scale + delta, 1, most);
        if (next == scale) return;
        scale = next;
        for (HWND h : core().topLevels)
            if (Window* w = windowFromHandle(h)) {
                placeNative(*w);
                if (w->native) nativeOf(*w)->needFull = true;
                markSurfaceDirty(w);
            }
        // Image cursors are made for one scale, so the pointer must be fetched again at the new
        // one.
        cursorChanged();
    }

    // ---- Events.

    void traceEvent(const SDL_Event& e) {
        if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP)
            fprintf(stderr, "input: key %s %d window %u\n", e.type == SDL_KEYDOWN ? "down" : "up",
                    (int)e.key.keysym.sym, e.key.windowID);
        else if (e.type == SDL_TEXTINPUT)
            fprintf(stderr, "input: text \"%s\" window %u\n", e.text.text, e.text.windowID);
        else if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)
            fprintf(stderr, "input: button %s at %d,%d window %u\n",
                    e.type == SDL_MOUSEBUTTONDOWN ? "down" : "up", e.button.x, e.button.y, e.button.windowID);
        else if (e.type == SDL_WINDOWEVENT)
            fprintf(stderr, "input: window %u event %d\n", e.window.windowID, e.window.event);
    }

    // Turns one SDL event into a call to the core's input functions, with mouse positions in
    // framebuffer pixels of the window. Mouse events without a known window are dropped, while
    // keys and text are passed on even with a null window. Events kept back by hold come through
    // here later, so positions are mapped with the scale in force at that time.
    void handle(const SDL_Event& e) {
        if (trace) traceEvent(e);
        switch (e.type) {
        case SDL_MOUSEMOTION: {
            Window* w = windowOfId(e.motion.windowID);
            if (w == nullptr) return;
            int x, y;
            toFramebuffer(*w, e.motion.x, e.motion.y, &x, &y);
            inputMouseMove(w, x, y);
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            Window* w = windowOfId(e.button.windowID);
            if (w == nullptr || (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT)) return;
            int x, y;
            toFramebuffer(*w, e.button.x, e.button.y, &x, &y);
            inputMouseButton(w, x, y, e.button.button == SDL_BUTTON_LEFT ? 0 : 1,
                             e.type == SDL_MOUSEBUTTONDOWN);
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The backend's own shortcuts are taken out first; the rest goes on only if it has a
            // virtual key.
            if (backendKey(e.key)) return;
            Window* w = windowOfId(e.key.windowID);
            UINT vk = vkFromKeycode(e.key.keysym.sym);
            if (vk != 0) inputKey(w, vk, e.type == SDL_KEYDOWN);
            return;
        }
        case SDL_TEXTINPUT: {
            Window* w = windowOfId(e.text.windowID);
            const unsigned char* p = (const unsigned char*)e.text.text;
            while (*p) {
                unsigned cp = *p;
                // The lead byte tells how many bytes a UTF-8 character has: 110xxxxx starts two,
                // 1110xxxx three. The two bytes C3 A9 give (3 << 6) | 0x29 = 0xE9, an e with acute
                // accent.
                int len = cp < 0x80 ? 1 : (cp >> 5) == 6 ? 2 : (cp >> 4) == 14 ? 3 : 4;
                if (len == 2 && p[1]) cp = ((cp & 0x1F) << 6) | (p[1] & 0x3F);
                else if (len > 2) cp = 0x100;  // beyond Latin-1: not typed
                inputChar(w, cp);
                // Stops at the terminating null, so a character cut short at the end of the text
                // does not lead past it.
                for (int i = 0; i < len && *p; ++i) ++p;
            }
            return;
        }
        case SDL_WINDOWEVENT: windowEvent(e.window); return;
        case SDL_QUIT:
            // Asks just the first visible top-level window to close, then stops.
            for (HWND h : core().topLevels)
                if (Window* w = windowFromHandle(h)) {
                    if (w->visible) {
                        inputClose(w);
                        return;
                    }
                }
            return;
        default: return;
        }
    }

    void windowEvent(const SDL_WindowEvent& e) {
        Window* w = windowOfId(e.windowID);
        if (w == nullptr) return;
        switch (e.event) {
        case SDL_WINDOWEVENT_CLOSE: inputClose(w); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The surface may have been replaced or its contents lost, so a dirty box alone would
            // leave old pixels around it.
            nativeOf(*w)->needFull = true;
            markSurfaceDirty(w);
            break;
        case SDL_WINDOWEVENT_MOVED:
            // The reverse of placeNative, for a window moved by the user. Skipped in fullscreen,
            // where the new position is the display's corner and would overwrite the place to
            // return to.
            if (!nativeOf(*w)->fullscreen) {
                w->x = (e.data1 - desktop.x) / scale;
                w->y = (e.data2 - desktop.y) / scale;
                ++core().geometryGeneration;
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // A window disabled under a modal dialog hands the focus to the active window.
            if (!w->enabled) {
                Window* a = windowFromHandle(GetActiveWindow());
                if (a != nullptr && a != w && a->native) SDL_RaiseWindow(nativeOf(*a)->window);
            } else if (core().active != w->hwnd) {
                SetActiveWindow(w->hwnd);
            }
            break;
        case SDL_WINDOWEVENT_LEAVE: break;
        default: break;
        }
    }

    // Events set aside by hold are older than those in SDL's queue, so they are handled first, in
    // the order they came.
    void pollInput() override {
        while (!held.empty()) {
            SDL_Event e = held.front();
            held.pop_front();
            handle(e);
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
    }

    // Sleeps until an event, the deadline or the next audio work, whichever is first, and handles
    // at most one event; pollInput takes the rest. It may return early with nothing done, so the
    // caller must check its deadline again.
    void wait(bool hasDeadline, DWORD deadline) override {
        SDL_Event e;
        int timeout = -1;
        if (hasDeadline) {
            // The signed difference stays right when the clock wraps: a deadline of 5 seen at
            // 0xFFFFFFFB is 10 ms away, not long past.
            int32_t left = (int32_t)(deadline - now());
            if (left <= 0) return;
            timeout = left;
        }
        int audio = audioBeforeWait();
        // A negative audio result sets no limit; otherwise the shorter time wins. With 200 ms to
        // the deadline and audio due in 20, the sleep is 20.
        if (audio >= 0 && (timeout < 0 || audio < timeout)) timeout = audio;
        bool got = timeout < 0 ? SDL_WaitEvent(&e) != 0 : SDL_WaitEventTimeout(&e, timeout) != 0;
        if (got) handle(e);
    }

    // Blocks for the whole of ms, however many events arrive. Audio is served on each round, so
    // the wait is cut into slices no longer than audioBeforeWait allows. Input goes to held, for
    // pollInput to handle afterwards.
    void hold(DWORD ms) override {
        audioBeforeWait();  // a device asked for opens first, so that a held sound is heard whole
        DWORD end = now() + ms;
        for (;;) {
            int32_t left = (int32_t)(end - now());
            if (left <= 0) return;
            int audio = audioBeforeWait();
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, audio >= 0 && audio < left ? audio : left)) {
                // The expose of a window must still be honoured while holding; input waits.
                if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    if (Window* w = windowOfId(e.window.windowID)) {
                        nativeOf(*w)->needFull = true;
                        // Drawn directly, since the program is not running its own painting while
                        // it is held.
                        present(*w);
                    }
                } else {
                    held.push_back(e);
                }
            }
        }
    }

    // ---- The pointer.

    SDL_Cursor* makeCursor(HCURSOR h) {
        auto key = std::make_pair(h, scale);
        auto it = cursors.find(key);
        if (it != cursors.end()) return it->second;
        const CursorInfo* info = cursorInfo(h);
        SDL_Cursor* c = nullptr;
        if (info != nullptr && info->systemId != 0) {
            SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
            if (info->systemId == 32513) id = SDL_SYSTEM_CURSOR_IBEAM;
            else if (info->systemId == 32514) id = SDL_SYSTEM_CURSOR_WAIT;
            else if (info->systemId == 32515) id = SDL_SYSTEM_CURSOR_CROSSHAIR;
            c = SDL_CreateSystemCursor(id);
        } else if (info != nullptr) {
            const Surface& s = info->image;
            SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, s.width * scale, s.height * scale, 32,
                                                              SDL_PIXELFORMAT_ARGB8888);
            if (img != nullptr) {
                SDL_LockSurface(img);
                for (int y = 0; y < img->h; ++y) {
                    uint32_t* row = (uint32_t*)((uint8_t*)img->pixels + (size_t)y * img->pitch);
                    for (int x = 0; x < img->w; ++x) {
                        // Each source pixel covers scale x scale pixels: at scale 2, columns 6 and
                        // 7 both read source column 3. The hot spot below is multiplied the same
                        // way to stay on its pixel.
                        uint8_t i = s.pixels[(size_t)(y / scale) * s.width + x / scale];
                        row[x] = i == PAL_MAGENTA ? 0 : paletteArgb(i);
                    }
                }
                SDL_UnlockSurface(img);
                c = SDL_CreateColorCursor(img, info->hotX * scale, info->hotY * scale);
                SDL_FreeSurface(img);
            }
        }
        // A null result is stored too, so a cursor that failed is not tried again at this scale.
        cursors[key] = c;
        return c;
    }

    void cursorChanged() override {
        CoreState& cs = core();
        if (!cursorVisible()) {
            SDL_ShowCursor(SDL_DISABLE);
            return;
        }
        SDL_Cursor* c = makeCursor(cs.cursor);
        if (c != nullptr && c != shownCursor) {
            SDL_SetCursor(c);
            shownCursor = c;
        }
        SDL_ShowCursor(SDL_ENABLE);
    }

    Window* windowAtScreen(POINT p) {
        CoreState& cs = core();
        // Searched from the end of topLevels, so where windows overlap the later one wins. The
        // point is in framebuffer pixels, and a window's right and bottom edges lie outside it.
        for (auto it = cs.topLevels.rbegin(); it != cs.topLevels.rend(); ++it) {
            Window* w = windowFromHandle(*it);
            if (w != nullptr && w->visible && w->native && p.x >= w->x && p.x < w->x + w->width &&
                p.y >= w->y && p.y < w->y + w->height)
                return w;
        }
        return nullptr;
    }

    void cursorWarped() override {
        POINT p = core().cursorPos;
        Window* w = windowAtScreen(p);
        if (w == nullptr) return;
        int nx, ny;
        // First from the screen to the window's own pixels, then to native points, so the offset
        // of a fullscreen viewport is counted in.
        fromFramebuffer(*w, p.x - w->x, p.y - w->y, &nx, &ny);
        SDL_WarpMouseInWindow(nativeOf(*w)->window, nx, ny);
    }

    void cursorClipped() override {
        CoreState& cs = core();
        // SDL keeps the limit per window, so the old one is lifted everywhere before a new one is
        // set, perhaps on another window.
        for (HWND h : cs.topLevels) {
            Window* w = windowFromHandle(h);
            if (w != nullptr && w->native) SDL_SetWindowMouseRect(nativeOf(*w)->window, nullptr);
        }
        if (!cs.cursorClip) return;
        const RECT& r = cs.cursorClipRect;
        // The window under the top left corner of the clip gets the limit; if there is none, the
        // pointer stays free.
        Window* w = windowAtScreen(POINT{r.left, r.top});
        if (w == nullptr) return;
        int x0, y0, x1, y1;
        fromFramebuffer(*w, r.left - w->x, r.top - w->y, &x0, &y0);
        fromFramebuffer(*w, r.right - w->x, r.bottom - w->y, &x1, &y1);
        // Both corners carry the same half-pixel shift, so it cancels in the size: 10 to 110 at f
        // = 2 gives 21 to 221, 200 wide. The size is at least 1, even for an empty clip.
        SDL_Rect nr{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
        SDL_SetWindowMouseRect(nativeOf(*w)->window, &nr);
    }
};

}  // namespace

std::unique_ptr<Backend> makeSdlBackend() {
    auto b = std::make_unique<SdlBackend>();
    // A backend whose SDL did not start is thrown away here, so the caller gets either a working
    // one or null.
    if (!b->start()) return nullptr;
    return b;
}
