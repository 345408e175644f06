// Numbers of the stock ticker's strings: the symbols of the invented companies it quotes,
// TICKER_SYMBOL_FIRST and the TICKER_SYMBOL_COUNT - 1 that follow.
#pragma once

enum : int {
    TICKER_SYMBOL_FIRST = 12700,
    TICKER_SYMBOL_COUNT = 20,
};
