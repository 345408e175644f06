// The stock ticker: one character off the front of the line per tick, the first 80 characters
// drawn padded to 120, and a new quote appended whenever the line has run short.
#include "view/ticker.h"

#include <cmath>
#include <cstring>

#include "dialogs/app.h"
#include "dialogs/format.h"
#include "platform/win16.h"
#include "sim/game_state.h"
#include "sim/random.h"
#include "view/scene.h"


namespace {

static_assert(sizeof TICKER_START_TEXT == 15, "the line starts with 14 characters");

constexpr int NAME_SIZE = 256;

// The value truncated toward zero; a figure beyond the 32-bit range gives its nearest end and a
// figure that is not a number gives 0, where a bare conversion would be undefined.
int32_t wholeValue(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return int32_t(value);
}

// Appends as much of `text` as the buffer holds, keeping it terminated.
void appendText(const char* text, size_t length) {
    size_t used = std::strlen(sceneLife().tickerText);
    size_t room = TICKER_TEXT_SIZE - 1 - used;
    if (length > room) length = room;
    std::memcpy(sceneLife().tickerText + used, text, length);
    sceneLife().tickerText[used + length] = '\0';
}

void appendText(const char* text) { appendText(text, std::strlen(text)); }

// The quote's name and value: the Dow one time in eight, the company's own share seven times in 64,
// otherwise an invented company at a tenth-step fraction of half the share price.
float chooseQuote(char name[NAME_SIZE]) {
    if (randomBelow(8) == 1) {
        std::strcpy(name, "DJIA");
        return game.djia;
    }
    if (randomBelow(8) == 1) {
        size_t length = strnlen(game.stockSymbol, sizeof game.stockSymbol);
        if (length > NAME_SIZE - 1) length = NAME_SIZE - 1;
        std::memcpy(name, game.stockSymbol, length);
        name[length] = '\0';
        return game.sharePrice;
    }
    int company = randomBelow(TICKER_SYMBOL_COUNT);
    name[0] = '\0';
    LoadString(app().instance, UINT(TICKER_SYMBOL_FIRST + company), name, NAME_SIZE);
    int step = randomBelow(25);
    return float(step) / 10.0f * game.sharePrice / 2.0f;
}

void dropFirstCharacter() {
    size_t length = std::strlen(sceneLife().tickerText);
    if (length == 0) return;
    std::memmove(sceneLife().tickerText, sceneLife().tickerText + 1, length);  // the terminator moves with it
}

void drawTicker() {
    char line[TICKER_WIDTH];
    tickerLine(line);
    HDC dc = GetDC(app().mainWindow);
    SetBkMode(dc, OPAQUE);
    TextOut(dc, TICKER_X, TICKER_Y, line, TICKER_WIDTH);
    ReleaseDC(app().mainWindow, dc);
}

}  // namespace

void tickerLine(char out[TICKER_WIDTH]) {
    size_t shown = strnlen(sceneLife().tickerText, TICKER_SHOWN);
    std::memcpy(out, sceneLife().tickerText, shown);
    std::memset(out + shown, ' ', TICKER_WIDTH - shown);
}

void appendTickerQuote() {
    char name[NAME_SIZE];
    float value = chooseQuote(name);
    char figure[PADDED_INTEGER_SIZE];
    formatPaddedInteger(wholeValue(value), figure);
    appendText("    ");
    appendText(name);
    appendText("  ");
    appendText(figure);
}

void advanceTicker() {
    sceneLife().tickerText[TICKER_TEXT_SIZE - 1] = '\0';
    dropFirstCharacter();
    drawTicker();
    if (std::strlen(sceneLife().tickerText) <= size_t(TICKER_SHOWN)) appendTickerQuote();
}
