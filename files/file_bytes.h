// What the small files beside a save (the history and challenge sidecars) share: where they lie,
// the little-endian numbers they are written in, the whole-file read with a bound, and the bare
// name their messages show.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Little-endian numbers, appended to `out` or read at `p`.
inline void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
inline void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, uint16_t(v));
    put16(out, uint16_t(v >> 16));
}
inline uint16_t get16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
inline uint32_t get32(const uint8_t* p) { return uint32_t(get16(p)) | uint32_t(get16(p + 2)) << 16; }

// The file at `path` whole, through the layer's files, but read only until it holds more than
// `largest` bytes: a file too large for what it should be is told apart without being read.
// `found` is false (and the result empty) when it cannot be opened.
std::vector<uint8_t> readBounded(const std::string& path, size_t largest, bool& found);

// The part of `path` after its last slash.
const char* bareName(const std::string& path);

// The path of the sidecar marked by the capital `letter` beside the save at `savePath`: a name
// ending in ".QUB" (in any case) has its last letter replaced by `letter`, small when the save's
// is small; any other name has ".QU" and `letter` added.
std::string sidecarPathBeside(const std::string& savePath, char letter);
