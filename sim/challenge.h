// Challenges beside the open game: a start year, a goal and a deadline, read from the string table,
// and the one challenge a company may be playing. The goal is judged from the record each time a
// quarter closes; the rules of the open game do not change.
#pragma once

#include <cstddef>
#include <cstdint>


enum class ChallengeGoal : uint8_t {
    REACH,    // the value reaches the target at a quarter's close, the deadline's included
    HOLD,     // the value is at least the target when the deadline's quarter closes
    PUBLIC,   // the company is public at a quarter's close
    OFFICES,  // at least the target of offices are in use at a quarter's close
    PROFITS,  // every year closed up to the deadline shows a profit
};

enum class ChallengeFinancing : uint8_t { ANY, HOUSE, STOCK };

constexpr size_t CHALLENGE_KEY_SIZE = 16;  // letters of the key, with the terminator

struct Challenge {
    int index = -1;  // its place in the table; its strings follow from it
    char key[CHALLENGE_KEY_SIZE] = {};
    int32_t startYear = 1901;
    ChallengeGoal goal = ChallengeGoal::REACH;
    double target = 0;
    int32_t deadlineYear = 1901;
    int16_t deadlineQuarter = 4;
    ChallengeFinancing financing = ChallengeFinancing::ANY;
    bool managersAllowed = true;
};

// Reads the terms "key=... start=... goal=... target=... until=YYYY.Q financing=... managers=...";
// false for terms that are not whole or not sound (a deadline before the start, a quarter outside
// 1 to 4, a key of other than lower-case letters).
bool parseChallengeTerms(const char* terms, Challenge& out);
// The challenges of the string table, in their order: every entry up to the first missing one.
int challengeCount();
bool challengeAt(int index, Challenge& out);
// The index of the challenge with this key, or -1.
int findChallenge(const char* key);
// One of the challenge's texts (CHALLENGE_NAME, CHALLENGE_GOAL, ...), "" when it is missing.
const char* challengeText(const Challenge& challenge, int part);

enum class ChallengeOutcome : uint8_t { RUNNING, WON, LOST };
// Why a challenge was lost.
enum class ChallengeLoss : uint8_t { NONE, DEADLINE, BANKRUPT, MANAGER, LOSS_YEAR };

// What the record says when a quarter has closed, all the judgement needs.
struct ClosedQuarter {
    int32_t year = 0;
    int16_t quarter = 1;  // 1 to 4, the quarter that closed
    float value = 0;
    bool isPublic = false;
    int offices = 0;
    int managers = 0;
    float yearProfit = 0;  // the year's profit so far; the whole year's at a fourth quarter
};

struct ChallengeVerdict {
    ChallengeOutcome outcome = ChallengeOutcome::RUNNING;
    ChallengeLoss loss = ChallengeLoss::NONE;
};
// The judgement of one closed quarter. A bankrupt company (value below zero) and, where managers
// are not allowed, a manager on staff lose at once; the goal is won at the first close that
// meets it; at the deadline's close a goal not met is lost, and a close after it loses too.
ChallengeVerdict judgeClosedQuarter(const Challenge& challenge, const ClosedQuarter& closed);
// The closed quarter as the record holds it.
ClosedQuarter closedQuarterNow(int32_t closedYear, int16_t closedQuarter);

// How many quarters are still to close up to the deadline, counting the one in progress
// (`year`, `quarter`); 0 once the deadline's quarter has closed.
int quartersLeft(const Challenge& challenge, int32_t year, int16_t quarter);

// The challenge the running company plays, and how it ended.
struct ChallengeRun {
    bool active = false;  // a challenge is played and not yet decided
    Challenge challenge;
    ChallengeVerdict verdict;
    ClosedQuarter decided;  // the quarter that decided it
    bool noticePending = false;  // decided, and its notice not yet shown
};
extern ChallengeRun challengeRun;

// The running company takes up `challenge` / goes back to the open game.
void startChallenge(const Challenge& challenge);
void endChallenge();
// Called when a quarter has closed (`closedYear`, `closedQuarter` name it): judges the running
// challenge, raising its notice when decided; the listener hears that the challenge's line changed.
void checkChallengeQuarter(int32_t closedYear, int16_t closedQuarter);
// A bankruptcy outside a quarter's close (the tax office's verdict) ends a challenge as lost.
void challengeBankrupt();

// The text of the line beside the date ("" when no challenge runs):
// "<short goal> - 3 yrs 2 qtrs left".
void challengeLineText(char* out, size_t size);

// One ended challenge, as the results keep it.
constexpr size_t CHALLENGE_COMPANY_SIZE = 16;
struct ChallengeResult {
    char key[CHALLENGE_KEY_SIZE] = {};
    bool won = false;
    int32_t year = 0;      // the quarter that decided it
    int16_t quarter = 1;
    float value = 0;       // the company's value then
    char company[CHALLENGE_COMPANY_SIZE] = {};
};
// The better of two results of one challenge: a win before a loss, an earlier win before a later
// one, then the higher value.
bool betterResult(const ChallengeResult& a, const ChallengeResult& b);
// The result of the challenge that has just been decided.
ChallengeResult decidedResult();
