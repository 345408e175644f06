// Templates of the memo form and the four notices: the newspaper headline, the strike, the
// bankruptcy and the tax audit. Each face is one picture.
#include <iterator>

#include "platform/win16.h"
#include "res/ids/dialogs_notices.h"

namespace {

// Five dialogs are laid out as constant data, each a picture with at most a few items over or
// below it, and registered in one call. Only the audit has a button; the other four templates
// offer no control for closing them.
constexpr DWORD CHILD = WS_CHILD | WS_VISIBLE;
// WS_VISIBLE is left out, so the style alone does not show the window.
constexpr DWORD DISPLAY_DIALOG = WS_POPUP | WS_DLGFRAME | DS_NOIDLEMSG;
constexpr DWORD PICTURE = CHILD | BBS_BITMAP;

const DialogItemTemplate memoItems[] = {
    {BUTTON_CLASS, nullptr, MEMO_PICTURE, 0, 0, 144, 110, PICTURE},
    {"STATIC", nullptr, MEMO_SENDER, 33, 16, 103, 10, CHILD | SS_LEFT | SS_NOPREFIX},
    {"STATIC", nullptr, MEMO_MESSAGE, 7, 42, 132, 55, CHILD | SS_LEFT | SS_NOPREFIX},
};

// The picture is inset by one unit, and the headline's text box lies within it, from 19 to 57
// down.
const DialogItemTemplate headlineItems[] = {
    {BUTTON_CLASS, nullptr, HEADLINE_PICTURE, 1, 1, 114, 128, PICTURE},
    {"STATIC", nullptr, HEADLINE_TEXT, 8, 19, 102, 38, CHILD | SS_CENTER | SS_NOPREFIX},
};

const DialogItemTemplate strikeItems[] = {
    {BUTTON_CLASS, nullptr, STRIKE_PICTURE, 0, 0, 102, 103, PICTURE},
};

const DialogItemTemplate bankruptItems[] = {
    {BUTTON_CLASS, nullptr, BANKRUPT_PICTURE, 0, 0, 149, 93, PICTURE},
};

// The grey band overlaps the dialog's edges: it runs from -2 to 151 across a width of 150, and
// down to 119 in a height of 118.
const DialogItemTemplate auditItems[] = {
    {BUTTON_CLASS, nullptr, AUDIT_PICTURE, 0, 0, 149, 92, PICTURE},
    {"STATIC", nullptr, -1, -2, 93, 153, 26, CHILD | SS_GRAYRECT},
    {"BUTTON", "Continue", IDCANCEL, 52, 99, 43, 16, CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON},
};

// Size 0 with a null face names no font. Dialog units scale with the font, so changing one resizes
// the layout.
const DialogTemplate templates[] = {
    {"DIALOG_MEMO", 9, 17, 17, 146, 111, DISPLAY_DIALOG, 0, nullptr, nullptr, memoItems,
     std::size(memoItems)},
    {"DLG_HEADLINES", 16, 46, 43, 117, 131, DISPLAY_DIALOG, 10, "Times New Roman", nullptr,
     headlineItems, std::size(headlineItems)},
    {"DIALOG_STRIKE", 14, 18, 18, 101, 101, DISPLAY_DIALOG, 0, nullptr, nullptr, strikeItems,
     std::size(strikeItems)},
    {"DIALOG_BANKRUPT", 4, 19, 19, 150, 94, DISPLAY_DIALOG, 0, nullptr, nullptr, bankruptItems,
     std::size(bankruptItems)},
    {"DIALOG_AUDIT", 3, 18, 19, 150, 118, DISPLAY_DIALOG, 0, nullptr, nullptr, auditItems,
     std::size(auditItems)},
};

}  // namespace

void registerDialogsNotices() {
    registerDialogTemplates(templates, std::size(templates));
}
