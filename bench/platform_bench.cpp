// Speed of the platform layer's drawing: a full 530 x 300 picture copied into a window with a few
// inversions (the main window's paint does this), a full-window paint through BeginPaint, and
// text.
#include <benchmark/benchmark.h>

#include <string>

#include <cstdio>

#include "bench/bench_support.h"
#include "platform/headless.h"
#include "platform/internal/core.h"
#include "platform/win16.h"

namespace {

HWND window = 0;
HBITMAP picture = 0;

LRESULT benchProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        HDC mem = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(mem, picture);
        BitBlt(dc, 1, 20, 530, 300, mem, 0, 0, SRCCOPY);
        RECT tool{2, 61, 41, 100}, gaugeA{15, 100, 20, 257}, gaugeB{23, 120, 28, 257};
        InvertRect(dc, &tool);
        InvertRect(dc, &gaugeA);
        InvertRect(dc, &gaugeB);
        SetBkMode(dc, TRANSPARENT);
        TextOut(dc, 46, 23, "1901", 4);
        SelectObject(mem, old);
        DeleteDC(mem);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void setUp() {
    headlessReset();
    WNDCLASS wc{};
    wc.lpfnWndProc = benchProc;
    wc.lpszClassName = "BENCH";
    RegisterClass(&wc);
    window = CreateWindow("BENCH", "bench", WS_OVERLAPPEDWINDOW, 0, 0, 540, 365, 0, 0, 0, nullptr);
    setNonClientTop(window, 20);
    ShowWindow(window, SW_SHOW);
    HDC dc = GetDC(window);
    picture = CreateCompatibleBitmap(dc, 530, 300);
    HDC mem = CreateCompatibleDC(dc);
    SelectObject(mem, picture);
    for (int i = 0; i < 16; ++i) {
        RECT band{0, (int16_t)(i * 19), 530, (int16_t)(i * 19 + 19)};
        HBRUSH b = CreateSolidBrush(RGB(i * 16, 255 - i * 16, i * 8));
        FillRect(mem, &band, b);
        DeleteObject(b);
    }
    DeleteDC(mem);
    ReleaseDC(window, dc);
    UpdateWindow(window);
}

void BM_BlitPictureAndInvert(benchmark::State& state) {
    setUp();
    HDC dc = GetDC(window);
    HDC mem = CreateCompatibleDC(dc);
    SelectObject(mem, picture);
    RECT tool{2, 61, 41, 100}, gaugeA{15, 100, 20, 257}, gaugeB{23, 120, 28, 257};
    for (auto _ : state) {
        BitBlt(dc, 1, 20, 530, 300, mem, 0, 0, SRCCOPY);
        InvertRect(dc, &tool);
        InvertRect(dc, &gaugeA);
        InvertRect(dc, &gaugeB);
    }
    DeleteDC(mem);
    ReleaseDC(window, dc);
}
BENCHMARK(BM_BlitPictureAndInvert)->Unit(benchmark::kMicrosecond)->Apply(fixedIterations);

// What one WM_PAINT of the whole client area costs: invalidate, dispatch, BeginPaint's clip.
void BM_FullWindowPaint(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
    }
}
BENCHMARK(BM_FullWindowPaint)->Unit(benchmark::kMicrosecond)->Apply(fixedIterations);

// The building clipped by a polygon region less a band, as the main window paints it.
void BM_PolygonClippedBlit(benchmark::State& state) {
    setUp();
    HDC dc = GetDC(window);
    HDC mem = CreateCompatibleDC(dc);
    SelectObject(mem, picture);
    const POINT outline[] = {{365, 44}, {486, 44}, {495, 53}, {495, 321}, {365, 321}};
    for (auto _ : state) {
        HRGN building = CreatePolygonRgn(outline, 5, ALTERNATE);
        HRGN band = CreateRectRgn(0, 320, 530, 600);
        CombineRgn(building, building, band, RGN_DIFF);
        SelectClipRgn(dc, building);
        BitBlt(dc, 365, 44, 130, 278, mem, 0, 0, SRCCOPY);
        SelectClipRgn(dc, 0);
        DeleteObject(building);
        DeleteObject(band);
    }
    DeleteDC(mem);
    ReleaseDC(window, dc);
}
BENCHMARK(BM_PolygonClippedBlit)->Unit(benchmark::kMicrosecond)->Apply(fixedIterations);

void BM_TextLine(benchmark::State& state) {
    setUp();
    HDC dc = GetDC(window);
    SetBkMode(dc, OPAQUE);
    const char* line = "QUBR 12 1/2  ACME 7 3/4  BIGC 101  ZYX 3  MONO 55 1/8  TOWR 19";
    for (auto _ : state) TextOut(dc, 40, 3, line, 62);
    ReleaseDC(window, dc);
}
BENCHMARK(BM_TextLine)->Unit(benchmark::kMicrosecond)->Apply(fixedIterations);

// A line that changes every time (the ticker as it scrolls): rendered afresh each call.
void BM_TextLineChanging(benchmark::State& state) {
    setUp();
    HDC dc = GetDC(window);
    SetBkMode(dc, OPAQUE);
    char line[80];
    unsigned n = 0;
    for (auto _ : state) {
        int len = snprintf(line, sizeof line, "QUBR %u 1/2  ACME 7 3/4  BIGC 101  ZYX 3  MONO %u", n, n * 7);
        ++n;
        TextOut(dc, 40, 3, line, len);
    }
    ReleaseDC(window, dc);
}
BENCHMARK(BM_TextLineChanging)->Unit(benchmark::kMicrosecond)->Apply(fixedIterations);

// The ticker's line as it scrolls: 120 characters, one dropped from the front each time and new
// quotes appended, so no line is ever the same twice; measured and drawn as the ticker does on
// every heartbeat of a public company.
void BM_TickerLineScrolling(benchmark::State& state) {
    setUp();
    HDC dc = GetDC(window);
    SetBkMode(dc, OPAQUE);
    std::string tape;
    unsigned quote = 0;
    for (auto _ : state) {
        while (tape.size() < 121) {
            tape += "QB" + std::to_string(quote % 97) + " " + std::to_string(quote) + " 1/2   ";
            ++quote;
        }
        tape.erase(0, 1);
        benchmark::DoNotOptimize(GetTextExtent(dc, tape.c_str(), 120));
        TextOut(dc, 0, 3, tape.c_str(), 120);
    }
    ReleaseDC(window, dc);
}
BENCHMARK(BM_TickerLineScrolling)->Unit(benchmark::kMicrosecond)->Apply(fixedIterations);

// The cost of presenting nothing new: what the message loop pays when it goes idle.
void BM_IdleMessageCheck(benchmark::State& state) {
    setUp();
    MSG m;
    for (auto _ : state) benchmark::DoNotOptimize(PeekMessage(&m, 0, 0, 0, PM_NOREMOVE));
}
BENCHMARK(BM_IdleMessageCheck)->Unit(benchmark::kMicrosecond)->Apply(fixedIterations);

}  // namespace
