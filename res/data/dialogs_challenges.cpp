// Templates of the challenges: "DIALOG_CHALLENGES", the list on the left and the chosen one's
// terms, brief and best result in a white panel on the right, over the plans' grey face; and the
// two notices that end a challenge, a picture over a grey band with the words and "Play On".
#include <iterator>

#include "platform/win16.h"
#include "res/ids/challenges.h"

namespace {

// Constant tables describe three dialogs, and the one function hands them over for registration.
// The style constants feed the item arrays, each row of the template table points to one item
// array and carries its length, and registration passes on the whole table. Items with null text
// start empty and are reached through their ids, while those with id -1 are fixed background.
constexpr DWORD CHILD = WS_CHILD | WS_VISIBLE;
constexpr DWORD SETTINGS_DIALOG = WS_POPUP | WS_DLGFRAME | DS_SYSMODAL | DS_NOIDLEMSG;
constexpr DWORD DISPLAY_DIALOG = WS_POPUP | WS_DLGFRAME | DS_NOIDLEMSG;
constexpr DWORD PICTURE = CHILD | BBS_BITMAP;
// SS_NOPREFIX keeps an ampersand in a name or brief as a plain character; without it the next
// letter would be underlined.
constexpr DWORD LABEL = CHILD | SS_LEFT | SS_NOPREFIX;
constexpr DWORD CENTRED = CHILD | SS_CENTER | SS_NOPREFIX;
constexpr DWORD FRAME = CHILD | SS_BLACKFRAME;
constexpr DWORD BUTTON = CHILD | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD DEFAULT_BUTTON = CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON;

// The text keeps 5 units clear of the panel on both sides: it runs from 101 to 249 inside a panel
// from 96 to 254. The list box ends at 90 and does not follow PANEL_X.
constexpr int PANEL_X = 96, PANEL_W = 158, TEXT_X = PANEL_X + 5, TEXT_W = PANEL_W - 10;

// Backgrounds are listed before the items lying on them. The frames of height 1 serve as ruling
// lines.
const DialogItemTemplate challengeItems[] = {
    {"STATIC", nullptr, -1, 0, 0, 260, 176, CHILD | SS_GRAYRECT},
    {BUTTON_CLASS, nullptr, CHALLENGES_TITLE, 8, 6, 121, 18, PICTURE},
    {"BUTTON", "&Start", CHALLENGES_START, 140, 9, 54, 14, DEFAULT_BUTTON},
    {"BUTTON", "Close", CHALLENGES_CLOSE, 199, 9, 54, 14, BUTTON},
    {"LISTBOX", nullptr, CHALLENGES_LIST, 6, 30, 84, 140,
     CHILD | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY},
    {"STATIC", nullptr, -1, PANEL_X, 30, PANEL_W, 140, CHILD | SS_WHITERECT},
    {"STATIC", nullptr, -1, PANEL_X, 30, PANEL_W, 140, FRAME},
    {"STATIC", nullptr, CHALLENGES_NAME, TEXT_X, 34, TEXT_W, 9, CENTRED},
    {"STATIC", nullptr, CHALLENGES_START_YEAR, TEXT_X, 46, TEXT_W, 9, LABEL},
    {"STATIC", nullptr, CHALLENGES_GOAL, TEXT_X, 56, TEXT_W, 18, LABEL},
    {"STATIC", nullptr, CHALLENGES_DEADLINE, TEXT_X, 75, TEXT_W, 9, LABEL},
    {"STATIC", nullptr, -1, TEXT_X, 86, TEXT_W, 1, FRAME},
    {"STATIC", nullptr, CHALLENGES_BRIEF, TEXT_X, 89, TEXT_W, 54, LABEL},
    {"STATIC", nullptr, -1, TEXT_X, 145, TEXT_W, 1, FRAME},
    {"STATIC", nullptr, CHALLENGES_BEST, TEXT_X, 148, TEXT_W, 20, LABEL},
};

// The grey band starts at 92, where the picture ends, and its 50 units reach the dialog's height
// of 142. IDCANCEL makes Escape and the button send the same command.
const DialogItemTemplate wonItems[] = {
    {BUTTON_CLASS, nullptr, CHALLENGE_WON_PICTURE, 0, 0, 149, 92, PICTURE},
    {"STATIC", nullptr, -1, 0, 92, 150, 50, CHILD | SS_GRAYRECT},
    {"STATIC", nullptr, CHALLENGE_NOTICE_NAME, 4, 95, 142, 9, CENTRED},
    {"STATIC", nullptr, CHALLENGE_NOTICE_TEXT, 4, 105, 142, 18, CENTRED},
    {"BUTTON", "Play On", IDCANCEL, 52, 125, 45, 14, DEFAULT_BUTTON},
};

// Same ids and layout as the won notice apart from the picture, so the same code can fill either.
const DialogItemTemplate lostItems[] = {
    {BUTTON_CLASS, nullptr, CHALLENGE_LOST_PICTURE, 0, 0, 149, 92, PICTURE},
    {"STATIC", nullptr, -1, 0, 92, 150, 50, CHILD | SS_GRAYRECT},
    {"STATIC", nullptr, CHALLENGE_NOTICE_NAME, 4, 95, 142, 9, CENTRED},
    {"STATIC", nullptr, CHALLENGE_NOTICE_TEXT, 4, 105, 142, 18, CENTRED},
    {"BUTTON", "Play On", IDCANCEL, 52, 125, 45, 14, DEFAULT_BUTTON},
};

const DialogTemplate templates[] = {
    {"DIALOG_CHALLENGES", 40, 18, 10, 260, 176, SETTINGS_DIALOG, 8, "MS Sans Serif", nullptr,
     challengeItems, std::size(challengeItems)},
    {"DIALOG_CHALLENGE_WON", 41, 18, 19, 150, 142, DISPLAY_DIALOG, 8, "MS Sans Serif", nullptr,
     wonItems, std::size(wonItems)},
    {"DIALOG_CHALLENGE_LOST", 42, 18, 19, 150, 142, DISPLAY_DIALOG, 8, "MS Sans Serif", nullptr,
     lostItems, std::size(lostItems)},
};

}  // namespace

void registerDialogsChallenges() {
    registerDialogTemplates(templates, std::size(templates));
}
