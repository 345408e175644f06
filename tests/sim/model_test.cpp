// The operations model: the 1901 defaults, the world-events term, the limits of the factors and
// clamps, strikes and embezzlers, the gauges, the service rating, and both ends of the margin.
#include "sim_fixture.h"

#include <vector>

#include "sim/model.h"
#include "tests/support/record_fields.h"

using ModelTest = SimTest;

// The price follows from the cost and the margin: 0.45 is 60 percent of 0.75, which leaves a gross
// margin of 40 percent.
TEST_F(ModelTest, DefaultsOf1901) {
    staff(0, 1, 1, 1);
    recomputeModel();
    EXPECT_NEAR(+game.unitMaterialCost, 0.45, 1e-6);
    EXPECT_NEAR(+game.unitPrice, 0.75, 1e-6);
    // The price and the material cost are held per point of the price index; multiplied by an
    // index of 100 they give the 75 and 45 in money.
    EXPECT_NEAR(+game.unitPrice * game.priceIndex, 75, 1e-4);
    EXPECT_NEAR(+game.unitCost, 45, 1e-4);
    EXPECT_NEAR(+game.sellerPayroll, 3000, 1e-3);  // no shipments yet, so no commission above it
    EXPECT_NEAR(+game.managementPayroll, 1800, 1e-3);
    EXPECT_NEAR(+game.shipperPayroll, 1500, 1e-3);
    EXPECT_FLOAT_EQ(+game.managementFactor, 0.2f);
    // With one assembler, production below equals this output, and the one shipper can move twice
    // as much.
    EXPECT_NEAR(+game.workerOutput, 666.667, 0.01);
    EXPECT_NEAR(+game.shippingCapacity, 1333.33, 0.01);
    EXPECT_NEAR(+game.sellerCapacity, 1200, 0.01);
    EXPECT_NEAR(+game.production, 666.667, 0.01);
}

// Dividing the demand by its base leaves the world-events term alone. No office is needed, because
// raw demand exists before anyone can sell, make or ship.
TEST_F(ModelTest, WorldEventsOf1901RaiseOrdersByThreePercent) {
    recomputeModel();
    EXPECT_EQ(+game.recessionIndex, 1);
    EXPECT_EQ(+game.boomIndex, 0);
    double base = double(game.openMarket) * (100 - 40) / 100.0 * game.marketAwareness / 10000.0;
    // The base is the divisor below, so a zero must end the test here.
    ASSERT_GT(base, 0);
    EXPECT_NEAR(+game.rawDemand / base, 1.03, 1e-5);
}

// With no managers the factor is 1 / (staff + 1), held between 0.05 and 0.2, and one management
// salary is still paid, even in an empty building.
TEST_F(ModelTest, ManagementFactorAndTheOneSalaryWithoutManagers) {
    recomputeModel();
    EXPECT_FLOAT_EQ(+game.managementFactor, 0.2f);
    EXPECT_NEAR(+game.managementPayroll, 1800, 1e-3);
    EXPECT_EQ(+game.production, 0);
    EXPECT_EQ(+game.shipments, 0);
    EXPECT_EQ(+game.sellerCapacity, 0);

    // 39 staff would give 1 / 40 = 0.025, so the lower limit of 0.05 applies.
    staff(0, 13, 13, 13);
    recomputeModel();
    EXPECT_FLOAT_EQ(+game.managementFactor, 0.05f);

    // staff() adds to the offices already standing, so each case starts from a new company;
    // otherwise the 39 above would still count.
    initGameState();
    loadEconomy(0);
    staff(0, 2, 1, 1);  // 1 / 5 = 0.2
    recomputeModel();
    EXPECT_FLOAT_EQ(+game.managementFactor, 0.2f);
    initGameState();
    loadEconomy(0);
    staff(0, 5, 1, 1);  // 1 / 8
    recomputeModel();
    EXPECT_FLOAT_EQ(+game.managementFactor, 0.125f);
}

TEST_F(ModelTest, ImageAndCompetitionStayInTheirRanges) {
    struct Plan {
        int margin, research;
        float reputation;
        int16_t quality, price, features;
    };
    // Each plan sets one position flag and puts the margin, research and reputation at their ends
    // or middle, to push the sums towards both limits.
    const Plan plans[] = {
        {0, 1, 100, 0, 1, 0},   {100, 1, -100, 0, 1, 0}, {0, 100, 100, 1, 0, 0},
        {100, 100, -100, 1, 0, 0}, {50, 50, 0, 0, 0, 1},  {0, 1, -100, 0, 0, 1},
    };
    for (const Plan& p : plans) {
        game.grossMargin = int16_t(p.margin);
        game.research = int16_t(p.research);
        game.reputation = p.reputation;
        game.positionQuality = p.quality;
        game.positionPrice = p.price;
        game.positionFeatures = p.features;
        recomputeModel();
        EXPECT_GE(+game.image, -100);
        EXPECT_LE(+game.image, 100);
        EXPECT_GE(+game.competition, 1);
        EXPECT_LE(+game.competition, 99);
    }
    // The last plan left a reputation of -100 and the features flag set; both must be cleared for
    // the price term to stand alone.
    testsupport::setFields(game, "grossMargin=0 positionPrice=1 reputation=0 positionQuality=0 positionFeatures=0");
    recomputeModel();
    EXPECT_EQ(+game.image, 40);  // the price term: 40 - margin
}

TEST_F(ModelTest, ShipmentsNeverExceedWhatIsInStockOrMade) {
    // Ten sellers and ten shippers against one assembler make the goods, not the selling or
    // shipping, the bottleneck; the assertion below confirms it.
    staff(1, 10, 1, 10);
    game.marketAwareness = 100;
    game.inventory = 5;
    recomputeModel();
    ASSERT_LT(+game.inventory + game.production, +game.orders);
    EXPECT_FLOAT_EQ(+game.shipments, game.inventory + game.production);

    // A negative stock is raised to zero by the model itself.
    game.inventory = -3;
    recomputeModel();
    EXPECT_EQ(+game.inventory, 0);
}

TEST_F(ModelTest, AStrikeStopsProductionShippingAndShipperPay) {
    staff(1, 2, 3, 3);
    game.workersOnJob = 0;
    recomputeModel();
    EXPECT_EQ(+game.production, 0);
    EXPECT_EQ(+game.shippingCapacity, 0);
    EXPECT_EQ(+game.shipperPayroll, 0);
    EXPECT_GT(+game.managementPayroll, 0);
}

// The loss is the inventory times the embezzlers divided by ten, rounded down: 9 take nothing, 10
// take 1000 and 20 take 2000. The stock itself must stay at 1000 between the calls for these
// figures to hold.
TEST_F(ModelTest, TenEmbezzlersEatAWholeInventoryOfProductionEachTick) {
    staff(1, 1, 10, 1);
    game.inventory = 1000;
    recomputeModel();
    const float full = game.production;
    // Production must exceed the largest loss tested, or the floor at zero would hide the 2000.
    ASSERT_GT(full, 2000);
    game.embezzlerCount = 9;
    recomputeModel();
    EXPECT_FLOAT_EQ(+game.production, full);
    game.embezzlerCount = 10;
    recomputeModel();
    EXPECT_NEAR(+game.production, full - 1000, 0.01);
    game.embezzlerCount = 20;
    recomputeModel();
    EXPECT_NEAR(+game.production, full - 2000, 0.01);
    // The loss would now be 2 x 100000, far more than is made, so production stops at zero instead
    // of going negative.
    game.inventory = 100000;
    recomputeModel();
    EXPECT_EQ(+game.production, 0);
}

TEST_F(ModelTest, GaugesShowSupplyAndDemandAsShares) {
    staff(0, 1, 0, 0);
    recomputeModel();  // one seller: nothing made, nothing in stock, but orders
    ASSERT_GT(+game.orders, 0);
    ASSERT_EQ(heard.gauges.size(), 1u);
    EXPECT_EQ(heard.gauges[0].first, 0.0);
    EXPECT_EQ(heard.gauges[0].second, 100.0);

    // These join the seller placed above, so there is now one office of each kind.
    staff(1, 0, 1, 1);
    game.inventory = 0;
    recomputeModel();
    // The shares are compared exactly, so the sum is taken in double and in this order.
    const double total = double(game.inventory) + game.production + game.orders;
    ASSERT_EQ(heard.gauges.size(), 2u);
    EXPECT_EQ(heard.gauges[1].first, (double(game.inventory) + game.production) * 100.0 / total);
    EXPECT_EQ(heard.gauges[1].second, game.orders * 100.0 / total);
    EXPECT_NEAR(heard.gauges[1].first + heard.gauges[1].second, 100.0, 1e-9);
}

// Stock, production and orders are all zero, so the shares would have a zero total to divide by;
// the listener is not called at all.
TEST_F(ModelTest, NothingToShowLeavesTheGauges) {
    game.marketSize = 0;
    recomputeModel();
    EXPECT_EQ(+game.orders, 0);
    EXPECT_TRUE(heard.gauges.empty());
}

TEST_F(ModelTest, ServiceScore) {
    recomputeModel();
    updateServiceScore();
    EXPECT_EQ(+game.serviceScore, 40);  // nothing to rate

    game.marketSize = 0;  // no demand: only the staff per manager counts
    // 16 / 2 = 8, and 8 / 8 is one step; a step costs ten points, so 40 becomes 30.
    staff(1, 16, 0, 0);
    recomputeModel();
    updateServiceScore();
    EXPECT_EQ(+game.serviceScore, 30);  // trunc(16 / 2) / 8 = 1

    // Demand far beyond what one seller, assembler and shipper can handle lowers the score.
    initGameState();
    loadEconomy(0);
    staff(0, 1, 1, 1);
    game.marketAwareness = 100;
    recomputeModel();
    updateServiceScore();
    ASSERT_GT(+game.rawDemand, 10 * game.sellerCapacity);
    // More than ten times the capacity costs over a hundred points. The score has no floor at
    // zero: the bound here is -60.
    EXPECT_LT(+game.serviceScore, 40 - 10 * 10);
}

// Capacities above 32,767 units a quarter rate as what they are: orders far below a large
// production or shipping capacity do not overload it.
TEST_F(ModelTest, ServiceRatingOfLargeCapacities) {
    // The overload is orders over capacity, rounded down, at ten points each: 100,000 / 40,000 =
    // 2.5 counts as 2, giving 40 - 20 = 20. Below one it costs nothing.
    const struct {
        const char* what;
        int assemblers, shippers;
        float workerOutput, orders, rawDemand;
        float score;
    } cases[] = {
        {"production 168,604 for 33,430 orders", 4, 0, 42151, 33430, 0, 40},
        {"production 40,000 for 100,000 orders", 1, 0, 40000, 100000, 0, 20},
        {"shipping 100,000 for 33,430 orders", 0, 1, 5000, 33430, 0, 40},
        {"shipping 40,000 for 90,000 orders", 0, 1, 2000, 90000, 0, 20},
        {"production 1,000 for 2,500 orders", 1, 0, 1000, 2500, 0, 20},
        {"orders beyond 16 bits per unit of capacity", 1, 0, 1, 1e6f, 0, 40 - 10 * 1000000.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        initGameState();
        staff(0, 0, c.assemblers, c.shippers);
        game.workersOnJob = 1;
        // These figures are set directly, with no recomputeModel() before the rating, since that
        // would replace them. Four assemblers at 42,151 make the 168,604 of the first case.
        game.workerOutput = c.workerOutput;
        game.materialsShare = 0;
        game.salesShare = 0;
        game.orders = c.orders;
        game.rawDemand = c.rawDemand;
        updateServiceScore();
        EXPECT_FLOAT_EQ(+game.serviceScore, c.score);
    }
}

TEST_F(ModelTest, BothEndsOfTheMarginGiveFiniteRates) {
    staff(2, 3, 4, 5);
    game.inventory = 100;
    for (int margin : {0, 1, 99, 100}) {
        game.grossMargin = int16_t(margin);
        recomputeModel();
        updateServiceScore();
        EXPECT_TRUE(nonFiniteGameStateFields(game).empty()) << "margin " << margin;
        EXPECT_GT(+game.unitPrice, 0) << margin;
        // The margin moves the price only; the unit cost stays the material cost at the price
        // index.
        EXPECT_NEAR(+game.unitCost, game.unitMaterialCost * game.priceIndex, 1e-3) << margin;
        EXPECT_GT(+game.workerOutput, 0) << margin;
    }
    // A margin of 0 divides as 1 and a margin of 100 as 99: the end behaves as the step beside it.
    game.grossMargin = 1;
    recomputeModel();
    // Capacity is compared in money because the unit price may differ between the two margins, and
    // the units sold with it.
    const double takenAt1 = double(game.sellerCapacity) * game.unitPrice;  // capacity in money
    game.grossMargin = 0;
    recomputeModel();
    EXPECT_NEAR(double(game.sellerCapacity) * game.unitPrice, takenAt1, takenAt1 * 1e-5);
    game.grossMargin = 99;
    recomputeModel();
    // Kept as a copy, since the next recomputeModel() overwrites the field.
    const float priceAt99 = game.unitPrice;
    game.grossMargin = 100;
    recomputeModel();
    EXPECT_FLOAT_EQ(+game.unitPrice, priceAt99);
}
