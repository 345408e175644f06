// The challenges' terms and the judgement of a closed quarter: every challenge of the table reads
// whole, terms that are not are refused, and each goal is judged at its boundaries, a quarter
// before, at and after the deadline, with the value just under and at the goal.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "res/ids/challenges.h"
#include "sim/challenge.h"
#include "sim/clock.h"
#include "sim/game_state.h"
#include "tests/sim/sim_fixture.h"

namespace {

// Checks three layers of the challenge code from the bottom up. Term strings go through the parser
// first, both those of the built-in table and broken ones. Parsed terms are then paired with
// hand-built closed quarters and judged with no game running, so each rule is tested alone. The
// last tests set the shared game state and start a challenge, first to read its progress line and
// then to let the quarter clock close real quarters. A started challenge lives in global state, so
// a test that starts one ends it again.
Challenge terms(const char* text) {
    Challenge c;
    // A fatal ASSERT cannot be used in a function that returns a value, so a refused string marks
    // the test as failed and the challenge is still returned.
    EXPECT_TRUE(parseChallengeTerms(text, c)) << text;
    return c;
}

TEST(ChallengeTerms, EveryChallengeOfTheTableReadsWhole) {
    registerGameResources();
    ASSERT_GE(challengeCount(), 8);
    for (int i = 0; i < challengeCount(); ++i) {
        Challenge c;
        // Fatal, because the checks below read the challenge this call fills in.
        ASSERT_TRUE(challengeAt(i, c)) << i;
        // Looking the key up must lead back to the same index, which also proves the keys unique:
        // of two entries sharing a key, one would get the other's index.
        EXPECT_EQ(findChallenge(c.key), i) << c.key;
        for (int part : {CHALLENGE_NAME, CHALLENGE_GOAL, CHALLENGE_BRIEF, CHALLENGE_SHORT_GOAL})
            EXPECT_STRNE(challengeText(c, part), "") << c.key << " " << part;
        // The opening quarter is counted, so a challenge must span at least five quarters.
        EXPECT_GT(quartersLeft(c, c.startYear, 1), 4) << c.key;
    }
    EXPECT_EQ(findChallenge("nosuch"), -1);
}

TEST(ChallengeTerms, TermsThatAreNotSoundAreRefused) {
    const char* whole = "key=k start=1901 goal=reach target=5 until=1910.4 financing=any managers=yes";
    Challenge c;
    EXPECT_TRUE(parseChallengeTerms(whole, c));
    // Nearly every string departs from the sound one in a single respect, so a refusal points to
    // one rule. The profits row is refused for its deadline in quarter 3, not for target=0, which
    // the profits terms further down use and which parse.
    for (const char* bad : {
             "key=k start=1901 goal=reach target=5 until=1910.4 financing=any",              // one missing
             "key=k start=1901 goal=reach target=5 until=1910.4 financing=any managers=yes key=k",  // twice
             "key=K start=1901 goal=reach target=5 until=1910.4 financing=any managers=yes",  // not lower case
             "key=k start=1900 goal=reach target=5 until=1910.4 financing=any managers=yes",  // before 1901
             "key=k start=1901 goal=win target=5 until=1910.4 financing=any managers=yes",
             "key=k start=1901 goal=reach target=-5 until=1910.4 financing=any managers=yes",
             "key=k start=1901 goal=reach target=5 until=1910.5 financing=any managers=yes",
             "key=k start=1911 goal=reach target=5 until=1910.4 financing=any managers=yes",  // ends first
             "key=k start=1901 goal=profits target=0 until=1910.3 financing=any managers=yes",
             "key=k start=1901 goal=reach target=5 until=1910.4 financing=bank managers=yes",
             "key=k start=1901 goal=reach target=5 until=1910.4 financing=any managers=maybe",
             "key=k start=1901 goal=reach target=5x until=1910.4 financing=any managers=yes",
             "key=abcdefghijklmnop start=1901 goal=reach target=5 until=1910.4 financing=any managers=yes",
             "", "nonsense"}) {
        EXPECT_FALSE(parseChallengeTerms(bad, c)) << bad;
    }
    EXPECT_FALSE(parseChallengeTerms(nullptr, c));
}

// The year's profit is set to a token 1 so that a fourth quarter does not look like a losing year.
// Rows that depend on offices, managers or being public pass the result through with().
ClosedQuarter closed(int year, int quarter, float value) {
    ClosedQuarter q;
    q.year = year;
    q.quarter = int16_t(quarter);
    q.value = value;
    q.yearProfit = 1;
    return q;
}

// The terms stay as text and are parsed afresh for each row. The loss is compared even when
// nothing is lost, so a running or won row must carry NONE.
struct Case {
    const char* what;
    const char* terms;
    ClosedQuarter quarter;
    ChallengeOutcome outcome;
    ChallengeLoss loss;
};

constexpr ChallengeOutcome RUNNING = ChallengeOutcome::RUNNING, WON = ChallengeOutcome::WON,
                           LOST = ChallengeOutcome::LOST;
constexpr ChallengeLoss NONE = ChallengeLoss::NONE, DEADLINE = ChallengeLoss::DEADLINE,
                        BANKRUPT = ChallengeLoss::BANKRUPT, MANAGER = ChallengeLoss::MANAGER,
                        LOSS_YEAR = ChallengeLoss::LOSS_YEAR;

// The deadline quarter itself still counts: until=1919.4 can be won at the close of 1919's fourth
// quarter, and 1920's first is too late even with the goal met.
constexpr const char* REACH = "key=r start=1901 goal=reach target=10000000 until=1919.4 financing=any managers=yes";
constexpr const char* HOLD = "key=h start=1941 goal=hold target=1500000 until=1945.4 financing=any managers=yes";
constexpr const char* PUBLIC = "key=p start=1950 goal=public target=0 until=1955.4 financing=stock managers=yes";
constexpr const char* OFFICES = "key=o start=1946 goal=offices target=288 until=1965.4 financing=any managers=yes";
constexpr const char* PROFITS = "key=f start=1970 goal=profits target=0 until=1979.4 financing=any managers=yes";
constexpr const char* NO_BOSS = "key=n start=1960 goal=reach target=5000000 until=1979.4 financing=any managers=no";
// A deadline inside a year shows that the quarter is compared as well as the year: with a value of
// 99, 1903.1 still runs and 1903.2 loses.
constexpr const char* MIDYEAR = "key=m start=1901 goal=reach target=100 until=1903.2 financing=any managers=yes";

// Works on its own copy and keeps the year, quarter and value, but replaces the profit that
// closed() put in.
ClosedQuarter with(ClosedQuarter q, bool isPublic, int offices, int managers, float yearProfit) {
    q.isPublic = isPublic;
    q.offices = offices;
    q.managers = managers;
    q.yearProfit = yearProfit;
    return q;
}

TEST(ChallengeJudgement, EachGoalAtItsBoundaries) {
    // Between 8,388,608 and 16,777,216 floats lie exactly 1 apart, so this value is held without
    // rounding up to the goal.
    const float JUST_UNDER = 9999999.0f;  // the float next below ten million
    // Some rows fix which rule comes first. A manager loses a no-managers challenge even when the
    // target is met, and a losing final year is reported as LOSS_YEAR, not DEADLINE. A hold goal
    // met early keeps running, while a value below zero ends it at once.
    const Case cases[] = {
        {"reach: under, a quarter before", REACH, closed(1919, 3, JUST_UNDER), RUNNING, NONE},
        {"reach: at, a quarter before", REACH, closed(1919, 3, 10000000), WON, NONE},
        {"reach: under, at the deadline", REACH, closed(1919, 4, JUST_UNDER), LOST, DEADLINE},
        {"reach: at, at the deadline", REACH, closed(1919, 4, 10000000), WON, NONE},
        {"reach: at, a quarter after", REACH, closed(1920, 1, 10000000), LOST, DEADLINE},
        {"reach: long before", REACH, closed(1901, 1, 20000000), WON, NONE},
        {"reach: a deadline in the 2nd quarter", MIDYEAR, closed(1903, 2, 99), LOST, DEADLINE},
        {"reach: a quarter before it", MIDYEAR, closed(1903, 1, 99), RUNNING, NONE},

        {"hold: at, a quarter before", HOLD, closed(1945, 3, 1500000), RUNNING, NONE},
        {"hold: under, at the deadline", HOLD, closed(1945, 4, 1499999), LOST, DEADLINE},
        {"hold: at, at the deadline", HOLD, closed(1945, 4, 1500000), WON, NONE},
        {"hold: at, a quarter after", HOLD, closed(1946, 1, 1500000), LOST, DEADLINE},
        {"hold: bankrupt before", HOLD, closed(1943, 2, -1), LOST, BANKRUPT},
        {"hold: worth nothing is not bankrupt", HOLD, closed(1943, 2, 0), RUNNING, NONE},

        {"public: private, a quarter before", PUBLIC, with(closed(1955, 3, 1e6f), false, 4, 1, 1), RUNNING, NONE},
        {"public: public, a quarter before", PUBLIC, with(closed(1955, 3, 1e6f), true, 4, 1, 1), WON, NONE},
        {"public: private, at the deadline", PUBLIC, with(closed(1955, 4, 1e6f), false, 4, 1, 1), LOST, DEADLINE},
        {"public: public, at the deadline", PUBLIC, with(closed(1955, 4, 1e6f), true, 4, 1, 1), WON, NONE},
        {"public: public, a quarter after", PUBLIC, with(closed(1956, 1, 1e6f), true, 4, 1, 1), LOST, DEADLINE},

        {"offices: 287, a quarter before", OFFICES, with(closed(1965, 3, 1e6f), false, 287, 1, 1), RUNNING, NONE},
        {"offices: 288, a quarter before", OFFICES, with(closed(1965, 3, 1e6f), false, 288, 1, 1), WON, NONE},
        {"offices: 287, at the deadline", OFFICES, with(closed(1965, 4, 1e6f), false, 287, 1, 1), LOST, DEADLINE},
        {"offices: 288, at the deadline", OFFICES, with(closed(1965, 4, 1e6f), false, 288, 1, 1), WON, NONE},
        {"offices: 288, a quarter after", OFFICES, with(closed(1966, 1, 1e6f), false, 288, 1, 1), LOST, DEADLINE},

        {"profits: a loss so far in the 3rd quarter", PROFITS, with(closed(1974, 3, 1e6f), false, 4, 1, -5), RUNNING, NONE},
        {"profits: a year closed at 0", PROFITS, with(closed(1974, 4, 1e6f), false, 4, 1, 0), LOST, LOSS_YEAR},
        {"profits: a year closed in profit", PROFITS, with(closed(1974, 4, 1e6f), false, 4, 1, 1), RUNNING, NONE},
        {"profits: a quarter before the deadline", PROFITS, with(closed(1979, 3, 1e6f), false, 4, 1, 1), RUNNING, NONE},
        {"profits: the deadline's year in profit", PROFITS, with(closed(1979, 4, 1e6f), false, 4, 1, 1), WON, NONE},
        {"profits: the deadline's year at a loss", PROFITS, with(closed(1979, 4, 1e6f), false, 4, 1, -1), LOST, LOSS_YEAR},
        {"profits: a quarter after", PROFITS, with(closed(1980, 1, 1e6f), false, 4, 1, 1), LOST, DEADLINE},

        {"no managers: none, under", NO_BOSS, with(closed(1979, 3, 4999999), false, 4, 0, 1), RUNNING, NONE},
        {"no managers: none, at", NO_BOSS, with(closed(1979, 3, 5000000), false, 4, 0, 1), WON, NONE},
        {"no managers: one, at", NO_BOSS, with(closed(1979, 3, 5000000), false, 4, 1, 1), LOST, MANAGER},
        {"no managers: none, under at the deadline", NO_BOSS, with(closed(1979, 4, 4999999), false, 4, 0, 1), LOST, DEADLINE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChallengeVerdict verdict = judgeClosedQuarter(terms(c.terms), c.quarter);
        // Cast to int so that a failure prints readable numbers for the scoped enums.
        EXPECT_EQ(int(verdict.outcome), int(c.outcome));
        EXPECT_EQ(int(verdict.loss), int(c.loss));
    }
}

TEST(ChallengeJudgement, QuartersLeftAndTheLine) {
    const Challenge reach = terms(REACH);
    // The current quarter is included, so the deadline quarter has 1 left, not 0.
    EXPECT_EQ(quartersLeft(reach, 1919, 4), 1);
    EXPECT_EQ(quartersLeft(reach, 1919, 1), 4);
    EXPECT_EQ(quartersLeft(reach, 1920, 1), 0);
    // 1901 to 1919 is 19 full years, 19 * 4 = 76.
    EXPECT_EQ(quartersLeft(reach, 1901, 1), 76);
    // Registered here too, so that this test does not rely on another having run first.
    registerGameResources();
    Challenge fortune;
    ASSERT_TRUE(challengeAt(findChallenge("fortune"), fortune));
    startChallenge(fortune);
    char line[160];
    const struct {
        int year, quarter;
        const char* text;
    } lines[] = {
        {1901, 1, "$10,000,000 before 1920 - 19 yrs left"},
        {1918, 3, "$10,000,000 before 1920 - 1 yr 2 qtrs left"},
        {1919, 2, "$10,000,000 before 1920 - 3 qtrs left"},
        {1919, 4, "$10,000,000 before 1920 - 1 qtr left"},
    };
    // The line follows the game's current date, so setting year and quarter is enough. For 1918
    // quarter 3, 4 + (4 - 3) + 1 = 6 quarters are left, shown as 1 yr 2 qtrs; a part that is zero
    // is left out, as in 19 yrs.
    for (const auto& l : lines) {
        game.year = l.year;
        game.quarter = int16_t(l.quarter);
        challengeLineText(line, sizeof line);
        EXPECT_STREQ(line, l.text);
    }
    endChallenge();
    challengeLineText(line, sizeof line);
    EXPECT_STREQ(line, "");
}

// Through the real quarter clock: the closing quarter is judged from the record, and once decided
// the challenge ends and its notice waits.
class ChallengeClock : public SimTest {
protected:
    // One quarter's close through the clock: the test clock moved on by a slow quarter and more.
    static void closeQuarterNow() {
        // 16,000 ms is 960 sixtieths of a second, past the 900 a quarter lasts at this speed, so
        // one tick closes one quarter.
        game.speedLevel = 1;
        advanceTestClock(16000);
        quarterTick();
    }
};

// Starts two closes short of the end: the first closes 1945.3 and must decide nothing, the second
// closes 1945.4 and must decide.
TEST_F(ChallengeClock, TheQuarterThatClosesTheDeadlineDecides) {
    Challenge war;
    ASSERT_TRUE(challengeAt(findChallenge("war"), war));
    game.year = 1945;
    game.quarter = 3;
    game.retainedEarnings = 4600000;
    startChallenge(war);
    closeQuarterNow();
    EXPECT_TRUE(challengeRun.active) << "a quarter before the deadline, a hold goal waits";
    closeQuarterNow();
    EXPECT_FALSE(challengeRun.active);
    EXPECT_TRUE(challengeRun.noticePending);
    EXPECT_EQ(int(challengeRun.verdict.outcome), int(ChallengeOutcome::WON));
    // By now the close has moved the game into the next year, so the decision must keep the date
    // of the quarter that closed.
    EXPECT_EQ(challengeRun.decided.year, 1945);
    EXPECT_EQ(challengeRun.decided.quarter, 4);
    // Read after the challenge has stopped being active, so the key and value must outlast the run
    // itself.
    ChallengeResult result = decidedResult();
    EXPECT_STREQ(result.key, "war");
    EXPECT_TRUE(result.won);
    EXPECT_GE(result.value, 5000000.0f);
    endChallenge();
}

}  // namespace
