// The challenges' list dialog and the two notices that end a challenge. The list shows, for the
// challenge chosen in it, its name, start year, goal, deadline, brief and best result; "Start"
// ends the dialog with that challenge.
#include "dialogs/challenges.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "dialogs/format.h"
#include "dialogs/run_dialog.h"
#include "platform/win16.h"
#include "res/ids/challenges.h"
#include "sim/game_state.h"
#include "sound/effects.h"

namespace {

// What the open list dialog shows: the results it was given.
const std::vector<ChallengeResult>* shownResults = nullptr;

// A quarter outside 1 to 4 gives "?" instead of reading past the table.
const char* ordinal(int quarter) {
    static const char* const SUFFIXES[4] = {"1st", "2nd", "3rd", "4th"};
    return quarter >= 1 && quarter <= 4 ? SUFFIXES[quarter - 1] : "?";
}

// Converts a float amount to whole dollars, dropping the fraction. A NaN becomes 0 and amounts
// beyond the 32-bit range stop at its ends, because casting them directly would be undefined.
std::string dollars(float value) {
    int32_t whole = 0;
    if (std::isnan(value)) whole = 0;
    else if (value >= 2147483648.0f) whole = INT32_MAX;
    else if (value <= -2147483648.0f) whole = INT32_MIN;
    else whole = int32_t(value);
    char text[DOLLARS_TEXT_SIZE];
    formatDollars(whole, text);
    return text;
}

void replaceAll(std::string& text, const std::string& name, const std::string& value) {
    // The search resumes after the inserted value, not at its start. A value that contains the
    // name itself, such as a company called "{company}", would otherwise be replaced for ever.
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
        text.replace(at, name.size(), value);
}

// The length is bounded by the array's size, so a name that fills its array without a terminator
// is still read correctly.
std::string companyText(const char* name, size_t size) { return std::string(name, strnlen(name, size)); }

// The list box answers LB_ERR, a negative number, when no row is selected; callers get -1 for
// that.
int selectedChallenge(HWND dialog) {
    LRESULT chosen = SendDlgItemMessage(dialog, CHALLENGES_LIST, LB_GETCURSEL, 0, 0);
    return chosen < 0 ? -1 : int(chosen);
}

void showChallenge(HWND dialog, int index) {
    Challenge c;
    // When there is no challenge for the index, the fields keep what they showed before.
    if (!challengeAt(index, c)) return;
    SetDlgItemText(dialog, CHALLENGES_NAME, challengeText(c, CHALLENGE_NAME));
    SetDlgItemText(dialog, CHALLENGES_START_YEAR, startYearText(c).c_str());
    SetDlgItemText(dialog, CHALLENGES_GOAL, challengeText(c, CHALLENGE_GOAL));
    SetDlgItemText(dialog, CHALLENGES_DEADLINE, deadlineText(c).c_str());
    SetDlgItemText(dialog, CHALLENGES_BRIEF, challengeText(c, CHALLENGE_BRIEF));
    static const std::vector<ChallengeResult> none;
    SetDlgItemText(dialog, CHALLENGES_BEST, bestResultText(c, shownResults ? *shownResults : none).c_str());
}

void fillList(HWND dialog) {
    const int count = challengeCount();
    for (int i = 0; i < count; ++i) {
        Challenge c;
        // A row is added even when the challenge cannot be read, because the row number is later
        // used as the challenge's index. For the same reason the list box must not sort its rows.
        const char* name = challengeAt(i, c) ? challengeText(c, CHALLENGE_NAME) : "";
        SendDlgItemMessage(dialog, CHALLENGES_LIST, LB_ADDSTRING, 0, LPARAM(name));
    }
    if (count == 0) return;
    // Selecting a row by message sends no LBN_SELCHANGE, so the details of the first challenge
    // have to be filled in by the direct call that follows.
    SendDlgItemMessage(dialog, CHALLENGES_LIST, LB_SETCURSEL, 0, 0);
    showChallenge(dialog, 0);
}

void start(HWND dialog) {
    const int chosen = selectedChallenge(dialog);
    Challenge c;
    // With nothing selected the dialog stays open and no click is heard.
    if (!challengeAt(chosen, c)) return;
    playClick();
    EndDialog(dialog, int16_t(chosen + 1));  // 0 is Close
}

}  // namespace

std::string startYearText(const Challenge& c) { return "Founded in " + std::to_string(c.startYear); }

// A deadline in quarter 4 of 1933 reads "the end of 1933"; one in quarter 2 reads "the 2nd quarter
// of 1933".
std::string deadlineText(const Challenge& c) {
    if (c.deadlineQuarter == 4) return "Deadline: the end of " + std::to_string(c.deadlineYear);
    return std::string("Deadline: the ") + ordinal(c.deadlineQuarter) + " quarter of " + std::to_string(c.deadlineYear);
}

// One pass over the results picks out those with this challenge's key, counts them and keeps a
// pointer to the best. The pointer refers into the caller's vector, which must not change
// meanwhile.
std::string bestResultText(const Challenge& c, const std::vector<ChallengeResult>& results) {
    const ChallengeResult* best = nullptr;
    int tries = 0;
    for (const ChallengeResult& r : results) {
        if (std::strcmp(r.key, c.key) != 0) continue;
        ++tries;
        if (!best || betterResult(r, *best)) best = &r;
    }
    if (!best) return "Best: not played yet";
    const std::string company = companyText(best->company, sizeof best->company);
    // If the best result is not a win, the text says that none has been won. This relies on
    // betterResult placing a win above a loss. Three lost results read "Best: not won yet in 3
    // tries".
    if (!best->won)
        return "Best: not won yet in " + std::to_string(tries) + (tries == 1 ? " try" : " tries");
    return std::string("Best: ") + (company.empty() ? "(Untitled)" : company) + ", " + ordinal(best->quarter) +
           " quarter of " + std::to_string(best->year) + ", " + dollars(best->value);
}

// The dialog procedure has no parameter for the results, so they are passed through shownResults,
// which points at the caller's vector only while the dialog runs. The answer is the row plus one:
// 1 stands for index 0, and the 0 of Close becomes -1. An index beyond the list also gives -1.
int runChallengesDialog(HWND owner, const std::vector<ChallengeResult>& results) {
    shownResults = &results;
    const int chosen = runDialog("DIALOG_CHALLENGES", owner, CHALLENGESPROC) - 1;
    shownResults = nullptr;
    return chosen >= 0 && chosen < challengeCount() ? chosen : -1;
}

BOOL CHALLENGESPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            fillList(dialog);
            return TRUE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case CHALLENGES_START:
                    start(dialog);
                    return TRUE;
                case CHALLENGES_CLOSE:
                    EndDialog(dialog, 0);
                    return TRUE;
                case CHALLENGES_LIST:
                    // The list's notification code is read from the high word of lParam, where
                    // 16-bit Windows puts it; Win32 carries it in wParam instead.
                    if (HIWORD(lParam) == LBN_SELCHANGE) showChallenge(dialog, selectedChallenge(dialog));
                    // A double click does the same as the Start button, on the row then selected.
                    if (HIWORD(lParam) == LBN_DBLCLK) start(dialog);
                    return TRUE;
                default:
                    return FALSE;
            }
        default:
            return FALSE;
    }
}

// The string id starts as the winning text and is changed only for a lost verdict, where a reason
// without its own case takes the deadline text. The placeholders are then filled from the decided
// result, so the verdict must be in before this is called.
std::string challengeNoticeText() {
    const ChallengeRun& run = challengeRun;
    int id = CHALLENGE_WON_TEXT;
    if (run.verdict.outcome == ChallengeOutcome::LOST) {
        switch (run.verdict.loss) {
            case ChallengeLoss::BANKRUPT: id = CHALLENGE_LOST_BANKRUPT; break;
            case ChallengeLoss::MANAGER: id = CHALLENGE_LOST_MANAGER; break;
            case ChallengeLoss::LOSS_YEAR: id = CHALLENGE_LOST_YEAR; break;
            default: id = CHALLENGE_LOST_DEADLINE; break;
        }
    }
    // A string that is not found gives an empty notice, since a std::string may not be built from
    // a null pointer.
    const char* format = findString(id);
    std::string text = format ? format : "";
    const std::string company = companyText(game.companyName, sizeof game.companyName);
    replaceAll(text, "{company}", company.empty() ? "(Untitled)" : company);
    replaceAll(text, "{quarter}", ordinal(run.decided.quarter));
    replaceAll(text, "{year}", std::to_string(run.decided.year));
    replaceAll(text, "{value}", dollars(run.decided.value));
    return text;
}

// The outcome chooses the dialog template; both templates share one procedure, which reads its
// words from challengeRun.
void showChallengeNotice(HWND owner) {
    const bool won = challengeRun.verdict.outcome == ChallengeOutcome::WON;
    runDialog(won ? "DIALOG_CHALLENGE_WON" : "DIALOG_CHALLENGE_LOST", owner, CHALLENGENOTICEPROC);
}

// Waits for "Play On" (or Enter, or Escape); a click on the picture does nothing.
BOOL CHALLENGENOTICEPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetDlgItemText(dialog, CHALLENGE_NOTICE_NAME, challengeText(challengeRun.challenge, CHALLENGE_NAME));
        SetDlgItemText(dialog, CHALLENGE_NOTICE_TEXT, challengeNoticeText().c_str());
        return TRUE;
    }
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}
