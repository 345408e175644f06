// The elevator ride that the paint plays after a change of floor, with its sounds: paced by the
// waves, or by the fallback notes when no wave can be played.
#include <filesystem>
#include <string>
#include <vector>

#include "life_fixture.h"
#include "view/floors.h"

namespace {

// The elevator ride of a change of floor: the elevator wave to its end, then nine step clicks;
// with waves the door steps follow without a pause, with the fallback notes each waits for its
// clicks.
class ElevatorRide : public LifeTest {
protected:
    void ride() {
        game.topFloor = 1;
        repaint();
        headlessClearSoundLog();
        changeFloor(1);
        UpdateWindow(window);
    }

    void TearDown() override {
        setWaveDirectory("");
        LifeTest::TearDown();
    }
};

TEST_F(ElevatorRide, WithWavesTheDoorStepsFollowTheElevatorSoundWithoutPause) {
    ride();
    EXPECT_EQ(mainView().elevatorRidePending, 0);
    std::vector<std::string> waves;
    std::vector<DWORD> clickTimes;
    DWORD elevatorEnd = 0;
    for (const SoundLogEntry& e : headlessSoundLog()) {
        if (e.call != SoundCall::WAVE || e.name.empty()) continue;
        waves.push_back(e.name);
        if (e.name == "click.wav") clickTimes.push_back(e.time);
        if (e.name == "elevator.wav") {
            EXPECT_EQ(e.flags & SND_ASYNC, 0u) << "the elevator sound holds the program";
            elevatorEnd = e.time;
        }
    }
    std::vector<std::string> expected = {"elevator.wav"};
    expected.insert(expected.end(), 9, "click.wav");
    EXPECT_EQ(waves, expected);
    ASSERT_EQ(clickTimes.size(), 9u);
    EXPECT_GT(clickTimes.front(), elevatorEnd) << "the first click comes after the elevator's end";
    EXPECT_EQ(clickTimes.back(), clickTimes.front()) << "the door steps take no time of their own";
}

TEST_F(ElevatorRide, WithTheFallbackNotesEachDoorStepWaitsForItsClicks) {
    std::filesystem::path empty = std::filesystem::temp_directory_path() / "quberon-life-no-waves";
    std::filesystem::create_directories(empty);
    setWaveDirectory(empty.string());
    ASSERT_EQ(OpenSound(), 1) << "the program opens the voice-note driver at start-up";
    ride();
    CloseSound();
    EXPECT_EQ(mainView().elevatorRidePending, 0);
    std::vector<DWORD> waits;
    for (const SoundLogEntry& e : headlessSoundLog())
        if (e.call == SoundCall::WAIT) waits.push_back(e.time);
    ASSERT_EQ(waits.size(), 9u) << "one wait for each step click";
    for (size_t i = 1; i < waits.size(); ++i) EXPECT_GT(waits[i], waits[i - 1]) << "step " << i;
}

}  // namespace
