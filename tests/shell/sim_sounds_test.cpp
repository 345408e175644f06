// The sounds the simulation asks for, as the program's start-up installs its listener: each plays its wave.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "platform/headless_sound.h"
#include "sim/listener.h"
#include "tests/support/main_window.h"

namespace {

// Raises each listed sound through simListener() and checks the wave name that the headless sound
// log then holds. The layer and the log are cleared before each sound, so exactly one name may
// come back. The count is asserted before waves[0] is read, so a silent sound ends the test there.
TEST(SimSounds, EachSoundTheSimulationRaisesPlaysItsWave) {
    const struct {
        SimSound sound;
        const char* wave;
    } cases[] = {
        {SimSound::STRIKE, "strike.wav"},     {SimSound::FIRE_ALARM, "onfire.wav"}, {SimSound::TERRORIST, "terror.wav"},
        {SimSound::GUNFIRE, "lowuzi.wav"},    {SimSound::EXPLOSION, "explode.wav"}, {SimSound::GOTCHA, "gotcha.wav"},
        {SimSound::TAX_OFFICE, "irs.wav"},
    };
    for (const auto& c : cases) {
        headlessReset();
        headlessClearSoundLog();
        simListener().sound(c.sound);
        const std::vector<std::string> waves = testsupport::waveNames();
        ASSERT_EQ(waves.size(), 1u) << c.wave;
        EXPECT_NE(waves[0].find(c.wave), std::string::npos) << waves[0] << " instead of " << c.wave;
    }
}

}  // namespace
