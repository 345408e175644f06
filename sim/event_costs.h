// What the company's events cost, quarter by quarter, beside its history: when a pending charge is
// paid, the quarter keeps the amount and its cause (the kind of charge, and the event that raised
// it last). Only watched, never part of the record: the accounts go on as they always did.
#pragma once

#include <vector>

// The kinds of cause, in the order of the charge categories, and the two disasters apart.
enum EventCause : int {
    CAUSE_NONE = 0,
    CAUSE_PRODUCT_LIABILITY,
    CAUSE_ENVIRONMENTAL,
    CAUSE_EMPLOYEE,
    CAUSE_DISASTER,
    CAUSE_STOCKHOLDERS,
    CAUSE_FIRE,
    CAUSE_TERRORIST,
};

struct QuarterEventCost {
    float cost = 0;  // dollars paid this quarter for events
    int cause = CAUSE_NONE;  // of the largest of them
};

// One entry per closed quarter, beside companyHistory's rows (a loaded company's older quarters
// have none: count from the end).
extern std::vector<QuarterEventCost> companyEventCosts;

// An event charged to a category (corporate events, fires and bombs).
void noteEventCharged(int category, int event);
// A category's pending charges were paid this quarter.
void noteChargePaid(int category, double amount);
// The quarter closes: its entry goes beside the history row, the next quarter starts at nothing.
void closeQuarterEventCosts();
void clearEventCosts();
// The words for a cause in a hint: "a fire", "a product liability suit", ...
const char* eventCauseText(int cause);
// The entry of the quarter that closed last, or none.
QuarterEventCost lastQuarterEventCost();
