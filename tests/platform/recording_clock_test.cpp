// The clock in a recording: every reading a recorded run made comes back, in order, when the
// recording is replayed, whatever the step between readings (the short one-byte forms of the
// common steps and repeats, and the long forms beyond them). Recordings of the first format are
// still replayed.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/recording.h"
#include "platform/win16.h"
#include "tests/support/scratch_dir.h"

namespace {

// Steps of the clock between readings: repeats (0) in short and long runs, the heartbeat's
// 100 ms, the edges of the one-byte form, long waits and a clock that goes back.
std::vector<long> clockSteps() {
    std::vector<long> steps = {0, 1, 100, 0, 0, 127, 128, 99, 15000, -3, 0, 2000000};
    for (int i = 0; i < 63; ++i) steps.push_back(0);  // the most a short repeat holds
    steps.push_back(100);
    for (int i = 0; i < 64; ++i) steps.push_back(0);  // one more: the long form
    steps.push_back(101);
    for (int i = 0; i < 200; ++i) steps.push_back(0);
    return steps;
}

std::vector<DWORD> recordReadings(const std::string& path, const std::vector<long>& steps) {
    headlessReset();
    headlessSetClock(5000);
    EXPECT_TRUE(startRecording(path));
    std::vector<DWORD> seen;
    for (long step : steps) {
        headlessSetClock(DWORD(long(headlessNow()) + step));
        seen.push_back(GetTickCount());
    }
    stopRecording();
    return seen;
}

std::vector<DWORD> replayReadings(const std::string& path, size_t count) {
    headlessReset();
    std::string error;
    EXPECT_TRUE(startReplay(path, false, 1.0, &error)) << error;
    std::vector<DWORD> seen;
    for (size_t i = 0; i < count; ++i) seen.push_back(GetTickCount());
    stopReplay();
    return seen;
}

class RecordingClock : public ScratchDir {};

TEST_F(RecordingClock, EveryReadingComesBackInOrder) {
    std::string path = dir + "/clock.qrec";
    std::vector<long> steps = clockSteps();
    std::vector<DWORD> recorded = recordReadings(path, steps);
    ASSERT_EQ(recorded.size(), steps.size());
    EXPECT_EQ(replayReadings(path, recorded.size()), recorded);
}

TEST_F(RecordingClock, TheHeartbeatsReadingsTakeAByteEach) {
    std::string path = dir + "/ticks.qrec";
    std::vector<long> ticks;
    for (int i = 0; i < 1000; ++i) {
        ticks.push_back(100);  // a tick's step, then two more readings of the same moment
        ticks.push_back(0);
        ticks.push_back(0);
    }
    recordReadings(path, ticks);
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // A step and a repeat count, a byte each, per tick; the header and the end besides.
    EXPECT_LT(long(file.tellg()), 2 * 1000 + 64);
}

TEST_F(RecordingClock, ARecordingOfTheFirstFormatStillReplays) {
    std::string path = dir + "/first.qrec";
    // The first format: a step of +100 (NOW, zigzag 200 as a two-byte number), the same reading
    // twice more (NOW_REPEAT 2), a step of +1 (NOW, zigzag 2), the end.
    const unsigned char bytes[] = {'Q', 'U', 'B', 'R', 'E', 'C', '1', '\n', 1, 0xC8, 0x01, 2, 2, 1, 2, 10};
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    EXPECT_EQ(replayReadings(path, 4), (std::vector<DWORD>{100, 100, 100, 101}));
}

}  // namespace
