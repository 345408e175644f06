// Recording and replay of a run. The recording sits between the core and its backend: every clock
// reading, every backend call that may bring input, the input itself and the outside world's
// answers go into one stream of small records, and the record at each quarter end as a difference
// from the one before. The player is a backend of its own that gives all of it back in order;
// whatever the program asks that the stream does not hold next means the run took another path.
#include "platform/recording.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/checksum.h"

#include "platform/file_io.h"
#include "platform/file_io_internal.h"
#include "platform/internal/core_state.h"
#include "platform/internal/draw.h"
#include "platform/internal/input_hook.h"
#include "platform/internal/outside.h"
#include "platform/kernel.h"
#include "platform/menu_internal.h"

namespace {

// The fourth version gives each input the moment it came as a reading of the clock in the stream
// (mostly one byte, where the third wrote the whole reading), a pointer move as its step from the
// last one, and a poll that brought nothing a byte shared with the clock's readings after it. The
// third version carries a sequence number in its header (the ring of recordings is ordered by it)
// and its stream in chunks, each with a checksum, so damage is told apart from a run that took
// another path; the fourth keeps both. The second version writes the clock's common steps in one
// byte; it and the first are still read (as one stream without chunks).
constexpr char MAGIC[] = "QUBREC4\n";
constexpr char MAGIC_THIRD[] = "QUBREC3\n";
constexpr char MAGIC_SECOND[] = "QUBREC2\n";
constexpr char MAGIC_FIRST[] = "QUBREC1\n";
constexpr size_t MAGIC_SIZE = sizeof MAGIC - 1;
constexpr size_t HEADER_SIZE = MAGIC_SIZE + 8 + 4;  // magic, sequence number, checksum of both
constexpr size_t CHUNK_HEAD = 8;                    // the payload's length and checksum
constexpr size_t LARGEST_CHUNK = 16 * 1024 * 1024;
constexpr size_t FLUSH_SIZE = 64 * 1024;
// A run of many hundred hours; a recording stops growing here, and a larger file is none.
constexpr size_t MOST_RECORDING = size_t(256) << 20;

void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
uint32_t get32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint64_t get64(const uint8_t* p) { return uint64_t(get32(p)) | uint64_t(get32(p + 4)) << 32; }

enum Tag : uint8_t {
    NOW = 1,         // zigzag difference from the last reading
    NOW_REPEAT = 2,  // the last reading again, a count of times
    POLL = 3,
    WAIT = 4,
    HOLD = 5,        // milliseconds
    INPUT = 6,       // kind, window index, four numbers
    OUTSIDE = 7,     // call, value, bytes
    CHECKPOINT = 8,  // size, then the record as a difference from the last one
    SCREEN = 9,      // a screen size the backend reported (earlier builds; passed over now)
    END = 10,        // the run ended in order
    MOVE = 11,       // a pointer move to the window of the last one: its step from it, then its reading
};
// A heartbeat tick reads the clock a few times: one step of about 100 ms and some repeats.
// Those two are the bulk of a recording, so their small values share the tag's byte.
constexpr uint8_t SHORT_REPEAT = 0x40;  // 0x41..0x7F: the last reading again, 1 to 63 times
constexpr uint8_t SHORT_NOW = 0x80;     // 0x81..0xFF: a reading 1 to 127 ms after the last
constexpr uint64_t SHORT_REPEAT_MOST = 0x3F;
constexpr int64_t SHORT_NOW_MOST = 0x7F;
// From the fourth version, a poll that brought nothing and the readings of the same moment after
// it (the program's heartbeat, mostly) share a byte too: 0x11..0x3F, 1 to 47 readings.
constexpr uint8_t POLL_REPEATS = 0x10;
constexpr uint64_t POLL_REPEATS_MOST = 0x2F;
bool isPollRepeats(uint8_t b) { return b > POLL_REPEATS && b <= POLL_REPEATS + POLL_REPEATS_MOST; }

uint64_t zigzag(int64_t v) { return (uint64_t(v) << 1) ^ uint64_t(v >> 63); }
int64_t unzigzag(uint64_t v) { return int64_t(v >> 1) ^ -int64_t(v & 1); }

// Where the last pointer move went: a move to the same window is written as its step from there.
struct LastMove {
    int top = -2;  // no move yet
    int x = 0, y = 0;
};

// ---- Writing.

struct Writer {
    FILE* file = nullptr;
    std::vector<uint8_t> buffer;
    size_t flushed = 0;
    size_t fileSize = 0;   // the bytes of whole chunks on disk
    bool failed = false;   // a write failed: the recording ended there
    DWORD lastNow = 0;
    uint64_t repeats = 0;
    size_t pollAt = SIZE_MAX;  // where a poll stands in `buffer` while nothing has followed it
    std::vector<uint8_t> lastCheckpoint;

    void byte(uint8_t b) { buffer.push_back(b); }
    void number(uint64_t v) {
        do {
            uint8_t b = v & 0x7F;
            v >>= 7;
            byte(uint8_t(b | (v ? 0x80 : 0)));
        } while (v);
    }
    void signedNumber(int64_t v) { number(zigzag(v)); }
    void endRepeats() {
        if (repeats == 0) return;
        if (repeats <= POLL_REPEATS_MOST && pollAt != SIZE_MAX && pollAt + 1 == buffer.size()) {
            buffer[pollAt] = uint8_t(POLL_REPEATS + repeats);
        } else if (repeats <= SHORT_REPEAT_MOST) {
            byte(uint8_t(SHORT_REPEAT | repeats));
        } else {
            byte(NOW_REPEAT);
            number(repeats);
        }
        repeats = 0;
    }
    void tag(Tag t) {
        endRepeats();
        byte(t);
        pollAt = t == POLL ? buffer.size() - 1 : SIZE_MAX;
    }
    void now(DWORD value) {
        if (value == lastNow) {
            ++repeats;
            return;
        }
        int64_t step = int32_t(value - lastNow);
        lastNow = value;
        if (step > 0 && step <= SHORT_NOW_MOST) {
            endRepeats();
            byte(uint8_t(SHORT_NOW | step));
            return;
        }
        tag(NOW);
        signedNumber(step);
    }
    // Writes `size` bytes whole or ends the recording: a part written is cut off again, so the
    // file ends with its last whole chunk, and nothing more is written after a gap.
    bool put(const uint8_t* data, size_t size) {
        if (failed || !file) return false;
        ignoreFileSizeSignal();  // past the file-size limit the write fails instead
        bool whole = std::fwrite(data, 1, size, file) == size && std::fflush(file) == 0;
        if (whole) {
            fileSize += size;
            return true;
        }
        failed = true;
        std::clearerr(file);
        if (ftruncate(fileno(file), off_t(fileSize)) != 0) {
            // Nothing more to do: the reader stops at the part of a chunk as at a cut.
        }
        return false;
    }
    void flush() {
        endRepeats();
        if (!buffer.empty() && !failed) {
            if (fileSize + CHUNK_HEAD + buffer.size() > MOST_RECORDING) {
                failed = true;  // the largest recording a replay reads: it ends here
                buffer.clear();
                return;
            }
            std::vector<uint8_t> chunk(CHUNK_HEAD + buffer.size());
            put32(chunk.data(), uint32_t(buffer.size()));
            put32(chunk.data() + 4, crc32Of(buffer.data(), buffer.size()));
            std::copy(buffer.begin(), buffer.end(), chunk.begin() + CHUNK_HEAD);
            if (put(chunk.data(), chunk.size())) flushed += buffer.size();
        }
        buffer.clear();
        pollAt = SIZE_MAX;
    }
    void maybeFlush() {
        if (buffer.size() >= FLUSH_SIZE) flush();
    }
    // An input the backend delivered at `time` to the top-level window `top` (its index). The
    // reading comes last, so that it is one more reading of the clock in the stream: the program's
    // own readings at that moment then cost a repeat.
    void input(InputKind kind, DWORD time, int top, const int (&numbers)[4]) {
        if (kind == InputKind::MOVE && top == lastMove.top) {
            tag(MOVE);
            signedNumber(int64_t(numbers[0]) - lastMove.x);
            signedNumber(int64_t(numbers[1]) - lastMove.y);
        } else {
            tag(INPUT);
            byte(uint8_t(kind));
            signedNumber(top);
            for (int v : numbers) signedNumber(v);
        }
        if (kind == InputKind::MOVE) lastMove = {top, numbers[0], numbers[1]};
        now(time);
    }
    LastMove lastMove;
};

// A record as runs of unchanged bytes and the changed bytes between them.
void writeDifference(Writer& w, const uint8_t* record, size_t size) {
    std::vector<uint8_t>& last = w.lastCheckpoint;
    last.resize(size, 0);
    w.tag(CHECKPOINT);
    w.number(size);
    size_t i = 0;
    while (i < size) {
        size_t same = 0;
        while (i + same < size && record[i + same] == last[i + same]) ++same;
        size_t changed = 0;
        while (i + same + changed < size && record[i + same + changed] != last[i + same + changed])
            ++changed;
        w.number(same);
        w.number(changed);
        for (size_t k = 0; k < changed; ++k) w.byte(record[i + same + k]);
        i += same + changed;
    }
    last.assign(record, record + size);
}

// ---- Reading.

struct Reader {
    std::vector<uint8_t> bytes;  // the stream, its chunks put together
    bool legacy = false;         // a recording of the first or second version
    bool readingAfterInput = true;  // an input's moment is a reading after it (the fourth version)
    LastMove lastMove;              // where the last pointer move went
    size_t at = 0;
    DWORD lastNow = 0;
    uint64_t repeats = 0;
    size_t events = 0;
    std::vector<uint8_t> lastCheckpoint;
    size_t mostEvents = SIZE_MAX;  // a bound a test sets on how long a replay may run

    bool atEnd() const { return repeats == 0 && at >= bytes.size(); }
    [[noreturn]] void ended() {
        ReplayEnded e(at >= bytes.size() ? "replay: the recording ends early"
                                         : "replay: the recording ended in order");
        e.endedEarly = at >= bytes.size();
        throw e;
    }
    [[noreturn]] void diverged(const char* asked) {
        static const char* const HELD[] = {"?",     "the clock", "the clock", "input",
                                           "a wait", "a hold",    "input",     "an outside answer",
                                           "a quarter's end", "the screen size", "the end", "input"};
        uint8_t next = at < bytes.size() ? bytes[at] : 0;
        char text[200];
        std::snprintf(text, sizeof text,
                      "replay: the program took another path at event %zu (it asked for %s, the "
                      "recording holds %s)",
                      events, asked,
                      repeats || next > SHORT_REPEAT ? "the clock"
                      : isPollRepeats(next)          ? "input"
                      : next <= MOVE                 ? HELD[next]
                                                     : "?");
        ReplayEnded e(text);
        e.diverged = true;
        throw e;
    }
    // A recorded answer that no call of the program could have had: the run took another path.
    [[noreturn]] void impossible(const char* held) {
        char text[200];
        std::snprintf(text, sizeof text, "replay: the program took another path at event %zu (the recording holds %s)",
                      events, held);
        ReplayEnded e(text);
        e.diverged = true;
        throw e;
    }
    uint8_t byte() {
        if (at >= bytes.size()) ended();
        return bytes[at++];
    }
    uint64_t number() {
        uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            uint8_t b = byte();
            v |= uint64_t(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        diverged("a number");
    }
    int64_t signedNumber() { return unzigzag(number()); }
    uint8_t peek() {
        if (at >= bytes.size()) ended();
        return bytes[at];
    }
    // Earlier builds asked the backend for the screen's size; the screen is the core's own now,
    // so those records are passed over.
    void skipScreenSizes() {
        while (repeats == 0 && at < bytes.size() && bytes[at] == SCREEN) {
            ++at;
            number();
        }
    }
    void count() {
        if (++events > mostEvents) {
            repeats = 0;
            at = bytes.size();
            ended();
        }
    }
    // Takes the next record, which must be `wanted`.
    void expect(Tag wanted, const char* asked) {
        count();
        skipScreenSizes();
        if (repeats > 0 || atEnd()) {
            if (atEnd()) ended();
            diverged(asked);
        }
        uint8_t t = peek();
        if (t == END) ended();
        if (wanted == POLL && readingAfterInput && isPollRepeats(t)) {
            ++at;
            repeats = t - POLL_REPEATS;  // nothing came, and the clock reads the same moment
            return;
        }
        if (t != wanted) diverged(asked);
        ++at;
    }
    DWORD now() {
        count();
        skipScreenSizes();
        if (repeats > 0) {
            --repeats;
            return lastNow;
        }
        uint8_t t = peek();
        if (t == END) ended();
        if (t == NOW_REPEAT || (t > SHORT_REPEAT && t < SHORT_NOW)) {
            ++at;
            repeats = t == NOW_REPEAT ? number() : t & SHORT_REPEAT_MOST;
            if (repeats == 0) diverged("the clock");
            --repeats;
            return lastNow;
        }
        if (t > SHORT_NOW) {
            ++at;
            lastNow += DWORD(t & SHORT_NOW_MOST);
            return lastNow;
        }
        if (t != NOW) diverged("the clock");
        ++at;
        lastNow = DWORD(uint64_t(lastNow) + uint64_t(signedNumber()));  // modulo 2^32, as the clock runs
        return lastNow;
    }
};

// ---- The shared state of a recording or a replay.

struct Run : OutsideWorld {
    bool recording = false, replaying = false;
    std::string path;
    Writer writer;
    Reader reader;
    int checkpoints = 0;
    // Inside a call of the backend, clock readings are the backend's own business; input it hands
    // over carries the reading at that moment instead.
    int insideBackendCall = 0;
    bool deliveringRecorded = false;  // the player is handing over recorded input
    DWORD deliveredAt = 0;            // the recorded reading of the input being handed over
    // Pointer moves that a backend hands over in one poll or wait are taken as one, the last:
    // only that position is what the program can see, and only it is recorded.
    struct {
        Window* top = nullptr;
        int x = 0, y = 0;
        bool held = false;
    } pendingMove;
    bool polling = false;       // inside the backend's poll or wait
    bool applyingMove = false;  // the held move is being handed to the input code
    int otherInputs = 0;        // input other than moves taken in this poll or wait
    // A replay in a window: the player's own keys control it.
    bool paused = false;
    bool pauseAtQuarter = false;  // run on to the next quarter's end, then pause
    bool stopAsked = false;       // the window was closed
    std::string shownQuarter;     // "1927 2nd Quarter", as the program last told it

    bool answer(OutsideCall call, OutsideAnswer& a) override {
        if (!replaying || insideBackendCall > 0) return false;
        if (reader.legacy && call >= OutsideCall::AUTOSAVE_STEP) {
            legacyStep(call, a);
            return true;
        }
        reader.expect(OUTSIDE, "an answer of the outside world");
        if (reader.byte() != uint8_t(call)) reader.diverged("another outside call");
        a.value = reader.signedNumber();
        uint64_t size = reader.number();
        if (size > reader.bytes.size() - reader.at) reader.ended();
        a.bytes.assign(reader.bytes.begin() + long(reader.at),
                       reader.bytes.begin() + long(reader.at + size));
        reader.at += size;
        return true;
    }
    // Recordings of the earlier versions hold the file calls that the autosave, the resume mark
    // and the offer made one by one, where the program now asks for one step's answer: those
    // calls are passed over, and the step's answer is what they came to.
    void legacyStep(OutsideCall call, OutsideAnswer& a) {
        auto passedOver = [call](OutsideCall held) {
            switch (call) {
            case OutsideCall::AUTOSAVE_STEP:
                return held == OutsideCall::DATA_DIRECTORY || held == OutsideCall::MODIFIED_TIME ||
                       held == OutsideCall::MAKE_DIRECTORIES || held == OutsideCall::REPLACE;
            case OutsideCall::RESUME_OFFER_STEP:
                return held == OutsideCall::DATA_DIRECTORY || held == OutsideCall::MODIFIED_TIME ||
                       held == OutsideCall::OPEN || held == OutsideCall::READ ||
                       held == OutsideCall::CLOSE;
            case OutsideCall::RESUME_ANSWER_STEP:
            case OutsideCall::RUN_ENDED_STEP:
                return held == OutsideCall::DATA_DIRECTORY || held == OutsideCall::REMOVE;
            default: return false;
            }
        };
        std::string dataDirectory;
        bool replaced = false;
        Reader& r = reader;
        while (r.repeats == 0 && r.at + 1 < r.bytes.size() && r.bytes[r.at] == OUTSIDE &&
               passedOver(OutsideCall(r.bytes[r.at + 1]))) {
            r.at += 2;
            OutsideCall held = OutsideCall(r.bytes[r.at - 1]);
            int64_t value = r.signedNumber();
            uint64_t size = r.number();
            if (size > r.bytes.size() - r.at) r.ended();
            if (held == OutsideCall::DATA_DIRECTORY)
                dataDirectory.assign(r.bytes.begin() + long(r.at), r.bytes.begin() + long(r.at + size));
            if (held == OutsideCall::REPLACE && value) replaced = true;
            r.at += size;
        }
        a = OutsideAnswer{};
        if (call == OutsideCall::AUTOSAVE_STEP) {
            a.value = replaced ? 1 : 0;
            std::string folder = dataDirectory + "/autosave";
            a.bytes.assign(folder.begin(), folder.end());
        }
    }
    void contradicted(const char* what) override {
        if (!replaying) return;
        reader.impossible(what);
    }
    void answered(OutsideCall call, const OutsideAnswer& a) override {
        if (!recording || insideBackendCall > 0) return;
        writer.tag(OUTSIDE);
        writer.byte(uint8_t(call));
        writer.signedNumber(a.value);
        writer.number(a.bytes.size());
        writer.buffer.insert(writer.buffer.end(), a.bytes.begin(), a.bytes.end());
        writer.maybeFlush();
    }
};

Run run;
size_t replayEventLimit = SIZE_MAX;

int topIndexOf(Window* top) {
    if (top == nullptr) return -1;
    const std::vector<HWND>& tops = core().topLevels;
    auto it = std::find(tops.begin(), tops.end(), top->hwnd);
    return it == tops.end() ? -1 : int(it - tops.begin());
}

Window* topAt(int index) {
    const std::vector<HWND>& tops = core().topLevels;
    if (index < 0 || size_t(index) >= tops.size()) return nullptr;
    return windowFromHandle(tops[size_t(index)]);
}

// Hands over the recorded input that follows a backend call.
void deliverRecordedInput() {
    Reader& r = run.reader;
    while (!r.atEnd() && r.repeats == 0 && (r.peek() == INPUT || (r.peek() == MOVE && r.readingAfterInput))) {
        InputKind kind = InputKind::MOVE;
        int64_t topIndex = r.lastMove.top;
        int64_t numbers[4] = {};
        if (r.byte() == MOVE) {
            if (topIndex == -2) r.impossible("a pointer move with none before it");
            // Modulo 2^64: numbers beyond any screen are refused below.
            numbers[0] = int64_t(uint64_t(r.lastMove.x) + uint64_t(r.signedNumber()));
            numbers[1] = int64_t(uint64_t(r.lastMove.y) + uint64_t(r.signedNumber()));
        } else {
            kind = InputKind(r.byte());
            if (!r.readingAfterInput) run.deliveredAt = DWORD(r.number());
            topIndex = std::clamp<int64_t>(r.signedNumber(), -1, INT32_MAX);
            for (int64_t& n : numbers) n = r.signedNumber();
        }
        if (r.readingAfterInput) run.deliveredAt = r.now();
        Window* top = topAt(int(topIndex));
        // A backend gives points on a screen of 16-bit coordinates and numbers of 32 bits; a
        // recorded input beyond them is none it gave.
        bool pointer = kind == InputKind::MOVE || kind == InputKind::BUTTON;
        for (int i = 0; i < 4; ++i) {
            int64_t most = pointer && i < 2 ? INT16_MAX : INT32_MAX;
            if (numbers[i] < -most - 1 || numbers[i] > most) r.impossible("input that no backend gives");
        }
        int a = int(numbers[0]), b = int(numbers[1]), c = int(numbers[2]), d = int(numbers[3]);
        if (kind == InputKind::MOVE) r.lastMove = {int(topIndex), a, b};
        run.deliveringRecorded = true;
        switch (kind) {
        case InputKind::MOVE: inputMouseMove(top, a, b); break;
        case InputKind::BUTTON: inputMouseButton(top, a, b, c, d != 0); break;
        case InputKind::KEY: inputKey(top, UINT(a), b != 0); break;
        case InputKind::KEY_STATE: inputKeyStateOnly(UINT(a), b != 0); break;
        case InputKind::CHAR: inputChar(top, unsigned(a)); break;
        case InputKind::CLOSE: inputClose(top); break;
        }
        run.deliveringRecorded = false;
    }
}

// Hands the held pointer move to the input code, which records it as it takes it.
void applyHeldMove() {
    if (!run.pendingMove.held) return;
    run.pendingMove.held = false;
    run.applyingMove = true;
    inputMouseMove(run.pendingMove.top, run.pendingMove.x, run.pendingMove.y);
    run.applyingMove = false;
}

// Runs a call of the backend underneath. What it asks the clock or the outside world on its own
// (a settings file, the sound device) is its own business: neither recorded nor played back.
template <typename Call>
auto underneath(Call call) {
    struct Inside {
        Inside() { ++run.insideBackendCall; }
        ~Inside() { --run.insideBackendCall; }
    } inside;
    return call();
}

// The recorder: the real backend underneath, each of its answers noted.
struct RecordingBackend : Backend {
    std::unique_ptr<Backend> inner;
    explicit RecordingBackend(std::unique_ptr<Backend> b) : inner(std::move(b)) {}
    BackendKind kind() const override { return inner->kind(); }
    DWORD now() override {
        DWORD value = underneath([&] { return inner->now(); });
        if (run.insideBackendCall == 0) run.writer.now(value);
        return value;
    }
    DWORD calendarSeconds() override {
        OutsideAnswer a;
        a.value = underneath([&] { return inner->calendarSeconds(); });
        run.answered(OutsideCall::CALENDAR, a);
        return DWORD(a.value);
    }
    std::string dataDirectory() override { return underneath([&] { return inner->dataDirectory(); }); }
    void windowOpened(HWND hwnd) override { underneath([&] { inner->windowOpened(hwnd); }); }
    void soundCalled(const SoundLogEntry& e) override { underneath([&] { inner->soundCalled(e); }); }
    void traceLine(const char* text) override { underneath([&] { inner->traceLine(text); }); }
    void windowCreated(Window& w) override { underneath([&] { inner->windowCreated(w); }); }
    void windowDestroyed(Window& w) override { underneath([&] { inner->windowDestroyed(w); }); }
    void windowShown(Window& w) override { underneath([&] { inner->windowShown(w); }); }
    void windowMoved(Window& w) override { underneath([&] { inner->windowMoved(w); }); }
    void windowTitled(Window& w) override { underneath([&] { inner->windowTitled(w); }); }
    void presentScreen(const Surface& screen, const std::vector<RECT>& changed) override {
        underneath([&] { inner->presentScreen(screen, changed); });
    }
    void pollInput() override {
        run.writer.tag(POLL);
        underneath([&] { polled([&] { inner->pollInput(); }); });
        run.writer.maybeFlush();
    }
    // Motion alone does not wake the program: a wait that brought nothing but pointer moves waits
    // on for other input or the program's own deadline (its heartbeat's next tick), up to
    // MOVE_GATHERING_MS, so the program takes the pointer where it came to as it reads its
    // messages anyway, and a pointer that moves all the time costs the recording one move a tick.
    // Not while a button is held, a window follows the pointer or a menu is open: those want
    // every move.
    static constexpr DWORD MOVE_GATHERING_MS = 100;
    void wait(bool hasDeadline, DWORD deadline) override {
        run.writer.tag(WAIT);
        underneath([&] {
            polled([&] {
                inner->wait(hasDeadline, deadline);
                if (!run.pendingMove.held || run.otherInputs) return;
                const DWORD first = inner->now();
                for (;;) {
                    CoreState& c = core();
                    if (!run.pendingMove.held || run.otherInputs || c.moving != 0 || c.keyDown[VK_LBUTTON] ||
                        c.keyDown[VK_RBUTTON] || menuTracking())
                        return;
                    DWORD now = inner->now();
                    DWORD until = first + MOVE_GATHERING_MS;
                    if (hasDeadline && int32_t(deadline - until) < 0) until = deadline;
                    if (int32_t(until - now) <= 0) return;
                    inner->wait(true, until);
                }
            });
        });
        run.writer.maybeFlush();
    }
    // Runs the backend's poll or wait; the last pointer move it held goes to the input code as
    // the call ends.
    template <typename Call>
    static void polled(Call call) {
        run.polling = true;
        run.otherInputs = 0;
        try {
            call();
        } catch (...) {
            run.polling = false;
            run.pendingMove.held = false;
            throw;
        }
        run.polling = false;
        applyHeldMove();
    }
    void hold(DWORD ms) override {
        run.writer.tag(HOLD);
        run.writer.number(ms);
        underneath([&] { inner->hold(ms); });
    }
    void cursorChanged() override { underneath([&] { inner->cursorChanged(); }); }
    void cursorWarped() override { underneath([&] { inner->cursorWarped(); }); }
    void cursorClipped() override { underneath([&] { inner->cursorClipped(); }); }
};

// The player: the recording's clock and input; with a backend underneath, the windows are shown
// at the chosen pace, and live input is kept out.
struct ReplayBackend : Backend {
    std::unique_ptr<Backend> inner;  // nullptr when nothing is shown
    double speed;
    DWORD paced = 0;
    bool pacedSet = false;
    ReplayBackend(std::unique_ptr<Backend> b, double s) : inner(std::move(b)), speed(s) {}

    // Passes a call on to the backend underneath, when there is one.
    template <typename Call>
    void show(Call call) {
        if (inner) underneath(call);
    }

    BackendKind kind() const override { return BackendKind::REPLAY; }
    DWORD calendarSeconds() override {
        OutsideAnswer a;
        run.answer(OutsideCall::CALENDAR, a);
        return DWORD(a.value);
    }
    std::string dataDirectory() override { return ""; }  // answered from the recording
    void windowOpened(HWND hwnd) override { show([&] { inner->windowOpened(hwnd); }); }
    void soundCalled(const SoundLogEntry& e) override { show([&] { inner->soundCalled(e); }); }
    void traceLine(const char* text) override { show([&] { inner->traceLine(text); }); }
    DWORD now() override {
        if (run.deliveringRecorded) return run.deliveredAt;
        if (run.insideBackendCall) return run.reader.lastNow;
        DWORD value = run.reader.now();
        if (inner && speed > 0) {
            if (pacedSet && value > paced) show([&] { inner->hold(DWORD(double(value - paced) / speed)); });
            paced = value;
            pacedSet = true;
        }
        waitWhilePaused();
        return value;
    }
    // Paused, the window stays alive and listens for the player's keys.
    void waitWhilePaused() {
        if (!inner) return;
        if (run.paused) showLine();
        while (run.paused && !run.stopAsked) show([&] {
            inner->pollInput();
            inner->hold(30);
        });
        if (run.stopAsked) {
            ReplayEnded e("replay: stopped by the player");
            throw e;
        }
    }
    // The player's key: Space pauses and goes on, Right runs to the next quarter's end, Plus and
    // Minus double and halve the pace.
    void key(UINT vk) {
        if (vk == VK_SPACE) {
            run.paused = !run.paused;
            run.pauseAtQuarter = false;
        } else if (vk == VK_RIGHT) {
            run.paused = false;
            run.pauseAtQuarter = true;
        } else if (vk == VK_ADD || vk == '+' || vk == '=' || vk == 0xBB) {
            speed = std::min(speed > 0 ? speed * 2 : 1.0, 64.0);
        } else if (vk == VK_SUBTRACT || vk == '-' || vk == 0xBD) {
            speed = std::max(speed > 0 ? speed / 2 : 1.0, 0.125);
        } else {
            return;
        }
        showLine();
    }
    // "Replay 1927 2nd Quarter, ×4" (or ", paused") as the title of the window.
    std::string line() const {
        std::string text = "Replay";
        if (!run.shownQuarter.empty()) text += " " + run.shownQuarter;
        if (run.paused) return text + ", paused";
        char pace[32];
        std::snprintf(pace, sizeof pace, ", \u00D7%g", speed > 0 ? speed : 1.0);
        return text + pace;
    }
    void showLine() {
        Window* desk = inner ? desktopWindow() : nullptr;
        if (!desk) return;
        std::string kept = desk->title;
        desk->title = line();
        show([&] { inner->windowTitled(*desk); });
        desk->title = kept;
        presentWithLine(screenSurface(), {});
    }
    // The line is also drawn over the top of the picture as it goes to the display (a title bar
    // may be hidden, by fullscreen or a tiling desktop): into a copy, so the program's own screen
    // stays what it drew. It covers the main window's menu bar (no use in a replay), drawn with the
    // layer's font in a bitmap of its own.
    HDC lineDC = 0;
    HBITMAP lineBitmap = 0;
    ~ReplayBackend() override {
        if (lineDC) DeleteDC(lineDC);
        if (lineBitmap) DeleteObject(lineBitmap);
    }
    static int lineHeight() {
        const Window* desk = desktopWindow();
        return std::max(desk ? desk->y + desk->ncTop : 0, fontHeight(systemFont()) + 4);
    }
    void presentWithLine(const Surface& screen, std::vector<RECT> changed) {
        const int height = lineHeight();
        if (!inner || screen.width <= 0 || screen.height < height) return;
        show([&] {
            Surface shown = screen;
            drawLine(shown, height);
            changed.push_back(RECT{0, 0, int16_t(shown.width), int16_t(height)});
            inner->presentScreen(shown, changed);
        });
    }
    void drawLine(Surface& onto, int height) {
        Surface* strip = lineBitmap ? bitmapSurface(lineBitmap) : nullptr;
        if (!strip || strip->width != onto.width || strip->height != height) {
            // The first time, after the layer was reset, or for a menu bar of another size.
            if (strip) {
                DeleteDC(lineDC);
                DeleteObject(lineBitmap);
            }
            lineDC = CreateCompatibleDC(0);
            lineBitmap = CreateCompatibleBitmap(lineDC, onto.width, height);
            SelectObject(lineDC, lineBitmap);
            strip = bitmapSurface(lineBitmap);
            if (!strip) return;
        }
        drawFill(lineDC, RECT{0, 0, int16_t(onto.width), int16_t(height)}, PAL_DARKBLUE);
        std::string text = line();
        for (size_t at; (at = text.find("\u00D7")) != std::string::npos;) text.replace(at, 2, "\xD7");  // the font's ×
        SIZE size = measureText(systemFont(), text.c_str(), int(text.size()));
        drawTextAt(lineDC, std::max(0, (onto.width - int(size.cx)) / 2), (height - fontHeight(systemFont())) / 2,
                   text.c_str(), int(text.size()), systemFont(), PAL_WHITE);
        for (int y = 0; y < height; ++y) std::copy_n(strip->row(y), onto.width, onto.row(y));
    }
    void windowCreated(Window& w) override {
        show([&] { inner->windowCreated(w); });
        showLine();
    }
    void windowDestroyed(Window& w) override {
        show([&] { inner->windowDestroyed(w); });
        showLine();
    }
    void windowShown(Window& w) override { show([&] { inner->windowShown(w); }); }
    void windowMoved(Window& w) override { show([&] { inner->windowMoved(w); }); }
    void windowTitled(Window&) override { showLine(); }
    void presentScreen(const Surface& screen, const std::vector<RECT>& changed) override {
        presentWithLine(screen, changed);
    }
    void pollInput() override {
        run.reader.expect(POLL, "input");
        show([&] { inner->pollInput(); });  // keeps the native window alive; its input is dropped
        deliverRecordedInput();
    }
    void wait(bool, DWORD) override {
        run.reader.expect(WAIT, "a wait");
        show([&] { inner->pollInput(); });
        deliverRecordedInput();
    }
    void hold(DWORD ms) override {
        run.reader.expect(HOLD, "a hold");
        if (run.reader.number() != ms) run.reader.diverged("a hold of another length");
        deliverRecordedInput();
    }
    void cursorChanged() override { show([&] { inner->cursorChanged(); }); }
    void cursorWarped() override { show([&] { inner->cursorWarped(); }); }
    void cursorClipped() override { show([&] { inner->cursorClipped(); }); }
};

// The stream of a recording of the third version, its chunks put together. A last chunk cut
// short (a crash, a kill, a full disk) ends the stream there; a header or a chunk whose checksum
// does not match is damage, and `where` names its byte offset.
bool joinChunks(const std::vector<uint8_t>& file, std::vector<uint8_t>& stream, std::string& where) {
    auto at = [&where](size_t offset) {
        where = "at byte " + std::to_string(offset);
        return false;
    };
    if (file.size() < HEADER_SIZE) return at(MAGIC_SIZE);
    if (get32(file.data() + MAGIC_SIZE + 8) != crc32Of(file.data(), MAGIC_SIZE + 8)) return at(0);
    size_t offset = HEADER_SIZE;
    while (file.size() - offset >= CHUNK_HEAD) {
        size_t length = get32(file.data() + offset);
        if (length == 0 || length > LARGEST_CHUNK) return at(offset);
        if (length > file.size() - offset - CHUNK_HEAD) break;  // cut short
        const uint8_t* payload = file.data() + offset + CHUNK_HEAD;
        if (crc32Of(payload, length) != get32(file.data() + offset + 4)) return at(offset);
        stream.insert(stream.end(), payload, payload + length);
        offset += CHUNK_HEAD + length;
    }
    return true;
}


// The player's own input during a replay in a window: its keys, and the window closed.
void replayControl(InputKind kind, int a, int b) {
    auto* player = dynamic_cast<ReplayBackend*>(backend());
    if (!player || !player->inner) return;
    if (kind == InputKind::CLOSE) run.stopAsked = true;
    if (kind == InputKind::KEY && b) player->key(UINT(a));
}

}  // namespace

bool acceptInput(InputKind kind, Window* top, int a, int b, int c, int d) {
    if (run.replaying) {
        if (!run.deliveringRecorded) replayControl(kind, a, b);
        return run.deliveringRecorded;
    }
    if (run.recording) {
        // A move in a poll is held until the poll ends or other input comes; the last one wins.
        if (kind == InputKind::MOVE && run.polling && !run.applyingMove) {
            run.pendingMove = {top, a, b, true};
            return false;
        }
        if (kind != InputKind::MOVE) {
            applyHeldMove();
            ++run.otherInputs;
        }
        run.writer.input(kind, backend()->now(), topIndexOf(top), {a, b, c, d});
    }
    return true;
}

bool startRecording(const std::string& path, uint64_t sequence) {
    if (run.recording || run.replaying) return false;
    int fd = openRegularForWriting(path.c_str());
    if (fd < 0) return false;
    FILE* f = fdopen(fd, "wb");
    if (!f) {
        close(fd);
        return false;
    }
    run = Run{};
    run.recording = true;
    run.writer.file = f;
    run.path = path;
    uint8_t header[HEADER_SIZE];
    std::copy(MAGIC, MAGIC + MAGIC_SIZE, header);
    put32(header + MAGIC_SIZE, uint32_t(sequence));
    put32(header + MAGIC_SIZE + 4, uint32_t(sequence >> 32));
    put32(header + MAGIC_SIZE + 8, crc32Of(header, MAGIC_SIZE + 8));
    if (!run.writer.put(header, sizeof header)) {
        std::fclose(f);
        run = Run{};
        return false;
    }
    setBackend(std::make_unique<RecordingBackend>(takeBackend()));
    setOutsideWorld(&run);
    return true;
}

void stopRecording() {
    if (!run.recording) return;
    run.writer.tag(END);
    run.writer.flush();
    std::fclose(run.writer.file);
    run.writer.file = nullptr;
    run.recording = false;
    setOutsideWorld(nullptr);
    std::unique_ptr<Backend> current = takeBackend();
    if (auto* recorder = dynamic_cast<RecordingBackend*>(current.get()))
        setBackend(std::move(recorder->inner));
    else
        setBackend(std::move(current));
}

bool recordingActive() { return run.recording; }
bool recordingFailed() { return run.recording && run.writer.failed; }
std::string recordingPath() { return run.recording ? run.path : ""; }

int64_t recordingSequenceOf(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return errno == ENOENT ? -1 : -2;
    struct stat info;
    uint8_t header[HEADER_SIZE] = {};
    ssize_t got = -1;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) got = ::read(fd, header, sizeof header);
    else got = -2;
    ::close(fd);
    if (got == -2) return -2;
    bool chunked = std::equal(MAGIC, MAGIC + MAGIC_SIZE, header) || std::equal(MAGIC_THIRD, MAGIC_THIRD + MAGIC_SIZE, header);
    if (got != ssize_t(sizeof header) || !chunked ||
        get32(header + MAGIC_SIZE + 8) != crc32Of(header, MAGIC_SIZE + 8))
        return 0;
    return int64_t(get64(header + MAGIC_SIZE) & 0x7FFFFFFFFFFFFFFFull);
}
size_t recordingSize() { return run.writer.fileSize + run.writer.buffer.size(); }

bool startReplay(const std::string& path, bool showWindows, double speed, std::string* error) {
    std::vector<uint8_t> bytes;
    switch (readRegularFile(path.c_str(), MOST_RECORDING, bytes)) {
    case FileReading::READ: break;
    case FileReading::NOT_REGULAR:
        if (error) *error = path + " is not a recording: not a regular file";
        return false;
    case FileReading::TOO_LARGE:
        if (error) *error = path + " is not a recording: larger than any recording";
        return false;
    default:
        if (error) *error = "cannot read " + path;
        return false;
    }
    auto startsWith = [&](const char* magic) {
        return bytes.size() >= MAGIC_SIZE && std::equal(magic, magic + MAGIC_SIZE, bytes.begin());
    };
    std::vector<uint8_t> stream;
    bool legacy = startsWith(MAGIC_SECOND) || startsWith(MAGIC_FIRST);
    if (legacy) {
        stream.assign(bytes.begin() + long(MAGIC_SIZE), bytes.end());
    } else if (!startsWith(MAGIC) && !startsWith(MAGIC_THIRD)) {
        if (error) *error = path + " is not a recording";
        return false;
    } else if (std::string where; !joinChunks(bytes, stream, where)) {
        if (error) *error = path + " is damaged " + where;
        return false;
    }
    run = Run{};
    run.replaying = true;
    run.reader.bytes = std::move(stream);
    run.reader.legacy = legacy;
    run.reader.readingAfterInput = startsWith(MAGIC);
    run.reader.at = 0;
    run.reader.mostEvents = replayEventLimit;
    std::unique_ptr<Backend> shown = showWindows ? takeBackend() : nullptr;
    setBackend(std::make_unique<ReplayBackend>(std::move(shown), speed));
    setOutsideWorld(&run);
    return true;
}

bool replayActive() { return run.replaying; }

ReplayRemainder replayRemainder() {
    Reader& r = run.reader;
    r.skipScreenSizes();
    // A run ends with the clock read a few more times than the recording may hold at its end.
    if (r.repeats == 0 && r.at >= r.bytes.size()) return ReplayRemainder::NOTHING;
    if (r.repeats == 0 && r.bytes[r.at] == END) return ReplayRemainder::END;
    return ReplayRemainder::MORE;
}

void limitReplayEvents(size_t most) { replayEventLimit = most; }

void stopReplay() {
    if (!run.replaying) return;
    run.replaying = false;
    setOutsideWorld(nullptr);
    std::unique_ptr<Backend> current = takeBackend();
    auto* player = dynamic_cast<ReplayBackend*>(current.get());
    if (player && player->inner) setBackend(std::move(player->inner));
    // Otherwise no backend is left: the program has ended, or a test chooses one again.
}
int checkpointsSeen() { return run.checkpoints; }

bool quarterCheckpoint(const uint8_t* record, size_t size, std::vector<uint8_t>& expected) {
    ++run.checkpoints;
    if (run.recording) {
        writeDifference(run.writer, record, size);
        run.writer.flush();  // a crash keeps every quarter that closed
        return true;
    }
    if (!run.replaying) return true;
    Reader& r = run.reader;
    r.expect(CHECKPOINT, "a quarter's end");
    uint64_t recordedSize = r.number();
    // A record of another size is a run of another program; nothing is made for what it claims.
    if (recordedSize != size) {
        expected.clear();
        return false;
    }
    std::vector<uint8_t>& last = r.lastCheckpoint;
    last.resize(size, 0);
    for (size_t i = 0; i < size;) {
        uint64_t same = r.number(), changed = r.number();
        if (same > size - i || changed > size - i - same) r.diverged("a checkpoint that fits");
        i += same;
        for (uint64_t k = 0; k < changed; ++k) last[i++] = r.byte();
    }
    expected = last;
    if (run.pauseAtQuarter) {
        run.pauseAtQuarter = false;
        run.paused = true;
    }
    return recordedSize == size && std::equal(last.begin(), last.end(), record);
}

void replayShowsQuarter(const std::string& quarter) {
    if (!run.replaying) return;
    run.shownQuarter = quarter;
    if (auto* player = dynamic_cast<ReplayBackend*>(backend())) player->showLine();
}

DWORD clockForPlayingOut() {
    if (currentBackendKind() == BackendKind::NONE) return GetTickCount();  // a backend starting up
    return underneath([] { return backend()->now(); });
}

void failReplay(const std::string& why) {
    ReplayEnded e(why);
    e.diverged = true;
    throw e;
}
