// A soak of a thousand years with random plans, offices and events in which no figure may become
// NaN or infinite and the staff counts always agree with the building.
#include "sim_fixture.h"

#include <cstring>
#include <initializer_list>
#include <string>

#include "platform/win16.h"
#include "sim/accounts.h"
#include "sim/clock.h"
#include "sim/commands.h"
#include "sim/events.h"
#include "sim/fire.h"
#include "sim/model.h"

namespace {

int16_t anyOf(int low, int high) { return int16_t(low + randomBelow(high - low + 1)); }

// One plan bar: its field and its range.
struct Bar {
    int16_t GameState::*field;
    int low, high;
};

// Each bar in turn somewhere in its range, its ends included half of the time.
void drawBars(std::initializer_list<Bar> bars) {
    for (const Bar& b : bars)
        game.*b.field = randomBelow(2) ? anyOf(b.low, b.high) : int16_t(randomBelow(2) ? b.low : b.high);
}

// Every bar somewhere in its range, its ends included half of the time; one flag of each group.
void randomPlans() {
    drawBars({{&GameState::ageRangeLow, 1, 100}, {&GameState::ageRangeHigh, 1, 100},
              {&GameState::incomeLevel, 1, 100}, {&GameState::educationLevel, 0, 16},
              {&GameState::laborShare, 1, 100}});
    game.materialsShare = int16_t(101 - game.laborShare);
    drawBars({{&GameState::technology, 1, 100},           {&GameState::research, 1, 100},
              {&GameState::recessionSensitivity, -10, 10}, {&GameState::boomSensitivity, -10, 10},
              {&GameState::warSensitivity, -10, 10},       {&GameState::inflationSensitivity, -10, 10},
              {&GameState::salesEffort, 1, 100},           {&GameState::publicRelations, 1, 100},
              {&GameState::marketResearch, 1, 100},        {&GameState::advertising, 1, 100}});
    int channel = randomBelow(3), position = randomBelow(4);
    game.channelMailOrder = channel == 0, game.channelDealer = channel == 1, game.channelOutside = channel == 2;
    game.positionQuality = position == 0, game.positionPrice = position == 1;
    game.positionService = position == 2, game.positionFeatures = position == 3;
    game.adRadio = anyOf(0, 1), game.adTelevision = anyOf(0, 1);
    game.adPrintMedia = anyOf(0, 1), game.adDirectMail = anyOf(0, 1);
    game.liabilityInsurance = anyOf(0, 1), game.propertyInsurance = anyOf(0, 1);
    game.interruptionInsurance = anyOf(0, 1);
    drawBars({{&GameState::grossMargin, 0, 100},     {&GameState::receivablesDays, 1, 200},
              {&GameState::payablesDays, 1, 200},    {&GameState::payrollTaxes, 1, 200},
              {&GameState::creditLimit, 0, 100},     {&GameState::managementPay, -25, 25},
              {&GameState::skilledPay, -25, 25},     {&GameState::unskilledPay, -25, 25},
              {&GameState::benefits, -25, 25}});
}

// Builds or empties a few offices on random floors, as the building tools do.
void randomOffices() {
    if (game.topFloor < 17 && randomBelow(4) == 0) game.topFloor = int16_t(game.topFloor + 1);
    for (int n = randomBelow(12); n > 0; --n) {
        int floor = randomBelow(game.topFloor + 1), slot = randomBelow(16);
        OfficeSlot& office = game.offices[floor][slot];
        if (office.furnishing == 0) {
            office.furnishing = anyOf(1, 3);
            office.kind = anyOf(0, 3);
            game.staffCount[office.kind] = game.staffCount[office.kind] + 1;
        } else if (randomBelow(3) == 0) {
            game.staffCount[office.kind] = game.staffCount[office.kind] - 1;
            office.furnishing = 0;  // a dismissal leaves the embezzler flag
        }
    }
    game.currentFloor = anyOf(0, game.topFloor);
}

void randomEvent() {
    switch (randomBelow(8)) {
    case 0: startEvent(CompanyEvent::FIRE); break;
    case 1: startEvent(CompanyEvent::EMBEZZLEMENT); break;
    case 2: if (game.fireFloor < 0) runTerroristAttack(); break;
    case 3: startEvent(CompanyEvent::SCANDAL); break;
    default: break;
    }
}

void expectSoundRecord(int year) {
    const std::vector<std::string> bad = nonFiniteGameStateFields(game);
    ASSERT_TRUE(bad.empty()) << "year " << year << ": " << bad.front();
    int counts[4] = {};
    for (auto& floor : game.offices)
        for (auto& office : floor)
            if (office.furnishing != 0) ++counts[office.kind];
    for (int k = 0; k < 4; ++k) ASSERT_EQ(+game.staffCount[k], counts[k]) << "year " << year << " kind " << k;
    ASSERT_GE(+game.embezzlerCount, 0);
}

}  // namespace

TEST_F(SimTest, SoakOfAThousandYearsKeepsEveryFigureFinite) {
    std::strcpy(game.companyName, "SOAK");
    seedRandom(20260101);
    // The statements dialog is played in the ten-year games; here the year end only refreshes the
    // balance sheet it would show.
    int yearEnds = 0;
    heard.atYearEnd = [&yearEnds] {
        storeBalanceSheet();
        ++yearEnds;
    };
    uint32_t clock = 1000;
    for (int quarter = 0; quarter < 4000; ++quarter) {
        if (quarter % 8 == 0) randomPlans();
        randomOffices();
        randomEvent();
        for (int tick = 0; tick < 3; ++tick) {
            if (game.fireFloor >= 0) advanceFire();
            recomputeModel();
            checkStrike();
        }
        ASSERT_NO_FATAL_FAILURE(expectSoundRecord(game.year));
        if (randomBelow(50) == 0) storeBalanceSheet();
        simRun().headlinesPending = simRun().strikePending = simRun().auditPending = simRun().terroristPending = simRun().bankruptPending = 0;
        // The statements at the year end close on their timer; the clock only moves forward.
        clock = simRun().lastQuarterTick + 900 * uint32_t(game.speedLevel);
        setTestClock(DWORD(clock * JIFFY_MS) + 17);
        quarterTick();
        ASSERT_NO_FATAL_FAILURE(expectSoundRecord(game.year));
    }
    EXPECT_EQ(+game.year, 2901);
    EXPECT_EQ(yearEnds, 1000);
}
