// A new company for the simulation tests, which link the simulation and the layer's kernel only: a
// clock the test sets, the resource tables registered as the program registers them, the
// notifications recorded instead of shown, and helpers that place offices the way the building
// tools do (one staff count per occupied slot).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/internal/clock.h"
#include "res/register.h"
#include "sim/accounts.h"
#include "sim/economy.h"
#include "sim/game_state.h"
#include "sim/notify.h"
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
        simNotify = SimNotifications{};
        simNotify.playSound = [](SimSound sound) { soundsRaised.push_back(sound); };
        game = GameState{};  // zero, as a new process holds it: nothing carries over from another test
        initGameState();
        seedRandom(12345);
        headlinesPending = strikePending = bankruptPending = auditPending = terroristPending = 0;
        noEvents = 0;
        lastQuarterTick = 0;
        headlineText[0] = 0;
        game.year = 1901;
        loadEconomy(0);
    }

    void TearDown() override {
        simNotify = SimNotifications{};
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

    // Occupied slots of each kind, counted from the building.
    static void countOffices(int counts[4]) {
        for (int k = 0; k < 4; ++k) counts[k] = 0;
        for (auto& floor : game.offices)
            for (auto& office : floor)
                if (office.furnishing != 0) ++counts[office.kind];
    }
};
