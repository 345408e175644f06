/*
 * Asks the X server about fullscreen by reading window manager properties from the root window and
 * the native window. Both questions get the display and window id from x11Of, fetch lists with
 * property, which gives an empty list for whatever cannot be read, and look for an atom by name
 * with holds. A build without QUBERON_X11 has only two stubs that answer UNKNOWN.
 */
#include "platform/sdl/x11_desktop.h"

#include <SDL_syswm.h>

#include <vector>

#ifdef QUBERON_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

bool xFailed = false;
int noteFailure(Display*, XErrorEvent*) {
    xFailed = true;
    return 0;
}

// The window's X display and id, when it is on X11.
bool x11Of(SDL_Window* window, Display** display, ::Window* id) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    *display = info.info.x11.display;
    *id = info.info.x11.window;
    return true;
}

// The values of property `name` (32-bit items: atoms or window ids) of window `w`. A window that
// has gone (a window manager that ended) is an error X reports later: it is caught, not fatal.
std::vector<unsigned long> property(Display* d, ::Window w, const char* name, Atom type) {
    std::vector<unsigned long> values;
    Atom atom = XInternAtom(d, name, True);
    if (atom == None) return values;
    // Flushes out errors of earlier requests to the handler they belong to. Without it they could
    // arrive under noteFailure and make a good answer look failed.
    XSync(d, False);
    xFailed = false;
    int (*before)(Display*, XErrorEvent*) = XSetErrorHandler(noteFailure);
    Atom gotType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    int status = XGetWindowProperty(d, w, atom, 0, 1024, False, type, &gotType, &format, &count, &after, &data);
    // An error still under way must arrive before the old handler returns, because Xlib's default
    // one ends the program.
    XSync(d, False);
    XSetErrorHandler(before);
    if (status == Success && !xFailed && data != nullptr && format == 32) {
        // Xlib returns 32-bit items as an array of long, 8 bytes each on 64-bit Linux, so they
        // must not be read as uint32_t.
        const unsigned long* items = reinterpret_cast<const unsigned long*>(data);
        values.assign(items, items + count);
    }
    if (data != nullptr) XFree(data);
    return values;
}

bool holds(const std::vector<unsigned long>& values, Display* d, const char* name) {
    // With True no atom is created: a name that nobody has interned cannot be in the list either.
    Atom atom = XInternAtom(d, name, True);
    if (atom == None) return false;
    for (unsigned long v : values)
        if (v == atom) return true;
    return false;
}

}  // namespace

Answer x11WindowManagerDoesFullscreen(SDL_Window* window) {
    Display* d = nullptr;
    ::Window w = 0;
    if (!x11Of(window, &d, &w)) return Answer::UNKNOWN;
    ::Window root = DefaultRootWindow(d);
    std::vector<unsigned long> check = property(d, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.empty()) return Answer::NO;
    std::vector<unsigned long> self = property(d, check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (self.empty() || self[0] != check[0]) return Answer::NO;  // left behind by one that ended
    return holds(property(d, root, "_NET_SUPPORTED", XA_ATOM), d, "_NET_WM_STATE_FULLSCREEN") ? Answer::YES
                                                                                             : Answer::NO;
}

Answer x11WindowIsFullscreen(SDL_Window* window) {
    Display* d = nullptr;
    ::Window w = 0;
    if (!x11Of(window, &d, &w)) return Answer::UNKNOWN;
    return holds(property(d, w, "_NET_WM_STATE", XA_ATOM), d, "_NET_WM_STATE_FULLSCREEN") ? Answer::YES : Answer::NO;
}

#else

Answer x11WindowManagerDoesFullscreen(SDL_Window*) { return Answer::UNKNOWN; }
Answer x11WindowIsFullscreen(SDL_Window*) { return Answer::UNKNOWN; }

#endif
