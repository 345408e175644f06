// The advisors' figures and sentence rules: the current ratio and its sentence, embezzlement,
// productivity and the managers' rating, the public offering, the economist's, lawyer's and
// agent's thresholds, the bars, and the composed paragraph.
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "dialogs/advisors.h"
#include "platform/headless.h"
#include "platform/win16.h"
#include "shell/globals.h"
#include "sim/game_state.h"
#include "tests/support/record_fields.h"

#include <gtest/gtest.h>

namespace {

class AdvisorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        headlessReset();
        initGameState();
        app().instance = 0;
    }

    // A balance sheet whose current assets are `assets` and current liabilities `liabilities`:
    // no credit line, no receivables and no stock, so that cash is the capital and the payables
    // come from production alone.
    static void setBalance(float assets, float liabilities) {
        game.creditLimit = 0;
        game.receivablesBase = 0;
        game.inventory = 0;
        game.profitYtd = game.retainedEarnings = game.furnitureAndEquipment = 0;
        game.accountsPayable = 0;
        game.capital = assets;
        game.production = liabilities;
        game.unitMaterialCost = 1;
        game.priceIndex = 1;
        game.payablesDays = 90;
    }
};

std::string sentence(int id) {
    char text[256];
    LoadString(0, UINT(id), text, sizeof text);
    return text;
}

// A rule's sentence at each figure, given as {figure, sentence} pairs; a miss names the rule and
// the figure.
template <typename Rule>
void expectSentences(const char* name, Rule rule, std::initializer_list<std::pair<float, int>> cases) {
    for (const auto& [figure, id] : cases) EXPECT_EQ(rule(figure), id) << name << " at " << figure;
}

TEST_F(AdvisorsTest, CurrentRatioAndItsSentence) {
    struct Case {
        float assets, liabilities;
        float ratioAssets, ratioLiabilities;
        int sentence;
    } cases[] = {
        {2500, 1000, 2.5f, 1, 13002},
        {900, 1000, 1, 1000.0f / 900.0f, 13001},
        {1000, 1000, 1, 1, 13002},   // rules 1 and 2 both apply: the later one decides
        {3000, 1000, 3, 1, 13003},
        {5000, 0, 0, 0, 13004},      // no payables and no credit line
        {0, 1000, 0, 0, 13004},
        {-500, 1000, 1, -2, 13001},  // negative current assets: none of the rules applies
    };
    for (const Case& c : cases) {
        setBalance(c.assets, c.liabilities);
        computeCurrentRatio();
        EXPECT_FLOAT_EQ(+game.currentRatioAssets, c.ratioAssets) << c.assets << "/" << c.liabilities;
        EXPECT_FLOAT_EQ(+game.currentRatioLiabilities, c.ratioLiabilities) << c.assets;
        EXPECT_EQ(accountantRatioSentence(game.currentRatioAssets, game.currentRatioLiabilities),
                  c.sentence) << c.assets << "/" << c.liabilities;
        EXPECT_FLOAT_EQ(+game.cash, c.assets);
    }
}

TEST_F(AdvisorsTest, ReceivablesAndCreditLineEnterTheCash) {
    testsupport::setFields(game, "receivablesBase=300 unitPrice=75 priceIndex=1 receivablesDays=45 inventory=10 "
                                 "unitCost=50 furnitureAndEquipment=0 creditLimit=25 capital=1000000 "
                                 "accountsPayable=0 production=0");
    computeCurrentRatio();
    EXPECT_FLOAT_EQ(+game.accountsReceivable, 300 * 75 * 0.5f);
    float creditLine = 25 * (500 + 11250) / 125.0f;
    EXPECT_FLOAT_EQ(+game.cash, creditLine + 1000000 - 500 - 11250);
}

TEST_F(AdvisorsTest, EmbezzlementSentence) {
    expectSentences("embezzlers", [](float n) { return accountantControlSentence(int(n)); },
                    {{0, 13005}, {1, 13006}, {4, 13006}, {5, 13007}});
}

TEST_F(AdvisorsTest, ProductivityAndTheManagersRating) {
    struct Case {
        float managers, sellers, assemblers, shippers;
        float demandOverCapacity;  // the sellers' load
        float expected;
    } cases[] = {
        {0, 4, 0, 0, 1, 100},    // managers + 1 is one fifth: they rate 100 %
        {0, 9, 0, 0, 1, 90},     // one tenth: they rate 0 %
        {0, 19, 0, 0, 1, 95},    // less than one tenth: still 0 %
        {2, 9, 0, 0, 1, 87},     // 30 %: they rate 50 %, (150 + 900) / 12
        {0, 4, 0, 0, 2, 60},     // overloaded sellers rate one half: (100 + 200) / 5
        {0, 4, 0, 0, 0.5f, 60},  // half-loaded sellers rate one half too
        {0, 0, 0, 0, 1, 50},     // nobody at all: the missing manager still rates 50 %
    };
    for (const Case& c : cases) {
        initGameState();
        game.staffCount[0] = c.managers;
        game.staffCount[1] = c.sellers;
        game.staffCount[2] = c.assemblers;
        game.staffCount[3] = c.shippers;
        game.sellerCapacity = 1000;
        game.rawDemand = 1000 * c.demandOverCapacity;
        computeProductivity();
        EXPECT_EQ(+game.productivityPercent, c.expected)
            << c.managers << " " << c.sellers << " load " << c.demandOverCapacity;
    }
}

TEST_F(AdvisorsTest, ProductivityOfWorkersAndZeroCapacities) {
    game.staffCount[0] = 0;
    game.staffCount[2] = 4;  // assemblers
    game.staffCount[3] = 0;
    game.workersOnJob = 1;
    game.workerOutput = 100;
    game.orders = 400;  // exactly their output: rating 1
    computeProductivity();
    // managers: 1 / (1 + 4) = 20 % -> 100; assemblers 4 x 100; weight 5.
    EXPECT_EQ(+game.productivityPercent, 100);
    game.workersOnJob = 0;  // on strike: zero capacity, rating 0
    computeProductivity();
    EXPECT_EQ(+game.productivityPercent, 20);
    game.staffCount[2] = 0;
    game.staffCount[3] = 2;  // shippers: (100 - 90) * 0.2 * 2 * 100 * 1 = 400 units
    game.workersOnJob = 1;
    game.materialsShare = 90;
    game.orders = 400;
    computeProductivity();
    // managers 1 / 3 = 33 %: r 20, r2 = 20 - 13.3 = 6.7 -> 10: 50; shippers 2 x 100; weight 3.
    EXPECT_EQ(+game.productivityPercent, (50 + 200) / 3);
}

TEST_F(AdvisorsTest, ProductivitySentenceBoundaries) {
    expectSentences("productivity", accountantProductivitySentence,
                    {{39, 13008}, {40, 13009}, {59, 13009}, {60, 13010}, {79, 13010}, {80, 13011}, {100, 13011}});
}

TEST_F(AdvisorsTest, PublicOfferingSentence) {
    expectSentences("public, profitable years", [](float years) { return accountantPublicSentence(1, int(years)); },
                    {{2, 13012}});
    expectSentences("private, profitable years", [](float years) { return accountantPublicSentence(0, int(years)); },
                    {{2, 13013}, {3, 13014}});
}

TEST_F(AdvisorsTest, EconomistThresholds) {
    expectSentences("prime rate", economistPrimeSentence, {{4, 12801}, {4.01f, 12802}, {8, 12802}, {8.01f, 12803}});
    expectSentences("unemployment", economistUnemploymentSentence, {{4, 12804}, {8, 12805}, {25, 12806}});
    expectSentences("inflation", economistInflationSentence, {{2, 12807}, {-10, 12807}, {6, 12808}, {6.5f, 12809}});
    expectSentences("market size, potential 100", [](float size) { return economistMarketSentence(size, 100); },
                    {{6, 12810}, {5, 12811}, {1.5f, 12811}, {1, 12812}});
    expectSentences("market size, a negative potential market",
                    [](float size) { return economistMarketSentence(size, -100); }, {{1, 12812}});
    expectSentences("market size, no potential market (as small as it gets)",
                    [](float size) { return economistMarketSentence(size, 0); }, {{1, 12810}, {0, 12810}});
}

TEST_F(AdvisorsTest, LawyerTable) {
    struct Case {
        float exposure;
        int insured, liability, disaster, stockholderPublic, stockholderPrivate;
    } cases[] = {
        {0, 0, 13104, 13108, 13109, 13110},
        {0, 1, 13102, 13106, 13109, 13110},
        {5, 0, 13101, 13105, 13111, 13111},
        {5, 1, 13103, 13107, 13111, 13111},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lawyerLiabilitySentence(c.exposure, c.insured), c.liability);
        EXPECT_EQ(lawyerDisasterSentence(c.exposure, c.insured), c.disaster);
        EXPECT_EQ(lawyerStockholderSentence(c.exposure, 1), c.stockholderPublic);
        EXPECT_EQ(lawyerStockholderSentence(c.exposure, 0), c.stockholderPrivate);
    }
}

TEST_F(AdvisorsTest, AgentThresholds) {
    expectSentences("penetration", prPenetrationSentence, {{14.9f, 12901}, {15, 12902}, {60, 12902}, {60.1f, 12903}});
    expectSentences("share", prShareSentence, {{24.9f, 12904}, {25, 12905}, {65, 12905}, {66, 12906}});
    expectSentences("image", prImageSentence, {{-10.5f, 12907}, {-10, 12908}, {25, 12908}, {25.5f, 12909}});
}

TEST_F(AdvisorsTest, AgentBars) {
    game.competition = 40;      // share 60
    game.marketAwareness = 50;  // penetration 50 / (100 / 60) = 30
    struct Case {
        float image;
        RECT imageBar;
    } cases[] = {
        {-30, {303, 113, 318, 123}},  // 15 pixels ending at the centre line
        {0, {318, 113, 318, 123}},
        {50, {318, 113, 343, 123}},
        {-100, {268, 113, 318, 123}},
    };
    for (const Case& c : cases) {
        game.image = c.image;
        RECT bars[4];
        prAgentBars(bars);
        EXPECT_TRUE(EqualRect(&bars[0], &(const RECT&)RECT{243, 45, 288, 55})) << bars[0].right;
        EXPECT_TRUE(EqualRect(&bars[1], &(const RECT&)RECT{243, 67, 333, 77})) << bars[1].right;
        EXPECT_TRUE(EqualRect(&bars[2], &(const RECT&)RECT{243, 90, 303, 100})) << bars[2].right;
        EXPECT_TRUE(EqualRect(&bars[3], &c.imageBar))
            << c.image << ": " << bars[3].left << ".." << bars[3].right;
    }
}

TEST_F(AdvisorsTest, EconomistAndAccountantBars) {
    game.primeRate = 6;
    game.unemploymentRate = 40;  // taller than the chart: held under its top edge
    game.inflationRate = -3;     // deflation: no column
    game.potentialMarket = 100000000;
    RECT bars[4];
    economistBars(bars);
    const RECT expected[4] = {{161, 79, 205, 97}, {234, 1, 278, 97}, {308, 97, 352, 97},
                              {376, 47, 420, 97}};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(EqualRect(&bars[i], &expected[i])) << i << ": top " << bars[i].top;
    game.productivityPercent = 100;
    RECT bar;
    accountantBar(&bar);
    EXPECT_TRUE(EqualRect(&bar, &(const RECT&)RECT{231, 85, 384, 96})) << bar.right;
    game.productivityPercent = 50;
    accountantBar(&bar);
    EXPECT_EQ(bar.right, 231 + 76);
}

// The paragraph is the sentences joined in order; the longest combination fits whole.
TEST_F(AdvisorsTest, ComposedAdvice) {
    int ids[4] = {13001, 13007, 13010, 13014};
    composeAdvice(ids, 4);
    EXPECT_EQ(std::string(dialogsState().adviceText), sentence(13001) + sentence(13007) + sentence(13010) + sentence(13014));
    int withGaps[3] = {12907, 0, 99999};
    composeAdvice(withGaps, 3);
    EXPECT_EQ(std::string(dialogsState().adviceText), sentence(12907));
    int longest[3] = {12906, 12908, 12909};
    composeAdvice(longest, 3);
    EXPECT_EQ(std::strlen(dialogsState().adviceText), sentence(12906).size() + sentence(12908).size() + sentence(12909).size());
    EXPECT_GT(std::strlen(dialogsState().adviceText), 250u);
}

TEST_F(AdvisorsTest, EverySentenceIsInTheStringTable) {
    const int ranges[][2] = {{12801, 12812}, {12901, 12909}, {13001, 13014}, {13101, 13111}};
    for (const auto& range : ranges)
        for (int id = range[0]; id <= range[1]; ++id) EXPECT_FALSE(sentence(id).empty()) << id;
    EXPECT_EQ(sentence(12902), "Penetration is fairley high. Think seriously about building a barrier to entry. ");
    EXPECT_EQ(sentence(12810), "Because of your image and position, your potential market is small.");
}

TEST_F(AdvisorsTest, AccountantAdviceUsesTheRecord) {
    setBalance(3000, 1000);
    game.embezzlerCount = 5;
    game.isPublic = 1;
    computeCurrentRatio();
    composeAccountantAdvice();
    EXPECT_EQ(std::string(dialogsState().adviceText),
              sentence(13003) + sentence(13007) + sentence(13009) + sentence(13012));
}

// Each advisor as the player sees it: the advice keeps a margin inside its box, the PR agent's
// plus and minus stand whole above the Advice bar, and the economist's tallest column stays under
// the chart's top edge.
TEST_F(AdvisorsTest, TextAndBarsStayInsideTheirBoxes) {
    game.primeRate = 20;
    game.unemploymentRate = 25;
    game.inflationRate = 12;
    game.potentialMarket = 243000000;  // far above the chart
    game.marketAwareness = 100;
    game.competition = 1;
    game.image = 100;
    const struct {
        const char* name;
        void (*show)(HWND);
    } advisors[] = {{"DIALOG_ACCT", showAccountant}, {"DIALOG_ECON", showEconomist},
                    {"DIALOG_LAWYER", showLawyer}, {"DIALOG_PR_AGENT", showPrAgent}};
    for (const auto& a : advisors) {
        SCOPED_TRACE(a.name);
        HeadlessImage opened, withBars;
        headlessOnWindow(a.name, [&](HWND d) {
            opened = headlessCapture(d, true);
            headlessCall([&, d] {
                withBars = headlessCapture(d, true);
                PostMessage(d, WM_LBUTTONDOWN, 0, 0);
            }, 500);
        }, 1);
        a.show(0);
        ASSERT_GT(withBars.width, 0);
        // The advice box: a grey frame from x 2 to width - 3 below the Advice bar.
        const int boxLeft = 2, boxRight = withBars.width - 3, boxTop = 146;
        int inkLeft = withBars.width, inkRight = -1;
        for (int y = boxTop + 1; y < withBars.height - 2; ++y)
            for (int x = boxLeft + 1; x < boxRight; ++x)
                if (withBars.at(x, y) == PAL_BLACK) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
        ASSERT_GE(inkRight, 0) << "no advice drawn";
        EXPECT_GE(inkLeft, boxLeft + 3);
        EXPECT_LE(inkRight, boxRight - 3);
    }
    // The economist's columns leave the chart's top edge as the picture has it.
    headlessOnWindow("DIALOG_ECON", [&](HWND d) {
        HeadlessImage before = headlessCapture(d, true);
        headlessCall([before, d] {
            HeadlessImage after = headlessCapture(d, true);
            for (int x = 161; x < 420; ++x) EXPECT_EQ(after.at(x, 0), before.at(x, 0)) << "x " << x;
            int changed = 0;
            for (int x = 376; x < 420; ++x) changed += after.at(x, 1) != before.at(x, 1);
            EXPECT_EQ(changed, 44);  // the market's column reaches the row under the edge
            PostMessage(d, WM_LBUTTONDOWN, 0, 0);
        }, 500);
    }, 1);
    showEconomist(0);
    // The PR agent's plus: a whole cross between the image box and the Advice bar.
    HeadlessImage agent;
    headlessOnWindow("DIALOG_PR_AGENT", [&](HWND d) {
        agent = headlessCapture(d, true);
        PostMessage(d, WM_LBUTTONDOWN, 0, 0);
    }, 1);
    showPrAgent(0);
    ASSERT_GT(agent.width, 0);
    const int adviceBarTop = 131;
    int plus = 0;
    for (int y = 100; y < agent.height; ++y)
        for (int x = 380; x < 400; ++x)
            if (agent.at(x, y) == PAL_DARKGREEN) {
                EXPECT_LT(y, adviceBarTop) << "at (" << x << ", " << y << ")";
                ++plus;
            }
    EXPECT_GE(plus, 9);
}

}  // namespace
