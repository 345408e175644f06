// The four advisors (accountant, economist, lawyer, public-relations agent): each works out a few
// figures, composes a paragraph from sentences of the string table by fixed rules, and shows its
// dialog with the figures, the advice and (for three of them) bars drawn a moment after opening.
#pragma once

#include <cstdint>

#include "dialogs/app.h"
#include "platform/types.h"

// The advice buffer: four sentences of at most 255 characters and the terminator.
constexpr int SENTENCE_SIZE = 256;
// The advice being shown is dialogsState().adviceText; dialogsState().dialogAnimationDone holds once an
// advisor's bars have risen.

// Menu commands 301 to 304. Each stops the heartbeat of `owner` (the main window), works out its
// figures and sentences, runs its dialog, and starts the heartbeat again: the caller need not.
void showAccountant(HWND owner);
void showEconomist(HWND owner);
void showLawyer(HWND owner);
void showPrAgent(HWND owner);
// Dispatches 301..304 to the four above; returns false for any other command.
bool advisorCommand(HWND owner, int commandId);

// The accountant's figures, written into the record: receivables, cash and the current ratio
// normalised so that its smaller side is 1 (0 to 0 when either side is 0); and the staff's
// productivity, 0 to 100.
void computeCurrentRatio();
void computeProductivity();

// The sentence ids, chosen from the record as it stands (0: no sentence).
int accountantRatioSentence(float assets, float liabilities);
int accountantControlSentence(int embezzlers);
int accountantProductivitySentence(float productivity);
int accountantPublicSentence(int isPublic, int profitableYears);
int economistPrimeSentence(float primeRate);
int economistUnemploymentSentence(float unemploymentRate);
int economistInflationSentence(float inflationRate);
int economistMarketSentence(float marketSize, float potentialMarket);
int lawyerLiabilitySentence(float exposure, int insured);
int lawyerDisasterSentence(float exposure, int insured);
int lawyerStockholderSentence(float exposure, int isPublic);
int prPenetrationSentence(float penetration);
int prShareSentence(float share);
int prImageSentence(float image);

// Fills dialogsState().adviceText with the given sentences in order (an id of 0 or a missing string adds
// nothing); each advisor's compose step calls it. The accountant's also computes productivity.
void composeAdvice(const int* sentenceIds, int count);
void composeAccountantAdvice();
void composeEconomistAdvice();
void composeLawyerAdvice();
void composePrAgentAdvice();

// The bars, as rectangles in the dialog's client pixels, for the tests and the drawing.
void accountantBar(RECT* bar);
void economistBars(RECT bars[4]);
void prAgentBars(RECT bars[4]);

BOOL ACCOUNTANTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL ECONOMISTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL LAWYERPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PRAGENTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
