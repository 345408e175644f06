// What an accepted saved game promises, read from its bytes by the field table alone, and shared
// by the two save targets.
#include "fuzz/save_promises.h"

#include <cmath>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"

namespace {

// Builds the value from little-endian bytes, so neither the host's byte order nor the alignment of
// p matters. The 16-bit case narrows through int16_t to keep the sign: FF FF reads as -1. A type
// not listed reads as one unsigned byte, 0 to 255.
int32_t readInt(const uint8_t* p, FieldType type) {
    switch (type) {
    case FieldType::Int16: return (int16_t)(uint16_t)(p[0] | p[1] << 8);
    case FieldType::Int32: return (int32_t)((uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24);
    default: return p[0];
    }
}

float readFloat(const uint8_t* p) {
    uint32_t bits = (uint32_t)readInt(p, FieldType::Int32);
    float value;
    // Copying the bits keeps within the aliasing rules, which a pointer cast would break.
    std::memcpy(&value, &bits, 4);
    return value;
}

const FieldInfo& field(const char* name) {
    for (const FieldInfo& f : gameStateFields())
        if (std::strcmp(f.name, name) == 0) return f;
    // No return follows, so broken must not come back.
    broken(std::string("the field table names ") + name);
}

int32_t intField(const uint8_t* bytes, const char* name, int element = 0) {
    const FieldInfo& f = field(name);
    return readInt(bytes + f.offset + fieldTypeSize(f.type) * element, f.type);
}

}  // namespace

void checkAcceptedSave(const uint8_t* bytes, const GameState& loaded) {
    static const int32_t SLOT_MAX[4] = {3, 3, 39, 1};  // furnishing, kind, animation, embezzler
    int occupied[4] = {0, 0, 0, 0};
    for (const FieldInfo& f : gameStateFields()) {
        const uint8_t* at = bytes + f.offset;
        for (int i = 0; i < f.count; ++i) {
            // A lambda, so that the name is only built for an element that fails.
            auto name = [&] { return fieldElementName(f, i); };
            if (f.type == FieldType::Float32) {
                if (!std::isfinite(readFloat(at + 4 * i))) broken(name() + " is finite");
            } else if (f.indexes && f.type == FieldType::Text) {
                // For text, count is its length in bytes; one search covers them all, so the break
                // leaves the element loop.
                if (!std::memchr(at, 0, f.count)) broken(name() + " ends within its bytes");
                break;
            } else if (f.indexes && std::strcmp(f.name, "offices") == 0) {
                int32_t value = readInt(at + 2 * i, f.type);
                // Four values make a slot, so i % 4 picks the limit: element 6 is slot 1's
                // animation, at most 39.
                if (value < 0 || value > SLOT_MAX[i % 4]) broken(name() + " in range");
            } else if (f.indexes && std::strcmp(f.name, "fireSlots") == 0) {
                int32_t value = readInt(at + 2 * i, f.type);
                if (value != 0 && value != 1 && value != 2 && value != 5 && value != 7) broken(name() + " a fire state");
            } else if (f.indexes) {
                int32_t value = readInt(at + fieldTypeSize(f.type) * i, f.type);
                if (value < f.minValue || value > f.maxValue) broken(name() + " in range");
            }
        }
    }
    const FieldInfo& offices = field("offices");
    for (int slot = 0; slot < FLOOR_COUNT * SLOTS_PER_FLOOR; ++slot) {
        const uint8_t* at = bytes + offices.offset + 8 * slot;
        // A slot with furnishing 0 is empty and not counted. The kind indexes occupied, so this
        // must follow the range check above, which holds it to 0 to 3.
        if (readInt(at, FieldType::Int16) != 0) ++occupied[readInt(at + 2, FieldType::Int16)];
    }
    const FieldInfo& staff = field("staffCount");
    // Whole numbers up to 2^24 are exact in a float, so the counts compare without a tolerance.
    for (int kind = 0; kind < 4; ++kind)
        require(readFloat(bytes + staff.offset + 4 * kind) == (float)occupied[kind], "staff counts equal the offices");
    require(intField(bytes, "currentFloor") <= intField(bytes, "topFloor"), "the current floor is built");
    require(intField(bytes, "fireFloor") <= intField(bytes, "topFloor"), "the burning floor is built");

    uint8_t again[SAVE_FILE_SIZE];
    encodeGameState(loaded, again);
    // Comparing every byte also catches a change in fields that have no check of their own above.
    require(std::memcmp(again, bytes, SAVE_FILE_SIZE) == 0, "the loaded game encodes to the file's bytes");
}

