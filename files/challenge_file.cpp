// The challenges' files. The results are text, one line a result with its fields split by tabs,
// read whole and only when every line is sound; the sidecar is a few bytes with the checksum of
// the save it belongs to and one of its own.
#include "files/challenge_file.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "files/file_bytes.h"
#include "files/saved_games.h"
#include "platform/checksum.h"
#include "platform/user_dirs.h"
#include "sim/game_state.h"
#include "platform/win16.h"

namespace {

// Converts challenge results and challenge sidecars to bytes and back, and moves both between
// memory and disk. Recording a result reads the whole list, appends to it and replaces the file;
// sorting and trimming happen during encoding. A sidecar is built from the challenge in
// challengeRun and tied to the exact bytes of the save, so those bytes must be final before it is
// written. Loading ends the current challenge first and starts another only when the checksums and
// the key hold. The autosave code uses the variants that report by return value and show no
// message.
constexpr char RESULTS_HEADER[] = "quberon-challenges 1";
constexpr char MAGIC[4] = {'Q', 'U', 'B', 'C'};
constexpr uint16_t SIDECAR_VERSION = 1;
constexpr size_t SIDECAR_HEADER = 12;  // magic, version, key length, checksum of the save
constexpr size_t SIDECAR_TRAILER = 4;
// One byte more than the longest sidecar written, since a key has at most CHALLENGE_KEY_SIZE - 1
// characters.
constexpr size_t SIDECAR_LARGEST = SIDECAR_HEADER + CHALLENGE_KEY_SIZE + SIDECAR_TRAILER;

// Keeps the damage message to one showing until forgetResultsDamageTold clears it.
bool damageTold = false;

// Fields split by tabs; the line holds exactly `count` of them.
bool splitFields(const std::string& line, std::string* fields, int count) {
    size_t at = 0;
    for (int i = 0; i < count; ++i) {
        size_t tab = line.find('\t', at);
        // A tab must follow every field but the last. With a count of 6, five tabs pass, while
        // four or six fail. Empty fields pass here and are left to the caller to judge.
        if ((tab == std::string::npos) != (i == count - 1)) return false;
        fields[i] = line.substr(at, tab == std::string::npos ? std::string::npos : tab - at);
        at = tab + 1;
    }
    return true;
}

bool readInteger(const std::string& text, long low, long high, long& out) {
    if (text.empty() || text.size() > 10) return false;
    long value = 0;
    for (size_t i = text[0] == '-' ? 1 : 0; i < text.size(); ++i) {
        if (!std::isdigit((unsigned char)text[i])) return false;
        value = value * 10 + (text[i] - '0');
    }
    if (text[0] == '-') {
        // A lone minus sign has no digits and would otherwise read as 0.
        if (text.size() == 1) return false;
        value = -value;
    }
    if (value < low || value > high) return false;
    out = value;
    return true;
}

bool readResult(const std::string& line, ChallengeResult& r) {
    std::string f[6];
    long year = 0, quarter = 0, value = 0;
    if (!splitFields(line, f, 6)) return false;
    // The key must be shorter than its array, so that the zeroed result keeps a terminator after
    // the copy; the company's length check does the same.
    if (f[0].empty() || f[0].size() >= sizeof r.key) return false;
    for (char c : f[0])
        if (c < 'a' || c > 'z') return false;
    if (f[1] != "won" && f[1] != "lost") return false;
    // The value in thousands of dollars, as whole numbers: the file never needs a decimal point.
    if (!readInteger(f[2], 1901, 9999, year) || !readInteger(f[3], 1, 4, quarter) ||
        !readInteger(f[4], -2000000000L, 2000000000L, value) || f[5].size() >= sizeof r.company)
        return false;
    // Taken as unsigned so that bytes from 0x80 up pass; as negative chars they would fall below
    // 0x20 and be refused.
    for (unsigned char c : f[5])
        if (c < 0x20 || c == 0x7F) return false;
    r = ChallengeResult{};
    std::memcpy(r.key, f[0].data(), f[0].size());
    r.won = f[1] == "won";
    r.year = int32_t(year);
    r.quarter = int16_t(quarter);
    r.value = float(double(value) * 1000.0);
    std::memcpy(r.company, f[5].data(), f[5].size());
    return true;
}

// The company's name as the file can hold it: no control characters, which would end its line.
std::string storedCompany(const ChallengeResult& r) {
    std::string name(r.company, strnlen(r.company, sizeof r.company));
    for (char& c : name)
        if ((unsigned char)c < 0x20 || c == 0x7F) c = ' ';
    return name;
}

// Rounds to the nearest thousand, halves away from zero: 1234567 becomes 1235 and reads back as
// 1235000, and -1500 becomes -2.
long thousands(float value) {
    double t = double(value) / 1000.0;
    // Only NaN differs from itself. It must go before the clamp, which would let it through to a
    // conversion to long that has no defined result.
    if (!(t == t)) return 0;
    t = std::clamp(t, -2000000000.0, 2000000000.0);
    return long(t < 0 ? t - 0.5 : t + 0.5);
}

// The best of each challenge first, at most RESULTS_KEPT_PER_CHALLENGE of each.
std::vector<ChallengeResult> keptResults(std::vector<ChallengeResult> results) {
    // Groups equal keys together, which the counting below relies on. The sort is stable, so of
    // two equally good results the one recorded earlier stays ahead and the later one is dropped
    // first at the limit.
    std::stable_sort(results.begin(), results.end(), [](const ChallengeResult& a, const ChallengeResult& b) {
        int byKey = std::strcmp(a.key, b.key);
        return byKey != 0 ? byKey < 0 : betterResult(a, b);
    });
    std::vector<ChallengeResult> kept;
    size_t ofKey = 0;
    for (size_t i = 0; i < results.size(); ++i) {
        // The zero-based place within the current key's group, starting again at 0 when the key
        // changes.
        ofKey = (i > 0 && std::strcmp(results[i].key, results[i - 1].key) == 0) ? ofKey + 1 : 0;
        if (ofKey < RESULTS_KEPT_PER_CHALLENGE) kept.push_back(results[i]);
    }
    return kept;
}

uint32_t saveChecksum(const uint8_t* saveBytes) { return crc32Of(saveBytes, SAVE_FILE_SIZE); }

}  // namespace

std::string challengeResultsPath() {
    std::string data = userDataDirectory();
    return data.empty() ? "" : data + "/challenges";
}

std::string encodeChallengeResults(const std::vector<ChallengeResult>& results) {
    std::string text = std::string(RESULTS_HEADER) + "\n";
    for (const ChallengeResult& r : keptResults(results)) {
        text += std::string(r.key, strnlen(r.key, sizeof r.key)) + '\t' + (r.won ? "won" : "lost") + '\t' +
                std::to_string(r.year) + '\t' + std::to_string(r.quarter) + '\t' +
                std::to_string(thousands(r.value)) + '\t' + storedCompany(r) + '\n';
    }
    return text;
}

bool decodeChallengeResults(const char* text, size_t size, std::vector<ChallengeResult>& out) {
    if (size > RESULTS_FILE_LARGEST) return false;
    std::string whole(text, size);
    // A text cut off in its last line is refused here. The final newline also guarantees that
    // every search in the loop finds an end.
    if (whole.empty() || whole.back() != '\n') return false;
    std::vector<ChallengeResult> read;
    size_t at = 0;
    bool first = true;
    while (at < whole.size()) {
        size_t end = whole.find('\n', at);
        std::string line = whole.substr(at, end - at);
        at = end + 1;
        if (first) {
            if (line != RESULTS_HEADER) return false;
            first = false;
            continue;
        }
        ChallengeResult r;
        if (!readResult(line, r)) return false;
        read.push_back(r);
    }
    // Reached only when all lines were sound, so a failure leaves the caller's list as it was. A
    // header alone gives an empty list.
    out = std::move(read);
    return true;
}

std::vector<ChallengeResult> readChallengeResults(HWND window) {
    std::vector<ChallengeResult> results;
    const std::string path = challengeResultsPath();
    if (path.empty()) return results;
    bool found = false;
    std::vector<uint8_t> bytes = readBounded(path, RESULTS_FILE_LARGEST, found);
    if (!found) return results;
    if (decodeChallengeResults(reinterpret_cast<const char*>(bytes.data()), bytes.size(), results))
        return results;
    results.clear();
    if (!damageTold) {
        damageTold = true;
        showFileError(window, "Damaged Challenge Results %s", path.c_str());
    }
    return results;
}

bool recordChallengeResult(HWND window, const ChallengeResult& result) {
    const std::string path = challengeResultsPath();
    if (path.empty()) return false;
    // A missing or damaged file comes back as an empty list, and the new result then starts the
    // list afresh.
    std::vector<ChallengeResult> results = readChallengeResults(window);
    results.push_back(result);
    const std::string text = encodeChallengeResults(results);
    const std::string directory = userDataDirectory();
    // The directory comes first, as it may not exist yet; if it cannot be made, no write is tried.
    if (makeDirectories(directory) && writeFileReplacing(path.c_str(), text.data(), text.size())) return true;
    showFileError(window, "Cannot Create File %s", path.c_str());
    return false;
}

void forgetResultsDamageTold() { damageTold = false; }

std::string challengeSidecarPath(const std::string& savePath) { return sidecarPathBeside(savePath, 'C'); }

// The key starts at byte 12 and the file's own checksum follows it, covering everything before. A
// five-letter key gives 12 + 5 + 4 = 21 bytes.
std::vector<uint8_t> encodeChallengeSidecar(const Challenge& challenge, const uint8_t* saveBytes) {
    const size_t keyLength = strnlen(challenge.key, CHALLENGE_KEY_SIZE - 1);
    std::vector<uint8_t> out(MAGIC, MAGIC + 4);
    put16(out, SIDECAR_VERSION);
    put16(out, uint16_t(keyLength));
    put32(out, saveChecksum(saveBytes));
    out.insert(out.end(), challenge.key, challenge.key + keyLength);
    put32(out, crc32Of(out.data(), out.size()));
    return out;
}

ChallengeReading decodeChallengeSidecar(const uint8_t* bytes, size_t size, const uint8_t* saveBytes,
                                        char key[CHALLENGE_KEY_SIZE]) {
    // The size is checked first because the fixed offsets and the trailer are read without further
    // bounds checks.
    if (size < SIDECAR_HEADER + SIDECAR_TRAILER || size > SIDECAR_LARGEST || std::memcmp(bytes, MAGIC, 4) != 0)
        return ChallengeReading::DAMAGED;
    const size_t keyLength = get16(bytes + 6);
    if (get16(bytes + 4) != SIDECAR_VERSION || keyLength == 0 || keyLength >= CHALLENGE_KEY_SIZE ||
        size != SIDECAR_HEADER + keyLength + SIDECAR_TRAILER ||
        get32(bytes + size - SIDECAR_TRAILER) != crc32Of(bytes, size - SIDECAR_TRAILER))
        return ChallengeReading::DAMAGED;
    // Tested after the file's own checksum, so OTHER_GAME means an intact sidecar written for
    // different save bytes. The key is filled in only for TAKEN.
    if (get32(bytes + 8) != saveChecksum(saveBytes)) return ChallengeReading::OTHER_GAME;
    std::memcpy(key, bytes + SIDECAR_HEADER, keyLength);
    key[keyLength] = 0;
    return ChallengeReading::TAKEN;
}

bool saveChallengeBeside(HWND window, const char* savePath, const uint8_t* saveBytes) {
    const std::string path = challengeSidecarPath(savePath);
    if (!challengeRun.active) {
        // Saving the open game over an older save must not leave that save's challenge beside it.
        removeFile(path);
        return true;
    }
    std::vector<uint8_t> bytes = encodeChallengeSidecar(challengeRun.challenge, saveBytes);
    if (writeFileReplacing(path.c_str(), bytes.data(), bytes.size())) return true;
    showFileError(window, "Cannot Create File %s", bareName(path));
    return false;
}

void loadChallengeBeside(HWND window, const char* savePath, const uint8_t* saveBytes) {
    // Done before anything can fail, so a missing, foreign or damaged sidecar leaves the open
    // game.
    endChallenge();
    const std::string path = challengeSidecarPath(savePath);
    bool found = false;
    std::vector<uint8_t> bytes = readBounded(path, SIDECAR_LARGEST, found);
    if (!found) return;
    char key[CHALLENGE_KEY_SIZE] = {};
    ChallengeReading reading = decodeChallengeSidecar(bytes.data(), bytes.size(), saveBytes, key);
    if (reading == ChallengeReading::OTHER_GAME) return;
    Challenge challenge;
    // An intact sidecar whose key matches no challenge gets the same message as a damaged one.
    if (reading == ChallengeReading::TAKEN && challengeAt(findChallenge(key), challenge)) {
        startChallenge(challenge);
        return;
    }
    showFileError(window, "Damaged Challenge File %s", bareName(path));
}

bool writeChallengeBesideQuietly(const std::string& savePath, const uint8_t* saveBytes) {
    const std::string path = challengeSidecarPath(savePath);
    // A sidecar that was already missing counts as success; false means the old one could not be
    // removed.
    if (!challengeRun.active) return removeFile(path) || fileModifiedTime(path) == FILE_MISSING;
    std::vector<uint8_t> bytes = encodeChallengeSidecar(challengeRun.challenge, saveBytes);
    return writeFileReplacing(path.c_str(), bytes.data(), bytes.size());
}

// Gives the raw bytes for the resume offer, or nothing when they are missing, damaged or for
// another save. Whether the key names a known challenge is decided later, in takeUpChallenge.
std::vector<uint8_t> challengeSidecarOf(const std::string& savePath, const uint8_t* saveBytes) {
    bool found = false;
    std::vector<uint8_t> bytes = readBounded(challengeSidecarPath(savePath), SIDECAR_LARGEST, found);
    char key[CHALLENGE_KEY_SIZE] = {};
    if (!found || decodeChallengeSidecar(bytes.data(), bytes.size(), saveBytes, key) != ChallengeReading::TAKEN)
        return {};
    return bytes;
}

bool takeUpChallenge(const char* key) {
    // Ends the running challenge even when the key is empty or unknown, so a resumed open game
    // does not inherit it.
    endChallenge();
    Challenge challenge;
    if (key == nullptr || key[0] == 0 || !challengeAt(findChallenge(key), challenge)) return false;
    startChallenge(challenge);
    return true;
}
