// Hover hints, one service for every window: a window answers, for a point of its client area,
// what the place under the pointer is; the layer shows the answer in a small box (black text on
// yellow, a one-pixel black frame, kept on the screen) once the pointer has rested there for
// HINT_DELAY_MS, and takes it away at any key, any click, or a move out of the place.
#pragma once

#include "platform/types.h"

constexpr DWORD HINT_DELAY_MS = 700;
constexpr int HINT_TEXT_SIZE = 256;

struct HintRequest {
    HWND child;                  // the control under the pointer, or the window itself
    POINT point;                 // client pixels of the window asked
    char text[HINT_TEXT_SIZE];   // the hint; '\n' breaks a line
    RECT area;                   // client pixels of the window asked: the place the hint is about
};
// Answers TRUE with `text` and `area` filled when the point has a hint. Called with the pointer
// at rest, so that figures in the text are those of the moment it shows.
using HintSource = BOOL (*)(HWND hwnd, HintRequest* request);

// The source of `hwnd`'s hints; a control without one is answered by its parent's. 0 removes it.
void SetHintSource(HWND hwnd, HintSource source);
// Hints shown at rest; while off, only ShowHintAt with `evenWhenOff` shows one.
void EnableHints(BOOL on);
BOOL HintsEnabled();
// EnableHints, and the choice kept in the settings file for the next run (by the real display
// only: tests and replays leave the player's settings alone).
void RememberHints(BOOL on);
// Shows `text` at once beside `point` (client pixels of hwnd), as a hint about `area` (client
// pixels; nullptr: the point alone), until the next key, click or move out of the area.
void ShowHintAt(HWND hwnd, POINT point, const RECT* area, LPCSTR text, BOOL evenWhenOff);
void HideHint();
// A note in the look of a memo (a title band over a white sheet) with its top left at `topLeft`
// (client pixels of hwnd), shown at once and kept until the next key or click, which still goes
// where it was meant to. Like a hint it is only pixels: it takes no input from anyone.
void ShowNoteAt(HWND hwnd, POINT topLeft, LPCSTR title, LPCSTR text);

// Whether this is the first run on this machine: the real display found no settings file when it
// started (never so on the test backend, unless a test says so).
BOOL FirstRunEver();
void setFirstRunEver(BOOL first);
// Writes the settings file as it stands, so that the next run is not the first.
void NoteFirstRunDone();

// What shows now, for tests: the text ("" when no hint shows) and its box in screen pixels.
const char* shownHintText();
RECT shownHintRect();
