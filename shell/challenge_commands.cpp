// The challenges' menu command and the end of a challenge, between the dialogs, the files and
// the simulation.
#include "shell/challenge_commands.h"

#include <vector>

#include "dialogs/challenges.h"
#include "dialogs/plans_setup.h"
#include "dialogs/run_dialog.h"
#include "files/challenge_file.h"
#include "files/saved_games.h"
#include "platform/win16.h"
#include "shell/entry.h"
#include "sim/challenge.h"
#include "sim/economy.h"
#include "sim/game_state.h"
#include "sim/runtime.h"
#include "view/scene.h"

namespace {

// The new company takes the challenge's year and fixed financing before the setup shows them.
void foundChallengeCompany(HWND window, const Challenge& challenge) {
    game.year = challenge.startYear;
    if (challenge.financing != ChallengeFinancing::ANY) {
        game.homeFinancing = challenge.financing == ChallengeFinancing::HOUSE ? 1 : 0;
        game.stockFinancing = challenge.financing == ChallengeFinancing::STOCK ? 1 : 0;
    }
    loadEconomy(0);
    startChallenge(challenge);
    dialogsState().setupChoice = 1;
    runSetupLoop(window);
    InvalidateRect(window, nullptr, TRUE);
}

}  // namespace

void challengesCommand(HWND window) {
    stopHeartbeat();
    const std::vector<ChallengeResult> results = readChallengeResults(window);
    Challenge challenge;
    const int chosen = runChallengesDialog(window, results);
    if (challengeAt(chosen, challenge) && startNewCompany(app().instance, window))
        foundChallengeCompany(window, challenge);
    startHeartbeat();
}

void showChallengeOutcome(HWND window) {
    if (simRun().bankruptPending) challengeBankrupt();
    if (!challengeRun.noticePending) return;
    challengeRun.noticePending = false;
    recordChallengeResult(window, decidedResult());
    showChallengeNotice(window);
    InvalidateRect(window, &CHALLENGE_LINE_AREA, FALSE);
}
