// The sound tests' fixture: wave files written byte by byte, and the log read as short lines.
#include "sound_fixture.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/voice.h"

namespace soundtest {

namespace {

// Emits the lowest byte first, the order RIFF fields and 16-bit samples need, so 8000 (0x1F40) in
// two bytes becomes 40 1F.
void put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back((char)((value >> (8 * i)) & 0xFF));
}

}  // namespace

// Builds the whole file in memory, a 44-byte header followed by the samples. 1100 mono 8-bit
// frames give a data size of 1100, a RIFF size of 1136 and a file of 1144 bytes.
void writeWave(const std::filesystem::path& path, int rate, int channels, int bits, size_t frames,
               long dataBytes) {
    int frameBytes = channels * bits / 8;
    std::string data;
    for (size_t i = 0; i < frames; ++i) {
        // The level flips every 50 frames, so one full period is 100 frames: 110.25 Hz at a rate
        // of 11025.
        bool high = (i / 50) % 2 == 0;
        for (int c = 0; c < channels; ++c) {
            // 8-bit PCM is unsigned with silence at 128, so 200 and 56 lie 72 above and below it;
            // 16-bit samples are signed around zero.
            if (bits == 8) put(data, high ? 200 : 56, 1);
            else put(data, (uint32_t)(uint16_t)(int16_t)(high ? 8000 : -8000), 2);
        }
    }
    // Zero is a real override; only a negative value means the true size. The RIFF size below
    // follows the claim too, while the samples written stay the same.
    uint32_t claimed = dataBytes >= 0 ? (uint32_t)dataBytes : (uint32_t)data.size();
    std::string file = "RIFF";
    // The RIFF size leaves out its own first 8 bytes, hence 36 of the 44 header bytes.
    put(file, 36 + claimed, 4);
    file += "WAVEfmt ";
    put(file, 16, 4);
    put(file, 1, 2);
    put(file, (uint32_t)channels, 2);
    put(file, (uint32_t)rate, 4);
    put(file, (uint32_t)(rate * frameBytes), 4);
    put(file, (uint32_t)frameBytes, 2);
    put(file, (uint32_t)bits, 2);
    file += "data";
    put(file, claimed, 4);
    file += data;
    writeBytes(path, file);
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), (std::streamsize)bytes.size());
}

// A `from` at or past the end of the log yields an empty list.
std::vector<std::string> logLines(size_t from) {
    std::vector<std::string> lines;
    const auto& log = headlessSoundLog();
    for (size_t i = from; i < log.size(); ++i) {
        const SoundLogEntry& e = log[i];
        std::ostringstream s;
        bool voiceFailed = e.result < 0;
        switch (e.call) {
        case SoundCall::WAVE:
            s << "wave " << (e.name.empty() ? "-" : e.name) << " " << e.flags;
            if (!e.name.empty()) s << (e.result ? " ok" : " missing");
            // For a wave, zero means it was not found, already shown as "missing", so the
            // negative-result test for voice calls must not add " fail".
            voiceFailed = false;
            break;
        case SoundCall::OPEN: s << "open"; voiceFailed = e.result < 0; break;
        case SoundCall::CLOSE: s << "close"; break;
        case SoundCall::QUEUE_SIZE: s << "queue " << e.b; break;
        case SoundCall::ACCENT: s << "accent " << e.b << " " << e.c << " " << e.d << " " << e.flags; break;
        case SoundCall::NOTE: s << "note " << e.b << " " << e.c; break;
        case SoundCall::NOISE: s << "noise " << e.a << " " << e.b; break;
        case SoundCall::START: s << "start"; break;
        case SoundCall::STOP: s << "stop"; break;
        case SoundCall::WAIT: s << "wait " << e.a; break;
        }
        if (voiceFailed) s << " fail";
        lines.push_back(s.str());
    }
    return lines;
}

std::string join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += (out.empty() ? "" : ", ") + l;
    return out;
}

// The log is cleared last, so a test's lines begin with its own calls and not with the "open" made
// here.
void SoundTest::SetUp() {
    headlessReset();
    OpenSound();
    headlessClearSoundLog();
}

void SoundTest::TearDown() {
    CloseSound();
    setWaveDirectory("");
    // Empty unless the test called useEmptyWaveDirectory.
    if (!waveDir.empty()) std::filesystem::remove_all(waveDir);
}

void SoundTest::useEmptyWaveDirectory() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // A parameterized test has slashes in its name, which would otherwise turn into nested
    // directories.
    for (char& c : name)
        if (c == '/') c = '_';
    waveDir = std::filesystem::temp_directory_path() /
              ("quberon_sound_" + std::to_string(getpid()) + "_" + name);
    // Process ids get reused, so a directory left by an earlier run could still hold waves.
    std::filesystem::remove_all(waveDir);
    std::filesystem::create_directories(waveDir);
    setWaveDirectory(waveDir.string());
}

// Call useEmptyWaveDirectory first: with `waveDir` empty the copy would land in the current
// directory. A missing source throws and fails the test.
void SoundTest::copyBuiltWave(const std::string& name) {
    std::filesystem::copy_file(std::filesystem::path(QUBERON_BIN_DIR) / name, waveDir / name,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace soundtest
