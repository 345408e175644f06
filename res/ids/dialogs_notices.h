// Control ids of the notices "DIALOG_MEMO", "DLG_HEADLINES", "DIALOG_STRIKE", "DIALOG_BANKRUPT"
// and "DIALOG_AUDIT" (whose button is IDCANCEL).
#pragma once

enum : int {
    MEMO_PICTURE = 606,
    MEMO_SENDER = 2,
    MEMO_MESSAGE = 3,
    HEADLINE_PICTURE = 200,
    HEADLINE_TEXT = 2,
    STRIKE_PICTURE = 605,
    BANKRUPT_PICTURE = 610,
    AUDIT_PICTURE = 611,
};
