// What the challenges keep on disk: the results of ended challenges in a small file of the user's
// data directory, and the challenge a saved game plays in a sidecar beside it ("NAME.QUB" keeps it
// in "NAME.QUC"), so the save itself keeps its 3640 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"
#include "sim/challenge.h"

// The results file: "<data directory>/challenges", or "" when the user has no data directory.
std::string challengeResultsPath();
// The file's text: a first line naming it, then one line a result. At most this many results of
// each challenge are kept, the best ones.
constexpr size_t RESULTS_KEPT_PER_CHALLENGE = 20;
constexpr size_t RESULTS_FILE_LARGEST = 64 * 1024;
std::string encodeChallengeResults(const std::vector<ChallengeResult>& results);
// False for text that is not a whole results file; `out` is filled only on success.
bool decodeChallengeResults(const char* text, size_t size, std::vector<ChallengeResult>& out);
// The results kept: none when there is no file; a damaged one is named in one message (once a
// run) and read as none.
std::vector<ChallengeResult> readChallengeResults(HWND window);
// Adds `result` to the file the safe way, keeping the best of each challenge. A failure is told
// in one message and the file stays as it was. Returns whether it was written.
bool recordChallengeResult(HWND window, const ChallengeResult& result);
// A new run names a damaged results file again.
void forgetResultsDamageTold();

// The sidecar's path: a final ".QUB" (in any case) becomes ".QUC", any other name gets ".QUC".
std::string challengeSidecarPath(const std::string& savePath);
std::vector<uint8_t> encodeChallengeSidecar(const Challenge& challenge, const uint8_t* saveBytes);
enum class ChallengeReading { TAKEN, OTHER_GAME, DAMAGED };
// `key` is filled only when the bytes are whole and belong to the save.
ChallengeReading decodeChallengeSidecar(const uint8_t* bytes, size_t size, const uint8_t* saveBytes,
                                        char key[CHALLENGE_KEY_SIZE]);
// After a save was written: the running challenge goes beside it; with none, a sidecar left from
// an earlier save of that name goes. A failure is told and leaves the save as it is.
bool saveChallengeBeside(HWND window, const char* savePath, const uint8_t* saveBytes);
// After a save was loaded: the company plays the challenge of its sidecar, or the open game when
// there is none or it belongs to another game; a damaged one is named in one message.
void loadChallengeBeside(HWND window, const char* savePath, const uint8_t* saveBytes);

// The autosaves keep the running challenge too, in the same sidecar beside each slot, written and
// read without a message (an autosave's failures are the autosave's own).
// Writes the running challenge beside `savePath`, or takes away a sidecar of an earlier game there
// when none runs; returns whether the sidecar now says what runs.
bool writeChallengeBesideQuietly(const std::string& savePath, const uint8_t* saveBytes);
// The bytes of the sidecar beside `savePath` when they are whole and belong to the save; else none.
std::vector<uint8_t> challengeSidecarOf(const std::string& savePath, const uint8_t* saveBytes);
// The company plays the challenge with this key, else (none, or one there is not) the open game;
// returns whether a challenge was taken up.
bool takeUpChallenge(const char* key);
