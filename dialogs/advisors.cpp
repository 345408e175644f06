// The four advisor commands: the figures each works out, the dialog procedures that show them,
// and the bars that three of them draw by inversion a moment after opening.
#include "dialogs/advisors.h"

#include <cmath>

#include "dialogs/format.h"
#include "dialogs/run_dialog.h"
#include "dialogs/timed_display.h"
#include "platform/win16.h"
#include "res/ids/dialogs_advisors.h"
#include "res/ids/menu_main.h"
#include "sim/game_state.h"


namespace {

// Four modal dialogs are driven from the one global game record. A menu command goes through
// advisorCommand to a show function, which stops the heartbeat, has the sentences composed into
// the shared advice text, runs the dialog and starts the heartbeat again. The dialog procedures
// then only read the record and that text. Three of them open without bars and draw them on a
// first short timer; dialogAnimationDone tells that timer from the closing one. The accountant's
// path also writes to the record, so its ratio and productivity must be computed before its dialog
// opens.
constexpr UINT BARS_DELAY_MS = 200;
constexpr UINT CLOSE_DELAY_MS = 20000;

// Truncation toward zero into a pixel coordinate; a figure far outside the dialog (or not a
// number) cannot overflow the rectangle's 16-bit fields.
int16_t pixel(float value) {
    // This test comes first because each comparison with a NaN is false, so it would otherwise
    // reach the cast, whose result is then undefined.
    if (std::isnan(value)) return 0;
    // The limit of 4000 leaves room in 16 bits for the offsets, such as 231 or 243, that callers
    // add afterwards.
    if (value > 4000) return 4000;
    if (value < -4000) return -4000;
    return int16_t(value);
}

// Truncation toward zero of the productivity terms, safe for any figure.
int32_t whole(float value) {
    if (std::isnan(value)) return 0;
    if (value > 1e9f) return 1000000000;
    if (value < -1e9f) return -1000000000;
    return int32_t(value);
}

// The rating of a load x (demand over capacity): x itself up to 1, one half when overloaded.
float loadRating(float x) {
    float t;
    if (x <= 1) {
        t = x;
    } else {
        // Above 1 the term 1 - x is negative, so t becomes 0 and the result is (1 + 0) / 2. A load
        // of 0.75 rates 0.75, while 1.01 and 5 both rate 0.5.
        t = std::fmax(1 - x, 0.0f);
        x = 1;
    }
    return (x + t) / 2;
}

// The awareness scaled by the share that competitors leave open. With an awareness of 50 and a
// competition of 20 the share is 80, and 50 / (100 / 80) gives 40. A share of 0 is answered with
// 0, before it can be a divisor.
float penetration() {
    float share = 100 - game.competition;
    return share != 0 ? game.marketAwareness / (100 / share) : 0;
}

// The bars of one dialog: fills `bars` and returns how many there are.
typedef int (*BarsFn)(RECT* bars);
// This and the next two functions give the bar functions the one signature that BarsFn asks for.
// The count returned must match the rectangles filled, and may not exceed the four that invertBars
// has room for.
int accountantBars(RECT* bars) {
    accountantBar(&bars[0]);
    return 1;
}
int economistBarsOf(RECT* bars) {
    economistBars(bars);
    return 4;
}
int prAgentBarsOf(RECT* bars) {
    prAgentBars(bars);
    return 4;
}

// Inverting the same rectangle twice restores the picture, so this must run once per opening;
// animatedDialogMessage sees to that with dialogAnimationDone.
void invertBars(HWND dialog, BarsFn barsOf) {
    RECT bars[4];
    int count = barsOf(bars);
    HDC dc = GetDC(dialog);
    for (int i = 0; i < count; ++i) InvertRect(dc, &bars[i]);
    ReleaseDC(dialog, dc);
}

// The shared shape of the three animated dialogs after WM_INITDIALOG: the first timer draws the
// bars and waits 20 seconds more, the next timer or any click closes.
BOOL animatedDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, BarsFn barsOf) {
    // Only a timer that arrives before the bars are drawn is handled here. A click in that time
    // falls through to closeOnTimerOrClick, like everything after the bars.
    if (message == WM_TIMER && !dialogsState().dialogAnimationDone) {
        // The short timer is stopped before the long one starts under the same flow; otherwise its
        // next tick could be taken for the closing one.
        KillTimer(dialog, DISPLAY_TIMER);
        invertBars(dialog, barsOf);
        dialogsState().dialogAnimationDone = 1;
        startDisplayTimer(dialog, CLOSE_DELAY_MS);
        return TRUE;
    }
    return closeOnTimerOrClick(dialog, message, wParam, lParam);
}

// The flag is shared by the three dialogs and still holds 1 from the last one shown. Without this
// reset the first timer would close the new dialog before its bars appear.
void startBarsTimer(HWND dialog) {
    dialogsState().dialogAnimationDone = 0;
    startDisplayTimer(dialog, BARS_DELAY_MS);
}

}  // namespace

// Works from the record as it stands and stores receivables, cash and the ratio back into it.
// Receivables come first, since the credit line and cash are both derived from them.
void computeCurrentRatio() {
    float stock = game.inventory * game.unitCost;
    // The days scale the amount against 90: a receivablesDays of 45 leaves half of it outstanding.
    game.accountsReceivable =
        game.receivablesBase * game.unitPrice * game.priceIndex * (game.receivablesDays / 90.0f);
    // The limit works as a percentage of 125, so a creditLimit of 50 lends 0.4 of stock,
    // receivables and equipment together.
    float creditLine =
        game.creditLimit * (stock + game.accountsReceivable + game.furnitureAndEquipment) / 125;
    // Cash is the balancing figure: it is set so that cash, receivables, stock and equipment add
    // up to credit line, capital, profit, retained earnings and payables. It can therefore be
    // negative.
    game.cash = creditLine + (game.capital + game.profitYtd + game.retainedEarnings -
                              game.furnitureAndEquipment + game.accountsPayable - stock -
                              game.accountsReceivable);
    float liabilities = game.production * game.unitMaterialCost * game.priceIndex *
                            (game.payablesDays / 90.0f) + creditLine;
    float assets = game.cash + game.accountsReceivable + stock;
    // Assets of 300 against liabilities of 100 become 3 to 1, and the next test then fails because
    // 1 is less than 3. Equal sides skip this block and become 1 to 1 in the next.
    if (liabilities < assets && liabilities != 0) {
        assets = assets / liabilities;
        liabilities = 1;
    }
    // Negative assets also arrive here: -50 against 100 becomes 1 to -2, a pair for which
    // accountantRatioSentence has its fallback.
    if (liabilities >= assets && assets != 0) {
        liabilities = liabilities / assets;
        assets = 1;
    }
    if (assets == 0 || liabilities == 0) assets = liabilities = 0;
    game.currentRatioAssets = assets;
    game.currentRatioLiabilities = liabilities;
}

// The score and the weight are whole numbers, as the managers' formula and the integer division
// at the end expect.
void computeProductivity() {
    // A weighted average over four groups: each adds its rating out of 100 times its weight to the
    // score, and its weight to the total. The first group weighs one more than its count, so the
    // weight is not zero even without staff.
    float M = game.staffCount[0], S = game.staffCount[1], A = game.staffCount[2],
          H = game.staffCount[3];
    game.productivityPercent = 0;
    int32_t weight = whole(M + 1), score = 0;
    // The staffCount[0] group, plus one, as a percentage of the rest. The 1 added to S keeps the
    // divisor above zero when nobody is employed.
    float r = (M + 1) / ((S + 1) + A + H) * 100;
    if (r < 10) r = 10;
    float r2 = r;
    // Beyond 20 the excess is mirrored into r2, so too high a percentage costs points too. At 10
    // or below the group rates 0, at 20 it rates 100, at 25 it rates (20 + 15) / 2 - 10 = 7.5,
    // times 10 = 75, and from 30 on it stays at 50.
    if (r > 20) {
        r2 = 20 - (r - 20);
        r = 20;
    }
    if (r2 < 10) r2 = 10;
    score = whole(weight * ((r + r2) / 2 - 10) * 10);

    // A capacity of 0 leaves x at 0, which rates 0 and avoids the division. A demand of 75 on a
    // capacity of 100 rates 75, so an S of 4 adds 300.
    float x = game.sellerCapacity;
    if (x != 0) x = game.rawDemand / x;
    score = whole(score + loadRating(x) * 100 * S);
    weight = whole(weight + S);

    x = game.workersOnJob * A * game.workerOutput;
    if (x != 0) x = game.orders / x;
    score = whole(score + loadRating(x) * 100 * A);
    weight = whole(weight + A);

    // The materials share sets how much one of H can cover: at 60 the factor is 8, at 95 it is 1,
    // and at 100 the capacity is 0 and so is the rating.
    x = (100 - game.materialsShare) * 0.2f * H * game.workerOutput * game.workersOnJob;
    if (x != 0) x = game.orders / x;
    score = whole(score + loadRating(x) * 100 * H);
    weight = whole(weight + H);

    // The division drops the fraction. With staff counts of 1, 4, 0 and 0 and a seller load of
    // 0.75, the score is 100 + 300 and the weight 2 + 4, which gives 66.
    if (weight > 0) game.productivityPercent = float(score / weight);
    if (game.productivityPercent < 0) game.productivityPercent = 0;
    if (game.productivityPercent > 100) game.productivityPercent = 100;
}

void composeAccountantAdvice() {
    // The first two sentences read fields that must already be up to date, so computeCurrentRatio
    // has to run before this. The third waits for computeProductivity, hence the zeros.
    int ids[4] = {accountantRatioSentence(game.currentRatioAssets, game.currentRatioLiabilities),
                  accountantControlSentence(game.embezzlerCount), 0, 0};
    computeProductivity();
    ids[2] = accountantProductivitySentence(game.productivityPercent);
    ids[3] = accountantPublicSentence(game.isPublic, game.profitableYears);
    composeAdvice(ids, 4);
}

void composeEconomistAdvice() {
    int ids[4] = {economistPrimeSentence(game.primeRate),
                  economistUnemploymentSentence(game.unemploymentRate),
                  economistInflationSentence(game.inflationRate),
                  economistMarketSentence(game.marketSize, game.potentialMarket)};
    composeAdvice(ids, 4);
}

void composeLawyerAdvice() {
    int ids[3] = {lawyerLiabilitySentence(game.lawsuitExposure[0], game.liabilityInsurance),
                  lawyerDisasterSentence(game.lawsuitExposure[3], game.propertyInsurance),
                  lawyerStockholderSentence(game.lawsuitExposure[4], game.isPublic)};
    composeAdvice(ids, 3);
}

void composePrAgentAdvice() {
    int ids[3] = {prPenetrationSentence(penetration()), prShareSentence(100 - game.competition),
                  prImageSentence(game.image)};
    composeAdvice(ids, 3);
}

void accountantBar(RECT* bar) {
    // The full 100 percent spans about 153 pixels; 50 percent gives 76.5, cut to 76, and a right
    // edge of 307.
    SetRect(bar, 231, 85, 231 + pixel(game.productivityPercent * 1.53f), 96);
}

// Four columns standing on y = 97. A rate below zero (a deflation year) has no column: its top is
// held at the base line, and a figure too large for the chart is held under its top edge (y 0).
void economistBars(RECT bars[4]) {
    const int16_t lefts[4] = {161, 234, 308, 376};
    // Rates rise three pixels per point, so 8 percent has its top at 73. The market rises one
    // pixel per 2,000,000: 80,000,000 puts the top at 57.
    const float tops[4] = {97 - 3 * game.primeRate, 97 - 3 * game.unemploymentRate,
                           97 - 3 * game.inflationRate, 97 - game.potentialMarket / 2000000};
    for (int i = 0; i < 4; ++i) {
        int16_t top = pixel(tops[i]);
        if (top > 97) top = 97;
        if (top < 1) top = 1;
        SetRect(&bars[i], lefts[i], top, lefts[i] + 44, 97);
    }
}

void prAgentBars(RECT bars[4]) {
    // One and a half pixels per point from x = 243, so a value of 40 ends at 303.
    const float values[3] = {penetration(), 100 - game.competition, game.competition};
    const int16_t tops[3] = {45, 67, 90};
    for (int i = 0; i < 3; ++i) SetRect(&bars[i], 243, tops[i], pixel(243 + 1.5f * values[i]), tops[i] + 10);
    // The image bar grows from a zero line at x = 318, to the right for a good image and to the
    // left for a bad one. An image of 40 spans 318 to 338, and -40 spans 298 to 318, with the left
    // edge worked out first because the rectangle needs left below right.
    if (game.image >= 0) {
        SetRect(&bars[3], 318, 113, pixel(318 + game.image / 2), 123);
    } else {
        int16_t left = int16_t(243 + pixel(75 + game.image / 2));
        SetRect(&bars[3], left, 113, pixel(left - game.image / 2), 123);
    }
}

BOOL ACCOUNTANTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG) return animatedDialogMessage(dialog, message, wParam, lParam, accountantBars);
    SetDlgItemText(dialog, ADVISOR_ADVICE, dialogsState().adviceText);
    // This estimate is shown only for a private company with at least three profitable years; the
    // other cases put words in the same field.
    float value = (game.capital + game.retainedEarnings +
                   (1 + game.valuationGrowth) * game.valuationEarnings) * (1 + game.primeRate);
    SetDlgItemText(dialog, ACCOUNTANT_CONTROLS, game.embezzlerCount != 0 ? "EMBEZZLEMENT" : "NONE KNOWN");
    if (game.isPublic)
        SetDlgItemText(dialog, ACCOUNTANT_COMPANY_VALUE, "CURRENTLY PUBLIC");
    else if (game.profitableYears < 3)
        SetDlgItemText(dialog, ACCOUNTANT_COMPANY_VALUE, "NOT AVAILABLE");
    else
        formatThousands(value * 250, dialog, ACCOUNTANT_COMPANY_VALUE, 1);
    formatThousands(game.currentRatioAssets * 1000, dialog, ACCOUNTANT_CURRENT_ASSETS, 0);
    formatWhole(game.currentRatioLiabilities, dialog, ACCOUNTANT_CURRENT_LIABILITIES);
    formatThousands(game.productivityPercent * 1000, dialog, ACCOUNTANT_PRODUCTIVITY, 0);
    startBarsTimer(dialog);
    return TRUE;
}

BOOL ECONOMISTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG) return animatedDialogMessage(dialog, message, wParam, lParam, economistBarsOf);
    SetDlgItemText(dialog, ADVISOR_ADVICE, dialogsState().adviceText);
    formatWhole(game.primeRate, dialog, ECONOMIST_PRIME_RATE);
    formatWhole(game.unemploymentRate, dialog, ECONOMIST_UNEMPLOYMENT);
    formatWhole(game.inflationRate, dialog, ECONOMIST_INFLATION);
    formatWhole(game.potentialMarket / 1000000, dialog, ECONOMIST_POTENTIAL_MARKET);
    startBarsTimer(dialog);
    return TRUE;
}

BOOL LAWYERPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG) return closeOnTimerOrClick(dialog, message, wParam, lParam);
    SetDlgItemText(dialog, ADVISOR_ADVICE, dialogsState().adviceText);
    // The five exposure fields must have consecutive control ids in the order of lawsuitExposure.
    for (int i = 0; i < 5; ++i)
        formatThousands(game.lawsuitExposure[i] * 1000, dialog, LAWYER_FIRST_EXPOSURE + i, 0);
    // There are no bars here, so the closing timer starts at once and dialogAnimationDone is left
    // alone.
    startDisplayTimer(dialog, CLOSE_DELAY_MS);
    return TRUE;
}

BOOL PRAGENTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG) return animatedDialogMessage(dialog, message, wParam, lParam, prAgentBarsOf);
    SetDlgItemText(dialog, ADVISOR_ADVICE, dialogsState().adviceText);
    formatThousands(game.potentialMarket / 1000, dialog, PR_AGENT_POTENTIAL_MARKET, 0);
    formatThousands(penetration() * 1000, dialog, PR_AGENT_PENETRATION, 0);
    formatThousands((100 - game.competition) * 1000, dialog, PR_AGENT_OPEN_MARKET, 0);
    formatThousands(game.competition * 1000, dialog, PR_AGENT_COMPETITION, 0);
    formatThousands(game.image * 1000, dialog, PR_AGENT_IMAGE, 0);
    startBarsTimer(dialog);
    return TRUE;
}

void showAccountant(HWND owner) {
    stopHeartbeat();
    // The ratio must be computed before the advice is composed, as the first sentence is chosen
    // from it and the dialog prints it.
    computeCurrentRatio();
    composeAccountantAdvice();
    runDialog("DIALOG_ACCT", owner, ACCOUNTANTPROC);
    startHeartbeat();
}

void showEconomist(HWND owner) {
    stopHeartbeat();
    composeEconomistAdvice();
    runDialog("DIALOG_ECON", owner, ECONOMISTPROC);
    startHeartbeat();
}

void showLawyer(HWND owner) {
    stopHeartbeat();
    composeLawyerAdvice();
    runDialog("DIALOG_LAWYER", owner, LAWYERPROC);
    startHeartbeat();
}

void showPrAgent(HWND owner) {
    stopHeartbeat();
    composePrAgentAdvice();
    runDialog("DIALOG_PR_AGENT", owner, PRAGENTPROC);
    startHeartbeat();
}

// The dialog runs to its end inside this call, so true comes back only after it has closed and the
// heartbeat has been started again.
bool advisorCommand(HWND owner, int commandId) {
    switch (commandId) {
    case CMD_ADVISOR_ACCOUNTANT: showAccountant(owner); return true;
    case CMD_ADVISOR_ECONOMIST: showEconomist(owner); return true;
    case CMD_ADVISOR_LAWYER: showLawyer(owner); return true;
    case CMD_ADVISOR_PR_AGENT: showPrAgent(owner); return true;
    default: return false;
    }
}
