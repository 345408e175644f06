// Pointer motion in a recording. A pointer that moves all the time reaches the program when it
// reads its messages at its own pace (its timer), not at the pointer's, so a recording grows by a
// few bytes a tick however the mouse moves; a held button still gets every move. Played back, the
// program sees the very same moves at the same moments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/recording.h"
#include "platform/win16.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/windows.h"

namespace {

struct Move {
    int x, y;
    DWORD time;
    bool operator==(const Move&) const = default;
};
std::vector<Move> movesSeen;

LRESULT motionProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEMOVE)
        movesSeen.push_back({(int16_t)LOWORD(lParam), (int16_t)HIWORD(lParam), GetMessageTime()});
    return DefWindowProc(hwnd, message, wParam, lParam);
}

constexpr DWORD TICK_MS = 100;  // the program's heartbeat
constexpr DWORD RUN_MS = 3000;

// The program: a window with a heartbeat, its messages read for RUN_MS. Recorded and replayed,
// the same code makes the same calls.
void runProgram() {
    testsupport::registerTestClass("MOTIONTEST", motionProc, GetStockObject(WHITE_BRUSH));
    HWND window = CreateWindow("MOTIONTEST", "motion", WS_POPUP | WS_VISIBLE, 0, 0, 320, 200, 0, 0, 0, nullptr);
    SetTimer(window, 1, TICK_MS, nullptr);
    const DWORD end = GetTickCount() + RUN_MS;
    MSG m;
    while (int32_t(GetTickCount() - end) < 0 && GetMessage(&m, 0, 0, 0)) {
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
    DestroyWindow(window);
}

// The pointer's path: a move every 10 ms for `count` moves, optionally with the button held.
struct Script {
    int count;
    bool buttonHeld;
};
Move scriptedPoint(int i) { return {20 + (i * 7) % 260, 30 + (i * 3) % 150, 0}; }

void playScript(const Script& script) {
    if (script.buttonHeld) headlessMouseDown("motion", 10, 10, 5);
    for (int i = 0; i < script.count; ++i) headlessMouseMove("motion", scriptedPoint(i).x, scriptedPoint(i).y, 10);
    if (script.buttonHeld) headlessMouseUp("motion", scriptedPoint(script.count - 1).x, scriptedPoint(script.count - 1).y, 5);
}

class RecordingMotion : public ScratchDir {
protected:
    // Records the program with `script` into `path`; the moves it saw.
    std::vector<Move> record(const std::string& path, const Script& script) {
        headlessReset();
        movesSeen.clear();
        EXPECT_TRUE(startRecording(path));
        playScript(script);
        runProgram();
        stopRecording();
        return movesSeen;
    }
    std::vector<Move> replay(const std::string& path) {
        headlessReset();
        movesSeen.clear();
        std::string error;
        EXPECT_TRUE(startReplay(path, false, 1.0, &error)) << error;
        runProgram();
        EXPECT_EQ(replayRemainder(), ReplayRemainder::END);
        stopReplay();
        return movesSeen;
    }
};

TEST_F(RecordingMotion, APointerAlwaysMovingReachesTheProgramOnceATick) {
    const Script script{250, false};  // 2.5 s of motion, ten moves a tick
    std::vector<Move> seen = record(dir + "/motion.qrec", script);
    ASSERT_FALSE(seen.empty());
    EXPECT_LE(seen.size(), RUN_MS / TICK_MS + 2);
    EXPECT_GE(seen.size(), 2000 / TICK_MS);  // and still every tick while it moves
    // Where the pointer came to rest is what the program saw last.
    Move last = scriptedPoint(script.count - 1);
    EXPECT_EQ(seen.back().x, last.x);
    EXPECT_EQ(seen.back().y, last.y);
    EXPECT_EQ(replay(dir + "/motion.qrec"), seen);

    // A move costs a few bytes beyond the same run with the pointer still.
    record(dir + "/still.qrec", Script{0, false});
    long grown = long(readBytes(dir + "/motion.qrec").size()) - long(readBytes(dir + "/still.qrec").size());
    EXPECT_LE(grown, long(seen.size()) * 8) << seen.size() << " moves";
}

TEST_F(RecordingMotion, AHeldButtonGetsEveryMoveAndReplaysThem) {
    const Script script{40, true};
    std::vector<Move> seen = record(dir + "/drag.qrec", script);
    EXPECT_GE(seen.size(), size_t(script.count));
    EXPECT_EQ(replay(dir + "/drag.qrec"), seen);
}

// A recording of the third version (each input with its whole moment, a move as its whole
// position): a drag, motion and a key, made by the program above. It still replays, the program
// seeing the moves it saw then.
TEST_F(RecordingMotion, ARecordingOfTheThirdVersionStillReplays) {
    const std::vector<Move> seenThen = {{10, 10, 5},    {20, 30, 15},   {27, 33, 25},   {34, 36, 35},  {41, 39, 45},
                                        {48, 42, 55},   {55, 45, 65},   {69, 51, 100},  {104, 66, 150}, {139, 81, 200},
                                        {174, 96, 250}, {209, 111, 300}, {244, 126, 350}, {279, 141, 400}, {33, 147, 410}};
    EXPECT_EQ(replay(std::string(QUBERON_SOURCE_DIR) + "/tests/platform/recordings/third_version.qrec"), seenThen);
}

}  // namespace
