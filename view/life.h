// The scene's life as the heartbeat animates it, in one place: the scenes behind the tower's
// windows, the office whose people are redrawn next, the mail sign, the stock ticker's line. All
// run-time only: seeded or started once per program run, not reset by a new or loaded game.
#pragma once

#include <cstdint>

#include "sim/game_state.h"

constexpr int TOWER_WINDOWS_PER_FLOOR = 4;

struct WindowScene {
    int16_t scene;  // 0..3, which of the four scenes plays
    int16_t time;   // 0..400, visits since the scene began
};

constexpr int TICKER_TEXT_SIZE = 128;
// What the ticker's line holds when the program starts: three spaces, six tabs, two spaces, two
// tabs and a space. It is not reset for a new or loaded game.
constexpr char TICKER_START_TEXT[] = "   \t\t\t\t\t\t  \t\t ";

struct SceneLife {
    WindowScene windowScenes[FLOOR_COUNT][TOWER_WINDOWS_PER_FLOOR] = {};
    int16_t windowScenesSeeded = 0;
    int16_t windowFloor = 0;  // the floor whose windows the next tick animates
    int16_t peopleSlot = 0;   // the slot of the current floor whose people the next tick redraws, 0..15
    int16_t mailShown = 0;    // the mail sign is on the screen
    char tickerText[TICKER_TEXT_SIZE] = "   \t\t\t\t\t\t  \t\t ";  // TICKER_START_TEXT; always terminated
};

// The scene's one life.
SceneLife& sceneLife();
