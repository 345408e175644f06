// What the corporate events do to the company: scandals and honours with their lawsuits,
// embezzlers, strikes, the tax audit's verdict, and the damage of fires and bombs. Also the Events
// menu commands, which the main window's command dispatch hands over.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "res/ids/menu_main.h"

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
void postCorporateEvent(int event, HINSTANCE instance);
// Turns at most one occupant in every band of six floors into an embezzler.
void startEmbezzlement();
// Starts a strike of the assemblers and shippers when the margin outruns their pay, and ends it
// when it no longer does. Every unpaused tick, after the model.
void checkStrike(HWND window);

// The damage of fires and bombs.
void writeOffEquipment();                // one office's share of the furniture and equipment
void destroyOffice(int floor, int slot);  // an occupied office is lost; an empty one is left alone
void inventoryLossClaim();               // the stock lost with a factory office, when uninsured
// One attack on a slot of the current floor: the occupant escapes one time in two; otherwise the
// office is lost, with gunfire or an explosion.
void attackSlot(int slot);
// The slots of the current floor in the order the attacker visits them.
constexpr int ATTACK_ORDER[16] = {10, 9, 13, 12, 8, 5, 4, 0, 1, 2, 6, 3, 7, 14, 11, 15};
// The company side of a terrorist attack: every slot of the current floor attacked in order, then
// the event of the attack. The walking attacker is the building view's.
void terroristAttackCompany();

// The tax office's verdict after the audit notice: payroll taxes above 5 ruin the company (the
// "gotcha" sound and the bankruptcy notice); otherwise the tax office's sound. Returns 1 when ruined.
int16_t taxAuditVerdict();

// Events menu commands CMD_EVENT_PUBLIC_OFFERING to CMD_EVENT_NO_EVENTS. Returns 0 for another command.
int16_t eventsCommand(HWND window, int commandId);
