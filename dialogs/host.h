// What the dialogs ask of the program above them (the files, the shell), as one interface the
// shell installs at start-up. With none installed each request does nothing, so a dialog runs,
// and is tested, without the program around it.
#pragma once

#include "platform/types.h"

class DialogHost {
public:
    virtual ~DialogHost() = default;
    // Everything the program holds is released: the bankruptcy notice is about to end it.
    virtual void releaseProgram() {}
    // The History window's Export button: the history exported, with `owner` over what it opens.
    virtual void exportHistory(HWND owner) { (void)owner; }
    // Its Save Picture button: the chart shown (a HistoryChart and a HistorySpan) written as a
    // picture.
    virtual void saveHistoryPicture(HWND owner, int chart, int span) { (void)owner, (void)chart, (void)span; }
};

// Installs the host (nullptr: none) and returns the one it replaces; it must outlive its
// installation.
DialogHost* installDialogHost(DialogHost* host);
// The installed host, or one that does nothing.
DialogHost& dialogHost();
