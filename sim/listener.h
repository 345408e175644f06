// What the simulation reports: its domain events, told to one listener. The shell installs its
// listener at start-up and maps the events to the main window (areas to repaint, menu items to
// grey or check), to the building view (pictures) and to the sound effects; a test installs its
// own and records what it heard. With none installed the events go nowhere, so the simulation
// runs the same, and is tested, alone. No event names a window, a rectangle, a pixel or a menu.
#pragma once

#include <cstdint>

// The sounds the company's events call for.
enum class SimSound { STRIKE, FIRE_ALARM, TERRORIST, GUNFIRE, EXPLOSION, GOTCHA, TAX_OFFICE };

// One quarter of an office slot of the burning floor that changed its look in a step of the fire:
// `picture` 0 for ashes, otherwise the flame picture (the quarter's state plus 0 or 1).
struct FireChange {
    int16_t slot;
    int16_t quarter;
    int16_t picture;
};

class SimListener {
public:
    virtual ~SimListener() = default;

    // The company's figures changed: the quarter's accounts are booked.
    virtual void figuresChanged() {}
    // The date moved on: a quarter closed.
    virtual void dateChanged() {}
    // The supply and demand gauges: the stock (inventory and production) and the orders, each as a
    // percentage of stock plus orders. Every model step that has something to show.
    virtual void gaugesMoved(double stockPercent, double ordersPercent) { (void)stockPercent, (void)ordersPercent; }
    // An office at `floor`, `slot` opened or was dismissed (see game.offices for which).
    virtual void officeChanged(int floor, int slot) { (void)floor, (void)slot; }
    // The floor in view changed from `from` to `to`.
    virtual void floorChanged(int from, int to) { (void)from, (void)to; }
    // The building grew by one floor.
    virtual void buildingGrew() {}
    // The public offering can be taken (the company qualifies) or no longer.
    virtual void offeringAvailable(bool available) { (void)available; }
    // The events can be started, or "No Events" holds them off.
    virtual void eventsEnabled(bool enabled) { (void)enabled; }
    // A sound of a kind.
    virtual void sound(SimSound sound) { (void)sound; }
    // One step of the fire changed these quarters of the burning floor, in order; told only while
    // the burning floor is the floor in view.
    virtual void fireStepped(const FireChange* changes, int count) { (void)changes, (void)count; }
    // The fire on `floor` went out.
    virtual void fireOut(int floor) { (void)floor; }
    // The terrorist's attack on the floor in view: he arrives, walks each leg of his round (the
    // offices beside a leg are attacked once it is walked) and leaves. An attacked office whose
    // occupant did not escape is lost: officeAttacked names its slot, the kind it held and the
    // furnishing it had (0 to 2), whose wreck is shown.
    virtual void terroristArrives() {}
    virtual void terroristWalks(int leg) { (void)leg; }
    virtual void officeAttacked(int slot, int kind, int furnishing) { (void)slot, (void)kind, (void)furnishing; }
    virtual void terroristLeaves() {}
    // The assemblers and shippers went on strike.
    virtual void strikeStarted() {}
    // The year closes: its statements are due, with the year's figures still in the record (the
    // date already shows the new year). The close follows when this returns.
    virtual void yearClosing() {}
    // The company is bankrupt; the notice is pending.
    virtual void wentBankrupt() {}
    // The running challenge moved on a quarter, or was decided (its notice is pending).
    virtual void challengeChanged() {}
};

// Installs the listener (nullptr: none) and returns the one it replaces. The listener stays the
// caller's; it must outlive its installation.
SimListener* installSimListener(SimListener* listener);
// The installed listener, or one that does nothing.
SimListener& simListener();
