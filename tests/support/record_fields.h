// A test's figures of the record set and checked by the names of its field table, several to a
// line ("capital=2500000 production=1000 priceIndex=1"), each check naming the element it reads.
// Header-only, over record_edit.h.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "sim/game_state.h"
#include "tests/support/record_edit.h"

namespace testsupport {

// The element named `element` of `state` as a number, and its field's type; false for a name the
// field table does not have (or a text).
inline bool readElement(const GameState& state, const std::string& element, double& value, FieldType& type) {
    for (const FieldInfo& field : gameStateFields()) {
        if (field.type == FieldType::Text) continue;
        const int size = fieldTypeSize(field.type);
        for (int i = 0; i < field.count; ++i) {
            if (fieldElementName(field, i) != element) continue;
            const uint8_t* at = reinterpret_cast<const uint8_t*>(&state) + field.offset + size * i;
            type = field.type;
            if (field.type == FieldType::Float32) {
                float f;
                std::memcpy(&f, at, sizeof f);
                value = f;
            } else if (field.type == FieldType::Int32) {
                int32_t n;
                std::memcpy(&n, at, sizeof n);
                value = n;
            } else if (field.type == FieldType::Int16) {
                int16_t n;
                std::memcpy(&n, at, sizeof n);
                value = n;
            } else {
                value = *at;
            }
            return true;
        }
    }
    return false;
}

// Each blank-separated "element=value" of `list`, split; a word without "=" fails the test.
template <typename Each>
void forEachEdit(const std::string& list, Each each) {
    std::istringstream words(list);
    for (std::string word; words >> word;) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos) {
            ADD_FAILURE() << "\"" << word << "\" is no element=value";
            continue;
        }
        each(word.substr(0, equals), word.substr(equals + 1));
    }
}

// Writes each "element=value" of `edits` into `state`; a name the field table lacks fails the test.
inline void setFields(GameState& state, const std::string& edits) {
    uint8_t bytes[SAVE_FILE_SIZE];
    encodeGameState(state, bytes);
    forEachEdit(edits, [&](const std::string& element, const std::string& value) {
        if (!editRecord(bytes, element, value)) ADD_FAILURE() << "the record has no " << element;
    });
    decodeGameState(bytes, state);
}

// Checks each "element=value" of `expected` against `state`: the value exactly as the field holds
// it (a real read as a single-precision one), a miss naming the element.
inline void expectFields(const GameState& state, const std::string& expected) {
    forEachEdit(expected, [&](const std::string& element, const std::string& value) {
        double actual = 0;
        FieldType type{};
        if (!readElement(state, element, actual, type)) {
            ADD_FAILURE() << "the record has no " << element;
            return;
        }
        const double wanted = type == FieldType::Float32 ? double(std::strtof(value.c_str(), nullptr))
                                                         : double(std::strtol(value.c_str(), nullptr, 10));
        EXPECT_EQ(actual, wanted) << element;
    });
}

}  // namespace testsupport
