// The public company: the initial offering, the quarterly share price and the two-for-one split.
#pragma once

#include "platform/types.h"

constexpr float OFFERING_PRICE = 7.00f;
constexpr float SPLIT_THRESHOLD = 100.0f;

// Sells shares at the offering price, posts the headline and greys "Public Offering" in the menu
// of `window` (0 for none). Does not look whether the company is public already.
void goPublic(HWND window);
// Reprices the shares at book value per share; splits them when the price is above 100.
void checkStockSplit();
// Halves the price, doubles the shares and posts the headline.
void announceSplit();
