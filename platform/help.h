// The layer's help window: the list of the registered help pages beside a scrolling page of the
// chosen one, in the system's fonts, with parts of the program's own pictures where a page asks
// for them. The pages are data (HelpTopicResource); F1 in any dialog opens the page its template
// belongs to.
#pragma once

#include "platform/types.h"

// Runs the help window modally over `owner` at the named page; an unknown name (or nullptr)
// opens the first page. Returns when the player closes it (Escape, Enter, the Close button).
void showHelp(HWND owner, const char* topic);

// The page F1 opens in `hwnd`: its dialog template's page, or nullptr when it has none.
const char* helpTopicOfWindow(HWND hwnd);

// The open help window (0 when none) and the name of the page it shows, for tests.
HWND openHelpWindow();
const char* helpWindowTopic();
// The help window's page: scrolls it to `offset` pixels from its top (held to its range) and
// returns the offset it took; the page's whole height in pixels.
int scrollHelpPage(int offset);
int helpPageHeight();
