// Control ids of "DIALOG_ZOOM", the close-up of an office: the picture frame and the remark.
#pragma once

enum : int {
    ZOOM_PICTURE = 802,
    ZOOM_REMARK = 2,
};
