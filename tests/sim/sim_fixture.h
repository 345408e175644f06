// A new company for the simulation tests, which link the simulation and the layer's kernel only: a
// clock the test sets, the resource tables registered as the program registers them, the
// notifications recorded instead of shown, and helpers that place offices the way the building
// tools do (one staff count per occupied slot).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "platform/internal/clock.h"
#include "res/register.h"
#include "sim/accounts.h"
#include "sim/economy.h"
#include "sim/game_state.h"
#include "sim/listener.h"
#include "sim/model.h"
#include "sim/random.h"
#include "sim/runtime.h"

// The kernel's clock, moved by the test alone.
struct TestClock : KernelClock {
    DWORD ms = 0;
    DWORD now() override { return ms; }
    DWORD calendarSeconds() override { return 631152000u; }  // 1 January 1990
};
inline TestClock testClock;
inline void setTestClock(DWORD ms) { testClock.ms = ms; }
inline void advanceTestClock(DWORD ms) { testClock.ms += ms; }
inline DWORD testClockNow() { return testClock.ms; }

// The sounds the simulation asked for since the test began, in order.
inline std::vector<SimSound> soundsRaised;

// The simulation tests' listener: what the simulation told, recorded; the year end runs what the
// test puts in atYearEnd (the shell's statements dialog stands there in the program).
struct EventRecorder : SimListener {
    std::function<void()> atYearEnd;
    std::vector<bool> offering;       // offeringAvailable, in order
    std::vector<bool> eventsAllowed;  // eventsEnabled, in order
    std::vector<std::pair<int, int>> officesChanged;  // floor, slot
    std::vector<std::pair<int, int>> officesAttacked;  // slot, kind
    std::vector<int> legsWalked;
    std::vector<std::pair<double, double>> gauges;  // stock and orders percent
    int figures = 0, dates = 0, strikes = 0, bankruptcies = 0, firesOut = 0;
    void sound(SimSound sound) override { soundsRaised.push_back(sound); }
    void yearClosing() override {
        if (atYearEnd) atYearEnd();
    }
    void offeringAvailable(bool available) override { offering.push_back(available); }
    void eventsEnabled(bool enabled) override { eventsAllowed.push_back(enabled); }
    void officeChanged(int floor, int slot) override { officesChanged.push_back({floor, slot}); }
    void officeAttacked(int slot, int kind, int) override { officesAttacked.push_back({slot, kind}); }
    void terroristWalks(int leg) override { legsWalked.push_back(leg); }
    void figuresChanged() override { ++figures; }
    void gaugesMoved(double stock, double orders) override { gauges.push_back({stock, orders}); }
    void dateChanged() override { ++dates; }
    void strikeStarted() override { ++strikes; }
    void wentBankrupt() override { ++bankruptcies; }
    void fireOut(int) override { ++firesOut; }
};
inline EventRecorder heard;

// What the statements display does to the record before it shows the sheet (the display itself is
// the shell's): the derived receivables, payables and cash stored.
inline void storeBalanceSheet() {
    const BalanceSheet sheet = deriveBalanceSheet();
    game.accountsReceivable = sheet.accountsReceivable;
    game.accountsPayable = sheet.accountsPayable;
    game.cash = sheet.cash;
}

class SimTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool registered = (registerGameResources(), true);
        (void)registered;
        testClock.ms = 0;
        setKernelClock(&testClock);
        soundsRaised.clear();
        heard = EventRecorder{};
        installSimListener(&heard);
        game = GameState{};  // zero, as a new process holds it: nothing carries over from another test
        initGameState();
        seedRandom(12345);
        simRun() = SimRun{};
        game.year = 1901;
        loadEconomy(0);
    }

    void TearDown() override {
        installSimListener(nullptr);
        setKernelClock(nullptr);
    }

    // Fills the first empty slot of `floor` with an office of `kind`; returns the slot.
    static int place(int kind, int floor = 0) {
        for (int slot = 0; slot < SLOTS_PER_FLOOR; ++slot) {
            OfficeSlot& office = game.offices[floor][slot];
            if (office.furnishing != 0) continue;
            office.furnishing = 1;
            office.kind = int16_t(kind);
            game.staffCount[kind] = game.staffCount[kind] + 1;
            return slot;
        }
        ADD_FAILURE() << "floor " << floor << " is full";
        return -1;
    }

    static void staff(int managers, int sellers, int assemblers, int shippers) {
        for (int i = 0; i < managers; ++i) place(0, i / 16);
        for (int i = 0; i < sellers; ++i) place(1, 4 + i / 16);
        for (int i = 0; i < assemblers; ++i) place(2, 8 + i / 16);
        for (int i = 0; i < shippers; ++i) place(3, 12 + i / 16);
        if (game.topFloor < 15) game.topFloor = 15;
    }

    // A company that books nothing in a quarter: no technology, advertising, stock or receivables,
    // the model run on that, and no management to pay.
    static void bookNothing() {
        game.technology = 0;
        game.advertising = 0;
        game.inventory = 0;
        game.accountsReceivable = 0;
        recomputeModel();
        game.managementPayroll = 0;
    }

    // Occupied slots of each kind, counted from the building.
    static void countOffices(int counts[4]) {
        for (int k = 0; k < 4; ++k) counts[k] = 0;
        for (auto& floor : game.offices)
            for (auto& office : floor)
                if (office.furnishing != 0) ++counts[office.kind];
    }
};
