// The one host of the dialogs.
#include "dialogs/host.h"

namespace {

DialogHost nobody;
DialogHost* installed = nullptr;

}  // namespace

DialogHost* installDialogHost(DialogHost* host) {
    DialogHost* before = installed;
    installed = host;
    return before;
}

DialogHost& dialogHost() { return installed ? *installed : nobody; }
