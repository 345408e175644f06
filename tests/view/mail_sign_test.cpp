// The mail sign: which figures make a department report, in which order they are tested, and the
// blink of the sign on the memo button's screen, on one tick and off the next.
#include "dialogs/memos.h"
#include "life_fixture.h"
#include "view/mail_sign.h"

namespace {

// Checks when mailWaiting finds something to report and how blinkMail turns that into a blinking
// sign. Every test starts from figures that give no reason and then changes a few of them.
// blinkMail is the tick: with the sign off it looks for a reason and draws the sign straight on
// the window, and with the sign on it clears mailShown and leaves the removal to the next paint.
// The tests therefore empty the update region before a tick whose own invalidation they want to
// see.
class MailSignTest : public LifeTest {
protected:
    // The base class starts a new game, so the quiet figures must be set after it or they would be
    // overwritten.
    void SetUp() override {
        LifeTest::SetUp();
        sceneLife().mailShown = 0;
        quiet();
    }

    // Figures for which no department has anything to say.
    static void quiet() {
        // Stock and production together, 150, cover the orders of 100, while demand and shipping
        // capacity exactly equal them. Equality gives no reason for a report.
        game.inventory = 100;
        game.production = 50;
        game.orders = 100;
        game.rawDemand = 100;
        game.shippingCapacity = 100;
        game.salesYtd = 0;
        game.profitYtd = 0;
        game.benefits = 0;
        game.managementPay = 0;
        game.skilledPay = 0;
        game.unskilledPay = 0;
        game.workersOnJob = 1;
    }
};

TEST_F(MailSignTest, EachConditionAloneRaisesTheSign) {
    struct Case {
        const char* name;
        void (*set)();
        bool waiting;
    };
    // The cases sit on both sides of each limit. Stock 10 plus production 5 falls short of 16
    // orders, and production 6 just meets them. With a margin of 500 / 1000 = 50 and benefits of
    // 10, the pressure is 40: pay 5 leaves 35, which is not above the limit. All three pays must
    // be 5 there, since one left at 0 would leave 40 and raise the sign.
    const Case cases[] = {
        {"nothing to report", [] {}, false},
        {"stock short of the orders", [] { game.inventory = 10; game.production = 5; game.orders = 16; game.shippingCapacity = 16; game.rawDemand = 16; }, true},
        {"stock just meets the orders", [] { game.inventory = 10; game.production = 6; game.orders = 16; game.shippingCapacity = 16; game.rawDemand = 16; }, false},
        {"more demand than orders", [] { game.rawDemand = 100.5f; }, true},
        {"stock for more than a year", [] { game.inventory = 401; }, true},
        {"stock for exactly a year", [] { game.inventory = 400; }, false},
        {"orders beyond shipping", [] { game.shippingCapacity = 99; }, true},
        // With no sales the pay pressure is 0: the pay tests compare 0 - pay with 35.
        {"managers' pay at -36", [] { game.managementPay = -36; }, true},
        {"managers' pay at -35", [] { game.managementPay = -35; }, false},
        {"sellers' pay at -36", [] { game.skilledPay = -36; }, true},
        {"workers' pay at -36", [] { game.unskilledPay = -36; }, true},
        {"workers' pay at -36 during a strike", [] { game.unskilledPay = -36; game.workersOnJob = 0; }, true},
        {"margin 50, benefits 10, pay 4", [] { game.salesYtd = 1000; game.profitYtd = 500; game.benefits = 10; game.skilledPay = 4; }, true},
        {"margin 50, benefits 10, pay 5", [] { game.salesYtd = 1000; game.profitYtd = 500; game.benefits = 10; game.skilledPay = 5; game.managementPay = 5; game.unskilledPay = 5; }, false},
        {"a strike alone", [] { game.workersOnJob = 0; }, false},
        {"no cash alone", [] { game.cash = -1000000; }, false},
    };
    for (const Case& c : cases) {
        quiet();
        // quiet() does not touch cash, so it is reset here to keep the cases independent.
        game.cash = 0;
        c.set();
        EXPECT_EQ(mailWaiting(), c.waiting) << c.name;
    }
}

TEST_F(MailSignTest, TheSignBlinksOnOneTickAndOffTheNext) {
    repaint();
    HeadlessImage before = capture();
    Block screen = screenBlock(before, 29, 27, 6, 5);
    Block sign = pictureBlock(pictures().emailPicture, 6, 5);
    ASSERT_FALSE(sign == screen) << "the sign must be told from the screen under it";
    // Capacity 10 against 100 orders is a reason that lasts through all rounds, so the sign goes
    // off by blinking and not for want of a reason.
    game.shippingCapacity = 10;
    for (int round = 0; round < 3; ++round) {
        validateAll();
        blinkMail();
        EXPECT_EQ(sceneLife().mailShown, 1);
        HeadlessImage on = capture();
        EXPECT_EQ(screenBlock(on, 29, 27, 6, 5), sign) << "round " << round;
        // Only the sign was drawn.
        for (int y = 0; y < on.height; ++y)
            for (int x = 0; x < on.width; ++x)
                if (!(x >= 29 && x < 35 && y >= 27 && y < 32)) {
                    ASSERT_EQ(on.at(x, y), before.at(x, y));
                }
        RECT box = updateBox();
        // Turning the sign on must leave nothing waiting, which shows that the tick drew it
        // directly.
        EXPECT_TRUE(IsRectEmpty(&box));
        blinkMail();
        EXPECT_EQ(sceneLife().mailShown, 0);
        box = updateBox();
        EXPECT_TRUE(EqualRect(&box, &MAIL_SIGN_RECT)) << "the sign's rectangle waits to be painted";
        // Until this paint the sign is still on the window, although mailShown is already 0.
        UpdateWindow(window);
        EXPECT_EQ(screenBlock(capture(), 29, 27, 6, 5), screen) << "the paint takes the sign off";
    }
}

// A shown sign goes off on the next tick even when the reason has gone, and then stays off.
TEST_F(MailSignTest, NoReasonNoSign) {
    repaint();
    HeadlessImage before = capture();
    for (int tick = 0; tick < 4; ++tick) {
        blinkMail();
        EXPECT_EQ(sceneLife().mailShown, 0);
    }
    EXPECT_EQ(capture().pixels, before.pixels);
    game.rawDemand = 500;
    blinkMail();
    EXPECT_EQ(sceneLife().mailShown, 1);
    // The reason goes while the sign is on, so the next tick has only mailShown to act on.
    quiet();
    validateAll();
    blinkMail();
    EXPECT_EQ(sceneLife().mailShown, 0);
    RECT box = updateBox();
    EXPECT_TRUE(EqualRect(&box, &MAIL_SIGN_RECT));
    // The rectangle from the tick that took the sign off would otherwise still be waiting and hide
    // whether the next tick adds anything.
    validateAll();
    blinkMail();
    EXPECT_EQ(sceneLife().mailShown, 0);
    box = updateBox();
    EXPECT_TRUE(IsRectEmpty(&box));
}

}  // namespace
