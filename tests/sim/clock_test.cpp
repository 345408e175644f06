// The quarter clock: when a quarter closes, what a closing quarter runs, the year end with its
// statements, and the Public Offering command.
#include "sim_fixture.h"

#include <cstring>
#include <vector>

#include "platform/win16.h"
#include "sim/clock.h"
#include "sim/events.h"
#include "sim/model.h"

namespace {

// Milliseconds at which clockJiffies first reads `jiffies`.
DWORD msForJiffies(uint32_t jiffies) {
    DWORD ms = DWORD(jiffies * JIFFY_MS);
    while (uint32_t(ms / JIFFY_MS) < jiffies) ++ms;
    return ms;
}

}  // namespace

namespace {

// The year-end display the shell connects, as the simulation sees it: it returns when the
// statements have closed, 20 seconds on. Here it notes the year it was shown in.
int statementsShown = 0;
std::vector<int> statementYears;
void recordStatements() {
    ++statementsShown;
    statementYears.push_back(int(game.year));
    advanceTestClock(20000);
}

}  // namespace

class ClockTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        simRun().noEvents = 1;
        statementsShown = 0;
        statementYears.clear();
        heard.atYearEnd = recordStatements;
    }

    // Centuries of quarters: the year end refreshes what the statements would show, without the
    // dialog, which the shorter tests play.
    static void lightYearEnds() {
        heard.atYearEnd = storeBalanceSheet;
    }

    // One quarter tick at the clock reading `jiffies`.
    void tickAt(uint32_t jiffies) {
        setTestClock(msForJiffies(jiffies));
        quarterTick();
    }
};

TEST_F(ClockTest, ClockCountsSixtiethsOfASecond) {
    setTestClock(1000);
    EXPECT_EQ(clockJiffies(), 60u);
    setTestClock(msForJiffies(1900));
    EXPECT_EQ(clockJiffies(), 1900u);
}

TEST_F(ClockTest, AQuarterClosesWhenItHasRunItsLength) {
    simRun().lastQuarterTick = 1000;
    tickAt(1899);
    EXPECT_EQ(+game.quarter, 1);
    EXPECT_EQ(simRun().lastQuarterTick, 1000u);
    tickAt(1900);
    EXPECT_EQ(+game.quarter, 2);
    EXPECT_EQ(simRun().lastQuarterTick, 1900u);

    game.speedLevel = 3;
    tickAt(1900 + 2699);
    EXPECT_EQ(+game.quarter, 2);
    tickAt(1900 + 2700);
    EXPECT_EQ(+game.quarter, 3);
}

// A new game takes over the quarter in progress: it closes when the old one would have.
TEST_F(ClockTest, ANewGameKeepsTheQuarterInProgress) {
    simRun().lastQuarterTick = 1000;
    game.quarter = 3;
    game.year = 1950;
    initGameState();
    EXPECT_EQ(simRun().lastQuarterTick, 1000u);
    EXPECT_EQ(+game.quarter, 1);
    tickAt(1899);
    EXPECT_EQ(+game.quarter, 1);
    tickAt(1900);
    EXPECT_EQ(+game.quarter, 2);
    EXPECT_EQ(+game.year, 1901);
    EXPECT_EQ(+game.priceIndex, 100);  // the year is loaded when its first quarter ends
}

TEST_F(ClockTest, TheClockComparisonWrapsAroundAsUnsigned) {
    simRun().lastQuarterTick = 0xFFFFFF00u;
    tickAt(500);  // 756 units after the mark
    EXPECT_EQ(+game.quarter, 1);
    tickAt(700);
    EXPECT_EQ(+game.quarter, 2);
}

TEST_F(ClockTest, ANewGamesFirstFiveQuarterTicks) {
    game.priceIndex = 1;  // the first tick reloads 1901
    uint32_t now = 5000;
    tickAt(now);
    EXPECT_EQ(+game.quarter, 2);
    EXPECT_EQ(+game.priceIndex, 100);
    tickAt(now += 900);
    tickAt(now += 900);
    EXPECT_EQ(+game.quarter, 4);
    EXPECT_EQ(statementsShown, 0);
    tickAt(now += 900);
    EXPECT_EQ(statementsShown, 1);
    EXPECT_EQ(statementYears[0], 1902);  // the year has advanced when they show
    EXPECT_EQ(+game.year, 1902);
    EXPECT_EQ(+game.quarter, 1);
    EXPECT_EQ(+game.priceIndex, 100);  // 1902's figures arrive at its first quarter end
    // The statements held the clock for their 20 seconds: the mark is taken after they closed.
    EXPECT_GE(simRun().lastQuarterTick, now + 1199);
    tickAt(simRun().lastQuarterTick + 900);
    EXPECT_EQ(+game.quarter, 2);
    EXPECT_EQ(+game.priceIndex, 104);
}

TEST_F(ClockTest, YearEndCountsOnlyProfitsAboveZeroAndClosesTheYear) {
    game.quarter = 4;
    recomputeModel();
    tickAt(5000);
    const bool profitable = game.retainedEarnings > 0;
    EXPECT_EQ(+game.profitableYears, profitable ? 1 : 0);
    EXPECT_EQ(+game.salesYtd, 0);
    EXPECT_EQ(+game.profitYtd, 0);
    EXPECT_EQ(+game.otherExpenseYtd, 0);

    // A year with a profit of exactly 0: nothing is booked but what the test sets.
    initGameState();
    game.year = 1901;
    loadEconomy(0);
    closeYear();
    game.profitableYears = 0;
    game.quarter = 4;
    game.marketSize = 0;
    bookNothing();
    tickAt(simRun().lastQuarterTick + 900);
    EXPECT_EQ(+game.profitableYears, 0);
    EXPECT_EQ(+game.retainedEarnings, 0);
}

TEST_F(ClockTest, PublicOfferingIsEnabledWhenTheThirdProfitableYearCloses) {
    game.profitableYears = 2;
    game.retainedEarnings = 0;
    // Book a profit by hand: the close adds it to the count.
    game.quarter = 4;
    recomputeModel();
    setTestClock(msForJiffies(simRun().lastQuarterTick + 10000));
    game.salesYtd = 1e7f;
    game.grossProfitYtd = 1e7f;
    // The quarter's own bookings follow; with these sales the year stays profitable.
    quarterTick();
    ASSERT_EQ(+game.profitableYears, 3);
    EXPECT_EQ(heard.offering, std::vector<bool>{true});

    // The fourth profitable year enables nothing more.
    setTestClock(msForJiffies(simRun().lastQuarterTick + 10000));
    game.quarter = 4;
    game.salesYtd = 1e7f;
    quarterTick();
    ASSERT_EQ(+game.profitableYears, 4);
    EXPECT_EQ(heard.offering.size(), 1u);
}

TEST_F(ClockTest, RandomEventsFollowTheirQuartersAndSwitchOffWithNoEvents) {
    lightYearEnds();
    simRun().noEvents = 1;
    std::strcpy(game.companyName, "ACME");
    simRun().lastQuarterTick = 10000;
    for (int q = 0; q < 400; ++q) {
        tickAt(simRun().lastQuarterTick + 900);
        ASSERT_EQ(simRun().auditPending, 0);
        ASSERT_EQ(+game.fireFloor, -1);
        ASSERT_EQ(+game.embezzlerCount, 0);
        ASSERT_EQ(+game.reputation <= 100, true);
    }
    EXPECT_EQ(+game.year, 2001);

    // With events on, audits come only in the fourth quarter.
    simRun().noEvents = 0;
    game.topFloor = 0;
    int audits = 0;
    for (int q = 0; q < 400; ++q) {
        tickAt(simRun().lastQuarterTick + 900);
        if (simRun().auditPending) {
            EXPECT_EQ(+game.quarter, 4);
            ++audits;
            simRun().auditPending = 0;
        }
        if (game.fireFloor >= 0) {
            EXPECT_EQ(+game.quarter, 2);
        }
        game.fireFloor = -1;
        std::memset(game.fireSlots, 0, sizeof game.fireSlots);
    }
    EXPECT_GT(audits, 0);
}

TEST_F(ClockTest, HomeFinancedCompanyNeverGoesPublicByItself) {
    lightYearEnds();
    simRun().noEvents = 0;
    game.homeFinancing = 1;
    game.stockFinancing = 0;
    game.profitableYears = 10;
    simRun().lastQuarterTick = 10000;
    for (int q = 0; q < 200; ++q) {
        tickAt(simRun().lastQuarterTick + 900);
        game.fireFloor = -1;
        ASSERT_EQ(+game.isPublic, 0);
    }
    game.stockFinancing = 1;
    for (int q = 0; q < 200 && !game.isPublic; ++q) {
        tickAt(simRun().lastQuarterTick + 900);
        game.fireFloor = -1;
    }
    EXPECT_EQ(+game.isPublic, 1);
}

// Every event of a closing quarter draws before it tests its other conditions, in the table's
// order, after the accounts' lawsuit draw: terrorist, embezzlement, audit, (offering), fire,
// corporate event. Replaying the draws predicts the generator state the tick leaves.
TEST_F(ClockTest, EventDrawsFollowTheTablesOrder) {
    simRun().noEvents = 0;
    std::strcpy(game.companyName, "ACME");
    for (int closing : {2, 4}) {
        for (uint32_t seed = 1; seed <= 120; ++seed) {
            seedRandom(seed);
            randomBelow(5);  // the accounts' lawsuit category (no charge pending)
            const int terrorist = randomBelow(10), embezzle = randomBelow(3), audit = randomBelow(8);
            const int fire = randomBelow(10), corporate = randomBelow(7);
            if (closing == 2 && fire == 2) continue;  // a fire's first step draws for every quarter
            if (closing == 4 && corporate == 2) randomBelow(9);
            const uint32_t expected = randomState();
            (void)terrorist;
            (void)embezzle;

            game.quarter = int16_t(closing - 1);
            game.fireFloor = -1;
            simRun().auditPending = 0;
            for (int k = 0; k < LAWSUIT_CATEGORIES; ++k) game.lawsuitExposure[k] = 0;
            seedRandom(seed);
            tickAt(simRun().lastQuarterTick + 900);
            ASSERT_EQ(game.quarter, closing);
            EXPECT_EQ(randomState(), expected) << "seed " << seed << " quarter " << closing;
            EXPECT_EQ(simRun().auditPending, closing == 4 && audit == 1 ? 1 : 0) << seed;
        }
    }
}
