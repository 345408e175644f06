// The History window "DIALOG_HISTORY": the chart fills the left, which chart and which span of
// years are chosen on the right, with Save Picture, Export and Close under them. The procedure draws the chart.
#include <iterator>

#include "platform/win16.h"
#include "res/ids/dialog_history.h"

namespace {

constexpr DWORD HISTORY_DIALOG = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_NOIDLEMSG;
constexpr DWORD CHILD = WS_CHILD | WS_VISIBLE;
constexpr DWORD LABEL = CHILD | SS_LEFT;
constexpr DWORD RADIO = CHILD | WS_TABSTOP | BS_RADIOBUTTON;
constexpr DWORD BUTTON = CHILD | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD DEFAULT_BUTTON = CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON;

const DialogItemTemplate historyItems[] = {
    {"STATIC", "Chart", -1, 226, 4, 60, 9, LABEL},
    {"BUTTON", "&Value, Cash", HISTORY_SHOW_VALUE, 226, 14, 62, 11, RADIO},
    {"BUTTON", "&Sales, Profit", HISTORY_SHOW_SALES, 226, 25, 62, 11, RADIO},
    {"BUTTON", "S&taff", HISTORY_SHOW_STAFF, 226, 36, 62, 11, RADIO},
    {"BUTTON", "Share &Price", HISTORY_SHOW_SHARES, 226, 47, 62, 11, RADIO},
    {"BUTTON", "&Economy", HISTORY_SHOW_ECONOMY, 226, 58, 62, 11, RADIO},
    {"STATIC", "Years", -1, 226, 74, 60, 9, LABEL},
    {"BUTTON", "&Whole Life", HISTORY_SPAN_WHOLE, 226, 84, 62, 11, RADIO},
    {"BUTTON", "Last &10", HISTORY_SPAN_TEN_YEARS, 226, 95, 62, 11, RADIO},
    {"BUTTON", "Last &3", HISTORY_SPAN_THREE_YEARS, 226, 106, 62, 11, RADIO},
    {"BUTTON", "Save P&icture...", HISTORY_SAVE_PICTURE, 226, 119, 62, 12, BUTTON},
    {"BUTTON", "E&xport...", HISTORY_EXPORT, 226, 133, 62, 12, BUTTON},
    {"BUTTON", "&Close", HISTORY_CLOSE, 226, 147, 62, 12, DEFAULT_BUTTON},
};

const DialogTemplate templates[] = {
    {"DIALOG_HISTORY", 30, 2, 2, 292, 162, HISTORY_DIALOG, 8, "MS Sans Serif", "History",
     historyItems, std::size(historyItems)},
};

}  // namespace

void registerDialogHistory() {
    registerDialogTemplates(templates, std::size(templates));
}
