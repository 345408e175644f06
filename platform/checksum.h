// The CRC-32 of a block of bytes (the one of zlib and PNG), for files that must tell whether they
// belong together or were damaged.
#pragma once

#include <cstddef>
#include <cstdint>

// Continues a running CRC over `size` more bytes: start from CRC32_START and finish the result
// with crc32Finish, or use crc32Of for one block.
constexpr uint32_t CRC32_START = 0xFFFFFFFFu;
uint32_t crc32Update(uint32_t crc, const void* data, size_t size);
inline uint32_t crc32Finish(uint32_t crc) { return crc ^ 0xFFFFFFFFu; }
inline uint32_t crc32Of(const void* data, size_t size) {
    return crc32Finish(crc32Update(CRC32_START, data, size));
}
