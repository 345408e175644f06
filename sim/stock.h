// The public company: the initial offering, the quarterly share price and the two-for-one split.
#pragma once

constexpr float OFFERING_PRICE = 7.00f;
constexpr float SPLIT_THRESHOLD = 100.0f;

// Sells shares at the offering price, posts the headline and tells the listener the offering is
// no longer available. Does not look whether the company is public already.
void goPublic();
// Reprices the shares at book value per share; splits them when the price is above 100.
void checkStockSplit();
// Halves the price, doubles the shares and posts the headline.
void announceSplit();
