// The quarter's bookings in their fixed order, and the balance sheet whose cash is the balancing
// figure, so that assets always equal liabilities and equity.
#include "sim/accounts.h"

#include <algorithm>

#include "sim/arith.h"
#include "sim/event_costs.h"
#include "sim/game_state.h"
#include "sim/listener.h"
#include "sim/random.h"
#include "sim/runtime.h"

namespace {

// Books one quarter into the year-to-date totals of the shared `game` record and derives a balance
// sheet from it. runQuarterOperations calls the steps in a fixed order: pay, advertising and
// shipping before the gross profit that subtracts them, equipment wear before the interest that
// counts equipment as collateral, lawsuits before the profit, and the profit before the company's
// value. The steps pass results on through `game`, where bounded() rounds each real as it is
// stored. deriveBalanceSheet only reads the record.
double occupiedOffices() {
    return double(game.staffCount[0]) + game.staffCount[1] + game.staffCount[2] + game.staffCount[3];
}

double advertisingWeightOfTheQuarter() {
    int effort = game.advertising + game.marketResearch + game.publicRelations + game.salesEffort;
    // Advertising's share of the four efforts as a whole percent: 1 of 3 gives 33, the fraction
    // dropped by the integer division. No effort gives 0.
    double w = effort != 0 ? double(int32_t(game.advertising) * 100 / effort) : 0.0;
    // The three media terms all use the share as it stood before this line: 50 with only adRadio
    // at 1 becomes 60. Television then multiplies the raised weight, so adTelevision 1 makes 60
    // into 120.
    w = w + game.adRadio * 0.2 * w + game.adDirectMail * 0.4 * w + game.adPrintMedia * 0.7 * w;
    if (game.year > 1949) w = w + game.adTelevision * w;
    return w;
}

void bookAdvertisingAndPay() {
    game.advertisingWeight = bounded(advertisingWeightOfTheQuarter());
    game.advertisingYtd =
        bounded(game.advertisingYtd + double(game.advertisingWeight) * game.channelReach * game.priceIndex / 3.0);
    game.managementYtd = bounded(double(game.managementYtd) + game.managementPayroll);
    game.sellerPayYtd = bounded(double(game.sellerPayYtd) + game.sellerPayroll);
    game.spareCostYtd = bounded(double(game.spareCostYtd) + game.spareCost);
}

void bookShipping() {
    double s = double(game.shipments) * game.unitPrice * game.priceIndex * 0.03;
    // Shipping costs 3 percent of the shipments' value but at least the shippers' payroll: a value
    // of 10,000 gives 300, and a payroll of 500 would be booked instead.
    game.shippingYtd = bounded(game.shippingYtd + (s >= game.shipperPayroll ? s : double(game.shipperPayroll)));
}

void moveStockAndBookSales() {
    game.marketAwareness = bounded(game.marketAwareness + (100.0 - game.marketAwareness) * 0.01);
    game.inventory = bounded(double(game.inventory) + game.production - game.shipments);
    // While salesRecorded is 0 the quarter's sales stay out of the total; the flag is then set, so
    // the next call books its own.
    if (game.salesRecorded != 0)
        game.salesYtd = bounded(game.salesYtd + double(game.shipments) * game.unitPrice * game.priceIndex);
    game.salesRecorded = 1;
    game.costOfGoodsYtd = bounded(game.costOfGoodsYtd + double(game.research) * game.salesYtd / 200.0);
    if (game.production != 0)
        game.costOfGoodsYtd = bounded(double(game.costOfGoodsYtd) + double(game.shipments) * game.unitCost);
    game.grossProfitYtd = bounded(double(game.salesYtd) - game.costOfGoodsYtd - game.sellerPayYtd -
                                  game.shippingYtd - game.advertisingYtd);
}

void bookRentAndEquipment() {
    game.rentYtd = bounded(game.rentYtd + double(game.priceIndex) * 0.0042 * occupiedOffices() * 300.0);
    // Two stores into the single-precision field: the worn equipment is rounded before the
    // quarter's technology spending is added to it.
    double wear = double(game.furnitureAndEquipment) * 0.05;
    game.depreciationYtd = bounded(game.depreciationYtd + wear);
    game.furnitureAndEquipment = bounded(double(game.furnitureAndEquipment) - wear);
    double equipment = double(game.furnitureAndEquipment) + double(game.technology) * 100.0 * game.priceIndex;
    game.furnitureAndEquipment = bounded(std::max(equipment, 0.0));
}

void bookInterest() {
    // Interest runs on the credit line, creditLimit times collateral over 125, at a quarter of the
    // prime rate plus one percent: limit 50 and collateral 1,000 give 400, and a prime rate of 7
    // books 8.
    double collateral = double(game.inventory) * game.unitCost + game.accountsReceivable + game.furnitureAndEquipment;
    game.interestYtd =
        bounded(game.interestYtd + double(game.creditLimit) * collateral / 125.0 * (game.primeRate + 1.0) / 400.0);
}

// At most one category of pending charges is settled a quarter: paid two times in three, else dropped.
void settleLawsuits() {
    // The category is drawn before its exposure is looked at, so a quarter that draws an empty one
    // settles nothing even if others are pending.
    int r = randomBelow(LAWSUIT_CATEGORIES);
    if (game.lawsuitExposure[r] > 0) {
        if (randomBelow(3) != 0) {
            game.otherExpenseYtd = bounded(double(game.otherExpenseYtd) + game.lawsuitExposure[r]);
            noteChargePaid(r, game.lawsuitExposure[r]);
        }
        game.lawsuitExposure[r] = 0;
    }
}

void bookPremiumsAndProfit() {
    int policies = game.liabilityInsurance + game.propertyInsurance + game.interruptionInsurance;
    game.otherExpenseYtd = bounded(game.otherExpenseYtd + double(policies) * game.salesYtd / 100.0);
    game.profitYtd = bounded(double(game.grossProfitYtd) - game.managementYtd - game.rentYtd - game.depreciationYtd -
                             game.interestYtd - game.otherExpenseYtd);
}

void healReputation() {
    double reputation = game.reputation, share = game.publicRelationsShare;
    // Reputation -50 with a share of 20 first recovers a fifth of its deficit, to -40, and then
    // gains 2, to -38.
    if (share > 0 && reputation < 0) reputation -= reputation * share / 100.0;
    if (share > 0) reputation += share / 10.0;
    game.reputation = bounded(std::clamp(reputation, -100.0, 100.0));
}

void embezzlersTake() {
    if (game.embezzlerCount == 0) return;
    const int count = game.embezzlerCount;
    // Whole-number division makes this a step: up to 4 embezzlers add nothing, 5 to 9 double the
    // total, 10 to 14 triple it.
    game.managementYtd = bounded(game.managementYtd + double(count / 5) * game.managementYtd);
    game.sellerPayYtd = bounded(game.sellerPayYtd + double(count / 25) * game.sellerPayYtd);
    for (int i = 0; i < 2; ++i) game.inventory = bounded(game.inventory - double(count / 10) * game.inventory);
    if (game.inventory < 0) game.inventory = 0;
}

void valueTheCompany() {
    game.companyValue = bounded(double(game.capital) + game.retainedEarnings + game.profitYtd);
    double shares = double(game.sharesOutstanding) * game.sharePrice;
    // A public company is worth its shares when they exceed the book value, so a high price can
    // keep a negative book value from counting as bankruptcy.
    if (game.isPublic && shares > game.companyValue) game.companyValue = bounded(shares);
    if (game.companyValue < 0) {
        simRun().bankruptPending = 1;
        simListener().wentBankrupt();
    }
}

}  // namespace

void runQuarterOperations() {
    bookAdvertisingAndPay();
    bookShipping();
    moveStockAndBookSales();
    bookRentAndEquipment();
    bookInterest();
    settleLawsuits();
    bookPremiumsAndProfit();
    healReputation();
    embezzlersTake();
    valueTheCompany();
    simListener().figuresChanged();
}

// The stored figures (receivables, payables, cash) are single-precision; the inventory value and
// the credit line are intermediate terms and keep their full precision into the cash.
BalanceSheet deriveBalanceSheet() {
    BalanceSheet b{};
    b.accountsReceivable = bounded(double(game.receivablesBase) * game.unitPrice * game.priceIndex *
                                   (game.receivablesDays / 90.0));
    b.accountsPayable =
        bounded(double(game.production) * game.unitMaterialCost * game.priceIndex * (game.payablesDays / 90.0));
    const double inventoryValue = double(game.inventory) * game.unitCost;
    const double equipment = game.furnitureAndEquipment;
    const double creditLine =
        double(game.creditLimit) * (inventoryValue + b.accountsReceivable + equipment) / 125.0;
    // With capital 1,000, retained earnings 200, profit 100, payables 50, equipment 300, inventory
    // 400, receivables 200 and a credit line of 72, cash is 522 and both totals are 1,422. Cash
    // may come out negative.
    b.cash = bounded(creditLine + (double(game.capital) + game.profitYtd + game.retainedEarnings - equipment +
                                   b.accountsPayable - inventoryValue - b.accountsReceivable));
    b.inventoryValue = bounded(inventoryValue);
    b.creditLine = bounded(creditLine);
    b.furnitureAndEquipment = game.furnitureAndEquipment;
    b.assets = bounded(inventoryValue + b.accountsReceivable + b.cash + equipment);
    b.capital = game.capital;
    b.retainedEarnings = game.retainedEarnings;
    b.profit = game.profitYtd;
    b.liabilitiesAndEquity =
        bounded(double(b.accountsPayable) + creditLine + b.capital + b.retainedEarnings + b.profit);
    return b;
}
