// Speed of the main window: one full repaint of the scene (floor plan with sixteen offices, the
// tallest tower, the date strip, the value and the company name) and one heartbeat tick of a
// running company (life, ticker, model, strike check and the quarter clock) on the same tower.
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/headless.h"
#include "platform/win16.h"
#include "shell/globals.h"
#include "shell/wndproc.h"
#include "sim/clock.h"
#include "sim/game_state.h"
#include "sim/random.h"
#include "sim/runtime.h"
#include "view/pictures.h"

namespace {

HWND benchWindow = 0;

// A public company on eighteen floors with every office of the shown floor taken, created
// through the program's own window class so that WM_CREATE sets everything up as it does at
// start-up. The clock stands still, so the quarter never ends under the benchmark.
void setUpMainWindow() {
    headlessReset();
    initGameState();
    seedRandom(1);
    headlinesPending = strikePending = bankruptPending = auditPending = terroristPending = 0;
    WNDCLASS wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WNDPROC;
    wc.hInstance = 1;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszMenuName = "MENU_MAIN";
    wc.lpszClassName = "QUBERON";
    RegisterClass(&wc);
    benchWindow = CreateWindow("QUBERON", "Quberon", WS_OVERLAPPEDWINDOW, 0, 0, 540, 365, 0, 0, 1,
                               nullptr);
    loadPictures(1);
    ShowWindow(benchWindow, SW_SHOW);
    std::strcpy(game.companyName, "Benchmark Corp");
    std::strcpy(game.stockSymbol, "BNCH");
    game.topFloor = 17;
    game.currentFloor = 17;
    for (auto& floor : game.offices)
        for (int slot = 0; slot < 16; ++slot) {
            floor[slot].furnishing = int16_t(slot % 3 + 1);
            floor[slot].kind = int16_t(slot % 4);
        }
    for (float& count : game.staffCount) count = 18 * 4;
    game.isPublic = 1;
    game.sharePrice = 20;
    game.companyValue = 12345678.0f;
    lastQuarterTick = clockJiffies();
    UpdateWindow(benchWindow);
}

void tearDownMainWindow() {
    KillTimer(benchWindow, HEARTBEAT_TIMER);
    releaseProgramResources();
    DestroyWindow(benchWindow);
    benchWindow = 0;
}

void BM_FullRepaint(benchmark::State& state) {
    setUpMainWindow();
    for (auto _ : state) {
        InvalidateRect(benchWindow, nullptr, FALSE);
        UpdateWindow(benchWindow);
    }
    tearDownMainWindow();
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

// A tick as the timer delivers it; the little it invalidates is painted outside the timing, and
// a notice the tick might raise is dropped so that no dialog opens under the benchmark.
void BM_HeartbeatTick(benchmark::State& state) {
    setUpMainWindow();
    const uint32_t ticksBefore = heartbeatTicksRun;
    for (auto _ : state) {
        heartbeatTick(benchWindow);
        state.PauseTiming();
        headlinesPending = strikePending = bankruptPending = auditPending = terroristPending = 0;
        game.workersOnJob = 1;
        ValidateRect(benchWindow, nullptr);
        state.ResumeTiming();
    }
    state.counters["ticks"] = double(heartbeatTicksRun - ticksBefore);
    state.counters["speed"] = game.speedLevel;
    tearDownMainWindow();
}
BENCHMARK(BM_HeartbeatTick)->Unit(benchmark::kMicrosecond);

}  // namespace
