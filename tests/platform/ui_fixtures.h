// Shared pieces of the dialog, control, menu and message-box tests: a sample dialog with every
// control kind, a recording dialog procedure, and helpers that find a control's pixels.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/win16.h"
#include "tests/support/expected_image.h"

// The sample dialog "UI_SAMPLE" and its control ids.
enum SampleId {
    ID_NAME_EDIT = 10,
    ID_CENTRE_TEXT = 11,
    ID_RIGHT_TEXT = 12,
    ID_GREY_RECT = 13,
    ID_WHITE_RECT = 14,
    ID_BLACK_FRAME = 15,
    ID_CHECK = 20,
    ID_RADIO1 = 21,
    ID_RADIO2 = 22,
    ID_AUTOCHECK = 23,
    ID_SCROLL = 30,
    ID_LIST = 40,
    ID_PICTURE = 50,
    ID_PICTURE_BUTTON = 51,
    ID_SHADE = 60
};
extern const char* const SAMPLE;        // "UI_SAMPLE"
extern const char* const SAMPLE_PLAIN;  // "UI_PLAIN": a system-font dialog of one bitmap static

struct Recorded {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// The procedure every test dialog runs: it records each message and hands it to `onMessage`
// when set; without one it answers TRUE for WM_INITDIALOG and ends the dialog on commands 1, 2.
struct Recorder {
    std::vector<Recorded> log;
    std::function<BOOL(HWND, UINT, WPARAM, LPARAM)> onMessage;
    HWND dialog = 0;
    std::vector<Recorded> of(UINT message) const;
    void clear() { log.clear(); }
};
Recorder& recorder();
BOOL recordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
FARPROC recordingProcInstance();

// Resets the layer and the recorder.
void resetUi();

// The centre of item `id` of the open dialog in the dialog's client pixels.
POINT itemCentre(HWND dialog, int id);
RECT itemRect(HWND dialog, int id);
// A click in the centre of item `id` of `dialog`, the window the layer knows as `target`; the
// press alone; each returns the point.
POINT clickItem(const char* target, HWND dialog, int id);
POINT pressItem(const char* target, HWND dialog, int id);


// Runs the sample dialog with `script` called when it opens; returns DialogBox's result.
int runSample(const std::function<void(HWND)>& script, HWND owner = 0,
              const char* name = nullptr);
