// The memo checks as tables of cases: stock against orders, wages against the margin, the
// strike, and the sequence of memos one click brings.
#include <vector>

#include "dialogs/memos.h"
#include "platform/headless.h"
#include "sim/game_state.h"
#include "tests/support/record_fields.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from a new game whose figures raise no memo, changes just the fields it is
// about and compares the full list that messages() returns. The number and the order of the memos
// are therefore part of what those comparisons check.
class MemosTest : public ::testing::Test {
protected:
    void SetUp() override {
        headlessReset();
        initGameState();
        // Quiet figures: no check holds.
        testsupport::setFields(game, "inventory=100 production=100 orders=100 rawDemand=100 shippingCapacity=100");
    }

    // Keeps the message numbers alone; SendersOfTheSequence looks at the senders. Only the first
    // count entries are read, since count says how many pendingMemos filled.
    static std::vector<int> messages() {
        MemoId ids[8];
        int count = pendingMemos(ids);
        std::vector<int> out;
        for (int i = 0; i < count; ++i) out.push_back(ids[i].message);
        return out;
    }
};

using Messages = std::vector<int>;

TEST_F(MemosTest, QuietCompanyHasNoMemo) { EXPECT_EQ(messages(), Messages{}); }

TEST_F(MemosTest, StockAgainstOrders) {
    struct Case {
        float stock, production, orders, shipping;
        Messages expected;
    } cases[] = {
        {41, 0, 10, 100, {347}},        // a year's stock: 10 x 4 < 41
        {40, 0, 10, 100, {}},           // 40 is not above
        {100, 50, 200, 150, {346, 348}},
        {100, 50, 200, 250, {346}},
    };
    for (const Case& c : cases) {
        game.inventory = c.stock;
        game.production = c.production;
        game.orders = c.orders;
        // Demand follows orders, so that 349, which comes when demand is above orders, stays out
        // of these rows.
        game.rawDemand = c.orders;
        game.shippingCapacity = c.shipping;
        EXPECT_EQ(messages(), c.expected) << c.stock << " " << c.orders;
    }
}

TEST_F(MemosTest, SendersOfTheSequence) {
    game.inventory = 100;
    game.production = 50;
    game.orders = 200;
    game.rawDemand = 200;
    game.shippingCapacity = 150;
    MemoId ids[8];
    ASSERT_EQ(pendingMemos(ids), 2);
    EXPECT_EQ(ids[0].sender, 3);
    EXPECT_EQ(ids[0].message, 346);
    EXPECT_EQ(ids[1].sender, 4);
    EXPECT_EQ(ids[1].message, 348);
}

TEST_F(MemosTest, SellersCannotTakeAllOrders) {
    game.rawDemand = 101;
    EXPECT_EQ(messages(), Messages{349});
}

TEST_F(MemosTest, WageChecksAgainstTheMargin) {
    game.salesYtd = 1000000;
    game.profitYtd = 400000;
    game.benefits = 0;
    EXPECT_FLOAT_EQ(payPressure(), 40);
    // The rows share a margin of 400000 / 1000000 = 40 percent. In the last one a pay of -25 gives
    // 40 + 25 = 65, above 35 for all three groups, which also fixes their order: management,
    // skilled, unskilled.
    struct Case {
        int16_t management, skilled, unskilled, workersOnJob;
        Messages expected;
    } cases[] = {
        {4, 10, 10, 1, {345}},  // 40 - 4 = 36 > 35
        {5, 10, 10, 1, {}},     // 35 is not above 35
        {10, 4, 10, 1, {342}},
        {10, 10, 4, 1, {343}},
        {10, 10, 4, 0, {344}},  // on strike: threatening is over, the strike memo instead
        {10, 10, 10, 0, {344}},
        {-25, -25, -25, 1, {345, 342, 343}},
    };
    for (const Case& c : cases) {
        game.managementPay = c.management;
        game.skilledPay = c.skilled;
        game.unskilledPay = c.unskilled;
        game.workersOnJob = c.workersOnJob;
        EXPECT_EQ(messages(), c.expected) << c.management << " " << c.skilled << " " << c.unskilled;
    }
}

TEST_F(MemosTest, BenefitsLowerTheMargin) {
    game.salesYtd = 1000000;
    game.profitYtd = 400000;
    game.benefits = 3;
    // At 10 both stay quiet, as 40 - 3 - 10 = 27, which leaves management pay alone to decide.
    game.skilledPay = game.unskilledPay = 10;
    game.managementPay = 1;  // 40 - 3 - 1 = 36
    EXPECT_EQ(messages(), Messages{345});
    // 40 - 3 - 2 = 35, which is not above 35.
    game.managementPay = 2;
    EXPECT_EQ(messages(), Messages{});
}

TEST_F(MemosTest, WithoutSalesTheMarginIsZero) {
    // With no sales to divide by, the pressure is 0, and neither the loss nor the benefits of 25
    // pull it below that.
    game.salesYtd = 0;
    game.profitYtd = -50000;
    game.benefits = 25;
    EXPECT_EQ(payPressure(), 0);
    game.managementPay = -25;  // 0 + 25 is not above 35: the plans cannot reach the checks
    game.skilledPay = -25;
    game.unskilledPay = -25;
    EXPECT_EQ(messages(), Messages{});
    // 0 + 36 = 36 passes 35, but it takes a pay below -25, where the plan's bar stops.
    game.managementPay = -36;
    EXPECT_EQ(messages(), Messages{345});
}

}  // namespace
