// One company worked through by hand: every rate of the per-tick model and every booking of a
// quarter for a plan that moves each term away from its default, so a wrong constant, operand or
// order of steps shows as a wrong figure. The expected figures were worked out on paper from the
// model's rules, not taken from a run of the program.
#include "sim_fixture.h"

#include "sim/accounts.h"
#include "sim/model.h"
#include "tests/support/record_fields.h"

namespace {

// Relative closeness for figures stored as single-precision reals.
void expectFigure(double actual, double expected, const char* name) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 2e-6 + 1e-6) << name;
}

}  // namespace

class FiguresTest : public SimTest {
protected:
    // 1901's economy (inflation 4, unemployment 4, war 0, price index 100); a dealer channel.
    void SetUp() override {
        SimTest::SetUp();
        staff(2, 3, 4, 5);
        testsupport::setFields(game, "grossMargin=30 materialsShare=70 laborShare=30 technology=3 research=10 "
                                     "ageRangeLow=20 ageRangeHigh=60 educationLevel=8 incomeLevel=30 "
                                     "warSensitivity=-1 recessionSensitivity=-2 boomSensitivity=1 "
                                     "inflationSensitivity=2 managementPay=5 skilledPay=-5 unskilledPay=10 benefits=2");
        // The values a new game derives from its plans once, set as such a game would hold them.
        testsupport::setFields(game, "channelReach=4 sellerPayRate=35 salesShare=12.5 marketResearchShare=20 "
                                     "publicRelationsShare=15 staffQuality=5 serviceScore=20 reputation=-10 "
                                     "marketAwareness=30 inventory=5000");
        game.positionQuality = game.positionPrice = game.positionService = game.positionFeatures = 0;
    }
};

TEST_F(FiguresTest, EachMarketPositionBringsItsOwnTermIntoTheImage) {
    struct Case {
        int16_t GameState::*position;
        double image, competition;
    };
    // quality: staff quality 5; price: 40 - margin 30; service: score 20; features: research
    // share 20 - 20; each with the reputation of -10.
    const Case cases[] = {
        {&GameState::positionQuality, -5, 77.5},
        {&GameState::positionPrice, 0, 75},
        {&GameState::positionService, 10, 70},
        {&GameState::positionFeatures, -10, 80},
    };
    for (const Case& c : cases) {
        game.positionQuality = game.positionPrice = game.positionService = game.positionFeatures = 0;
        game.*c.position = 1;
        recomputeModel();
        expectFigure(game.image, c.image, "image");
        expectFigure(game.competition, c.competition, "competition");
    }
}

TEST_F(FiguresTest, TheModelsRatesForOnePlan) {
    game.positionQuality = 1;
    recomputeModel();
    expectFigure(game.unitMaterialCost, 0.875, "unitMaterialCost");  // 70 / 100 * 5 / 4
    expectFigure(game.unitPrice, 1.25, "unitPrice");
    expectFigure(game.unitCost, 87.5, "unitCost");
    expectFigure(game.managementPayroll, 5778, "managementPayroll");  // 1.07 * 18 * 100 * 3
    expectFigure(game.shipperPayroll, 8400, "shipperPayroll");        // 1.12 * 5 * 15 * 100
    expectFigure(game.managementFactor, 0.2, "managementFactor");
    expectFigure(game.potentialMarket, 10288434.5679, "potentialMarket");
    EXPECT_EQ(+game.recessionIndex, 1);
    EXPECT_EQ(+game.boomIndex, 0);
    expectFigure(game.competition, 77.5, "competition");
    expectFigure(game.openMarket, 2314897.7778, "openMarket");
    expectFigure(game.rawDemand, 5152.96245, "rawDemand");  // world events: +6 percent
    expectFigure(game.sellerCapacity, 4345.6, "sellerCapacity");  // from the salary, before commission
    expectFigure(game.orders, 4345.6, "orders");
    expectFigure(game.workerOutput, 342.857143, "workerOutput");
    expectFigure(game.production, 1371.428571, "production");
    expectFigure(game.shippingCapacity, 10285.714286, "shippingCapacity");
    expectFigure(game.receivablesBase, 10285.714286, "receivablesBase");
    expectFigure(game.shipments, 4345.6, "shipments");
    expectFigure(game.sellerPayroll, 20370, "sellerPayroll");  // the commission beats the 10,185 salary

    // Staff per manager 12 / 3 = 4 (0 after / 8); demand 5153 over a sales capacity of 130
    // (39); orders 4346 over production 1371 (3); over shipping 10286 (0).
    updateServiceScore();
    EXPECT_EQ(+game.serviceScore, -380);
}

TEST_F(FiguresTest, TheBookingsOfOneQuarter) {
    game.positionQuality = 1;
    game.salesEffort = 40;
    game.publicRelations = game.marketResearch = game.advertising = 20;
    game.adRadio = 1;
    game.adPrintMedia = 1;
    game.adTelevision = 1;  // 1901: no television yet
    game.liabilityInsurance = 1;
    testsupport::setFields(game, "creditLimit=40 primeRate=5 capital=1e6 retainedEarnings=2e5 salesYtd=100000 "
                                 "costOfGoodsYtd=20000 sellerPayYtd=5000 advertisingYtd=1000 shippingYtd=3000 "
                                 "managementYtd=4000 rentYtd=500 depreciationYtd=200 interestYtd=100 "
                                 "otherExpenseYtd=50 furnitureAndEquipment=20000 accountsReceivable=30000");
    recomputeModel();
    runQuarterOperations();

    expectFigure(game.advertisingWeight, 38, "advertisingWeight");  // 20 + 20 * 0.2 + 20 * 0.7
    expectFigure(game.advertisingYtd, 6066.666667, "advertisingYtd");
    expectFigure(game.managementYtd, 9778, "managementYtd");
    expectFigure(game.sellerPayYtd, 25370, "sellerPayYtd");
    expectFigure(game.shippingYtd, 19296, "shippingYtd");  // 3 percent of 543,200 shipped
    expectFigure(game.marketAwareness, 30.7, "marketAwareness");
    expectFigure(game.inventory, 2025.828571, "inventory");
    expectFigure(game.salesYtd, 643200, "salesYtd");
    expectFigure(game.costOfGoodsYtd, 432400, "costOfGoodsYtd");
    expectFigure(game.grossProfitYtd, 160067.333333, "grossProfitYtd");
    expectFigure(game.rentYtd, 2264, "rentYtd");  // 14 offices at 1.26 * 100
    expectFigure(game.depreciationYtd, 1200, "depreciationYtd");
    expectFigure(game.furnitureAndEquipment, 49000, "furnitureAndEquipment");
    expectFigure(game.interestYtd, 1330.048, "interestYtd");
    expectFigure(game.otherExpenseYtd, 6482, "otherExpenseYtd");
    expectFigure(game.profitYtd, 139013.285333, "profitYtd");
    expectFigure(game.reputation, -7, "reputation");  // heals 15 percent, then gains 1.5
    expectFigure(game.companyValue, 1339013.285333, "companyValue");
}

TEST_F(FiguresTest, ShippingCostsAtLeastTheShippersPay) {
    recomputeModel();
    game.shipments = 100;  // 3 percent of 12,500 shipped is 375, below the shippers' 8,400
    const float before = game.shippingYtd;
    runQuarterOperations();
    expectFigure(game.shippingYtd - before, 8400, "shippingYtd");
}
