// What the company's events cost, quarter by quarter, beside its history.
#include "sim/event_costs.h"

#include "sim/events.h"

// Keeps a running entry of what the current quarter has paid for events and files it when the
// quarter closes. Raising a charge and paying it are separate steps: noteEventCharged remembers
// which event last touched a category, and noteChargePaid later uses that memory to name the
// cause. closeQuarterEventCosts appends the entry even when nothing was paid, so the list stays in
// step with the closed quarters.
std::vector<QuarterEventCost> companyEventCosts;

namespace {

constexpr int CATEGORIES = 5;
int lastEventOf[CATEGORIES] = {};  // the event that charged each category last
QuarterEventCost thisQuarter;

int causeOf(int category) {
    if (category == CHARGE_DISASTERS) {
        // Fire and terrorist attack share one charge category, so the last event noted tells them
        // apart; with neither noted the plain disaster cause stands.
        if (lastEventOf[category] == FIRE_EVENT) return CAUSE_FIRE;
        if (lastEventOf[category] == TERRORIST_EVENT) return CAUSE_TERRORIST;
        return CAUSE_DISASTER;
    }
    switch (category) {
    case CHARGE_PRODUCT_LIABILITY: return CAUSE_PRODUCT_LIABILITY;
    case CHARGE_ENVIRONMENTAL: return CAUSE_ENVIRONMENTAL;
    case CHARGE_EMPLOYEE_RELATED: return CAUSE_EMPLOYEE;
    case CHARGE_STOCKHOLDERS: return CAUSE_STOCKHOLDERS;
    default: return CAUSE_NONE;
    }
}

}  // namespace

void noteEventCharged(int category, int event) {
    if (category >= 0 && category < CATEGORIES) lastEventOf[category] = event;
}

void noteChargePaid(int category, double amount) {
    if (amount <= 0) return;
    // Tested before the sum: the quarter's first payment meets a cost of zero and so sets the
    // cause.
    if (amount > thisQuarter.cost) thisQuarter.cause = causeOf(category);
    thisQuarter.cost = float(double(thisQuarter.cost) + amount);
}

void closeQuarterEventCosts() {
    companyEventCosts.push_back(thisQuarter);
    // lastEventOf is kept, since a charge raised this quarter may be paid in a later one.
    thisQuarter = QuarterEventCost{};
}

void clearEventCosts() {
    companyEventCosts.clear();
    thisQuarter = QuarterEventCost{};
    for (int& e : lastEventOf) e = 0;
}

const char* eventCauseText(int cause) {
    switch (cause) {
    case CAUSE_PRODUCT_LIABILITY: return "a product liability suit";
    case CAUSE_ENVIRONMENTAL: return "an environmental suit";
    case CAUSE_EMPLOYEE: return "an employees' suit";
    case CAUSE_DISASTER: return "a disaster";
    case CAUSE_STOCKHOLDERS: return "a stockholders' suit";
    case CAUSE_FIRE: return "the fire damage";
    case CAUSE_TERRORIST: return "the terrorist attack";
    default: return "";
    }
}

QuarterEventCost lastQuarterEventCost() {
    return companyEventCosts.empty() ? QuarterEventCost{} : companyEventCosts.back();
}
