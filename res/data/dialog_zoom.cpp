// The zoom view's template: one picture covers the face (the close-up area, the Workload and
// Efficiency boxes and the remark line), and a text item carries the occupant's remark.
#include <iterator>

#include "platform/win16.h"
#include "res/ids/dialog_zoom.h"

namespace {

constexpr DWORD CHILD = WS_CHILD | WS_VISIBLE;

const DialogItemTemplate zoomItems[] = {
    {BUTTON_CLASS, nullptr, ZOOM_PICTURE, 0, 0, 214, 137, CHILD | BBS_BITMAP},
    {"STATIC", nullptr, ZOOM_REMARK, 5, 125, 169, 8, CHILD | SS_LEFT | SS_NOPREFIX},
};

const DialogTemplate templates[] = {
    {"DIALOG_ZOOM", 15, 19, 17, 214, 137, WS_POPUP | WS_DLGFRAME | DS_NOIDLEMSG, 8, "MS Sans Serif",
     nullptr, zoomItems, std::size(zoomItems)},
};

}  // namespace

void registerDialogZoom() {
    registerDialogTemplates(templates, std::size(templates));
}
