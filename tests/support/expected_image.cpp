// The expected-image comparison: paletted PNGs read and written with zlib, the difference picture,
// and the update flag that rewrites the stored pictures.
#include "tests/support/expected_image.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/palette.h"

namespace testsupport {
namespace {

// Turns 16-colour pictures into PNG bytes and back, and checks a captured picture against a stored
// one. compareWithExpected drives the rest: in update mode it encodes and writes, otherwise it
// reads, decodes and compares, and on a mismatch writes the actual and difference pictures. Pixels
// are indices into STANDARD_PALETTE on both sides, so the decoder maps the file's own palette
// order back to that numbering before anything is compared. Nothing is shared between calls but
// the files and the environment variable.
void putBig32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char(v >> shift));
}

// The caller must make sure four bytes exist at `at`. The uint8_t cast keeps a byte of 0x80 or
// more from being sign-extended over the higher bytes where char is signed.
uint32_t big32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | uint8_t(bytes[at + i]);
    return v;
}

// The length field counts `data` alone, while the checksum covers type and data but not the
// length. An empty IEND therefore still takes 12 bytes: length, type and checksum.
void putChunk(std::string& out, const char* type, const std::string& data) {
    putBig32(out, uint32_t(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    putBig32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

// Undoes the PNG filter of one row in place; `previous` is the unfiltered row above (or zeros).
bool unfilterRow(uint8_t filter, uint8_t* row, const uint8_t* previous, size_t length, size_t pixelBytes) {
    // Must run left to right: `left` is read from bytes this loop has already restored.
    for (size_t i = 0; i < length; ++i) {
        const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
        const int up = previous[i];
        const int upLeft = i >= pixelBytes ? previous[i - pixelBytes] : 0;
        int add = 0;
        switch (filter) {
            case 0: add = 0; break;
            case 1: add = left; break;
            case 2: add = up; break;
            // The sum is taken in int, so 200 and 100 average to 150 instead of wrapping first.
            case 3: add = (left + up) / 2; break;
            case 4: {
                const int p = left + up - upLeft;
                const int pa = std::abs(p - left), pb = std::abs(p - up), pc = std::abs(p - upLeft);
                // Picks the neighbour nearest to p, ties going to left, then up. With left 10, up
                // 20 and upLeft 12, p is 18 and the distances are 8, 2 and 6, so up is added.
                add = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
                break;
            }
            default: return false;
        }
        // Filter arithmetic is modulo 256: 200 plus 100 gives 44.
        row[i] = uint8_t(row[i] + add);
    }
    return true;
}

// False means the file could not be opened. An empty file still counts as read and is refused
// later by decodePng, with a different message.
bool readFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    bytes = all.str();
    return true;
}

bool writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Flushing first brings out errors of buffered output while they can still be returned.
    return bool(out.flush());
}

// Differing pixels in red on a grey copy of the expected picture (light where it was light).
// Pictures of different sizes are laid over each other from the top-left corner.
HeadlessImage differencePicture(const HeadlessImage& expected, const HeadlessImage& actual) {
    HeadlessImage diff;
    diff.width = std::max(expected.width, actual.width);
    diff.height = std::max(expected.height, actual.height);
    // Everything starts red (index 9) and only matching pixels are repainted, so an area that just
    // one of the pictures covers stays red.
    diff.pixels.assign(size_t(diff.width) * diff.height, 9);
    for (int y = 0; y < diff.height; ++y)
        for (int x = 0; x < diff.width; ++x) {
            if (!expected.inside(x, y) || !actual.inside(x, y)) continue;
            const uint8_t want = expected.at(x, y);
            if (want != actual.at(x, y)) continue;
            const PaletteColour c = STANDARD_PALETTE[want & 15];
            // The cut is an average channel of 160: light grey sums to 576 and turns white (15),
            // dark grey sums to 384 and stays dark grey (8).
            diff.pixels[size_t(y) * diff.width + x] = c.r + c.g + c.b >= 3 * 160 ? 15 : 8;
        }
    return diff;
}

// "N pixels differ, within (left, top) to (right, bottom)" for two pictures of one size.
std::string describeDifference(const HeadlessImage& expected, const HeadlessImage& actual) {
    // The box starts inside out, so the first differing pixel sets all four edges. One difference
    // at (3, 5) reads "within (3, 5) to (3, 5)".
    int count = 0, left = expected.width, top = expected.height, right = -1, bottom = -1;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x) {
            if (expected.at(x, y) == actual.at(x, y)) continue;
            ++count;
            left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
        }
    std::ostringstream text;
    text << count << (count == 1 ? " pixel differs" : " pixels differ") << ", within (" << left << ", " << top
         << ") to (" << right << ", " << bottom << ")";
    return text.str();
}

}  // namespace

std::string encodePng(const HeadlessImage& image) {
    std::string raw;
    raw.reserve(size_t(image.width + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        // Each row begins with its filter byte; 0 stores the pixels as they are.
        raw.push_back(0);
        for (int x = 0; x < image.width; ++x) raw.push_back(char(image.at(x, y) & 15));
    }
    // compressBound gives the worst-case size. compress2 then replaces packedSize with the length
    // really used, which the resize below depends on.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
              uLong(raw.size()), 9);
    packed.resize(packedSize);

    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    putBig32(header, uint32_t(image.width));
    putBig32(header, uint32_t(image.height));
    // The explicit length is needed because the string holds zero bytes, at which a plain literal
    // would end.
    header += std::string("\x08\x03\x00\x00\x00", 5);  // 8 bits, paletted, deflate, no interlace
    putChunk(out, "IHDR", header);
    std::string palette;
    // Written in index order, so a pixel's value is its palette entry without any mapping.
    for (const PaletteColour& c : STANDARD_PALETTE) palette += {char(c.r), char(c.g), char(c.b)};
    putChunk(out, "PLTE", palette);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", "");
    return out;
}

bool decodePng(const std::string& bytes, HeadlessImage& image, std::string& error) {
    if (bytes.size() < 8 || bytes.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0) {
        error = "not a PNG file";
        return false;
    }
    int width = 0, height = 0, depth = 0, colourType = -1, interlace = 0;
    std::string palette, packed;
    // The 12 bytes are a chunk's length, type and checksum. A chunk running past the end stops the
    // walk, and what was gathered so far is judged below.
    for (size_t at = 8; at + 12 <= bytes.size();) {
        const uint32_t length = big32(bytes, at);
        if (at + 12 + length > bytes.size()) break;
        const std::string type = bytes.substr(at + 4, 4);
        const std::string data = bytes.substr(at + 8, length);
        if (type == "IHDR" && length >= 13) {
            width = int(big32(data, 0));
            height = int(big32(data, 4));
            depth = uint8_t(data[8]);
            colourType = uint8_t(data[9]);
            interlace = uint8_t(data[12]);
        } else if (type == "PLTE") {
            palette = data;
        } else if (type == "IDAT") {
            // The image data may be split over several IDAT chunks that form one zlib stream, so
            // they are joined before unpacking.
            packed += data;
        }
        at += 12 + length;
    }
    // colourType starts at -1, so a file without a usable IHDR is refused here too.
    if (colourType != 3 || interlace != 0 || (depth != 1 && depth != 2 && depth != 4 && depth != 8) || width <= 0 ||
        height <= 0) {
        error = "not a paletted, non-interlaced PNG";
        return false;
    }
    // Each palette entry must be one of the sixteen colours; the file may order them as it likes.
    std::vector<uint8_t> toIndex(palette.size() / 3);
    for (size_t e = 0; e < toIndex.size(); ++e) {
        int found = -1;
        for (int i = 0; i < 16 && found < 0; ++i)
            if (uint8_t(palette[3 * e]) == STANDARD_PALETTE[i].r && uint8_t(palette[3 * e + 1]) == STANDARD_PALETTE[i].g &&
                uint8_t(palette[3 * e + 2]) == STANDARD_PALETTE[i].b)
                found = i;
        if (found < 0) {
            error = "palette entry " + std::to_string(e) + " is not a colour of the standard palette";
            return false;
        }
        // If the file's entry 0 is white, toIndex[0] becomes 15.
        toIndex[e] = uint8_t(found);
    }
    // Rows are padded to whole bytes: 5 pixels of 4 bits are 20 bits, so 3 bytes.
    const size_t stride = (size_t(width) * depth + 7) / 8;
    std::string raw((stride + 1) * height, '\0');
    uLongf rawSize = uLongf(raw.size());
    // rawSize goes in as the room available and comes out as the bytes produced. Too much data
    // makes uncompress fail; too little is caught by the size comparison.
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawSize, reinterpret_cast<const Bytef*>(packed.data()),
                   uLong(packed.size())) != Z_OK ||
        rawSize != raw.size()) {
        error = "the image data does not unpack to its size";
        return false;
    }
    // `image` is untouched by the failures above, but a failure from here on leaves it partly
    // filled.
    image.width = width;
    image.height = height;
    image.pixels.assign(size_t(width) * height, 0);
    std::vector<uint8_t> previous(stride, 0), row(stride);
    for (int y = 0; y < height; ++y) {
        const uint8_t* line = reinterpret_cast<const uint8_t*>(raw.data()) + y * (stride + 1);
        std::memcpy(row.data(), line + 1, stride);
        // The pixel step is 1 because filters work on whole bytes and no accepted depth exceeds 8
        // bits.
        if (!unfilterRow(line[0], row.data(), previous.data(), stride, 1)) {
            error = "unknown row filter";
            return false;
        }
        for (int x = 0; x < width; ++x) {
            const size_t bit = size_t(x) * depth;
            // The leftmost pixel sits in the highest bits. At depth 4, x = 3 starts at bit 12:
            // byte 1, shift 0, mask 15, so the low half of the second byte.
            const int entry = (row[bit / 8] >> (8 - depth - int(bit % 8))) & ((1 << depth) - 1);
            // A palette may be shorter than the depth allows; with no PLTE at all, the first pixel
            // fails here.
            if (size_t(entry) >= toIndex.size()) {
                error = "a pixel names a colour the palette does not have";
                return false;
            }
            image.pixels[size_t(y) * width + x] = toIndex[size_t(entry)];
        }
        // The next row's filter refers to this row in its unfiltered form.
        previous = row;
    }
    return true;
}

bool compareWithExpected(const HeadlessImage& image, const std::string& name, const std::string& expectedDir,
                         const std::string& actualDir) {
    const std::string expectedPath = expectedDir + "/" + name + ".png";
    const std::string actualPath = actualDir + "/" + name + ".actual.png";
    const std::string diffPath = actualDir + "/" + name + ".diff.png";
    // Checked before the update flag, so an empty capture cannot replace a stored picture.
    if (image.width <= 0 || image.height <= 0) {
        ADD_FAILURE() << "picture " << name << " is empty: nothing was captured";
        return false;
    }
    const char* update = std::getenv("QUBERON_UPDATE_EXPECTED");
    // Only the exact value "1" updates; any other setting compares as usual.
    if (update != nullptr && std::strcmp(update, "1") == 0) {
        if (!writeFile(expectedPath, encodePng(image))) {
            ADD_FAILURE() << "cannot write " << expectedPath;
            return false;
        }
        return true;
    }
    std::string stored, error;
    HeadlessImage expected;
    const bool readable = readFile(expectedPath, stored);
    if (!readable || !decodePng(stored, expected, error)) {
        // The actual picture is written even with nothing to compare it to, so it can be looked at
        // before being accepted.
        writeFile(actualPath, encodePng(image));
        ADD_FAILURE() << "picture " << name << ": " << (readable ? error : "no expected picture") << " at "
                      << expectedPath << "\n  actual: " << actualPath
                      << "\n  (QUBERON_UPDATE_EXPECTED=1 stores the actual picture as the expected one)";
        return false;
    }
    // The sizes are compared as well because a 2 x 3 and a 3 x 2 picture can hold identical pixel
    // lists.
    if (expected.width == image.width && expected.height == image.height && expected.pixels == image.pixels) {
        // Clears what an earlier failing run left behind; removing a file that does not exist is
        // no error.
        std::filesystem::remove(actualPath);
        std::filesystem::remove(diffPath);
        return true;
    }
    writeFile(actualPath, encodePng(image));
    writeFile(diffPath, encodePng(differencePicture(expected, image)));
    std::ostringstream what;
    if (expected.width != image.width || expected.height != image.height)
        what << "is " << image.width << " x " << image.height << ", expected " << expected.width << " x "
             << expected.height;
    else
        what << describeDifference(expected, image);
    ADD_FAILURE() << "picture " << name << " " << what.str() << "\n  expected: " << expectedPath
                  << "\n  actual:   " << actualPath << "\n  diff:     " << diffPath
                  << "\n  (QUBERON_UPDATE_EXPECTED=1 stores the actual picture as the expected one)";
    return false;
}

}  // namespace testsupport
