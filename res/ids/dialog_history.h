// Control ids of the History window "DIALOG_HISTORY", shared by its template, its procedure and
// the tests.
#pragma once

enum HistoryControl : int {
    HISTORY_CLOSE = 1,  // the default button, as IDOK
    HISTORY_SHOW_VALUE = 10,
    HISTORY_SHOW_SALES = 11,
    HISTORY_SHOW_STAFF = 12,
    HISTORY_SHOW_SHARES = 13,
    HISTORY_SHOW_ECONOMY = 14,
    HISTORY_SPAN_WHOLE = 20,
    HISTORY_SPAN_TEN_YEARS = 21,
    HISTORY_SPAN_THREE_YEARS = 22,
    HISTORY_EXPORT = 30,
    HISTORY_SAVE_PICTURE = 31,
};
