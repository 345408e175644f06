// Control ids of "DIALOG_QUB_PEN", the hall of fame: its title picture and, for rows 1 to 20, the
// company's name at HALL_NAME + row and its value at HALL_VALUE + row.
#pragma once

enum : int {
    HALL_TITLE_PICTURE = 423,
    HALL_NAME = 100,
    HALL_VALUE = 200,
};
