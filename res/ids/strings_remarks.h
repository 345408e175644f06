// Numbers of the zoom view's remarks in the string table: what the occupant of an office says.
#pragma once

enum : int {
    REMARK_INNOCENT = 13201,
    REMARK_NEED_HELP = 13202,
    REMARK_BORED = 13203,
    REMARK_NEW_JOB = 13204,
    REMARK_STRESS = 13205,
    REMARK_PLEASURE = 13206,
};
