// The company side of every corporate event. The event table is string-table data: for event e,
// strings e*10 .. e*10+4 hold reputation, fixed charge, percent of equity, insurance bits, headline.
#include "sim/events.h"

#include <cstdlib>
#include <cstring>

#include "platform/resource.h"
#include "sim/arith.h"
#include "sim/event_costs.h"
#include "sim/game_state.h"
#include "sim/listener.h"
#include "sim/random.h"
#include "sim/runtime.h"

namespace {

// Turns corporate events into changes of the company's record. postCorporateEvent reads an event's
// row from the string table, moves reputation, applies the insurance bits, adds to lawsuitExposure
// when liability cover does not take the charge, and leaves a headline in simRun(). The loss of
// offices runs apart from that: attackSlot and the fire go through destroyOffice, which keeps
// staff counts, equipment value and embezzler count in step, and the attack or fire posts its own
// table event at its end. Embezzlement, strikes and the audit verdict use no table row.
enum : int { COVER_LIABILITY = 1, COVER_PROPERTY = 2, COVER_INTERRUPTION = 4 };

int eventNumber(int event, int column) {
    const char* text = findString(event * 10 + column);
    return text ? int(std::strtol(text, nullptr, 10)) : 0;
}

ChargeCategory categoryOf(int event) {
    switch (event) {
    case 129:
    case 133:
    case 135: return CHARGE_EMPLOYEE_RELATED;
    case 134: return CHARGE_STOCKHOLDERS;
    case 136: return CHARGE_ENVIRONMENTAL;
    case TERRORIST_EVENT:
    case FIRE_EVENT: return CHARGE_DISASTERS;
    default: return CHARGE_PRODUCT_LIABILITY;
    }
}

// Applies the insurance bits; returns whether liability insurance covers the charge.
bool applyInsurance(int bits) {
    // The policy flag is copied, not merged: an event with this bit also clears salesRecorded when
    // the company has no such policy, while an event without the bit leaves it alone.
    if (bits & COVER_INTERRUPTION) game.salesRecorded = game.interruptionInsurance;
    if (bits & COVER_PROPERTY) game.propertyCovered = game.propertyInsurance;
    return (bits & COVER_LIABILITY) && game.liabilityInsurance;
}

void charge(int event) {
    const int category = categoryOf(event);
    noteEventCharged(category, event);
    double exposure = game.lawsuitExposure[category];
    exposure += double(eventNumber(event, 1)) * 1000.0;
    game.lawsuitExposure[category] = bounded(exposure);
    // The percentage is taken of retained earnings plus capital and comes on top of the fixed
    // part, which the table holds in thousands. With 50 and 2 in the row and 1,000,000 of equity,
    // the exposure grows by 50,000 + 20,000 = 70,000.
    exposure = double(game.lawsuitExposure[category]) +
               double(eventNumber(event, 2)) * (double(game.retainedEarnings) + game.capital) / 100.0;
    game.lawsuitExposure[category] = bounded(exposure);
}

// simRun().headlineText = company name, a space, the event's headline; cut to the buffer.
void postEventHeadline(int event) {
    const char* headline = findString(event * 10 + 4);
    size_t name = strnlen(game.companyName, sizeof game.companyName);
    // Leaves room for the space and the terminator even when the name fills the buffer; the
    // headline then gets no characters at all.
    if (name > HEADLINE_TEXT_SIZE - 2) name = HEADLINE_TEXT_SIZE - 2;
    std::memcpy(simRun().headlineText, game.companyName, name);
    simRun().headlineText[name] = ' ';
    std::strncpy(simRun().headlineText + name + 1, headline ? headline : "", HEADLINE_TEXT_SIZE - name - 2);
    simRun().headlineText[HEADLINE_TEXT_SIZE - 1] = 0;
    simRun().headlinesPending = 1;
}

bool occupied(int floor, int slot) { return game.offices[floor][slot].furnishing != 0; }

void stopEmbezzling(OfficeSlot& office) {
    // Only a marked slot lowers the count, so attackSlot may call this before destroyOffice does
    // without counting one embezzler twice.
    if (office.embezzler == 0) return;
    office.embezzler = 0;
    game.embezzlerCount = int16_t(game.embezzlerCount - 1);
}

}  // namespace

void postCorporateEvent(int event) {
    if (event == INSIDER_TRADING_EVENT && !game.isPublic) return;
    // Column 0 stands for the whole row: an event without it changes nothing and posts no
    // headline.
    if (!findString(event * 10)) return;
    game.reputation = bounded(double(game.reputation) + eventNumber(event, 0));
    if (!applyInsurance(eventNumber(event, 3))) charge(event);
    postEventHeadline(event);
}

void startEmbezzlement() {
    for (int floor = 0; floor <= game.topFloor && floor < FLOOR_COUNT; ++floor) {
        for (int slot = 0; slot < SLOTS_PER_FLOOR; ++slot) {
            OfficeSlot& office = game.offices[floor][slot];
            // dismissOffice leaves the mark on the slot and openOffice does not clear it, so a new
            // occupant there is passed over too. Skipped slots take no random draw.
            if (office.furnishing == 0 || office.embezzler) continue;
            int odds = office.kind == 0 ? 10 : 30;
            if (randomBelow(odds) != 1) continue;
            office.embezzler = 1;
            game.embezzlerCount = int16_t(game.embezzlerCount + 1);
            // The loop's own increment adds the sixth: after a hit on floor 2 the scan resumes at
            // floor 8.
            floor += 5;  // the scan goes on six floors up
            break;
        }
    }
}

void checkStrike() {
    double margin = game.salesYtd != 0 ? double(game.profitYtd) / game.salesYtd * 100.0 - game.benefits : 0.0;
    // With profit at 40 percent of sales, benefits 5 and pay 8, the gap is 40 - 5 - 8 = 27 and the
    // strike starts. It ends at 15 or less, so between the two limits the present state holds and
    // small changes do not flip it.
    if (margin - game.unskilledPay > 25 && game.workersOnJob == 1) {
        simListener().sound(SimSound::STRIKE);
        game.workersOnJob = 0;
        simRun().strikePending = 1;
        simListener().strikeStarted();
    }
    // A margin of zero, as when the year has no sales yet, does not end a strike; nor does a
    // company without staff of kinds 2 and 3.
    if (margin - game.unskilledPay <= 15 && margin != 0 && double(game.staffCount[2]) + game.staffCount[3] != 0)
        game.workersOnJob = 1;
}

void writeOffEquipment() {
    double staff = double(game.staffCount[0]) + game.staffCount[1] + game.staffCount[2] + game.staffCount[3];
    double share = quotient(game.furnitureAndEquipment, staff);
    game.furnitureAndEquipment = bounded(game.furnitureAndEquipment - share);
    game.depreciationYtd = bounded(game.depreciationYtd + share);
}

void destroyOffice(int floor, int slot) {
    if (!occupied(floor, slot)) return;
    OfficeSlot& office = game.offices[floor][slot];
    // Must come before the staff count falls, because the share is divided over the staff
    // including this office: 40,000 of equipment and 4 staff write off 10,000.
    writeOffEquipment();
    if (office.kind >= 0 && office.kind < 4) game.staffCount[office.kind] = game.staffCount[office.kind] - 1;
    stopEmbezzling(office);
    office.furnishing = 0;
}

void inventoryLossClaim() {
    double factory = double(game.staffCount[2]) + game.staffCount[3];
    if (game.inventory == 0 || game.propertyInsurance || factory == 0) return;
    // One factory office's part of the stock at material cost: 1,000 units at 6 with 3 factory
    // staff add 2,000. attackSlot calls this while the lost office still counts among them.
    game.lawsuitExposure[CHARGE_DISASTERS] = bounded(
        game.lawsuitExposure[CHARGE_DISASTERS] + double(game.inventory) * game.unitMaterialCost / factory);
}

void attackSlot(int slot) {
    if (slot < 0 || slot >= SLOTS_PER_FLOOR) return;
    const int floor = game.currentFloor;
    if (!occupied(floor, slot) || randomBelow(2) != 0) return;
    OfficeSlot& office = game.offices[floor][slot];
    // Taken now because destroyOffice zeroes the furnishing; the listener gets it counted from 0,
    // while the slot stores it from 1.
    const int kind = office.kind;
    const int furnishing = office.furnishing - 1;
    stopEmbezzling(office);
    if (office.kind == 2 || office.kind == 3) {
        inventoryLossClaim();
        simListener().sound(SimSound::EXPLOSION);
    } else {
        simListener().sound(SimSound::GUNFIRE);
    }
    game.reputation = bounded(double(game.reputation) - 4.0);
    destroyOffice(floor, slot);  // the embezzler flag is already cleared
    simListener().officeAttacked(slot, kind, furnishing);
}

void runTerroristAttack() {
    SimListener& listener = simListener();
    const bool floorValid = game.currentFloor >= 0 && game.currentFloor < FLOOR_COUNT;
    listener.terroristArrives();
    for (int leg = 0; leg < TERRORIST_LEG_COUNT; ++leg) {
        listener.terroristWalks(leg);
        // attackSlot indexes the offices by currentFloor without a test of its own, so the attacks
        // are skipped here while the walk is still announced.
        if (!floorValid) continue;
        for (int i = 0; i < TERRORIST_LEGS[leg].attackCount; ++i) attackSlot(TERRORIST_LEGS[leg].attacks[i]);
    }
    listener.terroristLeaves();
    postCorporateEvent(TERRORIST_EVENT);
}

int16_t taxAuditVerdict() {
    // Exactly 5 still passes.
    if (game.payrollTaxes > 5) {
        simListener().sound(SimSound::GOTCHA);
        simRun().bankruptPending = 1;
        simListener().wentBankrupt();
        return 1;
    }
    simListener().sound(SimSound::TAX_OFFICE);
    return 0;
}
