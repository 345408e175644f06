// What a run needs to keep its own extra files apart from those of other copies of the program
// that share the data directory: an identity of its own, a lock that the kernel lets go of when
// the process ends however it ends, the names in a directory; and a step of work that a recorded
// run keeps as one answer, so a replay neither repeats it nor depends on how it was done.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Sixteen hexadecimal digits from the system's random source, new for every call.
std::string newRunIdentity();

enum class LockTaken { TAKEN, HELD_ELSEWHERE, FAILED };
// Takes the lock of the file at `path` (made when missing, private to the user) without waiting.
// Returns a handle (>= 0) when TAKEN; -1 with HELD_ELSEWHERE while another open file (another
// process, or another handle of this one) holds it; -1 with FAILED when it cannot be opened.
int takeFileLock(const std::string& path, LockTaken* taken);
// Lets the lock go and closes its handle; -1 is ignored.
void releaseFileLock(int handle);

// The names of the entries of a directory, without "." and ".."; empty when it cannot be read.
std::vector<std::string> directoryNames(const std::string& path);
// Removes an empty directory; true when it is gone afterwards.
bool removeEmptyDirectory(const std::string& path);

// The steps a recorded run keeps as one answer each.
enum class RunStep : uint8_t {
    AUTOSAVE = 1,  // an autosave written (1) or not (0), with the folder it went to
    RESUME_OFFER,  // the autosave a start offers, or none
    RESUME_ANSWER, // what the answer to the offer did to the files
    RUN_ENDED,     // the run's own resume mark cleared
    AUTOSAVE_LIST, // the autosaves there are, for a dialog that lists them
};
// Runs `work`, which fills `bytes` and returns a number. Recording, only the number and the bytes
// are kept, and what `work` asks the system on its way is no call of its own; replaying, `work`
// does not run and the recorded answer is given back.
int64_t runStep(RunStep step, std::vector<uint8_t>& bytes,
                const std::function<int64_t(std::vector<uint8_t>&)>& work);
