// The challenges' dialogs: the list with each challenge's terms, brief and best result, where one
// is chosen; and the notices that end a challenge, won or lost.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"
#include "sim/challenge.h"

// Runs "DIALOG_CHALLENGES" over the results kept so far; returns the index of the challenge to
// start, or -1 when the player closed the dialog.
int runChallengesDialog(HWND owner, const std::vector<ChallengeResult>& results);
BOOL CHALLENGESPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The dialog's texts for a challenge: "Founded in 1925", "Deadline: the end of 1933", and the
// best of the results kept for it ("Not played yet" when there is none).
std::string startYearText(const Challenge& challenge);
std::string deadlineText(const Challenge& challenge);
std::string bestResultText(const Challenge& challenge, const std::vector<ChallengeResult>& results);

// The words of the notice for the decided challenge of `challengeRun`.
std::string challengeNoticeText();
// Shows that notice, "DIALOG_CHALLENGE_WON" or "DIALOG_CHALLENGE_LOST"; it waits for "Play On".
void showChallengeNotice(HWND owner);
BOOL CHALLENGENOTICEPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
