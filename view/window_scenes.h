// The little scenes behind the tower's windows: each heartbeat tick animates the four windows of
// one floor and moves on to the next floor, so the work of a tick stays the same however tall the
// tower is. A burning floor shows flames instead and holds the turn until the fire is out.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "sim/game_state.h"
#include "view/life.h"

constexpr int TOWER_WINDOW_WIDTH = 28;
constexpr int TOWER_WINDOW_HEIGHT = 14;
// A scene plays its frames while `time` is below this and rests for the rest of its 401 visits.
constexpr int SCENE_PLAY_TIME = 25;
constexpr int SCENE_LENGTH = 400;

// The scenes (sceneLife().windowScenes) are seeded once per program run.

// One tick of the tower windows, drawn straight into the main window.
void animateWindows();

// The picture a window shows at visit `time` of `scene`: frames 0..11 forward, 11..0 backward, the
// empty window at 24; 0 (nothing to draw, the window keeps what it shows) from 25 on. The indexes
// are clamped into the table.
HBITMAP scenePictureAt(int scene, int time);
