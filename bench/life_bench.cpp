// Speed of the building's life in one heartbeat tick: the mail sign, one floor of tower windows,
// one office's people and parcels, and the ticker of a public company, on an eighteen-floor tower
// with every office of the current floor taken.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/bench_support.h"
#include "platform/headless.h"
#include "platform/win16.h"
#include "shell/globals.h"
#include "shell/mouse.h"
#include "sim/game_state.h"
#include "sim/random.h"
#include "tests/support/main_window.h"
#include "view/mail_sign.h"
#include "view/office_life.h"
#include "view/pictures.h"
#include "view/ticker.h"
#include "view/window_scenes.h"

namespace {

HWND lifeWindow = 0;

void setUpLife() {
    headlessReset();
    initGameState();
    seedRandom(1);
    lifeWindow = testsupport::openMainWindow("LIFEBENCH", DefWindowProc, 365, false);
    game.topFloor = 17;
    for (int slot = 0; slot < 16; ++slot) {
        game.offices[0][slot].furnishing = 1;
        game.offices[0][slot].kind = int16_t(slot % 4);
    }
    game.isPublic = 1;
    game.sharePrice = 20;
    std::strcpy(game.stockSymbol, "QUB");
    game.shippingCapacity = 0;
    game.orders = 10;  // the mail sign blinks
    sceneLife().windowScenesSeeded = 1;
    for (auto& floor : sceneLife().windowScenes)
        for (WindowScene& w : floor) w = {1, 5};  // every window plays a frame
}

void tearDownLife() { testsupport::closeMainWindow(lifeWindow); }

void BM_LifeOfOneTick(benchmark::State& state) {
    setUpLife();
    for (auto _ : state) {
        blinkMail();
        animateWindows();
        animateOfficePeople();
        advanceTicker();
        ValidateRect(lifeWindow, nullptr);
        for (WindowScene& w : sceneLife().windowScenes[sceneLife().windowFloor]) w.time = 5;
    }
    tearDownLife();
}
BENCHMARK(BM_LifeOfOneTick)->Unit(benchmark::kMicrosecond)->Apply(fixedIterations);

void BM_TickerOnly(benchmark::State& state) {
    setUpLife();
    for (auto _ : state) advanceTicker();
    tearDownLife();
}
BENCHMARK(BM_TickerOnly)->Unit(benchmark::kMicrosecond)->Apply(fixedIterations);

}  // namespace
