// The strike as the building shows it: when it begins the whole window is repainted (without
// erasing) with the factory workers gone, the notice is raised and the strike sound plays; during
// it the zoom view finds the assemblers and shippers without work; at its end they return.
#include "scenes_fixture.h"
#include "sim/events.h"
#include "view/zoom.h"

namespace {

class StrikeTest : public ScenesTest {
protected:
    // A margin of 50 percent against unskilled pay of `pay`.
    static void margin(float pay) {
        game.salesYtd = 100;
        game.profitYtd = 50;
        game.benefits = 0;
        game.unskilledPay = pay;
    }
};

TEST_F(StrikeTest, AStrikeEmptiesTheFactoryUntilItEnds) {
    game.currentFloor = 0;
    place(0, 2, KIND_ASSEMBLER);
    place(0, 3, KIND_SHIPPER);
    game.orders = 100;
    game.workerOutput = 100;
    game.materialsShare = 50;
    ASSERT_GT(workloadFor(ZOOM_ASSEMBLER), 0);
    UpdateWindow(window);

    margin(20);  // 50 - 20 > 25
    checkStrike();
    EXPECT_EQ(game.workersOnJob, 0);
    EXPECT_EQ(simRun().strikePending, 1);
    EXPECT_EQ(countWave("strike.wav"), 1);
    RECT update, client;
    ASSERT_TRUE(GetUpdateRect(window, &update, TRUE));
    GetClientRect(window, &client);
    EXPECT_TRUE(EqualRect(&update, &client)) << "the whole client area is repainted";
    EXPECT_EQ(workloadFor(ZOOM_ASSEMBLER), 0);
    EXPECT_EQ(workloadFor(ZOOM_SHIPPER), 0);
    EXPECT_EQ(remarkFor(ZOOM_ASSEMBLER, workloadTopFor(0), efficiencyTopFor(0)), REMARK_BORED);

    simRun().strikePending = 0;
    checkStrike();  // the margin still outruns the pay: no second start
    EXPECT_EQ(simRun().strikePending, 0);
    EXPECT_EQ(countWave("strike.wav"), 1);

    margin(40);  // 50 - 40 <= 15
    checkStrike();
    EXPECT_EQ(game.workersOnJob, 1);
    EXPECT_GT(workloadFor(ZOOM_ASSEMBLER), 0);
}

}  // namespace
