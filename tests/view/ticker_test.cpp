// The stock ticker: the line it starts with, the step of one character per tick, the quotes it is
// fed with (names, values, their format and how often each comes), and the 120 characters it draws.
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "life_fixture.h"
#include "view/ticker.h"

namespace {

// The line as the program is loaded, taken before any test has moved it.
const std::string loadedTicker = sceneLife().tickerText;

// The symbol of invented company `company`, as the string table holds it.
std::string symbolOf(int company) {
    char text[16] = {};
    LoadString(0, UINT(TICKER_SYMBOL_FIRST + company), text, sizeof text);
    return text;
}

// What the generator will choose for the next quote: 0 the Dow, 1 the own share, 2 an invented
// company (with its index and tenth step).
struct Choice {
    int source, company = -1, step = -1;
};

Choice nextChoice() {
    uint32_t saved = randomState();
    Choice c{2};
    if (randomBelow(8) == 1) c.source = 0;
    else if (randomBelow(8) == 1) c.source = 1;
    else {
        c.company = randomBelow(20);
        c.step = randomBelow(25);
    }
    seedRandom(saved);
    return c;
}

// Seeds the generator so that the next quote comes from `source` (and, for an invented company,
// has tenth step `step` when it is 0 or more).
void seedForQuote(int source, int step = -1) {
    for (uint32_t seed = 1; seed < 1000000; ++seed) {
        seedRandom(seed);
        Choice c = nextChoice();
        if (c.source == source && (step < 0 || c.step == step)) return;
    }
    FAIL() << "no seed found";
}

std::string padded(const std::string& figure) {
    return figure.size() >= 8 ? figure : figure + std::string(8 - figure.size(), ' ');
}

class TickerTest : public LifeTest {
protected:
    void SetUp() override {
        LifeTest::SetUp();
        setText(TICKER_START_TEXT);
        game.isPublic = 1;
        std::strcpy(game.stockSymbol, "QUB");
        game.sharePrice = 12.5f;
        game.djia = 2633.66f;
    }

    static void setText(const std::string& text) {
        ASSERT_LT(text.size(), size_t(TICKER_TEXT_SIZE));
        std::memset(sceneLife().tickerText, 0, sizeof sceneLife().tickerText);
        std::memcpy(sceneLife().tickerText, text.data(), text.size());
    }

    // One quote appended to an empty line.
    static std::string quote() {
        setText("");
        appendTickerQuote();
        return sceneLife().tickerText;
    }
};

TEST_F(TickerTest, TheLineStartsWithBlanksAndTabs) {
    EXPECT_EQ(loadedTicker, std::string("   \t\t\t\t\t\t  \t\t "));
    EXPECT_EQ(loadedTicker.size(), 14u);
}

// The first ticks after going public: the initial blanks move out to the left and a quote is added
// on every tick until the line is longer than 80 characters; then only the step goes on.
TEST_F(TickerTest, AQuoteIsAddedOnEveryTickUntilTheLineIsLongerThanEighty) {
    std::string expected = TICKER_START_TEXT;
    int ticks = 0;
    while (expected.size() <= 80 || ticks < 12) {
        std::string before = sceneLife().tickerText;
        expected = before.substr(1);
        if (expected.size() <= 80) {
            // The quote the generator will give, found on a copy of its state.
            uint32_t state = randomState();
            expected += quote();
            seedRandom(state);
            setText(before);
        }
        advanceTicker();
        ASSERT_EQ(std::string(sceneLife().tickerText), expected) << "tick " << ticks;
        if (ticks == 0) {
            EXPECT_EQ(expected.substr(0, 13), std::string("  \t\t\t\t\t\t  \t\t "));
        }
        ++ticks;
    }
    EXPECT_LE(std::strlen(sceneLife().tickerText), 100u);
}

TEST_F(TickerTest, ALongLineMovesOneCharacterAndTakesNoQuote) {
    std::string line;
    for (int i = 0; i < 100; ++i) line += char('A' + i % 26);
    setText(line);
    uint32_t state = randomState();
    advanceTicker();
    EXPECT_EQ(std::string(sceneLife().tickerText), line.substr(1));
    EXPECT_EQ(randomState(), state) << "no quote, no random draw";
}

TEST_F(TickerTest, QuotesNameTheirSourceAndPadTheirValue) {
    struct Case {
        const char* what;
        int source, step;
        float djia, sharePrice;
        const char* symbol;
        std::string figure;  // "" for an invented company's figure, computed below
    };
    const Case cases[] = {
        {"the Dow", 0, -1, 2633.66f, 12.5f, "QUB", "2633"},
        {"the own share", 1, -1, 2633.66f, 12.5f, "QUB", "12"},
        {"a four-letter symbol", 1, -1, 0, 99.99f, "ABCD", "99"},
        {"a negative figure truncates toward zero", 0, -1, -7.9f, 1, "QUB", "-7"},
        {"eight digits are printed in full", 0, -1, 12345678.0f, 1, "QUB", "12345678"},
        {"nine digits are printed in full", 1, -1, 0, 123456792.0f, "QUB", "123456792"},
        {"a figure beyond 32 bits shows the largest", 0, -1, 3.0e9f, 1, "QUB", "2147483647"},
        {"a figure that is no number shows 0", 0, -1, NAN, 1, "QUB", "0"},
        {"an invented company at step 0", 2, 0, 0, 12.5f, "QUB", "0"},
        {"an invented company at step 24 (1.2 times the price)", 2, 24, 0, 12.5f, "QUB", "15"},
        {"an invented company at step 7", 2, 7, 0, 100, "QUB", "35"},
    };
    for (const Case& c : cases) {
        game.djia = c.djia;
        game.sharePrice = c.sharePrice;
        std::strcpy(game.stockSymbol, c.symbol);
        seedForQuote(c.source, c.step);
        Choice choice = nextChoice();
        std::string name = c.source == 0 ? "DJIA" : c.source == 1 ? c.symbol : symbolOf(choice.company);
        EXPECT_EQ(quote(), "    " + name + "  " + padded(c.figure)) << c.what;
    }
}

TEST_F(TickerTest, ASharePriceOfZeroGivesEveryInventedCompanyZero) {
    game.sharePrice = 0;
    int invented = 0;
    for (uint32_t seed = 1; seed < 400; ++seed) {
        seedRandom(seed);
        Choice c = nextChoice();
        std::string q = quote();
        if (c.source != 2) continue;
        ++invented;
        EXPECT_EQ(q, "    " + symbolOf(c.company) + "  0       ");
    }
    EXPECT_GT(invented, 200);
}

// The Dow comes one time in eight, the own share seven times in 64, each invented company equally
// often in the rest.
TEST_F(TickerTest, SourcesComeAsOftenAsTheirOdds) {
    seedRandom(2024);
    std::map<std::string, int> counts;
    const int quotes = 64000;
    for (int i = 0; i < quotes; ++i) {
        std::string q = quote();
        size_t end = q.find(' ', 4);
        counts[q.substr(4, end - 4)]++;
    }
    EXPECT_NEAR(counts["DJIA"], quotes / 8, quotes / 8 / 10);
    EXPECT_NEAR(counts["QUB"], quotes * 7 / 64, quotes * 7 / 64 / 10);
    for (int company = 0; company < TICKER_SYMBOL_COUNT; ++company)
        EXPECT_NEAR(counts[symbolOf(company)], quotes * 49 / 64 / 20, 300) << symbolOf(company);
    EXPECT_EQ(counts.size(), 22u);
}

// Each invented company has a symbol of its own, four capitals wide as the quote's column.
TEST_F(TickerTest, TheInventedSymbolsAreInTheStringTable) {
    std::set<std::string> seen;
    for (int i = 0; i < TICKER_SYMBOL_COUNT; ++i) {
        const std::string symbol = symbolOf(i);
        ASSERT_EQ(symbol.size(), 4u) << TICKER_SYMBOL_FIRST + i;
        for (char c : symbol) EXPECT_TRUE(c >= 'A' && c <= 'Z') << symbol;
        EXPECT_TRUE(seen.insert(symbol).second) << symbol << " twice";
    }
}

// A stock symbol longer than a quote has room for (a saved game may hold up to 254 characters)
// is cut where the buffer ends; the line stays terminated and within its 128 bytes.
TEST_F(TickerTest, AnOverlongSymbolIsCutAtTheEndOfTheBuffer) {
    std::memset(game.stockSymbol, 'X', 254);
    game.stockSymbol[254] = '\0';
    seedForQuote(1);
    setText(std::string(80, '.'));
    advanceTicker();
    ASSERT_EQ(std::strlen(sceneLife().tickerText), size_t(TICKER_TEXT_SIZE - 1));
    EXPECT_EQ(std::string(sceneLife().tickerText), std::string(79, '.') + "    " + std::string(44, 'X'));
    for (int tick = 0; tick < 300; ++tick) {
        advanceTicker();
        ASSERT_LT(std::strlen(sceneLife().tickerText), size_t(TICKER_TEXT_SIZE));
    }
}

TEST_F(TickerTest, TheDrawnLineIsAlwaysOneHundredTwentyCharacters) {
    for (size_t length : {0, 1, 14, 79, 80, 81, 127}) {
        std::string text(length, 'a');
        for (size_t i = 0; i < length; ++i) text[i] = char('A' + i % 26);
        setText(text);
        char line[TICKER_WIDTH + 1] = {};
        std::memset(line, '#', sizeof line);
        tickerLine(line);
        size_t shown = std::min<size_t>(length, 80);
        EXPECT_EQ(std::string(line, TICKER_WIDTH), text.substr(0, shown) + std::string(120 - shown, ' ')) << length;
        EXPECT_EQ(line[TICKER_WIDTH], '#') << "nothing written beyond the 120 characters";
    }
}

// On the screen: the line after the step, padded to 120, at (40, 3) in the window's default font
// on an opaque background, and nothing else.
TEST_F(TickerTest, TheLineIsDrawnAtTheTopOfTheWindow) {
    setText("    DJIA  2633        QUB  12      " + std::string(60, '-'));
    std::string before = sceneLife().tickerText;
    fillClient();
    advanceTicker();
    HeadlessImage ticked = capture();

    char line[TICKER_WIDTH];
    setText(before.substr(1));
    tickerLine(line);
    fillClient();
    HDC dc = GetDC(window);
    SetBkMode(dc, OPAQUE);
    TextOut(dc, 40, 3, line, TICKER_WIDTH);
    ReleaseDC(window, dc);
    HeadlessImage expected = capture();
    EXPECT_EQ(ticked.pixels, expected.pixels);

    int drawn = 0;
    for (int y = 0; y < ticked.height; ++y)
        for (int x = 0; x < ticked.width; ++x) {
            if (ticked.at(x, y) == MARK_INDEX) continue;
            ++drawn;
            ASSERT_GE(x, 40) << y;
            ASSERT_GE(y, 3) << x;
            ASSERT_LT(y, 20) << "the line stays above the floor plan";
        }
    EXPECT_GT(drawn, 500);
    // The opaque background reaches the right edge of the window.
    EXPECT_NE(ticked.at(ticked.width - 1, 6), MARK_INDEX);
}

TEST_F(TickerTest, EachTickMovesTheTextOneCharacterLeft) {
    std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ" + std::string(70, '=');
    setText(text);
    advanceTicker();
    HeadlessImage first = capture();
    advanceTicker();
    HeadlessImage second = capture();
    // The second drawing is the first without its first character: shifted left by the width of
    // "B" (the first character shown after the first step).
    HDC dc = GetDC(window);
    int step = LOWORD(GetTextExtent(dc, "B", 1));
    ReleaseDC(window, dc);
    ASSERT_GT(step, 0);
    int compared = 0;
    for (int y = 3; y < 16; ++y)
        for (int x = 40; x + step < 300; ++x) {
            ASSERT_EQ(second.at(x, y), first.at(x + step, y)) << x << "," << y;
            ++compared;
        }
    EXPECT_GT(compared, 1000);
}

}  // namespace

namespace {

// The first frames after going public show the blanks and tabs the line starts with as empty
// paper: no character without a glyph is drawn as a box.
TEST_F(TickerTest, TheFirstFramesShowNoBoxes) {
    HDC dc = GetDC(app().mainWindow);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SIZE blank{};
    GetTextExtentPoint(dc, "           ", 11, &blank);  // the blanks and tabs left after two ticks
    ReleaseDC(app().mainWindow, dc);
    ASSERT_GT(blank.cx, 40);
    for (int tick = 1; tick <= 2; ++tick) {
        SCOPED_TRACE(tick);
        advanceTicker();
        HeadlessImage shot = capture();
        const int paper = shot.at(TICKER_X, TICKER_Y);
        int ink = 0;
        for (int y = TICKER_Y; y < TICKER_Y + blank.cy; ++y)
            for (int x = TICKER_X; x < TICKER_X + blank.cx; ++x) ink += shot.at(x, y) != paper;
        EXPECT_EQ(ink, 0);
    }
}

}  // namespace
