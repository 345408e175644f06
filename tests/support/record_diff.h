// Two game records compared field by field through the record's own field table, each difference
// named with both values ("year: expected 1903, found 1904"), for the whole-game regressions and
// the save-file tests. Header-only, so that only the programs that use it need the simulation.
#pragma once

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "sim/game_state.h"

namespace testsupport {

// The value of element `element` of `field` in encoded file bytes, as text.
inline std::string fieldValueText(const FieldInfo& field, int element, const uint8_t* bytes) {
    const uint8_t* at = bytes + field.offset + fieldTypeSize(field.type) * element;
    const uint32_t le = field.type == FieldType::Text || field.type == FieldType::Byte ? at[0]
                        : field.type == FieldType::Int16 ? uint32_t(at[0] | at[1] << 8)
                        : uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
    std::ostringstream text;
    switch (field.type) {
        case FieldType::Text: {
            const char* chars = reinterpret_cast<const char*>(bytes + field.offset);
            text << '"' << std::string(chars, strnlen(chars, field.count)) << '"';
            break;
        }
        case FieldType::Byte: text << int(le); break;
        case FieldType::Int16: text << int16_t(le); break;
        case FieldType::Int32: text << int32_t(le); break;
        case FieldType::Float32: {
            float value;
            std::memcpy(&value, &le, sizeof value);
            text.precision(9);
            text << value;
            break;
        }
    }
    return text.str();
}

// "name: expected X, found Y" for every element in which the encoded records differ, in file order.
inline std::vector<std::string> recordDifferences(const uint8_t expected[SAVE_FILE_SIZE], const uint8_t found[SAVE_FILE_SIZE]) {
    std::vector<std::string> differences;
    for (const FieldInfo& field : gameStateFields()) {
        const int size = fieldTypeSize(field.type);
        const bool whole = field.type == FieldType::Text;
        const int elements = whole ? 1 : field.count;
        for (int i = 0; i < elements; ++i) {
            const size_t at = field.offset + size_t(size) * i, length = whole ? field.count : size;
            if (std::memcmp(expected + at, found + at, length) == 0) continue;
            const std::string name = whole ? std::string(field.name) : fieldElementName(field, i);
            differences.push_back(name + ": expected " + fieldValueText(field, i, expected) + ", found " +
                                  fieldValueText(field, i, found));
        }
    }
    return differences;
}

}  // namespace testsupport
