// The display's cost of the smallest change the program makes: one blink of the mail sign, drawn,
// painted where the paint is asked for and presented through the SDL backend (SDL's offscreen
// video driver, so no display is needed) at scales 1 to 4. Goal: 0.1 ms a blink at every scale.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/internal/core.h"
#include "platform/win16.h"
#include "shell/globals.h"
#include "shell/mouse.h"
#include "shell/paint.h"
#include "sim/game_state.h"
#include "view/mail_sign.h"
#include "view/pictures.h"

namespace {

LRESULT paintingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        paintMainWindow(window);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

void dispatchAll() {
    MSG m;
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
}

void BM_MailSignBlinkPresented(benchmark::State& state) {
    headlessReset();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("QUBERON_SCALE", std::to_string(state.range(0)).c_str(), 1);
    if (!selectSdlBackend()) {
        state.SkipWithError("SDL's offscreen driver is not available");
        return;
    }
    WNDCLASS wc{};
    wc.lpfnWndProc = paintingProc;
    wc.lpszClassName = "BLINKBENCH";
    RegisterClass(&wc);
    initGameState();
    game.shippingCapacity = 0;
    game.orders = 10;  // the mail sign blinks
    mainWindow = CreateWindow("BLINKBENCH", "Quberon", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, 540, 365,
                              0, 0, 0, nullptr);
    appInstance = 0;
    setOfficeSlotRects();
    setFloorRects();
    loadPictures(appInstance);
    ShowWindow(mainWindow, SW_SHOW);
    UpdateWindow(mainWindow);
    dispatchAll();
    presentDirtyWindows();
    for (auto _ : state) {
        blinkMail();  // on: drawn at once; off: the sign's rectangle painted again
        dispatchAll();
        presentDirtyWindows();
    }
    freePictures();
    DestroyWindow(mainWindow);
    mainWindow = 0;
    unsetenv("QUBERON_SCALE");
    selectHeadlessBackend();
    headlessReset();
}
BENCHMARK(BM_MailSignBlinkPresented)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
