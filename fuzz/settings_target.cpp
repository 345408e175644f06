// Fuzz target of the settings file: any bytes as "settings" are read as the program reads them at
// start-up. They give the settings their text says, or the defaults without a word when the text
// is damaged or too long; what is read is written and read back the same.
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/settings.h"

namespace {

constexpr size_t MOST_SETTINGS_BYTES = 4095;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string directory = scratchDirectory() + "/config/quberon";
    static const std::string path = directory + "/settings";
    static const bool made = saveSettings(path, DisplaySettings{});
    require(made, "the settings directory can be made");
    writeFileBytes(path, data, size);

    std::string text(data, data + size);
    std::optional<DisplaySettings> parsed = parseSettings(text);
    DisplaySettings loaded = loadSettings(path);
    DisplaySettings expected = size <= MOST_SETTINGS_BYTES ? parsed.value_or(DisplaySettings{}) : DisplaySettings{};
    require(loaded == expected, "the file gives what its text says, or the defaults");
    require(loaded.scale >= 0 && loaded.scale <= 16, "a scale read is one the window can take");
    if (parsed) {
        std::optional<DisplaySettings> again = parseSettings(formatSettings(*parsed));
        require(again && *again == *parsed, "settings written read back the same");
    }
    require(saveSettings(path, loaded) && loadSettings(path) == loaded, "the settings read are saved and read back");
    return 0;
}

void writeSeeds(const std::string& corpus, const std::string& regressions) {
    auto text = [](const std::string& t) { return Bytes(t.begin(), t.end()); };
    writeSeed(corpus, "written", text(formatSettings(DisplaySettings{3, true, false})));
    writeSeed(corpus, "defaults", text(formatSettings(DisplaySettings{})));
    writeSeed(corpus, "windows-lines", text("scale=2\r\nfullscreen=0\r\n\r\nmute=1\r\n"));
    writeSeed(corpus, "damaged", text("scale=17\nfullscreen=yes\n"));
    writeSeed(corpus, "empty", {});
    // Just over the longest settings file read: the defaults, without reading further.
    std::string longest(MOST_SETTINGS_BYTES - 7, '\n');
    writeSeed(regressions, "longest-read", text("mute=1\n" + longest));
    writeSeed(regressions, "one-byte-too-long", text("mute=1\n" + longest + "\n"));
}
