// Walking the records of a recording without playing it, for the fuzz targets' seeds and the
// reader's driver: where each record starts and ends, its tag, and for an outside answer its call,
// value and size. Header-only, shared by the recording and replay targets.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/checksum.h"

namespace recordingwalk {

enum Tag : uint8_t { NOW = 1, NOW_REPEAT, POLL, WAIT, HOLD, INPUT, OUTSIDE, CHECKPOINT, SCREEN, END, MOVE };
constexpr uint8_t OUTSIDE_OPEN = 1, OUTSIDE_READ = 2;
constexpr size_t MAGIC_SIZE = 8;

struct Record {
    size_t at, end;   // the record's bytes, its tag included
    uint8_t tag;
    uint8_t call;     // OUTSIDE: the call
    size_t sizeAt;    // CHECKPOINT and OUTSIDE: where the size's number starts
    size_t valueAt;   // OUTSIDE: where the value's number starts
};

inline size_t skipNumber(const Bytes& b, size_t at) {
    while (at < b.size() && (b[at] & 0x80)) ++at;
    return at + 1;
}
inline uint64_t numberAt(const Bytes& b, size_t at) {
    uint64_t v = 0;
    for (int shift = 0; at < b.size() && shift < 64; shift += 7) {
        uint8_t byte = b[at++];
        v |= uint64_t(byte & 0x7F) << shift;
        if (!(byte & 0x80)) break;
    }
    return v;
}
inline uint64_t zigzagOf(int64_t v) { return (uint64_t(v) << 1) ^ uint64_t(v >> 63); }
inline Bytes number(uint64_t v) {
    Bytes out;
    do {
        uint8_t byte = v & 0x7F;
        v >>= 7;
        out.push_back(uint8_t(byte | (v ? 0x80 : 0)));
    } while (v);
    return out;
}

// Recordings from the third version on carry a header (the magic, a sequence number and the
// checksum of both) and their stream in chunks, each its length and checksum before it. From the
// fourth on, an input's moment is the clock reading after its record, and pointer moves are steps.
constexpr size_t CHUNKED_HEADER = MAGIC_SIZE + 8 + 4, CHUNK_HEAD = 8;
inline bool startsAs(const Bytes& b, const char* magic) {
    return b.size() >= MAGIC_SIZE && std::equal(b.begin(), b.begin() + MAGIC_SIZE, magic);
}
inline bool readingAfterInput(const Bytes& b) { return startsAs(b, "QUBREC4\n"); }
inline bool chunked(const Bytes& b) { return startsAs(b, "QUBREC3\n") || readingAfterInput(b); }
inline uint32_t get32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
inline void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

// The recording with its header's and every whole chunk's checksum made right, so that a fuzzer
// gets past them to the stream; an earlier version stays as it is.
inline Bytes sealed(Bytes b) {
    if (!chunked(b) || b.size() < CHUNKED_HEADER) return b;
    put32(b.data() + MAGIC_SIZE + 8, crc32Of(b.data(), MAGIC_SIZE + 8));
    for (size_t at = CHUNKED_HEADER; b.size() - at >= CHUNK_HEAD;) {
        uint32_t length = get32(b.data() + at);
        if (length == 0 || length > b.size() - at - CHUNK_HEAD) break;
        put32(b.data() + at + 4, crc32Of(b.data() + at + CHUNK_HEAD, length));
        at += CHUNK_HEAD + length;
    }
    return b;
}

// Writes the input as the recording the targets play, "fuzz.qrec" in the scratch directory, and
// returns its path; `file` is left holding what was written. A chunked recording with an odd first
// byte of its sequence number gets its checksums made right, so that what lies behind them is
// fuzzed too.
inline const std::string& writeInputRecording(const uint8_t* data, size_t size, Bytes& file) {
    static const std::string path = scratchDirectory() + "/fuzz.qrec";
    file.assign(data, data + size);
    if (size > MAGIC_SIZE && (data[MAGIC_SIZE] & 1)) file = sealed(file);
    writeFileBytes(path, file.data(), file.size());
    return path;
}

// The stream of records: after the magic in the earlier versions, the chunks' payloads together
// in the later ones (their checksums unread).
inline Bytes streamOf(const Bytes& b) {
    if (!chunked(b)) return b.size() > MAGIC_SIZE ? Bytes(b.begin() + MAGIC_SIZE, b.end()) : Bytes();
    Bytes stream;
    for (size_t at = CHUNKED_HEADER; b.size() >= at && b.size() - at >= CHUNK_HEAD;) {
        uint32_t length = get32(b.data() + at);
        if (length == 0 || length > b.size() - at - CHUNK_HEAD) break;
        stream.insert(stream.end(), b.begin() + long(at + CHUNK_HEAD), b.begin() + long(at + CHUNK_HEAD + length));
        at += CHUNK_HEAD + length;
    }
    return stream;
}

// The records of a stream, from `at` (past the magic of a recording of the earlier versions);
// `readingAfter` for the stream of a recording of the fourth version.
inline std::vector<Record> recordsOf(const Bytes& b, size_t at = MAGIC_SIZE, bool readingAfter = false) {
    std::vector<Record> records;
    while (at < b.size()) {
        Record r{at, 0, b[at], 0, 0, 0};
        size_t p = at + 1;
        if (r.tag > 0x40) {
            r.tag = r.tag > 0x80 ? NOW : NOW_REPEAT;  // a one-byte clock record
        } else if (r.tag > 0x10 && readingAfter) {
            r.tag = POLL;  // a poll that brought nothing, and readings of the same moment
        } else {
            switch (r.tag) {
            case NOW: case NOW_REPEAT: case HOLD: case SCREEN: p = skipNumber(b, p); break;
            case POLL: case WAIT: case END: break;
            case INPUT:
                p = readingAfter ? p + 1 : skipNumber(b, p + 1);  // the kind, and the moment before the fourth
                for (int i = 0; i < 5; ++i) p = skipNumber(b, p);
                break;
            case MOVE: p = skipNumber(b, skipNumber(b, p)); break;
            case OUTSIDE: {
                r.call = p < b.size() ? b[p] : 0;
                r.valueAt = p + 1;
                r.sizeAt = skipNumber(b, r.valueAt);
                uint64_t size = numberAt(b, r.sizeAt);
                p = skipNumber(b, r.sizeAt);
                p = size > b.size() - std::min(p, b.size()) ? b.size() : p + size;
                break;
            }
            case CHECKPOINT: {
                r.sizeAt = p;
                uint64_t size = numberAt(b, p);
                p = skipNumber(b, p);
                for (uint64_t i = 0; i < size && p < b.size();) {
                    uint64_t same = numberAt(b, p);
                    p = skipNumber(b, p);
                    uint64_t changed = numberAt(b, p);
                    p = skipNumber(b, p);
                    if (same > size || changed > b.size() - std::min(p, b.size())) {
                        p = b.size();
                        break;
                    }
                    p += changed;
                    i += same + changed;
                }
                break;
            }
            default: return records;
            }
        }
        r.end = std::min(p, b.size());
        records.push_back(r);
        if (r.tag == END) break;
        at = p;
    }
    return records;
}

inline const Record* first(const std::vector<Record>& records, uint8_t tag, uint8_t call = 0) {
    for (const Record& r : records)
        if (r.tag == tag && (tag != OUTSIDE || r.call == call)) return &r;
    return nullptr;
}

// The recording with the bytes [from, to) put in place of `with`.
inline Bytes replaced(const Bytes& b, size_t from, size_t to, const Bytes& with) {
    Bytes out(b.begin(), b.begin() + long(from));
    out.insert(out.end(), with.begin(), with.end());
    out.insert(out.end(), b.begin() + long(to), b.end());
    return out;
}

}  // namespace recordingwalk
