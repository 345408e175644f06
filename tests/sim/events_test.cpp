// The company side of the corporate events, the stock market and the Events commands.
#include "sim_fixture.h"

#include <cstring>
#include <string>

#include "sim/commands.h"
#include "sim/events.h"
#include "sim/fire.h"
#include "sim/model.h"
#include "sim/stock.h"

namespace {

// Counts over everything raised since soundsRaised was last cleared, so a test that has already
// caused sounds clears the list first.
int soundsOf(SimSound sound) {
    int n = 0;
    for (SimSound raised : soundsRaised) n += raised == sound;
    return n;
}

}  // namespace

// Gives every test a named company worth 1,500,000 in capital and retained earnings together, so
// headlines can be compared word for word and charges that take a percentage of that sum come out
// round.
class EventsTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        std::strcpy(game.companyName, "ACME");
        game.capital = 1000000;
        game.retainedEarnings = 500000;
    }
};

// The charge is a fixed 2,500,000 plus 30 percent of capital and retained earnings, 450,000 here.
// Insurance removes the charge, but neither the loss of reputation nor the headline.
TEST_F(EventsTest, DeathsCaseChargesTheUninsuredAndSparesTheInsured) {
    postCorporateEvent(130);
    EXPECT_EQ(+game.reputation, -40);
    EXPECT_FLOAT_EQ(+game.lawsuitExposure[CHARGE_PRODUCT_LIABILITY], 2500000 + 0.30f * 1500000);
    EXPECT_STREQ(simRun().headlineText, "ACME RESPONSIBLE FOR THE DEATHS OF 20 PEOPLE!");
    EXPECT_EQ(simRun().headlinesPending, 1);

    initGameState();
    // The new game has blanked the name, and the headline count lives outside the game record, so
    // both are set again by hand.
    std::strcpy(game.companyName, "ACME");
    game.liabilityInsurance = 1;
    simRun().headlinesPending = 0;
    postCorporateEvent(130);
    EXPECT_EQ(+game.reputation, -40);
    for (int k = 0; k < LAWSUIT_CATEGORIES; ++k) EXPECT_EQ(+game.lawsuitExposure[k], 0);
    EXPECT_EQ(simRun().headlinesPending, 1);
}

TEST_F(EventsTest, ChargesLandInTheirCategories) {
    struct Case {
        int event;
        int category;
        float charge;  // with capital 1,000,000 and retained earnings 500,000, uninsured
        float reputation;
        const char* headline;
    };
    // Each charge is written as a fixed sum plus a percentage of the 1,500,000: event 131 costs
    // 250,000 + 25 percent = 625,000. A zero charge marks an event that moves only the reputation
    // and the headline.
    const Case cases[] = {
        {128, CHARGE_PRODUCT_LIABILITY, 0, 50, "ACME PRODUCTS CONSIDERED THE LATEST RAGE."},
        {129, CHARGE_EMPLOYEE_RELATED, 100000 + 150000, -20, "ACME NAMED IN RACE DISCRIMINATION CASE."},
        {130, CHARGE_PRODUCT_LIABILITY, 2500000 + 450000, -40, "ACME RESPONSIBLE FOR THE DEATHS OF 20 PEOPLE!"},
        {131, CHARGE_PRODUCT_LIABILITY, 250000 + 375000, -45, "ACME PRODUCTS ORDERED RECALLED BY GOVERNMENT."},
        {132, CHARGE_PRODUCT_LIABILITY, 0, 45, "ACME NAMED COMPANY OF THE YEAR!"},
        {133, CHARGE_EMPLOYEE_RELATED, 250000 + 135000, -25, "ACME EMPLOYEES HURT ON THE JOB."},
        {135, CHARGE_EMPLOYEE_RELATED, 75000 + 75000, -29, "ACME EXECUTIVE NAMED IN SEXUAL HARRASMENT SUIT!"},
        {136, CHARGE_ENVIRONMENTAL, 250000 + 75000, -30, "ACME FACTORIES ARE GUILTY OF ENVIRONMENTAL VIOLATIONS!"},
        {TERRORIST_EVENT, CHARGE_DISASTERS, 400000 + 15000, -25, "ACME HIT BY DISGRUNTLED WORKER - EMPLOYEES KILLED."},
        {FIRE_EVENT, CHARGE_DISASTERS, 250000 + 150000, -10, "ACME BUILDINGS ABLAZE. DAMAGE ESTIMATED IN MILLIONS."},
    };
    for (const Case& c : cases) {
        // Exposure and reputation add up from event to event, so both are cleared to see one case
        // alone.
        for (int k = 0; k < LAWSUIT_CATEGORIES; ++k) game.lawsuitExposure[k] = 0;
        game.reputation = 0;
        postCorporateEvent(c.event);
        // Every category is checked, not just the expected one, so a charge booked twice or under
        // the wrong heading fails.
        for (int k = 0; k < LAWSUIT_CATEGORIES; ++k)
            EXPECT_FLOAT_EQ(+game.lawsuitExposure[k], k == c.category ? c.charge : 0) << c.event << " " << k;
        EXPECT_EQ(+game.reputation, c.reputation) << c.event;
        EXPECT_STREQ(simRun().headlineText, c.headline) << c.event;
    }
    // The reputation is not clamped by the event itself.
    game.reputation = 80;
    postCorporateEvent(128);
    EXPECT_EQ(+game.reputation, 130);
    // The recall is charged even with liability insurance: its only bit is property.
    for (int k = 0; k < LAWSUIT_CATEGORIES; ++k) game.lawsuitExposure[k] = 0;
    game.liabilityInsurance = 1;
    postCorporateEvent(131);
    EXPECT_FLOAT_EQ(+game.lawsuitExposure[CHARGE_PRODUCT_LIABILITY], 625000);
}

// For a private company the event does nothing at all: no headline, no charge, no loss of
// reputation. Once public, it costs 1,000,000 plus 10 percent of the 1,500,000.
TEST_F(EventsTest, InsiderTradingOnlyHitsAPublicCompany) {
    postCorporateEvent(INSIDER_TRADING_EVENT);
    EXPECT_EQ(+game.reputation, 0);
    EXPECT_EQ(simRun().headlinesPending, 0);
    EXPECT_EQ(+game.lawsuitExposure[CHARGE_STOCKHOLDERS], 0);
    game.isPublic = 1;
    postCorporateEvent(INSIDER_TRADING_EVENT);
    EXPECT_EQ(+game.reputation, -15);
    EXPECT_FLOAT_EQ(+game.lawsuitExposure[CHARGE_STOCKHOLDERS], 1000000 + 150000);
}

TEST_F(EventsTest, FireEventStopsNextQuartersSalesUnlessInsuredAgainstInterruption) {
    postCorporateEvent(FIRE_EVENT);
    EXPECT_EQ(+game.salesRecorded, 0);
    EXPECT_STREQ(simRun().headlineText, "ACME BUILDINGS ABLAZE. DAMAGE ESTIMATED IN MILLIONS.");
    // The first fire cleared the flag, so it is set again to show that interruption insurance
    // keeps the second fire from clearing it.
    game.salesRecorded = 1;
    game.interruptionInsurance = 1;
    postCorporateEvent(FIRE_EVENT);
    EXPECT_EQ(+game.salesRecorded, 1);
    game.propertyInsurance = 1;
    postCorporateEvent(FIRE_EVENT);
    EXPECT_EQ(+game.propertyCovered, 1);
}

TEST_F(EventsTest, ALongCompanyNameCannotOverrunTheHeadline) {
    // The longest name that still leaves room for its terminator at index 254. Each headline built
    // from it must be cut to HEADLINE_TEXT_SIZE - 1 characters, leaving one byte for the
    // terminator.
    std::memset(game.companyName, 'N', 254);
    game.companyName[254] = 0;
    postCorporateEvent(128);
    EXPECT_EQ(std::strlen(simRun().headlineText), size_t(HEADLINE_TEXT_SIZE - 1));
    goPublic();
    EXPECT_EQ(std::strlen(simRun().headlineText), size_t(HEADLINE_TEXT_SIZE - 1));
}

TEST_F(EventsTest, EmbezzlementMakesAtMostOneEmbezzlerInEveryBandOfSixFloors) {
    // Sixteen offices fill floor 0, so no slot is empty when the embezzler is picked.
    for (int i = 0; i < 16; ++i) place(i % 4, 0);
    for (uint32_t seed = 1; seed < 100; ++seed) {
        // Embezzlers stay flagged from one call to the next, so the flags and the count are
        // cleared together before each seed; the count must then equal the flags found.
        for (auto& office : game.offices[0]) office.embezzler = 0;
        game.embezzlerCount = 0;
        seedRandom(seed);
        startEmbezzlement();
        int flagged = 0;
        for (auto& office : game.offices[0]) flagged += office.embezzler;
        ASSERT_LE(flagged, 1);
        ASSERT_EQ(+game.embezzlerCount, flagged);
    }
    // Eighteen full floors: at most one in each of the three bands.
    game.topFloor = 17;
    // Floor 0 is already full from the first half of the test, so filling starts at floor 1.
    for (int floor = 1; floor < FLOOR_COUNT; ++floor)
        for (int i = 0; i < 16; ++i) place(0, floor);
    // A single seed may flag fewer than three, so the highest count over all seeds is kept.
    // Reaching exactly 3 shows both that every band can yield one and that no band yields two.
    int most = 0;
    for (uint32_t seed = 1; seed < 50; ++seed) {
        for (auto& floor : game.offices)
            for (auto& office : floor) office.embezzler = 0;
        game.embezzlerCount = 0;
        seedRandom(seed);
        startEmbezzlement();
        most = std::max<int>(most, game.embezzlerCount);
    }
    EXPECT_EQ(most, 3);
}

// Destroying an office lowers the company's embezzler count along with the staff count, whereas
// dismissOffice leaves the embezzler count standing.
TEST_F(EventsTest, FiresAndBombsEndEmbezzlingButDismissalDoesNot) {
    int slot = place(2);
    // The second office sets the share: with two offices, losing one writes off half of the 1000
    // in furniture and books the same 500 as depreciation.
    place(1);
    game.offices[0][slot].embezzler = 1;
    game.embezzlerCount = 1;
    game.furnitureAndEquipment = 1000;
    destroyOffice(0, slot);
    EXPECT_EQ(+game.embezzlerCount, 0);
    EXPECT_EQ(+game.offices[0][slot].embezzler, 0);
    EXPECT_EQ(+game.offices[0][slot].furnishing, 0);
    EXPECT_EQ(+game.staffCount[2], 0);
    EXPECT_FLOAT_EQ(+game.furnitureAndEquipment, 500);  // one of two offices' share
    EXPECT_FLOAT_EQ(+game.depreciationYtd, 500);
    destroyOffice(0, slot);  // an empty slot is left alone
    EXPECT_EQ(+game.staffCount[2], 0);
    EXPECT_FLOAT_EQ(+game.furnitureAndEquipment, 500);
}

// The claim is one assembler's share of the stock at material cost: 9000 * 0.45 = 4050, divided by
// three assemblers, is 1350. The division uses the count before the loss; with the two who remain
// it would give 2025.
TEST_F(EventsTest, BombedAssemblerClaimsItsShareOfTheStock) {
    for (int i = 0; i < 3; ++i) place(2);
    game.inventory = 9000;
    game.unitMaterialCost = 0.45f;
    for (uint32_t seed = 1;; ++seed) {  // a seed where the occupant of slot 0 does not escape
        seedRandom(seed);
        if (randomBelow(2) != 0) continue;
        // Trying the seed used up its first draw, so the generator is seeded again for attackSlot
        // to meet that same draw.
        seedRandom(seed);
        break;
    }
    soundsRaised.clear();
    attackSlot(0);
    EXPECT_FLOAT_EQ(+game.lawsuitExposure[CHARGE_DISASTERS], 1350);
    EXPECT_EQ(+game.staffCount[2], 2);
    EXPECT_EQ(+game.reputation, -4);
    EXPECT_EQ(soundsOf(SimSound::EXPLOSION), 1);

    // Insured property: no claim.
    game.propertyInsurance = 1;
    game.lawsuitExposure[CHARGE_DISASTERS] = 0;
    seedRandom(0);
    // An attack can spare the occupant, so it is repeated until the staff count falls from 2 to 1,
    // with a cap so that the loop ends in any case.
    for (int tries = 0; tries < 50 && game.staffCount[2] > 1; ++tries) attackSlot(1);
    EXPECT_EQ(+game.lawsuitExposure[CHARGE_DISASTERS], 0);
}

// Who escapes is left to chance, so the checks are ones that hold for any outcome: each office
// reported as attacked is empty, and the staff counts equal a fresh count of the building.
TEST_F(EventsTest, TerroristAttackLeavesStaffCountsMatchingTheBuilding) {
    for (int i = 0; i < 16; ++i) place(i % 4);
    game.furnitureAndEquipment = 16000;
    runTerroristAttack();
    EXPECT_EQ(heard.legsWalked, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(heard.officesAttacked.empty());
    for (const auto& [slot, kind] : heard.officesAttacked) EXPECT_EQ(+game.offices[0][slot].furnishing, 0) << slot;
    int counts[4];
    countOffices(counts);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(+game.staffCount[k], counts[k]) << k;
    EXPECT_STREQ(simRun().headlineText, "ACME HIT BY DISGRUNTLED WORKER - EMPLOYEES KILLED.");
    EXPECT_GE(+game.furnitureAndEquipment, 0);
}

// The margin is profit as a percentage of sales: 300 of 1000 is 30. Starting and ending have
// separate limits, so at 20 the outcome depends on whether a strike is already on.
TEST_F(EventsTest, StrikeStartsOnAWideMarginAndEndsOnANarrowOne) {
    place(2);
    game.salesYtd = 1000;
    game.profitYtd = 300;  // margin 30
    checkStrike();
    EXPECT_EQ(+game.workersOnJob, 0);
    EXPECT_EQ(simRun().strikePending, 1);
    EXPECT_EQ(soundsOf(SimSound::STRIKE), 1);
    game.profitYtd = 200;  // 20: neither starts nor ends
    checkStrike();
    EXPECT_EQ(+game.workersOnJob, 0);
    game.profitYtd = 150;  // 15 ends it
    checkStrike();
    EXPECT_EQ(+game.workersOnJob, 1);
    // A closed year (no sales) never ends a strike.
    game.workersOnJob = 0;
    // With no sales there is no margin to work out, so the zero must not be taken for a narrow
    // margin that ends the strike.
    game.salesYtd = game.profitYtd = 0;
    checkStrike();
    EXPECT_EQ(+game.workersOnJob, 0);
    // Pay above the margin keeps the workers on the job.
    game.workersOnJob = 1;
    // The same margin of 30 that started the strike above; only the pay differs, so the pay alone
    // accounts for the workers staying.
    game.salesYtd = 1000;
    game.profitYtd = 300;
    game.unskilledPay = 10;
    checkStrike();
    EXPECT_EQ(+game.workersOnJob, 1);
}

// The limit itself is still allowed: 5 passes and 6 ruins. Ruin is both returned as 1 and left in
// bankruptPending, and each verdict has its own sound.
TEST_F(EventsTest, TaxAuditRuinsOnlyAbovePayrollTaxesOfFive) {
    game.payrollTaxes = 5;
    EXPECT_EQ(taxAuditVerdict(), 0);
    EXPECT_EQ(simRun().bankruptPending, 0);
    EXPECT_EQ(soundsOf(SimSound::TAX_OFFICE), 1);
    game.payrollTaxes = 6;
    EXPECT_EQ(taxAuditVerdict(), 1);
    EXPECT_EQ(simRun().bankruptPending, 1);
    EXPECT_EQ(soundsOf(SimSound::GOTCHA), 1);
}

TEST_F(EventsTest, PublicOfferingAndSplits) {
    game.primeRate = 6;
    goPublic();
    EXPECT_EQ(+game.isPublic, 1);
    EXPECT_FLOAT_EQ(+game.sharePrice, 7.0f);
    // The offering sells shares for the company's whole earlier value: 1,500,000 / 7 = 214,285.7.
    // The proceeds raise capital from 1,000,000 to 2,500,000.
    EXPECT_NEAR(+game.sharesOutstanding, 214285.7, 0.1);
    EXPECT_FLOAT_EQ(+game.capital, 2500000);
    EXPECT_FLOAT_EQ(+game.companyValue, 1500000);
    EXPECT_EQ(+game.offeringMark, -25);
    EXPECT_STREQ(simRun().headlineText, "ACME MAKES INITIAL PUBLIC OFFERING");
    // Checking for a split also works out the price afresh as capital plus retained earnings per
    // share: 3,000,000 / 214,285.7 = 14.
    checkStockSplit();
    EXPECT_NEAR(+game.sharePrice, 14.0, 1e-4);

    simRun().headlinesPending = 0;
    // The product is taken in double and rounded once, to bring the price as near as possible to
    // 100, the limit that must not yet split.
    game.capital = float(100 * double(game.sharesOutstanding));
    game.retainedEarnings = 0;
    checkStockSplit();
    EXPECT_NEAR(+game.sharePrice, 100, 1e-3);
    EXPECT_EQ(simRun().headlinesPending, 0);  // exactly 100 does not split

    game.sharesOutstanding = 1000;
    // 100,010 over 1000 shares is 100.01, just past the limit. The split doubles the shares and
    // halves the price to 50.005.
    game.capital = 100010;
    const float shares = game.sharesOutstanding;
    checkStockSplit();
    EXPECT_NEAR(+game.sharePrice, 50.005, 1e-3);
    EXPECT_FLOAT_EQ(+game.sharesOutstanding, 2 * shares);
    EXPECT_STREQ(simRun().headlineText, "ACME ANNOUNCES A TWO FOR ONE STOCK SPLIT!");

    game.capital = 1000000;  // far above: one split a quarter, the price stays above 100
    checkStockSplit();
    EXPECT_GT(+game.sharePrice, 100);
}

TEST_F(EventsTest, EventsCommands) {
    for (uint32_t seed : {3u, 4u, 5u}) {
        seedRandom(seed);
        // Makes the draw that startEvent will make, then seeds again so that the command picks the
        // same scandal. The company is still private here, so insider trading is the one scandal
        // that posts no headline.
        const int event = FIRST_SCANDAL_EVENT + randomBelow(SCANDAL_EVENT_COUNT);
        seedRandom(seed);
        simRun().headlinesPending = 0;
        startEvent(CompanyEvent::SCANDAL);
        EXPECT_EQ(simRun().headlinesPending, event == INSIDER_TRADING_EVENT ? 0 : 1) << event;
    }
    // Unlike a scandal, which posts its headline at once, an audit or an attack is only marked as
    // pending by the command.
    startEvent(CompanyEvent::TAX_AUDIT);
    EXPECT_EQ(simRun().auditPending, 1);
    startEvent(CompanyEvent::TERRORIST);
    EXPECT_EQ(simRun().terroristPending, 1);
    // Cleared first, since a mark left from the accepted command would hide whether the second was
    // refused.
    simRun().terroristPending = 0;
    game.fireFloor = 0;
    startEvent(CompanyEvent::TERRORIST);
    EXPECT_EQ(simRun().terroristPending, 0);  // not while a floor burns
    // No floor burns at -1; the fire command below needs that state to start a new fire.
    game.fireFloor = -1;

    soundsRaised.clear();
    startEvent(CompanyEvent::FIRE);
    EXPECT_EQ(+game.fireFloor, 0);  // one floor: floor 0
    EXPECT_EQ(+game.fireSlots[0][0], FIRE_BURNING);
    EXPECT_EQ(soundsOf(SimSound::FIRE_ALARM), 1);

    setNoEvents(true);
    EXPECT_EQ(simRun().noEvents, 1);
    // The mark from the earlier audit is removed so that a zero afterwards shows the command was
    // blocked while events are off.
    simRun().auditPending = 0;
    startEvent(CompanyEvent::TAX_AUDIT);
    EXPECT_EQ(simRun().auditPending, 0);
    setNoEvents(false);
    EXPECT_EQ(simRun().noEvents, 0);
    // The listener hears whether events are allowed, the opposite of the value passed:
    // setNoEvents(true) arrives as false.
    EXPECT_EQ(heard.eventsAllowed, (std::vector<bool>{false, true}));

    takePublicOffering();
    EXPECT_EQ(+game.isPublic, 1);
    EXPECT_EQ(heard.offering, std::vector<bool>{false});
}

TEST_F(EventsTest, AFireBurnsOutDestroyingOfficesAndPostsItsEvent) {
    for (int i = 0; i < 16; ++i) place(i % 4);
    game.furnitureAndEquipment = 16000;
    // With no fire burning, the call starts one; floor 0 is the only floor built, so it starts
    // there.
    advanceFire();
    ASSERT_EQ(+game.fireFloor, 0);
    EXPECT_EQ(+game.offices[0][0].furnishing, 0);  // the first quarter caught at once
    int steps = 0;
    // The cap makes a fire that never burns out fail the check below instead of hanging the test.
    while (game.fireFloor >= 0 && steps < 100000) {
        advanceFire();
        ++steps;
    }
    EXPECT_EQ(+game.fireFloor, -1);
    int counts[4];
    countOffices(counts);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(+game.staffCount[k], counts[k]);
    // The slots must be back at zero once the fire is over, or the next fire would begin with old
    // states.
    for (auto& slot : game.fireSlots)
        for (int16_t state : slot) EXPECT_EQ(state, 0);
    EXPECT_STREQ(simRun().headlineText, "ACME BUILDINGS ABLAZE. DAMAGE ESTIMATED IN MILLIONS.");
    EXPECT_EQ(+game.salesRecorded, 0);
}

TEST_F(EventsTest, ANewFireNeverStartsOnTheTopFloor) {
    game.topFloor = 3;
    for (uint32_t seed = 1; seed < 200; ++seed) {
        // Both the floor and the slot states are reset, so each seed starts a new fire instead of
        // carrying on the last one. With topFloor at 3 the fire may start on floors 0 to 2; only a
        // building of one floor burns at its top.
        game.fireFloor = -1;
        std::memset(game.fireSlots, 0, sizeof game.fireSlots);
        seedRandom(seed);
        advanceFire();
        ASSERT_GE(+game.fireFloor, 0);
        ASSERT_LT(+game.fireFloor, 3);
    }
}
