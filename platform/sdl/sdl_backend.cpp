// The SDL2 backend: ONE native window showing the layer's composed screen, scaled by a whole
// number with nearest-neighbour sampling (letterboxed at the largest whole scale in fullscreen),
// only the changed rectangles scaled and sent; the pointer mapped back to screen pixels by one
// function; waiting in SDL_WaitEventTimeout; the remembered settings (scale, fullscreen, mute);
// and the backend's own keys that never reach the program: Alt+Enter and F11 fullscreen,
// Ctrl+Plus and Ctrl+Minus the scale, Ctrl+M mute. QUBERON_SCALE=n fixes the scale; QUBERON_TRACE
// prints input events, the layer's windows, the program's trace lines and every present to stderr
// (QUBERON_TRACE=windows only the windows, "window: shown "NAME"" and "window: gone "NAME"", a dialog
// named by its template, and the trace lines: "clock: ...", "menu: ...", "office: ...").
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>

#include "platform/audio_mixer.h"
#include "platform/internal/core_state.h"
#include "platform/mmsystem.h"
#include "platform/resource.h"
#include "platform/settings.h"
#include "platform/start_options.h"
#include "platform/sdl/sdl_present.h"
#include "platform/sdl/x11_desktop.h"

namespace {

const char* const PROGRAM_TITLE = "Quberon";  // the native window's title before the main window
const char* const WINDOW_CLASS = "quberon";   // what a desktop file matches
constexpr int TITLE_BAR_ALLOWANCE = 32;       // room kept for the desktop's title bar
// The default scale leaves room for the window's frame and the desktop's panels, which the usable
// area does not always leave out (Wayland reports the whole screen): the window takes at most
// nine tenths of the usable height and leaves some pixels of its width.
constexpr int DEFAULT_HEIGHT_TENTHS = 9;
constexpr int FRAME_SIDES_ALLOWANCE = 16;

// Set when the process ends (exit runs it before the backend is destroyed). Ending may come from
// inside Xlib, when the display is lost; touching SDL's windows then would wait for ever.
bool processEnding = false;
void noteProcessEnding() { processEnding = true; }

uint32_t paletteArgb(int i) {
    const uint8_t* c = PALETTE_RGB[i & 15];
    return 0xFF000000u | ((uint32_t)c[0] << 16) | ((uint32_t)c[1] << 8) | c[2];
}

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
    SDL_Window* window = nullptr;
    bool windowShownOnce = false;
    bool fullscreen = false;
    bool needFull = true;       // the whole window surface must be drawn again
    int scale = 1;              // the windowed scale
    int mostScale = 1;          // the largest windowed scale that fits the display (0: none does)
    SDL_Rect usable{0, 0, 640, 480};
    SDL_Point windowedAt{0, 0};  // where the windowed window was before fullscreen
    bool windowedAtKnown = false;
    bool fullscreenByHand = false;  // laid over the display without the desktop's help
    bool fullscreenToRemember = false;  // the player's toggle, until the window shows it
    DWORD fullscreenAskedAt = 0;
    int restoreTries = 0;           // moves left to put the window back after fullscreen
    DisplaySettings settings;    // in force for this run: the file's, then the command line's
    std::string settingsFile;
    bool altUsedByBackend = false;
    bool textOfBackendKey = false;  // the text SDL makes of a key the backend kept ("+" of Ctrl+Plus)
    bool trace = false;          // QUBERON_TRACE: input events, windows and presents
    bool traceWindows = false;   // QUBERON_TRACE=windows: only the windows
    std::deque<SDL_Event> held;  // events that arrived while the program held
    std::map<std::pair<HCURSOR, int>, SDL_Cursor*> cursors;
    SDL_Cursor* shownCursor = nullptr;
    Presenter presenter;         // the way the screen reaches the window (sdl_present.h)

    ~SdlBackend() override {
        if (processEnding) return;  // the process takes its windows with it
        for (auto& [key, c] : cursors)
            if (c != nullptr) SDL_FreeCursor(c);
        presenter.close();
        if (window != nullptr) SDL_DestroyWindow(window);
    }

    bool start() {
        static const bool noted = (std::atexit(noteProcessEnding), true);
        (void)noted;
        // Frames go straight into the window's own framebuffer (shared memory on X11), and only the
        // parts that changed are sent.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        SDL_SetHint(SDL_HINT_APP_NAME, PROGRAM_TITLE);
        // The window class on X11 and the application id on Wayland.
        setenv("SDL_VIDEO_X11_WMCLASS", WINDOW_CLASS, 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", WINDOW_CLASS, 0);
        // A signal ends the program as it would any other; it is not a click on a close button.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (const char* t = getenv("QUBERON_TRACE")) {
            traceWindows = true;
            trace = strcmp(t, "windows") != 0;
        }
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
            fprintf(stderr, "quberon: SDL cannot start: %s\n", SDL_GetError());
            return false;
        }
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0 && SDL_GetDisplayBounds(0, &usable) != 0)
            usable = SDL_Rect{0, 0, 640, 480};
        mostScale = std::min(usable.w / SCREEN_WIDTH, (usable.h - TITLE_BAR_ALLOWANCE) / SCREEN_HEIGHT);
        if (mostScale < 1 && usable.w >= SCREEN_WIDTH && usable.h >= SCREEN_HEIGHT) mostScale = 1;
        settingsFile = settingsPath();
        settings = loadSettings(settingsFile);
        if (!settingsFile.empty()) {
            FILE* existing = fopen(settingsFile.c_str(), "r");
            setFirstRunEver(existing == nullptr);
            if (existing) fclose(existing);
        }
        const StartOptions& options = startOptions();
        if (options.scale) settings.scale = *options.scale;
        if (options.fullscreen) settings.fullscreen = *options.fullscreen;
        if (options.mute) settings.mute = true;
        const int roomyScale = std::min((usable.w - FRAME_SIDES_ALLOWANCE) / SCREEN_WIDTH,
                                        usable.h * DEFAULT_HEIGHT_TENTHS / 10 / SCREEN_HEIGHT);
        scale = std::clamp(settings.scale > 0 ? settings.scale : roomyScale, 1, std::max(1, mostScale));
        // QUBERON_SCALE fixes the scale whatever the display (tests, measurements).
        if (const char* env = getenv("QUBERON_SCALE")) {
            scale = std::clamp(atoi(env), 1, 8);
            mostScale = std::max(mostScale, scale);
        }
        setSoundMuted(settings.mute);
        EnableHints(settings.hints);
        SDL_StartTextInput();
        return openWindow();
    }

    bool openWindow() {
        SDL_Point size = windowedSize();
        // Centred in the usable area, its title bar inside it (where the desktop lets a program
        // place its window at all).
        const int x = usable.x + std::max(0, (usable.w - size.x) / 2);
        const int y = usable.y + std::max(TITLE_BAR_ALLOWANCE, (usable.h - size.y) / 2);
        window = SDL_CreateWindow(PROGRAM_TITLE, x, y, size.x, size.y, SDL_WINDOW_HIDDEN);
        if (window == nullptr) {
            fprintf(stderr, "quberon: cannot open a window: %s\n", SDL_GetError());
            return false;
        }
        std::string why;
        if (!presenter.open(window, &why)) {
            fprintf(stderr, "quberon: cannot show the game in a window on the \"%s\" video driver: %s\n",
                    SDL_GetCurrentVideoDriver(), why.c_str());
            return false;
        }
        if (traceWindows) fprintf(stderr, "video: the picture goes through the %s\n", presenter.way().c_str());
        return true;
    }

    // The windowed size: the screen at the scale, or shrunk to the display when even scale 1 is
    // larger than it.
    SDL_Point windowedSize() const {
        if (mostScale >= 1) return SDL_Point{SCREEN_WIDTH * scale, SCREEN_HEIGHT * scale};
        int h = std::max(1, usable.h - TITLE_BAR_ALLOWANCE);
        int w = usable.w;
        if ((long)w * SCREEN_HEIGHT > (long)h * SCREEN_WIDTH) w = h * SCREEN_WIDTH / SCREEN_HEIGHT;
        else h = w * SCREEN_HEIGHT / SCREEN_WIDTH;
        return SDL_Point{std::max(1, w), std::max(1, h)};
    }

    BackendKind kind() const override { return BackendKind::SDL; }
    DWORD now() override { return SDL_GetTicks(); }

    // Writes the settings file with the one choice the player just made; what the command line
    // set for this run alone stays out of it.
    void remember(void (*change)(DisplaySettings&, const SdlBackend&)) {
        DisplaySettings saved = loadSettings(settingsFile);
        change(saved, *this);
        saveSettings(settingsFile, saved);
    }

    // ---- The screen in the native window.

    Viewport viewport() const {
        Viewport v;
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        int s = std::min(ww / SCREEN_WIDTH, wh / SCREEN_HEIGHT);
        if (!fullscreen && s >= scale) s = scale;
        if (s >= 1) {
            v.scale = s;
            v.r = SDL_Rect{(ww - SCREEN_WIDTH * s) / 2, (wh - SCREEN_HEIGHT * s) / 2, SCREEN_WIDTH * s,
                           SCREEN_HEIGHT * s};
            return v;
        }
        // Smaller than the screen: shrunk to fit, keeping the shape.
        v.scale = 0;
        int w = ww, h = wh;
        if ((long)w * SCREEN_HEIGHT > (long)h * SCREEN_WIDTH) w = h * SCREEN_WIDTH / SCREEN_HEIGHT;
        else h = w * SCREEN_HEIGHT / SCREEN_WIDTH;
        v.r = SDL_Rect{(ww - w) / 2, (wh - h) / 2, std::max(1, w), std::max(1, h)};
        return v;
    }

    // The one mapping from native window points to screen pixels, for every mouse path.
    void toScreen(int nx, int ny, int* x, int* y) const {
        Viewport v = viewport();
        long dx = nx - v.r.x, dy = ny - v.r.y;
        auto down = [](long a, long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
        *x = (int)down(dx * SCREEN_WIDTH, v.r.w);
        *y = (int)down(dy * SCREEN_HEIGHT, v.r.h);
    }

    void fromScreen(int x, int y, int* nx, int* ny) const {
        Viewport v = viewport();
        *nx = v.r.x + (int)(((long)x * 2 + 1) * v.r.w / (2L * SCREEN_WIDTH));
        *ny = v.r.y + (int)(((long)y * 2 + 1) * v.r.h / (2L * SCREEN_HEIGHT));
    }

    void setIcon() {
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
                row[x] = i == PAL_MAGENTA ? 0 : paletteArgb(i);
            }
        }
        SDL_UnlockSurface(img);
        SDL_SetWindowIcon(window, img);
        SDL_FreeSurface(img);
    }

    void updateTitle() {
        Window* main = desktopWindow();
        SDL_SetWindowTitle(window, main != nullptr ? main->title.c_str() : PROGRAM_TITLE);
    }

    static const char* nameOf(const Window& w) {
        return !w.templateName.empty() ? w.templateName.c_str() : w.title.c_str();
    }

    void traceLine(const char* text) override {
        if (trace) fprintf(stderr, "%s at %u ms\n", text, SDL_GetTicks());
        else if (traceWindows) fprintf(stderr, "%s\n", text);
    }

    void windowCreated(Window&) override { updateTitle(); }
    void windowDestroyed(Window& w) override {
        if (traceWindows && w.visible) fprintf(stderr, "window: gone \"%s\"\n", nameOf(w));
        updateTitle();
    }
    void windowTitled(Window& w) override {
        if (&w == desktopWindow()) updateTitle();
    }

    // The native window appears with the first window of the layer, with the keyboard focus.
    void windowShown(Window& w) override {
        if (traceWindows) fprintf(stderr, "window: %s \"%s\"\n", w.visible ? "shown" : "gone", nameOf(w));
        if (!w.visible || windowShownOnce) return;
        windowShownOnce = true;
        setIcon();  // the program's resources are known by now
        SDL_ShowWindow(window);
        SDL_RaiseWindow(window);
        SDL_SetWindowInputFocus(window);
        // Shown first, so that whether a window manager frames it is known.
        if (settings.fullscreen) {
            waitForFrame();
            setFullscreen(true);
        }
        needFull = true;
    }

    // A window manager frames a new window a moment after it is shown. Until then the window
    // looks unframed, as on bare X, and fullscreen would be laid out by hand inside the frame
    // that comes next. Waits until the frame is there, a quarter of a second at most (bare X);
    // what arrives meanwhile is handled after.
    void waitForFrame() {
        const DWORD end = now() + 250;
        while (!framedByDesktop()) {
            int32_t left = (int32_t)(end - now());
            if (left <= 0) return;
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, std::min<int32_t>(left, 10))) held.push_back(e);
        }
    }

    void presentScreen(const Surface& s, const std::vector<RECT>& changed) override {
        if (window == nullptr) return;
        bool whole = needFull;
        needFull = false;
        presenter.present(s, changed, viewport(), whole);
        // A window manager may mark the window fullscreen a moment after its new size came.
        if (fullscreenToRemember) rememberFullscreenInEffect();
        if (trace) {
            fprintf(stderr, "present:");
            if (whole) fprintf(stderr, " whole window");
            else
                for (const RECT& r : changed) fprintf(stderr, " %d,%d-%d,%d", r.left, r.top, r.right, r.bottom);
            fprintf(stderr, " at %u ms\n", SDL_GetTicks());
        }
    }

    void redrawAll() {
        needFull = true;
        damageScreen(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    }

    // ---- Keys of the backend itself.

    bool backendKey(const SDL_KeyboardEvent& k) {
        SDL_Keymod mod = (SDL_Keymod)k.keysym.mod;
        SDL_Keycode code = k.keysym.sym;
        bool alt = (mod & KMOD_ALT) != 0, ctrl = (mod & KMOD_CTRL) != 0;
        bool fullscreenKey = (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER)) || code == SDLK_F11;
        bool plus = ctrl && (code == SDLK_PLUS || code == SDLK_EQUALS || code == SDLK_KP_PLUS);
        bool minus = ctrl && (code == SDLK_MINUS || code == SDLK_KP_MINUS);
        bool mute = ctrl && !alt && code == SDLK_m;
        // An Alt released after Alt+Enter must not look like an Alt tap, which opens the menu bar.
        if (k.type == SDL_KEYUP && code == SDLK_LALT && altUsedByBackend) {
            altUsedByBackend = false;
            inputKeyStateOnly(VK_MENU, false);
            return true;
        }
        if (!fullscreenKey && !plus && !minus && !mute) return false;
        if (alt) altUsedByBackend = true;
        if (k.type != SDL_KEYDOWN || k.repeat) return true;
        if (fullscreenKey) {
            setFullscreen(!fullscreen);
            fullscreenAskedAt = now();
            fullscreenToRemember = true;
            rememberFullscreenInEffect();
        }
        if (plus) changeScale(+1);
        if (minus) changeScale(-1);
        if (mute) {
            setSoundMuted(!soundMuted());
            remember([](DisplaySettings& s, const SdlBackend&) { s.mute = soundMuted(); });
        }
        return true;
    }

    // Whether a window manager frames the window. Without one (bare X) nobody carries out a
    // fullscreen request, so the window is laid over the display by hand.
    bool framedByDesktop() const {
        int top = 0, left = 0, bottom = 0, right = 0;
        if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return true;  // unknown
        return top != 0 || left != 0 || bottom != 0 || right != 0;
    }

    // Whether the desktop carries out fullscreen requests: always on Wayland; on X11 when a window
    // manager runs that lists _NET_WM_STATE_FULLSCREEN among what it supports (framed or not: a
    // tiling one draws no frame). On a bare X server nobody does.
    bool desktopDoesFullscreen() const { return x11WindowManagerDoesFullscreen(window) != Answer::NO; }

    // Whether the window shows fullscreen now: on X11 as its _NET_WM_STATE says, elsewhere when it
    // covers its display.
    bool shownFullscreen() const {
        if (fullscreenByHand) return true;
        Answer x11 = x11WindowIsFullscreen(window);
        if (x11 != Answer::UNKNOWN) return x11 == Answer::YES;
        SDL_Rect display{0, 0, 0, 0};
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display) != 0) return fullscreen;
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        return w >= display.w && h >= display.h;
    }

    // A toggle of the player's is remembered once the window shows it, not when it is asked for
    // (a window manager may refuse), looked at whenever the window changes, for a few seconds.
    void rememberFullscreenInEffect() {
        if (!fullscreenToRemember) return;
        if (now() - fullscreenAskedAt > 5000) {
            fullscreenToRemember = false;
            return;
        }
        if (shownFullscreen() != fullscreen) return;
        fullscreenToRemember = false;
        remember([](DisplaySettings& s, const SdlBackend& b) { s.fullscreen = b.fullscreen; });
    }

    void setFullscreen(bool on) {
        if (on == fullscreen) return;
        if (on) {
            SDL_GetWindowPosition(window, &windowedAt.x, &windowedAt.y);
            windowedAtKnown = windowShownOnce;
            fullscreenByHand = windowShownOnce && !desktopDoesFullscreen();
        }
        fullscreen = on;
        if (fullscreenByHand) {
            SDL_Rect display{0, 0, 640, 480};
            SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display);
            SDL_Point size = on ? SDL_Point{display.w, display.h} : windowedSize();
            SDL_SetWindowSize(window, size.x, size.y);
            SDL_SetWindowPosition(window, on ? display.x : windowedAt.x, on ? display.y : windowedAt.y);
            if (!on) fullscreenByHand = false;
        } else {
            SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            if (!on) {
                SDL_Point size = windowedSize();
                SDL_SetWindowSize(window, size.x, size.y);
                // The desktop puts the window back itself, its frame a moment later; where it
                // went is checked once the frame is back (see restorePosition).
                restoreTries = windowedAtKnown ? 3 : 0;
            }
        }
        redrawAll();
        cursorChanged();
    }

    // After fullscreen the window goes back where it was. Moving it while the desktop's frame is
    // not back yet would place it by the frame's old size (a title bar lower each round trip).
    void restorePosition() {
        int x = 0, y = 0;
        SDL_GetWindowPosition(window, &x, &y);
        if (x == windowedAt.x && y == windowedAt.y) {
            restoreTries = 0;
            return;
        }
        if (!framedByDesktop()) return;
        --restoreTries;
        SDL_SetWindowPosition(window, windowedAt.x, windowedAt.y);
    }

    // The desktop's usable area around the window's display, and the frame the desktop puts around
    // the window (none known: none).
    SDL_Rect usableAround() const {
        SDL_Rect area = usable;
        int display = SDL_GetWindowDisplayIndex(window);
        if (display >= 0 && SDL_GetDisplayUsableBounds(display, &area) != 0) area = usable;
        return area;
    }
    struct Frame {
        int top = 0, left = 0, bottom = 0, right = 0;
    };
    Frame frame() const {
        Frame f;
        if (SDL_GetWindowBordersSize(window, &f.top, &f.left, &f.bottom, &f.right) != 0) f = Frame{};
        return f;
    }

    // The largest whole scale whose window, frame included, fits the usable area (at least 1).
    int largestFittingScale() const {
        SDL_Rect area = usableAround();
        Frame f = frame();
        int s = std::min((area.w - f.left - f.right) / SCREEN_WIDTH, (area.h - f.top - f.bottom) / SCREEN_HEIGHT);
        return std::max(1, s);
    }

    // Gives the window a new size around the centre it had, moved back into the usable area where
    // it would run off it (its top left first when it is larger than the area).
    void resizeAroundCentre(SDL_Point size) {
        int x = 0, y = 0, w = 0, h = 0;
        SDL_GetWindowPosition(window, &x, &y);
        SDL_GetWindowSize(window, &w, &h);
        SDL_Rect area = usableAround();
        Frame f = frame();
        int nx = x + w / 2 - size.x / 2, ny = y + h / 2 - size.y / 2;
        nx = std::max(std::min(nx, area.x + area.w - f.right - size.x), area.x + f.left);
        ny = std::max(std::min(ny, area.y + area.h - f.bottom - size.y), area.y + f.top);
        SDL_SetWindowSize(window, size.x, size.y);
        SDL_SetWindowPosition(window, nx, ny);
    }

    // Ctrl+Plus grows the window up to the largest scale that fits the usable area, never beyond;
    // Ctrl+Minus shrinks it down to 1. The window keeps its centre.
    void changeScale(int delta) {
        int next = std::clamp(scale + delta, 1, std::max(1, mostScale));
        if (delta > 0) next = std::min(next, std::max(scale, largestFittingScale()));
        if (next == scale) return;
        scale = next;
        remember([](DisplaySettings& s, const SdlBackend& b) { s.scale = b.scale; });
        if (fullscreen) return;  // fullscreen keeps the largest scale; the window gets it back
        resizeAroundCentre(windowedSize());
        redrawAll();
        cursorChanged();
    }

    // ---- Events.

    void traceEvent(const SDL_Event& e) {
        if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP)
            fprintf(stderr, "input: key %s %d at %u ms\n", e.type == SDL_KEYDOWN ? "down" : "up", (int)e.key.keysym.sym,
                    SDL_GetTicks());
        else if (e.type == SDL_TEXTINPUT)
            fprintf(stderr, "input: text \"%s\"\n", e.text.text);
        else if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)
            fprintf(stderr, "input: button %s at %d,%d at %u ms\n", e.type == SDL_MOUSEBUTTONDOWN ? "down" : "up",
                    e.button.x, e.button.y, SDL_GetTicks());
        else if (e.type == SDL_WINDOWEVENT)
            fprintf(stderr, "input: window event %d\n", e.window.event);
    }

    // The top-level window under a screen point, else the topmost visible one (which then gets
    // the point outside itself: it matters only to a capture or a move).
    Window* windowAtScreen(POINT p) {
        CoreState& cs = core();
        Window* topmost = nullptr;
        for (auto it = cs.topLevels.rbegin(); it != cs.topLevels.rend(); ++it) {
            Window* w = windowFromHandle(*it);
            if (w == nullptr || !w->visible) continue;
            if (topmost == nullptr) topmost = w;
            if (p.x >= w->x && p.x < w->x + w->width && p.y >= w->y && p.y < w->y + w->height) return w;
        }
        return topmost;
    }

    void pointer(int nx, int ny, int button, bool down, bool move) {
        int x, y;
        toScreen(nx, ny, &x, &y);
        Window* w = windowAtScreen(POINT{(int16_t)x, (int16_t)y});
        if (w == nullptr) return;
        if (move) inputMouseMove(w, x - w->x, y - w->y);
        else inputMouseButton(w, x - w->x, y - w->y, button, down);
    }

    Window* keyWindow() {
        Window* a = windowFromHandle(core().active);
        return a != nullptr ? a : windowAtScreen(POINT{0, 0});
    }

    // The desktop asks the program to end: the main window decides; before it exists the
    // program ends at once.
    void closeRequested() {
        if (inputCloseRequest()) return;
        SDL_Quit();
        std::exit(0);
    }

    void handle(const SDL_Event& e) {
        if (trace) traceEvent(e);
        switch (e.type) {
        case SDL_MOUSEMOTION: pointer(e.motion.x, e.motion.y, 0, false, true); return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) return;
            pointer(e.button.x, e.button.y, e.button.button == SDL_BUTTON_LEFT ? 0 : 1,
                    e.type == SDL_MOUSEBUTTONDOWN, false);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A key the backend keeps is kept whole: its press, its release and the text it types.
            if (backendKey(e.key)) {
                if (e.type == SDL_KEYDOWN) textOfBackendKey = true;
                return;
            }
            if (e.type == SDL_KEYDOWN) textOfBackendKey = false;
            UINT vk = vkFromKeycode(e.key.keysym.sym);
            if (vk != 0) inputKey(keyWindow(), vk, e.type == SDL_KEYDOWN);
            return;
        }
        case SDL_TEXTINPUT: {
            if (textOfBackendKey) return;
            const unsigned char* p = (const unsigned char*)e.text.text;
            while (*p) {
                unsigned cp = *p;
                int len = cp < 0x80 ? 1 : (cp >> 5) == 6 ? 2 : (cp >> 4) == 14 ? 3 : 4;
                if (len == 2 && p[1]) cp = ((cp & 0x1F) << 6) | (p[1] & 0x3F);
                else if (len > 2) cp = 0x100;  // beyond Latin-1: not typed
                inputChar(keyWindow(), cp);
                for (int i = 0; i < len && *p; ++i) ++p;
            }
            return;
        }
        case SDL_WINDOWEVENT: windowEvent(e.window); return;
        case SDL_QUIT: closeRequested(); return;
        default: return;
        }
    }

    // A release the desktop kept from the window (the focus went elsewhere during a press) would
    // leave the layer holding a button that is up: when the focus or the pointer comes and goes,
    // a button the layer holds but the pointer's real state has up is released where the pointer is.
    void releaseLostButtons() {
        CoreState& cs = core();
        if (!cs.keyDown[VK_LBUTTON] && !cs.keyDown[VK_RBUTTON]) return;
        Uint32 real = SDL_GetGlobalMouseState(nullptr, nullptr);
        int nx = 0, ny = 0;
        SDL_GetMouseState(&nx, &ny);
        if (cs.keyDown[VK_LBUTTON] && !(real & SDL_BUTTON_LMASK)) pointer(nx, ny, 0, false, false);
        if (cs.keyDown[VK_RBUTTON] && !(real & SDL_BUTTON_RMASK)) pointer(nx, ny, 1, false, false);
    }

    void windowEvent(const SDL_WindowEvent& e) {
        switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_ENTER:
        case SDL_WINDOWEVENT_LEAVE: releaseLostButtons(); break;
        case SDL_WINDOWEVENT_CLOSE: closeRequested(); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            redrawAll();
            if (restoreTries > 0 && !fullscreen) restorePosition();
            rememberFullscreenInEffect();
            break;
        case SDL_WINDOWEVENT_MOVED:
            if (restoreTries > 0 && !fullscreen) restorePosition();
            rememberFullscreenInEffect();
            break;
        default: break;
        }
    }

    void pollInput() override {
        while (!held.empty()) {
            SDL_Event e = held.front();
            held.pop_front();
            handle(e);
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
    }

    void wait(bool hasDeadline, DWORD deadline) override {
        SDL_Event e;
        int timeout = -1;
        if (hasDeadline) {
            int32_t left = (int32_t)(deadline - now());
            if (left <= 0) return;
            timeout = left;
        }
        int audio = audioBeforeWait();
        if (audio >= 0 && (timeout < 0 || audio < timeout)) timeout = audio;
        bool got = timeout < 0 ? SDL_WaitEvent(&e) != 0 : SDL_WaitEventTimeout(&e, timeout) != 0;
        if (got) handle(e);
    }

    void hold(DWORD ms) override {
        audioBeforeWait();  // a device asked for opens first, so that a held sound is heard whole
        DWORD end = now() + ms;
        for (;;) {
            int32_t left = (int32_t)(end - now());
            if (left <= 0) return;
            int audio = audioBeforeWait();
            SDL_Event e;
            if (!SDL_WaitEventTimeout(&e, audio >= 0 && audio < left ? audio : left)) continue;
            // The window must still be drawn again when the desktop asks while holding; input waits.
            if (e.type == SDL_WINDOWEVENT &&
                (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
                redrawAll();
                ::presentScreen();
            } else {
                held.push_back(e);
            }
        }
    }

    // ---- The pointer.

    SDL_Cursor* makeCursor(HCURSOR h) {
        Viewport v = viewport();
        int f = std::max(1, v.scale);
        auto key = std::make_pair(h, f);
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
            SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, s.width * f, s.height * f, 32,
                                                              SDL_PIXELFORMAT_ARGB8888);
            if (img != nullptr) {
                SDL_LockSurface(img);
                for (int y = 0; y < img->h; ++y) {
                    uint32_t* row = (uint32_t*)((uint8_t*)img->pixels + (size_t)y * img->pitch);
                    for (int x = 0; x < img->w; ++x) {
                        uint8_t i = s.pixels[(size_t)(y / f) * s.width + x / f];
                        row[x] = i == PAL_MAGENTA ? 0 : paletteArgb(i);
                    }
                }
                SDL_UnlockSurface(img);
                c = SDL_CreateColorCursor(img, info->hotX * f, info->hotY * f);
                SDL_FreeSurface(img);
            }
        }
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

    void cursorWarped() override {
        POINT p = core().cursorPos;
        int nx, ny;
        fromScreen(p.x, p.y, &nx, &ny);
        SDL_WarpMouseInWindow(window, nx, ny);
    }

    void cursorClipped() override {
        CoreState& cs = core();
        if (!cs.cursorClip) {
            SDL_SetWindowMouseRect(window, nullptr);
            return;
        }
        const RECT& r = cs.cursorClipRect;
        int x0, y0, x1, y1;
        fromScreen(r.left, r.top, &x0, &y0);
        fromScreen(r.right, r.bottom, &x1, &y1);
        SDL_Rect nr{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
        SDL_SetWindowMouseRect(window, &nr);
    }
};

}  // namespace

std::unique_ptr<Backend> makeSdlBackend() {
    auto b = std::make_unique<SdlBackend>();
    if (!b->start()) return nullptr;
    return b;
}
