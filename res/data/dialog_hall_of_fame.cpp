// "DIALOG_QUB_PEN", the hall of fame: the title picture over twenty rows of name and value. The
// texts of the rows are the default table, shown before the table has ever been filled.
#include <iterator>

#include "platform/win16.h"
#include "res/ids/dialog_hall_of_fame.h"

namespace {

constexpr DWORD ROW_NAME = WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX;
constexpr DWORD ROW_VALUE = WS_CHILD | WS_VISIBLE | SS_RIGHT;

// Rows 1 and 2 stand at 23 and 30, then every 8 units from 38.
#define HALL_ROW(r, name, value, y)                      \
    {"STATIC", name, HALL_NAME + (r), 3, y, 74, 8, ROW_NAME}, \
    {"STATIC", value, HALL_VALUE + (r), 78, y, 57, 8, ROW_VALUE}

const DialogItemTemplate hallOfFameItems[] = {
    {"BorBtn", nullptr, HALL_TITLE_PICTURE, 16, 1, 112, 15, WS_CHILD | WS_VISIBLE | BBS_BITMAP},
    HALL_ROW(1, "UnNatural Toys", "51264", 23),
    HALL_ROW(2, "Format Computers", "45721", 30),
    HALL_ROW(3, "Sketchy Motors", "43098", 38),
    HALL_ROW(4, "Fuzzy Optical", "43021", 46),
    HALL_ROW(5, "Herb's Dairy", "41219", 54),
    HALL_ROW(6, "Gnarly Ferns", "39177", 62),
    HALL_ROW(7, "Snozzle Vacuum", "33223", 70),
    HALL_ROW(8, "Toxic Chemicals", "32190", 78),
    HALL_ROW(9, "Menagerie Glass", "29245", 86),
    HALL_ROW(10, "Format Computers", "28099", 94),
    HALL_ROW(11, "Mirage Air", "26094", 102),
    HALL_ROW(12, "Homely Food", "22233", 110),
    HALL_ROW(13, "Milk Cartoons", "21998", 118),
    HALL_ROW(14, "Chemico Carpet", "19471", 126),
    HALL_ROW(15, "Witch Plastics", "19253", 134),
    HALL_ROW(16, "Appendix Paper", "18522", 142),
    HALL_ROW(17, "Causemetic", "17228", 150),
    HALL_ROW(18, "Garbanzo Travel", "17195", 158),
    HALL_ROW(19, "Savory Flavory", "16992", 166),
    HALL_ROW(20, "Sludge Pools", "16415", 174),
};

// Centred over the main window's scene.
const DialogTemplate hallOfFameDialogs[] = {
    {"DIALOG_QUB_PEN", 10, 85, 4, 138, 190, WS_POPUP | WS_VISIBLE | WS_DLGFRAME | DS_NOIDLEMSG, 8,
     "MS Sans Serif", nullptr, hallOfFameItems, sizeof(hallOfFameItems) / sizeof(hallOfFameItems[0])},
};

}  // namespace

void registerDialogHallOfFame() {
    registerDialogTemplates(hallOfFameDialogs, std::size(hallOfFameDialogs));
}
