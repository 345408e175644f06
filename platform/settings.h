// The display and sound settings the program remembers between runs: the scale, fullscreen and
// mute, kept in a small text file under the user's configuration directory.
#pragma once

#include <optional>
#include <string>

struct DisplaySettings {
    int scale = 0;  // 0: the largest that fits the display
    bool fullscreen = false;
    bool mute = false;
    bool hints = true;  // hover hints shown at rest
    bool operator==(const DisplaySettings&) const = default;
};

// The text of a settings file, one "name=value" a line; nullopt when any line is not one of
// "scale=N" (1 to 16), "fullscreen=0|1", "mute=0|1", "hints=0|1", or a blank line.
std::optional<DisplaySettings> parseSettings(const std::string& text);
std::string formatSettings(const DisplaySettings& settings);

// $XDG_CONFIG_HOME/quberon/settings, or ~/.config/quberon/settings; "" when neither is known.
std::string settingsPath();
// A missing, unreadable or damaged file gives the defaults.
DisplaySettings loadSettings(const std::string& path);
// Makes the directory when it is missing; false when the file cannot be written.
bool saveSettings(const std::string& path, const DisplaySettings& settings);
