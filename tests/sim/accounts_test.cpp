// The quarter's bookings and the balance sheet.
#include "sim_fixture.h"

#include "sim/accounts.h"
#include "sim/model.h"

namespace {

// A seed whose first two draws are randomBelow(5) == category and then randomBelow(3) == third.
uint32_t seedFor(int category, bool paid) {
    // Tries seeds from 1 upwards until both draws fit. `paid` accepts 1 or 2 as the second draw,
    // unpaid only 0, which makes the two in three. The category must lie in 0 to 4, or the loop
    // never ends. The search has used up the draws of the seed it returns, so the caller has to
    // seed again with it.
    for (uint32_t seed = 1;; ++seed) {
        seedRandom(seed);
        int r = randomBelow(5);
        int s = randomBelow(3);
        if (r == category && (s != 0) == paid) return seed;
    }
}

}  // namespace

// A staffed company with stock in hand. The model is recomputed last, so that its derived figures
// follow from the staff and stock just set, ready for the first runQuarterOperations().
class AccountsTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        staff(1, 2, 3, 2);
        game.inventory = 2000;
        recomputeModel();
    }
};

TEST_F(AccountsTest, TelevisionDoublesTheAdvertisingWeightFrom1950) {
    game.adRadio = 0;
    game.adTelevision = 1;
    game.year = 1949;
    runQuarterOperations();
    EXPECT_EQ(+game.advertisingWeight, 33);  // 50 * 100 / 150, whole
    game.year = 1950;
    runQuarterOperations();
    EXPECT_EQ(+game.advertisingWeight, 66);
    game.adRadio = 1;
    game.adDirectMail = 1;
    game.adPrintMedia = 1;
    game.adTelevision = 0;
    runQuarterOperations();
    // Radio, direct mail and print together weigh 2.3, giving 75.9. The 33 is cut to a whole
    // number before it is multiplied: the uncut 33.33 would give 76.67.
    EXPECT_NEAR(+game.advertisingWeight, 33 * 2.3, 1e-4);
}

TEST_F(AccountsTest, AQuarterWithoutRecordedSalesShipsButBooksNothing) {
    game.salesRecorded = 0;
    const float before = game.inventory;
    runQuarterOperations();
    EXPECT_EQ(+game.salesYtd, 0);
    EXPECT_FLOAT_EQ(+game.inventory, before + game.production - game.shipments);
    EXPECT_EQ(+game.salesRecorded, 1);
    recomputeModel();
    runQuarterOperations();
    // The first quarter booked nothing, so the year's sales are this quarter's shipments alone.
    // Goods left the stock in both quarters; only the booking waited for salesRecorded.
    EXPECT_NEAR(+game.salesYtd, double(game.shipments) * game.unitPrice * game.priceIndex, 1e-2);
}

TEST_F(AccountsTest, ResearchCostsItsShareOfTheYearsSalesSoFar) {
    game.research = 1;
    game.production = 0;  // no production: only the research share enters the cost of goods
    runQuarterOperations();
    EXPECT_NEAR(+game.costOfGoodsYtd, game.salesYtd * 0.005, 1e-2);
    const float firstQuarterCost = game.costOfGoodsYtd;
    game.production = 0;
    runQuarterOperations();
    // The share is taken of the running total, not of the quarter's own sales. With sales of
    // 100000 in each quarter, the first would cost 500 and the second 1000.
    EXPECT_NEAR(+game.costOfGoodsYtd - firstQuarterCost, game.salesYtd * 0.005, 1e-2);
}

TEST_F(AccountsTest, EachPolicyCostsOnePercentOfTheYearsSalesEveryQuarter) {
    // Three policies at 1% each make the 0.03 below: on sales of 200000 that is 6000.
    game.liabilityInsurance = game.propertyInsurance = game.interruptionInsurance = 1;
    seedRandom(seedFor(0, false));  // no lawsuit to settle either way
    runQuarterOperations();
    EXPECT_NEAR(+game.otherExpenseYtd, game.salesYtd * 0.03, 1e-2);
}

TEST_F(AccountsTest, APendingChargeIsPaidTwoTimesInThreeAndDroppedOtherwise) {
    for (bool paid : {true, false}) {
        game.otherExpenseYtd = 0;
        game.lawsuitExposure[3] = 400000;
        // The quarter must meet the chosen category and outcome in its first two draws, so nothing
        // may draw between this seeding and the call.
        seedRandom(seedFor(3, paid));
        runQuarterOperations();
        EXPECT_EQ(+game.otherExpenseYtd, paid ? 400000 : 0) << paid;
        EXPECT_EQ(+game.lawsuitExposure[3], 0);
    }
    game.otherExpenseYtd = 0;
    game.lawsuitExposure[3] = 400000;
    // The second draw would mean payment, but it applies to category 2, where nothing is pending;
    // so no expense is booked and category 3 keeps its 400000.
    seedRandom(seedFor(2, true));  // another category is drawn: the charge waits
    runQuarterOperations();
    EXPECT_EQ(+game.lawsuitExposure[3], 400000);
    EXPECT_EQ(+game.otherExpenseYtd, 0);
}

TEST_F(AccountsTest, CompanyValueAndBankruptcy) {
    game.capital = 100;
    game.retainedEarnings = 0;
    runQuarterOperations();
    const float book = game.capital + game.retainedEarnings + game.profitYtd;
    EXPECT_FLOAT_EQ(+game.companyValue, book);

    game.sharesOutstanding = 1e6f;
    game.sharePrice = 50;
    runQuarterOperations();
    // Shares and a price are set, yet the book value still counts until isPublic is 1; then it is
    // 1000000 shares x 50.
    EXPECT_FLOAT_EQ(+game.companyValue, game.capital + game.retainedEarnings + game.profitYtd);  // private
    game.isPublic = 1;
    runQuarterOperations();
    EXPECT_FLOAT_EQ(+game.companyValue, 5e7f);

    // Exactly 0 is not bankruptcy; below it is. A company with nothing that books anything:
    initGameState();
    loadEconomy(0);
    bookNothing();
    game.capital = 0;
    // The flag lives in the run-time values, not in the record, so it is cleared by hand before
    // the check at 0.
    simRun().bankruptPending = 0;
    runQuarterOperations();
    EXPECT_EQ(+game.profitYtd, 0);
    EXPECT_EQ(+game.companyValue, 0);
    EXPECT_EQ(simRun().bankruptPending, 0);
    game.capital = -1;
    runQuarterOperations();
    EXPECT_EQ(simRun().bankruptPending, 1);
}

TEST_F(AccountsTest, EmbezzlersMultiplyTheYearsCostsAndEatTheStock) {
    runQuarterOperations();
    game.embezzlerCount = 5;
    const float management = game.managementYtd, sellers = game.sellerPayYtd;
    recomputeModel();
    runQuarterOperations();
    // Five embezzlers double the whole year's figure, not just the new quarter: 100 booked before
    // and 100 now give 400, not 300. The sellers' pay in the next check is not multiplied.
    EXPECT_NEAR(+game.managementYtd, 2 * (management + game.managementPayroll), 1e-2);
    EXPECT_NEAR(+game.sellerPayYtd, sellers + game.sellerPayroll, 1e-2);
    game.embezzlerCount = 10;
    game.inventory = 1000;
    // With nothing made or shipped, the drop from 1000 to 0 can come only from the ten embezzlers.
    game.production = game.shipments = 0;
    runQuarterOperations();
    EXPECT_EQ(+game.inventory, 0);
}

TEST_F(AccountsTest, BalanceSheetBalancesAndCountsDaysAgainstAQuarter) {
    for (int quarter = 0; quarter < 6; ++quarter) {
        recomputeModel();
        runQuarterOperations();
    }
    game.receivablesDays = 90;
    BalanceSheet sheet = deriveBalanceSheet();
    EXPECT_NEAR(sheet.accountsReceivable, double(game.receivablesBase) * game.unitPrice * game.priceIndex, 1e-2);
    game.receivablesDays = 180;
    // 90 days stand for one quarter's receivables, so 180 give twice as much. `sheet` still holds
    // the figures derived at 90.
    EXPECT_NEAR(deriveBalanceSheet().accountsReceivable, 2 * sheet.accountsReceivable, 1e-2);
    for (int limit : {0, 1, 50, 100}) {
        game.creditLimit = int16_t(limit);
        sheet = deriveBalanceSheet();
        // The tolerance is a millionth of the assets plus 1, as single precision leaves sums of
        // this size slightly apart: 6 for assets of 5 million.
        EXPECT_NEAR(sheet.assets, sheet.liabilitiesAndEquity, std::fabs(sheet.assets) * 1e-6 + 1) << limit;
    }
    // Without credit, stock and furniture worth more than the equity leave the cash negative.
    game.creditLimit = 0;
    game.furnitureAndEquipment = game.capital + game.retainedEarnings + game.profitYtd + 1e7f;
    EXPECT_LT(deriveBalanceSheet().cash, 0);
}

// The worn equipment is stored (and so rounded to single precision) before the technology
// spending is added and stored again. The cases are ones where a single rounding of the whole
// sum would give another figure ("once").
TEST_F(AccountsTest, EquipmentIsRoundedAfterTheWearAndAgainAfterTheTechnology) {
    struct Case {
        float equipment;
        int16_t technology;
        float priceIndex;
        float twice, once;
    };
    // First case: 8813526 less 5% is 8372849.7, stored as 8372849.5 because floats of that size
    // lie 0.5 apart. The technology adds 164979.81, giving 8537829.31, stored as 8537829. Without
    // the first store the sum would be 8537829.51 and round to 8537830.
    const Case cases[] = {
        {8813526.0f, 10, 164.9798126220703f, 8537829.0f, 8537830.0f},
        {7639373.0f, 3, 265.8578796386719f, 7337162.0f, 7337161.5f},
        {4167637.5f, 5, 376.65655517578125f, 4147583.75f, 4147584.0f},
        {1711788.5f, 5, 168.08120727539062f, 1710239.75f, 1710239.625f},
        {2430446.0f, 0, 100.0f, 2308923.75f, 2308923.75f},  // nothing added: one store is as good as two
    };
    for (const Case& c : cases) {
        game.furnitureAndEquipment = c.equipment;
        game.technology = c.technology;
        game.priceIndex = c.priceIndex;
        game.depreciationYtd = 1000.0f;
        runQuarterOperations();
        EXPECT_EQ(+game.furnitureAndEquipment, c.twice) << c.equipment << " once would be " << c.once;
        // The wear is 5% of the equipment as it stood before the quarter, added to the 1000 in
        // double precision and rounded once; in the last case 1000 + 121522.3.
        EXPECT_EQ(+game.depreciationYtd, float(1000.0 + double(c.equipment) * 0.05)) << c.equipment;
    }
}
