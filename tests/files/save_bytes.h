// Writing and reading little-endian numbers at file offsets, for save files made by hand.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

inline void put16(std::vector<uint8_t>& b, size_t at, int v) {
    b[at] = (uint8_t)(v & 0xFF);
    b[at + 1] = (uint8_t)((v >> 8) & 0xFF);
}
inline void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = (uint8_t)(v >> (8 * i));
}
inline void putFloat(std::vector<uint8_t>& b, size_t at, float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    put32(b, at, v);
}
inline void putText(std::vector<uint8_t>& b, size_t at, const char* text) {
    std::memcpy(b.data() + at, text, std::strlen(text) + 1);
}
inline int get16(const std::vector<uint8_t>& b, size_t at) {
    return (int16_t)(uint16_t)(b[at] | (b[at + 1] << 8));
}
inline uint32_t get32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t)b[at] | ((uint32_t)b[at + 1] << 8) | ((uint32_t)b[at + 2] << 16) |
           ((uint32_t)b[at + 3] << 24);
}
inline float getFloat(const std::vector<uint8_t>& b, size_t at) {
    uint32_t v = get32(b, at);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

// Offsets of the save file that the tests lay out by hand.
namespace save_offsets {
constexpr size_t COMPANY = 0, PRODUCT = 255, SYMBOL = 510, YEAR = 766, PROFITABLE_YEARS = 770,
                 FLOOR_LABEL = 772, TOP_FLOOR = 774, SPEED = 776, CURRENT_FLOOR = 778,
                 QUARTER = 780, OFFICES = 864, WORKERS_ON_JOB = 3168, STAFF_COUNT = 3170,
                 CAPITAL = 3306, COMPANY_VALUE = 3266, CASH = 3274, IS_PUBLIC = 3406,
                 FIRE_SLOTS = 3510, FIRE_FLOOR = 3638;
// Byte offset of one part (0 furnishing, 1 kind, 2 animationTicks, 3 embezzler) of a slot.
constexpr size_t slot(int floor, int index, int part) {
    return OFFICES + 128 * (size_t)floor + 8 * (size_t)index + 2 * (size_t)part;
}
}  // namespace save_offsets
