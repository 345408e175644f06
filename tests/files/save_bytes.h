// Writing and reading little-endian numbers at file offsets, for save files made by hand.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "sim/game_state.h"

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

// The frame of a valid file laid out by hand: the company's name and stock symbol, the year and
// its profitable years, floors up to `topFloor` shown on `currentFloor` (labelled " N" as the
// elevator labels it), the speed and the quarter, and no fire. Offices are put with putOffice.
inline std::vector<uint8_t> handMadeFrame(const char* company, const char* symbol, uint32_t year,
                                          int profitableYears, int topFloor, int currentFloor, int speed,
                                          int quarter) {
    using namespace save_offsets;
    std::vector<uint8_t> b(SAVE_FILE_SIZE, 0);
    putText(b, COMPANY, company);
    putText(b, SYMBOL, symbol);
    put32(b, YEAR, year);
    put16(b, PROFITABLE_YEARS, profitableYears);
    b[FLOOR_LABEL] = ' ';
    b[FLOOR_LABEL + 1] = uint8_t('1' + currentFloor);
    put16(b, TOP_FLOOR, topFloor);
    put16(b, SPEED, speed);
    put16(b, CURRENT_FLOOR, currentFloor);
    put16(b, QUARTER, quarter);
    put16(b, FIRE_FLOOR, -1);
    return b;
}

// An office of `kind` furnished as `furnishing` in slot `index` of `floor`, counted in the staff.
inline void putOffice(std::vector<uint8_t>& b, int floor, int index, int furnishing, int kind) {
    using namespace save_offsets;
    put16(b, slot(floor, index, 0), furnishing);
    put16(b, slot(floor, index, 1), kind);
    const size_t count = STAFF_COUNT + 4 * size_t(kind);
    putFloat(b, count, getFloat(b, count) + 1.0f);
}
