// What the command line asks of the display and the sound before the program starts. Unset
// fields leave the remembered settings as they are.
#pragma once
#include <optional>

struct StartOptions {
    std::optional<bool> fullscreen;  // --fullscreen or --windowed
    std::optional<int> scale;        // --scale N
    bool mute = false;               // --mute
};

// The executable's main sets these before it selects the SDL backend, which reads them when it
// opens its window.
void setStartOptions(const StartOptions& options);
const StartOptions& startOptions();
