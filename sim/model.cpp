// The per-tick operations model and the service rating. The formulas keep their historical
// quirks (the management factor adds a fraction to the whole manager count; the service rating
// uses the undivided sales share and a factor of 15): saved games and the advisors depend on them.
#include "sim/model.h"

#include <algorithm>
#include <cmath>

#include "sim/arith.h"
#include "sim/game_state.h"
#include "sim/listener.h"

namespace {

// Works out a company's prices, demand, output, shipments and payrolls by passing them from step
// to step through the shared game record. recomputeModel runs the steps from price and image
// through the market to orders, then cuts those orders down by what the sellers can handle and the
// shipments by what can be made and moved. updateServiceScore runs apart from that chain: it
// compares the load with the capacities the last run left behind, and its score returns to the
// chain through the company image.
double managers() { return game.staffCount[0]; }
double sellers() { return game.staffCount[1]; }
double assemblers() { return game.staffCount[2]; }
double shippers() { return game.staffCount[3]; }
double staff() { return managers() + sellers() + assemblers() + shippers(); }

void unitPricing() {
    double materials = game.materialsShare, labor = game.laborShare;
    // With materials and labor both 50 and a reach of 1 this gives 0.5 * 5 = 2.50; at a margin of
    // 50 the price below is then 5.00.
    game.unitMaterialCost = bounded(quotient(materials, materials + labor) * 5.0 / double(game.channelReach));
    // A reach of 0 makes the division above meaningless, so its result is replaced before the
    // price is derived from it.
    if (game.channelReach == 0) game.unitMaterialCost = 0;
    game.unitPrice = bounded(game.unitMaterialCost / complementDivisor());
}

void companyImage() {
    const int gm = game.grossMargin;
    // The price term helps the image only while the margin is under 40, and market research only
    // above a share of 20.
    double image = double(game.positionQuality) * game.staffQuality +
                   double(int32_t(game.positionPrice) * (40 - gm)) +
                   double(game.positionService) * game.serviceScore +
                   double(game.positionFeatures) * (double(game.marketResearchShare) - 20.0) + game.reputation;
    game.image = bounded(std::clamp(image, -100.0, 100.0));
}

// The margin's complement used for the value of stock: a margin of 100 is taken as 99 here as in
// the price, so that a unit of stock is always worth its material cost in current money.
void stockValue() {
    game.unitCost = bounded(complementDivisor() * 100.0 * game.unitPrice * game.priceIndex / 100.0);
}

void payrolls() {
    const double benefits = game.benefits, index = game.priceIndex;
    // The added 1 keeps one manager's pay in the payroll even when no managers are hired.
    game.managementPayroll = bounded((game.managementPay + 100.0 + benefits) / 100.0 * 18.0 * index * (managers() + 1.0));
    game.sellerPayroll =
        bounded((game.skilledPay + 100.0 + benefits) / 100.0 * double(game.sellerPayRate) * index * sellers());
    game.shipperPayroll =
        bounded((game.unskilledPay + 100.0 + benefits) / 100.0 * game.workersOnJob * shippers() * 15.0 * index);
}

void managementCoverage() {
    // Without managers, 4 other staff give 1 / 5 = 0.2 and 9 give 0.1; from 19 on the floor of
    // 0.05 holds. One manager already exceeds the ceiling of 0.2.
    double factor = managers() + 1.0 / (staff() + 1.0);
    if (staff() + 1.0 == 0.0) factor = 0.2;
    game.managementFactor = float(std::clamp(factor, 0.05, 0.2));
}

void marketPotential() {
    double age = game.ageRangeHigh - game.ageRangeLow;
    // Squared distance from 20: level 10 gives 100 / 4 = 25, level 20 gives 0. Income works the
    // same way around 116.
    double education = (20.0 - game.educationLevel) * (20.0 - game.educationLevel) / 4.0;
    double income = (116.0 - game.incomeLevel) * (116.0 - game.incomeLevel) / 135.0;
    game.potentialMarket =
        bounded((age + education + income) / 3.0 * game.marketSize * 1000.0 * double(game.channelReach));
}

void economyIndices() {
    game.boomIndex = 0;
    // At most one index ends up above zero. Unemployment 7.5 and inflation 3 give x = -3.5, a
    // recession of 3, as only the recession index drops its fraction.
    double x = (5.0 - game.unemploymentRate) + (2.0 - game.inflationRate);
    if (x > 0) {
        game.boomIndex = bounded(x);
        game.recessionIndex = 0;
    } else {
        game.recessionIndex = bounded(std::trunc(std::fabs(x)));
    }
}

void competitionAndOpenMarket() {
    double competition = (100.0 - game.research) / 2.0 + game.grossMargin - game.image / 2.0;
    // The clamp leaves between 1 and 99 percent of the potential market open.
    game.competition = float(std::clamp(competition, 1.0, 99.0));
    game.openMarket = bounded((100.0 - game.competition) / 100.0 * game.potentialMarket);
}

void ordersOfTheQuarter() {
    double orders = double(game.openMarket) * (100.0 - game.grossMargin) / 100.0 * game.marketAwareness / 10000.0;
    double world = double(game.warSensitivity) * game.warIndex + double(game.recessionSensitivity) * game.recessionIndex +
                   double(game.boomSensitivity) * game.boomIndex + double(game.inflationSensitivity) * game.inflationRate;
    // The world's effect is a percentage: 200 orders with a sum of 10 become 220.
    orders += orders * world / 100.0;
    game.orders = bounded(orders);
    // Keeps the demand before sellersLimit cuts the orders; updateServiceScore measures the
    // sellers' load against it.
    game.rawDemand = game.orders;
}

void sellersLimit() {
    // Uses the base payroll, since sellerCommission has not run yet. Payroll 1000, sales share 50,
    // margin 50, factor 0.1 and a current price of 10 give 400 units.
    double capacity = quotient(double(game.sellerPayroll) / (game.salesShare / 100.0) / marginDivisor() * 10.0 *
                                   game.managementFactor,
                               double(game.unitPrice) * game.priceIndex);
    if (game.salesShare == 0) capacity = 0;
    game.sellerCapacity = bounded(capacity);
    if (game.sellerCapacity < game.orders) game.orders = game.sellerCapacity;
}

void productionOfTheQuarter() {
    double output = quotient(30.0 * game.priceIndex / (game.laborShare / 100.0), game.unitCost) * 5.0 *
                    game.managementFactor * game.technology;
    if (game.laborShare == 0) output = 0;
    game.workerOutput = bounded(output);
    double production = double(game.workersOnJob) * assemblers() * game.workerOutput;
    if (game.embezzlerCount != 0) {
        // The loss grows with the stock on hand but is taken from production, which stops at zero.
        production -= double(game.embezzlerCount / 10) * game.inventory;
        if (production < 0) production = 0;
    }
    game.production = bounded(production);
}

void shipping() {
    double shipments =
        (100.0 - game.materialsShare) * 0.2 * shippers() * double(game.workerOutput) * game.workersOnJob;
    game.shipments = bounded(shipments);
    // Both copies are taken before the caps below, so they hold what the shippers could move, not
    // what actually leaves.
    game.shippingCapacity = game.shipments;
    game.receivablesBase = game.shipments;
    if (game.shipments > game.orders) game.shipments = game.orders;
    if (double(game.inventory) + game.production < game.shipments)
        game.shipments = bounded(double(game.inventory) + game.production);
    // Comes after the supply check, so a negative stock still lowers this tick's shipments.
    if (game.inventory < 0) game.inventory = 0;
}

void sellerCommission() {
    double commission = double(game.unitPrice) * game.priceIndex * (game.grossMargin / 100.0) *
                        (game.salesShare / 100.0) * game.shipments;
    // Sellers get the larger of base pay and commission. payrolls resets the base on the next run,
    // so a raise does not pile up.
    if (commission > game.sellerPayroll) game.sellerPayroll = bounded(commission);
}

void gauges() {
    double supply = double(game.inventory) + game.production;
    double total = supply + game.orders;
    // With nothing to compare the listener is not called. Otherwise a supply of 300 against 100
    // orders reports 75 and 25.
    if (double(game.production) + game.orders + game.inventory == 0 || total == 0) return;
    simListener().gaugesMoved(supply * 100.0 / total, game.orders * 100.0 / total);
}

}  // namespace

double marginDivisor() { return (game.grossMargin <= 0 ? 1 : game.grossMargin) / 100.0; }

double complementDivisor() { return (game.grossMargin >= 100 ? 1 : 100 - game.grossMargin) / 100.0; }

// The order matters: stockValue needs the new price, productionOfTheQuarter the unit cost and
// management factor, shipping the capped orders, and sellerCommission the final shipments.
void recomputeModel() {
    unitPricing();
    companyImage();
    stockValue();
    payrolls();
    managementCoverage();
    marketPotential();
    economyIndices();
    competitionAndOpenMarket();
    ordersOfTheQuarter();
    sellersLimit();
    productionOfTheQuarter();
    shipping();
    sellerCommission();
    gauges();
}

// The counts and capacities are whole numbers of 32 bits: a company may make, sell and ship more
// than 32,767 units a quarter.
void updateServiceScore() {
    // Staff per manager, counting one extra manager so the divisor is not zero without any: 32
    // others under 1 manager give 16, then 16 / 8 = 2.
    int32_t t0 = whole32(double(whole32((sellers() + assemblers() + shippers()) / (managers() + 1.0))) / 8.0);
    // For the same payroll this is 1.5 percent of the figure in sellersLimit, so the sellers' load
    // weighs heavily in the score.
    int32_t s = whole32(quotient(double(game.sellerPayroll) / double(game.salesShare) / marginDivisor() * 15.0 *
                                     game.managementFactor,
                                 double(game.unitPrice) * game.priceIndex));
    if (game.salesShare == 0) s = 0;
    // A capacity of zero counts as no load here and for the two loads below, which also avoids
    // dividing by zero.
    int32_t t1 = s != 0 ? whole32(game.rawDemand / double(s)) : 0;
    // Recomputed rather than read from game.production, which may already be reduced by
    // embezzlement.
    int32_t p = whole32(double(game.workersOnJob) * assemblers() * game.workerOutput);
    int32_t t2 = p != 0 ? whole32(game.orders / double(p)) : 0;
    int32_t h = whole32((100.0 - game.materialsShare) * 0.2 * shippers() * double(game.workerOutput) * game.workersOnJob);
    int32_t t3 = h != 0 ? whole32(game.orders / double(h)) : 0;
    // No load at all scores 40, and each whole point of load costs 10: loads of 2, 1, 1 and 0 give
    // 0.
    game.serviceScore = float(40.0 - 10.0 * (double(t0) + t1 + t2 + t3));
}
