// Every challenge played to its end by the simulation with the events on: a plain strategy for
// each (the staff it starts with and adds at each year's close, the margin and the
// pay; an embezzler's office dismissed and filled again), run on
// the real quarter clock until the challenge is decided. The test prints the game years each took
// and holds the outcome: "Eighteen Floors" and "No Bosses" ask for more than this plain strategy
// (it goes bankrupt on the way), the others it wins.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "sim/challenge.h"
#include "sim/clock.h"
#include "sim/events.h"
#include "sim/model.h"
#include "sim/stock.h"
#include "tests/sim/sim_fixture.h"

namespace {

struct Strategy {
    const char* key;
    int managers, sellers, assemblers, shippers;  // at the start, and added at each year's close
    bool grow;
    int grossMargin, pay;                           // pay: unskilled pay and benefits
    bool offering;                                  // goes public as soon as the Events menu allows
    bool wins;                                      // what this strategy comes to
};

const Strategy STRATEGIES[] = {
    {"crash", 1, 3, 3, 3, true, 40, 25, false, true},
    {"fortune", 1, 2, 2, 2, true, 40, 25, false, true},
    {"public", 1, 2, 2, 2, false, 40, 25, true, true},
    {"tower", 1, 4, 4, 4, true, 40, 25, false, false},
    {"inflation", 1, 3, 3, 3, true, 40, 25, false, true},
    {"war", 1, 3, 3, 3, true, 40, 25, false, true},
    {"nobosses", 0, 2, 1, 1, false, 70, 25, false, false},
    {"eighties", 1, 4, 4, 4, true, 40, 25, false, true},
};

class ChallengePlay : public SimTest {
protected:
    void hire(const Strategy& s) {
        const int counts[4] = {s.managers, s.sellers, s.assemblers, s.shippers};
        for (int kind = 0; kind < 4; ++kind)
            for (int i = 0; i < counts[kind]; ++i) placeAnywhere(kind);
    }
    // The first empty slot from the ground floor up, building a floor when all are full.
    static void placeAnywhere(int kind) {
        for (int floor = 0; floor < FLOOR_COUNT; ++floor)
            for (int slot = 0; slot < SLOTS_PER_FLOOR; ++slot) {
                OfficeSlot& office = game.offices[floor][slot];
                if (office.furnishing != 0) continue;
                if (floor > game.topFloor) game.topFloor = int16_t(floor);
                office.furnishing = 1;
                office.kind = int16_t(kind);
                game.staffCount[kind] = game.staffCount[kind] + 1;
                return;
            }
    }

    // The player's answer to an embezzler: the office dismissed and a new one hired in its place.
    static void replaceEmbezzlers() {
        for (int floor = 0; floor < FLOOR_COUNT; ++floor)
            for (int slot = 0; slot < SLOTS_PER_FLOOR; ++slot) {
                const OfficeSlot office = game.offices[floor][slot];
                if (office.furnishing == 0 || !office.embezzler) continue;
                destroyOffice(floor, slot);
                placeAnywhere(office.kind);
            }
    }

    // Plays the challenge to its end; returns the years it ran (the quarter that decided it
    // counted in).
    double play(const Strategy& s, Challenge& c) {
        EXPECT_TRUE(challengeAt(findChallenge(s.key), c)) << s.key;
        initGameState();
        simRun().headlinesPending = simRun().strikePending = simRun().bankruptPending = simRun().auditPending = simRun().terroristPending = 0;
        seedRandom(1901 + c.index);
        game.year = c.startYear;
        if (c.financing != ChallengeFinancing::ANY) {
            game.homeFinancing = c.financing == ChallengeFinancing::HOUSE;
            game.stockFinancing = c.financing == ChallengeFinancing::STOCK;
        }
        game.grossMargin = int16_t(s.grossMargin);
        game.unskilledPay = game.benefits = int16_t(s.pay);
        game.speedLevel = 1;
        loadEconomy(0);
        startChallenge(c);
        hire(s);
        heard.atYearEnd = storeBalanceSheet;
        int32_t year = game.year;
        while (challengeRun.active) {
            for (int tick = 0; tick < 160 && challengeRun.active; ++tick) {
                advanceTestClock(100);
                recomputeModel();
                checkStrike();
                quarterTick();
                if (simRun().auditPending) {
                    simRun().auditPending = 0;
                    taxAuditVerdict();
                }
                if (simRun().bankruptPending) challengeBankrupt();
            }
            replaceEmbezzlers();
            if (std::getenv("QUBERON_PLAY_TRACE"))
                std::printf("  %d q%d value %.0f profit %.0f other %.0f mgmt %.0f workers %d\n", int(game.year), int(game.quarter),
                            double(game.companyValue), double(game.profitYtd), double(game.otherExpenseYtd),
                            double(game.managementYtd), int(game.workersOnJob));
            if (game.year != year) {
                year = game.year;
                if (s.grow) hire(s);
                if (s.offering && !game.isPublic && game.profitableYears >= 3) goPublic();
            }
        }
        return double(challengeRun.decided.year - c.startYear) + challengeRun.decided.quarter / 4.0;
    }
};

TEST_F(ChallengePlay, EveryChallengePlayedToItsEnd) {
    ASSERT_EQ(std::size(STRATEGIES), size_t(challengeCount()));
    for (const Strategy& s : STRATEGIES) {
        SCOPED_TRACE(s.key);
        Challenge c;
        const double years = play(s, c);
        const bool won = challengeRun.verdict.outcome == ChallengeOutcome::WON;
        std::printf("challenge %-10s %s in %.2f game years (%d %d. quarter), worth $%.0f\n", s.key,
                    won ? "won" : "lost", years, int(challengeRun.decided.year), int(challengeRun.decided.quarter),
                    double(challengeRun.decided.value));
        EXPECT_EQ(won, s.wins) << "decided by " << int(challengeRun.verdict.loss);
        endChallenge();
    }
}

}  // namespace
