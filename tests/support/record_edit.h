// Edits of a game record by the names of its field table ("offices[0][3].kind=2", "isPublic=1"),
// so that a test describes the record it starts from in a line. Header-only, like record_diff.h.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "sim/game_state.h"

namespace testsupport {

// Writes `value` into the element named `element` of the encoded record; false for a name the
// field table does not have.
inline bool editRecord(uint8_t bytes[SAVE_FILE_SIZE], const std::string& element, const std::string& value) {
    for (const FieldInfo& field : gameStateFields()) {
        const int size = fieldTypeSize(field.type);
        if (field.type == FieldType::Text) {
            if (element != field.name) continue;
            std::memset(bytes + field.offset, 0, field.count);
            std::memcpy(bytes + field.offset, value.data(), std::min<size_t>(value.size(), field.count - 1));
            return true;
        }
        for (int i = 0; i < field.count; ++i) {
            if (fieldElementName(field, i) != element) continue;
            uint32_t raw;
            if (field.type == FieldType::Float32) {
                const float f = std::strtof(value.c_str(), nullptr);
                std::memcpy(&raw, &f, sizeof raw);
            } else {
                raw = uint32_t(std::strtol(value.c_str(), nullptr, 10));
            }
            for (int b = 0; b < size; ++b) bytes[field.offset + size * i + b] = uint8_t(raw >> (8 * b));
            return true;
        }
    }
    return false;
}

}  // namespace testsupport
