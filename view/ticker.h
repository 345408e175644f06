// The stock ticker of a public company: a line along the top of the main window that moves one
// character to the left on every tick and is fed at its end with quotes of the Dow Jones average,
// the company's own share and twenty invented companies.
#pragma once

#include <cstdint>

#include "res/ids/strings_ticker.h"
#include "view/life.h"

constexpr int TICKER_SHOWN = 80;   // characters of the line that are shown
constexpr int TICKER_WIDTH = 120;  // characters drawn, the shown part padded with spaces
constexpr int TICKER_X = 40, TICKER_Y = 3;

// The line itself is sceneLife().tickerText.

// One tick of the ticker, drawn straight into the main window.
void advanceTicker();

// The 120 characters the ticker draws for the line as it stands (no terminator is written).
void tickerLine(char out[TICKER_WIDTH]);

// Appends one random quote to the line: four spaces, the name, two spaces and the whole value
// left-justified in eight columns. What does not fit in the buffer is left off.
void appendTickerQuote();
