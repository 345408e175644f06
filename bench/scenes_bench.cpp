// Speed of one fire step on the burning floor in view, the heaviest animation step of a tick: every
// quarter of the floor alight, so each step draws all 64 flame pictures into the main window.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "platform/headless.h"
#include "platform/win16.h"
#include "shell/globals.h"
#include "shell/mouse.h"
#include "sim/fire.h"
#include "sim/game_state.h"
#include "sim/random.h"
#include "view/fire.h"
#include "view/pictures.h"

namespace {

LRESULT plainWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(window, message, wParam, lParam);
}

void BM_FireStepWholeFloorAlight(benchmark::State& state) {
    headlessReset();
    initGameState();
    seedRandom(1);
    WNDCLASS wc{};
    wc.lpfnWndProc = plainWindow;
    wc.lpszClassName = "FIREBENCH";
    RegisterClass(&wc);
    app().mainWindow = CreateWindow("FIREBENCH", "Quberon", WS_OVERLAPPED, 0, 0, 540, 345, 0, 0, 0, nullptr);
    ShowWindow(app().mainWindow, SW_SHOW);
    setOfficeSlotRects();
    loadPictures(0);
    game.currentFloor = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.fireFloor = 0;
        for (auto& slot : game.fireSlots)
            for (int16_t& q : slot) q = FIRE_BURNING;
        state.ResumeTiming();
        advanceFire();
    }
    freePictures();
    DestroyWindow(app().mainWindow);
    app().mainWindow = 0;
}
BENCHMARK(BM_FireStepWholeFloorAlight)->Unit(benchmark::kMicrosecond)->Apply(fixedIterations);

}  // namespace
