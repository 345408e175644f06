// What the X server tells about the desktop around the native window: whether a window manager
// runs that carries out fullscreen requests, and whether the window is fullscreen now. Answers
// "unknown" on any other video driver (Wayland: the compositor always does fullscreen).
#pragma once

#include <SDL.h>

enum class Answer { NO, YES, UNKNOWN };

// A window manager runs (its _NET_SUPPORTING_WM_CHECK window is alive) and lists
// _NET_WM_STATE_FULLSCREEN in _NET_SUPPORTED.
Answer x11WindowManagerDoesFullscreen(SDL_Window* window);
// The window's _NET_WM_STATE holds _NET_WM_STATE_FULLSCREEN.
Answer x11WindowIsFullscreen(SDL_Window* window);
