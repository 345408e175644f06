// Every challenge played to its end by the simulation with the events on, on the real quarter
// clock, the way the program's heartbeat runs it (a burning floor steps its fire every tick), from
// a new company each time. Each challenge has a strategy a player could follow with the program's
// own tools and plans: the staff it starts with, liability insurance (and business interruption
// insurance where a lost quarter of sales would cost the goal), a margin and a pay level; at each
// quarter's close an embezzler's office is dismissed and filled again and an office lost to a fire
// or an attack is filled again; after each profitable year every kind but the managers grows by a
// share. Each is played on forty seeds and must be won on three in four of them (the events make
// some seeds too hard for any plain strategy: a fire in the first year, a recall that takes a
// quarter of the equity); the wins and the game years they took are printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "sim/challenge.h"
#include "sim/clock.h"
#include "sim/events.h"
#include "sim/fire.h"
#include "sim/model.h"
#include "sim/stock.h"
#include "tests/sim/sim_fixture.h"

namespace {

enum Cover : int { LIABILITY = 1, INTERRUPTION = 4 };

struct Strategy {
    const char* key;
    int staff[4];     // managers, sellers, assemblers, shippers at the start
    int growth;       // percent more sellers, assemblers and shippers after a profitable year
    int grossMargin;
    int pay;          // unskilled pay and benefits
    int cover;        // the insurance policies taken
    bool offering;    // goes public as soon as the Events menu allows
};

const Strategy STRATEGIES[] = {
    {"crash", {1, 6, 12, 6}, 25, 30, 0, LIABILITY | INTERRUPTION, false},
    {"fortune", {1, 6, 12, 6}, 25, 35, 10, LIABILITY, false},
    {"public", {1, 3, 6, 3}, 25, 35, 0, LIABILITY, true},
    {"tower", {1, 6, 12, 6}, 50, 35, 10, LIABILITY, false},
    {"inflation", {1, 6, 12, 6}, 25, 30, 10, LIABILITY | INTERRUPTION, false},
    {"war", {1, 6, 12, 6}, 50, 35, 0, LIABILITY | INTERRUPTION, false},
    {"nobosses", {0, 2, 2, 1}, 0, 70, 25, LIABILITY, false},
    {"eighties", {1, 6, 12, 6}, 25, 30, 0, LIABILITY, false},
};

// Forty seeds, the same for every challenge.
std::vector<uint32_t> seeds() {
    std::vector<uint32_t> out;
    for (uint32_t seed = 1900; out.size() < 40; seed += 7) out.push_back(seed);
    return out;
}

class ChallengePlay : public SimTest {
protected:
    // The first empty slot from the ground floor up, building a floor when all are full, as the
    // building tools place an office; false when the tower is full.
    static bool placeAnywhere(int kind) {
        for (int floor = 0; floor < FLOOR_COUNT; ++floor)
            for (int slot = 0; slot < SLOTS_PER_FLOOR; ++slot) {
                OfficeSlot& office = game.offices[floor][slot];
                if (office.furnishing != 0) continue;
                if (floor > game.topFloor) game.topFloor = int16_t(floor);
                office.furnishing = 1;
                office.kind = int16_t(kind);
                game.staffCount[kind] = game.staffCount[kind] + 1;
                return true;
            }
        return false;
    }

    // Hires until every kind has the staff wanted, as far as the tower holds them.
    static void staffUp(const int wanted[4]) {
        for (int kind = 0; kind < 4; ++kind)
            while (game.staffCount[kind] < wanted[kind])
                if (!placeAnywhere(kind)) return;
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

    // A new company set up for the challenge with the strategy's plans, as the setup dialog leaves it.
    static void setUpCompany(const Strategy& s, const Challenge& c, uint32_t seed) {
        game = GameState{};
        setTestClock(0);
        initGameState();
        simRun() = SimRun{};
        seedRandom(seed);
        game.year = c.startYear;
        if (c.financing != ChallengeFinancing::ANY) {
            game.homeFinancing = c.financing == ChallengeFinancing::HOUSE;
            game.stockFinancing = c.financing == ChallengeFinancing::STOCK;
        }
        game.grossMargin = int16_t(s.grossMargin);
        game.unskilledPay = game.benefits = int16_t(s.pay);
        game.liabilityInsurance = (s.cover & LIABILITY) ? 1 : 0;
        game.interruptionInsurance = (s.cover & INTERRUPTION) ? 1 : 0;
        game.speedLevel = 1;
        loadEconomy(0);
        startChallenge(c);
    }

    // Plays the challenge to its end; returns the years it ran (the quarter that decided it
    // counted in).
    double play(const Strategy& s, uint32_t seed) {
        Challenge c;
        EXPECT_TRUE(challengeAt(findChallenge(s.key), c)) << s.key;
        setUpCompany(s, c, seed);
        int wanted[4] = {s.staff[0], s.staff[1], s.staff[2], s.staff[3]};
        staffUp(wanted);
        heard.atYearEnd = storeBalanceSheet;
        int32_t year = game.year;
        int16_t profitableYears = game.profitableYears;
        int quarter = game.quarter;
        const bool trace = std::getenv("QUBERON_PLAY_TRACE") != nullptr;
        while (challengeRun.active) {
            advanceTestClock(100);
            if (game.fireFloor >= 0) advanceFire();
            recomputeModel();
            checkStrike();
            quarterTick();
            if (simRun().auditPending) {
                simRun().auditPending = 0;
                taxAuditVerdict();
            }
            if (simRun().bankruptPending) challengeBankrupt();
            if (game.quarter == quarter) continue;
            quarter = game.quarter;
            replaceEmbezzlers();
            staffUp(wanted);
            if (trace)
                std::printf("  %d q%d value %.0f profit %.0f staff %d\n", int(game.year), int(game.quarter),
                            double(game.companyValue), double(game.profitYtd),
                            int(game.staffCount[0] + game.staffCount[1] + game.staffCount[2] + game.staffCount[3]));
            if (game.year == year) continue;
            year = game.year;
            const bool profitable = game.profitableYears != profitableYears;  // the year's close counted it
            profitableYears = game.profitableYears;
            if (profitable)
                for (int kind = 1; kind < 4; ++kind) wanted[kind] += (wanted[kind] * s.growth + 99) / 100;
            staffUp(wanted);
            if (s.offering && !game.isPublic && game.profitableYears >= 3) goPublic();
        }
        return double(challengeRun.decided.year - c.startYear) + challengeRun.decided.quarter / 4.0;
    }
};

TEST_F(ChallengePlay, EveryChallengeWonByItsStrategyOnThreeSeedsInFour) {
    ASSERT_EQ(std::size(STRATEGIES), size_t(challengeCount()));
    for (const Strategy& s : STRATEGIES) {
        SCOPED_TRACE(s.key);
        int wins = 0;
        double fastest = 1e9, slowest = 0;
        for (uint32_t seed : seeds()) {
            const double years = play(s, seed);
            if (challengeRun.verdict.outcome == ChallengeOutcome::WON) {
                ++wins;
                fastest = std::min(fastest, years);
                slowest = std::max(slowest, years);
            }
            endChallenge();
        }
        std::printf("challenge %-10s won on %2d of %zu seeds, in %.2f to %.2f game years\n", s.key, wins,
                    seeds().size(), fastest, slowest);
        EXPECT_GE(wins * 4, int(seeds().size()) * 3);
    }
}

// The same strategy without its insurance or its growth comes to grief on some challenge: the
// play is a real test of the strategy, not of a clock that wins whatever the company does.
TEST_F(ChallengePlay, AStrategyWithoutItsCareLosesSomewhere) {
    int lost = 0;
    for (Strategy s : STRATEGIES) {
        s.cover = 0;
        s.growth = 0;
        s.pay = 25;
        for (uint32_t seed : seeds()) {
            play(s, seed);
            if (challengeRun.verdict.outcome != ChallengeOutcome::WON) ++lost;
            endChallenge();
        }
    }
    EXPECT_GT(lost, 0);
}

}  // namespace

