// The operations model: the plans, the staff and the year's economy turned into the company's
// operating rates, recomputed on every unpaused tick, and the quarterly service rating.
#pragma once

// Recomputes the rates of the record from its inputs and tells the listener where the two gauges
// stand.
void recomputeModel();
// Rates how overloaded the company is; once a quarter, after the accounts.
void updateServiceScore();

// The gross margin as a fraction where the model divides by it: GM / 100, with a margin of 0
// divided as the smallest step above it (1 percent).
double marginDivisor();
// The complement (100 - GM) / 100 where the model divides by it, with a margin of 100 divided as
// the largest step below it (99 percent).
double complementDivisor();
