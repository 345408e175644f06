// Templates of the four advisors: each face is the advisor's picture, with the figures placed in
// its labelled boxes and the advice under its Advice bar (item 2), a few pixels inside the box.
#include <iterator>

#include "platform/win16.h"
#include "res/ids/dialogs_advisors.h"

namespace {

// Style constants feed the item rows, the item arrays feed one table of templates, and
// registerDialogsAdvisors hands that table to registerDialogTemplates. All of it is constant data
// with static storage, so the pointers from a template to its items and strings stay valid for the
// whole run.
constexpr DWORD CHILD = WS_CHILD | WS_VISIBLE;
// WS_VISIBLE is left out: in Windows a dialog made with CreateDialog then stays hidden until it is
// shown, so its texts can be filled in first.
constexpr DWORD DISPLAY_DIALOG = WS_POPUP | WS_DLGFRAME | DS_NOIDLEMSG;
constexpr DWORD PICTURE = CHILD | BBS_BITMAP;
constexpr DWORD LEFT = CHILD | SS_LEFT | SS_NOPREFIX;
constexpr DWORD RIGHT = CHILD | SS_RIGHT | SS_NOPREFIX;
constexpr DWORD CENTRE = CHILD | SS_CENTER | SS_NOPREFIX;

// The picture covers the whole face and has to be painted before the texts that lie over it. The
// first figure ends flush right at 140 + 16 = 156 and the second starts flush left at 167, so both
// keep to the gap whatever their length.
const DialogItemTemplate accountantItems[] = {
    {BUTTON_CLASS, nullptr, ACCOUNTANT_PICTURE, 0, 0, 251, 116, PICTURE},
    {"STATIC", nullptr, ADVISOR_ADVICE, 4, 85, 243, 30, LEFT},
    {"STATIC", "5", ACCOUNTANT_CURRENT_ASSETS, 140, 22, 16, 7, RIGHT},
    {"STATIC", "1", ACCOUNTANT_CURRENT_LIABILITIES, 167, 22, 15, 7, LEFT},
    {"STATIC", nullptr, ACCOUNTANT_CONTROLS, 172, 35, 72, 8, LEFT},
    {"STATIC", "50", ACCOUNTANT_PRODUCTIVITY, 224, 47, 14, 8, RIGHT},
    {"STATIC", nullptr, ACCOUNTANT_COMPANY_VALUE, 151, 61, 94, 8, RIGHT},
};

const DialogItemTemplate economistItems[] = {
    {BUTTON_CLASS, nullptr, ECONOMIST_PICTURE, 0, 0, 251, 117, PICTURE},
    {"STATIC", nullptr, ADVISOR_ADVICE, 4, 85, 243, 30, LEFT},
    {"STATIC", "0", ECONOMIST_PRIME_RATE, 92, 58, 22, 8, CENTRE},
    {"STATIC", "0", ECONOMIST_UNEMPLOYMENT, 138, 58, 22, 8, CENTRE},
    {"STATIC", "0", ECONOMIST_INFLATION, 179, 58, 22, 8, CENTRE},
    {"STATIC", "0", ECONOMIST_POTENTIAL_MARKET, 216, 58, 22, 8, CENTRE},
};

// The five boxes start at different places but share the right edge 242 (170 + 72, 180 + 62), so
// their texts line up. Their ids run on from LAWYER_FIRST_EXPOSURE, so the four numbers after it
// must stay free in this dialog.
const DialogItemTemplate lawyerItems[] = {
    {BUTTON_CLASS, nullptr, LAWYER_PICTURE, 0, 0, 251, 116, PICTURE},
    {"STATIC", nullptr, ADVISOR_ADVICE, 4, 85, 243, 30, LEFT},
    {"STATIC", nullptr, LAWYER_FIRST_EXPOSURE, 170, 25, 72, 7, RIGHT},
    {"STATIC", nullptr, LAWYER_FIRST_EXPOSURE + 1, 180, 34, 62, 7, RIGHT},
    {"STATIC", nullptr, LAWYER_FIRST_EXPOSURE + 2, 171, 44, 71, 7, RIGHT},
    {"STATIC", nullptr, LAWYER_FIRST_EXPOSURE + 3, 173, 53, 69, 7, RIGHT},
    {"STATIC", nullptr, LAWYER_FIRST_EXPOSURE + 4, 172, 62, 70, 7, RIGHT},
};

// Four horizontal dialog units are about one average character, so a box 8 wide holds about two
// digits and the one 13 wide about three.
const DialogItemTemplate prAgentItems[] = {
    {BUTTON_CLASS, nullptr, PR_AGENT_PICTURE, 0, 0, 250, 117, PICTURE},
    {"STATIC", nullptr, ADVISOR_ADVICE, 4, 85, 243, 30, LEFT},
    {"STATIC", nullptr, PR_AGENT_POTENTIAL_MARKET, 157, 12, 61, 8, RIGHT},
    {"STATIC", nullptr, PR_AGENT_PENETRATION, 229, 24, 8, 8, RIGHT},
    {"STATIC", nullptr, PR_AGENT_OPEN_MARKET, 229, 37, 8, 8, RIGHT},
    {"STATIC", nullptr, PR_AGENT_COMPETITION, 229, 50, 8, 8, RIGHT},
    {"STATIC", nullptr, PR_AGENT_IMAGE, 230, 63, 13, 8, RIGHT},
};

// Width and height equal those of the picture item, so a new picture size has to be entered in
// both places.
const DialogTemplate templates[] = {
    {"DIALOG_ACCT", 2, 37, 82, 251, 116, DISPLAY_DIALOG, 8, "Arial", nullptr, accountantItems,
     std::size(accountantItems)},
    {"DIALOG_ECON", 6, 17, 18, 251, 117, DISPLAY_DIALOG, 8, "Arial", nullptr, economistItems,
     std::size(economistItems)},
    {"DIALOG_LAWYER", 8, 13, 16, 251, 116, DISPLAY_DIALOG, 8, "Arial", nullptr, lawyerItems,
     std::size(lawyerItems)},
    {"DIALOG_PR_AGENT", 11, 25, 25, 250, 117, DISPLAY_DIALOG, 8, "Arial", nullptr, prAgentItems,
     std::size(prAgentItems)},
};

}  // namespace

void registerDialogsAdvisors() {
    registerDialogTemplates(templates, std::size(templates));
}
