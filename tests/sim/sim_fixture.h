// A new company on the headless backend for the simulation tests, with helpers that place offices
// the way the building tools do (one staff count per occupied slot).
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless.h"
#include "sim/economy.h"
#include "sim/game_state.h"
#include "sim/random.h"
#include "sim/runtime.h"

class SimTest : public ::testing::Test {
protected:
    void SetUp() override {
        headlessReset();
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
