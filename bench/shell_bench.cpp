// Speed of the main window: one full repaint of the scene, one heartbeat tick of a running company
// with the paint it causes and the present, for a private and a public company on 1, 6, 12 and 18
// floors, and one step of the mail sign's blink with its paint. Each comes twice: presented to the
// headless backend (the game's own work: painting and composing the screen), and presented
// through the SDL backend on SDL's offscreen video driver at scales 1 to 4 (what a player's
// machine pays: the conversion to the window's pixels and the scaling as well).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/bench_support.h"
#include "platform/headless.h"
#include "platform/backend.h"
#include "platform/internal/core.h"
#include "platform/win16.h"
#include "shell/globals.h"
#include "shell/wndproc.h"
#include "sim/clock.h"
#include "sim/game_state.h"
#include "sim/random.h"
#include "sim/runtime.h"
#include "view/mail_sign.h"
#include "view/pictures.h"

namespace {

HWND benchWindow = 0;
int presentedAt = 0;  // the SDL backend's scale, 0 for the headless backend

// The backend a benchmark presents to: headless (scale 0), else the SDL backend on the offscreen
// driver at that scale. False when SDL cannot give one.
bool selectPresentBackend(benchmark::State& state, int scale) {
    headlessReset();
    presentedAt = scale;
    if (scale == 0) return true;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("QUBERON_SCALE", std::to_string(scale).c_str(), 1);
    if (selectSdlBackend()) return true;
    state.SkipWithError("SDL's offscreen driver is not available");
    return false;
}

// A company on `floors` floors with every office taken, shown on its top floor, created through
// the program's own window class so that WM_CREATE sets everything up as it does at start-up. The
// clock stands still, so the quarter never ends under the benchmark, and events are off.
void setUpMainWindow(int floors, bool isPublic) {
    initGameState();
    seedRandom(1);
    simRun().headlinesPending = simRun().strikePending = simRun().bankruptPending = simRun().auditPending = simRun().terroristPending = 0;
    simRun().noEvents = 1;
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
    game.topFloor = int16_t(floors - 1);
    game.currentFloor = game.topFloor;
    for (auto& floor : game.offices)
        for (int slot = 0; slot < 16; ++slot) {
            floor[slot].furnishing = int16_t(slot % 3 + 1);
            floor[slot].kind = int16_t(slot % 4);
        }
    for (float& count : game.staffCount) count = float(floors * 4);
    game.isPublic = isPublic ? 1 : 0;
    game.sharePrice = 20;
    game.companyValue = 12345678.0f;
    game.inventory = 1000000;  // stock for years: a memo waits, so the mail sign blinks
    UpdateWindow(benchWindow);
    presentDirtyWindows();
    // On the SDL backend the clock runs: the quarter (many seconds) starts now, so that none ends
    // under the benchmark (checked in tearDownMainWindow).
    simRun().lastQuarterTick = clockJiffies();
}

void tearDownMainWindow(benchmark::State& state, uint32_t quartersBefore) {
    if (simRun().quartersClosed != quartersBefore) state.SkipWithError("a quarter closed under the benchmark");
    KillTimer(benchWindow, HEARTBEAT_TIMER);
    releaseProgramResources();
    DestroyWindow(benchWindow);
    benchWindow = 0;
    if (presentedAt != 0) {
        unsetenv("QUBERON_SCALE");
        selectHeadlessBackend();
        headlessReset();
    }
}

// Headless (0), then the SDL backend at scales 1 to 4.
void presentedAtEveryScale(benchmark::internal::Benchmark* b) {
    for (int scale = 0; scale <= 4; ++scale) b->Arg(scale);
}

size_t presents() { return headlessPresentCount(benchWindow); }

// The whole client area painted, composed onto the screen and presented.
void BM_FullRepaint(benchmark::State& state) {
    if (!selectPresentBackend(state, int(state.range(0)))) return;
    setUpMainWindow(18, true);
    const uint32_t quartersBefore = simRun().quartersClosed;
    const size_t allocations = allocationsSoFar();
    for (auto _ : state) {
        InvalidateRect(benchWindow, nullptr, FALSE);
        UpdateWindow(benchWindow);
        presentDirtyWindows();
    }
    reportAllocations(state, allocations);
    tearDownMainWindow(state, quartersBefore);
}
BENCHMARK(BM_FullRepaint)->ArgName("sdl_scale")->Apply(presentedAtEveryScale)->Unit(benchmark::kMicrosecond)->Apply(fixedIterations);

// A tick as the timer delivers it, then the paint of what it invalidated and the present, as the
// message loop does them before it waits again. A notice the tick raises would open a dialog; none
// comes with events off, a standing clock and no sales for a strike to follow.
void BM_TickWithPaint(benchmark::State& state) {
    const bool isPublic = state.range(0) != 0;
    if (!selectPresentBackend(state, int(state.range(2)))) return;
    setUpMainWindow(int(state.range(1)), isPublic);
    const uint32_t quartersBefore = simRun().quartersClosed;
    const uint32_t ticksBefore = app().heartbeatTicksRun;
    const size_t presentsBefore = presents();
    const size_t allocations = allocationsSoFar();
    for (auto _ : state) {
        heartbeatTick(benchWindow);
        UpdateWindow(benchWindow);
        presentDirtyWindows();
    }
    reportAllocations(state, allocations);
    const double ticks = double(app().heartbeatTicksRun - ticksBefore);
    state.counters["presents/tick"] = ticks > 0 ? double(presents() - presentsBefore) / ticks : 0;
    state.counters["mail"] = mailWaiting() ? 1 : 0;
    state.SetLabel(isPublic ? "public" : "private");
    tearDownMainWindow(state, quartersBefore);
}
BENCHMARK(BM_TickWithPaint)
    ->ArgNames({"public", "floors", "sdl_scale"})
    ->ArgsProduct({{0, 1}, {1, 6, 12, 18}, {0}})
    ->ArgsProduct({{0, 1}, {18}, {1, 2, 3, 4}})
    ->Unit(benchmark::kMicrosecond)
    ->Apply(fixedIterations);

// One step of the mail sign: drawn on one tick, taken away (its 6 x 5 pixels repainted) on the
// next; an iteration is one step, with the paint and the present.
void BM_MailSignBlink(benchmark::State& state) {
    if (!selectPresentBackend(state, int(state.range(0)))) return;
    setUpMainWindow(18, true);
    const uint32_t quartersBefore = simRun().quartersClosed;
    const size_t allocations = allocationsSoFar();
    for (auto _ : state) {
        blinkMail();
        UpdateWindow(benchWindow);
        presentDirtyWindows();
    }
    reportAllocations(state, allocations);
    tearDownMainWindow(state, quartersBefore);
}
BENCHMARK(BM_MailSignBlink)->ArgName("sdl_scale")->Apply(presentedAtEveryScale)->Unit(benchmark::kMicrosecond)->Apply(fixedIterations);

}  // namespace
