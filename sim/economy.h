// The economy of the year the company works in, from the history table of 1901 to 1991 and
// invented for later years.
#pragma once

#include <cstdint>

constexpr int FIRST_ECONOMY_YEAR = 1901;
constexpr int LAST_ECONOMY_YEAR = 1991;

// Loads the figures of `game.year`; with `withHeadline` set, a table year's headline is posted to
// simRun().headlineText and simRun().headlinesPending is raised.
void loadEconomy(int16_t withHeadline);
