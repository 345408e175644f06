// Ids of the challenges: their strings, the controls of "DIALOG_CHALLENGES" and of the two notices
// "DIALOG_CHALLENGE_WON" and "DIALOG_CHALLENGE_LOST" (whose button is IDCANCEL), and the strings
// the notices are worded from.
#pragma once

enum : int {
    // Challenge n has its strings at CHALLENGE_STRINGS + CHALLENGE_STRIDE * n + one of these.
    CHALLENGE_STRINGS = 3000,
    CHALLENGE_STRIDE = 10,
    CHALLENGE_MOST = 40,  // a bound on how many are looked for
    CHALLENGE_TERMS = 0,
    CHALLENGE_NAME = 1,
    CHALLENGE_GOAL = 2,
    CHALLENGE_BRIEF = 3,
    CHALLENGE_SHORT_GOAL = 4,

    // The notices' words
    CHALLENGE_WON_TEXT = 3990,
    CHALLENGE_LOST_DEADLINE = 3991,
    CHALLENGE_LOST_BANKRUPT = 3992,
    CHALLENGE_LOST_MANAGER = 3993,
    CHALLENGE_LOST_YEAR = 3994,

    // "DIALOG_CHALLENGES"
    CHALLENGES_TITLE = 701,  // the title picture, bitmap 1701
    CHALLENGES_LIST = 10,
    CHALLENGES_NAME = 11,
    CHALLENGES_START_YEAR = 12,
    CHALLENGES_GOAL = 13,
    CHALLENGES_DEADLINE = 14,
    CHALLENGES_BRIEF = 15,
    CHALLENGES_BEST = 16,
    CHALLENGES_START = 1,  // IDOK
    CHALLENGES_CLOSE = 2,  // IDCANCEL

    // The notices
    CHALLENGE_WON_PICTURE = 620,   // bitmap 1620
    CHALLENGE_LOST_PICTURE = 621,  // bitmap 1621
    CHALLENGE_NOTICE_NAME = 3,
    CHALLENGE_NOTICE_TEXT = 4,
};
