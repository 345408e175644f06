// Templates of the start-up picture "DIALOG_STARTUP" and the setup dialog "DIALOG_SETUP".
#include <iterator>

#include "platform/win16.h"
#include "res/ids/dialogs_startup.h"

namespace {

// Describes two pop-up windows as constant tables and hands them over in one call. The style
// constants are combined into the control rows, each window row in `templates` points at its
// control array and carries that array's length, and `registerDialogsStartup` passes on the window
// rows.
constexpr DWORD CHILD = WS_CHILD | WS_VISIBLE;
constexpr DWORD SETTINGS_DIALOG = WS_POPUP | WS_DLGFRAME | DS_SYSMODAL | DS_NOIDLEMSG;
constexpr DWORD EDIT_BOX = CHILD | WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
constexpr DWORD PUSH = CHILD | WS_TABSTOP | BS_PUSHBUTTON;

// The picture leaves an even margin of 2 in the 216 by 138 window: 2 + 212 + 2 and 2 + 134 + 2.
// The version text lies within the picture's area.
const DialogItemTemplate startupItems[] = {
    {BUTTON_CLASS, nullptr, STARTUP_PICTURE, 2, 2, 212, 134, CHILD | BBS_BITMAP},
    {"STATIC", "Version 1.0.3", -1, 152, 117, 50, 8, CHILD | SS_CENTER},
};

// Windows tabs through controls in template order, so moving a row also changes where the Tab key
// goes. Labels with id -1 cannot be addressed individually, unlike SETUP_PRODUCT_LABEL.
const DialogItemTemplate setupItems[] = {
    {"STATIC", "Company Name", -1, 9, 19, 91, 9, CHILD | SS_LEFT},
    {"EDIT", nullptr, SETUP_COMPANY, 8, 28, 100, 12, EDIT_BOX},
    {"STATIC", "Symbol", -1, 119, 19, 36, 8, CHILD | SS_LEFT},
    {"EDIT", nullptr, SETUP_SYMBOL, 118, 28, 46, 12, EDIT_BOX | ES_UPPERCASE},
    {"STATIC", "Product Name", SETUP_PRODUCT_LABEL, 9, 43, 91, 7, CHILD | SS_LEFT},
    {"EDIT", nullptr, SETUP_PRODUCT, 8, 51, 100, 12, EDIT_BOX},
    {"STATIC", "Year", -1, 119, 43, 21, 8, CHILD | SS_LEFT},
    {"EDIT", "1901", SETUP_YEAR, 118, 51, 46, 12, EDIT_BOX | ES_UPPERCASE},
    {"BUTTON", "Start Simulation", IDOK, 93, 5, 72, 13, PUSH},
    {"BUTTON", "Business Plan", SETUP_BUSINESS_PLAN, 93, 70, 71, 12, PUSH},
    {"BUTTON", "Marketing Plan", SETUP_MARKETING_PLAN, 93, 84, 71, 12, PUSH},
    {"BUTTON", "Financial Plan", SETUP_FINANCIAL_PLAN, 93, 99, 71, 12, PUSH},
    {BUTTON_CLASS, nullptr, SETUP_HOUSE, 11, 70, 39, 39, CHILD | WS_TABSTOP},
    {BUTTON_CLASS, nullptr, SETUP_STOCK, 51, 70, 39, 39, CHILD | WS_TABSTOP},
};

const DialogTemplate templates[] = {
    {"DIALOG_STARTUP", 13, 42, 24, 216, 138, SETTINGS_DIALOG, 0, nullptr, nullptr, startupItems,
     std::size(startupItems)},
    {"DIALOG_SETUP", 12, 52, 45, 172, 116, SETTINGS_DIALOG, 8, "MS Sans Serif", nullptr,
     setupItems, std::size(setupItems)},
};

}  // namespace

void registerDialogsStartup() {
    registerDialogTemplates(templates, std::size(templates));
}
