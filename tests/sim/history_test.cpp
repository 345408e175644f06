// The history rows: one per closed quarter, holding the record's own figures as the quarter left
// them, and the fast-forward key that runs the quarter clock eight times as fast.
#include "sim_fixture.h"

#include <vector>

#include "sim/clock.h"
#include "sim/event_costs.h"
#include "sim/events.h"
#include "sim/history.h"
#include "sim/model.h"

namespace {

DWORD msForJiffies(uint32_t jiffies) {
    DWORD ms = DWORD(jiffies * JIFFY_MS);
    while (uint32_t(ms / JIFFY_MS) < jiffies) ++ms;
    return ms;
}

// What the year-end statements saw: the record before the year's totals go back to zero.
std::vector<HistoryRow> yearEndRecords;

void recordAtYearEnd() {
    yearEndRecords.push_back(historyRowNow(game.year - 1, 4));
}

class HistoryTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        simRun().noEvents = 1;
        yearEndRecords.clear();
        heard.atYearEnd = recordAtYearEnd;
        staff(2, 3, 4, 2);
        game.speedLevel = 1;
    }

    // Runs the model for a while, then the clock past the end of the quarter running now.
    void closeQuarter() {
        for (int tick = 0; tick < 20; ++tick) recomputeModel();
        uint32_t end = simRun().lastQuarterTick + uint32_t(game.speedLevel) * QUARTER_JIFFIES;
        setTestClock(msForJiffies(end));
        quarterTick();
    }
};

TEST_F(HistoryTest, EachClosedQuarterLeavesTheRecordsFigures) {
    EXPECT_TRUE(companyHistory.empty());
    for (int q = 0; q < 9; ++q) {
        int year = game.year, quarter = game.quarter;
        closeQuarter();
        ASSERT_EQ(companyHistory.size(), size_t(q + 1));
        const HistoryRow& row = companyHistory.back();
        EXPECT_EQ(row[HISTORY_YEAR], float(year));
        EXPECT_EQ(row[HISTORY_QUARTER], float(quarter));
        if (quarter == 4) {
            // The year's totals went back to zero after the row; the statements saw what it holds.
            ASSERT_FALSE(yearEndRecords.empty());
            EXPECT_EQ(row, yearEndRecords.back());
            EXPECT_NE(row[HISTORY_SALES], 0.0f);
        } else {
            // Taken again now, the row would count itself as the quarter before it: the quarter's
            // own figures are compared apart.
            HistoryRow now = historyRowNow(year, quarter);
            for (int c = 0; c < HISTORY_QUARTER_SALES; ++c)
                EXPECT_EQ(row[c], now[c]) << historyColumnName(c) << " of quarter " << q;
        }
        const HistoryRow* before = q > 0 ? &companyHistory[size_t(q) - 1] : nullptr;
        float salesBefore = quarter > 1 && before ? (*before)[HISTORY_SALES] : 0.0f;
        float profitBefore = quarter > 1 && before ? (*before)[HISTORY_NET_PROFIT] : 0.0f;
        EXPECT_FLOAT_EQ(row[HISTORY_QUARTER_SALES], row[HISTORY_SALES] - salesBefore) << q;
        EXPECT_FLOAT_EQ(row[HISTORY_QUARTER_PROFIT], row[HISTORY_NET_PROFIT] - profitBefore) << q;
    }
    EXPECT_EQ(companyHistory[4][HISTORY_YEAR], 1902.0f);
    EXPECT_EQ(companyHistory[4][HISTORY_QUARTER], 1.0f);
}

TEST_F(HistoryTest, RowsCarryTheEconomyAndThePublicFigures) {
    game.year = 1929;
    loadEconomy(0);
    game.isPublic = 1;
    game.sharePrice = 42.5f;
    game.sharesOutstanding = 250000;
    HistoryRow row = historyRowNow(1929, 2);
    EXPECT_EQ(row[HISTORY_DJIA], 334.0f);
    EXPECT_EQ(row[HISTORY_PRICE_INDEX], 191.0f);
    EXPECT_EQ(row[HISTORY_INFLATION], -3.0f);
    EXPECT_EQ(row[HISTORY_SHARE_PRICE], 42.5f);
    EXPECT_EQ(row[HISTORY_SHARES], 250000.0f);
    EXPECT_EQ(row[HISTORY_FLOORS], float(game.topFloor + 1));
    game.isPublic = 0;
    EXPECT_EQ(historyRowNow(1929, 2)[HISTORY_SHARE_PRICE], 0.0f);
}

TEST_F(HistoryTest, ANewCompanyStartsWithoutHistory) {
    closeQuarter();
    ASSERT_FALSE(companyHistory.empty());
    initGameState();
    EXPECT_TRUE(companyHistory.empty());
}

// The virtual time a quarter takes, heartbeat by heartbeat, with the key held or not.
DWORD quarterLength(bool held) {
    holdFastForward(held ? 1 : 0);
    int quarter = game.quarter;
    DWORD start = testClockNow();
    while (game.quarter == quarter) {
        advanceTestClock(100);
        runFastForward();
        quarterTick();
    }
    holdFastForward(0);
    return testClockNow() - start;
}

TEST_F(HistoryTest, HoldingFastForwardRunsTheQuarterEightTimesAsFast) {
    simRun().lastQuarterTick = clockJiffies();
    DWORD normal = quarterLength(false);
    DWORD fast = quarterLength(true);
    DWORD again = quarterLength(false);
    EXPECT_NEAR(double(normal), 15000, 100);
    EXPECT_NEAR(double(fast), 15000 / 8.0, 150);
    EXPECT_NEAR(double(again), 15000, 100);
    EXPECT_EQ(+game.speedLevel, 1);
}

TEST_F(HistoryTest, FastForwardIsIgnoredWhilePausedAndOverLongGaps) {
    simRun().lastQuarterTick = clockJiffies();
    holdFastForward(1);
    game.speedLevel = 0;
    advanceTestClock(1000);
    runFastForward();
    EXPECT_EQ(clockJiffies() - simRun().lastQuarterTick, 60u);
    game.speedLevel = 1;
    advanceTestClock(60000);  // a dialog held the heartbeat for a minute
    runFastForward();
    EXPECT_LT(clockJiffies() - simRun().lastQuarterTick, 60u + 3600u + 8u * 30u);
    holdFastForward(0);
}

}  // namespace

// A charge paid in a quarter stays beside that quarter's row with its cause; the largest one
// names the quarter's cause, and a quarter without charges keeps nothing.
TEST(EventCosts, APaidChargeStaysBesideItsQuarterWithItsCause) {
    clearHistory();
    noteEventCharged(CHARGE_DISASTERS, FIRE_EVENT);
    noteEventCharged(CHARGE_STOCKHOLDERS, 134);
    noteChargePaid(CHARGE_STOCKHOLDERS, 20000);
    noteChargePaid(CHARGE_DISASTERS, 150000);
    recordQuarterHistory(1910, 2);
    recordQuarterHistory(1910, 3);
    ASSERT_EQ(companyEventCosts.size(), companyHistory.size());
    EXPECT_FLOAT_EQ(companyEventCosts[0].cost, 170000.0f);
    EXPECT_EQ(companyEventCosts[0].cause, CAUSE_FIRE);
    EXPECT_STREQ(eventCauseText(companyEventCosts[0].cause), "the fire damage");
    EXPECT_FLOAT_EQ(companyEventCosts[1].cost, 0.0f);
    EXPECT_EQ(lastQuarterEventCost().cause, CAUSE_NONE);
    clearHistory();
    EXPECT_TRUE(companyEventCosts.empty());
}
