// The economy table and the invented years after it.
#include "sim_fixture.h"

#include <cstring>

#include "platform/resource.h"
#include "tests/support/record_fields.h"

using EconomyTest = SimTest;

// Row and column share one string key, year * 10 + column: 1929 uses 19290 to 19298 for its
// figures and flag, and 19299 for its headline. The flag in column 8 and the presence of column 9
// must agree in both directions, so neither an unflagged headline nor a flag without text passes.
TEST_F(EconomyTest, TableHoldsEveryYearAndHeadlinesExactlyWhereFlagged) {
    for (int year = FIRST_ECONOMY_YEAR; year <= LAST_ECONOMY_YEAR; ++year) {
        for (int k = 0; k <= 8; ++k) ASSERT_NE(findString(year * 10 + k), nullptr) << year << " column " << k;
        bool flagged = std::strcmp(findString(year * 10 + 8), "1") == 0;
        const char* headline = findString(year * 10 + 9);
        EXPECT_EQ(flagged, headline != nullptr) << year;
        if (headline) {
            for (const char* p = headline; *p; ++p) EXPECT_FALSE(*p >= 'a' && *p <= 'z') << year << ": " << headline;
        }
    }
    // The keys of column 0 in 1900 and 1992 lie just outside the table on either side.
    EXPECT_EQ(findString(19000), nullptr);
    EXPECT_EQ(findString(19920), nullptr);
}

TEST_F(EconomyTest, Loading1929WithHeadline) {
    game.year = 1929;
    loadEconomy(1);
    testsupport::expectFields(game, "inflationRate=-3 unemploymentRate=3 primeRate=6 marketSize=97 djia=334 "
                                    "warIndex=0 priceIndex=191");
    EXPECT_STREQ(simRun().headlineText, "WALL STREET STOCK VALUES CRASH!");
    EXPECT_EQ(simRun().headlinesPending, 1);
}

TEST_F(EconomyTest, HeadlineOnlyWhenAskedAndOnlyForFlaggedYears) {
    game.year = 1929;
    loadEconomy(0);
    EXPECT_EQ(+game.djia, 334);
    EXPECT_EQ(simRun().headlinesPending, 0);

    // A marker text stands in for a headline still waiting. 1930 carries no flag, so even a load
    // that asks for headlines must leave both the text and the pending count as they were.
    std::strcpy(simRun().headlineText, "PENDING");
    simRun().headlinesPending = 1;
    game.year = 1930;
    loadEconomy(1);
    testsupport::expectFields(game, "djia=274 priceIndex=174");
    EXPECT_STREQ(simRun().headlineText, "PENDING");
    EXPECT_EQ(simRun().headlinesPending, 1);
}

TEST_F(EconomyTest, YearsAfterTheTableCarryOnFromTheLastLoaded) {
    game.year = 1991;
    loadEconomy(0);
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        // An invented year builds on the figures loaded last, so 1991 is loaded again for each
        // seed; otherwise the growth would compound and the bounds below, which start from 3000,
        // 193 and 1519, would fail.
        game.year = 1991;
        loadEconomy(0);
        seedRandom(seed);
        game.year = 1992;
        loadEconomy(1);
        EXPECT_GE(+game.primeRate, 1);
        EXPECT_LE(+game.primeRate, 9);
        // Inflation is drawn relative to the prime rate just drawn, from two below it to six
        // above: a prime rate of 4 allows 2 to 10.
        EXPECT_GE(+game.inflationRate, game.primeRate - 2);
        EXPECT_LE(+game.inflationRate, game.primeRate + 6);
        EXPECT_GE(+game.unemploymentRate, 2);
        EXPECT_LE(+game.unemploymentRate, 11);
        EXPECT_GE(+game.djia, 3000);
        // The largest growth drawn is 19 percent, and 3000 * 1.19 = 3570.
        EXPECT_LE(+game.djia, 3570);
        EXPECT_GE(+game.marketSize, 193);
        EXPECT_LE(+game.marketSize, 195);
        EXPECT_NEAR(+game.priceIndex, 1519 * (1 + game.inflationRate / 100), 0.01);
        EXPECT_EQ(simRun().headlinesPending, 0);
    }
}

TEST_F(EconomyTest, AGameStartedAfterTheTableSeedsTheAverageAndMarketButNotThePriceIndex) {
    initGameState();
    game.year = 2001;
    seedRandom(7);
    loadEconomy(0);
    // With no earlier average to grow from, the start is worked out from the year: 101 * 30 + 100
    // = 3130, then up to 19 percent more.
    EXPECT_GE(+game.djia, (2001 - 1900) * 30 + 100);
    EXPECT_LE(+game.djia, ((2001 - 1900) * 30 + 100) * 1.19 + 0.01);
    EXPECT_GE(+game.marketSize, 201);
    EXPECT_LE(+game.marketSize, 203);
    // The index starts from the 1 that a new game sets. The lowest inflation is 1 - 2 = -1 percent
    // and the highest 9 + 6 = 15, hence 0.99 to 1.15.
    EXPECT_GE(+game.priceIndex, 0.99f);
    EXPECT_LE(+game.priceIndex, 1.15f);
}

TEST_F(EconomyTest, CenturiesOfInventedYearsStayFinite) {
    game.year = 1991;
    loadEconomy(0);
    // Unbounded growth averaging over 9 percent a year would overflow a float within about a
    // thousand years, long before 6000.
    for (int year = 1992; year < 6000; ++year) {
        game.year = year;
        loadEconomy(1);
        ASSERT_TRUE(std::isfinite(game.djia)) << year;
        ASSERT_TRUE(std::isfinite(game.priceIndex)) << year;
    }
    // A far year whose 16-bit string key falls on the table is still invented, not read from it.
    game.year = 8455;  // 84550 mod 65536 = 19014, the 1901 average's string
    game.djia = 5;
    // Zero lies outside the drawn range of 1 to 9, so a prime rate of at least 1 shows that the
    // load really drew one.
    game.primeRate = 0;
    loadEconomy(0);
    EXPECT_GE(+game.primeRate, 1);
    EXPECT_NE(+game.inflationRate, 78);
}

// An invented year draws its figures in a fixed order; replaying the generator predicts each.
TEST_F(EconomyTest, AnInventedYearDrawsItsFiguresInOrder) {
    for (uint32_t seed : {3u, 41u, 977u, 20260u}) {
        game.year = 1991;
        loadEconomy(0);
        seedRandom(seed);
        // These draws must keep the order in which loadEconomy makes them, as each one advances
        // the shared generator. Inflation also needs the prime rate drawn before it.
        const int prime = randomBelow(9) + 1;
        const int inflation = randomBelow(9) + prime - 2;
        const int unemployment = randomBelow(10) + 2;
        const int growth = randomBelow(20);
        const int war = randomBelow(9);
        const int market = randomBelow(3);
        const uint32_t after = randomState();

        seedRandom(seed);
        game.year = 1992;
        loadEconomy(0);
        EXPECT_EQ(+game.primeRate, prime) << seed;
        EXPECT_EQ(+game.inflationRate, inflation) << seed;
        EXPECT_EQ(+game.unemploymentRate, unemployment) << seed;
        EXPECT_FLOAT_EQ(+game.djia, 3000.0f * (1 + growth / 100.0f)) << seed;
        EXPECT_EQ(+game.warIndex, war) << seed;
        EXPECT_EQ(+game.marketSize, 193 + market) << seed;
        EXPECT_FLOAT_EQ(+game.priceIndex, 1519 + 1519 * inflation / 100.0f) << seed;
        // Equal states show that the load made no draw beyond the six replayed.
        EXPECT_EQ(randomState(), after) << seed;
    }
}
