// What the corporate events do to the company: scandals and honours with their lawsuits,
// embezzlers, strikes, the tax audit's verdict, the terrorist's attack and the damage of fires and
// bombs.
#pragma once

#include <cstdint>

// The events of the table: 128..136 scandals and honours, the close of an attack and of a fire.
constexpr int FIRST_SCANDAL_EVENT = 128;
constexpr int SCANDAL_EVENT_COUNT = 9;
constexpr int INSIDER_TRADING_EVENT = 134;
constexpr int TERRORIST_EVENT = 1000;
constexpr int FIRE_EVENT = 1001;

// The lawyer's charge categories, indexes of lawsuitExposure.
enum ChargeCategory : int {
    CHARGE_PRODUCT_LIABILITY = 0,
    CHARGE_ENVIRONMENTAL = 1,
    CHARGE_EMPLOYEE_RELATED = 2,
    CHARGE_DISASTERS = 3,
    CHARGE_STOCKHOLDERS = 4,
};

// Applies one row of the event table: reputation, insurance, the charge, the headline.
void postCorporateEvent(int event);
// Turns at most one occupant in every band of six floors into an embezzler.
void startEmbezzlement();
// Starts a strike of the assemblers and shippers when the margin outruns their pay, and ends it
// when it no longer does. Every unpaused tick, after the model.
void checkStrike();

// The damage of fires and bombs.
void writeOffEquipment();                // one office's share of the furniture and equipment
void destroyOffice(int floor, int slot);  // an occupied office is lost; an empty one is left alone
void inventoryLossClaim();               // the stock lost with a factory office, when uninsured
// One attack on a slot of the current floor: the occupant escapes one time in two; otherwise the
// office is lost, with gunfire or an explosion.
void attackSlot(int slot);
// The attacker's round of the current floor: seven legs round the central block of rooms, and the
// slots beside each leg, which he attacks once the leg is walked. The last two legs lead out.
constexpr int TERRORIST_LEG_COUNT = 7;
struct TerroristLeg {
    int attackCount;
    int attacks[4];
};
constexpr TerroristLeg TERRORIST_LEGS[TERRORIST_LEG_COUNT] = {
    {2, {10, 9}}, {3, {13, 12, 8}}, {4, {5, 4, 0, 1}}, {4, {2, 6, 3, 7}}, {3, {14, 11, 15}}, {0, {}}, {0, {}},
};
// The whole terrorist attack on the current floor: the listener is told of his arrival, of each
// leg before its attacks and of his leaving; then the event of the attack. On a floor outside the
// building he walks without attacking.
void runTerroristAttack();

// The tax office's verdict after the audit notice: payroll taxes above 5 ruin the company (the
// "gotcha" sound and the bankruptcy notice); otherwise the tax office's sound. Returns 1 when ruined.
int16_t taxAuditVerdict();

