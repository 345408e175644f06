// The tower-window scenes: one floor's four windows per tick, each advancing its own scene clock,
// and the flames of a burning floor, which keeps the turn until the fire is out.
#include "view/window_scenes.h"

#include "dialogs/app.h"
#include "platform/win16.h"
#include "sim/random.h"
#include "view/pictures.h"
#include "view/scene.h"

namespace {

// The flame pictures "FIRE1" to "FIRE5"; "FIRE6" is never shown in a window.
constexpr int WINDOW_FLAME_COUNT = 5;

int highestFloor() {
    int top = game.topFloor;
    return top < 0 ? 0 : (top >= FLOOR_COUNT ? FLOOR_COUNT - 1 : top);
}

void seedWindowScenes() {
    for (auto& floor : sceneLife().windowScenes)
        for (WindowScene& window : floor) {
            window.scene = int16_t(randomBelow(SCENE_COUNT));
            window.time = int16_t(randomBelow(SCENE_LENGTH));
        }
    sceneLife().windowScenesSeeded = 1;
}

int windowLeft(int floor, int window) { return mainView().floorRects[floor].left + window * TOWER_WINDOW_WIDTH; }

void drawWindow(HDC dc, int floor, int window, HBITMAP picture) {
    drawPicture(dc, windowLeft(floor, window), mainView().floorRects[floor].top, TOWER_WINDOW_WIDTH,
                TOWER_WINDOW_HEIGHT, picture);
}

void drawFlameWindows(HDC dc, int floor) {
    for (int w = 0; w < TOWER_WINDOWS_PER_FLOOR; ++w)
        drawWindow(dc, floor, w, pictures().firePictures[randomBelow(WINDOW_FLAME_COUNT)]);
}

// One visit of a window: the scene clock moves on, and the next scene begins after 400.
void advanceScene(WindowScene& window) {
    if (window.time >= SCENE_LENGTH) {
        window.time = 0;
        ++window.scene;
    } else {
        ++window.time;
    }
    if (window.scene > SCENE_COUNT - 1) window.scene = 0;
}

void playSceneWindows(HDC dc, int floor) {
    for (int w = 0; w < TOWER_WINDOWS_PER_FLOOR; ++w) {
        WindowScene& window = sceneLife().windowScenes[floor][w];
        advanceScene(window);
        if (window.time < SCENE_PLAY_TIME) drawWindow(dc, floor, w, scenePictureAt(window.scene, window.time));
    }
}

}  // namespace

HBITMAP scenePictureAt(int scene, int time) {
    if (time < 0 || time >= SCENE_PLAY_TIME) return 0;
    if (time == SCENE_PLAY_TIME - 1) return pictures().scenePictures[SCENE_COUNT - 1][SCENE_FRAME_COUNT - 1];
    int s = scene < 0 ? 0 : (scene >= SCENE_COUNT ? SCENE_COUNT - 1 : scene);
    int frame = time < SCENE_FRAME_COUNT ? time : 2 * SCENE_FRAME_COUNT - 1 - time;
    return pictures().scenePictures[s][frame];
}

void animateWindows() {
    int top = highestFloor();
    if (sceneLife().windowFloor > top || sceneLife().windowFloor < 0) {
        sceneLife().windowFloor = 0;
        return;
    }
    if (!sceneLife().windowScenesSeeded) seedWindowScenes();
    bool burning = sceneLife().windowFloor == game.fireFloor;
    HDC dc = GetDC(app().mainWindow);
    if (burning) drawFlameWindows(dc, sceneLife().windowFloor);
    else playSceneWindows(dc, sceneLife().windowFloor);
    ReleaseDC(app().mainWindow, dc);
    if (burning) return;
    ++sceneLife().windowFloor;
    if (sceneLife().windowFloor > top) sceneLife().windowFloor = 0;
}
